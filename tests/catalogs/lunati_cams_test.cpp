// The Lunati camshaft lists against what the maker's catalog states: list
// sizes and lifter groups, the bounds of every lifter group, the rows it prints,
// the rows several lists share and the few rows that break its habits.

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
// The make name used for every cam lookup in this file.
constexpr std::string_view kMake = "Lunati";

using Place = CamPlace;

}  // namespace

TEST(CatalogsLunatiCams, ListSizesLifterGroupsAndDistinctRows) {
  // Nine lists, one per engine group, holding 259 rows in all.
  ExpectCamListSizes(kMake, {{G::SBChevy, 37}, {G::BBChevy, 77}, {G::Ford289_302, 23},
                             {G::Ford351W, 15}, {G::Ford351_400, 21}, {G::FordFE, 22},
                             {G::Ford429_460, 24}, {G::MoparA, 20}, {G::MoparBRB, 20}});
  // Lifter codes are two characters, a letter and a blank. For each group the counts add up to its
  // list size, as 10+16+11 = 37 for SB Chevy. The indices used by the later tests agree with runs
  // in the order H, R, S: for example, Mopar A rows 12 and 13 are its two rollers and come right
  // after its 12 hydraulic rows.
  ExpectCamLifterRuns(kMake, {
      {G::SBChevy, {{"H ", 10}, {"R ", 16}, {"S ", 11}}},
      {G::BBChevy, {{"H ", 21}, {"R ", 28}, {"S ", 28}}},
      {G::Ford289_302, {{"H ", 13}, {"R ", 5}, {"S ", 5}}},
      {G::Ford351W, {{"H ", 6}, {"R ", 4}, {"S ", 5}}},
      {G::Ford351_400, {{"H ", 12}, {"R ", 4}, {"S ", 5}}},
      {G::FordFE, {{"H ", 12}, {"R ", 3}, {"S ", 7}}},
      {G::Ford429_460, {{"H ", 13}, {"R ", 4}, {"S ", 7}}},
      {G::MoparA, {{"H ", 12}, {"R ", 2}, {"S ", 6}}},
      {G::MoparBRB, {{"H ", 12}, {"R ", 4}, {"S ", 4}}},
  });

  // 231 follows from the sharing in RowsSharedBetweenLists. Of the 259 rows, 20 texts stand in two
  // lists and 4 stand in three, so 259 - 20 - 2*4 = 231.
  EXPECT_EQ(DistinctCamTexts(kMake), 231u);
  ExpectNoCamListHoldsATextTwice(kMake);
  EXPECT_EQ(DistinctCamLists(kMake), 9u);  // no two lists alike
}

