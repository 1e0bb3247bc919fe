// The Crane camshafts: list sizes and lifter groups, the rows the maker prints
// at their places, the texts the lists share, and the order of rows of equal
// intake duration.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
constexpr std::string_view kMake = "Crane";

using Places = std::vector<CamPlace>;

// Neighbouring rows of one lifter group with equal intake duration, by how
// the second row differs from the first: places are those of the second row.
struct EqualIntakePairs {
  int pairs = 0, exhaustLarger = 0, exhaustEqual = 0, liftRises = 0, centerlineRises = 0, other = 0;
  Places liftFalls, centerlineFalls, lobeSepFalls;
};
EqualIntakePairs ClassifyEqualIntakePairs() {
  EqualIntakePairs p;
  for (const auto& [at, a, b] : CamEqualIntakeNeighboursOf(kMake)) {
    ++p.pairs;
    if (b.ExhDur > a.ExhDur) {
      ++p.exhaustLarger;
      continue;
    }
    if (b.ExhDur < a.ExhDur) {
      ++p.other;
      continue;
    }
    ++p.exhaustEqual;
    if (b.IntLift > a.IntLift) {
      ++p.liftRises;
    } else if (b.IntLift < a.IntLift) {
      p.liftFalls.push_back(at);
    } else if (b.ExhLift != a.ExhLift || b.IntCL == a.IntCL) {
      ++p.other;
    } else {
      if (b.IntCL > a.IntCL) ++p.centerlineRises;
      else p.centerlineFalls.push_back(at);
      if (b.LobeSep < a.LobeSep) p.lobeSepFalls.push_back(at);
    }
  }
  return p;
}

}  // namespace

TEST(CraneCams, ListSizes) {
  ExpectCamListSizes(kMake, {{G::SBChevy, 124},
                             {G::BBChevy, 91},
                             {G::Ford289_302, 32},
                             {G::Ford351W, 40},
                             {G::Ford351_400, 42},
                             {G::FordFE, 30},
                             {G::Ford429_460, 27},
                             {G::MoparA, 48},
                             {G::MoparBRB, 46}});
}

// Every list holds all four lifter groups in the order H, HR, R, S.
TEST(CraneCams, LifterGroupsAndSpans) {
  ExpectCamListSpans(kMake, {
      {G::SBChevy, {{"H ", 37, 184, 256}, {"HR", 17, 184, 242}, {"R ", 49, 228, 288}, {"S ", 21, 238, 288}}, {378, 762}, {104, 116}},
      {G::BBChevy, {{"H ", 27, 192, 262}, {"HR", 7, 214, 256}, {"R ", 37, 236, 292}, {"S ", 20, 222, 280}}, {398, 850}, {106, 117}},
      {G::Ford289_302, {{"H ", 18, 182, 236}, {"HR", 4, 198, 216}, {"R ", 4, 238, 276}, {"S ", 6, 238, 280}}, {368, 693}, {106, 114}},
      {G::Ford351W, {{"H ", 14, 192, 246}, {"HR", 7, 202, 244}, {"R ", 6, 252, 268}, {"S ", 13, 238, 280}}, {427, 672}, {106, 114}},
      {G::Ford351_400, {{"H ", 19, 192, 246}, {"HR", 7, 204, 236}, {"R ", 10, 238, 290}, {"S ", 6, 238, 286}}, {428, 816}, {106, 115}},
      {G::FordFE, {{"H ", 13, 186, 246}, {"HR", 2, 220, 236}, {"R ", 8, 252, 276}, {"S ", 7, 227, 286}}, {408, 763}, {108, 115}},
      {G::Ford429_460, {{"H ", 8, 192, 248}, {"HR", 3, 200, 228}, {"R ", 11, 232, 288}, {"S ", 5, 246, 286}}, {432, 857}, {108, 114}},
      {G::MoparA, {{"H ", 19, 182, 246}, {"HR", 7, 194, 238}, {"R ", 12, 238, 288}, {"S ", 10, 238, 288}}, {373, 715}, {106, 114}},
      {G::MoparBRB, {{"H ", 17, 192, 252}, {"HR", 5, 204, 240}, {"R ", 15, 246, 286}, {"S ", 9, 238, 288}}, {392, 750}, {104, 114}},
  });
  EXPECT_EQ(CamRowsPerLifterCode(kMake), (std::map<std::string, int>{{"H ", 172}, {"HR", 59}, {"R ", 152}, {"S ", 97}}));
}

