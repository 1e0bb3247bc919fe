// The "Silv-O-Lite" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> SilvOLite() { return {}; }

}  // namespace plemvar::piston_tables
