// The Isky camshafts: list sizes and lifter groups, the rows the maker prints
// at their places, the texts the lists share (and the one the small-block
// Chevy list repeats), centerlines and the order of rows of equal intake
// duration.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
constexpr std::string_view kMake = "Isky";

using Places = std::vector<CamPlace>;

// Neighbouring rows of one lifter group with equal intake duration, by the
// first field in which the second row differs; places are the second row's.
struct EqualIntakePairs {
  int pairs = 0, exhaustLarger = 0, exhaustEqual = 0, liftRises = 0, equalIntakeLift = 0, centerlineRises = 0, other = 0;
  Places exhaustFalls, liftFalls, exhaustLiftDiffers, centerlineFalls;
};
EqualIntakePairs ClassifyEqualIntakePairs() {
  EqualIntakePairs p;
  for (const auto& [at, a, b] : CamEqualIntakeNeighboursOf(kMake)) {
    ++p.pairs;
    if (b.ExhDur != a.ExhDur) {
      if (b.ExhDur > a.ExhDur) ++p.exhaustLarger;
      else p.exhaustFalls.push_back(at);
      continue;
    }
    ++p.exhaustEqual;
    if (b.IntLift != a.IntLift) {
      if (b.IntLift > a.IntLift) ++p.liftRises;
      else p.liftFalls.push_back(at);
      continue;
    }
    ++p.equalIntakeLift;
    if (b.ExhLift != a.ExhLift) p.exhaustLiftDiffers.push_back(at);
    else if (b.IntCL > a.IntCL) ++p.centerlineRises;
    else if (b.IntCL < a.IntCL) p.centerlineFalls.push_back(at);
    else ++p.other;
  }
  return p;
}

}  // namespace

TEST(IskyCams, ListSizes) {
  ExpectCamListSizes(kMake, {{G::SBChevy, 118},
                             {G::BBChevy, 62},
                             {G::Ford289_302, 31},
                             {G::Ford351W, 6},
                             {G::Ford351_400, 20},
                             {G::FordFE, 18},
                             {G::Ford429_460, 24},
                             {G::MoparA, 25},
                             {G::MoparBRB, 29}});
}

// The lifter groups in the order H, HR, R, S, a code the list lacks skipped:
// Ford 351W is hydraulic only, Ford FE block and Mopar A block have no rollers.
TEST(IskyCams, LifterGroupsAndSpans) {
  ExpectCamListSpans(kMake, {
      {G::SBChevy, {{"H ", 36, 202, 262}, {"HR", 5, 204, 234}, {"R ", 44, 234, 286}, {"S ", 33, 228, 284}}, {390, 735}, {104, 114}},
      {G::BBChevy, {{"H ", 17, 202, 256}, {"HR", 5, 204, 238}, {"R ", 29, 236, 294}, {"S ", 11, 228, 286}}, {485, 831}, {108, 114}},
      {G::Ford289_302, {{"H ", 13, 202, 256}, {"HR", 5, 204, 238}, {"R ", 5, 260, 282}, {"S ", 8, 228, 274}}, {445, 704}, {104, 114}},
      {G::Ford351W, {{"H ", 6, 194, 216}}, {400, 470}, {108, 114}},
      {G::Ford351_400, {{"H ", 10, 202, 244}, {"R ", 6, 264, 288}, {"S ", 4, 240, 284}}, {485, 747}, {106, 114}},
      {G::FordFE, {{"H ", 10, 202, 232}, {"S ", 8, 216, 276}}, {485, 632}, {108, 114}},
      {G::Ford429_460, {{"H ", 11, 202, 232}, {"R ", 8, 264, 294}, {"S ", 5, 240, 274}}, {485, 800}, {108, 114}},
      {G::MoparA, {{"H ", 19, 186, 256}, {"S ", 6, 216, 274}}, {375, 580}, {104, 114}},
      {G::MoparBRB, {{"H ", 13, 202, 256}, {"R ", 9, 248, 288}, {"S ", 7, 228, 282}}, {425, 736}, {104, 114}},
  });
  EXPECT_EQ(CamRowsPerLifterCode(kMake), (std::map<std::string, int>{{"H ", 135}, {"HR", 15}, {"R ", 101}, {"S ", 82}}));
}

// Only the small-block Chevy list repeats a text: its solid at rows 95 and 98.
TEST(IskyCams, OneTextTwiceInOneList) {
  ExpectNoCamListHoldsATextTwice(kMake, {G::SBChevy});
  auto sb = camRows(kMake, G::SBChevy);
  EXPECT_TRUE(CamListHoldsATextTwice(sb));
  EXPECT_EQ(sb[95], sb[98]);
  EXPECT_EQ(std::set<std::string_view>(sb.begin(), sb.end()).size(), 117u);
}

