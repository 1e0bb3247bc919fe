// The TRW pistons: seventeen blocks covering all twelve engine types, the
// picker's default list for a big-bore Ford FE, and the old small-bore rows the
// maker prints with whole-cc dishes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "catalog_facts.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "catalogs/pistons/piston_tables.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

constexpr std::string_view kMake = "TRW";
namespace k = engine_keys;

}  // namespace

TEST(TrwPistons, BlocksRowsAndBounds) {
  const auto blocks = piston_tables::Trw();
  ExpectPistonBlocks(blocks, {
      {10, {3.736, 3.796}, {1.560, 1.560}, {-11.0, -10.0}, {8.52, 8.80}},
      {22, {3.875, 3.935}, {1.655, 1.805}, {-11.0, 19.3}, {8.0, 12.6}},
      {53, {4.000, 4.060}, {1.260, 1.806}, {-21.1, 19.3}, {7.6, 12.8}},
      {9, {4.125, 4.186}, {1.430, 1.575}, {-3.4, 7.8}, {10.9, 13.6}},
      {32, {4.250, 4.375}, {1.640, 1.767}, {-8.0, 50.0}, {7.5, 12.7}},
      {18, {4.000, 4.060}, {1.530, 1.619}, {-7.4, 10.4}, {8.3, 10.4}},
      {8, {4.360, 4.400}, {1.756, 1.890}, {-17.0, 12.1}, {8.5, 14.1}},
      {10, {4.000, 4.040}, {1.736, 1.772}, {-16.9, 13.9}, {8.3, 13.1}},
      {7, {4.050, 4.110}, {1.775, 1.776}, {-10.0, 11.8}, {9.2, 11.6}},
      {4, {4.130, 4.190}, {1.674, 1.674}, {-10.3, -10.3}, {10.1, 10.4}},
      {1, {4.249, 4.249}, {1.755, 1.755}, {11.4, 11.4}, {12.2, 12.2}},
      {15, {4.000, 4.040}, {1.645, 1.950}, {-14.5, 21.5}, {8.7, 21.0}},
      {11, {3.910, 3.950}, {1.740, 1.840}, {-11.5, 11.8}, {7.2, 11.9}},
      {2, {4.000, 4.030}, {1.591, 1.591}, {-10.9, -10.9}, {5.8, 5.8}},
      {11, {4.040, 4.100}, {1.591, 1.840}, {-10.9, 10.7}, {5.8, 12.5}},
      {5, {4.250, 4.310}, {1.915, 2.049}, {0.0, 26.0}, {9.4, 14.3}},
      {17, {4.320, 4.382}, {1.812, 2.061}, {-7.0, 13.1}, {7.6, 12.2}},
  }, PistonFieldsFrom::Picker);
  ExpectPistonRowTotals(kMake, blocks, 235, 23, 373);
}

TEST(TrwPistons, ListsByEngineTypeAndBore) {
  const auto blocks = piston_tables::Trw();
  ExpectPistonLists(kMake, blocks, {
      // The big-journal engine has its own block below 3.875.
      {k::SBChevyBigJournal, "0", 0},
      {k::SBChevyBigJournal, "3.870", 0},
      {k::SBChevyBigJournal, "3.875", 1},
      {k::SBChevyBigJournal, "3.990", 1},
      {k::SBChevyBigJournal, "4.000", 2},
      {k::SBChevyBigJournal, "4.120", 2},
      {k::SBChevyBigJournal, "4.125", 3},
      {k::SBChevyBigJournal, "4.600", 3},
      // The small-journal engine takes block 1 at every bore below 4.0.
      {k::SBChevySmallJournal, "0", 1},
      {k::SBChevySmallJournal, "3.736", 1},
      {k::SBChevySmallJournal, "3.870", 1},
      {k::SBChevySmallJournal, "4.000", 2},
      {k::SBChevySmallJournal, "4.125", 3},
      // Big-block Chevy only below 4.44.
      {k::BBChevyCastIron, "4.430", 4},
      {k::BBChevyCastIron, "4.440", -1},
      {k::BBChevyAluminum, "0", 4},
      {k::BBChevyAluminum, "4.600", -1},
      {k::Ford289_302, "0", 5},
      {k::Ford429_460, "4.600", 6},
      {k::Ford351W, "4.040", 7},
      {k::Ford351_400, "3.500", 11},
      {k::FordFE, "4.120", 8},
      {k::FordFE, "4.130", 9},
      {k::FordFE, "4.220", 9},
      {k::FordFE, "4.230", 10},
      {k::FordFE, "4.600", 10},
      {k::MoparA, "3.990", 12},
      {k::MoparA, "4.000", 13},
      {k::MoparA, "4.030", 13},
      {k::MoparA, "4.040", 14},
      {k::MoparB, "4.310", 15},
      {k::MoparB, "4.320", 16},
      {k::MoparRB, "0", 15},
      {k::MoparRB, "4.320", 16},
  });
  // The split keys are covered without a gap; big-block Chevy is the only key
  // with bores that find no TRW list.
  for (std::string_view key : k::All) {
    for (float bore : ProbeBores()) {
      const bool bbFrom444 = (key == k::BBChevyCastIron || key == k::BBChevyAluminum) && bore >= kBore4_44;
      EXPECT_EQ(pistonRows(kMake, key, bore).empty(), bbFrom444) << key << " / " << bore;
    }
  }
}