// Six hydraulic grinds and one hydraulic roller stand in the small-block Chevy
// list and both Mopar lists, at these places.
TEST(CraneCams, TextsInThreeLists) {
  struct Case {
    std::string_view row;
    std::size_t sbChevy, moparA, moparBRB;
  };
  const Case cases[] = {
      {" 204/216   427/454   107/117   112    H ", 6, 2, 1},
      {" 210/210   440/440   110/110   110    H ", 7, 3, 3},
      {" 216/216   454/454   110/110   110    H ", 10, 5, 4},
      {" 216/228   454/480   107/117   112    H ", 11, 6, 5},
      {" 222/234   467/494   109/119   114    H ", 16, 9, 6},
      {" 228/228   480/480   112/112   112    H ", 19, 12, 8},
      {" 204/214   429/452   112/112   112    HR", 42, 21, 17},
  };
  for (const Case& c : cases) {
    ExpectCamRowsAt(kMake, {{G::SBChevy, c.sbChevy, c.row}, {G::MoparA, c.moparA, c.row}, {G::MoparBRB, c.moparBRB, c.row}});
  }
}

TEST(CraneCams, SharedTexts) {
  EXPECT_EQ(DistinctCamTexts(kMake), 434u);
  ExpectNoCamListHoldsATextTwice(kMake);
  EXPECT_EQ(CamTextsByListCount(kMake), (std::map<std::size_t, int>{{1, 434 - 39}, {2, 32}, {3, 7}}));
  const std::map<CamListPair, int> pairs = {{{G::SBChevy, G::MoparA}, 15},
                                            {{G::SBChevy, G::MoparBRB}, 9},
                                            {{G::Ford289_302, G::Ford351W}, 11},
                                            {{G::MoparA, G::MoparBRB}, 18}};
  EXPECT_EQ(CamTextsSharedByListPairs(kMake), pairs);

  // Shared texts stand in the same order in both lists.
  for (const auto& [lists, n] : pairs) {
    auto a = camRows(kMake, lists.first);
    auto b = camRows(kMake, lists.second);
    const std::set<std::string_view> inB(b.begin(), b.end()), inA(a.begin(), a.end());
    std::vector<std::string_view> fromA, fromB;
    for (std::string_view row : a)
      if (inB.count(row)) fromA.push_back(row);
    for (std::string_view row : b)
      if (inA.count(row)) fromB.push_back(row);
    EXPECT_EQ(fromA, fromB) << catalogEngineGroupLabel(lists.first) << " / " << catalogEngineGroupLabel(lists.second);
  }

  // The small Fords: where the shared texts stand in each.
  auto listsOf = CamListsOfEachText(kMake);
  const std::vector<std::size_t> atSmall = {2, 4, 8, 9, 16, 19, 21, 28, 29, 30, 31};
  const std::vector<std::size_t> atWindsor = {0, 1, 3, 5, 11, 14, 16, 29, 33, 36, 39};
  auto small = camRows(kMake, G::Ford289_302);
  auto windsor = camRows(kMake, G::Ford351W);
  std::vector<std::size_t> sharedSmall, sharedWindsor;
  for (std::size_t i = 0; i < small.size(); ++i)
    if (listsOf[small[i]].count(G::Ford351W)) sharedSmall.push_back(i);
  for (std::size_t i = 0; i < windsor.size(); ++i)
    if (listsOf[windsor[i]].count(G::Ford289_302)) sharedWindsor.push_back(i);
  EXPECT_EQ(sharedSmall, atSmall);
  EXPECT_EQ(sharedWindsor, atWindsor);

  // No list is another's subset.
  ExpectNoCamListWithinAnother(kMake);
}

// The ends of every field over the whole catalog, and where they stand.
TEST(CraneCams, CatalogSpans) {
  ExpectCamCatalogSpans(kMake, {
      {"IntDur", &CamRowValues::IntDur, {182, 292}, {{G::Ford289_302, 0}, {G::MoparA, 0}}, {{G::BBChevy, 70}}},
      {"ExhDur", &CamRowValues::ExhDur, {184, 318}, {{G::MoparA, 19}}, {{G::BBChevy, 63}}},
      {"IntLift", &CamRowValues::IntLift, {368, 857}, {{G::Ford289_302, 0}}, {{G::Ford429_460, 21}}},
      {"ExhLift", &CamRowValues::ExhLift, {380, 823}, {{G::Ford289_302, 0}}, {{G::Ford429_460, 21}}},
      {"IntCL", &CamRowValues::IntCL, {103, 117},
       {{G::SBChevy, 38}, {G::SBChevy, 53}, {G::Ford429_460, 7}, {G::MoparA, 17}}, {{G::BBChevy, 72}}},
      {"ExhCL", &CamRowValues::ExhCL, {104, 119},
       {{G::SBChevy, 0}, {G::SBChevy, 2}, {G::SBChevy, 73}, {G::SBChevy, 89}, {G::MoparBRB, 29}}, {}},
      {"LobeSep", &CamRowValues::LobeSep, {104, 117},
       {{G::SBChevy, 0}, {G::SBChevy, 2}, {G::SBChevy, 73}, {G::SBChevy, 89}, {G::MoparBRB, 29}},
       {{G::BBChevy, 72}}},
  });
  // The highest exhaust centerline: twelve rows, all 109/119.
  int at119 = 0;
  for (const auto& [at, f] : PlacedCamFields(kMake)) {
    if (f.ExhCL != 119) continue;
    ++at119;
    EXPECT_EQ(f.IntCL, 109);
  }
  EXPECT_EQ(at119, 12);
}

