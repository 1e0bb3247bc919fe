// The "Competition Cams" camshafts: the nine lists as the maker's catalog
// gives them, their lifter groups and bounds, the cams the lists share and
// the figures the catalog states about its rows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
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
// Every helper below is passed this make, so all lists and counts here are Competition Cams rows
// only.
constexpr std::string_view kMake = "Competition Cams";

// List fetches a group's rows through camRows. Name copies the group label into a std::string so
// that SCOPED_TRACE can join it with + and a stream can print it.
std::span<const std::string_view> List(G g) { return camRows(kMake, g); }
std::string Name(G g) { return std::string(catalogEngineGroupLabel(g)); }

using Places = std::vector<CamPlace>;

}  // namespace

TEST(CatalogsCompetitionCams, NineListsOf649Rows) {
  // The nine sizes add up to 170+132+63+60+46+44+55+41+38 = 649, the total named in the test.
  ExpectCamListSizes(kMake, {
                                {G::SBChevy, 170},
                                {G::BBChevy, 132},
                                {G::Ford289_302, 63},
                                {G::Ford351W, 60},
                                {G::Ford351_400, 46},
                                {G::FordFE, 44},
                                {G::Ford429_460, 55},
                                {G::MoparA, 41},
                                {G::MoparBRB, 38},
                            });
  // Every key in engine_keys::All must find a non-empty list through the string overload of
  // camRows.
  for (std::string_view key : engine_keys::All) EXPECT_FALSE(camRows(kMake, key).empty()) << key;
  // The key lookup must match exactly: a change in case, a trailing space or a name that is not a
  // key returns an empty list.
  for (std::string_view key : {"", "ford 351W", "Ford 351W ", "Mopar RB block"}) EXPECT_TRUE(camRows(kMake, key).empty()) << '"' << key << '"';

  // 649 rows hold 557 distinct texts. The later split of 491 texts in one list, 40 in two and 26
  // in three gives the same figures: 491+40+26 = 557 texts and 491+80+78 = 649 rows.
  EXPECT_EQ(DistinctCamTexts(kMake), 557u);
  // With no repeat inside a list, every repeated text stands in two or three different lists,
  // which the shared-rows test then places.
  ExpectNoCamListHoldsATextTwice(kMake);
  // No list is identical to another, nor a part of one.
  ExpectNoCamListWithinAnother(kMake);
}

// Each lifter group stands together at its places, in the order H, HR, R, S.
TEST(CatalogsCompetitionCams, LifterGroupsStandAtTheirPlaces) {
  // A span gives one lifter code's first and last row index in a list, both inclusive.
  struct Span {
    G group;
    std::string_view code;
    std::size_t first, last;
  };
  const Span spans[] = {
      {G::SBChevy, "H ", 0, 57},
      {G::SBChevy, "HR", 58, 79},
      {G::SBChevy, "R ", 80, 124},
      {G::SBChevy, "S ", 125, 169},
      {G::BBChevy, "H ", 0, 42},
      {G::BBChevy, "HR", 43, 63},
      {G::BBChevy, "R ", 64, 107},
      {G::BBChevy, "S ", 108, 131},
      {G::Ford289_302, "H ", 0, 23},
      {G::Ford289_302, "HR", 24, 45},
      {G::Ford289_302, "R ", 46, 52},
      {G::Ford289_302, "S ", 53, 62},
      {G::Ford351W, "H ", 0, 19},
      {G::Ford351W, "HR", 20, 24},
      {G::Ford351W, "R ", 25, 44},
      {G::Ford351W, "S ", 45, 59},
      {G::Ford351_400, "H ", 0, 10},
      {G::Ford351_400, "HR", 11, 15},
      {G::Ford351_400, "R ", 16, 29},
      {G::Ford351_400, "S ", 30, 45},
      {G::FordFE, "H ", 0, 13},
      {G::FordFE, "R ", 14, 27},
      {G::FordFE, "S ", 28, 43},
      {G::Ford429_460, "H ", 0, 16},
      {G::Ford429_460, "R ", 17, 42},
      {G::Ford429_460, "S ", 43, 54},
      {G::MoparA, "H ", 0, 18},
      {G::MoparA, "HR", 19, 21},
      {G::MoparA, "R ", 22, 31},
      {G::MoparA, "S ", 32, 40},
      {G::MoparBRB, "H ", 0, 19},
      {G::MoparBRB, "R ", 20, 29},
      {G::MoparBRB, "S ", 30, 37},
  };
  // next holds the index where each group's next span must begin; operator[] starts it at 0, so
  // each list's first span must begin at row 0.
  std::map<G, std::size_t> next;
  std::map<std::string_view, std::size_t> perCode;
  for (const Span& s : spans) {
    auto rows = List(s.group);
    SCOPED_TRACE(Name(s.group) + " \"" + std::string(s.code) + "\"");
    EXPECT_EQ(s.first, next[s.group]);  // the groups follow one another without a gap
    next[s.group] = s.last + 1;
    // The assert ends the span here rather than read past the list in the loop below.
    ASSERT_LT(s.last, rows.size());
    for (std::size_t i = s.first; i <= s.last; ++i) EXPECT_EQ(camLifterCode(rows[i]), s.code) << "row " << i;
    perCode[s.code] += s.last - s.first + 1;
  }
  // After the last span, each group's next index must equal its list size, so together the spans
  // cover every row without a gap.
  for (G g : kCatalogEngineGroups) EXPECT_EQ(next[g], List(g).size()) << Name(g);
  // 226+78+190+155 = 649, so each row of the make falls in exactly one span. FordFE, Ford429_460
  // and MoparBRB have no HR span.
  EXPECT_EQ(perCode, (std::map<std::string_view, std::size_t>{{"H ", 226}, {"HR", 78}, {"R ", 190}, {"S ", 155}}));
}

