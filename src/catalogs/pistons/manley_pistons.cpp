// The "Manley" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Manley() { return {}; }

}  // namespace plemvar::piston_tables
