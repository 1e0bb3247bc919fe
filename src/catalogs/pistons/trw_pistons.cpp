// The "TRW" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Trw() { return {}; }

}  // namespace plemvar::piston_tables
