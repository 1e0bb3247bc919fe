// The connecting-rod catalog's lists, as the picker shows them.
#include "pickers/rod_catalog.h"

#include <iterator>

namespace plemvar {
namespace {

// OEM, SB Chevy - small journal
constexpr std::string_view kOemSbSmall[] = {
    "  5.700                  ",
};

// OEM, SB Chevy - big journal
constexpr std::string_view kOemSbBig[] = {
    "  5.565 stock 400        ",
    "  5.700 stock all others ",
    "  6.000                  ",
};

// OEM, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kOemBbChevy[] = {
    "  6.135                  ",
};

// OEM, Ford 289-302
constexpr std::string_view kOemF289[] = {
    "  5.090                  ",
    "  5.155                  ",
};

// OEM, Ford 351W
constexpr std::string_view kOemF351W[] = {
    "  5.956                  ",
};

// OEM, Ford 351-400
constexpr std::string_view kOemF351[] = {
    "  5.780                  ",
    "  6.580                  ",
};

// OEM, Ford FE block
constexpr std::string_view kOemFordFe[] = {
    "  6.486                  ",
    "  6.490                  ",
    "  6.538                  ",
    "  6.542                  ",
};

// OEM, Ford 429-460
constexpr std::string_view kOemF429[] = {
    "  6.549                  ",
    "  6.605                  ",
};

// OEM, Mopar A block
constexpr std::string_view kOemMoparA[] = {
    "  6.123                  ",
};

// OEM, Mopar B block
constexpr std::string_view kOemMoparB[] = {
    "  6.358                  ",
};

// OEM, Mopar RB Block
constexpr std::string_view kOemMoparRb[] = {
    "  6.768                  ",
    "  6.800                  ",
    "  6.861                  ",
    "  6.960                  ",
    "  7.061                  ",
    "  7.114                  ",
};

// Callies, SB Chevy - big journal
constexpr std::string_view kCalliesSbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.250                  ",
    "  6.300                  ",
};

// Callies, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kCalliesBbChevy[] = {
    "  6.135                  ",
    "  6.385                  ",
    "  6.405                  ",
    "  6.535                  ",
    "  6.635                  ",
    "  6.700                  ",
    "  6.800                  ",
};

// Carrillo, SB Chevy - small journal
constexpr std::string_view kCarrilloSbSmall[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
};

// Carrillo, SB Chevy - big journal
constexpr std::string_view kCarrilloSbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
};

// Carrillo, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kCarrilloBbChevy[] = {
    "  6.135                  ",
    "  6.385                  ",
    "  6.405                  ",
    "  6.535                  ",
    "  6.635                  ",
};

// Carrillo, Ford 289-302
constexpr std::string_view kCarrilloF289[] = {
    "  5.089                  ",
    "  5.155                  ",
    "  5.315                  ",
};

// Carrillo, Ford 351-400
constexpr std::string_view kCarrilloF351[] = {
    "  5.780                  ",
};

// Childs  Albert, SB Chevy - small journal
constexpr std::string_view kChildsAlbertSbSmall[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
};

// Childs  Albert, SB Chevy - big journal
constexpr std::string_view kChildsAlbertSbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.250                  ",
    "  6.300                  ",
};

// Childs  Albert, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kChildsAlbertBbChevy[] = {
    "  6.135                  ",
    "  6.325                  ",
    "  6.385                  ",
    "  6.405                  ",
    "  6.535                  ",
    "  6.635                  ",
    "  6.700                  ",
    "  6.800                  ",
};

// Childs  Albert, Ford 289-302
constexpr std::string_view kChildsAlbertF289[] = {
    "  5.090                  ",
    "  5.155                  ",
    "  5.400                  ",
};

// Childs  Albert, Mopar A block
constexpr std::string_view kChildsAlbertMoparA[] = {
    "  6.125                  ",
};

// Childs  Albert, Mopar B block
constexpr std::string_view kChildsAlbertMoparB[] = {
    "  6.350                  ",
};

// Childs  Albert, Mopar RB Block
constexpr std::string_view kChildsAlbertMoparRb[] = {
    "  6.760                  ",
    "  6.860                  ",
};

// Crower, SB Chevy - small journal
constexpr std::string_view kCrowerSbSmall[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.200                  ",
};

