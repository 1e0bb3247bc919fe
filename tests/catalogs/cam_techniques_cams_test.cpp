// The "Cam Techniques" camshafts as the maker lists them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogs/cams/cam_catalog.h"
#include "catalog_facts.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
constexpr std::string_view kMake = "Cam Techniques";

// A row without its centerlines and lobe separation: durations, lifts, lifter code.
std::string WithoutCenters(std::string_view row) {
  // The first 20 characters hold the two durations and the two lifts. For the MoparBRB row at
  // index 7 that prefix is " 282/276   630/630  ", followed by the row's lifter code. Two rows
  // that differ only in centerlines or lobe separation therefore give equal strings.
  return std::string(row.substr(0, 20)) + std::string(camLifterCode(row));
}

}  // namespace

TEST(CatalogsCamTechniquesCams, ListSizesAndLifterGroupBounds) {
  // Each group's expected row count is checked here. The per-lifter counts below must add up to
  // these totals: SBChevy 11+2+12+8 gives 33, and BBChevy 5+8+5 gives 18.
  ExpectCamListSizes(kMake, {
      {G::SBChevy, 33}, {G::BBChevy, 18}, {G::Ford289_302, 13},
      {G::Ford351W, 3}, {G::Ford351_400, 15}, {G::FordFE, 2},
      {G::Ford429_460, 7}, {G::MoparA, 10}, {G::MoparBRB, 10}
  });
  // Each entry gives a group, a two-character lifter code, the number of rows with that code, and
  // then seven min/max pairs. Single-row groups such as Ford351W "H " have equal bounds in every
  // pair.
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 11, {192, 240}, {202, 246}, {383, 504}, {405, 507}, {106, 114}, {106, 114}, {106, 114}},
      {G::SBChevy, "HR", 2, {216, 224}, {216, 224}, {450, 465}, {450, 465}, {114, 116}, {114, 116}, {114, 116}},
      {G::SBChevy, "R ", 12, {232, 288}, {232, 288}, {507, 672}, {507, 666}, {106, 110}, {106, 110}, {106, 110}},
      {G::SBChevy, "S ", 8, {252, 276}, {258, 280}, {537, 600}, {543, 600}, {104, 108}, {104, 108}, {104, 108}},
      {G::BBChevy, "H ", 5, {208, 240}, {208, 240}, {476, 571}, {476, 571}, {110, 112}, {110, 112}, {110, 112}},
      {G::BBChevy, "R ", 8, {232, 288}, {242, 294}, {575, 755}, {581, 714}, {108, 110}, {108, 110}, {108, 110}},
      {G::BBChevy, "S ", 5, {254, 288}, {262, 288}, {571, 660}, {595, 660}, {108, 110}, {108, 110}, {108, 110}},
      {G::Ford289_302, "H ", 4, {192, 230}, {202, 230}, {410, 512}, {432, 512}, {108, 112}, {108, 112}, {108, 112}},
      {G::Ford289_302, "R ", 5, {232, 280}, {232, 288}, {541, 683}, {541, 678}, {106, 108}, {106, 108}, {106, 108}},
      {G::Ford289_302, "S ", 4, {258, 276}, {262, 280}, {605, 624}, {587, 630}, {106, 108}, {106, 108}, {106, 108}},
      {G::Ford351W, "H ", 1, {208, 208}, {208, 208}, {448, 448}, {448, 448}, {111, 111}, {111, 111}, {111, 111}},
      {G::Ford351W, "R ", 2, {232, 242}, {232, 242}, {541, 547}, {541, 547}, {110, 110}, {110, 110}, {110, 110}},
      {G::Ford351_400, "H ", 4, {208, 230}, {208, 230}, {484, 554}, {484, 554}, {108, 111}, {108, 111}, {108, 111}},
      {G::Ford351_400, "R ", 6, {242, 280}, {242, 288}, {592, 727}, {592, 734}, {106, 110}, {106, 110}, {106, 110}},
      {G::Ford351_400, "S ", 5, {254, 276}, {262, 282}, {581, 692}, {606, 692}, {106, 110}, {106, 110}, {106, 110}},
      {G::FordFE, "H ", 2, {208, 222}, {208, 222}, {493, 510}, {493, 510}, {111, 112}, {111, 112}, {111, 112}},
      {G::Ford429_460, "H ", 1, {206, 206}, {206, 206}, {484, 484}, {484, 484}, {111, 111}, {111, 111}, {111, 111}},
      {G::Ford429_460, "R ", 4, {244, 284}, {244, 284}, {592, 709}, {592, 709}, {110, 110}, {110, 110}, {110, 110}},
      {G::Ford429_460, "S ", 2, {266, 282}, {266, 282}, {640, 644}, {640, 644}, {110, 110}, {110, 110}, {110, 110}},
      {G::MoparA, "H ", 4, {208, 230}, {208, 230}, {420, 480}, {420, 480}, {108, 111}, {108, 111}, {108, 111}},
      {G::MoparA, "R ", 4, {232, 280}, {232, 280}, {507, 630}, {507, 630}, {108, 108}, {108, 108}, {108, 108}},
      {G::MoparA, "S ", 2, {268, 276}, {268, 276}, {573, 591}, {573, 591}, {108, 108}, {108, 108}, {108, 108}},
      {G::MoparBRB, "H ", 4, {208, 238}, {208, 238}, {420, 489}, {420, 489}, {110, 112}, {110, 112}, {110, 112}},
      {G::MoparBRB, "R ", 4, {242, 282}, {242, 276}, {513, 652}, {513, 652}, {108, 110}, {108, 110}, {108, 110}},
      {G::MoparBRB, "S ", 2, {272, 280}, {272, 280}, {579, 600}, {579, 600}, {108, 108}, {108, 108}, {108, 108}},
  });
}

