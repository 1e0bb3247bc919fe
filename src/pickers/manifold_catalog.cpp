// The intake-manifold catalog's lists, as the picker shows them. The name and
// runner type make the visible part of a row; the data part from the "#" lies
// beyond the list's visible width.
#include "pickers/manifold_catalog.h"

#include <iterator>

#include "catalogs/engine_type_keys.h"

namespace plemvar {
namespace {

// OEM
constexpr std::string_view kO1 = "  Stock 2-barrel      180 deg - dual plane                           #1.0 1750 .620 Stock 2-barrel";
constexpr std::string_view kO2 = "  Stock 4-barrel      180 deg - dual plane                           #1.0 1750 .620 Stock 4-barrel";
constexpr std::string_view kO3 = "  HP 4-barrel         360 deg - single plane                         #2.0 1750 .620 HP 4-barrel";

// Edelbrock
constexpr std::string_view kE1 = "  Performer           180 deg - dual plane                           #1.0 1450 .620 Edelbrock Performer";
// kE2 and kE7 share the visible text "Performer RPM" but carry different fields after "#". kE2 is
// filed under the SB Chevy, Ford 289-302, Ford 351W and Mopar A lists, and kE7 only under BB
// Chevy, so the same caption reads different data depending on the engine.
constexpr std::string_view kE2 = "  Performer RPM       180 deg - dual plane                           #1.0 1250 .545 Edelbrock Performer RPM";
constexpr std::string_view kE3 = "  Torker              360 deg - single plane                         #2.0 1600 .555 Edelbrock Torker";
constexpr std::string_view kE4 = "  Torker II           360 deg - single plane                         #2.0 1650 .555 Edelbrock Torker II";
constexpr std::string_view kE5 = "  Torker 450          360 deg - single plane                         #2.0 1600 .555 Edelbrock Torker 4500";
constexpr std::string_view kE6 = "  Victor Jr           360 deg - single plane                         #2.0 1150 .530 Edelbrock Victor Jr";
constexpr std::string_view kE7 = "  Performer RPM       180 deg - dual plane                           #1.0 1200 .540 Edelbrock Performer RPM";
constexpr std::string_view kE8 = "  Victor              360 deg - single plane                         #2.0 1150 .530 Edelbrock Victor";
constexpr std::string_view kE9 = "  Victor AH 11        360 deg - single plane                         #2.0 1150 .530 Edelbrock Victor AH-11";
constexpr std::string_view kE10 = "  Chrysler TM-7       360 deg - single plane                         #2.0 1150 .530 Edelbrock Chrysler TM-7";

// Holley
constexpr std::string_view kH1 = "  300-38              180 deg - dual plane                           #1.0 1465 .620 Holly 300-38";
constexpr std::string_view kH2 = "  300-36              180 deg - dual plane                           #1.0 1265 .547 Holly 300-36";
constexpr std::string_view kH3 = "  300-1               360 deg - single plane                         #2.0 1650 .555 Holly 300-1";
constexpr std::string_view kH4 = "  300-25              360 deg - single plane                         #2.0 1150 .530 Holly 300-25";
constexpr std::string_view kH5 = "  300-42/43           180 deg - dual plane                           #1.0 1465 .620 Holly 300-42/43";
constexpr std::string_view kH6 = "  300-3               360 deg - single plane                         #2.0 1650 .555 Holly 300-3";
constexpr std::string_view kH7 = "  300-4/5             360 deg - single plane                         #2.0 1150 .530 Holly 300-4/5";
constexpr std::string_view kH8 = "  300-39              180 deg - dual plane                           #1.0 1465 .620 Holly 300-39";
constexpr std::string_view kH9 = "  300-29              360 deg - single plane                         #2.0 1650 .555 Holly 300-29";
constexpr std::string_view kH10 = "  300-7               360 deg - single plane                         #2.0 1150 .530 Holly 300-7";
constexpr std::string_view kH11 = "  300-10              360 deg - single plane                         #2.0 1150 .530 Holly 300-10";
constexpr std::string_view kH12 = "  300-14              360 deg - single plane                         #2.0 1150 .530 Holly 300-14";

// Offenhauser
constexpr std::string_view kF1 = "  360 E.F. Quad       180 deg - dual plane                           #1.2 1300 .560 Offy 360 E.F. Quad";
constexpr std::string_view kF2 = "  360 E.F. 4500       180 deg - dual plane                           #1.2 1300 .560 Offy 360 E.F. 4500";
constexpr std::string_view kF3 = "  Portosonic          360 deg - single plane                         #2.0 1600 .555 Offy Portosonic";
constexpr std::string_view kF4 = "  Supersonic          360 deg - single plane                         #2.0 1200 .450 Offy Supersonic";

// Weiand
constexpr std::string_view kW1 = "  Action Plus         180 deg - dual plane                           #1.0 1450 .620 Weiand Action Plus";
constexpr std::string_view kW2 = "  Stealth             180 deg - dual plane                           #1.0 1250 .545 Weiand Stealth";
constexpr std::string_view kW3 = "  X-CELerator         360 deg - single plane                         #2.0 1650 .555 Weiand X-CELerator";
constexpr std::string_view kW4 = "  Team G Street Ram   360 deg - single plane                         #2.0 1600 .555 Weiand Team G Street";
constexpr std::string_view kW5 = "  Team G Power Ram    360 deg - single plane                         #2.0 1150 .530 Weiand Team G Power";
constexpr std::string_view kW6 = "  Team G 4500         360 deg - single plane                         #2.0 1150 .530 Weiand Team G 4500";
constexpr std::string_view kW7 = "  Hi-Rise             360 deg - dual plane                           #2.0 1150 .550 Weiand Hi-Rise";

// Each array is one list in the order the picker shows it. A row constant can sit in many lists
// (kE1 opens every Edelbrock list), so editing a constant changes every engine type filed with it.
constexpr std::string_view kEdelSbChevy[] = {kE1, kE2, kE3, kE4, kE5, kE6};
constexpr std::string_view kHolleySbChevy[] = {kH1, kH2, kH3, kH4};
constexpr std::string_view kOffenSbChevy[] = {kF1, kF2, kF3, kF4};
constexpr std::string_view kWeiandSbChevy[] = {kW1, kW2, kW3, kW4, kW5};
constexpr std::string_view kEdelBbChevy[] = {kE1, kE7, kE4, kE8};
constexpr std::string_view kHolleyBbChevy[] = {kH5, kH6, kH7};
constexpr std::string_view kOffenBbChevy[] = {kF1, kF2, kF3, kF4};
constexpr std::string_view kWeiandBbChevy[] = {kW1, kW3, kW4, kW6};
constexpr std::string_view kEdelF289[] = {kE1, kE2, kE4, kE6};
constexpr std::string_view kHolleyF289[] = {kH8};
constexpr std::string_view kOffenF289[] = {kF1, kF2, kF3};
constexpr std::string_view kWeiandF289[] = {kW1, kW3};
constexpr std::string_view kEdelF351W[] = {kE1, kE2, kE4, kE6};
constexpr std::string_view kOffenF351W[] = {kF1, kF2};
constexpr std::string_view kEdelF351[] = {kE1, kE3, kE9};
constexpr std::string_view kOffenF351[] = {kF1, kF2, kF3};
constexpr std::string_view kWeiandF351[] = {kW1, kW3};
// The Ford FE lists are short. Edelbrock offers only kE1 and Weiand only kW7, the one Weiand row
// whose runner type reads "360 deg - dual plane".
constexpr std::string_view kEdelFordFe[] = {kE1};
constexpr std::string_view kOffenFordFe[] = {kF1, kF2, kF3};
constexpr std::string_view kWeiandFordFe[] = {kW7};
constexpr std::string_view kEdelF429[] = {kE1, kE4};
constexpr std::string_view kOffenF429[] = {kF3};
constexpr std::string_view kWeiandF429[] = {kW1};
constexpr std::string_view kEdelMoparA[] = {kE1, kE2, kE4};
constexpr std::string_view kHolleyMoparA[] = {kH9, kH10};
constexpr std::string_view kOffenMoparA[] = {kF1, kF2, kF3};
constexpr std::string_view kWeiandMoparA[] = {kW1, kW3};
constexpr std::string_view kEdelMoparB[] = {kE1, kE3};
constexpr std::string_view kHolleyMoparB[] = {kH11};
constexpr std::string_view kOffenMoparB[] = {kF1, kF2};
constexpr std::string_view kWeiandMoparB[] = {kW1, kW6};
constexpr std::string_view kEdelMoparRb[] = {kE1, kE4, kE10};
constexpr std::string_view kHolleyMoparRb[] = {kH12};
constexpr std::string_view kOffenMoparRb[] = {kF1, kF2};
constexpr std::string_view kWeiandMoparRb[] = {kW1, kW6};

// Edelbrock, like Offenhauser below, keys all twelve engine types. Paired types, such as the two
// SB Chevy journals or the two BB Chevy types, share one array.
constexpr KeyedRows kEdelLists[] = {
    {"SB Chevy - small journal", kEdelSbChevy},
    {"SB Chevy - big journal", kEdelSbChevy},
    {"BB Chevy - cast iron", kEdelBbChevy},
    {"BB Chevy - Aluminum", kEdelBbChevy},
    {"Ford 289-302", kEdelF289},
    {"Ford 351W", kEdelF351W},
    {"Ford 351-400", kEdelF351},
    {"Ford FE block", kEdelFordFe},
    {"Ford 429-460", kEdelF429},
    {"Mopar A block", kEdelMoparA},
    {"Mopar B block", kEdelMoparB},
    {"Mopar RB Block", kEdelMoparRb},
};
// Holley has no Ford 351W, Ford 351-400, Ford FE block or Ford 429-460 key. For those types
// FindKeyedRows finds nothing, so ManifoldMakesServing leaves Holley out.
constexpr KeyedRows kHolleyLists[] = {
    {"SB Chevy - small journal", kHolleySbChevy},
    {"SB Chevy - big journal", kHolleySbChevy},
    {"BB Chevy - cast iron", kHolleyBbChevy},
    {"BB Chevy - Aluminum", kHolleyBbChevy},
    {"Ford 289-302", kHolleyF289},
    {"Mopar A block", kHolleyMoparA},
    {"Mopar B block", kHolleyMoparB},
    {"Mopar RB Block", kHolleyMoparRb},
};
constexpr KeyedRows kOffenLists[] = {
    {"SB Chevy - small journal", kOffenSbChevy},
    {"SB Chevy - big journal", kOffenSbChevy},
    {"BB Chevy - cast iron", kOffenBbChevy},
    {"BB Chevy - Aluminum", kOffenBbChevy},
    {"Ford 289-302", kOffenF289},
    {"Ford 351W", kOffenF351W},
    {"Ford 351-400", kOffenF351},
    {"Ford FE block", kOffenFordFe},
    {"Ford 429-460", kOffenF429},
    {"Mopar A block", kOffenMoparA},
    {"Mopar B block", kOffenMoparB},
    {"Mopar RB Block", kOffenMoparRb},
};
// Of the twelve engine types, Weiand lacks only a "Ford 351W" key.
constexpr KeyedRows kWeiandLists[] = {
    {"SB Chevy - small journal", kWeiandSbChevy},
    {"SB Chevy - big journal", kWeiandSbChevy},
    {"BB Chevy - cast iron", kWeiandBbChevy},
    {"BB Chevy - Aluminum", kWeiandBbChevy},
    {"Ford 289-302", kWeiandF289},
    {"Ford 351-400", kWeiandF351},
    {"Ford FE block", kWeiandFordFe},
    {"Ford 429-460", kWeiandF429},
    {"Mopar A block", kWeiandMoparA},
    {"Mopar B block", kWeiandMoparB},
    {"Mopar RB Block", kWeiandMoparRb},
};

// OemRows keeps one contiguous run of this array, so the order matters: Stock 2-barrel must stay
// first and HP 4-barrel last.
constexpr std::string_view kOemRows[] = {kO1, kO2, kO3};

// Compares against every key in engine_keys::All. An empty string or misspelt type gives false,
// which turns both optional OEM rows off.
constexpr bool IsEngineType(std::string_view engineType) {
  for (std::string_view key : engine_keys::All)
    if (key == engineType) return true;
  return false;
}

// "Stock 2-barrel", "Stock 4-barrel", "HP 4-barrel", each when its rule
// holds. "Stock 4-barrel" is always there, so the rows kept are always one
// stretch of the three.
CatalogRows OemRows(std::string_view engineType, std::int16_t barrels) {
  // Unknown engine text still ends with first 1 and end 2, so the OEM make returns the single
  // Stock 4-barrel row for it rather than none.
  const bool known = IsEngineType(engineType);
  // The stock 2-barrel is offered for any barrel count of 2 or less (0 and negatives included) on
  // every known type except "Mopar B block" and "Mopar RB Block".
  const bool stock2 = known && engineType != "Mopar B block" && engineType != "Mopar RB Block" && barrels <= 2;
  // The HP 4-barrel is left out for the two BB Chevy types and Ford 351-400, whatever the barrel
  // count.
  const bool hp4 = known && engineType != "BB Chevy - cast iron" && engineType != "BB Chevy - Aluminum" &&
                   engineType != "Ford 351-400";
  // Examples, for types listed in engine_keys::All: "Mopar B block" with 4 barrels gives first 1
  // and end 3, so Stock 4-barrel and HP 4-barrel. "BB Chevy - cast iron" with 2 barrels gives
  // first 0 and end 2, so Stock 2-barrel and Stock 4-barrel. "Ford 351-400" with 4 barrels gives
  // first 1 and end 2, so Stock 4-barrel alone.
  const std::size_t first = stock2 ? 0 : 1;
  const std::size_t end = hp4 ? 3 : 2;
  // The count end - first runs from 1 to 3 and is never 0, since first is at most 1 and end at
  // least 2.
  return CatalogRows(kOemRows).subspan(first, end - first);
}

// Caption and stored name are the same text for all five makes. The caption order here fixes the
// indexes into kListsByMake and the order ManifoldMakesServing reports.
constexpr PickerMake kMakes[] = {
    {"OEM", "OEM"}, {"Edelbrock", "Edelbrock"}, {"Holley", "Holley"}, {"Offenhauser", "Offenhauser"}, {"Weiand", "Weiand"},
};

// The OEM list is built by OemRows.
constexpr std::span<const KeyedRows> kListsByMake[] = {
    {}, kEdelLists, kHolleyLists, kOffenLists, kWeiandLists,
};
// The empty first span keeps indexes aligned with kMakes. Dropping it would shift every make onto
// the next make's lists, and this length check would then fail to compile.
static_assert(std::size(kMakes) == std::size(kListsByMake));

}  // namespace

// Hands out the table itself, so callers see the five makes in their fixed order.
std::span<const PickerMake> ManifoldMakes() { return kMakes; }

// Runs over the same kMakes table ManifoldRows indexes, so for every known caption it returns that
// caption's own text.
std::string_view ManifoldMakerName(std::string_view caption) { return MakerNameOf(kMakes, caption); }

// The barrel count matters only for OEM. An engine type that is not a known key still gives OEM
// its Stock 4-barrel row, while the other makes return whatever FindKeyedRows gives for that text.
CatalogRows ManifoldRows(std::string_view make, std::string_view engineType, std::int16_t barrels) {
  int i = MakeIndex(kMakes, make);
  if (i < 0) return {};
  // Index 0 is "OEM" in kMakes. Its rows come from the engine type and barrel rules, not from a
  // keyed table.
  if (i == 0) return OemRows(engineType, barrels);
  return FindKeyedRows(kListsByMake[i], engineType);
}

// Example: "Ford 351W" gives {"OEM", "Edelbrock", "Offenhauser"}. OEM is listed for every engine
// type, even unknown text, because Stock 4-barrel is always kept.
std::vector<std::string_view> ManifoldMakesServing(std::string_view engineType) {
  std::vector<std::string_view> makes;
  // Each make is probed with 0 and 4 barrels, so OEM counts if either barrel rule leaves rows. The
  // other makes ignore barrels, and both probes give the same answer for them.
  for (const PickerMake& make : kMakes)
    if (!ManifoldRows(make.caption, engineType, 0).empty() || !ManifoldRows(make.caption, engineType, 4).empty())
      makes.push_back(make.caption);
  return makes;
}

}  // namespace plemvar
