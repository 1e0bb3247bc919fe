// The Silv-O-Lite pistons: fifteen blocks; most bores of one block carry the
// same pistons, and one big-block row has neither dome nor ratio.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "catalog_facts.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "catalogs/pistons/piston_tables.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

// Make name that the catalog_facts helpers use to find this maker's lists; it is used in the
// totals and the engine-type checks.
constexpr std::string_view kMake = "Silv-O-Lite";
namespace k = engine_keys;

// The pistons (compression height and dome) of each bore of a block, in list
// order, bores in list order.
struct Piston {
  // Both fields are compared with exact float equality, as readPistonRow produced them, so two
  // rows match only when they read to identical floats.
  float height, dome;
  bool operator==(const Piston&) const = default;
  // The defaulted ordering compares height first, then dome. Both std::sort and
  // std::set<std::vector<Piston>> in PistonsFromBoreToBore need it.
  auto operator<=>(const Piston&) const = default;
};
// Groups consecutive rows of equal bore into runs, keeping list order. A bore that returns after a
// different bore starts a new run rather than joining the old one. Example: rows with bores 4.000,
// 4.000, 4.020 give {4.000, two pistons} then {4.020, one piston}. An empty span gives an empty
// result.
std::vector<std::pair<float, std::vector<Piston>>> PistonsByBore(std::span<const std::string_view> rows) {
  std::vector<std::pair<float, std::vector<Piston>>> out;
  for (std::string_view row : rows) {
    const PistonRowFields f = readPistonRow(row);
    // A run opens on the first row, or when the bore differs from the last run's bore by exact
    // float compare.
    if (out.empty() || out.back().first != f.PistonBore) out.push_back({f.PistonBore, {}});
    out.back().second.push_back({f.CompHeight, f.DomeVolume});
  }
  return out;
}

}  // namespace

// The first entry's 10 rows equal block 0's runs in BoresOfEveryBlock (6+1+2+1), and its first
// pair is the lowest and highest of those bores, 3.736 and 3.776.
TEST(SilvOLitePistons, BlocksRowsAndSpans) {
  const auto blocks = piston_tables::SilvOLite();
  ExpectPistonBlocks(blocks, {
      {10, {3.736, 3.776}, {1.261, 1.561}, {-13.0, 12.0}, {8.4, 11.4}},
      {130, {4.000, 4.060}, {1.130, 1.678}, {-28.0, 13.5}, {6.4, 13.2}},
      {60, {4.125, 4.185}, {1.130, 1.561}, {-32.0, 5.5}, {7.5, 12.7}},
      {20, {4.094, 4.185}, {1.747, 1.767}, {9.0, 29.0}, {8.3, 9.6}},
      {37, {4.250, 4.350}, {1.627, 1.775}, {-5.0, 25.5}, {8.8, 11.7}},
      {15, {4.000, 4.060}, {1.608, 1.608}, {-12.0, 2.6}, {8.3, 10.1}},
      {4, {4.254, 4.274}, {1.775, 1.775}, {-20.0, -5.5}, {9.5, 11.0}},
      {15, {4.360, 4.420}, {1.772, 1.772}, {-22.0, 2.5}, {9.2, 11.7}},
      {25, {4.000, 4.060}, {1.774, 1.774}, {-22.0, 8.0}, {8.9, 13.0}},
      {20, {4.050, 4.110}, {1.760, 1.760}, {-27.0, -16.0}, {8.2, 10.3}},
      {5, {4.130, 4.190}, {1.660, 1.660}, {-17.0, -17.0}, {10.3, 10.6}},
      {15, {4.000, 4.060}, {1.670, 1.670}, {-13.0, 8.0}, {9.0, 11.7}},
      {24, {4.000, 4.070}, {1.675, 1.675}, {-18.0, 11.2}, {8.9, 12.8}},
      {5, {4.250, 4.310}, {1.908, 1.908}, {-5.0, -5.0}, {8.8, 9.0}},
      {15, {4.320, 4.380}, {1.992, 2.067}, {-5.0, 3.5}, {9.3, 10.4}},
  });
  // 400 is the sum of the fifteen row counts above (10+130+60+...+5+15). It also equals the 399
  // standard rows plus the one odd row counted in TheOneRowOfOddFormAndTheStandardRows.
  ExpectPistonRowTotals(kMake, blocks, 400, 21, 667);
}

