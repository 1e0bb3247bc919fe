/*
 * Checks the piston catalog through its public lookups and its raw tables: the fifteen makes and
 * their caption lookup, how pistonRows and selectPistonRows pick a block by engine key and bore,
 * which make defaultPistonMake offers, the column layout of the OEM rows, how readPistonRow reads
 * bore, height and dome from printed text, and counts over the whole catalog. A served list is
 * told apart by the address of its first row, so a check can name the stored block behind a lookup
 * without comparing text. Bores are built from text, or as the float just below a threshold, so
 * each range is probed at both edges.
 */
#include "catalogs/pistons/piston_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_tables.h"
#include "catalog_facts.h"

using namespace plemvar;

namespace {

using catalog_facts::BoreFromText;
using catalog_facts::ProbeBores;

// Gives the largest float under a positive bore by stepping toward zero. It probes the last value
// a range below a threshold still holds: JustBelow(kBore4_04) must still list block 14 for Mopar
// A.
float JustBelow(float bore) { return std::nextafter(bore, 0.0f); }

// The 1-based number of the OEM block whose rows `rows` are; 0 for none.
int OemBlock(std::span<const std::string_view> rows) {
  // An empty list means no block served, which the case tables write as 0.
  if (rows.empty()) return 0;
  auto blocks = piston_tables::Oem();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // The match is by identity, not text: a block counts only when the span starts at that OEM
    // block's own row storage, so two blocks with equal rows stay apart.
    if (blocks[i].rows.data() == rows.data()) return static_cast<int>(i) + 1;
  }
  // A non-empty list that is no OEM block yields -1, which no case expects, so the calling check
  // fails.
  return -1;
}

// The forms in which catalog rows depart from the standard one; a row may show
// two of them.
enum class RowForm { IntegerDome, TwoDecimalRatio, TwoDecimalRatioWithOne, Chars37, Chars39, ShiftedDish, NoDome };
std::vector<RowForm> FormsOf(std::string_view row) {
  std::vector<RowForm> forms;
  // Columns are 1-based and inclusive, as the OEM column checks show. A row blank from column 17
  // through 38 has no dome and no ratio, so it is reported as NoDome alone and no other form is
  // looked for.
  if (Columns(row, 17, 38).find_first_not_of(' ') == std::string::npos) return {RowForm::NoDome};
  // A "cc" one column left of its usual place at 26-27 marks a shifted dish. The usual place is
  // tested only when this fails.
  if (Columns(row, 25, 26) == "cc") forms.push_back(RowForm::ShiftedDish);
  else if (Columns(row, 26, 27) == "cc" && Columns(row, 24, 24) != ".") forms.push_back(RowForm::IntegerDome);
  // In a 38-character row, a point at column 34 gives the ratio two decimals. Whether the ratio
  // ends in ":1" picks between the two forms.
  if (row.size() == 38 && Columns(row, 34, 34) == ".")
    forms.push_back(row.ends_with(":1") ? RowForm::TwoDecimalRatioWithOne : RowForm::TwoDecimalRatio);
  // Lengths are checked apart from the dome, so a 37-character row with an integer dome yields two
  // forms.
  if (row.size() == 37) forms.push_back(RowForm::Chars37);
  if (row.size() == 39) forms.push_back(RowForm::Chars39);
  return forms;
}

}  // namespace

