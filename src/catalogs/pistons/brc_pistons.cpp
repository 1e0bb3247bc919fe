// The "BRC" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Brc() { return {}; }

}  // namespace plemvar::piston_tables
