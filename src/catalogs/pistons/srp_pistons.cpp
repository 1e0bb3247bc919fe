// The "SRP" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Srp() { return {}; }

}  // namespace plemvar::piston_tables
