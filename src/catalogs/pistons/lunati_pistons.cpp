// The "Lunati" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> Lunati() { return {}; }

}  // namespace plemvar::piston_tables
