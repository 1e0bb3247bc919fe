// The connecting-rod catalog: eleven makes, each with its rods per engine type.
//
// A rod row is 25 characters: two blanks, the centre-to-centre length in
// columns 3-7 ("5.700"), then blanks or a short note up to column 25.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "pickers/catalog_types.h"

namespace plemvar {

// The makes of the rods picker, in the order OK tests them: "OEM", "Callies",
// "Carrillo", "Childs  Albert" (stored as "Childs and Albert"), "Crower",
// "Ferrea", "Lunati", "Manley", "Merchart", "Oliver", "Probe".
std::span<const PickerMake> RodMakes();

// The name stored in RodMfg for the make captioned `caption`; "" when unknown.
std::string_view RodMakerName(std::string_view caption);

// The make's rods for the engine type, in list order. An unknown make, an
// engine type the make does not serve, "" or any other text give no rows.
CatalogRows RodRows(std::string_view make, std::string_view engineType);

// The captions of the makes with at least one rod for the engine type, in
// RodMakes order ("OEM" included when it has rods).
std::vector<std::string_view> RodMakesServing(std::string_view engineType);

}  // namespace plemvar
