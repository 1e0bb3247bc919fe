// The Crower camshafts: list sizes and lifter groups (the "HM" grinds of the
// small-block Chevy list among them), the rows the maker prints at their
// places, the shared texts, the one-centerline rule and the order of rows of
// equal intake duration.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
constexpr std::string_view kMake = "Crower";

using Places = std::vector<CamPlace>;

// Neighbouring rows of one lifter group with equal intake duration: how many,
// how the exhaust duration goes, and where (second row) the intake lift falls
// at equal durations.
struct EqualIntakePairs {
  int pairs = 0, exhaustLarger = 0, exhaustEqual = 0, exhaustSmaller = 0;
  Places liftFalls;
};
EqualIntakePairs ClassifyEqualIntakePairs() {
  EqualIntakePairs p;
  for (const auto& [at, a, b] : CamEqualIntakeNeighboursOf(kMake)) {
    ++p.pairs;
    if (b.ExhDur > a.ExhDur) {
      ++p.exhaustLarger;
    } else if (b.ExhDur < a.ExhDur) {
      ++p.exhaustSmaller;
    } else {
      ++p.exhaustEqual;
      if (b.IntLift < a.IntLift) p.liftFalls.push_back(at);
    }
  }
  return p;
}

}  // namespace

TEST(CrowerCams, ListSizes) {
  ExpectCamListSizes(kMake, {{G::SBChevy, 169},
                             {G::BBChevy, 66},
                             {G::Ford289_302, 41},
                             {G::Ford351W, 23},
                             {G::Ford351_400, 34},
                             {G::FordFE, 33},
                             {G::Ford429_460, 32},
                             {G::MoparA, 36},
                             {G::MoparBRB, 37}});
}

// Every list has H, R and S rows; only three have hydraulic rollers and only
// the small-block Chevy list has "HM" rows.
TEST(CrowerCams, LifterGroupsAndSpans) {
  ExpectCamListSpans(kMake, {
      {G::SBChevy, {{"H ", 53, 180, 252}, {"HM", 8, 200, 242}, {"HR", 16, 200, 242}, {"R ", 41, 240, 291}, {"S ", 51, 222, 282}}, {371, 690}, {103, 114}},
      {G::BBChevy, {{"H ", 26, 184, 246}, {"HR", 14, 202, 253}, {"R ", 12, 242, 298}, {"S ", 14, 238, 284}}, {425, 802}, {105, 114}},
      {G::Ford289_302, {{"H ", 21, 180, 246}, {"HR", 7, 211, 236}, {"R ", 5, 232, 282}, {"S ", 8, 212, 266}}, {395, 702}, {105, 115}},
      {G::Ford351W, {{"H ", 13, 192, 246}, {"R ", 5, 232, 276}, {"S ", 5, 228, 276}}, {426, 685}, {105, 114}},
      {G::Ford351_400, {{"H ", 20, 192, 246}, {"R ", 7, 234, 294}, {"S ", 7, 238, 274}}, {460, 795}, {105, 114}},
      {G::FordFE, {{"H ", 19, 186, 244}, {"R ", 7, 234, 282}, {"S ", 7, 228, 273}}, {445, 770}, {108, 114}},
      {G::Ford429_460, {{"H ", 18, 191, 246}, {"R ", 7, 234, 284}, {"S ", 7, 228, 273}}, {453, 769}, {108, 114}},
      {G::MoparA, {{"H ", 24, 184, 244}, {"R ", 6, 236, 285}, {"S ", 6, 229, 278}}, {372, 716}, {104, 114}},
      {G::MoparBRB, {{"H ", 22, 186, 249}, {"R ", 8, 236, 291}, {"S ", 7, 226, 289}}, {376, 782}, {104, 114}},
  });
  EXPECT_EQ(CamRowsPerLifterCode(kMake), (std::map<std::string, int>{{"H ", 216}, {"HM", 8}, {"HR", 37}, {"R ", 98}, {"S ", 112}}));
}

