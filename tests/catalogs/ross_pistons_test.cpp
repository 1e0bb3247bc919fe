// The Ross pistons: thirteen blocks, the long small-block and big-block Chevy
// lists, the small Fords, the FE in three bore ranges, Mopar A and Mopar B/RB;
// no Ford 429-460.

#include <gtest/gtest.h>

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

// The make name under which the row totals and the list lookups find this catalog; the block
// tables themselves come straight from piston_tables::Ross().
constexpr std::string_view kMake = "Ross";
namespace k = engine_keys;

}  // namespace

// Every block's rows and spans; for the Chevy blocks also their bores in list
// order with the rows of each, and the compression heights each block uses.
TEST(RossPistons, BlocksRowsAndSpans) {
  const auto blocks = piston_tables::Ross();
  // Each entry gives a block's row count, then spans of bore, compression height, dome volume and
  // a fifth figure; the first four also give rows per bore, which sum to the row count
  // (10+2+13+52+19+29+16 = 141), and the heights used, ascending.
  ExpectPistonBlocks(blocks, {
      {141, {4.003, 4.060}, {1.018, 1.683}, {-15.0, 16.4}, {6.7, 13.9},
       {{"4.003", 10}, {"4.010", 2}, {"4.020", 13}, {"4.030", 52}, {"4.035", 19}, {"4.040", 29}, {"4.060", 16}},
       {"1.018", "1.120", "1.125", "1.133", "1.143", "1.187", "1.196", "1.227", "1.245", "1.250", "1.255", "1.268",
        "1.383", "1.420", "1.425", "1.433", "1.496", "1.527", "1.545", "1.550", "1.560", "1.568", "1.683"}},
      {135, {4.125, 4.165}, {1.000, 1.683}, {-20.0, 15.2}, {7.9, 13.9},
       {{"4.125", 22}, {"4.130", 12}, {"4.145", 12}, {"4.155", 55}, {"4.165", 34}},
       {"1.000", "1.008", "1.062", "1.071", "1.100", "1.120", "1.125", "1.133", "1.193", "1.196", "1.227", "1.245",
        "1.268", "1.283", "1.345", "1.383", "1.420", "1.433", "1.496", "1.527", "1.568", "1.683"}},
      {79, {4.280, 4.375}, {1.120, 1.768}, {-11.0, 54.0}, {5.9, 14.5},
       {{"4.280", 25}, {"4.310", 28}, {"4.320", 4}, {"4.350", 10}, {"4.375", 12}},
       {"1.120", "1.245", "1.273", "1.365", "1.398", "1.523", "1.609", "1.614", "1.635", "1.648", "1.768"}},
      {27, {4.500, 4.625}, {1.120, 1.648}, {-11.0, 51.0}, {6.5, 15.3},
       {{"4.500", 13}, {"4.530", 3}, {"4.560", 7}, {"4.600", 2}, {"4.625", 2}},
       {"1.120", "1.245", "1.273", "1.398", "1.523", "1.648"}},
      {5, {4.030, 4.030}, {1.085, 1.599}, {-12.0, 11.0}, {8.7, 11.5}},
      {7, {4.030, 4.030}, {1.085, 1.757}, {-3.0, 12.0}, {5.0, 12.5}},
      {6, {4.030, 4.030}, {1.446, 1.668}, {-4.0, 12.0}, {7.8, 12.9}},
      {2, {4.080, 4.080}, {1.675, 1.775}, {-5.0, -5.0}, {10.0, 10.5}},
      {2, {4.160, 4.160}, {1.675, 1.675}, {-17.4, -5.0}, {9.7, 10.9}},
      {3, {4.255, 4.263}, {1.675, 1.775}, {-5.0, 0.5}, {10.7, 11.4}},
      {2, {4.030, 4.030}, {1.669, 1.669}, {0.0, 12.5}, {10.1, 11.7}},
      {2, {4.070, 4.070}, {1.804, 1.804}, {0.0, 12.5}, {9.6, 11.1}},
      {11, {4.350, 4.375}, {1.120, 2.065}, {-3.0, 14.0}, {7.5, 13.3}},
  });
  // The first total, 422, is the thirteen row counts above added up: 141+135+79+27 = 382 for the
  // Chevy blocks plus 40 for the other nine.
  ExpectPistonRowTotals(kMake, blocks, 422, 18, 815);
}

TEST(RossPistons, RowsAtTheirPlaces) {
  // Block 8 is the middle FE block, chosen for bores 4.130 to 4.220 in the list test below; of its
  // two rows, row 1 holds the -17.4 low end of its dome-volume span.
  const auto blocks = piston_tables::Ross();
  // The FE dish the picker reads as a negative volume.
  const PistonRowFields fe = readPistonRow(blocks[8].rows[1]);
  EXPECT_EQ(fe.PistonBore, 4.16f);
  EXPECT_EQ(fe.CompHeight, 1.675f);
  EXPECT_EQ(fe.DomeVolume, -17.4f);
}

TEST(RossPistons, ListsByEngineTypeAndBore) {
  const auto blocks = piston_tables::Ross();
  // Mopar B and RB share block 12, but RB finds it only from 4.320 (4.310 gives -1), while B takes
  // it even at bore 0.
  ExpectPistonLists(kMake, blocks, {
      {k::SBChevySmallJournal, "3.875", -1},
      {k::SBChevyBigJournal, "3.990", -1},
      {k::SBChevySmallJournal, "4.000", 0},
      {k::SBChevyBigJournal, "4.124", 0},
      {k::SBChevySmallJournal, "4.125", 1},
      {k::SBChevyBigJournal, "4.800", 1},
      {k::BBChevyCastIron, "4.000", 2},
      {k::BBChevyAluminum, "4.250", 2},
      {k::BBChevyCastIron, "4.430", 2},
      {k::BBChevyCastIron, "4.440", -1},
      {k::BBChevyAluminum, "4.470", -1},
      {k::BBChevyAluminum, "4.500", 3},
      {k::BBChevyCastIron, "4.625", 3},
      {k::Ford289_302, "0", 4},
      {k::Ford289_302, "4.600", 4},
      {k::Ford351W, "4.030", 5},
      {k::Ford351_400, "3.500", 6},
      {k::FordFE, "0", 7},
      {k::FordFE, "4.129", 7},
      {k::FordFE, "4.130", 8},
      {k::FordFE, "4.220", 8},
      {k::FordFE, "4.230", 9},
      {k::FordFE, "4.600", 9},
      {k::MoparA, "4.030", 10},
      {k::MoparA, "0", 10},
      {k::MoparA, "4.040", 11},
      {k::MoparA, "4.500", 11},
      {k::MoparB, "0", 12},
      {k::MoparB, "4.250", 12},
      {k::MoparB, "4.350", 12},
      {k::MoparRB, "4.310", -1},
      {k::MoparRB, "4.320", 12},
      {k::Ford429_460, "4.360", -1},
  });
  // Ford FE and Mopar A find a list at every bore; Ford 429-460 at none.
  ExpectPistonListAtEveryBore(kMake, {k::FordFE, k::MoparA});
  // This covers Ford 429-460 at all bores, beyond the single 4.360 lookup in the table above.
  ExpectNoPistonListAtAnyBore(kMake, {k::Ford429_460});
}


