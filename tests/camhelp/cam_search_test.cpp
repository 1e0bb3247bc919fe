/*
 * Tests the camshaft search helpers on catalog lists from camRows and on small lists built in the
 * test. FindLifterGroup gives the list indices of the rows with one lifter code. DurSearch picks a
 * row from typed intake and exhaust durations read as numbers. LiftSearch picks a row from typed
 * lifts compared as text and also returns its candidate rows, and MessageOf maps each SearchNote
 * to a text and a title. Most tests feed a table of Case entries through ExpectDuration or
 * ExpectLift, which compare the whole outcome and label each failure with the case's description.
 */
#include "camhelp/cam_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;

namespace plemvar {
// Outcomes in failure messages.
void PrintTo(const SearchOutcome& o, std::ostream* os) {
  *os << "{row " << o.row << ", note " << static_cast<int>(o.note) << (o.keepHighlight ? ", kept" : "")
      << (o.clearAfterNote ? ", cleared after" : "") << "}";
}
}  // namespace plemvar

namespace {

using enum LifterType;
// Engine name for the small-block Chevy lists, passed to camRows together with a maker.
constexpr const char* kSBChevy = "SB Chevy - small journal";

// The outcomes as a user sees them.
SearchOutcome Row(int row) { return SearchOutcome{false, row, SearchNote::None, false}; }
// A note with row -1 unless a row is given; TooMuchLift and NoLifterType are expected this way.
SearchOutcome Note(SearchNote note, int row = -1) { return SearchOutcome{false, row, note, false}; }
// The only expected outcome with its first field set; the empty-box check reports it with row -1.
const SearchOutcome kMissingData{true, -1, SearchNote::MissingData, false};
const SearchOutcome kNoLifterType = Note(SearchNote::NoLifterType);
// The group's first row with the note and the last field set, expected when the typed duration
// lies below every duration of the group.
SearchOutcome Mildest(int row) { return SearchOutcome{false, row, SearchNote::MildestTooRadical, true}; }
const SearchOutcome kTooMuchLift = Note(SearchNote::TooMuchLift);

// One table entry. The typed strings reach the search unparsed, so the reading of the text is
// tested along with the choice of row.
struct Case {
  const char* what;
  LifterType lifter;
  const char* first;   // intake duration or lift, as typed
  const char* second;  // exhaust duration or lift, as typed
  SearchOutcome outcome;
};

// Calls DurSearch once per case against the same list; a mismatch is reported with the case's
// description and does not stop the remaining cases.
void ExpectDuration(CamList rows, const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(DurSearch(rows, c.lifter, c.first, c.second), c.outcome) << c.what;
}
// LiftSearch returns a LiftSearchOutcome that also holds the candidate rows; converting it to
// SearchOutcome keeps only the fields that the Case tables name.
void ExpectLift(CamList rows, const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<SearchOutcome>(LiftSearch(rows, c.lifter, c.first, c.second)), c.outcome) << c.what;
}

// A list of rows built in the test: durations and lifts, one lifter code.
std::string CamRowOf(int intDur, int exhDur, int intLift, int exhLift, const char* code) {
  // With a two-character code the row is 40 characters: durations at columns 1 to 7, lifts at 11
  // to 17 and the code from column 38. For example, CamRowOf(202, 208, 492, 488, "H ") gives "
  // 202/208   492/488   110/110   110    H ", the same shape as the Isky rows asserted below.
  char buf[64];
  std::snprintf(buf, sizeof buf, " %3d/%3d   %3d/%3d   110/110   110    %s", intDur, exhDur, intLift, exhLift, code);
  return buf;
}
// store owns the row strings and views holds string_views into them, so an OwnList must outlive
// every CamList taken from it.
struct OwnList {
  std::vector<std::string> store;
  std::vector<std::string_view> views;
  void add(std::string row) { store.push_back(std::move(row)); }
  CamList rows() {
    // Rebuilt on each call, so the views cover every row added so far.
    views.assign(store.begin(), store.end());
    return views;
  }
};

// ---- The lifter groups ---------------------------------------------------------