// The picker opens a big-bore FE with this make, and the list is the one row.
TEST(TrwPistons, DefaultListForABigBoreFe) {
  for (float bore : {BoreFromText("4.230"), BoreFromText("4.249"), 4.5f}) {
    ASSERT_EQ(defaultPistonMake(k::FordFE, bore), kMake);
    const auto rows = pistonRows(kMake, k::FordFE, bore);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], " 4.249     1.755     11.4cc     12.2:1");
  }
}

// All 38 characters wide; all standard but the ten rows of block 0, which have
// a whole-cc dish ending at column 25 and a two-decimal ratio at 33-36 with no
// ":1"; the picker reads their bore, height and dish all the same.
TEST(TrwPistons, RowForms) {
  const auto blocks = piston_tables::Trw();
  std::size_t standard = 0;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    for (std::string_view row : blocks[b].rows) {
      SCOPED_TRACE("block " + std::to_string(b) + " \"" + std::string(row) + "\"");
      ASSERT_EQ(row.size(), 38u);
      if (IsStandardPistonRow(row)) {
        EXPECT_NE(b, 0u);
        ++standard;
        continue;
      }
      EXPECT_EQ(b, 0u);
      EXPECT_EQ(Columns(row, 21, 22), "  ");
      EXPECT_EQ(Columns(row, 23, 23), "-");
      EXPECT_EQ(Columns(row, 26, 32), "cc     ");
      EXPECT_EQ(Columns(row, 34, 34), ".");
      EXPECT_EQ(Columns(row, 37, 38), "  ");
    }
  }
  EXPECT_EQ(standard, 225u);
  const PistonRowFields f = readPistonRow(blocks[0].rows[0]);
  EXPECT_EQ(f.PistonBore, 3.736f);
  EXPECT_EQ(f.CompHeight, 1.56f);
  EXPECT_EQ(f.DomeVolume, -10.0f);
}

// The bore never falls inside a block; in blocks 1, 2 and 3 the height falls
// among rows of equal bore, and block 8 gives each bore's 1.775 rows before its
// 1.776 rows.
TEST(TrwPistons, RowsInTheMakersOrder) {
  const auto blocks = piston_tables::Trw();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto rows = blocks[b].rows;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      SCOPED_TRACE("block " + std::to_string(b) + " #" + std::to_string(i));
      const PistonRowFields p = readPistonRow(rows[i - 1]), q = readPistonRow(rows[i]);
      EXPECT_GE(q.PistonBore, p.PistonBore);
      if (q.PistonBore != p.PistonBore) continue;
      if (b >= 1 && b <= 3) EXPECT_LE(q.CompHeight, p.CompHeight);
      if (b == 8) EXPECT_GE(q.CompHeight, p.CompHeight);
    }
  }
  std::map<std::string, std::string> heightsByBore;  // block 8: each bore has both heights
  for (std::string_view row : blocks[8].rows) heightsByBore[Columns(row, 2, 6)] += Columns(row, 12, 16) + " ";
  for (const auto& [bore, heights] : heightsByBore) {
    EXPECT_NE(heights.find("1.775"), std::string::npos) << bore;
    EXPECT_NE(heights.find("1.776"), std::string::npos) << bore;
  }
}
