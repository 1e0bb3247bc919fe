// The "TRW" camshaft lists: sizes, lifter groups and their bounds, the
// Ford list that two engine groups share with its two
// repeated cams, and the few rows whose lobe separation is not the mean of
// the centerlines.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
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
// Make name passed to every cam helper in this file.
constexpr std::string_view kMake = "TRW";

}  // namespace

TEST(CatalogsTrwCams, ListSizesAndLifterGroupBounds) {
  // The lifter-group counts in ExpectCamBounds add up to these sizes. Examples: SBChevy is 12+8+8
  // = 28, Ford351_400 is 6+2+1 = 9, and MoparBRB is 6+1 = 7.
  ExpectCamListSizes(kMake, {
      {G::SBChevy, 28},
      {G::BBChevy, 16},
      {G::Ford289_302, 17},
      {G::Ford351W, 17},
      {G::Ford351_400, 9},
      {G::FordFE, 3},
      {G::Ford429_460, 3},
      {G::MoparA, 10},
      {G::MoparBRB, 7},
  });
  // Each entry gives group, lifter code, row count and seven min/max pairs. The Ford289_302 and
  // Ford351W entries are identical, as the shared list below requires.
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 12, {189, 244}, {202, 244}, {373, 510}, {410, 510}, {102, 110}, {109, 119}, {108, 114}},
      {G::SBChevy, "R ", 8, {224, 288}, {224, 292}, {505, 658}, {505, 632}, {104, 108}, {104, 114}, {104, 110}},
      {G::SBChevy, "S ", 8, {228, 264}, {230, 274}, {382, 518}, {382, 541}, {102, 110}, {110, 122}, {106, 116}},
      {G::BBChevy, "S ", 16, {242, 290}, {242, 290}, {500, 650}, {496, 650}, {104, 110}, {107, 120}, {107, 114}},
      {G::Ford289_302, "H ", 10, {184, 230}, {189, 234}, {369, 512}, {380, 520}, {103, 115}, {104, 119}, {108, 115}},
      {G::Ford289_302, "R ", 3, {210, 273}, {210, 273}, {445, 612}, {445, 610}, {104, 115}, {104, 115}, {104, 115}},
      {G::Ford289_302, "S ", 4, {228, 254}, {228, 264}, {459, 528}, {459, 552}, {102, 108}, {110, 120}, {106, 114}},
      {G::Ford351W, "H ", 10, {184, 230}, {189, 234}, {369, 512}, {380, 520}, {103, 115}, {104, 119}, {108, 115}},
      {G::Ford351W, "R ", 3, {210, 273}, {210, 273}, {445, 612}, {445, 610}, {104, 115}, {104, 115}, {104, 115}},
      {G::Ford351W, "S ", 4, {228, 254}, {228, 264}, {459, 528}, {459, 552}, {102, 108}, {110, 120}, {106, 114}},
      {G::Ford351_400, "H ", 6, {192, 224}, {198, 234}, {428, 536}, {433, 562}, {107, 120}, {110, 120}, {110, 115}},
      {G::Ford351_400, "R ", 2, {247, 273}, {247, 283}, {614, 664}, {614, 662}, {106, 108}, {108, 114}, {108, 110}},
      {G::Ford351_400, "S ", 1, {254, 254}, {264, 264}, {571, 571}, {597, 597}, {102, 102}, {110, 110}, {106, 106}},
      {G::FordFE, "H ", 2, {192, 233}, {199, 233}, {428, 506}, {431, 506}, {110, 113}, {111, 114}, {112, 112}},
      {G::FordFE, "S ", 1, {245, 245}, {245, 245}, {508, 508}, {508, 508}, {114, 114}, {114, 114}, {114, 114}},
      {G::Ford429_460, "H ", 2, {193, 204}, {206, 214}, {442, 490}, {487, 519}, {107, 110}, {116, 117}, {112, 113}},
      {G::Ford429_460, "R ", 1, {239, 239}, {239, 239}, {614, 614}, {614, 614}, {106, 106}, {114, 114}, {110, 110}},
      {G::MoparA, "H ", 8, {181, 232}, {192, 242}, {373, 480}, {400, 480}, {107, 112}, {108, 117}, {109, 114}},
      {G::MoparA, "R ", 1, {272, 272}, {272, 272}, {574, 574}, {572, 572}, {106, 106}, {106, 106}, {106, 106}},
      {G::MoparA, "S ", 1, {244, 244}, {254, 254}, {473, 473}, {496, 496}, {102, 102}, {110, 110}, {106, 106}},
      {G::MoparBRB, "H ", 6, {204, 242}, {209, 242}, {420, 480}, {431, 480}, {106, 110}, {111, 118}, {109, 113}},
      {G::MoparBRB, "R ", 1, {275, 275}, {275, 275}, {599, 599}, {597, 597}, {108, 108}, {108, 108}, {108, 108}},
  });
}