TEST(CatalogsLunatiCams, LifterGroupBounds) {
  // Each entry gives a group, a lifter code, that code's row count, and seven low/high pairs, one
  // for each numeric column of the row in column order: intake and exhaust duration, intake and
  // exhaust lift, intake and exhaust centerline, and the last number. Only the SB Chevy rollers
  // have centerlines that leave 102/110, which agrees with row 24 in CenterlineHabits.
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 10, {232, 255}, {236, 265}, {425, 540}, {425, 540}, {102, 102}, {110, 110}, {106, 106}},
      {G::SBChevy, "R ", 16, {248, 274}, {254, 278}, {585, 670}, {585, 640}, {102, 106}, {110, 114}, {106, 110}},
      {G::SBChevy, "S ", 11, {239, 264}, {249, 274}, {517, 570}, {534, 592}, {102, 102}, {110, 110}, {106, 106}},
      {G::BBChevy, "H ", 21, {205, 265}, {210, 265}, {460, 612}, {479, 612}, {106, 115}, {108, 115}, {108, 115}},
      {G::BBChevy, "R ", 28, {226, 290}, {234, 317}, {568, 836}, {568, 812}, {106, 114}, {110, 118}, {108, 116}},
      {G::BBChevy, "S ", 28, {237, 287}, {242, 287}, {530, 660}, {530, 660}, {106, 114}, {108, 114}, {108, 114}},
      {G::Ford289_302, "H ", 13, {205, 245}, {210, 245}, {455, 569}, {465, 569}, {102, 113}, {108, 114}, {106, 113}},
      {G::Ford289_302, "R ", 5, {246, 280}, {256, 280}, {518, 736}, {541, 736}, {100, 106}, {108, 114}, {104, 110}},
      {G::Ford289_302, "S ", 5, {244, 264}, {254, 274}, {540, 608}, {554, 632}, {102, 106}, {106, 110}, {106, 106}},
      {G::Ford351W, "H ", 6, {205, 235}, {215, 235}, {455, 540}, {483, 540}, {102, 112}, {110, 114}, {106, 112}},
      {G::Ford351W, "R ", 4, {209, 272}, {213, 272}, {445, 680}, {477, 680}, {100, 108}, {108, 116}, {104, 112}},
      {G::Ford351W, "S ", 5, {244, 264}, {254, 274}, {540, 608}, {554, 632}, {102, 104}, {110, 112}, {106, 108}},
      {G::Ford351_400, "H ", 12, {205, 245}, {210, 245}, {481, 560}, {490, 562}, {106, 115}, {108, 115}, {108, 115}},
      {G::Ford351_400, "R ", 4, {226, 293}, {234, 297}, {576, 813}, {576, 813}, {104, 108}, {112, 116}, {108, 112}},
      {G::Ford351_400, "S ", 5, {232, 272}, {241, 279}, {520, 608}, {520, 617}, {104, 104}, {112, 112}, {108, 108}},
      {G::FordFE, "H ", 12, {201, 245}, {201, 245}, {453, 563}, {453, 600}, {104, 114}, {108, 114}, {108, 114}},
      {G::FordFE, "R ", 3, {271, 286}, {281, 296}, {707, 763}, {711, 756}, {106, 106}, {110, 110}, {108, 108}},
      {G::FordFE, "S ", 7, {237, 272}, {245, 279}, {524, 619}, {524, 630}, {104, 114}, {110, 114}, {108, 114}},
      {G::Ford429_460, "H ", 13, {201, 245}, {201, 255}, {453, 615}, {453, 622}, {106, 114}, {108, 114}, {108, 114}},
      {G::Ford429_460, "R ", 4, {252, 276}, {260, 284}, {650, 795}, {650, 735}, {104, 106}, {112, 114}, {108, 110}},
      {G::Ford429_460, "S ", 7, {230, 289}, {230, 289}, {515, 642}, {515, 642}, {106, 114}, {112, 114}, {110, 114}},
      {G::MoparA, "H ", 12, {210, 245}, {210, 245}, {429, 534}, {441, 534}, {102, 114}, {108, 114}, {106, 114}},
      {G::MoparA, "R ", 2, {276, 276}, {276, 280}, {636, 636}, {636, 636}, {102, 102}, {106, 110}, {104, 106}},
      {G::MoparA, "S ", 6, {249, 276}, {256, 279}, {507, 600}, {519, 603}, {102, 104}, {110, 112}, {106, 108}},
      {G::MoparBRB, "H ", 12, {210, 253}, {210, 253}, {441, 534}, {441, 547}, {106, 112}, {108, 114}, {108, 112}},
      {G::MoparBRB, "R ", 4, {267, 282}, {269, 284}, {600, 738}, {605, 738}, {102, 106}, {108, 110}, {106, 108}},
      {G::MoparBRB, "S ", 4, {249, 284}, {261, 284}, {518, 600}, {540, 600}, {106, 106}, {110, 110}, {108, 108}},
  });
}

