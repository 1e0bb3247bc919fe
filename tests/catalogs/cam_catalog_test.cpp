#include "catalogs/cams/cam_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"
#include "cam_rows_printed.h"
#include "catalog_facts.h"

using namespace plemvar;

namespace {

using G = CatalogEngineGroup;

// One representative key per group.
std::string_view KeyOf(G g) {
  switch (g) {
    case G::SBChevy: return engine_keys::SBChevySmallJournal;
    case G::BBChevy: return engine_keys::BBChevyCastIron;
    case G::Ford289_302: return engine_keys::Ford289_302;
    case G::Ford351W: return engine_keys::Ford351W;
    case G::Ford351_400: return engine_keys::Ford351_400;
    case G::FordFE: return engine_keys::FordFE;
    case G::Ford429_460: return engine_keys::Ford429_460;
    case G::MoparA: return engine_keys::MoparA;
    case G::MoparBRB: return engine_keys::MoparB;
  }
  return {};
}

std::vector<std::string_view> Rows(std::string_view make, std::string_view key) {
  auto rows = camRows(make, key);
  return {rows.begin(), rows.end()};
}

// The lifter code a list is ordered by. The 39-character roller rows of some
// catalogs end in a blank and "R" and stand where the "R " rows stand.
std::string OrderCode(std::string_view row) {
  std::string code(camLifterCode(row));
  return code == " R" ? "R " : code;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The rows whose exhaust duration falls below that of the row before at equal
// intake duration, as the maker lists them: set apart from the exhaust order
// in the make's file in makers/cams.
bool IsExhaustOrderException(std::string_view make, G group, std::size_t row) {
  for (const cam_rows_printed::PrintedCamMake& m : cam_rows_printed::PrintedMakes())
    if (m.make == make)
      for (const cam_rows_printed::CamApart& a : m.apart)
        if (a.rule == cam_rows_printed::CamRule::ExhaustOrder && a.group == group && a.index == row) return true;
  return false;
}

}  // namespace

TEST(CatalogsEngineGroup, EveryKeyMapsToItsGroup) {
  const std::pair<std::string_view, G> cases[] = {
      {"SB Chevy - small journal", G::SBChevy}, {"SB Chevy - big journal", G::SBChevy},
      {"BB Chevy - cast iron", G::BBChevy},     {"BB Chevy - Aluminum", G::BBChevy},
      {"Ford 289-302", G::Ford289_302},         {"Ford 351W", G::Ford351W},
      {"Ford 351-400", G::Ford351_400},         {"Ford FE block", G::FordFE},
      {"Ford 429-460", G::Ford429_460},         {"Mopar A block", G::MoparA},
      {"Mopar B block", G::MoparBRB},           {"Mopar RB Block", G::MoparBRB},
  };
  for (const auto& [key, group] : cases) EXPECT_EQ(catalogEngineGroup(key), group) << key;
  ASSERT_EQ(std::size(cases), engine_keys::All.size());
  for (std::size_t i = 0; i < engine_keys::All.size(); ++i) EXPECT_EQ(engine_keys::All[i], cases[i].first);
}

TEST(CatalogsEngineGroup, OtherTextsBelongToNoGroup) {
  const std::string_view others[] = {
      "", "Mopar RB block", "Mopar B Block", "ford 351W", "FORD FE BLOCK", " Ford 351W", "Ford 351W ",
      "SB Chevy", "Chevy", "Ford 351", "BB Chevy - aluminum", "Mopar A block\r",
  };
  for (std::string_view key : others) {
    EXPECT_FALSE(catalogEngineGroup(key).has_value()) << '"' << key << '"';
    for (const CamMake& make : camMakes()) {
      EXPECT_TRUE(camRows(make.caption, key).empty()) << make.caption << " / \"" << key << '"';
      EXPECT_FALSE(camMakeServes(make.caption, key)) << make.caption << " / \"" << key << '"';
    }
  }
}

TEST(CatalogsCamMakes, FourteenCaptionsInTestOrderStoredAsCaptions) {
  const std::string_view expected[] = {
      "OEM",       "Cam Motion", "Cam Techniques",         "Competition Cams", "Crane",
      "Crower",    "Edelbrock",  "Isky",                   "Lunati",           "Schneider",
      "Super Stock Industries", "TRW", "Ultradyne", "Wolverine",
  };
  auto makes = camMakes();
  ASSERT_EQ(makes.size(), std::size(expected));
  for (std::size_t i = 0; i < makes.size(); ++i) {
    EXPECT_EQ(makes[i].caption, expected[i]);
    EXPECT_EQ(makes[i].makerName, expected[i]);
    EXPECT_EQ(findCamMake(expected[i]), &makes[i]);
  }
  EXPECT_EQ(findCamMake("oem"), nullptr);
  EXPECT_EQ(findCamMake(""), nullptr);
  EXPECT_EQ(findCamMake("Custom"), nullptr);
}

TEST(CatalogsCamMakes, UnknownMakeListsNothing) {
  for (std::string_view key : engine_keys::All) {
    EXPECT_TRUE(camRows("", key).empty());
    EXPECT_TRUE(camRows("oem", key).empty());
    EXPECT_TRUE(camRows("Custom", key).empty());
    EXPECT_FALSE(camMakeServes("Custom", key));
  }
}

TEST(CatalogsCamMakes, CoverageFollowsTheCatalog) {
  // The makes the pickers enable: all but three gaps.
  for (const CamMake& make : camMakes()) {
    for (G g : kCatalogEngineGroups) {
      bool expected = true;
      if (make.caption == "Super Stock Industries") expected = g == G::SBChevy;
      if (make.caption == "Ultradyne") expected = g != G::Ford351W;
      if (make.caption == "Cam Motion") expected = g != G::FordFE;
      EXPECT_EQ(camMakeServes(make.caption, KeyOf(g)), expected) << make.caption << " / " << catalogEngineGroupLabel(g);
      // Every make has a list exactly where it serves.
      EXPECT_EQ(!camRows(make.caption, g).empty(), expected) << make.caption << " / " << catalogEngineGroupLabel(g);
    }
  }
}

TEST(CatalogsCamRows, KeysOfOneGroupShareTheList) {
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {engine_keys::SBChevySmallJournal, engine_keys::SBChevyBigJournal},
      {engine_keys::BBChevyCastIron, engine_keys::BBChevyAluminum},
      {engine_keys::MoparB, engine_keys::MoparRB},
  };
  for (const CamMake& make : camMakes()) {
    for (const auto& [a, b] : pairs) {
      auto ra = camRows(make.caption, a);
      auto rb = camRows(make.caption, b);
      EXPECT_EQ(std::vector<std::string_view>(ra.begin(), ra.end()), std::vector<std::string_view>(rb.begin(), rb.end()))
          << make.caption << " / " << a;
    }
  }
}