TEST(CatalogsCompetitionCams, BoundsOfEveryLifterGroup) {
  // Each entry gives group, lifter code, row count, and then seven low and high spans in the field
  // order listed further down: IntDur, ExhDur, IntLift, ExhLift, IntCL, ExhCL and LobeSep. The
  // counts match the spans above, e.g. SB Chevy "H " covers rows 0 to 57, which is 58 rows.
  ExpectCamBounds(kMake, {
                             {G::SBChevy, "H ", 58, {192, 253}, {200, 256}, {390, 525}, {390, 525}, {106, 115}, {106, 115}, {106, 115}},
                             {G::SBChevy, "HR", 22, {200, 252}, {206, 254}, {458, 600}, {458, 600}, {110, 112}, {110, 112}, {110, 112}},
                             {G::SBChevy, "R ", 45, {224, 288}, {224, 300}, {522, 714}, {525, 660}, {104, 114}, {104, 114}, {104, 114}},
                             {G::SBChevy, "S ", 45, {224, 276}, {224, 283}, {468, 615}, {468, 623}, {104, 114}, {104, 114}, {104, 114}},
                             {G::BBChevy, "H ", 43, {203, 268}, {206, 268}, {460, 600}, {460, 607}, {110, 115}, {110, 115}, {110, 115}},
                             {G::BBChevy, "HR", 21, {200, 254}, {206, 260}, {485, 612}, {485, 612}, {110, 112}, {110, 112}, {110, 112}},
                             {G::BBChevy, "R ", 44, {236, 289}, {242, 320}, {623, 867}, {622, 816}, {108, 118}, {108, 118}, {108, 118}},
                             {G::BBChevy, "S ", 24, {224, 280}, {224, 286}, {530, 638}, {530, 656}, {108, 114}, {108, 114}, {108, 114}},
                             {G::Ford289_302, "H ", 24, {192, 260}, {200, 260}, {416, 565}, {416, 565}, {108, 114}, {108, 114}, {108, 114}},
                             {G::Ford289_302, "HR", 22, {206, 232}, {206, 240}, {480, 598}, {480, 598}, {110, 114}, {110, 114}, {110, 114}},
                             {G::Ford289_302, "R ", 7, {246, 276}, {246, 283}, {586, 672}, {586, 672}, {104, 110}, {104, 110}, {104, 110}},
                             {G::Ford289_302, "S ", 10, {224, 275}, {224, 283}, {499, 624}, {499, 627}, {106, 110}, {106, 110}, {106, 110}},
                             {G::Ford351W, "H ", 20, {203, 253}, {206, 256}, {433, 554}, {433, 558}, {106, 114}, {106, 114}, {106, 114}},
                             {G::Ford351W, "HR", 5, {206, 244}, {206, 244}, {480, 576}, {480, 576}, {110, 110}, {110, 110}, {110, 110}},
                             {G::Ford351W, "R ", 20, {230, 282}, {236, 300}, {589, 744}, {602, 731}, {106, 112}, {106, 112}, {106, 112}},
                             {G::Ford351W, "S ", 15, {238, 274}, {246, 286}, {504, 656}, {504, 664}, {106, 108}, {106, 108}, {106, 108}},
                             {G::Ford351_400, "H ", 11, {203, 260}, {206, 260}, {465, 610}, {468, 610}, {110, 110}, {110, 110}, {110, 110}},
                             {G::Ford351_400, "HR", 5, {206, 244}, {206, 244}, {510, 612}, {510, 612}, {110, 110}, {110, 110}, {110, 110}},
                             {G::Ford351_400, "R ", 14, {244, 289}, {244, 294}, {623, 786}, {623, 738}, {104, 110}, {104, 110}, {104, 110}},
                             {G::Ford351_400, "S ", 16, {224, 277}, {224, 282}, {540, 675}, {540, 675}, {104, 110}, {104, 110}, {104, 110}},
                             {G::FordFE, "H ", 14, {203, 268}, {206, 268}, {468, 621}, {468, 621}, {110, 110}, {110, 110}, {110, 110}},
                             {G::FordFE, "R ", 14, {246, 290}, {246, 298}, {645, 774}, {644, 751}, {108, 110}, {108, 110}, {108, 110}},
                             {G::FordFE, "S ", 16, {224, 286}, {224, 286}, {540, 678}, {540, 678}, {108, 110}, {108, 110}, {108, 110}},
                             {G::Ford429_460, "H ", 17, {203, 268}, {206, 268}, {468, 610}, {468, 610}, {110, 114}, {110, 114}, {110, 114}},
                             {G::Ford429_460, "R ", 26, {236, 292}, {238, 320}, {634, 882}, {634, 830}, {108, 120}, {108, 120}, {108, 120}},
                             {G::Ford429_460, "S ", 12, {224, 286}, {224, 296}, {540, 692}, {540, 692}, {108, 110}, {108, 110}, {108, 110}},
                             {G::MoparA, "H ", 19, {203, 260}, {206, 260}, {422, 540}, {425, 540}, {106, 110}, {106, 110}, {106, 110}},
                             {G::MoparA, "HR", 3, {199, 210}, {206, 220}, {450, 480}, {450, 480}, {112, 112}, {112, 112}, {112, 112}},
                             {G::MoparA, "R ", 10, {244, 281}, {244, 281}, {550, 638}, {550, 638}, {106, 110}, {106, 110}, {106, 110}},
                             {G::MoparA, "S ", 9, {224, 275}, {224, 275}, {468, 585}, {468, 585}, {106, 110}, {106, 110}, {106, 110}},
                             {G::MoparBRB, "H ", 20, {205, 268}, {206, 268}, {422, 540}, {425, 540}, {108, 110}, {108, 110}, {108, 110}},
                             {G::MoparBRB, "R ", 10, {244, 289}, {244, 289}, {550, 750}, {550, 750}, {108, 110}, {108, 110}, {108, 110}},
                             {G::MoparBRB, "S ", 8, {224, 290}, {224, 290}, {468, 650}, {468, 650}, {108, 110}, {108, 110}, {108, 110}},
                         });
}

