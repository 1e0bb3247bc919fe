// The Speed-Pro pistons: eighteen blocks for all twelve engine types, with the
// maker's odd rows: integer domes, two-decimal ratios without ":1" and the
// one-column-short Ford 289-302 rows.

#include <gtest/gtest.h>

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

// Make name passed to the totals and engine-type helpers.
constexpr std::string_view kMake = "Speed-Pro";
namespace k = engine_keys;

}  // namespace

TEST(SpeedProPistons, BlocksRowsAndSpans) {
  const auto blocks = piston_tables::SpeedPro();
  // Blocks 4 and 5 hold one row each, so each of their spans collapses to a single value. Block
  // 7's two rows both have a dome of 0.
  ExpectPistonBlocks(blocks, {
      {10, {3.736, 3.796}, {1.560, 1.560}, {-11.0, -10.0}, {8.52, 8.8}},
      {7, {3.875, 3.935}, {1.675, 1.810}, {-3.4, 19.3}, {8.8, 12.5}},
      {37, {4.000, 4.060}, {1.250, 1.805}, {-21.1, 19.3}, {7.6, 12.6}},
      {8, {4.125, 4.185}, {1.420, 1.575}, {-3.4, 7.8}, {10.9, 13.6}},
      {1, {4.123, 4.123}, {1.760, 1.760}, {46.9, 46.9}, {10.5, 10.5}},
      {1, {4.153, 4.153}, {1.760, 1.760}, {45.9, 45.9}, {10.5, 10.5}},
      {21, {4.250, 4.375}, {1.640, 1.756}, {-8.0, 50.0}, {7.5, 12.7}},
      {2, {4.500, 4.530}, {1.520, 1.520}, {0.0, 0.0}, {7.0, 7.1}},
      {23, {4.000, 4.060}, {1.600, 1.605}, {-7.4, 10.4}, {8.4, 10.5}},
      {20, {4.000, 4.060}, {1.736, 1.772}, {-16.9, 4.7}, {8.5, 11.9}},
      {12, {4.000, 4.060}, {1.645, 1.647}, {-2.0, 21.5}, {8.6, 11.2}},
      {8, {4.050, 4.110}, {1.775, 1.776}, {-10.0, 11.8}, {9.5, 12.0}},
      {8, {4.130, 4.190}, {1.674, 1.674}, {-12.7, -10.3}, {10.0, 10.4}},
      {17, {4.360, 4.420}, {1.752, 1.890}, {-22.0, 12.1}, {9.3, 13.2}},
      {4, {3.910, 3.970}, {1.759, 1.759}, {-1.5, -1.5}, {8.1, 8.3}},
      {19, {4.000, 4.060}, {1.591, 1.660}, {-10.9, 0.0}, {7.8, 9.5}},
      {3, {4.040, 4.080}, {1.740, 1.740}, {-3.0, -3.0}, {8.0, 8.2}},
      {6, {4.250, 4.310}, {1.915, 1.920}, {0.0, 22.2}, {8.5, 10.2}},
  });
  // 207 is the sum of the eighteen block row counts (10+7+37+...+3+6). RowForms finds 37 of them
  // non-standard, which leaves 170 standard.
  ExpectPistonRowTotals(kMake, blocks, 207, 26, 290);
}

// What the picker's OK reads from rows of odd form: {block, row, bore, height,
// dome}.
TEST(SpeedProPistons, OddRowsReadAsBoreHeightAndDome) {
  // Block and index are zero-based; the failure messages print the block one-based.
  struct Case {
    std::size_t block, index;
    float bore, height, dome;
  };
  // The cases come only from blocks 0, 6, 7 and 8, the blocks that RowForms lists as holding
  // non-standard rows. Block 0's domes of -10 and -11 are its span in BlocksRowsAndSpans.
  const Case cases[] = {
      {0, 0, 3.736f, 1.560f, -10.0f},
      {0, 1, 3.736f, 1.560f, -11.0f},
      {0, 9, 3.796f, 1.560f, -11.0f},
      {8, 0, 4.000f, 1.605f, -2.7f},
      {8, 2, 4.000f, 1.602f, 10.0f},
      {8, 6, 4.020f, 1.602f, 10.0f},
      {8, 12, 4.030f, 1.600f, -4.5f},
      {8, 22, 4.060f, 1.600f, -4.5f},
      {6, 9, 4.280f, 1.645f, 0.0f},
      {6, 17, 4.310f, 1.645f, 0.0f},
      {7, 0, 4.500f, 1.520f, 0.0f},
      {7, 1, 4.530f, 1.520f, 0.0f},
  };
  const auto blocks = piston_tables::SpeedPro();
  for (const Case& c : cases) {
    const PistonRowFields f = readPistonRow(blocks[c.block].rows[c.index]);
    // The message shows block c.block + 1 but the row index as stored, so block 0 row 9 prints as
    // "block 1 #9".
    EXPECT_EQ(f.PistonBore, c.bore) << "block " << c.block + 1 << " #" << c.index;
    EXPECT_EQ(f.CompHeight, c.height) << "block " << c.block + 1 << " #" << c.index;
    EXPECT_EQ(f.DomeVolume, c.dome) << "block " << c.block + 1 << " #" << c.index;
  }
}

