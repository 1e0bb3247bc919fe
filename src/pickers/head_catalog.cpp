// The cylinder-head catalog's lists, as the picker shows them. In a chamber
// volume with a decimal the volume fills columns 1-6 and " cc" 7-9; the OEM
// "Mopar A block" heads carry a whole number in columns 1-4 and " cc" in 5-7.
#include "pickers/head_catalog.h"

#include <iterator>

namespace plemvar {
namespace {

// OEM, SB Chevy - small journal and SB Chevy - big journal
constexpr std::string_view kOemSbChevy[] = {
    "  57.7 cc        1.94         1.50             .470",
    "  57.7 cc        2.02         1.60             .470",
    "  60.0 cc        1.84         1.44             .470",
    "  61.2 cc        2.02         1.60             .470",
    "  64.0 cc        1.94         1.50             .470",
    "  64.0 cc        2.02         1.60             .470",
    "  68.8 cc        1.71         1.50             .470",
    "  73.0 cc        1.94         1.50             .470",
    "  73.0 cc        2.02         1.60             .470",
    "  76.0 cc        1.94         1.50             .470",
    "  76.0 cc        2.02         1.60             .470",
};

// OEM, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kOemBbChevy[] = {
    " 105.0 cc        2.19         1.84             .555",
    " 106.8 cc        2.19         1.84             .555",
    " 109.0 cc        2.19         1.72             .555",
    " 118.0 cc        2.19         1.88             .555",
};

// OEM, Ford 289-302
constexpr std::string_view kOemF289[] = {
    "  40.0 cc        2.10         1.60             .520",
    "  47.7 cc        1.78         1.46             .470",
    "  48.0 cc        2.10         1.60             .520",
    "  52.0 cc        1.85         1.55             .470",
    "  52.5 cc        1.67         1.46             .470",
    "  52.5 cc        1.78         1.46             .470",
    "  52.6 cc        1.78         1.46             .470",
    "  56.7 cc        1.85         1.55             .470",
    "  61.7 cc        1.78         1.46             .470",
    "  61.7 cc        1.85         1.55             .470",
    "  64.0 cc        2.02         1.60             .515",
    "  64.0 cc        1.94         1.54             .495",
    "  65.5 cc        1.84         1.54             .495",
    "  67.0 cc        2.02         1.60             .495",
    "  67.0 cc        2.10         1.60             .520",
};

// OEM, Ford 351W
constexpr std::string_view kOemF351W[] = {
    "  58.9 cc        1.85         1.55             .470",
    "  67.5 cc        1.78         1.45             .470",
};

// OEM, Ford 351-400
constexpr std::string_view kOemF351[] = {
    "  61.3 cc        2.20         1.72             .495",
    "  64.6 cc        2.20         1.72             .495",
    "  73.9 cc        2.20         1.72             .495",
    "  76.9 cc        2.03         1.65             .470",
};

// OEM, Ford FE block, bore below 4.13
constexpr std::string_view kOemFordFeSmallBore[] = {
    "  59.7 cc        2.04         1.57             .470",
    "  65.5 cc        2.04         1.57             .470",
    "  68.1 cc        2.04         1.57             .470",
};

// OEM, Ford FE block, bore 4.13 or more
constexpr std::string_view kOemFordFeLargeBore[] = {
    "  71.2 cc        2.04         1.57             .470",
    "  67.1 cc        2.04         1.57             .470",
    "  68.1 cc        2.04         1.57             .470",
    "  59.7 cc        2.04         1.57             .470",
    "  62.6 cc        2.04         1.57             .470",
    "  71.2 cc        2.04         1.57             .470",
    "  72.8 cc        2.10         1.66             .470",
    "  67.1 cc        2.04         1.57             .470",
    "  68.1 cc        2.04         1.57             .470",
    "  71.2 cc        2.04         1.57             .470",
    "  64.0 cc        2.04         1.65             .470",
    "  72.8 cc        2.10         1.73             .470",
    "  72.8 cc        2.20         1.73             .470",
    "  66.0 cc        2.20         1.73             .470",
    "  68.0 cc        2.25         1.73 TP          .515",
};

// OEM, Ford 429-460
constexpr std::string_view kOemF429[] = {
    "  65.0 cc        2.25         1.73 CJ          .495",
    "  65.0 cc        2.45         1.90             .470",
    "  71.5 cc        2.25         1.73 CJ          .495",
    "  72.0 cc        2.45         1.90             .470",
    "  74.2 cc        2.09         1.66             .470",
    "  74.2 cc        2.09         1.66             .470",
    "  89.9 cc        2.09         1.66             .470",
};

// OEM, Mopar A block
constexpr std::string_view kOemMoparA[] = {
    "  51 cc          2.02         1.60             .515",
    "  59 cc          2.02         1.60             .515",
    "  62 cc          1.78         1.50             .460",
    "  70 cc          2.02         1.60             .515",
    "  72 cc          1.88         1.60             .470",
    "  72 cc          1.93         1.63             .470",
};

// OEM, Mopar B block and Mopar RB Block
constexpr std::string_view kOemMoparBRb[] = {
    "  73.5 cc        2.08         1.74             .470",
    "  73.5 cc        2.08         1.88             .470",
    "  79.5 cc        1.95         1.60             .470",
    "  79.5 cc        2.08         1.60             .470",
    "  79.5 cc        2.08         1.74             .470",
    "  81.0 cc        2.08         1.88             .470",
    "  82.0 cc        2.08         1.74             .470",
    "  83.1 cc        2.08         1.74             .470",
    "  86.0 cc        2.08         1.88             .470",
};

// Brodix, SB Chevy - small journal and SB Chevy - big journal
constexpr std::string_view kBrodixSbChevy[] = {
    "  64.0 cc        2.02         1.60 ST          .487",
    "  69.0 cc        2.05         1.60 pro ST      .521",
    "  69.0 cc        2.02         1.60 -8          .533",
    "  69.0 cc        2.08         1.60 -10         .538",
};

// Edelbrock, SB Chevy - small journal and SB Chevy - big journal
constexpr std::string_view kEdelbrockSbChevy[] = {
    "  70.0 cc        2.02         1.60             .508",
    "  64.0 cc        2.02         1.60             .508",
    "  60.0 cc        2.02         1.60             .491",
    "  71.0 cc        2.08         1.60             .531",
};

// T F S, SB Chevy - small journal and SB Chevy - big journal
constexpr std::string_view kTfsSbChevy[] = {
    "  63.0 cc        2.02         1.60             .501",
};

// A F R, SB Chevy - small journal and SB Chevy - big journal
constexpr std::string_view kAfrSbChevy[] = {
    "  68.0 cc        2.02         1.60 #190        .547",
    "  68.0 cc        2.02         1.60 #191        .549",
};

// World, SB Chevy - small journal and SB Chevy - big journal
constexpr std::string_view kWorldSbChevy[] = {
    "  64.0 cc        2.02         1.60             .490",
    "  72.0 cc        2.02         1.60             .490",
};

// World, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kWorldBbChevy[] = {
    " 109.0 cc        2.19         1.88             .577",
    " 119.0 cc        2.19         1.88             .577",
};

