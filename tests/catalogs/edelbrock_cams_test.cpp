// The Edelbrock camshafts: a short catalog, every row of it as the maker lists it.

#include <gtest/gtest.h>

#include <string>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
constexpr std::string_view kMake = "Edelbrock";

}  // namespace

TEST(EdelbrockCams, ListSizes) {
  ExpectCamListSizes(kMake, {{G::SBChevy, 6},
                             {G::BBChevy, 3},
                             {G::Ford289_302, 3},
                             {G::Ford351W, 2},
                             {G::Ford351_400, 1},
                             {G::FordFE, 1},
                             {G::Ford429_460, 2},
                             {G::MoparA, 2},
                             {G::MoparBRB, 2}});
}

// Only the small-block Chevy list has a hydraulic roller, as its last row;
// every other list is hydraulic only.
TEST(EdelbrockCams, HydraulicListsWithOneRoller) {
  for (G g : kCatalogEngineGroups) {
    const auto rows = camRows(kMake, g);
    const CamLifterRuns expected =
        g == G::SBChevy ? CamLifterRuns{{"H ", 5}, {"HR", 1}} : CamLifterRuns{{"H ", static_cast<int>(rows.size())}};
    EXPECT_EQ(CamLifterRunsOf(rows), expected) << catalogEngineGroupLabel(g);
  }
}

// 22 rows, 20 texts: two grinds are listed for two engines each.
TEST(EdelbrockCams, TwoTextsStandInTwoLists) {
  EXPECT_EQ(DistinctCamTexts(kMake), 20u);
  ExpectNoCamListHoldsATextTwice(kMake);
}

TEST(EdelbrockCams, FieldFacts) {
  int liftFalls = 0;
  for (const auto& [at, row] : PlacedCamRows(kMake)) {
    const CamRowFields f = readCamRow(row);
    // Only one grind lifts the intake more than the exhaust.
    if (f.IntLift > f.ExhLift) {
      ++liftFalls;
      EXPECT_EQ(row, " 204/214   488/472   107/117   112    H ");
    }
  }
  EXPECT_EQ(liftFalls, 1);
  ExpectEveryCamFieldSpan(kMake, {{194, 240}, {204, 246}, {398, 559}, {420, 581}, {103, 112}, {110, 119}, {108, 115}});
}

// The same durations and lifts ground at other centerlines for the 351W.
TEST(EdelbrockCams, SameGrindAtOtherCenterlines) {
  const std::string_view small = camRows(kMake, G::Ford289_302)[2];
  const std::string_view windsor = camRows(kMake, G::Ford351W)[1];
  EXPECT_EQ(small.substr(0, 18), windsor.substr(0, 18));
  EXPECT_NE(small.substr(21, 7), windsor.substr(21, 7));
}
