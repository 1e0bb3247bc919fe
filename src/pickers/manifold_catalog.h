// The intake-manifold catalog: five makes, each with its manifolds per engine
// type; the OEM list follows rules on the engine type and the carburetor's
// barrels.
//
// A manifold row has a visible part (two blanks, the name from column 3, the
// runner type from column kManifoldRunnerColumn) and a data part that starts
// with the row's only "#" at column kManifoldDataColumn: "#", the plenum
// coefficient (3 characters), a blank, the heat figure (4), a blank, the
// runner loss coefficient (4), a blank, and the display name to the row's end.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "pickers/catalog_types.h"

namespace plemvar {

inline constexpr int kManifoldRunnerColumn = 23;
inline constexpr int kManifoldDataColumn = 70;

// The makes of the manifolds picker, in the order OK tests them: "OEM",
// "Edelbrock", "Holley", "Offenhauser", "Weiand" (stored as captioned).
std::span<const PickerMake> ManifoldMakes();

// The name stored in ManMfg for the make captioned `caption`; "" when unknown.
std::string_view ManifoldMakerName(std::string_view caption);

// The make's manifolds for the engine type, in list order. The OEM list is
// "Stock 2-barrel" (any of the twelve engine types but the Mopar B and RB
// blocks, and `barrels` 2 or less), "Stock 4-barrel" (always, whatever the
// engine type holds), "HP 4-barrel" (any of the twelve but the two big-block
// Chevys and "Ford 351-400"), each when its rule holds. The other makes: an
// unknown make, an engine type the make does not serve, "" or any other text
// give no rows.
CatalogRows ManifoldRows(std::string_view make, std::string_view engineType, std::int16_t barrels);

// The captions of the makes with manifolds for the engine type whatever the
// carburetor, in ManifoldMakes order ("OEM" always, for its "Stock 4-barrel").
std::vector<std::string_view> ManifoldMakesServing(std::string_view engineType);

}  // namespace plemvar
