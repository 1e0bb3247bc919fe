// The "Wiseco" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Wiseco() { return {}; }

}  // namespace plemvar::piston_tables