TEST(CatalogsPistonMakes, FifteenCaptionsAndStoredNames) {
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"OEM", "OEM"},
      {"Arias", "Arias"},
      {"Childs and Albert", "C and A"},
      {"Diamond", "Diamond"},
      {"JE Pistons", "JE Pistons"},
      {"Lunati", "Lunati"},
      {"Manley", "Manley"},
      {"Ross", "Ross"},
      {"Silv-O-Lite", "Silv-O-Lite"},
      {"Speed-Pro", "Speed-Pro"},
      {"TRW", "TRW"},
      {"Wiseco", "Wiseco"},
      {"Probe", "Probe"},
      {"BRC", "BRC"},
      {"SRP", "SRP"},
  };
  auto makes = pistonMakes();
  ASSERT_EQ(makes.size(), std::size(expected));
  for (std::size_t i = 0; i < makes.size(); ++i) {
    EXPECT_EQ(makes[i].caption, expected[i].first);
    EXPECT_EQ(makes[i].makerName, expected[i].second);
    // findPistonMake must return a pointer into the same storage pistonMakes exposes, so the
    // address equals that of the i-th element.
    EXPECT_EQ(findPistonMake(expected[i].first), &makes[i]);
  }
  EXPECT_EQ(findPistonMake("C and A"), nullptr);  // the stored name is no caption
  EXPECT_EQ(findPistonMake(""), nullptr);
}

TEST(CatalogsPistonRows, UnknownKeysAndMakesListNothing) {
  // These are near misses of real keys: other case, a leading or trailing space, or a word added
  // or dropped. Each must list nothing for every make at every probed bore.
  const std::string_view others[] = {"", "Mopar RB block", "mopar A block", " Ford 351W", "Ford 351W ",
                                     "SB Chevy", "BB Chevy", "Ford FE"};
  for (const PistonMake& make : pistonMakes()) {
    for (std::string_view key : others) {
      for (float bore : ProbeBores()) {
        EXPECT_TRUE(pistonRows(make.caption, key, bore).empty()) << make.caption << " / \"" << key << "\" / " << bore;
      }
    }
  }
  // A make matches by caption only. An empty name, a stored maker name or a caption in the wrong
  // case lists nothing for any real key.
  for (std::string_view key : engine_keys::All) {
    EXPECT_TRUE(pistonRows("", key, 4.0f).empty());
    EXPECT_TRUE(pistonRows("C and A", key, 4.0f).empty());
    EXPECT_TRUE(pistonRows("oem", key, 4.0f).empty());
  }
}

