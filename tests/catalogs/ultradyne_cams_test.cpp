// The "Ultradyne" camshaft lists: sizes, lifter groups at their rows and their
// bounds, the rows at their places, the hydraulic cams that stand in the Mopar
// lists too, and the make's habit of grinding both centerlines on the lobe
// separation.

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/engine_type_keys.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
using Places = std::vector<CamPlace>;
constexpr std::string_view kMake = "Ultradyne";

// Two rows alike but for their centerlines and lobe separation (columns 22-34).
bool AlikeButForCenterlines(std::string_view a, std::string_view b) {
  return a != b && a.substr(0, 21) == b.substr(0, 21) && a.substr(34) == b.substr(34);
}

}  // namespace

TEST(CatalogsUltradyneCams, ListSizesAndLifterGroupBounds) {
  ExpectCamListSizes(kMake, {
      {G::SBChevy, 106},
      {G::BBChevy, 78},
      {G::Ford289_302, 32},
      {G::Ford351_400, 26},
      {G::FordFE, 16},
      {G::Ford429_460, 16},
      {G::MoparA, 15},
      {G::MoparBRB, 18},
  });
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 21, {192, 257}, {199, 265}, {393, 551}, {401, 556}, {106, 112}, {106, 112}, {106, 112}},
      {G::SBChevy, "HR", 10, {206, 253}, {216, 261}, {447, 573}, {447, 573}, {106, 112}, {106, 112}, {106, 112}},
      {G::SBChevy, "M ", 13, {235, 276}, {243, 280}, {513, 600}, {535, 624}, {105, 110}, {105, 110}, {105, 110}},
      {G::SBChevy, "R ", 36, {242, 288}, {251, 296}, {556, 715}, {556, 715}, {104, 112}, {104, 112}, {104, 112}},
      {G::SBChevy, "S ", 26, {232, 288}, {232, 296}, {470, 620}, {470, 626}, {104, 112}, {104, 112}, {104, 112}},
      {G::BBChevy, "H ", 18, {207, 255}, {211, 263}, {490, 625}, {500, 630}, {110, 114}, {110, 114}, {110, 114}},
      {G::BBChevy, "R ", 44, {244, 294}, {252, 314}, {630, 825}, {630, 825}, {107, 116}, {107, 116}, {107, 116}},
      {G::BBChevy, "S ", 16, {238, 288}, {248, 296}, {550, 685}, {570, 685}, {107, 112}, {107, 112}, {107, 112}},
      {G::Ford289_302, "H ", 5, {207, 239}, {217, 249}, {461, 525}, {485, 546}, {108, 112}, {108, 112}, {108, 112}},
      {G::Ford289_302, "HR", 4, {206, 218}, {216, 218}, {477, 525}, {477, 525}, {110, 112}, {110, 112}, {110, 112}},
      {G::Ford289_302, "R ", 13, {243, 286}, {251, 296}, {593, 727}, {593, 683}, {104, 112}, {104, 112}, {104, 112}},
      {G::Ford289_302, "S ", 10, {232, 280}, {238, 288}, {501, 667}, {517, 654}, {104, 112}, {104, 112}, {104, 112}},
      {G::Ford351_400, "H ", 6, {207, 247}, {217, 255}, {499, 611}, {524, 636}, {108, 112}, {108, 112}, {108, 112}},
      {G::Ford351_400, "R ", 12, {244, 290}, {252, 302}, {641, 824}, {641, 792}, {104, 112}, {104, 112}, {104, 112}},
      {G::Ford351_400, "S ", 8, {238, 286}, {248, 294}, {558, 682}, {580, 680}, {104, 112}, {104, 112}, {104, 112}},
      {G::FordFE, "H ", 5, {207, 239}, {207, 239}, {507, 577}, {507, 577}, {108, 112}, {108, 112}, {108, 112}},
      {G::FordFE, "R ", 6, {252, 288}, {257, 296}, {652, 751}, {652, 751}, {106, 108}, {106, 108}, {106, 108}},
      {G::FordFE, "S ", 5, {238, 271}, {248, 279}, {569, 652}, {590, 652}, {108, 112}, {108, 112}, {108, 112}},
      {G::Ford429_460, "H ", 7, {204, 260}, {208, 260}, {470, 575}, {464, 575}, {110, 112}, {110, 112}, {110, 112}},
      {G::Ford429_460, "R ", 4, {266, 292}, {272, 302}, {656, 735}, {665, 734}, {110, 110}, {110, 110}, {110, 110}},
      {G::Ford429_460, "S ", 5, {240, 286}, {258, 286}, {520, 640}, {520, 640}, {108, 110}, {108, 110}, {108, 110}},
      {G::MoparA, "H ", 5, {207, 247}, {217, 255}, {432, 530}, {454, 551}, {106, 112}, {106, 112}, {106, 112}},
      {G::MoparA, "R ", 6, {255, 288}, {270, 300}, {626, 715}, {626, 685}, {104, 110}, {104, 110}, {104, 110}},
      {G::MoparA, "S ", 4, {248, 276}, {248, 282}, {503, 613}, {503, 613}, {105, 110}, {105, 110}, {105, 110}},
      {G::MoparBRB, "H ", 6, {207, 255}, {217, 263}, {432, 551}, {454, 557}, {108, 112}, {108, 112}, {108, 112}},
      {G::MoparBRB, "R ", 8, {255, 294}, {255, 302}, {605, 772}, {605, 765}, {104, 110}, {104, 110}, {104, 110}},
      {G::MoparBRB, "S ", 4, {256, 280}, {264, 280}, {558, 624}, {580, 624}, {108, 108}, {108, 108}, {108, 108}},
  });
  EXPECT_TRUE(camRows(kMake, engine_keys::Ford351W).empty());
  EXPECT_FALSE(camMakeServes(kMake, engine_keys::Ford351W));
}