// Every block's bores in list order with the rows of each.
TEST(SilvOLitePistons, BoresOfEveryBlock) {
  // The bore is kept as a double literal and narrowed to float only at the compare.
  struct BoreRun {
    double bore;
    std::size_t rows;
  };
  // Holds one vector per block, index-aligned with blocks. Each vector's row counts sum to that
  // block's count in BlocksRowsAndSpans. Example: block 2 has five bores of 12 rows, giving 60.
  const std::vector<BoreRun> want[] = {
      {{3.736, 6}, {3.756, 1}, {3.766, 2}, {3.776, 1}},
      {{4.000, 26}, {4.020, 24}, {4.030, 27}, {4.040, 27}, {4.060, 26}},
      {{4.125, 12}, {4.145, 12}, {4.155, 12}, {4.165, 12}, {4.185, 12}},
      {{4.094, 1}, {4.114, 1}, {4.124, 1}, {4.125, 3}, {4.134, 1}, {4.145, 3},
       {4.154, 1}, {4.155, 3}, {4.165, 3}, {4.185, 3}},
      {{4.250, 7}, {4.270, 6}, {4.280, 6}, {4.290, 6}, {4.310, 6}, {4.320, 3},
       {4.350, 3}},
      {{4.000, 3}, {4.020, 3}, {4.030, 3}, {4.040, 3}, {4.060, 3}},
      {{4.254, 2}, {4.274, 2}},
      {{4.360, 3}, {4.380, 3}, {4.390, 3}, {4.400, 3}, {4.420, 3}},
      {{4.000, 5}, {4.020, 5}, {4.030, 5}, {4.040, 5}, {4.060, 5}},
      {{4.050, 4}, {4.070, 4}, {4.080, 4}, {4.090, 4}, {4.110, 4}},
      {{4.130, 1}, {4.150, 1}, {4.160, 1}, {4.170, 1}, {4.190, 1}},
      {{4.000, 3}, {4.020, 3}, {4.030, 3}, {4.040, 3}, {4.060, 3}},
      {{4.000, 4}, {4.020, 4}, {4.030, 4}, {4.040, 4}, {4.060, 4}, {4.070, 4}},
      {{4.250, 1}, {4.270, 1}, {4.280, 1}, {4.290, 1}, {4.310, 1}},
      {{4.320, 3}, {4.340, 3}, {4.350, 3}, {4.360, 3}, {4.380, 3}},
  };
  const auto blocks = piston_tables::SilvOLite();
  // Asserting here keeps want[b] from being read past its end if the block count changes.
  ASSERT_EQ(blocks.size(), std::size(want));
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    SCOPED_TRACE("block " + std::to_string(b));
    const auto runs = PistonsByBore(blocks[b].rows);
    // Asserting the run count first lets the inner loop index want[b][i] without going out of
    // range.
    ASSERT_EQ(runs.size(), want[b].size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // The double is narrowed because the parsed bore is a float. Comparing as doubles would fail
      // for values such as 4.020, which a float cannot hold exactly.
      EXPECT_EQ(runs[i].first, static_cast<float>(want[b][i].bore));
      EXPECT_EQ(runs[i].second.size(), want[b][i].rows) << want[b][i].bore;
    }
  }
}