// Lobe separations from 104 to 116 (one figure with both centerlines:
// CamCenterlineHabits).
TEST(CatalogsCamTechniquesCams, LobeSeparationsFrom104To116) {
  // Every engine group is visited, so a row outside 104..116 in any list fails the test.
  for (G g : kCatalogEngineGroups) {
    for (std::string_view row : camRows(kMake, g)) {
      const CamRowFields f = readCamRow(row);
      // The row text is streamed with the failure so the offending row can be found directly.
      EXPECT_GE(f.LobeSep, 104) << '"' << row << '"';
      EXPECT_LE(f.LobeSep, 116) << '"' << row << '"';
    }
  }
}

// The same durations and lifts offered at several lobe separations stand as
// neighbours, the tighter separation first; nowhere else do two rows of a list
// differ only in that figure.
TEST(CatalogsCamTechniquesCams, SeparationChoicesStandTogether) {
  // A run is a block of consecutive rows in one list that starts at index first. Each row's lobe
  // separation is given in order.
  struct Run {
    G group;
    std::size_t first;
    std::vector<int> separations;
  };
  const Run runs[] = {
      {G::SBChevy, 4, {106, 108, 114}}, {G::SBChevy, 7, {106, 108}},     {G::SBChevy, 29, {106, 108}},
      {G::BBChevy, 14, {108, 110}},     {G::Ford289_302, 10, {106, 108}}, {G::Ford351_400, 11, {106, 110}},
  };
  // This records every (group, index) that lies inside a declared run, so the second pass can
  // accept equal prefixes only there.
  std::set<std::pair<G, std::size_t>> inRun;
  for (const Run& r : runs) {
    auto rows = camRows(kMake, r.group);
    // This stops the test before indexing past the end of the list if a run is declared too long.
    ASSERT_LE(r.first + r.separations.size(), rows.size());
    for (std::size_t k = 0; k < r.separations.size(); ++k) {
      const std::string_view row = rows[r.first + k];
      SCOPED_TRACE(std::string(catalogEngineGroupLabel(r.group)) + " #" + std::to_string(r.first + k));
      // Each row of a run is compared with the run's first row, so all members share durations,
      // lifts and lifter code.
      EXPECT_EQ(WithoutCenters(row), WithoutCenters(rows[r.first]));
      // The separations must appear in the listed order. For the first SBChevy run, rows 4, 5 and
      // 6 must read 106, 108 and 114.
      EXPECT_EQ(readCamRow(row).LobeSep, r.separations[k]);
      inRun.insert({r.group, r.first + k});
    }
  }
  // This pass compares every pair of rows in each list to find equal prefixes that no declared run
  // accounts for.
  for (G g : kCatalogEngineGroups) {
    auto rows = camRows(kMake, g);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = i + 1; j < rows.size(); ++j) {
        if (WithoutCenters(rows[i]) != WithoutCenters(rows[j])) continue;
        // A pair passes only if both rows are recorded in runs and stand fewer than three places
        // apart. SBChevy rows 4 and 6 are two apart and pass.
        EXPECT_TRUE(inRun.count({g, i}) && inRun.count({g, j}) && j - i < 3)
            << catalogEngineGroupLabel(g) << " #" << i << " and #" << j;
      }
    }
  }
}

// One row lists a longer intake than exhaust duration.
TEST(CatalogsCamTechniquesCams, OneRowHasTheLongerIntake) {
  // The predicate picks rows whose intake duration exceeds the exhaust duration. Exactly one place
  // is expected.
  ASSERT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.IntDur > f.ExhDur; }),
            (std::vector<CamPlace>{{G::MoparBRB, 7}}));
  // This pins the full text of that row. Its 282 intake against 276 exhaust matches the MoparBRB
  // "R " bounds, where the intake range tops out at 282 and the exhaust range at 276.
  EXPECT_EQ(camRows(kMake, G::MoparBRB)[7], " 282/276   630/630   108/108   108    R ");
}

// The texts that more than one list holds, and where; every other text stands once.
TEST(CatalogsCamTechniquesCams, SharedTextsAndDistinctRows) {
  // Each text maps to every list and index where it appears. The first text appears in three lists
  // and the rest in two.
  const CamTextPlaces shared = {
      {" 208/208   420/420   111/111   111    H ", {{G::SBChevy, 2}, {G::MoparA, 0}, {G::MoparBRB, 0}}},
      {" 212/212   426/426   112/112   112    H ", {{G::SBChevy, 3}, {G::MoparBRB, 1}}},
      {" 222/222   447/447   108/108   108    H ", {{G::SBChevy, 5}, {G::MoparA, 2}}},
      {" 230/230   480/480   108/108   108    H ", {{G::SBChevy, 8}, {G::MoparA, 3}}},
      {" 242/242   513/513   108/108   108    R ", {{G::SBChevy, 14}, {G::MoparA, 5}}},
      {" 280/280   630/630   108/108   108    R ", {{G::SBChevy, 23}, {G::MoparA, 7}}},
      {" 208/208   448/448   111/111   111    H ", {{G::Ford289_302, 1}, {G::Ford351W, 0}}},
  };
  // No list repeats a text. This is why rows in a separation run must differ in their centerline
  // or separation figures.
  ExpectNoCamListHoldsATextTwice(kMake);
  EXPECT_EQ(CamTextsInSeveralLists(kMake), shared);
  // The lists hold 111 rows in all. The shared table adds 2 extra places for the three-list text
  // and 1 for each of the six others, and 111 minus 8 gives 103.
  EXPECT_EQ(DistinctCamTexts(kMake), 103u);
  // Nine lists match the nine groups sized in the first test.
  EXPECT_EQ(DistinctCamLists(kMake), 9u);  // no two lists alike
}