TEST(CamSearchGroups, RowsOfTheLifterCodeOnly) {
  // Ultradyne's small-block Chevy list: H 0-20, HR 21-30, M 31-43, R 44-79,
  // S 80-105.
  const CamList u = camRows("Ultradyne", kSBChevy);
  // The row count pins the layout that the expected row numbers below rely on.
  ASSERT_EQ(u.size(), 106u);
  // Gives the first and last index of a group, or (-1, -1) when it is empty; this shows the ends
  // of the run but not whether it has gaps, which the size check covers.
  const auto span = [&u](LifterType l) {
    std::vector<int> g = FindLifterGroup(u, l);
    return g.empty() ? std::pair{-1, -1} : std::pair{g.front(), g.back()};
  };
  EXPECT_EQ(span(Hydraulic), (std::pair{0, 20}));
  EXPECT_EQ(span(HydraulicRoller), (std::pair{21, 30}));
  EXPECT_EQ(span(Roller), (std::pair{44, 79}));
  EXPECT_EQ(span(Solid), (std::pair{80, 105}));
  // 36 rows from 44 to 79 inclusive means the roller group has no gap and takes none of the M rows
  // 31 to 43.
  EXPECT_EQ(FindLifterGroup(u, Roller).size(), 36u);

  // "M ", "HM" and a 39-character row ending in a blank and "R" belong to none.
  OwnList l;
  // An "M " code and an "HM" code match none of the groups, not even Hydraulic by the H in "HM".
  l.add(CamRowOf(220, 230, 500, 510, "M "));
  l.add(CamRowOf(220, 230, 500, 510, "HM"));
  // Cutting to 38 characters and appending "R" puts the R at column 38 with nothing after it; such
  // a row must not count as a roller.
  l.add(CamRowOf(250, 260, 600, 610, "R ").substr(0, 38) + "R");
  EXPECT_TRUE(FindLifterGroup(l.rows(), Roller).empty());
  EXPECT_TRUE(FindLifterGroup(l.rows(), Hydraulic).empty());
  EXPECT_TRUE(FindLifterGroup(l.rows(), HydraulicRoller).empty());
  // An empty list gives an empty group rather than failing.
  EXPECT_TRUE(FindLifterGroup({}, Hydraulic).empty());
}

// ---- The duration search -------------------------------------------------------

TEST(CamDurationSearch, UltradyneSmallBlockChevy) {
  const CamList u = camRows("Ultradyne", kSBChevy);
  ASSERT_EQ(u.size(), 106u);
  // When rows share the typed intake duration, the exhaust duration chooses the equal row, else
  // the greatest below, else the smallest. Without an equal intake, the last group row below the
  // typed value wins whatever E is, and a value below the first row gives Mildest with that row.
  // Example: 221 with E 225 falls between 221/221 at row 8 and 221/230 at row 9, so row 8.
  ExpectDuration(u, {
      {"the group's first row", Hydraulic, "192", "199", Row(0)},
      {"one row with the duration, E plays no part", Hydraulic, "227", "100", Row(10)},
      {"between two durations: the last row below", Hydraulic, "250", "0", Row(17)},
      {"just above a row", Hydraulic, "192.5", "199", Row(0)},
      {"two solids 243/251: the first with E", Solid, "243", "251", Row(82)},
      {"221/221 and 221/230: E picks the second", Hydraulic, "221", "230", Row(9)},
      {"E between them: the greatest below", Hydraulic, "221", "225", Row(8)},
      {"E above both: the greatest", Hydraulic, "221", "300", Row(9)},
      {"E below both: the smallest", Hydraulic, "221", "200", Row(8)},
      {"above the whole group: its last row", Hydraulic, "300", "300", Row(20)},
      {"above every hydraulic roller", HydraulicRoller, "260", "0", Row(30)},
      {"below the group's first row", Hydraulic, "190", "199", Mildest(0)},
      {"below the first roller", Roller, "200", "200", Mildest(44)},
      {"two solids of 251: the first with E", Solid, "251", "259", Row(90)},
      {"two solids 247/255", Solid, "247", "255", Row(85)},
      {"solid 249 with E 257: 249/257", Solid, "249", "257", Row(89)},
      {"the roller group's last durations", Roller, "288", "296", Row(79)},
      {"rollers 249/259 twice", Roller, "249", "259", Row(47)},
      {"the M rows are never searched", Hydraulic, "276", "280", Row(20)},
  });
}

