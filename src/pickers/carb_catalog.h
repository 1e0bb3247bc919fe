// The carburetor catalog: four makes whose lists serve every engine.
//
// A carburetor row is 43 characters: a blank, the cfm in columns 2-4 (2-5
// from 1000 cfm on), " CFM  ", the barrels, " bbl", blanks to column 31,
// the flow-loss coefficient in 32-35, two blanks, the venturi area in 38-43.
#pragma once

#include <span>
#include <string_view>

#include "pickers/catalog_types.h"

namespace plemvar {

// The makes of the carburetors picker, in the order OK tests them: "Carter",
// "Holley", "Rochester", "Edelbrock" (stored as captioned).
std::span<const PickerMake> CarbMakes();

// The name stored in CarbMfg for the make captioned `caption`; "" when unknown.
std::string_view CarbMakerName(std::string_view caption);

// The make's carburetors, in list order, whatever the engine type; an unknown
// make gives no rows.
CatalogRows CarbRows(std::string_view make);

}  // namespace plemvar
