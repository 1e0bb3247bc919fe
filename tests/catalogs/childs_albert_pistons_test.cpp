/*
 * Checks the Childs and Albert piston tables from piston_tables::ChildsAndAlbert against counted
 * facts: the size of each block, the block each engine type and bore selects, each block's spans
 * and bore counts, and the width and form of every row. Each test fetches the tables again and
 * passes them, with kMake where a helper takes it, to helpers from catalog_facts. The figures in
 * these tests agree with one another: block sizes, bore counts and distinct texts all come back to
 * the same 163 rows, so a change to one block touches several tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "catalogs/pistons/piston_tables.h"
#include "catalog_facts.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;
namespace k = plemvar::engine_keys;

namespace {

// Blocks are counted from 0, in the maker's order.
constexpr std::string_view kMake = "Childs and Albert";

}  // namespace

TEST(ChildsAlbertPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::ChildsAndAlbert();
  // Eleven blocks whose sizes add up to 2+77+42+10+13+3+6+4+2+1+3 = 163, the first total checked
  // below, so adding a row to a block or removing one changes both lines.
  ExpectPistonBlockSizes(blocks, {2, 77, 42, 10, 13, 3, 6, 4, 2, 1, 3});
  ExpectPistonRowTotals(kMake, blocks, 163, 17, 310);
}

// Block 3 (below 4.25) is tried before block 4
// (below 4.44), so a 4.250 bore read from a row lists block 4.
TEST(ChildsAlbertPistons, BlockForEachEngineTypeAndBore) {
  // Each entry names an engine key, a bore text and the block it must select, or -1 where none is
  // listed. The entries come in pairs on either side of a boundary: 3.870 still gives block 0
  // while 3.875 gives none, and 4.039 gives block 9 while 4.040 gives none. The two SB Chevy keys
  // take turns and reach the same blocks, as do the Mopar B and RB keys for block 10.
  ExpectPistonLists(kMake, piston_tables::ChildsAndAlbert(),
                    {
                        {k::SBChevySmallJournal, "0", 0},
                        {k::SBChevyBigJournal, "3.736", 0},
                        {k::SBChevySmallJournal, "3.870", 0},
                        {k::SBChevyBigJournal, "3.875", -1},
                        {k::SBChevySmallJournal, "3.990", -1},
                        {k::SBChevyBigJournal, "4.000", 1},
                        {k::SBChevySmallJournal, "4.120", 1},
                        {k::SBChevyBigJournal, "4.125", 2},
                        {k::SBChevySmallJournal, "4.600", 2},
                        {k::BBChevyCastIron, "4.125", 3},
                        {k::BBChevyAluminum, "4.240", 3},
                        {k::BBChevyCastIron, "4.249", 3},
                        {k::BBChevyAluminum, "4.250", 4},
                        {k::BBChevyCastIron, "4.430", 4},
                        {k::BBChevyAluminum, "4.440", -1},
                        {k::BBChevyCastIron, "4.600", -1},
                        {k::Ford289_302, "0", 5},
                        {k::Ford351W, "4.600", 6},
                        {k::Ford351_400, "4.030", 7},
                        {k::Ford429_460, "4.360", 8},
                        {k::FordFE, "4.000", -1},
                        {k::FordFE, "4.250", -1},
                        {k::MoparA, "4.000", 9},
                        {k::MoparA, "4.030", 9},
                        {k::MoparA, "4.039", 9},
                        {k::MoparA, "4.040", -1},
                        {k::MoparB, "4.250", 10},
                        {k::MoparRB, "4.310", 10},
                        {k::MoparB, "4.320", -1},
                        {k::MoparRB, "4.320", -1},
                    });
}

TEST(ChildsAlbertPistons, BoresAndSpansOfEachBlock) {
  // Blocks are given in order, and each one's bore counts add up to its size in the first test,
  // e.g. block 1: 6+7+32+10+15+7 = 77 and block 4: 3+4+5+1 = 13. Block 9, a single row, has equal
  // ends in every span.
  ExpectPistonBlocks(piston_tables::ChildsAndAlbert(), {
      {.height = {1.561, 1.561}, .dome = {-12.0, -5.0}, .ratio = {8.07, 8.68},
       .bores = {{"3.736", 2}}},
      {.height = {1.018, 1.683}, .dome = {-28.8, 16.5}, .ratio = {6.6, 13.7},
       .bores = {{"4.003", 6}, {"4.020", 7}, {"4.030", 32}, {"4.035", 10}, {"4.040", 15}, {"4.060", 7}}},
      {.height = {1.008, 1.683}, .dome = {-30.0, 13.5}, .ratio = {7.3, 13.4},
       .bores = {{"4.125", 13}, {"4.155", 17}, {"4.165", 12}}},
      {.height = {1.133, 1.568}, .dome = {-5.0, 8.8}, .ratio = {5.6, 7.2},
       .bores = {{"4.165", 10}}},
      {.height = {1.398, 1.768}, .dome = {-7.0, 54.0}, .ratio = {7.3, 13.0},
       .bores = {{"4.250", 3}, {"4.280", 4}, {"4.310", 5}, {"4.375", 1}}},
      {.height = {1.589, 1.608}, .dome = {-12.0, -4.0}, .ratio = {8.1, 8.5},
       .bores = {{"4.000", 2}, {"4.030", 1}}},
      {.height = {1.713, 1.774}, .dome = {-22.0, 20.0}, .ratio = {8.7, 14.2},
       .bores = {{"4.000", 2}, {"4.030", 4}}},
      {.height = {1.446, 1.668}, .dome = {-4.0, 12.0}, .ratio = {8.9, 10.5},
       .bores = {{"4.030", 4}}},
      {.height = {1.772, 1.772}, .dome = {-15.0, -2.5}, .ratio = {10.2, 11.5},
       .bores = {{"4.360", 2}}},
      {.height = {1.675, 1.675}, .dome = {-18.0, -18.0}, .ratio = {8.5, 8.5},
       .bores = {{"4.000", 1}}},
      {.height = {1.908, 1.949}, .dome = {-5.0, 9.0}, .ratio = {8.0, 9.7},
       .bores = {{"4.250", 3}}},
  });
}

// All rows are 38 characters; only the two 3.736 rows differ from the standard
// form, with a two-decimal ratio. No text stands twice in the make but the
// repeated row of block 1.
TEST(ChildsAlbertPistons, RowForms) {
  const auto blocks = piston_tables::ChildsAndAlbert();
  std::set<std::string_view> texts;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    for (std::string_view row : blocks[b].rows) {
      texts.insert(row);
      EXPECT_EQ(row.size(), 38u) << '"' << row << '"';
      // Only block 0 may hold rows that fail IsStandardPistonRow; every row of blocks 1 to 10 must
      // pass it.
      EXPECT_EQ(IsStandardPistonRow(row), b != 0) << '"' << row << '"';
    }
  }
  // The two ratios read here, 8.68 and 8.07, are the ends of block 0's ratio span in the previous
  // test; the higher one comes first.
  EXPECT_EQ(Columns(blocks[0].rows[0], 33, 38), "8.68:1");
  EXPECT_EQ(Columns(blocks[0].rows[1], 33, 38), "8.07:1");
  // 163 rows, less the one repeated text of block 1, leave 162 distinct texts, so a second repeat
  // anywhere in the make fails here.
  EXPECT_EQ(texts.size(), 162u);
}

