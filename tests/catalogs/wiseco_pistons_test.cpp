// The Wiseco pistons: thirteen blocks for all twelve engine types, tested in
// the maker's order (the FE block below 4.23 comes last), every row different.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "catalogs/pistons/piston_tables.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

constexpr std::string_view kMake = "Wiseco";
namespace k = engine_keys;

}  // namespace

// Checks the thirteen blocks of piston_tables::Wiseco() in order. Each entry gives a block's row
// count and then its ranges, the first being its bores; block 0, for example, has 93 rows from
// 4.004 to 4.060.
TEST(WisecoPistons, BlocksRowsAndBounds) {
  const auto blocks = piston_tables::Wiseco();
  ExpectPistonBlocks(blocks, {
      {93, {4.004, 4.060}, {1.000, 1.665}, {-20.0, 13.7}, {7.4, 12.6}},
      {111, {4.125, 4.165}, {1.000, 1.550}, {-20.0, 12.9}, {7.4, 14.0}},
      {49, {4.254, 4.375}, {1.120, 1.760}, {-15.0, 48.4}, {7.7, 14.0}},
      {3, {4.440, 4.440}, {1.645, 1.645}, {-2.4, 45.8}, {8.4, 12.4}},
      {23, {4.500, 4.600}, {1.120, 1.645}, {-15.0, 45.8}, {8.2, 14.4}},
      {5, {4.030, 4.030}, {1.085, 1.600}, {-13.0, 10.0}, {8.0, 10.3}},
      {3, {4.030, 4.030}, {1.230, 1.650}, {-3.9, -3.9}, {8.6, 8.6}},
      {1, {4.390, 4.390}, {1.756, 1.756}, {-5.4, -5.4}, {9.3, 9.3}},
      {10, {4.020, 4.060}, {1.769, 1.769}, {-13.8, -2.2}, {9.4, 10.6}},
      {8, {4.250, 4.265}, {1.655, 1.755}, {-2.9, 15.9}, {8.0, 12.2}},
      {3, {4.030, 4.060}, {1.665, 1.665}, {-5.5, -5.5}, {9.5, 9.6}},
      {1, {4.350, 4.350}, {2.030, 2.030}, {-3.2, -3.2}, {10.0, 10.0}},
      {2, {4.145, 4.160}, {1.675, 1.675}, {-2.9, -2.9}, {11.0, 11.1}},
  }, PistonFieldsFrom::Picker);
  // 312 is the sum of the thirteen row counts above (93 + 111 + 49 + ... + 2), the same total that
  // EveryRowDiffers finds as distinct texts.
  ExpectPistonRowTotals(kMake, blocks, 312, 19, 592);
}

// Each block's bore runs add up to its row count in BlocksRowsAndBounds: for block 0, 10 + 17 + 29
// + 9 + 17 + 11 = 93. Its first and last bores match that block's bore range.
TEST(WisecoPistons, BoresOfEachBlock) {
  const PistonBoreRuns expected[] = {
      {{"4.004", 10}, {"4.020", 17}, {"4.030", 29}, {"4.035", 9}, {"4.040", 17}, {"4.060", 11}},
      {{"4.125", 14}, {"4.129", 5}, {"4.130", 3}, {"4.135", 10}, {"4.140", 3}, {"4.145", 17}, {"4.155", 38},
       {"4.160", 19}, {"4.165", 2}},
      {{"4.254", 6}, {"4.280", 10}, {"4.310", 12}, {"4.320", 6}, {"4.350", 7}, {"4.375", 8}},
      {{"4.440", 3}},
      {{"4.500", 10}, {"4.530", 7}, {"4.560", 4}, {"4.600", 2}},
      {{"4.030", 5}},
      {{"4.030", 3}},
      {{"4.390", 1}},
      {{"4.020", 3}, {"4.030", 3}, {"4.040", 3}, {"4.060", 1}},
      {{"4.250", 4}, {"4.265", 4}},
      {{"4.030", 1}, {"4.040", 1}, {"4.060", 1}},
      {{"4.350", 1}},
      {{"4.145", 1}, {"4.160", 1}},
  };
  const auto blocks = piston_tables::Wiseco();
  // Asserted rather than expected, because the loop below indexes `expected` by block and would
  // run past its end if there were more blocks than entries.
  ASSERT_EQ(blocks.size(), std::size(expected));
  for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(PistonBoreRunsOf(blocks[b].rows), expected[b]) << "block " << b;
}