// Each list's span joins its groups' bounds, e.g. SB Chevy intake lift runs from the H low of 390
// to the R high of 714.
TEST(CatalogsCompetitionCams, SpansOfTheListsAndOfTheCatalog) {
  // Each list's intake lift and lobe separation.
  ExpectCamListSpans(kMake, {
      {.group = G::SBChevy, .intLift = {390, 714}, .lobeSep = {104, 115}},
      {.group = G::BBChevy, .intLift = {460, 867}, .lobeSep = {108, 118}},
      {.group = G::Ford289_302, .intLift = {416, 672}, .lobeSep = {104, 114}},
      {.group = G::Ford351W, .intLift = {433, 744}, .lobeSep = {106, 114}},
      {.group = G::Ford351_400, .intLift = {465, 786}, .lobeSep = {104, 110}},
      {.group = G::FordFE, .intLift = {468, 774}, .lobeSep = {108, 110}},
      {.group = G::Ford429_460, .intLift = {468, 882}, .lobeSep = {108, 120}},
      {.group = G::MoparA, .intLift = {422, 638}, .lobeSep = {106, 112}},
      {.group = G::MoparBRB, .intLift = {422, 750}, .lobeSep = {108, 110}},
  });

  // Over the whole catalog: IntDur, ExhDur, IntLift, ExhLift, IntCL, ExhCL, LobeSep.
  ExpectEveryCamFieldSpan(kMake, {{192, 292}, {200, 320}, {390, 882}, {390, 830}, {104, 120}, {104, 120}, {104, 120}});
}