// The thresholds compare at single precision: a bore read from a row's text
// equals the threshold of the same decimal, although as doubles they differ.
TEST(CatalogsPistonRows, BoresReadFromTextMeetTheirThresholds) {
  EXPECT_EQ(BoreFromText("4.040"), kBore4_04);
  EXPECT_EQ(BoreFromText("4.130"), kBore4_13);
  EXPECT_EQ(BoreFromText("4.230"), kBore4_23);
  EXPECT_EQ(BoreFromText("4.320"), kBore4_32);
  EXPECT_EQ(BoreFromText("4.440"), kBore4_44);
  // As doubles, the float thresholds sit off their decimals, below for 4.04 and above for 4.44.
  // Only at float precision does a bore read from text equal its threshold.
  EXPECT_LT(static_cast<double>(kBore4_04), 4.04);
  EXPECT_GT(static_cast<double>(kBore4_44), 4.44);

  struct Case {
    std::string_view key;
    std::string_view boreText;
    int block;  // OEM block listed; 0 = empty list
  };
  // Each threshold is probed at its value and just under it, which shows the lower bound is
  // inclusive. Mopar A at "4.040" lists block 15 and at "4.039" block 14. Ford FE at "4.230" and
  // big-block Chevy from "4.440" list no OEM block.
  const Case cases[] = {
      {engine_keys::MoparA, "4.040", 15},
      {engine_keys::MoparA, "4.039", 14},
      {engine_keys::MoparA, "4.000", 14},
      {engine_keys::MoparA, "3.910", 13},
      {engine_keys::FordFE, "4.130", 12},
      {engine_keys::FordFE, "4.129", 11},
      {engine_keys::FordFE, "4.050", 11},
      {engine_keys::FordFE, "4.230", 0},
      {engine_keys::FordFE, "4.229", 12},
      {engine_keys::MoparB, "4.320", 17},
      {engine_keys::MoparRB, "4.320", 17},
      {engine_keys::MoparB, "4.319", 16},
      {engine_keys::MoparRB, "4.250", 16},
      {engine_keys::BBChevyCastIron, "4.440", 0},
      {engine_keys::BBChevyAluminum, "4.440", 0},
      {engine_keys::BBChevyCastIron, "4.439", 10},
      {engine_keys::BBChevyAluminum, "4.250", 10},
      {engine_keys::BBChevyCastIron, "4.249", 9},
      {engine_keys::BBChevyCastIron, "4.125", 9},
      {engine_keys::BBChevyCastIron, "4.600", 0},
      {engine_keys::SBChevySmallJournal, "0", 5},
      {engine_keys::SBChevySmallJournal, "3.800", 5},
      {engine_keys::SBChevyBigJournal, "3.875", 6},
      {engine_keys::SBChevySmallJournal, "4.000", 7},
      {engine_keys::SBChevyBigJournal, "4.124", 7},
      {engine_keys::SBChevySmallJournal, "4.125", 8},
      {engine_keys::SBChevyBigJournal, "4.300", 8},
      {engine_keys::Ford289_302, "0", 1},
      {engine_keys::Ford289_302, "4.600", 1},
      {engine_keys::Ford351W, "3.500", 2},
      {engine_keys::Ford351_400, "4.440", 3},
      {engine_keys::Ford429_460, "4.360", 4},
      {engine_keys::Ford429_460, "4.359", 4},
  };
  // pistonRows returns a span into the stored block, so OemBlock can name that block by its
  // address.
  for (const Case& c : cases) {
    EXPECT_EQ(OemBlock(pistonRows("OEM", c.key, BoreFromText(c.boreText))), c.block) << c.key << " / " << c.boreText;
  }
  // The float just below a threshold still belongs to the range below it.
  EXPECT_EQ(OemBlock(pistonRows("OEM", engine_keys::MoparA, JustBelow(kBore4_04))), 14);
  EXPECT_EQ(OemBlock(pistonRows("OEM", engine_keys::FordFE, JustBelow(kBore4_13))), 11);
  EXPECT_EQ(OemBlock(pistonRows("OEM", engine_keys::MoparRB, JustBelow(kBore4_32))), 16);
  EXPECT_EQ(OemBlock(pistonRows("OEM", engine_keys::BBChevyCastIron, JustBelow(kBore4_44))), 10);
}

// selectPistonRows scans blocks in the given order and returns the rows of the first whose
// selector takes both key and bore. A later block with a wider range only serves what earlier ones
// refuse.
TEST(CatalogsPistonRows, FirstMatchingBlockServesAndEachKeyHasItsRange) {
  constexpr std::string_view a[] = {" 4.250     1.900      0.0cc      9.0:1"};
  constexpr std::string_view b[] = {" 4.350     2.000      5.0cc     10.0:1"};
  constexpr std::string_view c[] = {" 4.400     2.000      9.0cc     11.0:1"};
  // The first selector holds two keys with separate bore ranges: Mopar B at any bore, and Mopar RB
  // only from 4.32.
  const PistonBlock blocks[] = {
      {ForKeys(engine_keys::MoparB, AnyBore(), engine_keys::MoparRB, BoreFrom(kBore4_32)), a},
      {ForMoparBRB(AnyBore()), b},
      {ForKey(engine_keys::FordFE, BoreBetween(kBore4_13, kBore4_23)), c},
      {ForKey(engine_keys::FordFE, AnyBore()), b},
  };
  EXPECT_EQ(selectPistonRows(blocks, engine_keys::MoparB, 4.0f).data(), a);
  EXPECT_EQ(selectPistonRows(blocks, engine_keys::MoparRB, 4.32f).data(), a);
  EXPECT_EQ(selectPistonRows(blocks, engine_keys::MoparRB, 4.31f).data(), b);  // RB below 4.32: next block
  EXPECT_EQ(selectPistonRows(blocks, engine_keys::FordFE, 4.13f).data(), c);   // first match, not the later "any"
  // 4.23 falls outside BoreBetween(kBore4_13, kBore4_23), so the upper bound is exclusive and the
  // later any-bore block serves.
  EXPECT_EQ(selectPistonRows(blocks, engine_keys::FordFE, 4.23f).data(), b);
  EXPECT_EQ(selectPistonRows(blocks, engine_keys::FordFE, 4.12f).data(), b);
  EXPECT_TRUE(selectPistonRows(blocks, engine_keys::MoparA, 4.0f).empty());
  // The unused second place of a one-key selector never matches the empty key.
  EXPECT_TRUE(selectPistonRows(blocks, "", 4.2f).empty());
  // An empty block list yields an empty span.
  EXPECT_TRUE(selectPistonRows({}, engine_keys::FordFE, 4.2f).empty());
}