// Both big-block keys must give the one 16-row list, with every row's lifter code "S ", matching
// the single BBChevy group above.
TEST(CatalogsTrwCams, BigBlockChevyListIsAllSolid) {
  for (std::string_view key : {engine_keys::BBChevyCastIron, engine_keys::BBChevyAluminum}) {
    auto rows = camRows(kMake, key);
    ASSERT_EQ(rows.size(), 16u) << key;
    for (std::string_view row : rows) EXPECT_EQ(camLifterCode(row), "S ") << row;
  }
}

// The two small Ford engines share one list, row for row, repeats included.
TEST(CatalogsTrwCams, SmallFordsShareOneListWithTwoRepeatedCams) {
  auto a = camRows(kMake, engine_keys::Ford289_302);
  auto b = camRows(kMake, engine_keys::Ford351W);
  // Equal data() pointers mean both keys view the same first row in storage, not two lists with
  // equal text.
  EXPECT_EQ(a.data(), b.data());
  ASSERT_EQ(b.size(), 17u);
  EXPECT_EQ(b[4], b[5]);
  EXPECT_EQ(b[6], b[7]);
  // 17 rows with the two repeated pairs at 4/5 and 6/7 leave 15 distinct texts.
  EXPECT_EQ(std::set<std::string_view>(b.begin(), b.end()).size(), 15u);
  // No other list holds a text twice.
  ExpectNoCamListHoldsATextTwice(kMake, {G::Ford289_302, G::Ford351W});
}

TEST(CatalogsTrwCams, RowsSharedBetweenListsAndDistinctTexts) {
  // Where each text stands, over all lists but the shared small-Ford one.
  const CamTextPlaces expected = {
      {" 204/214   420/443   107/117   112    H ", {{G::SBChevy, 3}, {G::MoparA, 2}, {G::MoparBRB, 0}}},
      {" 214/224   443/465   107/117   112    H ", {{G::MoparA, 4}, {G::MoparBRB, 2}}},
      {" 230/230   480/480   107/111   109    H ", {{G::SBChevy, 9}, {G::MoparA, 6}, {G::MoparBRB, 4}}},
      {" 244/254   473/496   102/110   106    S ", {{G::SBChevy, 22}, {G::MoparA, 9}}},
  };
  // Ford351W is excluded so that the shared small-Ford list counts once, under Ford289_302. In
  // each text, the figure before the lifter code (112 in the first) is the mean of the centerline
  // pair (107 and 117).
  EXPECT_EQ(CamTextsInSeveralLists(kMake, {G::Ford351W}), expected);
  // Worked count: 110 list rows, less the 17 of the shared Ford copy, less 2 in-list repeats, less
  // 6 extra places of the four shared texts (2+1+2+1), gives 85.
  EXPECT_EQ(DistinctCamTexts(kMake), 85u);
}

// Six list rows (four texts) have an odd centerline sum and a LobeSep half a
// degree off the mean, kept as the maker lists it.
TEST(CatalogsTrwCams, LobeSepOffTheMeanOnlyWhereTheMakerListsIt) {
  // Ford rows 1 and 2 appear under both small-Ford groups because the list is shared. So six
  // places hold four texts.
  const std::vector<std::pair<G, std::size_t>> expected = {
      {G::SBChevy, 10}, {G::Ford289_302, 1}, {G::Ford289_302, 2},
      {G::Ford351W, 1}, {G::Ford351W, 2},    {G::MoparA, 1},
  };
  for (const auto& [g, i] : expected) {
    const CamRowFields f = readCamRow(camRows(kMake, g)[i]);
    // Example: centerlines summing to 217 have a mean of 108.5. A listed LobeSep of 108 is then
    // off by exactly 0.5.
    EXPECT_EQ(std::abs((f.IntCL + f.ExhCL) / 2 - f.LobeSep), 0.5) << catalogEngineGroupLabel(g) << " #" << i;
  }
  // The 108.5-degree mean shown as 108.
  const CamRowFields f = readCamRow(camRows(kMake, G::SBChevy)[10]);
  EXPECT_EQ(f.LobeSep, 108);
}

TEST(CatalogsTrwCams, IntakeCenterlineAboveExhaustInSevenRows) {
  const std::vector<std::pair<G, std::size_t>> expected = {
      {G::Ford289_302, 0}, {G::Ford289_302, 2}, {G::Ford351W, 0}, {G::Ford351W, 2},
      {G::Ford351_400, 2}, {G::FordFE, 0},      {G::MoparA, 0},
  };
  // The places are expected in group order and then by row. Ford rows 0 and 2 count under both
  // shared groups, so seven places cover five texts; Ford row 2 is also one of the lobe-separation
  // rows above.
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.IntCL > f.ExhCL; }), expected);
}