// The eight "HM" rows stand between the last hydraulic and the first
// hydraulic roller row of the small-block Chevy list, neither dropped nor
// merged into another group.
TEST(CrowerCams, HmRowsOfTheSmallBlockChevy) {
  ExpectCamRowsAt(kMake, {
      {G::SBChevy, 52, " 252/252   504/504   110/110   110    H "},
      {G::SBChevy, 53, " 200/200   425/425   114/114   114    HM"},
      {G::SBChevy, 54, " 208/214   446/450   114/114   114    HM"},
      {G::SBChevy, 55, " 214/214   447/456   112/112   112    HM"},
      {G::SBChevy, 56, " 222/226   479/486   112/112   112    HM"},
      {G::SBChevy, 57, " 224/228   485/509   110/110   110    HM"},
      {G::SBChevy, 58, " 230/234   506/509   108/108   108    HM"},
      {G::SBChevy, 59, " 236/242   510/518   108/108   108    HM"},
      {G::SBChevy, 60, " 242/252   516/525   108/108   108    HM"},
      {G::SBChevy, 61, " 200/210   435/460   114/114   114    HR"},
  });
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.LifterCode == "HM"; }, {G::SBChevy}), Places{});
}

// The eleven texts that stand in more than one list, and nothing else shared.
TEST(CrowerCams, SharedTexts) {
  const CamTextPlaces expected = {
      {" 214/224   444/467   112/112   112    H ", {{G::SBChevy, 9}, {G::MoparA, 8}, {G::MoparBRB, 7}}},
      {" 224/224   460/460   110/110   110    H ", {{G::SBChevy, 15}, {G::MoparA, 13}}},
      {" 212/200   466/430   114/114   114    H ", {{G::Ford289_302, 7}, {G::Ford351W, 2}}},
      {" 226/210   486/462   114/114   114    H ", {{G::Ford289_302, 13}, {G::Ford351W, 7}}},
      {" 246/246   507/507   114/114   114    H ", {{G::Ford289_302, 20}, {G::Ford351W, 12}}},
      {" 232/242   528/530   112/112   112    R ", {{G::Ford289_302, 28}, {G::Ford351W, 13}}},
      {" 254/260   597/578   106/106   106    R ", {{G::Ford289_302, 29}, {G::Ford351W, 15}}},
      {" 214/224   512/538   112/112   112    H ", {{G::Ford351_400, 6}, {G::FordFE, 7}, {G::Ford429_460, 5}}},
      {" 234/244   570/572   110/110   110    R ", {{G::Ford351_400, 20}, {G::Ford429_460, 18}}},
      {" 224/234   538/562   112/112   112    H ", {{G::FordFE, 12}, {G::Ford429_460, 8}}},
      {" 204/214   422/444   112/112   112    H ", {{G::MoparA, 5}, {G::MoparBRB, 4}}},
  };
  ExpectNoCamListHoldsATextTwice(kMake);
  EXPECT_EQ(CamTextsInSeveralLists(kMake), expected);
  EXPECT_EQ(DistinctCamTexts(kMake), 458u);
}

// The ends of every field over the whole catalog, and where they stand.
TEST(CrowerCams, CatalogSpans) {
  const Places lowestCenterlines = {{G::SBChevy, 92}, {G::SBChevy, 96}, {G::SBChevy, 106}};
  const Places highestCenterlines = {{G::Ford289_302, 21}};
  ExpectCamCatalogSpans(kMake, {
      {"IntDur", &CamRowValues::IntDur, {180, 298}, {{G::SBChevy, 0}, {G::Ford289_302, 0}}, {{G::BBChevy, 51}}},
      {"ExhDur", &CamRowValues::ExhDur, {184, 302}, {{G::SBChevy, 0}, {G::Ford289_302, 0}},
       {{G::SBChevy, 117}, {G::Ford351_400, 26}}},
      {"IntLift", &CamRowValues::IntLift, {371, 802}, {{G::SBChevy, 0}, {G::SBChevy, 1}}, {{G::BBChevy, 51}}},
      {"ExhLift", &CamRowValues::ExhLift, {380, 784}, {{G::MoparA, 0}}, {{G::BBChevy, 51}}},
      {"IntCL", &CamRowValues::IntCL, {103, 115}, lowestCenterlines, highestCenterlines},
      {"ExhCL", &CamRowValues::ExhCL, {103, 115}, lowestCenterlines, highestCenterlines},
      {"LobeSep", &CamRowValues::LobeSep, {103, 115}, lowestCenterlines, highestCenterlines},
  });
}

// One centerline figure per row, and how often each lobe separation occurs.
TEST(CrowerCams, OneCenterlineFigure) {
  EXPECT_EQ(CamRowsPerLobeSep(kMake), (std::map<int, int>{{103, 3}, {104, 11}, {105, 38}, {106, 39}, {107, 27}, {108, 82},
                                                         {109, 1}, {110, 58}, {112, 150}, {114, 61}, {115, 1}}));
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.LobeSep == 109; }), (Places{{G::MoparBRB, 20}}));
}

