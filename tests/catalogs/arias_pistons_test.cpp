/*
 * Checks the Arias piston tables against the catalog's own figures: how many rows each block
 * holds, the row totals, and which block each engine type and bore leads to. Blocks are compared
 * by their index, so the tests expect the tables to keep the maker's order.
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
constexpr std::string_view kMake = "Arias";

}  // namespace

TEST(AriasPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Arias();
  // Ten blocks whose sizes add to 71 (13+10+30+3+2+1+6+2+2+2), the first total the next line
  // expects.
  ExpectPistonBlockSizes(blocks, {13, 10, 30, 3, 2, 1, 6, 2, 2, 2});
  ExpectPistonRowTotals(kMake, blocks, 71, 15, 129);
}

TEST(AriasPistons, BlockForEachEngineTypeAndBore) {
  // Each case gives an engine key, a bore text and the expected block, with -1 where no block
  // applies. The cases step across each edge. For the SB Chevy keys, 3.999 finds nothing, 4.000 to
  // 4.124 finds block 0, and 4.125 up to 4.600 finds block 1. The BB Chevy keys leave 4.440 to
  // 4.499 without a block before 4.500 opens block 3. A Mopar RB bore needs 4.320, where a B block
  // already takes 4.250.
  ExpectPistonLists(kMake, piston_tables::Arias(),
                    {
                        {k::SBChevySmallJournal, "0", -1},
                        {k::SBChevyBigJournal, "3.999", -1},
                        {k::SBChevySmallJournal, "4.000", 0},
                        {k::SBChevyBigJournal, "4.124", 0},
                        {k::SBChevySmallJournal, "4.125", 1},
                        {k::SBChevyBigJournal, "4.600", 1},
                        {k::BBChevyCastIron, "0", 2},
                        {k::BBChevyAluminum, "4.250", 2},
                        {k::BBChevyCastIron, "4.439", 2},
                        {k::BBChevyAluminum, "4.440", -1},
                        {k::BBChevyCastIron, "4.499", -1},
                        {k::BBChevyAluminum, "4.500", 3},
                        {k::Ford289_302, "0", 4},
                        {k::Ford289_302, "4.600", 4},
                        {k::Ford429_460, "4.390", 5},
                        {k::FordFE, "3.900", 6},
                        {k::FordFE, "4.264", 6},
                        {k::Ford351_400, "4.030", 7},
                        {k::MoparA, "3.910", 8},
                        {k::MoparA, "4.040", 8},
                        {k::MoparB, "0", 9},
                        {k::MoparB, "4.250", 9},
                        {k::MoparRB, "4.250", -1},
                        {k::MoparRB, "4.319", -1},
                        {k::MoparRB, "4.320", 9},
                        {k::MoparRB, "4.350", 9},
                        {k::Ford351W, "0", -1},
                        {k::Ford351W, "4.030", -1},
                    });
}