// Empty boxes give MissingData before anything is read. Other text is read as its leading digits
// with blanks skipped, so "227deg" and "2 27" both give 227, "3e2" gives 3, and text without
// digits falls below the mildest row. Oversized numbers land above the whole group instead of
// failing.
TEST(CamDurationSearch, WhateverIsTyped) {
  const CamList u = camRows("Ultradyne", kSBChevy);
  ExpectDuration(u, {
      {"intake empty", Hydraulic, "", "199", kMissingData},
      {"exhaust empty", Hydraulic, "199", "", kMissingData},
      {"a blank is text and reads 0", Hydraulic, " ", " ", Mildest(0)},
      {"letters read 0", Hydraulic, "abc", "def", Mildest(0)},
      {"a negative duration", Hydraulic, "-250", "0", Mildest(0)},
      {"digits then letters", Hydraulic, "227deg", "x", Row(10)},
      {"blanks inside are skipped", Hydraulic, "2 27", "", kMissingData},
      {"blanks inside are skipped", Hydraulic, "2 27", "0", Row(10)},
      {"a huge number", Hydraulic, "99999999999999999999", "1", Row(20)},
      {"beyond a double", Hydraulic, std::string(400, '9').c_str(), "1", Row(20)},
      {"an exponent is not read", Hydraulic, "3e2", "1", Mildest(0)},
  });
}

// An empty list, or a maker without the lifter type, gives NoLifterType; an empty box still gives
// MissingData first.
TEST(CamDurationSearch, ListsWithoutTheLifterType) {
  // Edelbrock has hydraulics only outside the small-block Chevy.
  const CamList e = camRows("Edelbrock", "Ford 289-302");
  ASSERT_FALSE(e.empty());
  for (LifterType l : {Solid, Roller, HydraulicRoller}) EXPECT_EQ(DurSearch(e, l, "214", "224"), kNoLifterType);
  EXPECT_EQ(DurSearch(e, Hydraulic, "214", "224"), Row(1));
  EXPECT_EQ(DurSearch({}, Hydraulic, "214", "224"), kNoLifterType);
  // The empty boxes are reported before the missing group.
  EXPECT_EQ(DurSearch({}, Hydraulic, "", "224"), kMissingData);
}

// A list whose lifter group does not stand in one run still gives rows of the
// group only, in list order.
TEST(CamDurationSearch, AGroupInPieces) {
  // Rows of two codes alternate, so the hydraulic group is rows 0, 2 and 4, and the results are
  // list indices, not positions inside the group.
  OwnList l;
  l.add(CamRowOf(200, 210, 450, 460, "H "));  // 0
  l.add(CamRowOf(230, 240, 500, 510, "S "));  // 1
  l.add(CamRowOf(210, 220, 470, 480, "H "));  // 2
  l.add(CamRowOf(240, 250, 520, 530, "S "));  // 3
  l.add(CamRowOf(220, 230, 490, 500, "H "));  // 4
  // For example, 205 lies between 200 at row 0 and 210 at row 2, so the last row below is row 0,
  // while 210 matches row 2 exactly.
  ExpectDuration(l.rows(), {
      {"between the first two", Hydraulic, "205", "0", Row(0)},
      {"exactly the second", Hydraulic, "210", "0", Row(2)},
      {"above all", Hydraulic, "250", "0", Row(4)},
      {"solids", Solid, "235", "0", Row(1)},
  });
}

