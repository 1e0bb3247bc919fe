// The cylinder-head catalog: six makes, each with its heads per engine type;
// the OEM heads of the Ford FE block also depend on the bore.
//
// A head row is 51 characters (see row_readers.h for its columns).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "pickers/catalog_types.h"

namespace plemvar {

// The OEM "Ford FE block" list: below this bore the three small-bore heads,
// at or above it the fifteen large-bore heads (compared in single precision).
inline constexpr float kFordFeLargeBore = 4.13f;

// The heads list's column header: two lines in the list's fixed-pitch type,
// each word over its column of the rows (chamber volume at 2-9, intake valve
// at 18-21, exhaust valve at 31-34).
inline constexpr std::string_view kHeadColumnHeader =
    " Chamber        Intake      Exhaust\r"
    " Volume         Valve        Valve";

// The makes of the heads picker, in the order OK tests them: "OEM", "Brodix",
// "Edelbrock", "Trick Flow Spl ." (stored as "T F S"), "Air Flow Res"
// (stored as "A F R"), "World".
std::span<const PickerMake> HeadMakes();

// The name stored in HeadMfg for the make captioned `caption`; "" when unknown.
std::string_view HeadMakerName(std::string_view caption);

// The port work that choosing a head of this make sets: "stock" for "OEM",
// "clean" for every other make.
std::string_view HeadPortWork(std::string_view caption);

// The make's heads for the engine type (and, for the OEM "Ford FE block"
// list only, the bore), in list order; repeated rows appear each time they
// are filed. An unknown make, "" or any other text give no rows.
CatalogRows HeadRows(std::string_view make, std::string_view engineType, float bore);

// The captions of the makes with heads for the engine type at some bore, in
// HeadMakes order ("OEM" included when it has heads).
std::vector<std::string_view> HeadMakesServing(std::string_view engineType);

}  // namespace plemvar