// From the cases: big-block Chevy, cast iron or aluminum, defaults to JE Pistons from 4.440. Ford
// FE defaults to TRW from 4.230. Just below either threshold, any other key, or any unknown or
// misspelled key, the default is OEM.
TEST(CatalogsDefaultPistonMake, JeForBigBoreChevyTrwForBigBoreFe) {
  struct Case {
    std::string_view key;
    float bore;
    std::string_view make;
  };
  const Case cases[] = {
      {engine_keys::BBChevyCastIron, BoreFromText("4.440"), "JE Pistons"},
      {engine_keys::BBChevyAluminum, BoreFromText("4.440"), "JE Pistons"},
      {engine_keys::BBChevyAluminum, 4.5f, "JE Pistons"},
      {engine_keys::BBChevyCastIron, BoreFromText("4.430"), "OEM"},
      {engine_keys::BBChevyCastIron, JustBelow(kBore4_44), "OEM"},
      {engine_keys::FordFE, BoreFromText("4.230"), "TRW"},
      {engine_keys::FordFE, 4.44f, "TRW"},
      {engine_keys::FordFE, JustBelow(kBore4_23), "OEM"},
      {engine_keys::FordFE, BoreFromText("4.130"), "OEM"},
      {engine_keys::SBChevySmallJournal, 4.5f, "OEM"},
      {engine_keys::Ford429_460, 4.5f, "OEM"},
      {engine_keys::MoparRB, 4.44f, "OEM"},
      {"", 4.5f, "OEM"},
      {"bb chevy - cast iron", 4.5f, "OEM"},
      {"Ford FE block ", 4.5f, "OEM"},
  };
  for (const Case& c : cases) EXPECT_EQ(defaultPistonMake(c.key, c.bore), c.make) << c.key << " / " << c.bore;
  // The default make is one the catalog knows; the OEM default always has rows.
  for (std::string_view key : engine_keys::All) {
    for (float bore : ProbeBores()) {
      const std::string_view make = defaultPistonMake(key, bore);
      ASSERT_NE(findPistonMake(make), nullptr);
      // OEM is the default exactly where OEM lists rows, at every probed bore of every key.
      if (make == "OEM") EXPECT_FALSE(pistonRows("OEM", key, bore).empty()) << key << " / " << bore;
      else EXPECT_TRUE(pistonRows("OEM", key, bore).empty()) << key << " / " << bore;
    }
  }
}

