// The Schneider camshaft lists against what the maker's catalog states: list
// sizes and lifter groups, the bounds of every lifter group, the rows it prints,
// the one list the small Fords share, the rows several lists share and the big-
// block Chevy cams whose centerlines and lobe separation go their own way.

#include <gtest/gtest.h>

#include <map>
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
constexpr std::string_view kMake = "Schneider";

using Place = CamPlace;

}  // namespace

TEST(CatalogsSchneiderCams, ListSizesLifterGroupsAndDistinctRows) {
  ExpectCamListSizes(kMake, {{G::SBChevy, 62}, {G::BBChevy, 52}, {G::Ford289_302, 23},
                             {G::Ford351W, 23}, {G::Ford351_400, 16}, {G::FordFE, 20},
                             {G::Ford429_460, 27}, {G::MoparA, 26}, {G::MoparBRB, 24}});
  ExpectCamLifterRuns(kMake, {
      {G::SBChevy, {{"H ", 21}, {"HR", 5}, {"R ", 19}, {"S ", 17}}},
      {G::BBChevy, {{"H ", 24}, {"HR", 5}, {"R ", 23}}},
      {G::Ford289_302, {{"H ", 10}, {"R ", 7}, {"S ", 6}}},
      {G::Ford351W, {{"H ", 10}, {"R ", 7}, {"S ", 6}}},
      {G::Ford351_400, {{"H ", 6}, {"R ", 5}, {"S ", 5}}},
      {G::FordFE, {{"H ", 9}, {"R ", 4}, {"S ", 7}}},
      {G::Ford429_460, {{"H ", 7}, {"R ", 11}, {"S ", 9}}},
      {G::MoparA, {{"H ", 11}, {"R ", 7}, {"S ", 8}}},
      {G::MoparBRB, {{"H ", 11}, {"R ", 6}, {"S ", 7}}},
  });

  EXPECT_EQ(DistinctCamTexts(kMake), 235u);
  ExpectNoCamListHoldsATextTwice(kMake);
}

// The Ford 289-302 and Ford 351W engines list one and the same list.
TEST(CatalogsSchneiderCams, SmallFordsShareOneList) {
  auto f289 = camRows(kMake, engine_keys::Ford289_302);
  auto f351 = camRows(kMake, engine_keys::Ford351W);
  EXPECT_EQ(f289.data(), f351.data());
  ASSERT_EQ(f289.size(), 23u);
  ASSERT_EQ(f351.size(), 23u);
  EXPECT_EQ(f351.back(), " 278/286   616/616   108/108   108    S ");
}