TEST(IskyCams, SharedTexts) {
  EXPECT_EQ(DistinctCamTexts(kMake), 241u);
  EXPECT_EQ(CamTextsByListCount(kMake), (std::map<std::size_t, int>{{1, 241 - 57}, {2, 30}, {3, 20}, {4, 7}}));
  EXPECT_EQ(CamTextsSharedByListPairs(kMake), (std::map<CamListPair, int>{{{G::SBChevy, G::MoparBRB}, 21},
                                                                          {{G::SBChevy, G::MoparA}, 18},
                                                                          {{G::MoparA, G::MoparBRB}, 14},
                                                                          {{G::BBChevy, G::Ford429_460}, 19},
                                                                          {{G::FordFE, G::Ford429_460}, 13},
                                                                          {{G::BBChevy, G::Ford351_400}, 12},
                                                                          {{G::Ford351_400, G::Ford429_460}, 12},
                                                                          {{G::Ford351_400, G::FordFE}, 9},
                                                                          {{G::BBChevy, G::FordFE}, 8},
                                                                          {{G::Ford289_302, G::Ford351W}, 5},
                                                                          {{G::Ford351W, G::MoparA}, 1}}));
  // List rows holding a text that another list holds too.
  auto listsOf = CamListsOfEachText(kMake);
  int sharedRows = 0;
  for (const auto& [at, row] : PlacedCamRows(kMake)) sharedRows += listsOf[row].size() > 1;
  EXPECT_EQ(sharedRows, 149);
}

// The seven grinds of all four big-block and big-Ford lists, and the small
// Ford and Mopar rows the 351W list repeats.
TEST(IskyCams, RowsStandingInSeveralLists) {
  struct Quad {
    std::string_view row;
    std::size_t bbChevy, ford351_400, fordFE, ford429_460;
  };
  const Quad quads[] = {
      {" 208/194   485/455   114/114   114    H ", 2, 1, 2, 2},
      {" 208/208   488/488   108/108   108    H ", 3, 2, 3, 3},
      {" 214/214   525/525   108/108   108    H ", 4, 3, 4, 4},
      {" 221/221   542/542   108/108   108    H ", 7, 6, 7, 8},
      {" 232/232   565/565   108/108   108    H ", 10, 8, 9, 10},
      {" 240/240   530/530   108/108   108    S ", 52, 16, 12, 19},
      {" 250/250   560/560   108/108   108    S ", 53, 17, 13, 20},
  };
  for (const Quad& q : quads) {
    ExpectCamRowsAt(kMake, {{G::BBChevy, q.bbChevy, q.row},
                            {G::Ford351_400, q.ford351_400, q.row},
                            {G::FordFE, q.fordFE, q.row},
                            {G::Ford429_460, q.ford429_460, q.row}});
  }
  // Ford FE block begins with the first two rows of Ford 429-460, swapped.
  auto fe = camRows(kMake, G::FordFE);
  auto f429 = camRows(kMake, G::Ford429_460);
  EXPECT_EQ(fe[0], f429[1]);
  EXPECT_EQ(fe[1], f429[0]);
  // Ford 351W: row 0 is Mopar A block row 1, rows 1 to 5 are Ford 289-302 rows 0, 1, 2, 3 and 6.
  auto windsor = camRows(kMake, G::Ford351W);
  auto small = camRows(kMake, G::Ford289_302);
  ASSERT_EQ(windsor.size(), 6u);
  EXPECT_EQ(windsor[0], camRows(kMake, G::MoparA)[1]);
  const std::size_t fromSmall[] = {0, 1, 2, 3, 6};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(windsor[i + 1], small[fromSmall[i]]) << i;
}

