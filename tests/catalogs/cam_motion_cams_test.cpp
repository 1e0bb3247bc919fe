// The "Cam Motion" camshafts as the maker lists them.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogs/cams/cam_catalog.h"
#include "catalog_facts.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
using Place = CamPlace;
// The make name every test below passes to the catalog helpers; each query reads only the lists
// filed under exactly this text.
constexpr std::string_view kMake = "Cam Motion";

}  // namespace

// The per-lifter counts in the bounds below add up to these sizes: for SBChevy, 30 + 33 + 18 = 81,
// and for MoparBRB, 21 + 4 + 12 = 37.
TEST(CatalogsCamMotionCams, ListSizesAndLifterGroupBounds) {
  // No Ford FE block list.
  ExpectCamListSizes(kMake, {
      {G::SBChevy, 81}, {G::BBChevy, 38}, {G::Ford289_302, 36},
      {G::Ford351W, 29}, {G::Ford351_400, 26}, {G::Ford429_460, 28},
      {G::MoparA, 26}, {G::MoparBRB, 37}
  });
  // After the lifter code and its row count, each brace pair is a low and high bound on the row's
  // figures. The three centerline ranges are the same in every entry because every Cam Motion row
  // prints one centerline figure three times. The R tops of SBChevy, 284 and 705/630, come from
  // printed row 62, " 284/284 705/630".
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 30, {206, 253}, {206, 253}, {390, 510}, {410, 510}, {106, 112}, {106, 112}, {106, 112}},
      {G::SBChevy, "R ", 33, {212, 284}, {212, 284}, {465, 705}, {465, 630}, {106, 112}, {106, 112}, {106, 112}},
      {G::SBChevy, "S ", 18, {234, 274}, {236, 282}, {486, 570}, {486, 570}, {107, 112}, {107, 112}, {107, 112}},
      {G::BBChevy, "H ", 17, {206, 253}, {206, 253}, {428, 578}, {428, 578}, {108, 114}, {108, 114}, {108, 114}},
      {G::BBChevy, "R ", 13, {220, 282}, {220, 292}, {527, 799}, {527, 731}, {108, 112}, {108, 112}, {108, 112}},
      {G::BBChevy, "S ", 8, {236, 274}, {236, 282}, {551, 646}, {551, 646}, {108, 110}, {108, 110}, {108, 110}},
      {G::Ford289_302, "H ", 17, {200, 236}, {200, 236}, {440, 528}, {440, 528}, {109, 112}, {109, 112}, {109, 112}},
      {G::Ford289_302, "R ", 13, {209, 273}, {209, 281}, {480, 704}, {480, 672}, {107, 110}, {107, 110}, {107, 110}},
      {G::Ford289_302, "S ", 6, {236, 256}, {236, 260}, {518, 584}, {518, 568}, {107, 110}, {107, 110}, {107, 110}},
      {G::Ford351W, "H ", 17, {206, 246}, {206, 246}, {450, 544}, {450, 544}, {108, 112}, {108, 112}, {108, 112}},
      {G::Ford351W, "R ", 5, {253, 284}, {262, 284}, {656, 736}, {640, 672}, {107, 108}, {107, 108}, {107, 108}},
      {G::Ford351W, "S ", 7, {236, 260}, {236, 266}, {518, 568}, {518, 568}, {107, 111}, {107, 111}, {107, 111}},
      {G::Ford351_400, "H ", 16, {200, 246}, {200, 246}, {426, 554}, {426, 554}, {109, 112}, {109, 112}, {109, 112}},
      {G::Ford351_400, "R ", 4, {250, 282}, {260, 285}, {623, 744}, {597, 692}, {108, 108}, {108, 108}, {108, 108}},
      {G::Ford351_400, "S ", 6, {236, 260}, {236, 268}, {554, 597}, {554, 597}, {108, 110}, {108, 110}, {108, 110}},
      {G::Ford429_460, "H ", 15, {206, 253}, {206, 253}, {436, 588}, {436, 588}, {108, 114}, {108, 114}, {108, 114}},
      {G::Ford429_460, "R ", 5, {256, 282}, {266, 292}, {657, 813}, {657, 744}, {109, 111}, {109, 111}, {109, 111}},
      {G::Ford429_460, "S ", 8, {236, 274}, {236, 282}, {561, 657}, {561, 657}, {108, 110}, {108, 110}, {108, 110}},
      {G::MoparA, "H ", 14, {209, 246}, {209, 246}, {428, 510}, {428, 510}, {108, 112}, {108, 112}, {108, 112}},
      {G::MoparA, "R ", 5, {255, 282}, {262, 284}, {645, 705}, {623, 630}, {107, 108}, {107, 108}, {107, 108}},
      {G::MoparA, "S ", 7, {236, 261}, {236, 269}, {486, 592}, {486, 570}, {107, 111}, {107, 111}, {107, 111}},
      {G::MoparBRB, "H ", 21, {209, 253}, {209, 253}, {428, 510}, {428, 510}, {108, 112}, {108, 112}, {108, 112}},
      {G::MoparBRB, "R ", 4, {262, 279}, {269, 284}, {600, 705}, {600, 660}, {109, 109}, {109, 109}, {109, 109}},
      {G::MoparBRB, "S ", 12, {236, 274}, {236, 280}, {486, 600}, {486, 563}, {108, 112}, {108, 112}, {108, 112}},
  });
}

