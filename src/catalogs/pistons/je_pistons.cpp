// The "JE Pistons" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> JePistons() { return {}; }

}  // namespace plemvar::piston_tables
