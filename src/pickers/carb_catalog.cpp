// The carburetor catalog's lists, as the picker shows them; they are the same
// for every engine.
#include "pickers/carb_catalog.h"

#include <iterator>

namespace plemvar {
namespace {

// Carter
constexpr std::string_view kCarter[] = {
    " 500 CFM  4 bbl                .447  1.8793",
    " 600 CFM  4 bbl                .586  2.5802",
    " 625 CFM  4 bbl                .540  2.5802",
    " 750 CFM  4 bbl                .544  3.1078",
};

// Edelbrock
constexpr std::string_view kEdelbrock[] = {
    " 500 CFM  4 bbl                .447  1.8793",
    " 600 CFM  4 bbl                .586  2.5802",
    " 750 CFM  4 bbl                .544  3.1078",
    " 800 CFM  4 bbl                .478  3.1078",
};

// Holley
constexpr std::string_view kHolley[] = {
    " 355 CFM  2 bbl                .617  1.1075",
    " 500 CFM  2 bbl                .932  1.9175",
    " 560 CFM  2 bbl                .743  1.9175",
    " 390 CFM  4 bbl                .655  1.7733",
    " 450 CFM  4 bbl                .552  1.8793",
    " 585 CFM  4 bbl                .616  2.5802",
    " 600 CFM  4 bbl                .586  2.5802",
    " 650 CFM  4 bbl                .499  2.5802",
    " 660 CFM  4 bbl                .484  2.5802",
    " 700 CFM  4 bbl                .521  2.8379",
    " 725 CFM  4 bbl                .485  2.8379",
    " 750 CFM  4 bbl                .544  3.1078",
    " 780 CFM  4 bbl                .515  3.1447",
    " 800 CFM  4 bbl                .478  3.1078",
    " 830 CFM  4 bbl                .676  3.8350",
    " 850 CFM  4 bbl                .645  3.8350",
    " 950 CFM  4 bbl                .310  2.9698",
    " 1000 CFM  4 bbl               .466  3.8374",
    " 1050 CFM  4 bbl               .575  4.4731",
    " 1150 CFM  4 bbl               .638  5.1603",
    " 1250 CFM  4 bbl               .625  5.5518",
};

// Rochester
constexpr std::string_view kRochester[] = {
    " 352 CFM  2 bbl                .627  1.1075",
    " 381 CFM  2 bbl                .657  1.2272",
    " 423 CFM  2 bbl                .648  1.3530",
    " 435 CFM  2 bbl                .738  1.4849",
    " 486 CFM  4 bbl                .662  2.2212",
    " 553 CFM  4 bbl                .749  2.6884",
    " 692 CFM  4 bbl                .478  2.6884",
    " 750 CFM  4 bbl                .544  3.1078",
    " 800 CFM  4 bbl                .478  3.1078",
};

// Captions equal maker names for each make here, so CarbMakerName gives back a known caption
// unchanged. Entry i pairs with entry i of kListsByMake, and MakeIndex searches in this order; the
// picker shows its options in another order, which is harmless because every lookup goes by
// caption.
constexpr PickerMake kMakes[] = {
    {"Carter", "Carter"}, {"Holley", "Holley"}, {"Rochester", "Rochester"}, {"Edelbrock", "Edelbrock"},
};

// Entry i is the list of kMakes[i]; each array becomes a CatalogRows span over static data, so a
// returned span stays valid for the whole program.
constexpr CatalogRows kListsByMake[] = {kCarter, kHolley, kRochester, kEdelbrock};
// CarbRows indexes this array with an index found in kMakes, so a make added without its list, or
// a list without its make, fails to compile.
static_assert(std::size(kMakes) == std::size(kListsByMake));

}  // namespace

// The span views the constexpr array directly; its size is four.
std::span<const PickerMake> CarbMakes() { return kMakes; }

// A caption that is none of kMakes, "" included, gives an empty name; the picker's OK then leaves
// CarbMfg unchanged.
std::string_view CarbMakerName(std::string_view caption) { return MakerNameOf(kMakes, caption); }

// The caption is compared whole and with case; the engine type plays no part, so the same rows
// come back for every engine.
CatalogRows CarbRows(std::string_view make) {
  int i = MakeIndex(kMakes, make);
  // A negative index means an unknown make and gives an empty span, so the picker list is cleared.
  // For example, the caption at index 1 gives the list at index 1, whose 21 rows are loaded in
  // order.
  return i < 0 ? CatalogRows{} : kListsByMake[i];
}

}  // namespace plemvar