// The rows two or three lists share: index pairs of the first and the second
// list. No other two lists share a row.
TEST(CatalogsCompetitionCams, SharedRows) {
  // pairs holds index pairs (row in list a, row in list b) whose texts are equal.
  struct Shared {
    G a, b;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
  };
  const Shared shared[] = {
      {G::SBChevy, G::MoparA, {{7, 1}, {9, 2}, {15, 4}, {21, 6}, {31, 9}, {32, 10}, {37, 11}, {45, 13}, {48, 14}, {56, 16}, {125, 32}, {127, 33}, {138, 35}, {151, 39}}},
      {G::SBChevy, G::MoparBRB, {{7, 1}, {9, 3}, {15, 4}, {21, 7}, {31, 10}, {32, 11}, {37, 12}, {45, 14}, {48, 15}, {56, 17}, {125, 30}, {127, 31}, {138, 32}, {151, 33}}},
      {G::MoparA, G::MoparBRB, {{1, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {22, 20}, {23, 21}, {26, 22}, {27, 23}, {32, 30}, {33, 31}, {35, 32}, {39, 33}}},
      {G::Ford289_302, G::Ford351W, {{2, 0}, {3, 1}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {15, 13}, {17, 15}, {18, 16}, {21, 18}, {22, 19}, {24, 20}, {30, 21}, {38, 22}, {43, 23}, {55, 46}, {57, 51}, {58, 52}, {60, 54}}},
      {G::Ford351_400, G::FordFE, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {30, 28}, {33, 33}, {37, 37}}},
      {G::Ford351_400, G::Ford429_460, {{1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 8}, {6, 9}, {7, 11}, {8, 13}, {9, 14}, {10, 15}, {30, 43}, {31, 44}, {33, 45}, {37, 48}}},
      {G::FordFE, G::Ford429_460, {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 8}, {6, 9}, {7, 11}, {8, 13}, {9, 14}, {28, 43}, {33, 45}, {37, 48}}},
      {G::BBChevy, G::Ford351_400, {{44, 11}, {48, 12}, {51, 13}, {53, 14}, {60, 15}}},
      {G::BBChevy, G::Ford429_460, {{119, 47}}},
  };
  for (G a : kCatalogEngineGroups) {
    for (G b : kCatalogEngineGroups) {
      // Each unordered pair of groups is visited once, in enum order, which gives 36 pairs for
      // nine groups. A table entry written with the later group first would never be matched, and
      // that pair would then be expected to share nothing.
      if (static_cast<int>(a) >= static_cast<int>(b)) continue;
      std::vector<std::pair<std::size_t, std::size_t>> found;
      // found grows by rising i, then rising j, so each expected vector must list its pairs in
      // that same order.
      for (std::size_t i = 0; i < List(a).size(); ++i)
        for (std::size_t j = 0; j < List(b).size(); ++j)
          if (List(a)[i] == List(b)[j]) found.push_back({i, j});
      std::vector<std::pair<std::size_t, std::size_t>> expected;
      for (const Shared& s : shared)
        if (s.a == a && s.b == b) expected = s.pairs;
      // Pairs with no entry in the table expect an empty vector. The pair counts add up to
      // 14+14+23+22+12+14+13+5+1 = 118, which equals 40 texts in two lists plus 26×3 for those in
      // three.
      EXPECT_EQ(found, expected) << Name(a) << " / " << Name(b);
    }
  }

  // 491 texts in one list, 40 in two, 26 in three; those in three lists all
  // have their centerlines and lobe separation at 110.
  for (const auto& [row, lists] : CamListsOfEachText(kMake)) {
    // Only the lobe separation is read here for the texts held by three lists.
    if (lists.size() == 3) {
      EXPECT_EQ(readCamRow(row).LobeSep, 110) << row;
    }
  }
  EXPECT_EQ(CamTextsByListCount(kMake), (std::map<std::size_t, int>{{1, 491}, {2, 40}, {3, 26}}));
}