// Which row of one list is which row of another: the maker's pairs, and no others.
TEST(CatalogsCamMotionCams, SharedRowsStandAtTheirPairs) {
  // One pair of groups that share rows, each shared row given as (its index in `first`, its index
  // in `second`).
  struct Shared {
    G first;
    G second;
    // A set compares without regard to order, so crossings such as {71, 22} before {69, 23} need
    // no sorting.
    std::set<std::pair<std::size_t, std::size_t>> pairs;
  };
  // Only these five pairs of groups share rows; every other pair must find none. An entry is
  // matched only with `first` earlier than `second` in kCatalogEngineGroups. Written the other way
  // round, it would never match, and that pair would be expected to share nothing.
  const Shared shared[] = {
      {G::SBChevy,
       G::MoparA,
       {{1, 0}, {3, 1}, {5, 3}, {7, 4}, {12, 5}, {13, 6}, {14, 7}, {15, 8}, {16, 9}, {19, 10},
        {20, 11}, {22, 12}, {25, 13}, {48, 14}, {51, 15}, {56, 16}, {58, 17}, {61, 18}, {65, 19}, {67, 20},
        {68, 21}, {71, 22}, {69, 23}, {74, 24}}},
      {G::SBChevy,
       G::MoparBRB,
       {{1, 0}, {2, 1}, {7, 4}, {8, 5}, {10, 6}, {9, 7}, {12, 8}, {13, 9}, {14, 10}, {15, 11},
        {16, 12}, {17, 13}, {18, 14}, {21, 15}, {26, 17}, {28, 18}, {29, 19}, {65, 25}, {64, 26}, {66, 28},
        {69, 30}, {70, 31}, {73, 32}}},
      {G::MoparA,
       G::MoparBRB,
       {{0, 0}, {2, 2}, {4, 4}, {5, 8}, {6, 9}, {7, 10}, {8, 11}, {9, 12}, {19, 25}, {23, 30}}},
      {G::Ford289_302,
       G::Ford351W,
       {{1, 0}, {4, 1}, {7, 3}, {8, 4}, {9, 5}, {12, 8}, {14, 10}, {15, 12}, {29, 20}, {31, 22}}},
      {G::Ford351_400,
       G::Ford429_460,
       {{2, 0}, {5, 3}, {6, 4}, {7, 5}, {9, 7}, {12, 8}, {13, 10}, {20, 20}, {22, 21}}},
  };
  // Each unordered pair of groups is visited once, with the earlier group in the `first` slot. An
  // empty list, such as this make's Ford FE list, finds no pairs.
  for (std::size_t a = 0; a < kCatalogEngineGroups.size(); ++a) {
    for (std::size_t b = a + 1; b < kCatalogEngineGroups.size(); ++b) {
      const G ga = kCatalogEngineGroups[a], gb = kCatalogEngineGroups[b];
      auto ra = camRows(kMake, ga), rb = camRows(kMake, gb);
      std::set<std::pair<std::size_t, std::size_t>> found;
      // Rows match only on their whole text, so two rows that differ just in spacing or lifter
      // code are not a shared row.
      for (std::size_t i = 0; i < ra.size(); ++i)
        for (std::size_t j = 0; j < rb.size(); ++j)
          if (ra[i] == rb[j]) found.insert({i, j});
      // This stays empty unless an entry names this exact pair of groups.
      std::set<std::pair<std::size_t, std::size_t>> expected;
      for (const Shared& s : shared)
        if (s.first == ga && s.second == gb) expected = s.pairs;
      EXPECT_EQ(found, expected) << catalogEngineGroupLabel(ga) << " and " << catalogEngineGroupLabel(gb);
    }
  }
}