// The ends of every field over the whole catalog, and where they stand.
TEST(IskyCams, CatalogSpans) {
  const Places lowestCenterlines = {{G::SBChevy, 52}, {G::SBChevy, 64}, {G::SBChevy, 71},
                                    {G::SBChevy, 76}, {G::SBChevy, 78}, {G::Ford289_302, 20},
                                    {G::MoparA, 24}, {G::MoparBRB, 28}};
  ExpectCamCatalogSpans(kMake, {
      {"IntDur", &CamRowValues::IntDur, {186, 294}, {{G::MoparA, 0}},
       {{G::BBChevy, 49}, {G::BBChevy, 50}, {G::Ford429_460, 18}}},
      {"ExhDur", &CamRowValues::ExhDur, {186, 310}, {{G::MoparA, 0}}, {{G::BBChevy, 48}}},
      {"IntLift", &CamRowValues::IntLift, {375, 831}, {{G::MoparA, 0}}, {{G::BBChevy, 48}}},
      {"ExhLift", &CamRowValues::ExhLift, {375, 805}, {{G::MoparA, 0}}, {{G::BBChevy, 48}}},
      {"IntCL", &CamRowValues::IntCL, {104, 117}, lowestCenterlines, {{G::BBChevy, 6}}},
      {"ExhCL", &CamRowValues::ExhCL, {104, 118}, lowestCenterlines, {}},
      {"LobeSep", &CamRowValues::LobeSep, {104, 114}, lowestCenterlines, {}},
  });
  int at118 = 0, at114 = 0;
  for (const auto& [at, f] : PlacedCamFields(kMake)) {
    if (f.ExhCL == 118) {
      ++at118;
      EXPECT_EQ(f.IntCL, 106);
      EXPECT_EQ(f.LobeSep, 112);
    }
    at114 += f.LobeSep == 114;
    if (f.IntCL == 104) {
      EXPECT_EQ(f.ExhCL, 104);
    }
  }
  EXPECT_EQ(at118, 9);
  EXPECT_EQ(at114, 24);
}

// Mostly one centerline; four split pairs. The lobe separation is the mean of
// the centerlines but in one row, which keeps the maker's 108.
TEST(IskyCams, Centerlines) {
  std::map<std::vector<int>, int> split;
  int equal = 0;
  for (const auto& [at, f] : PlacedCamFields(kMake)) {
    if (f.IntCL == f.ExhCL) ++equal;
    else ++split[{static_cast<int>(f.IntCL), static_cast<int>(f.ExhCL), static_cast<int>(f.LobeSep)}];
  }
  EXPECT_EQ(equal, 312);
  EXPECT_EQ(split, (std::map<std::vector<int>, int>{{{106, 118, 112}, 9}, {{111, 105, 108}, 8}, {{115, 109, 112}, 2},
                                                    {{115, 109, 108}, 1}, {{117, 111, 114}, 1}}));
  // The row off the mean (CamCenterlineHabits), and the rows that differ from
  // it in the lobe separation alone.
  const std::string_view odd = camRows(kMake, G::Ford351_400)[5];
  for (G g : {G::FordFE, G::Ford429_460}) {
    const std::string_view row = camRows(kMake, g)[g == G::FordFE ? 6 : 7];
    EXPECT_EQ(row.substr(0, 31), odd.substr(0, 31));
    EXPECT_EQ(row.substr(34), odd.substr(34));
    EXPECT_EQ(readCamRow(row).LobeSep, 112);
  }
}

TEST(IskyCams, RowsOfEqualIntakeDuration) {
  const EqualIntakePairs p = ClassifyEqualIntakePairs();
  EXPECT_EQ(p.pairs, 125);
  EXPECT_EQ(p.exhaustLarger, 73);
  EXPECT_EQ(p.exhaustEqual, 51);
  EXPECT_EQ(p.exhaustFalls, (Places{{G::Ford429_460, 1}}));
  EXPECT_EQ(p.liftRises, 34);
  EXPECT_EQ(p.liftFalls, (Places{{G::SBChevy, 59}, {G::SBChevy, 80}, {G::SBChevy, 98},
                                 {G::BBChevy, 15}, {G::BBChevy, 30}, {G::BBChevy, 35}}));
  EXPECT_EQ(p.equalIntakeLift, 11);
  EXPECT_EQ(p.exhaustLiftDiffers, (Places{{G::SBChevy, 84}}));
  EXPECT_EQ(p.centerlineRises, 8);
  EXPECT_EQ(p.centerlineFalls, (Places{{G::SBChevy, 1}, {G::SBChevy, 19}}));
  EXPECT_EQ(p.other, 0);
}

// Six texts with a shorter exhaust: hydraulic, at 114/114, three beginning
// " 208/194" and three " 216/200".
TEST(IskyCams, ShorterExhausts) {
  std::multiset<std::string> starts;
  for (std::string_view row : CamTexts(kMake)) {
    const CamRowFields f = readCamRow(row);
    if (f.ExhDur >= f.IntDur) continue;
    starts.insert(std::string(row.substr(0, 8)));
    EXPECT_EQ(f.LifterCode, "H ") << row;
    EXPECT_EQ(f.IntCL, 114) << row;
    EXPECT_EQ(f.ExhCL, 114) << row;
  }
  EXPECT_EQ(starts, (std::multiset<std::string>{" 208/194", " 208/194", " 208/194", " 216/200", " 216/200", " 216/200"}));
}