// Exhausts shorter than the intake: 21 texts on 23 list rows, all hydraulic
// at 114 but two; 48 texts with equal durations.
TEST(CrowerCams, ShorterAndEqualExhausts) {
  std::set<std::string_view> shorter, equal, shorterHydraulic;
  int shorterRows = 0;
  Places others;
  for (const auto& [at, row] : PlacedCamRows(kMake)) {
    const CamRowFields f = readCamRow(row);
    if (f.ExhDur == f.IntDur) equal.insert(row);
    if (f.ExhDur >= f.IntDur) continue;
    ++shorterRows;
    shorter.insert(row);
    if (f.LifterCode == "H ") {
      shorterHydraulic.insert(row);
      EXPECT_EQ(f.LobeSep, 114) << row;
    } else {
      others.push_back(at);
    }
  }
  EXPECT_EQ(shorter.size(), 21u);
  EXPECT_EQ(shorterRows, 23);
  EXPECT_EQ(shorterHydraulic.size(), 19u);
  EXPECT_EQ(others, (Places{{G::Ford351W, 18}, {G::Ford429_460, 23}}));
  EXPECT_EQ(equal.size(), 48u);
}

TEST(CrowerCams, RowsOfEqualIntakeDuration) {
  const EqualIntakePairs p = ClassifyEqualIntakePairs();
  EXPECT_EQ(p.pairs, 118);
  EXPECT_EQ(p.exhaustLarger, 90);
  EXPECT_EQ(p.exhaustEqual, 28);
  EXPECT_EQ(p.exhaustSmaller, 0);
  EXPECT_EQ(p.liftFalls, (Places{{G::SBChevy, 73}, {G::SBChevy, 96}, {G::SBChevy, 129},
                                 {G::SBChevy, 143}, {G::SBChevy, 156}, {G::BBChevy, 6}}));
}

// Pairs of catalog entries one field apart in the same list, and the two texts
// that differ in the lifter code alone.
TEST(CrowerCams, NearTwins) {
  struct Pair {
    G group;
    std::size_t a, b;
    const char* field;
  };
  const Pair expected[] = {
      {G::SBChevy, 12, 14, "IntDur"},   {G::SBChevy, 100, 101, "IntLift"},
      {G::SBChevy, 164, 165, "IntLift"}, {G::Ford351_400, 7, 8, "IntLift"},
      {G::MoparBRB, 2, 3, "ExhDur"},    {G::MoparBRB, 16, 17, "IntDur"},
      {G::MoparBRB, 27, 28, "ExhLift"},
  };
  const char* names[8] = {"IntDur", "ExhDur", "IntLift", "ExhLift", "IntCL", "ExhCL", "LobeSep", "LifterCode"};
  std::vector<std::tuple<G, std::size_t, std::size_t, std::string>> found;
  for (G g : kCatalogEngineGroups) {
    auto rows = camRows(kMake, g);
    for (std::size_t a = 0; a < rows.size(); ++a) {
      for (std::size_t b = a + 1; b < rows.size(); ++b) {
        const CamRowFields x = readCamRow(rows[a]);
        const CamRowFields y = readCamRow(rows[b]);
        const bool differs[8] = {x.IntDur != y.IntDur, x.ExhDur != y.ExhDur,   x.IntLift != y.IntLift,
                                 x.ExhLift != y.ExhLift, x.IntCL != y.IntCL, x.ExhCL != y.ExhCL,
                                 x.LobeSep != y.LobeSep, x.LifterCode != y.LifterCode};
        if (std::count(std::begin(differs), std::end(differs), true) != 1) continue;
        found.emplace_back(g, a, b, names[std::find(std::begin(differs), std::end(differs), true) - std::begin(differs)]);
      }
    }
  }
  std::vector<std::tuple<G, std::size_t, std::size_t, std::string>> want;
  for (const Pair& p : expected) want.emplace_back(p.group, p.a, p.b, p.field);
  std::sort(found.begin(), found.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(found, want);

  // The same seven numbers, once solid and once hydraulic.
  const std::string_view solid = camRows(kMake, G::SBChevy)[126];
  const std::string_view hydraulic = camRows(kMake, G::MoparA)[22];
  EXPECT_EQ(solid.substr(0, 38), hydraulic.substr(0, 38));
  EXPECT_EQ(CamTextsAlikeButTheLifterCode(kMake).size(), 1u);
}