// 24 rows stand in more than one list, each at these places and nowhere else;
// no other row stands in two lists.
TEST(CatalogsLunatiCams, RowsSharedBetweenLists) {
  // A row text, paired with every place (group and index) where it must stand.
  struct Shared {
    std::string_view row;
    std::vector<Place> places;
  };
  // All four rows that stand in three lists are hydraulic rows shared by the Ford 351-400, FE and
  // 429-460 lists.
  const Shared shared[] = {
      {" 240/240   520/520   102/110   106    H ", {{G::SBChevy, 2}, {G::MoparA, 9}}},
      {" 255/259   525/534   102/110   106    S ", {{G::SBChevy, 31}, {G::MoparA, 15}}},
      {" 205/215   455/483   112/112   112    H ", {{G::Ford289_302, 0}, {G::Ford351W, 0}}},
      {" 218/218   488/488   110/110   110    H ", {{G::Ford289_302, 2}, {G::Ford351W, 1}}},
      {" 228/235   493/493   106/114   110    H ", {{G::Ford289_302, 6}, {G::Ford351W, 4}}},
      {" 272/272   680/680   100/108   104    R ", {{G::Ford289_302, 16}, {G::Ford351W, 9}}},
      {" 244/254   568/588   102/110   106    S ", {{G::Ford289_302, 18}, {G::Ford351W, 10}}},
      {" 264/274   608/632   102/110   106    S ", {{G::Ford289_302, 22}, {G::Ford351W, 14}}},
      {" 210/210   508/508   110/110   110    H ", {{G::Ford351_400, 2}, {G::FordFE, 1}, {G::Ford429_460, 1}}},
      {" 225/225   550/550   108/108   108    H ", {{G::Ford351_400, 6}, {G::FordFE, 6}, {G::Ford429_460, 5}}},
      {" 235/235   560/560   108/108   108    H ", {{G::Ford351_400, 9}, {G::FordFE, 10}, {G::Ford429_460, 8}}},
      {" 245/245   560/560   108/108   108    H ", {{G::Ford351_400, 11}, {G::FordFE, 11}, {G::Ford429_460, 11}}},
      {" 201/201   453/453   112/112   112    H ", {{G::FordFE, 0}, {G::Ford429_460, 0}}},
      {" 218/218   527/527   110/110   110    H ", {{G::FordFE, 2}, {G::Ford429_460, 3}}},
      {" 230/230   554/554   109/109   109    H ", {{G::FordFE, 8}, {G::Ford429_460, 7}}},
      {" 237/247   559/572   106/114   110    S ", {{G::FordFE, 15}, {G::Ford429_460, 19}}},
      {" 210/210   441/441   110/110   110    H ", {{G::MoparA, 0}, {G::MoparBRB, 0}}},
      {" 218/218   457/457   110/110   110    H ", {{G::MoparA, 2}, {G::MoparBRB, 2}}},
      {" 225/225   477/477   108/108   108    H ", {{G::MoparA, 3}, {G::MoparBRB, 3}}},
      {" 230/230   480/480   109/109   109    H ", {{G::MoparA, 5}, {G::MoparBRB, 5}}},
      {" 235/235   507/507   108/108   108    H ", {{G::MoparA, 7}, {G::MoparBRB, 6}}},
      {" 235/245   507/534   106/114   110    H ", {{G::MoparA, 8}, {G::MoparBRB, 7}}},
      {" 244/244   520/520   106/114   110    H ", {{G::MoparA, 10}, {G::MoparBRB, 9}}},
      {" 245/245   534/534   108/108   108    H ", {{G::MoparA, 11}, {G::MoparBRB, 10}}},
  };
  CamTextPlaces expected;
  for (const Shared& s : shared) expected[s.row] = s.places;
  // Protects the array: expected is a map keyed by row text, so a text written twice would
  // collapse into one entry and the count would fall below 24.
  ASSERT_EQ(expected.size(), 24u);
  // The result must equal this map exactly, so an extra shared row or a moved index also fails.
  EXPECT_EQ(CamTextsInSeveralLists(kMake), expected);
  ExpectNoCamListHoldsATextTwice(kMake);
}

// Six cams stand in two lists with the same durations, lifts and lifter but
// other centerlines; no other pair of lists does that.
TEST(CatalogsLunatiCams, SameCamWithOtherCenterlines) {
  struct Pair {
    G a;
    std::size_t ia;
    G b;
    std::size_t ib;
  };
  // In each pair, the two rows have the same first 18 characters and the same lifter code, but a
  // different centerline part.
  const Pair pairs[] = {
      {G::SBChevy, 32, G::MoparA, 16},
      {G::Ford289_302, 5, G::Ford351W, 3},
      {G::Ford289_302, 10, G::Ford351W, 5},
      {G::Ford289_302, 20, G::Ford351W, 11},
      {G::Ford289_302, 21, G::Ford351W, 13},
      {G::MoparA, 19, G::MoparBRB, 18},
  };
  std::set<std::pair<Place, Place>> expected;
  for (const Pair& p : pairs) {
    const std::string_view ra = camRows(kMake, p.a)[p.ia];
    const std::string_view rb = camRows(kMake, p.b)[p.ib];
    // Characters 0 to 17 hold the two durations and the two lifts, as " 240/240   520/520".
    EXPECT_EQ(ra.substr(0, 18), rb.substr(0, 18)) << '"' << ra << "\" / \"" << rb << '"';
    EXPECT_EQ(camLifterCode(ra), camLifterCode(rb));
    // Characters 21 to 33 hold the two centerlines and the last number, as "102/110   106", and
    // these must differ.
    EXPECT_NE(ra.substr(21, 13), rb.substr(21, 13));
    expected.insert({{p.a, p.ia}, {p.b, p.ib}});
  }
  std::set<std::pair<Place, Place>> seen;
  // Every row of every list, each with its place. The double loop compares each pair once and pa
  // always comes from the earlier entry, so each expected pair must name its places in that order.
  const auto all = PlacedCamRows(kMake);
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const auto& [pa, ra] = all[i];
      const auto& [pb, rb] = all[j];
      // Rows from the same list are skipped, and so are identical texts, which
      // RowsSharedBetweenLists covers. What remains are cams that match on durations, lifts and
      // lifter but differ in the rest of the row.
      if (pa.first != pb.first && ra != rb && ra.substr(0, 18) == rb.substr(0, 18) &&
          camLifterCode(ra) == camLifterCode(rb))
        seen.insert({pa, pb});
    }
  }
  // Equality makes these six pairs the only ones across all lists.
  EXPECT_EQ(seen, expected);
}