// World, Ford 289-302 and Ford 351W
constexpr std::string_view kWorldF289F351W[] = {
    "  58.0 cc        1.94         1.50             .490",
    "  64.0 cc        2.02         1.60             .490",
};

// Each make's lists are keyed by the exact engine-type text the picker passes in. Paired types,
// such as the two SB Chevy journals, point at one shared array, so a row edited there shows under
// both. "Ford FE block" has no key here: HeadRows picks the OEM FE list by bore before this table
// is searched.
constexpr KeyedRows kOemLists[] = {
    {"SB Chevy - small journal", kOemSbChevy},
    {"SB Chevy - big journal", kOemSbChevy},
    {"BB Chevy - cast iron", kOemBbChevy},
    {"BB Chevy - Aluminum", kOemBbChevy},
    {"Ford 289-302", kOemF289},
    {"Ford 351W", kOemF351W},
    {"Ford 351-400", kOemF351},
    {"Ford 429-460", kOemF429},
    {"Mopar A block", kOemMoparA},
    {"Mopar B block", kOemMoparBRb},
    {"Mopar RB Block", kOemMoparBRb},
};
// Brodix, Edelbrock, T F S and A F R file heads only under the two SB Chevy keys. For any other
// engine type FindKeyedRows finds no key, so HeadRows gives these makes no rows and
// HeadMakesServing leaves them out.
constexpr KeyedRows kBrodixLists[] = {
    {"SB Chevy - small journal", kBrodixSbChevy},
    {"SB Chevy - big journal", kBrodixSbChevy},
};
constexpr KeyedRows kEdelbrockLists[] = {
    {"SB Chevy - small journal", kEdelbrockSbChevy},
    {"SB Chevy - big journal", kEdelbrockSbChevy},
};
constexpr KeyedRows kTfsLists[] = {
    {"SB Chevy - small journal", kTfsSbChevy},
    {"SB Chevy - big journal", kTfsSbChevy},
};
constexpr KeyedRows kAfrLists[] = {
    {"SB Chevy - small journal", kAfrSbChevy},
    {"SB Chevy - big journal", kAfrSbChevy},
};
// World covers both SB and BB Chevy pairs, plus Ford 289-302 and Ford 351W, which share one array.
// It has no Ford FE, 351-400, 429-460 or Mopar key.
constexpr KeyedRows kWorldLists[] = {
    {"SB Chevy - small journal", kWorldSbChevy},
    {"SB Chevy - big journal", kWorldSbChevy},
    {"BB Chevy - cast iron", kWorldBbChevy},
    {"BB Chevy - Aluminum", kWorldBbChevy},
    {"Ford 289-302", kWorldF289F351W},
    {"Ford 351W", kWorldF289F351W},
};