TEST(SilvOLitePistons, TheOneRowOfOddFormAndTheStandardRows) {
  const auto blocks = piston_tables::SilvOLite();
  // The one row of odd form: 38 characters, blank from column 17 on, read as a
  // flat top.
  const std::string_view odd = blocks[4].rows[0];
  // Columns is 1-based and inclusive: 17 through 38 is 38-17+1 = 22 characters, which fits the 22
  // blanks.
  EXPECT_EQ(odd.size(), 38u);
  EXPECT_EQ(Columns(odd, 17, 38), std::string(22, ' '));
  // With nothing from column 17 on, the dome reads as 0.
  const PistonRowFields f = readPistonRow(odd);
  EXPECT_EQ(f.PistonBore, 4.25f);
  EXPECT_EQ(f.CompHeight, 1.775f);
  EXPECT_EQ(f.DomeVolume, 0.0f);
  // Counts every row of every block that passes IsStandardPistonRow.
  std::size_t standard = 0;
  for (const PistonBlock& b : blocks)
    for (std::string_view row : b.rows) standard += IsStandardPistonRow(row) ? 1 : 0;
  // 399 is the 400 rows less the one odd row, so no other row in any block is of odd form.
  EXPECT_EQ(standard, 399u);
}

// Blocks 2 and 5 to 14 carry the same pistons at every bore; blocks 0, 1, 3 and
// 4 different pistons at each bore.
TEST(SilvOLitePistons, PistonsFromBoreToBore) {
  const auto blocks = piston_tables::SilvOLite();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    SCOPED_TRACE("block " + std::to_string(b));
    const auto runs = PistonsByBore(blocks[b].rows);
    // True for every block except 0, 1, 3 and 4.
    const bool same = !(b == 0 || b == 1 || b == 3 || b == 4);
    // For the blocks that change, collects each bore's pistons in sorted form, so a repeat at a
    // later bore is caught.
    std::set<std::vector<Piston>> sets;
    for (const auto& [bore, pistons] : runs) {
      if (same) {
        // Compares in list order, so the same pistons listed in a different order at another bore
        // also fail.
        EXPECT_EQ(pistons, runs[0].second) << bore;
      } else {
        // Sorting makes the check ignore order. Insert reports false when an earlier bore of the
        // block already had the same pistons, and that fails the test.
        std::vector<Piston> sorted = pistons;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(sets.insert(sorted).second) << bore;
      }
    }
  }
}

// Inside a bore the heights fall in blocks 0-2 and 5-13 and rise in block 14;
// blocks 3 and 4 keep no order of height. Inside a bore and height the domes
// rise, but mostly fall in blocks 0 and 3; block 9 lists its four dishes in the
// maker's order, and blocks 11 and 12 open every bore with the piston the maker
// lists first (-2.0 and -5.0cc), ahead of a deeper dish.
TEST(SilvOLitePistons, OrderInsideABore) {
  const auto blocks = piston_tables::SilvOLite();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    SCOPED_TRACE("block " + std::to_string(b));
    // Counts only pairs of neighbouring rows with equal bore; dome counts also require equal
    // heights.
    int heightRises = 0, heightFalls = 0, domeRises = 0, domeFalls = 0;
    const auto rows = blocks[b].rows;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const PistonRowFields p = readPistonRow(rows[i - 1]), f = readPistonRow(rows[i]);
      // Bores never fall within a block; a change of bore skips the order checks for that pair.
      EXPECT_LE(p.PistonBore, f.PistonBore);
      if (p.PistonBore != f.PistonBore) continue;
      // Each comparison adds 0 or 1, so equal neighbours count in neither direction.
      heightRises += f.CompHeight > p.CompHeight;
      heightFalls += f.CompHeight < p.CompHeight;
      if (f.CompHeight == p.CompHeight) {
        domeRises += f.DomeVolume > p.DomeVolume;
        domeFalls += f.DomeVolume < p.DomeVolume;
      }
    }
    // Block 14 may only rise in height. Blocks 3 and 4 must both rise and fall. Every other block
    // must never rise.
    if (b == 14) EXPECT_EQ(heightFalls, 0);
    else if (b == 3 || b == 4) EXPECT_TRUE(heightRises > 0 && heightFalls > 0);
    else EXPECT_EQ(heightRises, 0);
    // Blocks 9, 11 and 12 get no dome check at all; their order is pinned by the loops below and
    // the dome values in this test's comment.
    if (b == 0 || b == 3) EXPECT_GT(domeFalls, domeRises);
    else if (b != 9 && b != 11 && b != 12) EXPECT_EQ(domeFalls, 0);
  }
  // Block 14 has 15 rows, which makes five bores of three pistons each, rising from 1.992 through
  // 2.057 to 2.067. This matches its height span in BlocksRowsAndSpans.
  for (const auto& [bore, pistons] : PistonsByBore(blocks[14].rows)) {
    ASSERT_EQ(pistons.size(), 3u);
    EXPECT_EQ(pistons[0].height, 1.992f);
    EXPECT_EQ(pistons[1].height, 2.057f);
    EXPECT_EQ(pistons[2].height, 2.067f);
  }
  // Block 9 has 20 rows over five bores, so four dishes per bore. The lowest and highest, -27 and
  // -16, are its dome span.
  for (const auto& [bore, pistons] : PistonsByBore(blocks[9].rows)) {
    ASSERT_EQ(pistons.size(), 4u);
    EXPECT_EQ(pistons[0].dome, -20.0f);
    EXPECT_EQ(pistons[1].dome, -23.0f);
    EXPECT_EQ(pistons[2].dome, -16.0f);
    EXPECT_EQ(pistons[3].dome, -27.0f);
  }
  // Rows 1 and 2 both sit in block 0's first bore run of six rows at 3.736. They show a dome
  // falling from 5.0 to -13.0.
  const auto first = blocks[0].rows;
  EXPECT_EQ(readPistonRow(first[1]).DomeVolume, 5.0f);
  EXPECT_EQ(readPistonRow(first[2]).DomeVolume, -13.0f);
}

