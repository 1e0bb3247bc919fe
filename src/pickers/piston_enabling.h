// Which piston makes the piston picker offers for an engine type and bore.
//
// This table is the picker's own: it does not follow the piston catalog, so a
// make may hold rows for an engine and bore that the table leaves disabled
// (the picker then never lists them), and a make may be offered with an empty
// list.
#pragma once

#include <string_view>
#include <vector>

namespace plemvar {

// The captions of the make options enabled for the engine type key (compared
// whole and with case) and the bore (compared at single precision with the
// piston catalog's thresholds), in the order of pistonMakes(). "OEM" is among
// them except for a big-block Chevy from a 4.44 bore and a Ford FE block from
// a 4.23 bore; any text that is no engine type key gives "OEM" alone.
std::vector<std::string_view> PistonMakesEnabled(std::string_view engineTypeKey, float bore);

}  // namespace plemvar
