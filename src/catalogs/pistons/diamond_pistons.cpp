// The "Diamond" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Diamond() { return {}; }

}  // namespace plemvar::piston_tables