// Crower, SB Chevy - big journal
constexpr std::string_view kCrowerSbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.250                  ",
};

// Crower, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kCrowerBbChevy[] = {
    "  6.136                  ",
    "  6.386                  ",
    "  6.405                  ",
    "  6.536                  ",
    "  6.625                  ",
    "  6.700                  ",
    "  6.800                  ",
};

// Crower, Ford 289-302
constexpr std::string_view kCrowerF289[] = {
    "  5.090                  ",
    "  5.155                  ",
    "  5.315                  ",
};

// Crower, Ford 351W
constexpr std::string_view kCrowerF351W[] = {
    "  5.956                  ",
};

// Crower, Ford 429-460
constexpr std::string_view kCrowerF429[] = {
    "  6.605                  ",
};

// Crower, Mopar A block
constexpr std::string_view kCrowerMoparA[] = {
    "  6.120                  ",
};

// Crower, Mopar RB Block
constexpr std::string_view kCrowerMoparRb[] = {
    "  6.766                  ",
};

// Ferrea, SB Chevy - small journal
constexpr std::string_view kFerreaSbSmall[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
};

// Ferrea, SB Chevy - big journal
constexpr std::string_view kFerreaSbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.250                  ",
};

// Ferrea, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kFerreaBbChevy[] = {
    "  6.136                  ",
    "  6.405                  ",
    "  6.535                  ",
    "  6.625                  ",
    "  6.700                  ",
    "  6.800                  ",
};

// Lunati, SB Chevy - big journal
constexpr std::string_view kLunatiSbBig[] = {
    "  5.700                  ",
    "  5.875                  ",
    "  6.000                  ",
    "  6.125                  ",
};

// Lunati, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kLunatiBbChevy[] = {
    "  6.135                  ",
    "  6.410                  ",
    "  6.535                  ",
    "  6.660                  ",
};

// Manley, SB Chevy - small journal
constexpr std::string_view kManleySbSmall[] = {
    "  5.700                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.250                  ",
    "  6.300                  ",
};

// Manley, SB Chevy - big journal
constexpr std::string_view kManleySbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.250                  ",
    "  6.300                  ",
    "  6.400                  ",
};

// Manley, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kManleyBbChevy[] = {
    "  6.135                  ",
    "  6.385                  ",
    "  6.405                  ",
    "  6.535                  ",
    "  6.635                  ",
    "  6.700                  ",
    "  6.800                  ",
};

// Manley, Ford 289-302
constexpr std::string_view kManleyF289[] = {
    "  5.315                  ",
    "  5.400                  ",
};

// Manley, Mopar RB Block
constexpr std::string_view kManleyMoparRb[] = {
    "  6.765                  ",
    "  6.865                  ",
};

// Merchart, SB Chevy - small journal
constexpr std::string_view kMerchartSbSmall[] = {
    "  5.700                  ",
    "  6.000                  ",
};

// Merchart, SB Chevy - big journal
constexpr std::string_view kMerchartSbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.250                  ",
};

// Merchart, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kMerchartBbChevy[] = {
    "  6.125                  ",
    "  6.135                  ",
    "  6.385                  ",
    "  6.405                  ",
    "  6.535                  ",
    "  6.625                  ",
};

// Merchart, Ford 289-302
constexpr std::string_view kMerchartF289[] = {
    "  5.205                  ",
};

// Merchart, Ford 351W
constexpr std::string_view kMerchartF351W[] = {
    "  6.125                  ",
    "  6.135                  ",
};

// Merchart, Ford 351-400
constexpr std::string_view kMerchartF351[] = {
    "  5.500                  ",
};

// Merchart, Ford 429-460
constexpr std::string_view kMerchartF429[] = {
    "  6.850                  ",
    "  6.860                  ",
};

// Merchart, Mopar A block
constexpr std::string_view kMerchartMoparA[] = {
    "  6.125                  ",
    "  6.123                  ",
};

// Merchart, Mopar B block
constexpr std::string_view kMerchartMoparB[] = {
    "  6.358                  ",
};

// Merchart, Mopar RB Block
constexpr std::string_view kMerchartMoparRb[] = {
    "  6.800                  ",
    "  6.768                  ",
};

// Oliver, SB Chevy - small journal
constexpr std::string_view kOliverSbSmall[] = {
    "  5.400                  ",
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.300                  ",
};