// Every row of every make: the fixed columns the rest of the program reads.
TEST(CatalogsCamRows, EveryRowKeepsTheFixedColumns) {
  for (const CamMake& make : camMakes()) {
    for (G g : kCatalogEngineGroups) {
      for (std::string_view row : camRows(make.caption, g)) {
        SCOPED_TRACE(std::string(make.caption) + " / " + std::string(catalogEngineGroupLabel(g)) + " / \"" +
                     std::string(row) + "\"");
        // 40 characters; the only short rows are 39-character roller rows ending " R".
        ASSERT_TRUE(row.size() == 40 || (row.size() == 39 && row.ends_with(" R")));
        EXPECT_EQ(row[0], ' ');
        EXPECT_EQ(row[4], '/');
        EXPECT_EQ(row[14], '/');
        EXPECT_EQ(row[24], '/');
        for (CamColumns c : {kCamIntDur, kCamExhDur, kCamIntLift, kCamExhLift, kCamIntCL, kCamExhCL, kCamLobeSep}) {
          EXPECT_TRUE(IsDigits(Columns(row, c.from, c.to))) << "columns " << c.from << "-" << c.to;
        }
        for (int col : {9, 10, 11, 19, 20, 21, 29, 30, 31, 35, 36, 37}) EXPECT_EQ(row[col - 1], ' ') << col;
      }
    }
  }
}

// The order the cross reference's searches rely on, for every make's lists:
// each lifter code's rows stand together, the codes in ascending order, the
// intake duration never falls within a code, and at equal intake duration the
// exhaust duration never falls (but for the maker's own listed exceptions).
TEST(CatalogsCamRows, EveryListKeepsTheLifterOrder) {
  for (const CamMake& make : camMakes()) {
    for (G g : kCatalogEngineGroups) {
      auto rows = camRows(make.caption, g);
      SCOPED_TRACE(std::string(make.caption) + " / " + std::string(catalogEngineGroupLabel(g)));
      for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string prev = OrderCode(rows[i - 1]);
        const std::string cur = OrderCode(rows[i]);
        EXPECT_LE(prev, cur) << "row " << i << " \"" << rows[i] << '"';
        if (prev == cur) {
          const CamRowFields a = readCamRow(rows[i - 1]);
          const CamRowFields b = readCamRow(rows[i]);
          EXPECT_LE(a.IntDur, b.IntDur) << "row " << i << " \"" << rows[i] << '"';
          if (a.IntDur == b.IntDur && !IsExhaustOrderException(make.caption, g, i)) {
            EXPECT_LE(a.ExhDur, b.ExhDur) << "row " << i << " \"" << rows[i] << '"';
          }
        }
      }
    }
  }
}