// The forms of row, block by block: integer domes, ratios with two decimals and
// no ":1" (38 characters), rows of 37 characters; all other rows standard.
TEST(SpeedProPistons, RowForms) {
  // Per-block counts of each odd form; the defaulted == lets one EXPECT_EQ compare all four
  // counts.
  struct Forms {
    std::size_t nonStandard, integerDomes, twoDecimalRatios, short37;
    bool operator==(const Forms&) const = default;
  };
  // A block with no entry expects all zeros, meaning every row is standard. Block 8's 23 short
  // rows are all of its 23 rows, and all 10 of block 0's rows are odd.
  const std::pair<std::size_t, Forms> odd[] = {
      {0, {10, 10, 10, 0}}, {6, {2, 2, 0, 0}}, {7, {2, 2, 0, 0}}, {8, {23, 5, 0, 23}}};
  const auto blocks = piston_tables::SpeedPro();
  Forms total{};
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    Forms want{};
    for (const auto& [block, forms] : odd)
      if (block == b) want = forms;
    Forms seen{};
    for (std::string_view row : blocks[b].rows) {
      SCOPED_TRACE("block " + std::to_string(b) + " \"" + std::string(row) + "\"");
      // Standard rows are skipped, so only odd forms reach the counters and format checks below.
      if (IsStandardPistonRow(row)) continue;
      ++seen.nonStandard;
      EXPECT_TRUE(row.size() == 38 || row.size() == 37);
      EXPECT_EQ(Columns(row, 26, 27), "cc");  // the dome ends at column 25 in every form
      // Column 25 holds the dome's last digit, so a '.' at 24 marks one decimal. Example: "-10cc"
      // puts '1' at 24, so it counts as an integer dome.
      if (Columns(row, 24, 24) != ".") ++seen.integerDomes;
      // The ratio's decimal point sits at column 34. The last two columns are blank where ":1"
      // would stand.
      if (row.size() == 38 && row.ends_with("  ") && Columns(row, 34, 34) == ".") ++seen.twoDecimalRatios;
      if (row.size() == 37) {
        ++seen.short37;
        // Rows one column short still carry the ":1".
        EXPECT_TRUE(row.ends_with(":1"));
      }
    }
    EXPECT_EQ(seen, want) << "block " << b;
    total = {total.nonStandard + seen.nonStandard, total.integerDomes + seen.integerDomes,
             total.twoDecimalRatios + seen.twoDecimalRatios, total.short37 + seen.short37};
  }
  // The totals tie back to the table: 37 = 10+2+2+23 non-standard rows, and 19 = 10+2+2+5 integer
  // domes.
  EXPECT_EQ(total, (Forms{37, 19, 10, 23}));
}

TEST(SpeedProPistons, ListsByEngineTypeAndBore) {
  const auto blocks = piston_tables::SpeedPro();
  // BBChevyAluminum finds nothing at 4.499 but block 7 at 4.500, while cast iron finds nothing
  // from 4.440. MoparRB takes block 17 at 4.310 and nothing at 4.320, where MoparB still takes
  // block 17.
  ExpectPistonLists(kMake, blocks, {
      // The two small-block keys take different blocks below 3.875.
      {k::SBChevyBigJournal, "0", 0},
      {k::SBChevyBigJournal, "3.800", 0},
      {k::SBChevyBigJournal, "3.875", 1},
      {k::SBChevySmallJournal, "0", 1},
      {k::SBChevySmallJournal, "3.800", 1},
      {k::SBChevySmallJournal, "3.875", 1},
      {k::SBChevySmallJournal, "3.990", 1},
      {k::SBChevyBigJournal, "4.000", 2},
      {k::SBChevySmallJournal, "4.124", 2},
      {k::SBChevyBigJournal, "4.125", 3},
      {k::SBChevySmallJournal, "4.800", 3},
      {k::BBChevyCastIron, "4.100", 4},
      {k::BBChevyAluminum, "4.125", 5},
      {k::BBChevyCastIron, "4.249", 5},
      {k::BBChevyAluminum, "4.250", 6},
      {k::BBChevyCastIron, "4.439", 6},
      {k::BBChevyCastIron, "4.440", -1},
      {k::BBChevyAluminum, "4.499", -1},
      {k::BBChevyAluminum, "4.500", 7},
      {k::Ford289_302, "0", 8},
      {k::Ford351W, "4.600", 9},
      {k::Ford351_400, "3.500", 10},
      {k::FordFE, "4.050", 11},
      {k::FordFE, "4.129", 11},
      {k::FordFE, "4.130", 12},
      {k::FordFE, "4.230", -1},
      {k::FordFE, "4.600", -1},
      {k::Ford429_460, "0", 13},
      {k::Ford429_460, "4.600", 13},
      {k::MoparA, "3.910", 14},
      {k::MoparA, "4.000", 15},
      {k::MoparA, "4.039", 15},
      {k::MoparA, "4.040", 16},
      {k::MoparB, "0", 17},
      {k::MoparB, "4.320", 17},
      {k::MoparB, "4.600", 17},
      {k::MoparRB, "4.310", 17},
      {k::MoparRB, "4.320", -1},
  });
}

// The first of block 15's rows of bore 4.040 reads as the 4.04 threshold
// itself, so once taken it leads to block 16.
TEST(SpeedProPistons, A4040BoreMeetsItsThreshold) {
  const auto blocks = piston_tables::SpeedPro();
  // The lists test sends MoparA to block 15 at "4.039" and block 16 at "4.040". The exact equality
  // pins this row to the threshold, not just below it.
  EXPECT_EQ(readPistonRow(blocks[15].rows[11]).PistonBore, kBore4_04);
}

