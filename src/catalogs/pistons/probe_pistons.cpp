// The "Probe" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Probe() { return {}; }

}  // namespace plemvar::piston_tables
