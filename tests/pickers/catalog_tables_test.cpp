// The rod, head, manifold and carburetor catalogs: the shape of every row, the
// lists each make files per engine type, and the makes that serve an engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "engine_types.h"
#include "given_rod_carb_rows.h"
#include "pickers/carb_catalog.h"
#include "pickers/head_catalog.h"
#include "pickers/manifold_catalog.h"
#include "pickers/rod_catalog.h"

namespace plemvar {
namespace {

using test::GivenCarbRow;
using test::GivenRodRow;
using test::kEngineTypes;
using test::kGivenCarbRows;
using test::kGivenRodRows;
using test::kNotEngineTypes;
using Names = std::vector<std::string_view>;

// Copies each row of a CatalogRows range into an owned std::string. Lists can then be compared by
// value with EXPECT_EQ, which prints both lists when they differ.
std::vector<std::string> AsStrings(CatalogRows rows) { return {rows.begin(), rows.end()}; }

// True when the text holds nothing but spaces, and also for the empty text; any other character, a
// tab included, makes it non-blank.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Every key and non-key the lists are asked about.
std::vector<std::string_view> AllKeys() {
  // Starts with the twelve engine types and appends the four non-keys, giving sixteen keys, so
  // each list is also asked about empty, wrong-case, trailing-blank and unrelated keys.
  std::vector<std::string_view> keys(kEngineTypes.begin(), kEngineTypes.end());
  keys.insert(keys.end(), kNotEngineTypes.begin(), kNotEngineTypes.end());
  return keys;
}

// ---- Makes and stored names ------------------------------------------------

TEST(PickerMakes, CaptionsAndStoredNamesInOkOrder) {
  // Pairs one make list with the (caption, stored name) pairs it should hold, in picker order.
  struct Case {
    std::span<const PickerMake> makes;
    std::vector<std::pair<std::string_view, std::string_view>> expected;
  };
  // Caption and stored name differ for only two makes: "Childs  Albert" (two spaces) stores
  // "Childs and Albert", and the two long head captions store "T F S" and "A F R".
  const Case cases[] = {
      {RodMakes(),
       {{"OEM", "OEM"}, {"Callies", "Callies"}, {"Carrillo", "Carrillo"}, {"Childs  Albert", "Childs and Albert"},
        {"Crower", "Crower"}, {"Ferrea", "Ferrea"}, {"Lunati", "Lunati"}, {"Manley", "Manley"},
        {"Merchart", "Merchart"}, {"Oliver", "Oliver"}, {"Probe", "Probe"}}},
      {HeadMakes(),
       {{"OEM", "OEM"}, {"Brodix", "Brodix"}, {"Edelbrock", "Edelbrock"}, {"Trick Flow Spl .", "T F S"},
        {"Air Flow Res", "A F R"}, {"World", "World"}}},
      {ManifoldMakes(),
       {{"OEM", "OEM"}, {"Edelbrock", "Edelbrock"}, {"Holley", "Holley"}, {"Offenhauser", "Offenhauser"},
        {"Weiand", "Weiand"}}},
      {CarbMakes(), {{"Carter", "Carter"}, {"Holley", "Holley"}, {"Rochester", "Rochester"}, {"Edelbrock", "Edelbrock"}}},
  };
  for (const Case& c : cases) {
    // The size is asserted first so that indexing c.makes[i] below stays in range for every
    // expected pair.
    ASSERT_EQ(c.makes.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(c.makes[i].caption, c.expected[i].first);
      EXPECT_EQ(c.makes[i].makerName, c.expected[i].second) << c.expected[i].first;
    }
  }
}

// The lookups match the caption exactly. A stored name, one dropped space, a lower-case or
// misspelled caption, or the empty text all give back "".
TEST(PickerMakes, MakerNameLookupUsesTheCaptionExactly) {
  EXPECT_EQ(RodMakerName("Childs  Albert"), "Childs and Albert");
  EXPECT_EQ(RodMakerName("Childs and Albert"), "");  // the stored name is no caption
  EXPECT_EQ(RodMakerName("Childs Albert"), "");
  EXPECT_EQ(RodMakerName("Merchart"), "Merchart");
  EXPECT_EQ(HeadMakerName("Trick Flow Spl ."), "T F S");
  EXPECT_EQ(HeadMakerName("Air Flow Res"), "A F R");
  EXPECT_EQ(HeadMakerName("T F S"), "");
  EXPECT_EQ(HeadMakerName("oem"), "");
  EXPECT_EQ(ManifoldMakerName("Offenhauser"), "Offenhauser");
  EXPECT_EQ(ManifoldMakerName(""), "");
  EXPECT_EQ(CarbMakerName("Rochester"), "Rochester");
  EXPECT_EQ(CarbMakerName("Holly"), "");
}

// Stored names and wrong-case captions are not makes, so every list is empty for all sixteen keys,
// whatever bore or barrel count is passed.
TEST(PickerMakes, UnknownMakeHasNoRows) {
  for (std::string_view key : AllKeys()) {
    EXPECT_TRUE(RodRows("Childs and Albert", key).empty());
    EXPECT_TRUE(RodRows("oem", key).empty());
    EXPECT_TRUE(HeadRows("T F S", key, 4.0f).empty());
    EXPECT_TRUE(ManifoldRows("Holly", key, 0).empty());
    EXPECT_TRUE(ManifoldRows("", key, 0).empty());
  }
  EXPECT_TRUE(CarbRows("").empty());
  EXPECT_TRUE(CarbRows("carter").empty());
}

// ---- Rods ------------------------------------------------------------------

// Every list of every make, for every key and non-key, is the given list, row
// for row in list order; a list a make does not give is empty.
TEST(RodCatalog, EveryListIsTheGivenList) {
  // Sums the given rows matched to some (make, key) pair. Each pair is visited once, so a given
  // row with a make outside RodMakes or a key outside AllKeys is never counted and the total falls
  // short.
  int compared = 0;
  for (const PickerMake& make : RodMakes())
    for (std::string_view key : AllKeys()) {
      // The given rows are gathered in table order, so the comparison checks row order as well as
      // content.
      std::vector<std::string> given;
      for (const GivenRodRow& r : kGivenRodRows)
        if (r.make == make.caption && r.enginetype == key) given.emplace_back(r.row);
      // The make and key are streamed so a failing list can be told from the others.
      EXPECT_EQ(AsStrings(RodRows(make.caption, key)), given) << make.caption << " / " << key;
      compared += static_cast<int>(given.size());
    }
  // Every given row belongs to a make of the picker and an engine type.
  EXPECT_EQ(compared, static_cast<int>(std::size(kGivenRodRows)));
}

TEST(RodCatalog, MakesServingAnEngineAreTheEnabledMakes) {
  // The ten makes other than OEM. Every expected list below is "OEM" followed by the map entry, so
  // Ford FE block is served by OEM alone.
  const Names all10 = {"Callies", "Carrillo", "Childs  Albert", "Crower", "Ferrea",
                       "Lunati",  "Manley",   "Merchart",       "Oliver", "Probe"};
  const std::map<std::string_view, Names> besidesOem = {
      {"SB Chevy - small journal",
       {"Carrillo", "Childs  Albert", "Crower", "Ferrea", "Manley", "Merchart", "Oliver", "Probe"}},
      {"SB Chevy - big journal", all10},
      {"BB Chevy - cast iron", all10},
      {"BB Chevy - Aluminum", all10},
      {"Ford 289-302", {"Carrillo", "Childs  Albert", "Crower", "Manley", "Merchart", "Oliver", "Probe"}},
      {"Ford 351W", {"Crower", "Merchart", "Probe"}},
      {"Ford 351-400", {"Carrillo", "Merchart"}},
      {"Ford FE block", {}},
      {"Ford 429-460", {"Crower", "Merchart"}},
      {"Mopar A block", {"Childs  Albert", "Crower", "Merchart"}},
      {"Mopar B block", {"Childs  Albert", "Merchart"}},
      {"Mopar RB Block", {"Childs  Albert", "Crower", "Manley", "Merchart", "Oliver"}},
  };
  for (std::string_view key : kEngineTypes) {
    Names expected = {"OEM"};
    // map::at throws on an engine type missing from the map, and gtest reports that as a failure
    // instead of comparing against an empty list.
    const Names& rest = besidesOem.at(key);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(RodMakesServing(key), expected) << key;
  }
  // Unlike manifolds, a non-key gets no rod make at all, not even OEM.
  for (std::string_view key : kNotEngineTypes) EXPECT_TRUE(RodMakesServing(key).empty()) << key;
}

// ---- Heads -----------------------------------------------------------------

// Every head row of every make, engine type and bore list.
std::vector<std::pair<std::string, std::string>> AllHeadRows() {
  // Collects rows at bore 4.0 for every list. Only OEM Ford FE block is also read at 4.25, because
  // its list changes with the bore. Each row carries a "make / key" label for traces.
  std::vector<std::pair<std::string, std::string>> out;
  for (const PickerMake& make : HeadMakes())
    for (std::string_view key : kEngineTypes) {
      std::vector<CatalogRows> lists = {HeadRows(make.caption, key, 4.0f)};
      if (key == "Ford FE block" && make.caption == "OEM") lists.push_back(HeadRows(make.caption, key, 4.25f));
      for (CatalogRows rows : lists)
        for (std::string_view row : rows) out.emplace_back(std::string(make.caption) + " / " + std::string(key), row);
    }
  return out;
}

TEST(HeadCatalog, EveryRowHasTheFiftyOneColumnLayout) {
  // A decimal chamber fills nine columns with a number and " cc", for example "  57.7 cc".
  const std::regex decimalChamber(R"( *\d+\.\d cc)");
  // The whole-number form ends in two blanks to keep nine columns, for example "  51 cc  ".
  const std::regex wholeChamber(R"( *\d+ cc  )");
  const std::regex valve(R"(\d\.\d\d)");
  const std::regex vcd(R"(\.\d{3})");
  const std::set<std::string> tags = {"#190", "#191", "ST", "pro ST", "-8", "-10", "CJ", "TP"};
  int whole = 0;
  for (const auto& [where, row] : AllHeadRows()) {
    SCOPED_TRACE(where + " / [" + row + "]");
    // Asserted so that every substr and index below stays inside the row.
    ASSERT_EQ(row.size(), 51u);
    const std::string chamber = row.substr(0, 9);
    // Whole-number chambers are counted. Only OEM Mopar A block uses them, six rows in all.
    if (std::regex_match(chamber, wholeChamber)) {
      ++whole;
      EXPECT_EQ(where, "OEM / Mopar A block");
      // In "  51 cc  ", index 3 holds the '1', so the number ends in column 4.
      EXPECT_NE(row[3], ' ');  // right-aligned in 1-4
    } else {
      EXPECT_TRUE(std::regex_match(chamber, decimalChamber));
      // In "  57.7 cc", index 5 holds the last '7', so the number ends in column 6.
      EXPECT_NE(row[5], ' ');  // right-aligned in 1-6
    }
    // The layout runs: columns 10-17 blank, intake valve in 18-21, blanks in 22-30, exhaust in
    // 31-34, a blank in 35, an optional tag in 36-47 and the valve coefficient in 48-51.
    EXPECT_TRUE(Blank(row.substr(9, 8)));
    EXPECT_TRUE(std::regex_match(row.substr(17, 4), valve));
    EXPECT_TRUE(Blank(row.substr(21, 9)));
    EXPECT_TRUE(std::regex_match(row.substr(30, 4), valve));
    EXPECT_EQ(row[34], ' ');
    const std::string tag = row.substr(35, 12);
    if (!Blank(tag)) {
      // Trailing blanks are dropped before looking the tag up in the set of known tags.
      const std::string name = tag.substr(0, tag.find_last_not_of(' ') + 1);
      EXPECT_TRUE(tags.count(name)) << name;
      EXPECT_NE(tag[0], ' ');  // left-aligned
    }
    EXPECT_TRUE(std::regex_match(row.substr(47, 4), vcd));
  }
  EXPECT_EQ(whole, 6);
}

TEST(HeadCatalog, SpotChecksOfLists) {
  // Spot counts and exact rows. A stored name such as "A F R" finds nothing while its caption
  // does, some makes share one list between engine types, and a bore of 4.25 or 4.36 leaves these
  // lists unchanged.
  EXPECT_EQ(HeadRows("OEM", "SB Chevy - small journal", 4.0f).size(), 11u);
  EXPECT_EQ(HeadRows("OEM", "SB Chevy - small journal", 4.0f)[0],
            "  57.7 cc        1.94         1.50             .470");
  EXPECT_EQ(HeadRows("OEM", "Mopar A block", 4.0f)[0], "  51 cc          2.02         1.60             .515");
  EXPECT_EQ(HeadRows("OEM", "BB Chevy - cast iron", 4.25f).back(), " 118.0 cc        2.19         1.88             .555");
  EXPECT_EQ(HeadRows("OEM", "Ford 289-302", 4.0f).size(), 15u);
  EXPECT_EQ(HeadRows("OEM", "Ford 429-460", 4.36f)[0], "  65.0 cc        2.25         1.73 CJ          .495");
  EXPECT_EQ(HeadRows("A F R", "SB Chevy - small journal", 4.0f).size(), 0u);
  EXPECT_EQ(HeadRows("Air Flow Res", "SB Chevy - big journal", 4.0f)[1],
            "  68.0 cc        2.02         1.60 #191        .549");
  EXPECT_EQ(HeadRows("Brodix", "SB Chevy - small journal", 4.0f)[1],
            "  69.0 cc        2.05         1.60 pro ST      .521");
  EXPECT_EQ(HeadRows("Trick Flow Spl .", "SB Chevy - small journal", 4.0f).size(), 1u);
  EXPECT_EQ(HeadRows("World", "Ford 351W", 4.0f).size(), 2u);
  EXPECT_EQ(AsStrings(HeadRows("World", "Ford 351W", 4.0f)), AsStrings(HeadRows("World", "Ford 289-302", 4.0f)));
  EXPECT_TRUE(HeadRows("World", "Ford 351-400", 4.0f).empty());
  EXPECT_EQ(AsStrings(HeadRows("OEM", "Mopar B block", 4.0f)), AsStrings(HeadRows("OEM", "Mopar RB Block", 4.0f)));
  EXPECT_EQ(HeadRows("OEM", "Mopar B block", 4.0f).size(), 9u);
}

TEST(HeadCatalog, OemFordFeListDependsOnTheBoreInSinglePrecision) {
  // The largest float below 4.13f. It still gets the three-row list, while 4.13f itself gets
  // fifteen.
  const float below = std::nextafter(4.13f, 0.0f);
  struct Case { float bore; std::size_t rows; };
  // The double 4.13 cast to float is the same value as 4.13f, so it also gets fifteen rows. Zero
  // and negative bores fall to the short list.
  for (const Case& c : {Case{0.0f, 3}, Case{-4.2f, 3}, Case{4.12f, 3}, Case{below, 3}, Case{4.13f, 15},
                        Case{static_cast<float>(4.13), 15}, Case{4.36f, 15}}) {
    EXPECT_EQ(HeadRows("OEM", "Ford FE block", c.bore).size(), c.rows) << c.bore;
  }
  // No other list reads the bore.
  for (const PickerMake& make : HeadMakes())
    for (std::string_view key : kEngineTypes)
      if (key != "Ford FE block")
        EXPECT_EQ(AsStrings(HeadRows(make.caption, key, 3.0f)), AsStrings(HeadRows(make.caption, key, 4.5f)));
  // World has no FE list at any bore.
  EXPECT_TRUE(HeadRows("World", "Ford FE block", 4.36f).empty());
}

TEST(HeadCatalog, RepeatedRowsAreListedEachTime) {
  // Counts rows whose first nine columns, the chamber field, equal the given text.
  auto countChamber = [](CatalogRows rows, std::string_view chamber) {
    return std::count_if(rows.begin(), rows.end(), [&](std::string_view r) { return r.substr(0, 9) == chamber; });
  };
  // The 4.25 FE list repeats chambers, for example 71.2 cc three times. Each occurrence is listed,
  // with no de-duplication.
  const CatalogRows fe = HeadRows("OEM", "Ford FE block", 4.25f);
  EXPECT_EQ(countChamber(fe, "  71.2 cc"), 3);
  EXPECT_EQ(countChamber(fe, "  67.1 cc"), 2);
  EXPECT_EQ(countChamber(fe, "  68.1 cc"), 2);
  EXPECT_EQ(fe.back(), "  68.0 cc        2.25         1.73 TP          .515");
  // Below the threshold, the FE list is the three rows with 2.04/1.57 valves.
  EXPECT_EQ(AsStrings(HeadRows("OEM", "Ford FE block", 4.0f)),
            (std::vector<std::string>{"  59.7 cc        2.04         1.57             .470",
                                      "  65.5 cc        2.04         1.57             .470",
                                      "  68.1 cc        2.04         1.57             .470"}));
  // The 429-460 list has seven rows, with chamber 74.2 cc appearing twice.
  const CatalogRows f429 = HeadRows("OEM", "Ford 429-460", 4.36f);
  EXPECT_EQ(f429.size(), 7u);
  EXPECT_EQ(countChamber(f429, "  74.2 cc"), 2);
}

TEST(HeadCatalog, MakesServingAnEngineAreTheEnabledMakes) {
  // SB Chevy engines get every head make, four more engine types get OEM and World, and the rest
  // get OEM only.
  const Names sb = {"OEM", "Brodix", "Edelbrock", "Trick Flow Spl .", "Air Flow Res", "World"};
  const Names world = {"OEM", "World"};
  const Names oem = {"OEM"};
  const std::map<std::string_view, Names> expected = {
      {"SB Chevy - small journal", sb}, {"SB Chevy - big journal", sb}, {"BB Chevy - cast iron", world},
      {"BB Chevy - Aluminum", world},   {"Ford 289-302", world},        {"Ford 351W", world},
      {"Ford 351-400", oem},            {"Ford FE block", oem},         {"Ford 429-460", oem},
      {"Mopar A block", oem},           {"Mopar B block", oem},         {"Mopar RB Block", oem},
  };
  for (std::string_view key : kEngineTypes) EXPECT_EQ(HeadMakesServing(key), expected.at(key)) << key;
  // As with rods, no head make serves a non-key.
  for (std::string_view key : kNotEngineTypes) EXPECT_TRUE(HeadMakesServing(key).empty()) << key;
}

TEST(HeadCatalog, PortWorkByMake) {
  // Only OEM heads give "stock"; every aftermarket head make gives "clean".
  EXPECT_EQ(HeadPortWork("OEM"), "stock");
  for (std::string_view make : {"Brodix", "Edelbrock", "Trick Flow Spl .", "Air Flow Res", "World"})
    EXPECT_EQ(HeadPortWork(make), "clean") << make;
}

// ---- Manifolds ---------------------------------------------------------------

std::string ManifoldName(std::string_view row) {
  // Takes the visible name part, which starts in column 3 and ends just before the runner column,
  // then drops its trailing blanks.
  std::string visible = Columns(row, 3, kManifoldRunnerColumn - 1);
  return visible.substr(0, visible.find_last_not_of(' ') + 1);
}

std::vector<std::string> ManifoldNames(CatalogRows rows) {
  // Names are kept in list order, so comparisons check order too.
  std::vector<std::string> out;
  for (std::string_view row : rows) out.push_back(ManifoldName(row));
  return out;
}

TEST(ManifoldCatalog, EveryRowHasAVisiblePartAndOneDataPart) {
  const std::set<std::string> runners = {"180 deg - dual plane", "360 deg - single plane", "360 deg - dual plane"};
  // The data part is '#', a plenum coefficient of 1.0, 1.2 or 2.0, a heat value of 1100-1799, a
  // coefficient of .400-.699, and 11 to 23 characters of display text.
  const std::regex data(R"(#(1\.0|1\.2|2\.0) (1[1-7]\d\d) (\.[4-6]\d\d) (.{11,23}))");
  int rows = 0;
  // Walks 5 makes by 16 keys by 3 barrel counts. A row listed for several barrel counts is checked
  // and counted each time.
  for (const PickerMake& make : ManifoldMakes())
    for (std::string_view key : AllKeys())
      for (std::int16_t barrels : {0, 2, 4})
        for (std::string_view row : ManifoldRows(make.caption, key, barrels)) {
          ++rows;
          SCOPED_TRACE(std::string(make.caption) + " / " + std::string(key) + " / [" + std::string(row) + "]");
          // Rows are 92 to 112 characters long; the assertions keep the column reads below in
          // range.
          ASSERT_GE(row.size(), 92u);
          ASSERT_LE(row.size(), 112u);
          EXPECT_EQ(std::count(row.begin(), row.end(), '#'), 1);
          // kManifoldDataColumn is a 1-based column, so the single '#' sits at index
          // kManifoldDataColumn - 1.
          EXPECT_EQ(row.find('#'), static_cast<std::size_t>(kManifoldDataColumn - 1));
          EXPECT_EQ(row.substr(0, 2), "  ");
          EXPECT_NE(row[2], ' ');
          // The column just before the runner field is blank, which keeps the name and the runner
          // text apart.
          EXPECT_EQ(row[kManifoldRunnerColumn - 2], ' ');
          std::string runner = Columns(row, kManifoldRunnerColumn, kManifoldDataColumn - 1);
          runner = runner.substr(0, runner.find_last_not_of(' ') + 1);
          EXPECT_TRUE(runners.count(runner)) << runner;
          std::smatch m;
          const std::string tail(row.substr(kManifoldDataColumn - 1));
          // Asserted so that the submatch m[4] read next exists.
          ASSERT_TRUE(std::regex_match(tail, m, data));
          // The display text neither starts nor ends with a blank.
          EXPECT_NE(m[4].str().front(), ' ');
          EXPECT_NE(m[4].str().back(), ' ');
        }
  // The count includes repeated visits across barrel counts.
  EXPECT_GT(rows, 100);
}

TEST(ManifoldCatalog, OemListFollowsEngineTypeAndBarrels) {
  using V = std::vector<std::string>;
  // The OEM names come in three combinations, and every expected list below is one of them or
  // Stock 4-barrel alone.
  const V all = {"Stock 2-barrel", "Stock 4-barrel", "HP 4-barrel"};
  const V noStock2 = {"Stock 4-barrel", "HP 4-barrel"};
  const V noHp = {"Stock 2-barrel", "Stock 4-barrel"};
  const V stock4 = {"Stock 4-barrel"};
  struct Case { std::string_view key; std::int16_t barrels; V names; };
  // Barrels of 4 or 3 drop Stock 2-barrel on SB Chevy small journal, while 0, 2 and -1 keep it.
  // Unknown, empty or wrong-case keys still give Stock 4-barrel.
  const Case cases[] = {
      {"SB Chevy - small journal", 0, all},      {"SB Chevy - small journal", 2, all},
      {"SB Chevy - small journal", 4, noStock2}, {"SB Chevy - small journal", 3, noStock2},
      {"SB Chevy - big journal", -1, all},       {"Ford 351W", 4, noStock2},
      {"BB Chevy - cast iron", 0, noHp},         {"BB Chevy - Aluminum", 4, stock4},
      {"Ford 351-400", 2, noHp},                 {"Ford 351-400", 4, stock4},
      {"Mopar B block", 0, noStock2},            {"Mopar B block", 4, noStock2},
      {"Mopar RB Block", 2, noStock2},           {"Mopar A block", 2, all},
      {"Ford FE block", 0, all},                 {"Ford 429-460", 4, noStock2},
      {"", 0, stock4},                           {"", 4, stock4},
      {"sb chevy - small journal", 0, stock4},   {"Mopar", 2, stock4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ManifoldNames(ManifoldRows("OEM", c.key, c.barrels)), c.names) << c.key << " " << c.barrels;
}

TEST(ManifoldCatalog, SpotChecksOfAftermarketLists) {
  using V = std::vector<std::string>;
  // Names appear in list order, as shown in column 3, for example "Torker 450".
  EXPECT_EQ(ManifoldNames(ManifoldRows("Edelbrock", "SB Chevy - small journal", 0)),
            (V{"Performer", "Performer RPM", "Torker", "Torker II", "Torker 450", "Victor Jr"}));
  EXPECT_EQ(ManifoldNames(ManifoldRows("Edelbrock", "BB Chevy - Aluminum", 4)),
            (V{"Performer", "Performer RPM", "Torker II", "Victor"}));
  EXPECT_EQ(ManifoldNames(ManifoldRows("Edelbrock", "Mopar RB Block", 4)), (V{"Performer", "Torker II", "Chrysler TM-7"}));
  EXPECT_EQ(ManifoldNames(ManifoldRows("Holley", "Mopar A block", 4)), (V{"300-29", "300-7"}));
  EXPECT_EQ(ManifoldNames(ManifoldRows("Offenhauser", "Ford 429-460", 4)), (V{"Portosonic"}));
  EXPECT_EQ(ManifoldNames(ManifoldRows("Weiand", "Ford FE block", 4)), (V{"Hi-Rise"}));
  EXPECT_EQ(ManifoldNames(ManifoldRows("Weiand", "SB Chevy - big journal", 2)),
            (V{"Action Plus", "Stealth", "X-CELerator", "Team G Street Ram", "Team G Power Ram"}));
  // Holley and Weiand give no list for Ford 351W, matching their absence from that engine's makes
  // below.
  EXPECT_TRUE(ManifoldRows("Holley", "Ford 351W", 4).empty());
  EXPECT_TRUE(ManifoldRows("Weiand", "Ford 351W", 4).empty());
  // Aftermarket lists do not depend on the carburetor.
  for (std::string_view make : {"Edelbrock", "Holley", "Offenhauser", "Weiand"})
    for (std::string_view key : kEngineTypes)
      EXPECT_EQ(AsStrings(ManifoldRows(make, key, 0)), AsStrings(ManifoldRows(make, key, 4)));
}

TEST(ManifoldCatalog, MakesServingAnEngineAreTheEnabledMakes) {
  // Ford 351W is served by OEM, Edelbrock and Offenhauser; the three other Ford types add Weiand;
  // the remaining types get all five makes.
  const Names four = {"OEM", "Edelbrock", "Holley", "Offenhauser", "Weiand"};
  const Names eo = {"OEM", "Edelbrock", "Offenhauser"};
  const Names eow = {"OEM", "Edelbrock", "Offenhauser", "Weiand"};
  const std::map<std::string_view, Names> expected = {
      {"SB Chevy - small journal", four}, {"SB Chevy - big journal", four}, {"BB Chevy - cast iron", four},
      {"BB Chevy - Aluminum", four},      {"Ford 289-302", four},           {"Ford 351W", eo},
      {"Ford 351-400", eow},              {"Ford FE block", eow},           {"Ford 429-460", eow},
      {"Mopar A block", four},            {"Mopar B block", four},          {"Mopar RB Block", four},
  };
  for (std::string_view key : kEngineTypes) EXPECT_EQ(ManifoldMakesServing(key), expected.at(key)) << key;
  // A non-key still gets OEM, matching the fallback list of Stock 4-barrel that OEM gives for such
  // keys.
  for (std::string_view key : kNotEngineTypes) EXPECT_EQ(ManifoldMakesServing(key), Names{"OEM"}) << key;
}

// ---- Carburetors ---------------------------------------------------------------

// Every make's list is the given list, row for row in list order.
TEST(CarbCatalog, EveryListIsTheGivenList) {
  // Counts given carburetor rows matched to a make. A row whose make is not a caption in CarbMakes
  // is left uncounted, and the final total then falls short.
  int compared = 0;
  for (const PickerMake& make : CarbMakes()) {
    std::vector<std::string> given;
    for (const GivenCarbRow& r : kGivenCarbRows)
      if (r.make == make.caption) given.emplace_back(r.row);
    EXPECT_EQ(AsStrings(CarbRows(make.caption)), given) << make.caption;
    compared += static_cast<int>(given.size());
  }
  EXPECT_EQ(compared, static_cast<int>(std::size(kGivenCarbRows)));
}

}  // namespace
}  // namespace plemvar