// 234 distinct rows; 49 stand in two lists, nine in the Chevy small-block and
// both Mopar lists; no list holds a row twice and no two lists are alike.
TEST(CatalogsCamMotionCams, DistinctAndSharedRowCounts) {
  // This check comes first. Without it, a text held twice in one list would still count as one
  // group in `lists` below, and the tallies would hide it.
  ExpectNoCamListHoldsATextTwice(kMake);
  // This is eight, not one per engine group, because the Ford FE list is empty for this make.
  EXPECT_EQ(DistinctCamLists(kMake), 8u);
  std::map<std::string_view, std::set<G>> lists;
  // The map goes from a row's text to the groups that hold it. `place.first` is the group, so a
  // set's size is the number of lists the row stands in.
  for (const auto& [place, row] : PlacedCamRows(kMake)) lists[row].insert(place.first);
  EXPECT_EQ(DistinctCamTexts(kMake), 234u);
  std::map<std::size_t, int> byListCount;
  // The tallies tie out to the list sizes. 176 + 49 + 9 = 234 texts, and 176 + 2·49 + 3·9 = 301
  // placed rows, which is 81 + 38 + 36 + 29 + 26 + 28 + 26 + 37. They also match the shared-pairs
  // test: 49 + 3·9 = 76 pairs, which is 24 + 23 + 10 + 10 + 9.
  for (const auto& [row, groups] : lists) {
    ++byListCount[groups.size()];
    if (groups.size() == 3) EXPECT_EQ(groups, (std::set<G>{G::SBChevy, G::MoparA, G::MoparBRB})) << row;
  }
  EXPECT_EQ(byListCount, (std::map<std::size_t, int>{{1, 176}, {2, 49}, {3, 9}}));
  // This checks one shared pair, MoparA and MoparBRB at index 2, directly against the printed text
  // " 214/214 443/443 …".
  EXPECT_EQ(camRows(kMake, G::MoparA)[2], camRows(kMake, G::MoparBRB)[2]);
}

// Only hydraulic, roller and solid lifters (the one centerline figure of
// every row: CamCenterlineHabits).
TEST(CatalogsCamMotionCams, ThreeLifterCodes) {
  // The lifter code is two characters, with a trailing space for single letters. The two-letter
  // codes other makes print, such as "HR" or "HM", would fail here.
  for (G g : kCatalogEngineGroups) {
    for (std::string_view row : camRows(kMake, g)) {
      const CamRowFields f = readCamRow(row);
      EXPECT_TRUE(f.LifterCode == "H " || f.LifterCode == "R " || f.LifterCode == "S ") << '"' << row << '"';
    }
  }
}

// The rows whose figures go against the make's habits stand exactly where the
// catalog has them: a longer intake than exhaust duration, a higher exhaust
// than intake lift, and equal durations with unequal lifts.
TEST(CatalogsCamMotionCams, RowsAgainstTheHabitsAreTheListedOnes) {
  // SBChevy row 6 prints 215/214, so its intake duration is longer. The vectors compare in order,
  // so each list must follow the order CamPlacesWhere returns: here, ascending index.
  const std::vector<Place> longerIntake = {{G::SBChevy, 6}};
  // Example: SBChevy row 23 prints lifts 390/410, and row 50 prints 615/630.
  const std::vector<Place> higherExhaustLift = {
      {G::SBChevy, 23}, {G::SBChevy, 50}, {G::SBChevy, 75}, {G::SBChevy, 76}, {G::SBChevy, 77}, {G::SBChevy, 78}};
  // Both rows print equal durations, 284/284, with lifts 705/630 and 736/672. Ford289_302 row 35
  // (584/568) and MoparA row 25 (592/570) also have unequal lifts, but their durations differ, so
  // they are left out.
  const std::vector<Place> unequalLifts = {{G::SBChevy, 62}, {G::Ford351W, 21}};
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.IntDur > f.ExhDur; }), longerIntake);
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.ExhLift > f.IntLift; }), higherExhaustLift);
  EXPECT_EQ(
      CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.IntDur == f.ExhDur && f.IntLift != f.ExhLift; }),
      unequalLifts);
}