TEST(CatalogsUltradyneCams, LifterGroupsStandAtTheirRows) {
  ExpectCamLifterRuns(kMake, {
      {G::SBChevy, {{"H ", 21}, {"HR", 10}, {"M ", 13}, {"R ", 36}, {"S ", 26}}},
      {G::BBChevy, {{"H ", 18}, {"R ", 44}, {"S ", 16}}},
      {G::Ford289_302, {{"H ", 5}, {"HR", 4}, {"R ", 13}, {"S ", 10}}},
      {G::Ford351_400, {{"H ", 6}, {"R ", 12}, {"S ", 8}}},
      {G::FordFE, {{"H ", 5}, {"R ", 6}, {"S ", 5}}},
      {G::Ford429_460, {{"H ", 7}, {"R ", 4}, {"S ", 5}}},
      {G::MoparA, {{"H ", 5}, {"R ", 6}, {"S ", 4}}},
      {G::MoparBRB, {{"H ", 6}, {"R ", 8}, {"S ", 4}}},
  });
}

// 299 different texts over 307 rows: six hydraulic SB Chevy cams stand in a
// Mopar list too, and no other text in two lists; no list holds a text twice
// and no two lists are alike.
TEST(CatalogsUltradyneCams, CamsSharedWithTheMoparListsAndDistinctTexts) {
  const std::map<std::string_view, Places> expected = {
      {" 207/217   432/454   112/112   112    H ", {{G::SBChevy, 2}, {G::MoparA, 0}, {G::MoparBRB, 0}}},
      {" 217/217   454/454   112/112   112    H ", {{G::SBChevy, 6}, {G::MoparA, 1}, {G::MoparBRB, 1}}},
      {" 221/221   454/454   110/110   110    H ", {{G::SBChevy, 8}, {G::MoparA, 2}}},
      {" 221/230   454/454   112/112   112    H ", {{G::SBChevy, 9}, {G::MoparBRB, 2}}},
      {" 231/239   485/507   108/108   108    H ", {{G::SBChevy, 11}, {G::MoparBRB, 3}}},
      {" 247/255   530/551   106/106   106    H ", {{G::SBChevy, 17}, {G::MoparA, 4}}},
  };
  ExpectNoCamListHoldsATextTwice(kMake);
  EXPECT_EQ(CamTextsInSeveralLists(kMake), expected);
  EXPECT_EQ(DistinctCamTexts(kMake), 299u);
  EXPECT_EQ(DistinctCamLists(kMake), 8u);
}

// Lobe separations from 104 to 116 (both centerlines on it: CamCenterlineHabits).
TEST(CatalogsUltradyneCams, LobeSeparationsFrom104To116) {
  for (G g : kCatalogEngineGroups) {
    for (std::string_view row : camRows(kMake, g)) {
      const CamRowFields f = readCamRow(row);
      EXPECT_GE(f.LobeSep, 104) << row;
      EXPECT_LE(f.LobeSep, 116) << row;
    }
  }
}

// Exactly six pairs of neighbouring rows differ in their centerlines alone;
// in SB Chevy 85 and 86 the larger centerline comes first, in the others the
// smaller.
TEST(CatalogsUltradyneCams, NeighboursThatDifferInTheirCenterlinesAlone) {
  const std::map<std::pair<G, std::size_t>, bool> expected = {  // first row of the pair: larger centerline first
      {{G::SBChevy, 82}, false}, {{G::SBChevy, 85}, true},  {{G::SBChevy, 90}, false},
      {{G::BBChevy, 25}, false}, {{G::BBChevy, 38}, false}, {{G::BBChevy, 66}, false},
  };
  std::map<std::pair<G, std::size_t>, bool> found;
  for (G g : kCatalogEngineGroups) {
    auto rows = camRows(kMake, g);
    for (std::size_t i = 1; i < rows.size(); ++i)
      if (AlikeButForCenterlines(rows[i - 1], rows[i]))
        found[{g, i - 1}] = readCamRow(rows[i - 1]).LobeSep > readCamRow(rows[i]).LobeSep;
  }
  EXPECT_EQ(found, expected);
}

// Two BB Chevy roller rows have a shorter exhaust than intake duration, each
// among the rows of its intake duration in exhaust order.
TEST(CatalogsUltradyneCams, BigBlockRollersWithTheShorterExhaust) {
  auto rows = camRows(kMake, G::BBChevy);
  EXPECT_EQ(CamRowsWhere(kMake, G::BBChevy, [](const CamRowFields& f) { return f.ExhDur < f.IntDur; }),
            (std::vector<std::size_t>{56, 60}));
  ASSERT_EQ(rows.size(), 78u);
  for (std::size_t i : {56u, 60u}) {
    EXPECT_EQ(camLifterCode(rows[i]), "R ");
    EXPECT_EQ(readCamRow(rows[i + 1]).IntDur, readCamRow(rows[i]).IntDur) << i;
    EXPECT_GT(readCamRow(rows[i + 1]).ExhDur, readCamRow(rows[i]).ExhDur) << i;
  }
  EXPECT_LT(readCamRow(rows[55]).IntDur, readCamRow(rows[56]).IntDur);
}
