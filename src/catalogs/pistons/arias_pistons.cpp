// The "Arias" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Arias() { return {}; }

}  // namespace plemvar::piston_tables