TEST(CatalogsSchneiderCams, LifterGroupBounds) {
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 21, {194, 260}, {204, 260}, {398, 540}, {420, 540}, {107, 114}, {107, 114}, {107, 114}},
      {G::SBChevy, "HR", 5, {202, 244}, {212, 252}, {435, 560}, {465, 575}, {112, 114}, {112, 114}, {112, 114}},
      {G::SBChevy, "R ", 19, {212, 288}, {222, 296}, {504, 715}, {520, 690}, {105, 110}, {105, 110}, {105, 110}},
      {G::SBChevy, "S ", 17, {224, 288}, {224, 292}, {480, 600}, {480, 605}, {105, 110}, {105, 110}, {105, 110}},
      {G::BBChevy, "H ", 24, {194, 250}, {196, 260}, {398, 570}, {398, 595}, {107, 114}, {110, 120}, {109, 115}},
      {G::BBChevy, "HR", 5, {216, 244}, {224, 252}, {510, 635}, {527, 650}, {110, 112}, {110, 112}, {110, 112}},
      {G::BBChevy, "R ", 23, {212, 292}, {222, 302}, {540, 790}, {540, 790}, {106, 110}, {108, 114}, {108, 110}},
      {G::Ford289_302, "H ", 10, {194, 230}, {204, 250}, {425, 512}, {448, 540}, {110, 112}, {110, 112}, {110, 112}},
      {G::Ford289_302, "R ", 7, {212, 278}, {222, 288}, {537, 688}, {555, 664}, {106, 110}, {106, 110}, {106, 110}},
      {G::Ford289_302, "S ", 6, {240, 278}, {240, 286}, {512, 616}, {512, 616}, {106, 108}, {106, 108}, {106, 108}},
      {G::Ford351W, "H ", 10, {194, 230}, {204, 250}, {425, 512}, {448, 540}, {110, 112}, {110, 112}, {110, 112}},
      {G::Ford351W, "R ", 7, {212, 278}, {222, 288}, {537, 688}, {555, 664}, {106, 110}, {106, 110}, {106, 110}},
      {G::Ford351W, "S ", 6, {240, 278}, {240, 286}, {512, 616}, {512, 616}, {106, 108}, {106, 108}, {106, 108}},
      {G::Ford351_400, "H ", 6, {204, 230}, {204, 240}, {465, 536}, {465, 536}, {110, 112}, {110, 112}, {110, 112}},
      {G::Ford351_400, "R ", 5, {250, 286}, {260, 296}, {600, 743}, {622, 717}, {106, 110}, {106, 110}, {106, 110}},
      {G::Ford351_400, "S ", 5, {240, 278}, {252, 278}, {550, 660}, {550, 660}, {106, 108}, {106, 108}, {106, 108}},
      {G::FordFE, "H ", 9, {194, 240}, {204, 240}, {460, 525}, {470, 540}, {110, 112}, {110, 112}, {110, 112}},
      {G::FordFE, "R ", 4, {260, 286}, {270, 286}, {600, 750}, {616, 750}, {108, 110}, {108, 110}, {108, 110}},
      {G::FordFE, "S ", 7, {240, 286}, {240, 286}, {510, 644}, {510, 644}, {108, 110}, {108, 110}, {108, 110}},
      {G::Ford429_460, "H ", 7, {207, 247}, {217, 255}, {499, 611}, {524, 636}, {108, 112}, {108, 112}, {108, 112}},
      {G::Ford429_460, "R ", 11, {244, 302}, {252, 312}, {641, 824}, {641, 792}, {106, 116}, {106, 116}, {106, 116}},
      {G::Ford429_460, "S ", 9, {232, 286}, {238, 294}, {542, 675}, {558, 672}, {106, 112}, {106, 112}, {106, 112}},
      {G::MoparA, "H ", 11, {194, 248}, {204, 260}, {400, 520}, {420, 540}, {108, 112}, {108, 112}, {108, 112}},
      {G::MoparA, "R ", 7, {224, 288}, {230, 296}, {510, 690}, {525, 680}, {106, 110}, {106, 110}, {106, 110}},
      {G::MoparA, "S ", 8, {224, 286}, {224, 286}, {480, 622}, {480, 622}, {106, 110}, {106, 110}, {106, 110}},
      {G::MoparBRB, "H ", 11, {204, 252}, {208, 252}, {420, 540}, {420, 540}, {108, 112}, {108, 112}, {108, 112}},
      {G::MoparBRB, "R ", 6, {258, 292}, {262, 292}, {564, 750}, {564, 750}, {107, 110}, {107, 110}, {107, 110}},
      {G::MoparBRB, "S ", 7, {248, 276}, {258, 276}, {495, 600}, {500, 600}, {107, 110}, {107, 110}, {107, 110}},
  });
}