TEST(CatalogsOemPistons, RowsKeepTheirColumns) {
  auto blocks = piston_tables::Oem();
  // The OEM table holds 17 blocks, and OemBlock numbers them from 1 in this order.
  ASSERT_EQ(blocks.size(), 17u);
  std::size_t rows = 0;
  int shifted = 0;
  int integerDomes = 0;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    // This is reset per block: bores must not fall inside a block, but the next block may start
    // lower.
    float previousBore = 0;
    for (std::string_view row : blocks[b].rows) {
      SCOPED_TRACE("block " + std::to_string(b) + " \"" + std::string(row) + "\"");
      ++rows;
      ASSERT_EQ(row.size(), 38u);
      EXPECT_EQ(row[0], ' ');
      // Column n is row[n - 1], so the points of bore and height sit at columns 3 and 13.
      for (int col : {3, 13}) EXPECT_EQ(row[col - 1], '.');  // "d.ddd" at 2-6 and 12-16
      EXPECT_EQ(Columns(row, 7, 11), "     ");
      EXPECT_EQ(Columns(row, 17, 20), "    ");
      EXPECT_TRUE(row.ends_with(":1"));
      // The tallies of whole-number domes and shifted dishes must match what FormsOf reports for
      // OEM in the whole-catalog test.
      if (Columns(row, 26, 27) == "cc") {
        if (Columns(row, 24, 24) != ".") ++integerDomes;
      } else {
        // The dish and "cc" stand one column to the left; 21-25 still read the dish.
        EXPECT_EQ(Columns(row, 25, 26), "cc");
        ++shifted;
      }
      const PistonRowFields f = readPistonRow(row);
      // The bore never falls within a block, and stays in the block's range.
      EXPECT_GE(f.PistonBore, previousBore);
      previousBore = f.PistonBore;
      bool inRange = false;
      // Selectors with an empty key are skipped, so a bore counts as in range only through a real
      // key.
      for (const PistonSelector& s : blocks[b].selectors) inRange = inRange || (!s.key.empty() && s.bores.contains(f.PistonBore));
      EXPECT_TRUE(inRange);
      // The reader's bore must equal a fresh read of columns 2-6, so both reach the same float.
      EXPECT_EQ(f.PistonBore, BoreFromText(Columns(row, 2, 6)));
    }
  }
  EXPECT_EQ(rows, 60u);
  EXPECT_EQ(shifted, 5);
  EXPECT_EQ(integerDomes, 6);
}

// Over the twelve keys and every range: 25 lists with 85 rows in all.
TEST(CatalogsOemPistons, ListsOverAllEngineTypes) {
  // A list is a key paired with the address of its first row. One block served to two keys counts
  // twice, while the same block met at many probe bores counts once.
  std::set<std::pair<std::string_view, const std::string_view*>> lists;
  std::size_t listRows = 0;
  for (std::string_view key : engine_keys::All) {
    bool any = false;
    for (float bore : ProbeBores()) {
      auto rows = pistonRows("OEM", key, bore);
      if (rows.empty()) continue;
      any = true;
      if (lists.insert({key, rows.data()}).second) listRows += rows.size();
    }
    EXPECT_TRUE(any) << key;  // stock pistons for every engine type
  }
  EXPECT_EQ(lists.size(), 25u);
  EXPECT_EQ(listRows, 85u);
}

// Exact texts pin the printed layout. The Ford 429/460 heights (1.882, 1.760, 1.772, 1.760) show
// that rows of one bore need not run by height.
TEST(CatalogsOemPistons, RowsAsTheCatalogPrintsThem) {
  auto fe = pistonRows("OEM", engine_keys::FordFE, 4.13f);
  ASSERT_EQ(fe.size(), 1u);
  EXPECT_EQ(fe[0], " 4.130     1.760    -12.0cc      9.1:1");

  auto sb = pistonRows("OEM", engine_keys::SBChevyBigJournal, 4.0f);
  ASSERT_EQ(sb.size(), 8u);
  EXPECT_EQ(sb[0], " 4.000     1.654    -5.9cc       9.0:1");
  EXPECT_EQ(sb[4], " 4.000     1.540    -13.0cc      8.9:1");
  EXPECT_EQ(sb[7], " 4.000     1.540    -5.0cc       9.7:1");

  auto f429 = pistonRows("OEM", engine_keys::Ford429_460, 4.36f);
  ASSERT_EQ(f429.size(), 4u);
  EXPECT_EQ(readPistonRow(f429[0]).CompHeight, 1.882f);
  EXPECT_EQ(readPistonRow(f429[1]).CompHeight, 1.760f);
  EXPECT_EQ(readPistonRow(f429[2]).CompHeight, 1.772f);
  EXPECT_EQ(readPistonRow(f429[3]).CompHeight, 1.760f);

  // A 4.0 bore for cast-iron big-block Chevy still serves rows starting at 4.094, so listed bores
  // need not equal the one asked for.
  auto bb = pistonRows("OEM", engine_keys::BBChevyCastIron, 4.0f);
  ASSERT_EQ(bb.size(), 2u);
  EXPECT_EQ(bb[0], " 4.094     1.747     12.0cc      7.8:1");
  EXPECT_EQ(bb[1], " 4.125     1.747     12.0cc      7.9:1");

  auto mopar = pistonRows("OEM", engine_keys::MoparA, 3.91f);
  ASSERT_EQ(mopar.size(), 5u);
  EXPECT_EQ(mopar[0], " 3.910     1.744        0cc      9.0:1");
  // At 4.5, Mopar RB gets a list whose last row stands at 4.320, the RB threshold of the earlier
  // cases.
  const auto rb = pistonRows("OEM", engine_keys::MoparRB, 4.5f);
  ASSERT_EQ(rb.size(), 3u);
  EXPECT_EQ(rb[2], " 4.320     1.912        0cc      8.0:1");
}