// Crane's small-block Chevy list: H 0-36 (184 to 256), HR 37-53, R 54-102,
// S 103-123. Rows 13 to 16 have intake 222 (222/222 to 222/234), row 17 226.
TEST(CamDurationSearch, CraneSmallBlockChevy) {
  const CamList c = camRows("Crane", kSBChevy);
  ASSERT_EQ(c.size(), 124u);
  // Intake 222 with E 240 lies above every exhaust of rows 13 to 16, so the greatest below,
  // 222/234 at row 16, is chosen. 212 has no equal row and gives row 9 whatever E is.
  ExpectDuration(c, {
      {"four rows of 222: E 222 picks the first", Hydraulic, "222", "222", Row(13)},
      {"four rows of 222: E 234 picks the last", Hydraulic, "222", "234", Row(16)},
      {"E above every 222: the greatest below", Hydraulic, "222", "240", Row(16)},
      {"E below every 222: the smallest", Hydraulic, "222", "221", Row(13)},
      {"212: the last row below, E plays no part", Hydraulic, "212", "999", Row(9)},
      {"212 with another E", Hydraulic, "212", "0", Row(9)},
      {"the group's first row, alone with 184", Hydraulic, "184", "0", Row(0)},
      {"between 222 and 226", Hydraulic, "222.5", "234", Row(16)},
      {"228/228 twice: the first", Hydraulic, "228", "228", Row(19)},
      {"below the mildest", Hydraulic, "180", "194", Mildest(0)},
      {"above the wildest", Hydraulic, "260", "260", Row(36)},
      {"the first hydraulic roller", HydraulicRoller, "184", "194", Row(37)},
      {"the second hydraulic roller of 184", HydraulicRoller, "184", "204", Row(38)},
      {"a hydraulic roller between", HydraulicRoller, "225", "0", Row(45)},
      {"the first two rollers share 228", Roller, "228", "244", Row(55)},
      {"and the first of them", Roller, "228", "236", Row(54)},
      {"the 280/276 roller", Roller, "280", "276", Row(89)},
      {"rollers 288/292 to 288/298", Roller, "288", "294", Row(101)},
      {"the last solid", Solid, "300", "0", Row(123)},
  });
}

// Crane's Ford 351-400 list begins with two hydraulics of 192, 192/198 and
// 192/204: the exhaust duration chooses between exactly those rows.
TEST(CamDurationSearch, CraneFord351StartsWithTwo192s) {
  // The tied rows start at row 0, which checks the exhaust choice at the very start of the list.
  const CamList c = camRows("Crane", "Ford 351-400");
  ExpectDuration(c, {
      {"E 204", Hydraulic, "192", "204", Row(1)},
      {"E 198", Hydraulic, "192", "198", Row(0)},
  });
}

// Competition Cams' small-block Chevy list, the longest of the catalog: H 0-57
// (192 to 253), HR 58-79, R 80-124, S 125-169.
TEST(CamDurationSearch, CompetitionCamsSmallBlockChevy) {
  const CamList c = camRows("Competition Cams", kSBChevy);
  ASSERT_EQ(c.size(), 170u);
  // Rows 20 to 22 are 218/212, 218/218 and 218/220. E 215 takes 212 at row 20 as the greatest
  // below, and E 200 lies below all three, so it takes the smallest, also row 20.
  ExpectDuration(c, {
      {"218/212, 218/218, 218/220: E 218", Hydraulic, "218", "218", Row(21)},
      {"E 215: the greatest below", Hydraulic, "218", "215", Row(20)},
      {"E 225: the greatest below", Hydraulic, "218", "225", Row(22)},
      {"E 200: the smallest", Hydraulic, "218", "200", Row(20)},
      {"five rows of 246: the first 246/256", Hydraulic, "246", "256", Row(51)},
      {"253/253 twice", Hydraulic, "253", "253", Row(56)},
      {"between 240 and 246", Hydraulic, "245", "0", Row(48)},
      {"above every hydraulic", Hydraulic, "260", "0", Row(57)},
      {"below every hydraulic", Hydraulic, "190", "0", Mildest(0)},
      {"below every hydraulic roller", HydraulicRoller, "199", "0", Mildest(58)},
      {"the last roller", Roller, "288", "300", Row(124)},
      {"the last solid", Solid, "276", "280", Row(169)},
      {"above every solid", Solid, "290", "0", Row(169)},
  });
}