// Each entry pairs the option caption (first; the text HeadRows, HeadPortWork and HeadMakesServing
// compare against) with the name MakerNameOf returns for it. Only the T F S and A F R entries
// differ, so "Trick Flow Spl ." maps to "T F S". HeadMakesServing reports makes in this order.
constexpr PickerMake kMakes[] = {
    {"OEM", "OEM"},
    {"Brodix", "Brodix"},
    {"Edelbrock", "Edelbrock"},
    {"Trick Flow Spl .", "T F S"},
    {"Air Flow Res", "A F R"},
    {"World", "World"},
};

// Parallel to kMakes: the index MakeIndex returns for a caption selects that make's keyed lists
// here. Inserting or reordering a make in one table but not the other would hand a make another
// make's heads.
constexpr std::span<const KeyedRows> kListsByMake[] = {
    kOemLists,
    kBrodixLists,
    kEdelbrockLists,
    kTfsLists,
    kAfrLists,
    kWorldLists,
};

// Catches a length mismatch between the two tables at compile time; it cannot catch a reordering.
static_assert(std::size(kMakes) == std::size(kListsByMake));

}  // namespace

// Hands out the table itself, so callers see the six makes in their fixed order.
std::span<const PickerMake> HeadMakes() { return kMakes; }

// Runs over the same kMakes table that HeadRows indexes, so a caption that gets a name here is
// also one HeadRows knows.
std::string_view HeadMakerName(std::string_view caption) { return MakerNameOf(kMakes, caption); }

// An exact comparison with the caption: "OEM" gives "stock", while any other text, including "" or
// an unknown caption, gives "clean".
std::string_view HeadPortWork(std::string_view caption) { return caption == "OEM" ? "stock" : "clean"; }

// Example: make "OEM" with "Ford FE block" and bore 4.00 gives the three small-bore rows. Bore
// 4.13 is not below 4.13f, so it gives the fifteen large-bore rows. Make "World" with "Ford FE
// block" skips the bore test and reaches FindKeyedRows, which has no such key.
CatalogRows HeadRows(std::string_view make, std::string_view engineType, float bore) {
  int i = MakeIndex(kMakes, make);
  // A caption not in kMakes, "" included, stops here with no rows, before any engine-type test.
  if (i < 0) return {};
  // This is the only place the bore matters and the only way to reach the OEM FE heads, because
  // kOemLists has no FE key. Every other make or type ignores the bore.
  if (make == "OEM" && engineType == "Ford FE block")
    return bore < kFordFeLargeBore ? CatalogRows(kOemFordFeSmallBore) : CatalogRows(kOemFordFeLargeBore);
  // OEM with any other type, and every other make, is looked up by exact engine-type text in that
  // make's keyed lists.
  return FindKeyedRows(kListsByMake[i], engineType);
}

// Example: "Ford 289-302" gives {"OEM", "World"}, "Ford 351-400" gives {"OEM"}, and "SB Chevy -
// small journal" gives all six captions.
std::vector<std::string_view> HeadMakesServing(std::string_view engineType) {
  std::vector<std::string_view> makes;
  // Each make is probed at bore 0 and at kFordFeLargeBore, so OEM counts for the FE block if
  // either bore branch has rows. In every other case the bore is ignored and both probes give the
  // same answer.
  for (const PickerMake& make : kMakes)
    if (!HeadRows(make.caption, engineType, 0.0f).empty() ||
        !HeadRows(make.caption, engineType, kFordFeLargeBore).empty())
      makes.push_back(make.caption);
  return makes;
}

}  // namespace plemvar