// Rows of one lifter group with the same durations side by side: the catalog's
// order stands, the intake lift rising in two pairs and falling in four.
TEST(CatalogsLunatiCams, EqualDurationsKeepTheCatalogOrder) {
  struct EqualPair {
    G group;
    std::size_t first;
    bool liftRises;
  };
  // Each entry gives a group, the index of the first row of an adjacent pair, and whether the
  // second row's intake lift is greater than the first's. A value of false accepts an equal lift
  // as well as a lower one.
  const EqualPair expected[] = {
      {G::SBChevy, 16, false},     {G::BBChevy, 9, false},      {G::BBChevy, 17, true},
      {G::BBChevy, 37, false},     {G::Ford429_460, 8, false},  {G::Ford429_460, 15, true},
  };
  std::set<Place> pairs;
  // Records every adjacent pair in every list whose two rows share the lifter code and both
  // durations, keyed by the index of the first row.
  for (G g : kCatalogEngineGroups) {
    auto rows = camRows(kMake, g);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const CamRowFields a = readCamRow(rows[i - 1]);
      const CamRowFields b = readCamRow(rows[i]);
      if (a.LifterCode == b.LifterCode && a.IntDur == b.IntDur && a.ExhDur == b.ExhDur) pairs.insert({g, i - 1});
    }
  }
  std::set<Place> want;
  for (const EqualPair& e : expected) {
    want.insert({e.group, e.first});
    auto rows = camRows(kMake, e.group);
    // Keeps the read of row first + 1 within the list.
    ASSERT_LT(e.first + 1, rows.size());
    EXPECT_EQ(readCamRow(rows[e.first + 1]).IntLift > readCamRow(rows[e.first]).IntLift, e.liftRises)
        << catalogEngineGroupLabel(e.group) << " row " << e.first;
  }
  EXPECT_EQ(pairs, want);
}

// One cam only has an exhaust shorter than its intake: BB Chevy row 46, where
// the intake duration 290 begins; the rows around it keep the order.
TEST(CatalogsLunatiCams, OneExhaustShorterThanItsIntake) {
  // The predicate selects rows whose exhaust duration is below the intake duration; the result
  // must be exactly BB Chevy row 46.
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.ExhDur < f.IntDur; }),
            (std::vector<Place>{{G::BBChevy, 46}}));

  auto bb = camRows(kMake, G::BBChevy);
  ASSERT_EQ(bb.size(), 77u);
  // Rows 45 to 48 read 289/298, 290/289, 290/312 and 290/317. The intake rises, and within intake
  // 290 the exhaust climbs, so row 46 is where the 290 run begins.
  const int intDur[] = {289, 290, 290, 290};
  const int exhDur[] = {298, 289, 312, 317};
  for (std::size_t k = 0; k < 4; ++k) {
    const CamRowFields f = readCamRow(bb[45 + k]);
    EXPECT_EQ(f.IntDur, intDur[k]) << "row " << 45 + k;
    EXPECT_EQ(f.ExhDur, exhDur[k]) << "row " << 45 + k;
    EXPECT_EQ(f.LifterCode, "R ");
  }
}

TEST(CatalogsLunatiCams, CenterlineHabits) {
  // The SB Chevy cams are all ground at 102/110 but row 24.
  auto sb = camRows(kMake, G::SBChevy);
  for (std::size_t i = 0; i < sb.size(); ++i) {
    const CamRowFields f = readCamRow(sb[i]);
    // Comparing against i != 24 checks both directions: every other row must be at 102/110, and
    // row 24 must not be.
    EXPECT_EQ(f.IntCL == 102 && f.ExhCL == 110, i != 24) << "row " << i;
  }
  // The Mopar A block list has two rollers only, both of 276 intake duration.
  auto moparA = camRows(kMake, G::MoparA);
  ASSERT_EQ(moparA.size(), 20u);
  // These are the two rows of the Mopar A "R " run counted in
  // ListSizesLifterGroupsAndDistinctRows.
  for (std::size_t i : {12u, 13u}) {
    EXPECT_EQ(camLifterCode(moparA[i]), "R ");
    EXPECT_EQ(readCamRow(moparA[i]).IntDur, 276);
  }
  // Exhausts of 276 and 280 give the 276 to 280 exhaust span in the Mopar A roller bounds.
  EXPECT_EQ(readCamRow(moparA[12]).ExhDur, 276);
  EXPECT_EQ(readCamRow(moparA[13]).ExhDur, 280);
}
