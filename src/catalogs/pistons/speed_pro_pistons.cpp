// The "Speed-Pro" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> SpeedPro() { return {}; }

}  // namespace plemvar::piston_tables