TEST(CatalogsCompetitionCams, CenterlinesAndLobeSeparations) {
  // at104 counts, per group, the rows whose lobe separation is 104; map entries start at 0.
  std::map<G, int> at104;
  for (const CamPlace& at : CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.LobeSep == 104; }))
    ++at104[at.first];
  // The counts are taken over rows, repeats included, and add up to 649. The 104 entry of 16
  // equals 9+2+5 in the next check.
  EXPECT_EQ(CamRowsPerLobeSep(kMake),
            (std::map<int, int>{{104, 16}, {106, 117}, {107, 5}, {108, 89}, {110, 323}, {111, 17}, {112, 44},
                                {113, 5}, {114, 26}, {115, 2}, {116, 2}, {118, 2}, {120, 1}}));
  EXPECT_EQ(at104, (std::map<G, int>{{G::SBChevy, 9}, {G::Ford289_302, 2}, {G::Ford351_400, 5}}));

  // The six rarest separations stand only in these rows.
  const std::pair<int, Places> rare[] = {
      {107, {{G::SBChevy, 103}, {G::SBChevy, 107}, {G::SBChevy, 108}, {G::SBChevy, 110}, {G::Ford351_400, 45}}},
      {113, {{G::SBChevy, 19}, {G::SBChevy, 26}, {G::SBChevy, 34}, {G::SBChevy, 39}, {G::SBChevy, 46}}},
      {115, {{G::SBChevy, 20}, {G::BBChevy, 16}}},
      {116, {{G::BBChevy, 102}, {G::Ford429_460, 39}}},
      {118, {{G::BBChevy, 103}, {G::Ford429_460, 40}}},
      {120, {{G::Ford429_460, 42}}},
  };
  for (const auto& [sep, where] : rare)
    EXPECT_EQ(CamPlacesWhere(kMake, [sep = sep](const CamRowFields& f) { return f.LobeSep == sep; }), where) << sep;
}

TEST(CatalogsCompetitionCams, RowsThatStandOut) {
  // pred is a plain function pointer, so every lambda in the table must have no captures.
  struct Case {
    const char* what;
    bool (*pred)(const CamRowFields&);
    Places rows;
  };
  // Some rows recur: SB Chevy 20 and BB Chevy 16 are also the only rows with a separation of 115,
  // and Ford 351-400 row 36 appears in two cases.
  const Case cases[] = {
      {"the exhaust duration below the intake: three rows only",
       [](const CamRowFields& f) { return f.ExhDur < f.IntDur; },
       {{G::SBChevy, 20}, {G::BBChevy, 16}, {G::MoparBRB, 35}}},
      {"equal durations carry equal lifts but in four rows",
       [](const CamRowFields& f) { return f.IntDur == f.ExhDur && f.IntLift != f.ExhLift; },
       {{G::BBChevy, 90}, {G::BBChevy, 104}, {G::BBChevy, 105}, {G::Ford351_400, 36}}},
      // SB Chevy row 81 comes next, at 42.
      {"the exhaust lift passes the intake by more than 42 once (by 100)",
       [](const CamRowFields& f) { return f.ExhLift - f.IntLift > 42; },
       {{G::Ford351_400, 36}}},
      {"the exhaust lift passes the intake by 42",
       [](const CamRowFields& f) { return f.ExhLift - f.IntLift == 42; },
       {{G::SBChevy, 81}}},
      {"hydraulics from 240 degrees lift more than .420, but three of 246 and 247",
       [](const CamRowFields& f) { return f.LifterCode == "H " && f.IntDur >= 240 && f.IntLift <= 420; },
       {{G::SBChevy, 49}, {G::SBChevy, 50}, {G::SBChevy, 54}}},
  };
  for (const Case& c : cases) EXPECT_EQ(CamPlacesWhere(kMake, c.pred), c.rows) << c.what;

  // Ford 429-460 row 42 holds the largest of five fields, SB Chevy row 0 the
  // smallest durations and lifts.
  const CamRowFields top = readCamRow(List(G::Ford429_460)[42]);
  const CamRowFields bottom = readCamRow(List(G::SBChevy)[0]);
  // Every placed row is checked, shared texts once per list, and the centerlines are not compared.
  // The bottom row's lobe separation is not checked, since the catalog low of 104 lies elsewhere.
  for (const auto& [at, f] : PlacedCamFields(kMake)) {
    SCOPED_TRACE(Name(at.first) + " #" + std::to_string(at.second));
    EXPECT_LE(f.IntDur, top.IntDur);
    EXPECT_LE(f.ExhDur, top.ExhDur);
    EXPECT_LE(f.IntLift, top.IntLift);
    EXPECT_LE(f.ExhLift, top.ExhLift);
    EXPECT_LE(f.LobeSep, top.LobeSep);
    EXPECT_GE(f.IntDur, bottom.IntDur);
    EXPECT_GE(f.ExhDur, bottom.ExhDur);
    EXPECT_GE(f.IntLift, bottom.IntLift);
    EXPECT_GE(f.ExhLift, bottom.ExhLift);
  }

  // Two cams are listed with the same figures under two lifter codes.
  EXPECT_EQ(CamTextsAlikeButTheLifterCode(kMake),
            (std::set<std::set<std::string_view>>{{List(G::SBChevy)[70], List(G::SBChevy)[80]},
                                                  {List(G::BBChevy)[36], List(G::BBChevy)[61]}}));
}

