// The "Ross" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Ross() { return {}; }

}  // namespace plemvar::piston_tables