// Rows of the typed duration at the very start of the list: the exhaust
// duration chooses among exactly those rows, in the one list where they do
// not stand in ascending exhaust order.
TEST(CamDurationSearch, IskyFord429StartsWithTwo202s) {
  // These rows run 208 then 202, so the choice goes by exhaust value, not by list position: E 205
  // takes row 1 (202) and E 210 takes row 0 (208).
  const CamList i = camRows("Isky", "Ford 429-460");
  ASSERT_EQ(i[0], " 202/208   492/488   110/110   110    H ");
  ASSERT_EQ(i[1], " 202/202   492/492   106/118   112    H ");
  ExpectDuration(i, {
      {"E 208", Hydraulic, "202", "208", Row(0)},
      {"E 202", Hydraulic, "202", "202", Row(1)},
      {"E 205: the greatest below", Hydraulic, "202", "205", Row(1)},
      {"E 210: the greatest below", Hydraulic, "202", "210", Row(0)},
      {"E 200: the smallest", Hydraulic, "202", "200", Row(1)},
  });
}

// Lunati's big-block Chevy list holds two hydraulics 230/230, rows 9 and 10:
// equally near to any typed exhaust duration, the earlier one is chosen.
TEST(CamDurationSearch, LunatiBigBlockTwin230s) {
  // The twin rows tie for every typed exhaust, and the earlier row wins whether E is equal, above
  // or below.
  const CamList l = camRows("Lunati", "BB Chevy - cast iron");
  ASSERT_EQ(l[9].substr(0, 8), " 230/230");
  ASSERT_EQ(l[10].substr(0, 8), " 230/230");
  ExpectDuration(l, {
      {"E 230: the first", Hydraulic, "230", "230", Row(9)},
      {"E 231: the first of the greatest below", Hydraulic, "230", "231", Row(9)},
      {"E 229: the first of the smallest", Hydraulic, "230", "229", Row(9)},
  });
}

// For each list, both searches report NoLifterType for every lifter type the list lacks.
TEST(CamDurationSearch, CatalogListsWithoutALifterType) {
  const struct {
    const char* make;
    const char* engine;
    std::vector<LifterType> absent;
  } lists[] = {
      {"Crower", "Ford 351W", {HydraulicRoller}},
      {"Isky", "Ford 351W", {HydraulicRoller, Roller, Solid}},
      {"Edelbrock", "Mopar A block", {HydraulicRoller, Roller, Solid}},
      {"Edelbrock", kSBChevy, {Roller, Solid}},
  };
  for (const auto& l : lists) {
    const CamList rows = camRows(l.make, l.engine);
    ASSERT_FALSE(rows.empty()) << l.make;
    for (LifterType t : l.absent) {
      EXPECT_EQ(DurSearch(rows, t, "230", "230"), kNoLifterType) << l.make << " " << l.engine;
      EXPECT_EQ(static_cast<SearchOutcome>(LiftSearch(rows, t, "500", "500")), kNoLifterType) << l.make;
    }
  }
  // Crower's small-block Chevy "HM" grinds belong to no group.
  const CamList crower = camRows("Crower", kSBChevy);
  // No row returned for any group may carry the "HM" code at column 38.
  for (LifterType t : {Hydraulic, HydraulicRoller, Roller, Solid})
    for (int i : FindLifterGroup(crower, t)) EXPECT_NE(crower[i].substr(38), "HM");
}

// ---- The lift search -----------------------------------------------------------