TEST(CatalogsPistonRowReader, ReadsBoreHeightAndDome) {
  struct Case {
    std::string_view row;
    float bore, height, dome;
  };
  // Each case gives a row and the three floats the reader must yield. A field the row is too short
  // to hold reads as 0, and a row blank from column 17 reads a zero dome.
  const Case cases[] = {
      {" 4.030     1.565     -4.0cc     10.4:1", 4.03f, 1.565f, -4.0f},
      {" 4.000     1.654    -5.9cc       9.0:1", 4.0f, 1.654f, -5.9f},    // dish one column left
      {" 3.910     1.744        0cc      9.0:1", 3.91f, 1.744f, 0.0f},    // integer dome
      {" 4.000     1.600    -10cc       8.57  ", 4.0f, 1.600f, -10.0f},   // one column left, no ":1"
      {" 4.060     1.500     15.2cc     11.0:1", 4.06f, 1.5f, 15.2f},
      {" 4.250     1.800                      ", 4.25f, 1.8f, 0.0f},      // no dome at all
      {" 4.310     1.765   -10.9cc     10.0:1", 4.31f, 1.765f, -10.9f},   // sign in column 20: still a dish
      {" 4.310     1.765   - 10.9cc    10.0:1", 4.31f, 1.765f, -10.9f},
      {" 4.030     1.565     -4.0cc    10.4:1", 4.03f, 1.565f, -4.0f},    // 37 characters
      {" 4.030     1.565     -4.0cc     10.4:1 ", 4.03f, 1.565f, -4.0f},  // 39 characters
      {" 4.030     1.5", 4.03f, 1.5f, 0.0f},                              // cut short
      {" 4.0", 4.0f, 0.0f, 0.0f},
      {"", 0.0f, 0.0f, 0.0f},
  };
  // Floats compare exactly: the reader must produce the very float of the literal.
  for (const Case& c : cases) {
    const PistonRowFields f = readPistonRow(c.row);
    EXPECT_EQ(f.PistonBore, c.bore) << '"' << c.row << '"';
    EXPECT_EQ(f.CompHeight, c.height) << '"' << c.row << '"';
    EXPECT_EQ(f.DomeVolume, c.dome) << '"' << c.row << '"';
  }
}