// Oliver, SB Chevy - big journal
constexpr std::string_view kOliverSbBig[] = {
    "  5.400                  ",
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.250                  ",
    "  6.300                  ",
    "  6.350                  ",
    "  6.400                  ",
    "  6.500                  ",
};

// Oliver, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kOliverBbChevy[] = {
    "  6.135                  ",
    "  6.385                  ",
    "  6.405                  ",
    "  6.535                  ",
    "  6.635                  ",
    "  6.700                  ",
    "  6.735                  ",
    "  6.800                  ",
    "  7.000                  ",
};

// Oliver, Ford 289-302
constexpr std::string_view kOliverF289[] = {
    "  5.315                  ",
    "  5.400                  ",
};

// Oliver, Mopar RB Block
constexpr std::string_view kOliverMoparRb[] = {
    "  6.760                  ",
};

// Probe, SB Chevy - small journal
constexpr std::string_view kProbeSbSmall[] = {
    "  5.700                  ",
    "  6.000                  ",
};

// Probe, SB Chevy - big journal
constexpr std::string_view kProbeSbBig[] = {
    "  5.700                  ",
    "  5.850                  ",
    "  6.000                  ",
    "  6.125                  ",
    "  6.200                  ",
    "  6.250                  ",
};

// Probe, BB Chevy - cast iron and BB Chevy - Aluminum
constexpr std::string_view kProbeBbChevy[] = {
    "  6.135                  ",
    "  6.385                  ",
    "  6.535                  ",
    "  6.700                  ",
    "  6.800                  ",
};

// Probe, Ford 289-302
constexpr std::string_view kProbeF289[] = {
    "  5.090                  ",
    "  5.315                  ",
    "  5.400                  ",
};

// Probe, Ford 351W
constexpr std::string_view kProbeF351W[] = {
    "  5.956                  ",
};