TEST(CamLiftSearch, UltradyneSmallBlockChevy) {
  // Hydraulic intake lifts: 393 401 432 420 430 443 454 455 454 454 455 485
  // 497 500 507 513 520 530 540 551 535 (rows 0 to 20).
  const CamList u = camRows("Ultradyne", kSBChevy);
  // Lifts compare as text, not as numbers. "0.450" and " 454" sort below "393" because '0' and a
  // blank come before '3', "4500" sorts between "443" and "454", and letters sort above every
  // digit. Without an equal lift, the earliest row of the greatest lift below is taken, so 460
  // gives row 7 (455) rather than row 10. Among rows of the typed lift, an X above all takes the
  // last of them, row 9.
  ExpectLift(u, {
      {"one row with the lift", Hydraulic, "432", "0", Row(2)},
      {"three rows 454/454: the first", Hydraulic, "454", "454", Row(6)},
      {"X above them all: the last in order", Hydraulic, "454", "600", Row(9)},
      {"X below them all: the first", Hydraulic, "454", "400", Row(6)},
      {"no exact lift: the earliest of the greatest below", Hydraulic, "460", "0", Row(7)},
      {"no exact lift, between far rows", Hydraulic, "545", "999", Row(18)},
      {"above every lift", Hydraulic, "999", "0", Row(19)},
      {"below every lift", Hydraulic, "300", "300", kTooMuchLift},
      {"typed with a point: below every text", Hydraulic, "0.450", "0.450", kTooMuchLift},
      {"four digits: between 443 and 454 as text", Hydraulic, "4500", "0", Row(5)},
      {"a leading blank is below every text", Hydraulic, " 454", "454", kTooMuchLift},
      {"letters are above every text", Hydraulic, "abc", "0", Row(19)},
      {"rollers 556/556 twice", Roller, "556", "556", Row(44)},
      {"a solid with two equal lifts", Solid, "518", "530", Row(82)},
      {"solids 530/530, 530/546 and 530/551: X 540", Solid, "530", "540", Row(88)},
      {"solids 530/530, 530/546 and 530/551: X 550", Solid, "530", "550", Row(89)},
      {"solids 530/551 twice", Solid, "530", "551", Row(90)},
  });
}

// Crane's small-block Chevy hydraulics: intake lifts 378 404 398 390 412 412
// 427 440 440 440 454 454 450 447 462 462 467 472 477 480 480 390 480 476 390
// 390 497 390 390 520 512 480 505 519 519 523 525 (rows 0 to 36).
TEST(CamLiftSearch, CraneSmallBlockChevy) {
  const CamList c = camRows("Crane", kSBChevy);
  ASSERT_EQ(c.size(), 124u);
  // 480 matches rows 19, 20, 22 and 31. X 494 takes row 22, whose exhaust is the greatest below
  // 494, and X 500 takes row 31, the last candidate. 445 has no equal row and gives row 7, the
  // earliest 440, for every X.
  ExpectLift(c, {
      {"four rows of 480: X 494", Hydraulic, "480", "494", Row(22)},
      {"four rows of 480: X 494.5, the greatest below", Hydraulic, "480", "494.5", Row(22)},
      {"four rows of 480: X 500, above them all", Hydraulic, "480", "500", Row(31)},
      {"four rows of 480: X 480, the first", Hydraulic, "480", "480", Row(19)},
      {"six rows 390/410: the first", Hydraulic, "390", "410", Row(3)},
      {"six rows 390/410, X above: the last", Hydraulic, "390", "500", Row(28)},
      {"454/454 and 454/480: X 470", Hydraulic, "454", "470", Row(10)},
      {"454/454 and 454/480: X 480", Hydraulic, "454", "480", Row(11)},
      {"454/454 and 454/480: X 479.5", Hydraulic, "454", "479.5", Row(10)},
      {"454/454 and 454/480: X above", Hydraulic, "454", "490", Row(11)},
      {"454/454 and 454/480: X below", Hydraulic, "454", "300", Row(10)},
      {"445: the first 440 below, whatever X", Hydraulic, "445", "999", Row(7)},
      {"445 with X 454", Hydraulic, "445", "454", Row(7)},
      {"445 with X 0", Hydraulic, "445", "0", Row(7)},
      {"the earliest of the greatest below 481", Hydraulic, "481", "0", Row(19)},
      {"above every lift", Hydraulic, "600", "0", Row(36)},
      {"below every lift", Hydraulic, "370", "400", kTooMuchLift},
      {"typed with a point", Hydraulic, "0.450", "0.450", kTooMuchLift},
      {"four digits: just above 450 as text", Hydraulic, "4500", "0", Row(12)},
      {"rollers 535/534 and 535/525 in exhaust order: X 530", Roller, "535", "530", Row(57)},
      {"X 534", Roller, "535", "534", Row(54)},
      {"X 500", Roller, "535", "500", Row(57)},
      {"three rollers 625/625", Roller, "625", "625", Row(71)},
      {"five rollers of 670: X 640 above them all", Roller, "670", "640", Row(80)},
      {"rollers 762/747 twice", Roller, "762", "747", Row(99)},
      {"above every roller: the earliest 762", Roller, "800", "0", Row(99)},
  });
  // The candidates: exactly the rows with the typed lift, the one with the
  // greatest exhaust lift last.
  const struct {
    LifterType lifter;
    const char* lift;
    std::vector<int> rows;
    int last;
  } sets[] = {
      {Hydraulic, "480", {19, 20, 22, 31}, 31},
      {Roller, "670", {70, 75, 80, 81, 84}, 80},
      {Hydraulic, "445", {7}, 7},
  };
  // The candidate list must end with the row of the greatest exhaust lift; sorting then compares
  // the rows regardless of the order LiftSearch gave. With no equal lift, as for 445, only the
  // chosen row is a candidate.
  for (const auto& s : sets) {
    // X "999" lies above every exhaust lift here, and the candidates do not depend on X.
    std::vector<int> found = LiftSearch(c, s.lifter, s.lift, "999").candidates;
    ASSERT_FALSE(found.empty()) << s.lift;
    EXPECT_EQ(found.back(), s.last) << s.lift;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, s.rows) << s.lift;
  }
}