TEST(WisecoPistons, ListsByEngineTypeAndBore) {
  const auto blocks = piston_tables::Wiseco();
  // Going by the comments below, each case names an engine key, a probe bore and the block
  // expected to serve it, with -1 for none. The probe need not be a bore the block holds: 4.320
  // picks block 11, whose one row is 4.350, while 4.040 picks nothing for Mopar A even though
  // block 10 has a 4.040 row.
  ExpectPistonLists(kMake, blocks, {
      {k::SBChevySmallJournal, "3.875", -1},
      {k::SBChevySmallJournal, "3.990", -1},
      {k::SBChevySmallJournal, "4.000", 0},
      {k::SBChevySmallJournal, "4.120", 0},
      {k::SBChevyBigJournal, "4.125", 1},
      {k::SBChevyBigJournal, "4.600", 1},
      // Block 3 is tested first, so block 4 serves only from 4.44 to below 4.5.
      {k::BBChevyCastIron, "4.250", 2},
      {k::BBChevyCastIron, "4.430", 2},
      {k::BBChevyCastIron, "4.440", 3},
      {k::BBChevyAluminum, "4.490", 3},
      {k::BBChevyAluminum, "4.500", 4},
      {k::BBChevyCastIron, "4.600", 4},
      {k::Ford289_302, "0", 5},
      {k::Ford351_400, "4.600", 6},
      {k::Ford429_460, "4.390", 7},
      {k::Ford351W, "3.500", 8},
      // The FE block below 4.23 is the last of the make; the two never overlap.
      {k::FordFE, "0", 12},
      {k::FordFE, "4.130", 12},
      {k::FordFE, "4.220", 12},
      {k::FordFE, "4.230", 9},
      {k::FordFE, "4.250", 9},
      {k::MoparA, "4.000", 10},
      {k::MoparA, "4.030", 10},
      {k::MoparA, "4.040", -1},
      {k::MoparA, "4.600", -1},
      {k::MoparB, "0", 11},
      {k::MoparB, "4.600", 11},
      {k::MoparRB, "4.250", -1},
      {k::MoparRB, "4.320", 11},
      {k::MoparRB, "4.350", 11},
  });
  // An empty name, a partial name and a lower-case spelling each give no rows, even at 4.03, a
  // bore that several blocks hold.
  for (std::string_view other : {"", "Chevy", "sb chevy - small journal"})
    EXPECT_TRUE(pistonRows(kMake, other, 4.03f).empty()) << '"' << other << '"';
  // Every list holds 1 to 111 rows; every key has one at some bore.
  for (std::string_view key : k::All) {
    std::size_t longest = 0;
    // ProbeBores() supplies the bores tried. 111 is the size of the largest block, block 1, so a
    // list longer than that would hold more than any one block.
    for (float bore : ProbeBores()) longest = std::max(longest, pistonRows(kMake, key, bore).size());
    EXPECT_GE(longest, 1u) << key;
    EXPECT_LE(longest, 111u) << key;
  }
}

// All 312 rows differ from one another, within a block and between blocks.
TEST(WisecoPistons, EveryRowDiffers) {
  const auto blocks = piston_tables::Wiseco();
  // std::string_view compares by content, so equal texts from different blocks collapse into one
  // entry and a repeat would bring the count below 312.
  std::set<std::string_view> texts;
  for (const PistonBlock& block : blocks) texts.insert(block.rows.begin(), block.rows.end());
  EXPECT_EQ(texts.size(), 312u);
}