constexpr KeyedRows kOemLists[] = {
    {"SB Chevy - small journal", kOemSbSmall},
    {"SB Chevy - big journal", kOemSbBig},
    {"BB Chevy - cast iron", kOemBbChevy},
    {"BB Chevy - Aluminum", kOemBbChevy},
    {"Ford 289-302", kOemF289},
    {"Ford 351W", kOemF351W},
    {"Ford 351-400", kOemF351},
    {"Ford FE block", kOemFordFe},
    {"Ford 429-460", kOemF429},
    {"Mopar A block", kOemMoparA},
    {"Mopar B block", kOemMoparB},
    {"Mopar RB Block", kOemMoparRb},
};
constexpr KeyedRows kCalliesLists[] = {
    {"SB Chevy - big journal", kCalliesSbBig},
    {"BB Chevy - cast iron", kCalliesBbChevy},
    {"BB Chevy - Aluminum", kCalliesBbChevy},
};
constexpr KeyedRows kCarrilloLists[] = {
    {"SB Chevy - small journal", kCarrilloSbSmall},
    {"SB Chevy - big journal", kCarrilloSbBig},
    {"BB Chevy - cast iron", kCarrilloBbChevy},
    {"BB Chevy - Aluminum", kCarrilloBbChevy},
    {"Ford 289-302", kCarrilloF289},
    {"Ford 351-400", kCarrilloF351},
};
constexpr KeyedRows kChildsAlbertLists[] = {
    {"SB Chevy - small journal", kChildsAlbertSbSmall},
    {"SB Chevy - big journal", kChildsAlbertSbBig},
    {"BB Chevy - cast iron", kChildsAlbertBbChevy},
    {"BB Chevy - Aluminum", kChildsAlbertBbChevy},
    {"Ford 289-302", kChildsAlbertF289},
    {"Mopar A block", kChildsAlbertMoparA},
    {"Mopar B block", kChildsAlbertMoparB},
    {"Mopar RB Block", kChildsAlbertMoparRb},
};
constexpr KeyedRows kCrowerLists[] = {
    {"SB Chevy - small journal", kCrowerSbSmall},
    {"SB Chevy - big journal", kCrowerSbBig},
    {"BB Chevy - cast iron", kCrowerBbChevy},
    {"BB Chevy - Aluminum", kCrowerBbChevy},
    {"Ford 289-302", kCrowerF289},
    {"Ford 351W", kCrowerF351W},
    {"Ford 429-460", kCrowerF429},
    {"Mopar A block", kCrowerMoparA},
    {"Mopar RB Block", kCrowerMoparRb},
};
constexpr KeyedRows kFerreaLists[] = {
    {"SB Chevy - small journal", kFerreaSbSmall},
    {"SB Chevy - big journal", kFerreaSbBig},
    {"BB Chevy - cast iron", kFerreaBbChevy},
    {"BB Chevy - Aluminum", kFerreaBbChevy},
};
constexpr KeyedRows kLunatiLists[] = {
    {"SB Chevy - big journal", kLunatiSbBig},
    {"BB Chevy - cast iron", kLunatiBbChevy},
    {"BB Chevy - Aluminum", kLunatiBbChevy},
};
constexpr KeyedRows kManleyLists[] = {
    {"SB Chevy - small journal", kManleySbSmall},
    {"SB Chevy - big journal", kManleySbBig},
    {"BB Chevy - cast iron", kManleyBbChevy},
    {"BB Chevy - Aluminum", kManleyBbChevy},
    {"Ford 289-302", kManleyF289},
    {"Mopar RB Block", kManleyMoparRb},
};
constexpr KeyedRows kMerchartLists[] = {
    {"SB Chevy - small journal", kMerchartSbSmall},
    {"SB Chevy - big journal", kMerchartSbBig},
    {"BB Chevy - cast iron", kMerchartBbChevy},
    {"BB Chevy - Aluminum", kMerchartBbChevy},
    {"Ford 289-302", kMerchartF289},
    {"Ford 351W", kMerchartF351W},
    {"Ford 351-400", kMerchartF351},
    {"Ford 429-460", kMerchartF429},
    {"Mopar A block", kMerchartMoparA},
    {"Mopar B block", kMerchartMoparB},
    {"Mopar RB Block", kMerchartMoparRb},
};
constexpr KeyedRows kOliverLists[] = {
    {"SB Chevy - small journal", kOliverSbSmall},
    {"SB Chevy - big journal", kOliverSbBig},
    {"BB Chevy - cast iron", kOliverBbChevy},
    {"BB Chevy - Aluminum", kOliverBbChevy},
    {"Ford 289-302", kOliverF289},
    {"Mopar RB Block", kOliverMoparRb},
};
constexpr KeyedRows kProbeLists[] = {
    {"SB Chevy - small journal", kProbeSbSmall},
    {"SB Chevy - big journal", kProbeSbBig},
    {"BB Chevy - cast iron", kProbeBbChevy},
    {"BB Chevy - Aluminum", kProbeBbChevy},
    {"Ford 289-302", kProbeF289},
    {"Ford 351W", kProbeF351W},
};

constexpr PickerMake kMakes[] = {
    {"OEM", "OEM"},
    {"Callies", "Callies"},
    {"Carrillo", "Carrillo"},
    {"Childs  Albert", "Childs and Albert"},
    {"Crower", "Crower"},
    {"Ferrea", "Ferrea"},
    {"Lunati", "Lunati"},
    {"Manley", "Manley"},
    {"Merchart", "Merchart"},
    {"Oliver", "Oliver"},
    {"Probe", "Probe"},
};

constexpr std::span<const KeyedRows> kListsByMake[] = {
    kOemLists,
    kCalliesLists,
    kCarrilloLists,
    kChildsAlbertLists,
    kCrowerLists,
    kFerreaLists,
    kLunatiLists,
    kManleyLists,
    kMerchartLists,
    kOliverLists,
    kProbeLists,
};

static_assert(std::size(kMakes) == std::size(kListsByMake));

}  // namespace

std::span<const PickerMake> RodMakes() { return kMakes; }

std::string_view RodMakerName(std::string_view caption) { return MakerNameOf(kMakes, caption); }

CatalogRows RodRows(std::string_view make, std::string_view engineType) {
  int i = MakeIndex(kMakes, make);
  if (i < 0) return {};
  return FindKeyedRows(kListsByMake[i], engineType);
}

std::vector<std::string_view> RodMakesServing(std::string_view engineType) {
  std::vector<std::string_view> makes;
  for (const PickerMake& make : kMakes)
    if (!RodRows(make.caption, engineType).empty()) makes.push_back(make.caption);
  return makes;
}

}  // namespace plemvar
