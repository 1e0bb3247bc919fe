/*
 * Checks the BRC piston tables: each block's size and the row totals, the block each engine type
 * and bore selects, and, for every block, its ratio span, its bores with their row counts, its
 * heights and its domes. Entries are matched to blocks by position, so the three tests agree only
 * while the tables keep the maker's order.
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
constexpr std::string_view kMake = "BRC";

}  // namespace

TEST(BrcPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Brc();
  // Eight blocks whose sizes add to 206 rows (59+50+16+18+20+15+19+9), the first total the next
  // line expects.
  ExpectPistonBlockSizes(blocks, {59, 50, 16, 18, 20, 15, 19, 9});
  ExpectPistonRowTotals(kMake, blocks, 206, 12, 349);
}

// The Ford FE and the Mopars have no list.
TEST(BrcPistons, BlockForEachEngineTypeAndBore) {
  // Each case gives an engine key, a bore text and the expected block, with -1 for none. The SB
  // Chevy keys move to block 1 from 4.125 and reach 4.165 there. A BB Chevy bore of 4.600 stays in
  // block 3, while 4.440 to 4.490 has no block. A bore text of "0" reaches block 7 for the Ford
  // 429-460, just as 4.360 does.
  ExpectPistonLists(kMake, piston_tables::Brc(),
                    {
                        {k::SBChevySmallJournal, "3.990", -1},
                        {k::SBChevyBigJournal, "0", -1},
                        {k::SBChevySmallJournal, "4.000", 0},
                        {k::SBChevyBigJournal, "4.120", 0},
                        {k::SBChevySmallJournal, "4.125", 1},
                        {k::SBChevyBigJournal, "4.165", 1},
                        {k::BBChevyCastIron, "0", 2},
                        {k::BBChevyAluminum, "4.250", 2},
                        {k::BBChevyCastIron, "4.430", 2},
                        {k::BBChevyAluminum, "4.440", -1},
                        {k::BBChevyCastIron, "4.490", -1},
                        {k::BBChevyAluminum, "4.500", 3},
                        {k::BBChevyCastIron, "4.600", 3},
                        {k::Ford289_302, "0", 4},
                        {k::Ford289_302, "4.600", 4},
                        {k::Ford351W, "3.500", 5},
                        {k::Ford351W, "4.440", 5},
                        {k::Ford351_400, "4.000", 6},
                        {k::Ford429_460, "4.360", 7},
                        {k::Ford429_460, "0", 7},
                        {k::FordFE, "4.250", -1},
                        {k::MoparA, "4.030", -1},
                        {k::MoparB, "4.250", -1},
                        {k::MoparRB, "4.350", -1},
                    });
}

TEST(BrcPistons, BoresHeightsDomesAndRatiosOfEachBlock) {
  // The n-th entry describes block n, and each block's bore counts add up to its size from the
  // first test: block 0 holds 9+18+16+16 = 59 rows and block 7 holds 2+2+2+1+1+1 = 9. Every ratio
  // pair gives its low figure first. Heights and domes run from highest to lowest, with the
  // negative domes last.
  ExpectPistonBlocks(piston_tables::Brc(), {
      {.ratio = {8.7, 13.8},
       .bores = {{"4.020", 9}, {"4.030", 18}, {"4.040", 16}, {"4.060", 16}},
       .heights = {"1.790", "1.565", "1.550", "1.420", "1.360", "1.250", "1.213", "1.185", "1.125"},
       .domes = {16.5f, 13.7f, 11.5f, -5.0f, -16.5f}},
      {.ratio = {10.0, 12.6},
       .bores = {{"4.125", 9}, {"4.135", 9}, {"4.145", 11}, {"4.155", 11}, {"4.165", 10}},
       .heights = {"1.550", "1.420", "1.250", "1.213", "1.185", "1.120", "1.085", "1.060", "1.000"},
       .domes = {7.5f, 5.2f, 3.5f, -5.0f}},
      {.ratio = {8.2, 12.8},
       .bores = {{"4.250", 1}, {"4.280", 4}, {"4.310", 5}, {"4.350", 1}, {"4.375", 5}},
       .heights = {"1.645", "1.395", "1.245"},
       .domes = {45.0f, 8.0f, -3.0f}},
      {.ratio = {8.9, 14.7},
       .bores = {{"4.500", 8}, {"4.530", 4}, {"4.560", 3}, {"4.600", 3}},
       .heights = {"1.645", "1.520", "1.395", "1.270", "1.245"},
       .domes = {45.0f, 8.0f, -3.0f}},
      {.ratio = {7.8, 11.3},
       .bores = {{"4.020", 4}, {"4.030", 4}, {"4.040", 4}, {"4.050", 4}, {"4.060", 4}},
       .heights = {"1.600", "1.100"},
       .domes = {16.0f, -5.0f, -14.0f}},
      {.ratio = {8.6, 13.2},
       .bores = {{"4.020", 3}, {"4.030", 3}, {"4.040", 3}, {"4.050", 3}, {"4.060", 3}},
       .heights = {"1.775"},
       .domes = {11.0f, -5.0f, -25.0f}},
      {.ratio = {8.7, 12.6},
       .bores = {{"4.000", 1}, {"4.010", 1}, {"4.020", 6}, {"4.030", 5}, {"4.040", 5}, {"4.060", 1}},
       .heights = {"1.650", "1.430", "1.410", "1.265"},
       .domes = {17.0f, 14.5f, -2.5f}},
      {.ratio = {9.9, 12.6},
       .bores = {{"4.360", 2}, {"4.375", 2}, {"4.390", 2}, {"4.440", 1}, {"4.470", 1}, {"4.500", 1}},
       .heights = {"1.770", "1.510"},
       .domes = {-6.5f, -18.0f}},
  });
}