// Over the fifteen makes: the blocks, rows, texts and lists of the catalog, the
// spans of its three read fields, the order of rows of one bore and the rows
// of odd form by maker. Many pistons are sold by several makers, so the
// catalog holds fewer texts than rows.
TEST(PistonCatalog, WholeCatalogFigures) {
  std::size_t blocks = 0, stored = 0, lists = 0, listRows = 0, standard = 0, largest = 0;
  std::size_t equalBorePairs = 0, tallerSecond = 0;
  std::set<std::string_view> texts;
  std::vector<PistonRowFields> fields;
  std::map<RowForm, std::map<std::string_view, int>> oddForms;
  for (const PistonMake& make : pistonMakes()) {
    // blocks is a function pointer each make supplies. A null one ends the test before it is
    // called.
    ASSERT_NE(make.blocks, nullptr) << make.caption;
    const auto makeBlocks = make.blocks();
    blocks += makeBlocks.size();
    stored += catalog_facts::StoredPistonRows(makeBlocks);
    const catalog_facts::PistonListTotals listed = catalog_facts::ListedPistonRows(make.caption);
    lists += listed.lists;
    listRows += listed.rows;
    for (const PistonBlock& block : makeBlocks) {
      largest = std::max(largest, block.rows.size());
      for (std::size_t i = 0; i < block.rows.size(); ++i) {
        const std::string_view row = block.rows[i];
        // Texts go into one set across all makes, so a row printed by several makers counts once:
        // 3361 stored rows hold 3061 distinct texts.
        texts.insert(row);
        fields.push_back(readPistonRow(row));
        if (catalog_facts::IsStandardPistonRow(row)) ++standard;
        // A row can carry two odd forms. Each is tallied under the make's caption, so the expected
        // map names "Childs and Albert" rather than its stored name.
        for (RowForm form : FormsOf(row)) ++oddForms[form][make.caption];
        if (i == 0) continue;
        // Each row is compared with the one before it in its block. q is the row just pushed, so
        // only p is read again.
        const PistonRowFields p = readPistonRow(block.rows[i - 1]), q = fields.back();
        if (q.PistonBore != p.PistonBore) continue;
        ++equalBorePairs;
        if (q.CompHeight > p.CompHeight) ++tallerSecond;
      }
    }
  }
  EXPECT_EQ(blocks, 162u);
  EXPECT_EQ(stored, 3361u);
  EXPECT_EQ(texts.size(), 3061u);
  EXPECT_EQ(catalog_facts::MakersPistonLists().texts, 3061u) << "the count makers/pistons/catalog.txt states";
  EXPECT_EQ(lists, 239u);
  EXPECT_EQ(listRows, 5977u);
  EXPECT_EQ(standard, 3299u);
  EXPECT_EQ(largest, 141u);
  // Rows of one bore mostly run from the tallest piston down, but not always.
  EXPECT_EQ(equalBorePairs, 2822u);
  EXPECT_EQ(tallerSecond, 99u);

  struct Span {
    // A pointer to member lets one loop take the minimum and maximum of each of the three fields.
    float PistonRowFields::*field;
    float lo, hi;
  };
  const Span spans[] = {{&PistonRowFields::PistonBore, 3.736f, 4.625f},
                        {&PistonRowFields::CompHeight, 1.000f, 2.067f},
                        {&PistonRowFields::DomeVolume, -41.0f, 55.0f}};
  for (const Span& s : spans) {
    // Only the field values of the found elements are compared, so ties between rows do not
    // matter.
    const auto [lo, hi] = std::minmax_element(fields.begin(), fields.end(),
                                              [&](const auto& a, const auto& b) { return a.*s.field < b.*s.field; });
    EXPECT_EQ((*lo).*s.field, s.lo);
    EXPECT_EQ((*hi).*s.field, s.hi);
  }

  // OEM's 6 whole-number domes and 5 shifted dishes agree with the OEM column test. Comparing
  // whole maps also fails if any other make shows a form, or a listed make shows a different
  // count.
  const std::map<RowForm, std::map<std::string_view, int>> expectedForms = {
      {RowForm::IntegerDome, {{"OEM", 6}, {"Speed-Pro", 19}, {"TRW", 10}}},
      {RowForm::TwoDecimalRatio, {{"Speed-Pro", 10}, {"TRW", 10}}},
      {RowForm::TwoDecimalRatioWithOne, {{"Childs and Albert", 2}}},
      {RowForm::Chars37, {{"Speed-Pro", 23}}},
      {RowForm::Chars39, {{"JE Pistons", 1}}},
      {RowForm::ShiftedDish, {{"OEM", 5}}},
      {RowForm::NoDome, {{"Silv-O-Lite", 1}}},
  };
  EXPECT_EQ(oddForms, expectedForms);
}