// Each row set apart from the exhaust order is needed: its exhaust is shorter
// than the one of the row before it, at the same intake duration and lifter code.
TEST(CatalogsCamRows, EveryRowApartFromTheExhaustOrderIsNeeded) {
  int apart = 0;
  for (const cam_rows_printed::PrintedCamMake& m : cam_rows_printed::PrintedMakes())
    for (const cam_rows_printed::CamApart& a : m.apart) {
      if (a.rule != cam_rows_printed::CamRule::ExhaustOrder) continue;
      ++apart;
      const auto rows = camRows(m.make, a.group);
      ASSERT_TRUE(a.index > 0 && a.index < rows.size()) << m.file << ":" << a.line;
      const CamRowFields before = readCamRow(rows[a.index - 1]), row = readCamRow(rows[a.index]);
      EXPECT_TRUE(OrderCode(rows[a.index - 1]) == OrderCode(rows[a.index]) && before.IntDur == row.IntDur &&
                  row.ExhDur < before.ExhDur)
          << "makers/cams/" << m.file << ":" << a.line << " is not needed";
    }
  EXPECT_GT(apart, 0);
}

// Rows of one lifter group sharing an intake lift: how the sets are counted.
TEST(CatalogsCamRows, RowsSharingAnIntakeLiftFormSets) {
  const struct {
    const char* what;
    std::vector<std::string_view> rows;
    catalog_facts::CamIntakeLiftSets expected;
  } cases[] = {
      {"no two rows share a lift",
       {" 204/214   420/442   107/117   112    H ", " 214/224   440/460   107/117   112    H "},
       {0, 0}},
      {"two rows, the exhaust lift rising",
       {" 204/214   420/442   107/117   112    H ", " 214/224   420/460   107/117   112    H "},
       {1, 0}},
      {"two rows, the exhaust lift falling",
       {" 204/214   420/460   107/117   112    H ", " 214/224   420/442   107/117   112    H "},
       {1, 1}},
      {"an equal exhaust lift does not fall",
       {" 204/214   420/442   107/117   112    H ", " 214/224   420/442   110/110   110    H "},
       {1, 0}},
      {"three rows: the third below the second, above the first",
       {" 204/214   420/440   107/117   112    H ", " 210/220   420/460   107/117   112    H ",
        " 214/224   420/450   107/117   112    H "},
       {1, 1}},
      {"the set's row before, not the list's: another lift stands between",
       {" 204/214   420/440   107/117   112    H ", " 210/220   430/480   107/117   112    H ",
        " 214/224   420/450   107/117   112    H "},
       {1, 0}},
      {"rows apart in the list still form a set",
       {" 204/214   420/460   107/117   112    H ", " 210/220   430/480   107/117   112    H ",
        " 214/224   420/450   107/117   112    H "},
       {1, 1}},
      {"one lift under two lifter codes makes no set",
       {" 224/224   525/525   110/110   110    HR", " 224/224   525/520   110/110   110    R "},
       {0, 0}},
      {"a code no search asks for makes no set",
       {" 200/200   425/425   114/114   114    HM", " 208/214   425/420   114/114   114    HM"},
       {0, 0}},
      {"each lifter group counts its own sets",
       {" 204/214   420/460   107/117   112    H ", " 214/224   420/442   107/117   112    H ",
        " 224/224   525/525   110/110   110    R ", " 230/236   525/564   110/110   110    R ",
        " 240/240   525/525   106/106   106    S ", " 250/250   560/560   106/106   106    S "},
       {2, 1}},
      {"an empty list", {}, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(catalog_facts::CamIntakeLiftSetsOf(c.rows), c.expected) << c.what;
}

// The cross reference's lift search compares intake lifts and orders its
// candidates by exhaust lift; the five makes it lists keep no order of lift:
// over their lists (a text in several lists counted in each), 327 sets of rows
// of one lifter group share an intake lift, and in 94 of them the exhaust lift
// falls somewhere from one row of the set to the next.
// Over every make's lists: the list sizes, and every number of three digits
// within the catalog's spans.
TEST(CatalogsCamRows, WholeCatalogSizesAndSpans) {
  std::size_t rows = 0, longest = 0, shortest = SIZE_MAX;
  std::size_t firstTen = 0;  // the makes before Edelbrock, Crane, Crower and Isky
  for (const CamMake& make : camMakes()) {
    const bool laterMake = make.caption == "Edelbrock" || make.caption == "Crane" || make.caption == "Crower" ||
                           make.caption == "Isky";
    for (G g : kCatalogEngineGroups) {
      const std::size_t n = camRows(make.caption, g).size();
      rows += n;
      if (!laterMake) firstTen += n;
      if (n > 0) {
        longest = std::max(longest, n);
        shortest = std::min(shortest, n);
      }
    }
  }
  EXPECT_EQ(firstTen, 2303u);
  EXPECT_EQ(rows, 2303u + 22u + 480u + 471u + 333u);
  EXPECT_EQ(longest, 170u);
  EXPECT_EQ(shortest, 1u);
  EXPECT_EQ(camRows("Competition Cams", engine_keys::SBChevySmallJournal).size(), 170u);

  struct Span {
    CamColumns columns;
    int lo, hi;
  };
  const Span spans[] = {
      {kCamIntDur, 178, 302}, {kCamExhDur, 184, 320}, {kCamIntLift, 350, 882}, {kCamExhLift, 375, 830},
      {kCamIntCL, 100, 120},  {kCamExhCL, 103, 122},  {kCamLobeSep, 103, 120},
  };
  for (const Span& span : spans) {
    int lo = 1000, hi = -1;
    for (const CamMake& make : camMakes())
      for (G g : kCatalogEngineGroups)
        for (std::string_view row : camRows(make.caption, g)) {
          const int v = static_cast<int>(ColumnValue(row, span.columns.from, span.columns.to));
          lo = std::min(lo, v);
          hi = std::max(hi, v);
        }
    EXPECT_EQ(lo, span.lo) << "columns " << span.columns.from;
    EXPECT_EQ(hi, span.hi) << "columns " << span.columns.from;
  }
}

TEST(CatalogsCamRows, TheCrossReferencedMakesKeepNoOrderOfLift) {
  catalog_facts::CamIntakeLiftSets total;
  std::string perMake;
  for (std::string_view make : {"Competition Cams", "Crane", "Crower", "Edelbrock", "Isky"}) {
    const catalog_facts::CamIntakeLiftSets s = catalog_facts::CamIntakeLiftSetsOf(make);
    EXPECT_GT(s.sets, 0u) << make;
    total += s;
    perMake += std::string(make) + ": " + std::to_string(s.sets) + "/" + std::to_string(s.falling) + "; ";
  }
  EXPECT_EQ(total, (catalog_facts::CamIntakeLiftSets{327, 94})) << perMake;
}

TEST(CatalogsOemCams, ListSizesAndLifterGroups) {
  struct Expect {
    G group;
    std::vector<std::pair<std::string, int>> codes;  // lifter code and its rows, in list order
  };
  const Expect expected[] = {
      {G::SBChevy, {{"H ", 11}, {"HR", 8}, {"M ", 1}, {"S ", 9}}},
      {G::BBChevy, {{"H ", 8}, {"S ", 5}}},
      {G::Ford289_302, {{"H ", 4}, {"HR", 3}, {"S ", 1}}},
      {G::Ford351W, {{"H ", 6}, {"R ", 1}, {"S ", 1}}},
      {G::Ford351_400, {{"H ", 1}, {"S ", 2}}},
      {G::FordFE, {{"H ", 1}}},
      {G::Ford429_460, {{"H ", 4}}},
      {G::MoparA, {{"H ", 13}, {"R ", 8}, {"S ", 13}}},
      {G::MoparBRB, {{"H ", 7}, {"M ", 1}, {"S ", 4}}},
  };
  std::size_t total = 0;
  std::set<std::string_view> distinct;
  std::set<std::vector<std::string_view>> lists;
  for (const Expect& e : expected) {
    auto rows = Rows("OEM", KeyOf(e.group));
    SCOPED_TRACE(std::string(catalogEngineGroupLabel(e.group)));
    std::vector<std::pair<std::string, int>> codes;
    for (std::string_view row : rows) {
      EXPECT_EQ(row.size(), 40u) << '"' << row << '"';
      const std::string code(camLifterCode(row));
      if (codes.empty() || codes.back().first != code) codes.push_back({code, 0});
      ++codes.back().second;
    }
    EXPECT_EQ(codes, e.codes);
    // No list holds a row twice.
    EXPECT_EQ(std::set<std::string_view>(rows.begin(), rows.end()).size(), rows.size());
    total += rows.size();
    distinct.insert(rows.begin(), rows.end());
    lists.insert(rows);
  }
  EXPECT_EQ(total, 112u);
  EXPECT_EQ(distinct.size(), 100u);
  EXPECT_EQ(lists.size(), 9u);  // no two lists identical
}

TEST(CatalogsOemCams, EqualIntakeDurationsKeepExhaustOrder) {
  for (G g : kCatalogEngineGroups) {
    auto rows = camRows("OEM", g);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const CamRowFields a = readCamRow(rows[i - 1]);
      const CamRowFields b = readCamRow(rows[i]);
      if (a.LifterCode == b.LifterCode && a.IntDur == b.IntDur) {
        EXPECT_LE(a.ExhDur, b.ExhDur) << catalogEngineGroupLabel(g) << " row " << i;
      }
    }
  }
}

// Every make's centerline habit (one figure, or the separation the mean of
// the centerlines) and the rows that break it where its catalog does; every
// make of the registry has its entry.
TEST(CatalogsCamRows, CenterlineHabitOfEveryMake) {
  const auto& habits = catalog_facts::CamCenterlineHabits();
  for (const CamMake& make : camMakes()) {
    const auto it = std::find_if(habits.begin(), habits.end(), [&](const auto& h) { return h.make == make.caption; });
    ASSERT_NE(it, habits.end()) << make.caption;
    catalog_facts::ExpectCamCenterlineHabit(*it);
  }
  EXPECT_EQ(habits.size(), camMakes().size());
  // OEM's one row off the mean: 109/120 printed as 115.
  EXPECT_EQ(camRows("OEM", G::Ford429_460)[2], " 216/220   493/502   109/120   115    H ");
}

TEST(CatalogsCamRowReader, ReadsEveryField) {
  const CamRowFields f = readCamRow(" 224/234   465/448   114/116   115    HR");
  EXPECT_EQ(f.IntDur, 224);
  EXPECT_EQ(f.ExhDur, 234);
  EXPECT_EQ(f.IntLift, 465);
  EXPECT_EQ(f.ExhLift, 448);
  EXPECT_EQ(f.IntCL, 114);
  EXPECT_EQ(f.ExhCL, 116);
  EXPECT_EQ(f.LobeSep, 115);
  EXPECT_EQ(f.LifterCode, "HR");
}

TEST(CatalogsCamRowReader, ShortAndOddRowsAreClamped) {
  // A 39-character roller row: the code is its last two characters.
  const CamRowFields roller = readCamRow(" 244/252   510/520   108/108   108    R");
  EXPECT_EQ(roller.IntDur, 244);
  EXPECT_EQ(roller.LobeSep, 108);
  EXPECT_EQ(roller.LifterCode, " R");

  // A row one character short of its code: column 38 and its last character.
  EXPECT_EQ(camLifterCode(" 204/214   448/472   107/117   112    H"), " H");

  const CamRowFields empty = readCamRow("");
  EXPECT_EQ(empty.IntDur, 0);
  EXPECT_EQ(empty.LobeSep, 0);
  EXPECT_EQ(empty.LifterCode, "");

  // Cut inside the intake lift: the fields past the end read 0.
  const CamRowFields cut = readCamRow(" 204/214   44");
  EXPECT_EQ(cut.IntDur, 204);
  EXPECT_EQ(cut.ExhDur, 214);
  EXPECT_EQ(cut.IntLift, 44);
  EXPECT_EQ(cut.ExhLift, 0);
  EXPECT_EQ(cut.IntCL, 0);
  EXPECT_EQ(cut.LifterCode, "44");
  EXPECT_EQ(camLifterCode("S"), "S");

  // Numbers shorter than three digits stand right-aligned and read alone.
  const CamRowFields narrow = readCamRow("  98/ 99    50/ 60    95/ 96    95    S ");
  EXPECT_EQ(narrow.IntDur, 98);
  EXPECT_EQ(narrow.ExhDur, 99);
  EXPECT_EQ(narrow.IntLift, 50);
  EXPECT_EQ(narrow.ExhLift, 60);
  EXPECT_EQ(narrow.ExhCL, 96);
}