TEST(CamLiftSearch, CompetitionCamsSmallBlockChevy) {
  const CamList c = camRows("Competition Cams", kSBChevy);
  ASSERT_EQ(c.size(), 170u);
  // 470 matches rows 27, 31 and 32, with exhausts 498, 470 and 490; in exhaust order that is 31,
  // 32, 27, so X 495 takes row 32 and X 460 takes the smallest, row 31.
  ExpectLift(c, {
      {"four rows 525/525", Hydraulic, "525", "525", Row(53)},
      {"four rows 525/525, X above: the last", Hydraulic, "525", "600", Row(57)},
      {"470/498, 470/470, 470/490 in exhaust order: X 495", Hydraulic, "470", "495", Row(32)},
      {"X 498", Hydraulic, "470", "498", Row(27)},
      {"X 480", Hydraulic, "470", "480", Row(31)},
      {"X 460", Hydraulic, "470", "460", Row(31)},
      {"X 500", Hydraulic, "470", "500", Row(27)},
      {"no 445: the 444 below", Hydraulic, "445", "0", Row(14)},
      {"four digits: 4500 lies above 444 as text", Hydraulic, "4500", "0", Row(14)},
      {"above every lift: the earliest 525", Hydraulic, "600", "0", Row(53)},
      {"below every lift", Hydraulic, "380", "0", kTooMuchLift},
      {"634/620 and 634/622: X 621", Roller, "634", "621", Row(105)},
      {"X 625", Roller, "634", "625", Row(106)},
  });
}

// The lift search checks the empty boxes and the lifter group the same way as the duration search
// does.
TEST(CamLiftSearch, EmptyBoxesAndMissingGroups) {
  const CamList u = camRows("Ultradyne", kSBChevy);
  ExpectLift(u, {
      {"intake lift empty", Hydraulic, "", "454", kMissingData},
      {"exhaust lift empty", Hydraulic, "454", "", kMissingData},
  });
  const CamList e = camRows("Edelbrock", "Ford 289-302");
  for (LifterType l : {Solid, Roller, HydraulicRoller})
    EXPECT_EQ(static_cast<SearchOutcome>(LiftSearch(e, l, "472", "496")), kNoLifterType);
  EXPECT_EQ(static_cast<SearchOutcome>(LiftSearch({}, Hydraulic, "472", "496")), kNoLifterType);
}

