/*
 * Checks the Manley piston tables against fixed facts: five blocks holding 147 rows, which block
 * each engine type gets at sample bores, and each block's bores, compression heights, dome span
 * and ratio span. The blocks come from piston_tables::Manley(), and the checks themselves are
 * shared ones from catalog_facts.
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
constexpr std::string_view kMake = "Manley";

}  // namespace

TEST(ManleyPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Manley();
  ExpectPistonBlockSizes(blocks, {66, 28, 11, 40, 2});
  // 147 is 66 + 28 + 11 + 40 + 2, the block sizes above.
  ExpectPistonRowTotals(kMake, blocks, 147, 9, 292);
}

// Every Ford but the 289-302 and every Mopar has no list.
TEST(ManleyPistons, BlockForEachEngineTypeAndBore) {
  // The big-block Chevy gets block 2 below 4.44 and block 3 from 4.500, with a gap between them
  // where both 4.440 and 4.490 give -1. The Ford 289-302 takes block 4 at every bore tried, from
  // "0" to 4.600.
  ExpectPistonLists(kMake, piston_tables::Manley(),
                    {
                        {k::SBChevySmallJournal, "3.990", -1},
                        {k::SBChevyBigJournal, "0", -1},
                        {k::SBChevySmallJournal, "4.000", 0},
                        {k::SBChevyBigJournal, "4.120", 0},
                        {k::SBChevySmallJournal, "4.125", 1},
                        {k::SBChevyBigJournal, "4.160", 1},
                        {k::BBChevyCastIron, "0", 2},
                        {k::BBChevyAluminum, "4.250", 2},
                        {k::BBChevyCastIron, "4.430", 2},
                        {k::BBChevyAluminum, "4.440", -1},
                        {k::BBChevyCastIron, "4.490", -1},
                        {k::BBChevyAluminum, "4.500", 3},
                        {k::Ford289_302, "0", 4},
                        {k::Ford289_302, "4.600", 4},
                        {k::Ford351W, "4.030", -1},
                        {k::Ford351_400, "4.030", -1},
                        {k::FordFE, "4.250", -1},
                        {k::Ford429_460, "4.360", -1},
                        {k::MoparA, "4.030", -1},
                        {k::MoparB, "4.250", -1},
                        {k::MoparRB, "4.350", -1},
                    });
}

// Every row of block 2 is a 49.0 cc dome.
TEST(ManleyPistons, BoresHeightsDomesAndRatiosOfEachBlock) {
  // Here each block is described by its list of compression heights rather than by a height span.
  // Its bore counts add up to the block size, as 22+13+17+14 = 66 for block 0. Block 2's dome span
  // of 49.0 to 49.0 pins every one of its 11 rows to that dome.
  ExpectPistonBlocks(piston_tables::Manley(), {
      {.dome = {-14.5, 15.6},
       .ratio = {7.6, 13.6},
       .bores = {{"4.030", 22}, {"4.035", 13}, {"4.040", 17}, {"4.060", 14}},
       .heights = {"1.560", "1.550", "1.425", "1.260", "1.250", "1.125", "1.050", "1.000"}},
      {.dome = {-19.0, 15.6},
       .ratio = {8.6, 14.3},
       .bores = {{"4.145", 8}, {"4.155", 17}, {"4.160", 3}},
       .heights = {"1.560", "1.425", "1.260", "1.250", "1.125", "1.000"}},
      {.dome = {49.0, 49.0},
       .ratio = {11.3, 12.6},
       .bores = {{"4.281", 3}, {"4.311", 3}, {"4.350", 3}, {"4.375", 2}},
       .heights = {"1.760", "1.645", "1.395"}},
      {.dome = {-20.0, 49.0},
       .ratio = {8.4, 13.2},
       .bores = {{"4.500", 11}, {"4.530", 11}, {"4.560", 9}, {"4.600", 9}},
       .heights = {"1.645", "1.395", "1.270"}},
      {.dome = {-3.0, -3.0},
       .ratio = {8.9, 8.9},
       .bores = {{"4.030", 2}},
       .heights = {"1.605", "1.380"}},
  });
}