// Neighbouring rows of one lifter group: beyond the two durations the lists
// follow no sort key.
TEST(CatalogsCompetitionCams, NeighboursOfEqualIntakeDuration) {
  // The counters are nested: each check after the first sees only the pairs that passed the one
  // before. 221 pairs give 126 with a longer exhaust and 95 with an equal one, so none has a
  // shorter one. Of the 95, 71 have a rising lift, 4 a falling one and 20 an equal one. Of those
  // 20, 7 have a rising exhaust lift and 2 a falling one, leaving 11, split into 5 tighter and 6
  // wider.
  int sameIntake = 0, longerExhaust = 0, sameExhaust = 0, liftRises = 0, liftEqual = 0, exhaustLiftRises = 0;
  Places liftFalls, exhaustLiftFalls, tighter, wider;
  // at is the place of the second row; a and b hold the fields of the first and second rows.
  for (const auto& [at, a, b] : CamEqualIntakeNeighboursOf(kMake)) {
    ++sameIntake;
    if (b.ExhDur > a.ExhDur) ++longerExhaust;
    if (b.ExhDur != a.ExhDur) continue;
    ++sameExhaust;
    if (b.IntLift > a.IntLift) ++liftRises;
    if (b.IntLift < a.IntLift) liftFalls.push_back(at);
    if (b.IntLift != a.IntLift) continue;
    ++liftEqual;
    if (b.ExhLift > a.ExhLift) ++exhaustLiftRises;
    if (b.ExhLift < a.ExhLift) exhaustLiftFalls.push_back(at);
    // Pairs that get past here match in both durations and both lifts. An equal lobe separation is
    // counted as wider, not tighter.
    if (b.ExhLift != a.ExhLift) continue;
    (b.LobeSep < a.LobeSep ? tighter : wider).push_back(at);
  }
  EXPECT_EQ(sameIntake, 221);
  EXPECT_EQ(longerExhaust, 126);
  EXPECT_EQ(sameExhaust, 95);
  EXPECT_EQ(liftRises, 71);
  EXPECT_EQ(liftEqual, 20);
  EXPECT_EQ(exhaustLiftRises, 7);
  // Each place is the second row of its pair.
  EXPECT_EQ(liftFalls, (Places{{G::SBChevy, 15}, {G::SBChevy, 99}, {G::SBChevy, 121}, {G::SBChevy, 134}}));
  EXPECT_EQ(exhaustLiftFalls, (Places{{G::SBChevy, 52}, {G::BBChevy, 90}}));
  EXPECT_EQ(tighter, (Places{{G::SBChevy, 30}, {G::SBChevy, 41}, {G::SBChevy, 57}, {G::SBChevy, 148},
                             {G::SBChevy, 152}}));
  EXPECT_EQ(wider, (Places{{G::BBChevy, 24}, {G::BBChevy, 50}, {G::BBChevy, 105}, {G::BBChevy, 127}, {G::BBChevy, 128},
                           {G::BBChevy, 130}}));
}