// Where the cross reference's duration and lift searches land in the
// small-block Chevy and Ford 351-400 lists: the rows between two indices (both
// included) of one lifter code whose field lies in a span, exactly.
TEST(CraneCams, RowsTheSearchesFind) {
  struct Case {
    const char* what;
    G group;
    std::string_view code;
    std::size_t from, to;
    double CamRowValues::*field;
    Range span;
    std::vector<std::size_t> rows;
  };
  const auto IntDur = &CamRowValues::IntDur;
  const auto ExhDur = &CamRowValues::ExhDur;
  const auto IntLift = &CamRowValues::IntLift;
  const auto ExhLift = &CamRowValues::ExhLift;
  const Case cases[] = {
      {"one hydraulic of 184", G::SBChevy, "H ", 0, 36, IntDur, {184, 184}, {0}},
      {"three hydraulics of 210, none above up to 212", G::SBChevy, "H ", 0, 36, IntDur, {210, 212}, {7, 8, 9}},
      {"four hydraulics of 222", G::SBChevy, "H ", 0, 36, IntDur, {222, 222}, {13, 14, 15, 16}},
      {"of those only the last 222/234", G::SBChevy, "H ", 13, 16, ExhDur, {234, 234}, {16}},
      {"none between 222 and 226", G::SBChevy, "H ", 0, 36, IntDur, {223, 225}, {}},
      {"two hydraulic rollers of 184", G::SBChevy, "HR", 37, 53, IntDur, {184, 184}, {37, 38}},
      {"Ford 351-400: two hydraulics of 192", G::Ford351_400, "H ", 0, 18, IntDur, {192, 192}, {0, 1}},
      {"no hydraulic lift at or below 370", G::SBChevy, "H ", 0, 36, IntLift, {0, 370}, {}},
      {"three hydraulic lifts of 440, none above up to 445", G::SBChevy, "H ", 0, 36, IntLift, {440, 445}, {7, 8, 9}},
      {"no hydraulic lift of 450 before row 12", G::SBChevy, "H ", 0, 12, IntLift, {450, 450}, {12}},
      {"four hydraulic lifts of 480", G::SBChevy, "H ", 0, 36, IntLift, {480, 480}, {19, 20, 22, 31}},
      {"the one greatest hydraulic lift", G::SBChevy, "H ", 0, 36, IntLift, {525, 999}, {36}},
      {"five roller lifts of 670", G::SBChevy, "R ", 54, 102, IntLift, {670, 670}, {70, 75, 80, 81, 84}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rows = camRows(kMake, c.group);
    ASSERT_LT(c.to, rows.size());
    std::vector<std::size_t> found;
    for (std::size_t i = c.from; i <= c.to; ++i) {
      EXPECT_EQ(camLifterCode(rows[i]), c.code) << "#" << i;
      const double v = readCamRow(rows[i]).*c.field;
      if (v >= c.span.lo && v <= c.span.hi) found.push_back(i);
    }
    EXPECT_EQ(found, c.rows);
  }

  // Single fields: the intake duration after the 222s and the exhaust lifts
  // of the rows sharing an intake lift.
  const struct {
    G group;
    std::size_t index;
    double CamRowValues::*field;
    int value;
  } fields[] = {
      {G::SBChevy, 17, IntDur, 226},
      {G::SBChevy, 19, ExhLift, 480}, {G::SBChevy, 20, ExhLift, 480}, {G::SBChevy, 22, ExhLift, 494},
      {G::SBChevy, 31, ExhLift, 495}, {G::SBChevy, 70, ExhLift, 625}, {G::SBChevy, 75, ExhLift, 615},
      {G::SBChevy, 80, ExhLift, 630}, {G::SBChevy, 81, ExhLift, 615}, {G::SBChevy, 84, ExhLift, 625},
  };
  for (const auto& f : fields) {
    auto rows = camRows(kMake, f.group);
    ASSERT_LT(f.index, rows.size());
    EXPECT_EQ(readCamRow(rows[f.index]).*f.field, f.value) << catalogEngineGroupLabel(f.group) << " #" << f.index;
  }
}

// The lift search chooses among the rows of one lifter code with the typed
// intake lift; no list holds more than 14 of them.
TEST(CraneCams, AtMostFourteenRowsOfOneCodeShareAnIntakeLift) {
  for (G g : kCatalogEngineGroups) {
    std::map<std::pair<std::string, std::string>, int> rowsWith;
    for (std::string_view row : camRows(kMake, g))
      ++rowsWith[{std::string(camLifterCode(row)), Columns(row, kCamIntLift.from, kCamIntLift.to)}];
    for (const auto& [key, n] : rowsWith) EXPECT_LE(n, 14) << catalogEngineGroupLabel(g) << " " << key.second;
  }
}

// Equal centerlines or the exhaust ten degrees later, in four pairs; the
// lobe separation always their mean.
TEST(CraneCams, Centerlines) {
  std::map<std::pair<int, int>, int> split;
  int equal = 0;
  for (const auto& [at, f] : PlacedCamFields(kMake)) {
    if (f.IntCL == f.ExhCL) ++equal;
    else ++split[{static_cast<int>(f.IntCL), static_cast<int>(f.ExhCL)}];
  }
  EXPECT_EQ(equal, 412);
  EXPECT_EQ(split, (std::map<std::pair<int, int>, int>{{{103, 113}, 4}, {{105, 115}, 12}, {{107, 117}, 40}, {{109, 119}, 12}}));
}

TEST(CraneCams, RowsOfEqualIntakeDuration) {
  const EqualIntakePairs p = ClassifyEqualIntakePairs();
  EXPECT_EQ(p.pairs, 125);
  EXPECT_EQ(p.exhaustLarger, 79);
  EXPECT_EQ(p.exhaustEqual, 46);
  EXPECT_EQ(p.other, 0);
  EXPECT_EQ(p.liftRises, 23);
  EXPECT_EQ(p.liftFalls, (Places{{G::SBChevy, 71}, {G::Ford351_400, 32}, {G::MoparBRB, 33}}));
  EXPECT_EQ(p.centerlineRises, 15);
  EXPECT_EQ(p.centerlineFalls, (Places{{G::SBChevy, 20}, {G::SBChevy, 73}, {G::Ford289_302, 17},
                                       {G::Ford351W, 7}, {G::MoparBRB, 15}}));
  EXPECT_EQ(p.lobeSepFalls, (Places{{G::SBChevy, 20}, {G::SBChevy, 73}}));
}

TEST(CraneCams, ExhaustShorterThanIntakeAndTheLowLiftHydraulics) {
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.ExhDur < f.IntDur; }),
            (Places{{G::SBChevy, 89}, {G::MoparA, 19}, {G::MoparA, 20}}));

  // The small-block hydraulic roller pair: the Mopar A rows 19 and 20 with
  // intake and exhaust exchanged, a degree earlier.
  auto sb = camRows(kMake, G::SBChevy);
  auto moparA = camRows(kMake, G::MoparA);
  const std::pair<std::size_t, std::size_t> swapped[] = {{ 37, 19 }, { 40, 20 }};
  for (const auto& [s, m] : swapped) {
    const CamRowFields a = readCamRow(sb[s]);
    const CamRowFields b = readCamRow(moparA[m]);
    EXPECT_EQ(a.IntDur, b.ExhDur);
    EXPECT_EQ(a.ExhDur, b.IntDur);
    EXPECT_EQ(a.IntLift, b.ExhLift);
    EXPECT_EQ(a.ExhLift, b.IntLift);
    EXPECT_EQ(a.IntCL, b.IntCL - 1);
  }

  // Six small-block hydraulics share the lifts 390/410.
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < sb.size(); ++i) {
    const CamRowFields f = readCamRow(sb[i]);
    if (f.IntLift == 390 && f.ExhLift == 410) {
      at.push_back(i);
      EXPECT_EQ(f.LifterCode, "H ");
    }
  }
  EXPECT_EQ(at, (std::vector<std::size_t>{ 3, 21, 24, 25, 27, 28 }));
}