TEST(SilvOLitePistons, ListsByEngineTypeAndBore) {
  const auto blocks = piston_tables::SilvOLite();
  // Each entry gives an engine key, a bore as text and the expected block index, with -1 where no
  // list is expected. Example: the small-journal key gets nothing through 3.990, block 1 at 4.000,
  // and block 2 from 4.125, which is block 2's lowest bore. The big-journal key instead takes
  // block 0 up to 3.870 and nothing from 3.875.
  ExpectPistonLists(kMake, blocks, {
      {k::SBChevySmallJournal, "0", -1},
      {k::SBChevySmallJournal, "3.870", -1},
      {k::SBChevySmallJournal, "3.990", -1},
      {k::SBChevySmallJournal, "4.000", 1},
      {k::SBChevySmallJournal, "4.120", 1},
      {k::SBChevySmallJournal, "4.125", 2},
      {k::SBChevyBigJournal, "0", 0},
      {k::SBChevyBigJournal, "3.870", 0},
      {k::SBChevyBigJournal, "3.875", -1},
      {k::SBChevyBigJournal, "3.990", -1},
      {k::SBChevyBigJournal, "4.000", 1},
      {k::SBChevyBigJournal, "4.125", 2},
      {k::BBChevyCastIron, "4.240", 3},
      {k::BBChevyAluminum, "4.094", 3},
      {k::BBChevyCastIron, "4.250", 4},
      {k::BBChevyAluminum, "4.430", 4},
      {k::BBChevyCastIron, "4.440", -1},
      {k::BBChevyAluminum, "4.600", -1},
      {k::Ford289_302, "0", 5},
      {k::Ford289_302, "4.600", 5},
      {k::Ford429_460, "4.350", 6},
      {k::Ford429_460, "4.360", 7},
      {k::Ford351W, "3.500", 8},
      {k::FordFE, "4.120", 9},
      {k::FordFE, "4.130", 10},
      {k::FordFE, "4.220", 10},
      {k::FordFE, "4.230", -1},
      {k::FordFE, "4.600", -1},
      {k::Ford351_400, "4.600", 11},
      {k::MoparA, "0", 12},
      {k::MoparA, "4.040", 12},
      {k::MoparB, "4.310", 13},
      {k::MoparRB, "4.310", 13},
      {k::MoparB, "4.320", 14},
      {k::MoparRB, "4.320", 14},
  });
}