// Beside the small Fords' common list, these rows stand in several lists, each
// at these places and nowhere else; no other row stands in two lists.
TEST(CatalogsSchneiderCams, RowsSharedBetweenLists) {
  const std::vector<Place> shared[] = {
      {{G::SBChevy, 1}, {G::MoparA, 1}},
      {{G::SBChevy, 2}, {G::MoparA, 2}, {G::MoparBRB, 0}},
      {{G::SBChevy, 3}, {G::MoparA, 3}, {G::MoparBRB, 1}},
      {{G::SBChevy, 5}, {G::MoparA, 4}, {G::MoparBRB, 2}},
      {{G::SBChevy, 6}, {G::MoparA, 5}, {G::MoparBRB, 3}},
      {{G::Ford289_302, 6}, {G::Ford351W, 6}, {G::MoparA, 6}, {G::MoparBRB, 4}},
      {{G::SBChevy, 13}, {G::MoparA, 8}, {G::MoparBRB, 6}},
      {{G::SBChevy, 45}, {G::MoparA, 18}},
      {{G::SBChevy, 47}, {G::FordFE, 13}},
  };
  std::set<std::vector<Place>> expected;
  for (const auto& places : shared) {
    const std::string_view row = camRows(kMake, places.front().first)[places.front().second];
    for (const Place& p : places) EXPECT_EQ(camRows(kMake, p.first)[p.second], row);
    expected.insert(places);
  }
  std::map<std::string_view, std::vector<Place>> seen;
  for (const auto& [place, row] : PlacedCamRows(kMake)) seen[row].push_back(place);
  std::set<std::vector<Place>> inSeveral;
  for (const auto& [row, places] : seen) {
    std::size_t others = 0;
    for (const Place& p : places) others += p.first != G::Ford289_302 && p.first != G::Ford351W;
    if (others > 0 && places.size() > 1) inSeveral.insert(places);
  }
  EXPECT_EQ(inSeveral, expected);
}

// In every list but BB Chevy a cam has one figure for both centerlines and the
// lobe separation. In BB Chevy eight rows have split centerlines and twelve a
// lobe separation that is not their mean, stored as the catalog prints them
// (their places: CamCenterlineHabits).
TEST(CatalogsSchneiderCams, CenterlinesAndLobeSeparation) {
  EXPECT_EQ(CamRowsWhere(kMake, G::BBChevy, [](const CamRowFields& f) { return f.IntCL != f.ExhCL; }).size(), 8u);
  const std::pair<std::size_t, std::string_view> odd[] = {
      {1, " 196/196   398/398   110/117   114    H "},
      {6, " 214/206   500/450   114/114   112    H "},
      {8, " 216/220   480/510   110/110   112    H "},
      {9, " 218/218   518/518   110/110   112    H "},
      {10, " 220/226   510/510   110/110   112    H "},
      {12, " 224/228   540/540   110/110   112    H "},
      {14, " 228/220   510/480   114/114   112    H "},
      {16, " 228/240   540/540   110/110   112    H "},
      {18, " 230/248   527/527   110/110   112    H "},
      {19, " 232/232   527/527   110/110   112    H "},
      {22, " 250/250   570/570   110/110   112    H "},
      {23, " 250/260   570/595   110/110   112    H "},
  };
  auto bb = camRows(kMake, G::BBChevy);
  for (const auto& [i, row] : odd) EXPECT_EQ(bb[i], row) << "row " << i;
}

// Six cams carry an intake longer than the exhaust; nothing else breaks the
// rule that the exhaust is at least as long.
TEST(CatalogsSchneiderCams, IntakeLongerThanExhaust) {
  // Ford 351W is left out: the same list as Ford 289-302.
  const auto longer = CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.IntDur > f.ExhDur; }, {G::Ford351W});
  EXPECT_EQ(longer, (std::vector<Place>{
                        {G::SBChevy, 11},
                        {G::SBChevy, 14},
                        {G::SBChevy, 15},
                        {G::BBChevy, 6},
                        {G::BBChevy, 14},
                        {G::MoparA, 23}
                    }));
}

// SB Chevy row 11 stands among the rows of intake duration 224 by its exhaust
// 208: after 222/222, before 224/224.
TEST(CatalogsSchneiderCams, RowElevenStandsByItsExhaustDuration) {
  auto sb = camRows(kMake, G::SBChevy);
  ASSERT_EQ(sb.size(), 62u);
  EXPECT_EQ(sb[10].substr(0, 8), " 222/222");
  EXPECT_EQ(sb[11].substr(0, 8), " 224/208");
  EXPECT_EQ(sb[12].substr(0, 8), " 224/224");
}
