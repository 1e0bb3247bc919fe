// The "Childs and Albert" pistons.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

std::span<const PistonBlock> ChildsAndAlbert() { return {}; }

}  // namespace plemvar::piston_tables
