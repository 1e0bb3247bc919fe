/*
 * Tests the Diamond piston catalog against known facts about its blocks. Each test fetches the
 * block tables from piston_tables::Diamond() and passes them, with the expected values, to shared
 * expect helpers. The tests check the block sizes and row totals, which block each engine type and
 * bore leads to, and the bores, heights, domes and compression ratio range of every block. All
 * three tests read the same tables and keep their blocks in the same order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "catalogs/pistons/piston_tables.h"
#include "catalog_facts.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;
namespace k = plemvar::engine_keys;

namespace {

// Blocks are counted from 0, in the maker's order.
constexpr std::string_view kMake = "Diamond";

}  // namespace

// Block sizes and catalog totals must agree, so changing a block's row count means changing both
// calls below.
TEST(DiamondPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Diamond();
  // The eight sizes add up to 294 (88+57+30+64+24+27+2+2), the first total expected on the next
  // line.
  ExpectPistonBlockSizes(blocks, {88, 57, 30, 64, 24, 27, 2, 2});
  ExpectPistonRowTotals(kMake, blocks, 294, 12, 533);
}

// The two Mopar A blocks part at 4.04 and together
// take every bore; the Ford 351-400, FE and 429-460 and the Mopar B and RB
// have no list.
TEST(DiamondPistons, BlockForEachEngineTypeAndBore) {
  // Each entry is an engine type, a bore text and the expected block index, where -1 means no
  // block. The small- and big-journal small-block Chevy types both lead to blocks 0 and 1, and
  // each gets -1 at one bore.
  ExpectPistonLists(kMake, piston_tables::Diamond(),
                    {
                        {k::SBChevySmallJournal, "3.990", -1},
                        {k::SBChevyBigJournal, "0", -1},
                        {k::SBChevySmallJournal, "4.000", 0},
                        {k::SBChevyBigJournal, "4.120", 0},
                        {k::SBChevySmallJournal, "4.125", 1},
                        {k::SBChevyBigJournal, "4.600", 1},
                        {k::BBChevyCastIron, "4.250", 2},
                        {k::BBChevyAluminum, "4.430", 2},
                        {k::BBChevyCastIron, "4.440", -1},
                        {k::BBChevyAluminum, "4.490", -1},
                        {k::BBChevyCastIron, "4.500", 3},
                        {k::Ford289_302, "0", 4},
                        {k::Ford289_302, "4.040", 4},
                        {k::Ford351W, "4.600", 5},
                        {k::MoparA, "0", 6},
                        {k::MoparA, "3.910", 6},
                        {k::MoparA, "4.000", 6},
                        {k::MoparA, "4.030", 6},
                        {k::MoparA, "4.039", 6},
                        {k::MoparA, "4.040", 7},
                        {k::MoparA, "4.070", 7},
                        {k::Ford351_400, "4.030", -1},
                        {k::FordFE, "4.250", -1},
                        {k::Ford429_460, "4.360", -1},
                        {k::MoparB, "4.250", -1},
                        {k::MoparRB, "4.350", -1},
                    });
}

// Blocks are listed in the same order as the sizes in BlocksRowsAndLists, so the first entry here
// is block 0.
TEST(DiamondPistons, BoresHeightsDomesAndRatiosOfEachBlock) {
  // The bore counts of each block add up to its size, e.g. block 0 gives 8+31+15+24+2+8 = 88.
  // Heights and domes run from largest to smallest.
  ExpectPistonBlocks(piston_tables::Diamond(), {
      {.ratio = {7.4, 14.7},
       .bores = {{"4.020", 8}, {"4.030", 31}, {"4.035", 15}, {"4.040", 24}, {"4.045", 2}, {"4.060", 8}},
       .heights = {"1.550", "1.519", "1.488", "1.425", "1.415", "1.250", "1.225", "1.218", "1.187", "1.125", "1.000"},
       .domes = {20.0f, 17.0f, 14.1f, 13.7f, 11.0f, 10.0f, -2.8f, -3.8f, -5.0f, -12.0f}},
      {.ratio = {10.0, 13.7},
       .bores = {{"4.125", 11}, {"4.130", 4}, {"4.135", 2}, {"4.145", 8}, {"4.155", 17}, {"4.160", 8}, {"4.165", 7}},
       .heights = {"1.550", "1.519", "1.425", "1.415", "1.250", "1.219", "1.187", "1.125", "1.100", "1.062", "1.000"},
       .domes = {14.0f, 11.0f, 8.0f, 2.0f, -3.8f, -5.0f}},
      {.ratio = {7.7, 14.1},
       .bores = {{"4.280", 9}, {"4.310", 14}, {"4.320", 7}},
       .heights = {"1.765", "1.645", "1.520", "1.395", "1.270", "1.245", "1.120"},
       .domes = {55.0f, 51.0f, 46.0f, -3.0f, -7.0f, -8.5f, -14.5f}},
      {.ratio = {7.6, 14.5},
       .bores = {{"4.500", 17}, {"4.530", 16}, {"4.560", 16}, {"4.600", 15}},
       .heights = {"1.645", "1.520", "1.395", "1.270", "1.245", "1.120"},
       .domes = {44.0f, 41.0f, 39.0f, 36.0f, 10.0f, 2.0f, -3.0f, -12.0f, -17.0f, -21.0f, -26.0f, -30.0f}},
      {.ratio = {8.0, 10.0},
       .bores = {{"4.030", 12}, {"4.035", 6}, {"4.040", 6}},
       .heights = {"1.600", "1.165", "1.090"},
       .domes = {-2.0f, -5.0f, -10.0f, -11.0f, -16.0f, -20.0f, -24.5f}},
      {.ratio = {8.3, 12.0},
       .bores = {{"4.030", 13}, {"4.035", 7}, {"4.040", 7}},
       .heights = {"1.764", "1.589", "1.345", "1.270"},
       .domes = {-2.0f, -5.0f, -23.0f, -27.0f, -32.0f, -36.0f, -37.0f, -41.0f}},
      {.ratio = {9.4, 10.3},
       .bores = {{"4.030", 2}},
       .heights = {"1.667", "1.457"},
       .domes = {-6.8f}},
      {.ratio = {8.9, 10.5},
       .bores = {{"4.070", 2}},
       .heights = {"1.802", "1.457"},
       .domes = {-6.8f}},
  });
}