// Candidates are ordered by their exhaust lift text; X chooses the equal one,
// else the greatest below, else the smallest.
TEST(CamLiftSearch, CandidatesInOrderOfExhaustLift) {
  // Five rollers share intake lift 670 with exhausts 625, 615, 630, 615 and 625.
  OwnList l;
  l.add(CamRowOf(250, 260, 670, 625, "R "));  // 0
  l.add(CamRowOf(252, 262, 670, 615, "R "));  // 1
  l.add(CamRowOf(254, 264, 670, 630, "R "));  // 2
  l.add(CamRowOf(256, 266, 670, 615, "R "));  // 3
  l.add(CamRowOf(258, 268, 670, 625, "R "));  // 4
  const CamList rows = l.rows();
  const LiftSearchOutcome o = LiftSearch(rows, Roller, "670", "640");
  // Candidates sort by exhaust, with equal exhausts kept in list order: 615 (rows 1 and 3), 625
  // (rows 0 and 4), then 630 (row 2). X 640 lies above all of them, so row 2 is chosen.
  EXPECT_EQ(o.candidates, (std::vector<int>{1, 3, 0, 4, 2}));
  EXPECT_EQ(o.row, 2);
  // An equal X takes the first of its ties, but the greatest below takes the last one in order: X
  // 620 gives row 3, not row 1.
  ExpectLift(rows, {
      {"equal: the first in order", Roller, "670", "625", Row(0)},
      {"between", Roller, "670", "620", Row(3)},
      {"below all", Roller, "670", "600", Row(1)},
      {"exactly the greatest", Roller, "670", "630", Row(2)},
  });
}

// The catalog lists hold at most 14 rows of one lifter code with one intake
// lift; 49 are chosen among, 50 and more are a failed search that leaves the
// group's last row highlighted.
TEST(CamLiftSearch, ManyRowsWithTheTypedLift) {
  // Each list has a mild row 0, then n rows of intake 500 with exhausts 400 up to 400+n-1 in rows
  // 1 to n, a hydraulic 600 at row n+1 and a solid of 500. With n = 49, X 410 matches exhaust 410
  // at i = 10, which is row 11. With 50 or more rows, the search fails and reports row n+1, the
  // group's last row.
  for (int n : {49, 50, 51, 120}) {
    SCOPED_TRACE(n);
    OwnList l;
    l.add(CamRowOf(200, 210, 400, 410, "H "));
    for (int i = 0; i < n; ++i) l.add(CamRowOf(220, 230, 500, 400 + i, "H "));
    l.add(CamRowOf(260, 270, 600, 610, "H "));
    // The solid's lift equals the typed lift, so a candidate count of exactly n shows that rows of
    // other codes are left out.
    l.add(CamRowOf(260, 270, 500, 610, "S "));
    const CamList rows = l.rows();
    const LiftSearchOutcome o = LiftSearch(rows, Hydraulic, "500", "410");
    if (n <= 49) {
      EXPECT_EQ(o.row, 11);
      EXPECT_EQ(o.note, SearchNote::None);
      EXPECT_EQ(o.candidates.size(), static_cast<size_t>(n));
    } else {
      EXPECT_EQ(o.note, SearchNote::SearchFailed);
      EXPECT_EQ(o.row, n + 1);
      // The text is compared exactly as MessageOf returns it, spelling included.
      EXPECT_EQ(MessageOf(o.note).text,
                "An error occured while searching for a camshaft.  Please check your data and try again.");
      EXPECT_EQ(MessageOf(o.note).title, "Error");
    }
  }
}

// Checks the text and title of each of the other notes, compared exactly as MessageOf returns
// them.
TEST(CamSearchMessages, TextsAndTitles) {
  const struct {
    SearchNote note;
    const char* text;
    const char* title;
  } notes[] = {
      {SearchNote::MissingData, "You must enter your Cam's lobe lifts in order to search the database.", "Missing Data"},
      {SearchNote::NoLifterType, "There are no cams of that lifter type made by this manufacturer", "Error"},
      {SearchNote::MildestTooRadical,
       "The mildest cam available from that manufaturer is still too radical for your application",
       "Choose another manufaturer"},
      {SearchNote::TooMuchLift, "All of the cams from this manufacturer have too much lift", ""},
  };
  for (const auto& n : notes) {
    EXPECT_EQ(MessageOf(n.note).text, n.text);
    EXPECT_EQ(MessageOf(n.note).title, n.title);
  }
}

}  // namespace
