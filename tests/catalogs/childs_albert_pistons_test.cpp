#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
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

// What the maker's list states of a block: its bores in list order with their
// row counts, and the lowest and highest compression height, dome and typical
// ratio shown.
struct BlockSpans {
  std::vector<std::pair<std::string, int>> bores;
  double heightLo, heightHi, domeLo, domeHi, ratioLo, ratioHi;
};

void ExpectBlockSpans(std::span<const std::string_view> rows, const BlockSpans& want) {
  std::vector<std::pair<std::string, int>> bores;
  double lo[3] = {99, 99, 99}, hi[3] = {-99, -99, -99};
  for (std::string_view row : rows) {
    const std::string bore = Columns(row, 2, 6);
    if (bores.empty() || bores.back().first != bore) bores.push_back({bore, 0});
    ++bores.back().second;
    const double v[3] = {ColumnValue(row, 12, 16), ColumnValue(row, 21, 25), ColumnValue(row, 28, 38)};
    for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
  }
  EXPECT_EQ(bores, want.bores);
  EXPECT_DOUBLE_EQ(lo[0], want.heightLo);
  EXPECT_DOUBLE_EQ(hi[0], want.heightHi);
  EXPECT_DOUBLE_EQ(lo[1], want.domeLo);
  EXPECT_DOUBLE_EQ(hi[1], want.domeHi);
  EXPECT_DOUBLE_EQ(lo[2], want.ratioLo);
  EXPECT_DOUBLE_EQ(hi[2], want.ratioHi);
}

}  // namespace

TEST(ChildsAlbertPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::ChildsAndAlbert();
  const std::size_t sizes[] = {2, 77, 42, 10, 13, 3, 6, 4, 2, 1, 3};
  ASSERT_EQ(blocks.size(), std::size(sizes));
  for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(blocks[b].rows.size(), sizes[b]) << "block " << b;
  EXPECT_EQ(StoredPistonRows(blocks), 163u);
  const PistonListTotals listed = ListedPistonRows(kMake);
  EXPECT_EQ(listed.lists, 17u);
  EXPECT_EQ(listed.rows, 310u);
}

// Block 3 (below 4.25) is tried before block 4
// (below 4.44), so a 4.250 bore read from a row lists block 4.
TEST(ChildsAlbertPistons, BlockForEachEngineTypeAndBore) {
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

// The rows as the maker prints them: the small blocks (a sample of each), the
// first and last rows of the two large ones, and the row block 1 lists twice.
TEST(ChildsAlbertPistons, RowsStandAsTheMakerListsThem) {
  ExpectPistonRowsAt(piston_tables::ChildsAndAlbert(), {
                                                         {0, 0, " 3.736     1.561     -5.0cc     8.68:1"},
                                                         {0, 1, " 3.736     1.561    -12.0cc     8.07:1"},
                                                         {1, 0, " 4.003     1.568     13.0cc     13.1:1"},
                                                         {1, 46, " 4.035     1.568     -4.0cc     10.5:1"},
                                                         {1, 47, " 4.035     1.568     -4.0cc     10.5:1"},
                                                         {1, 76, " 4.060     1.268     -5.0cc     10.5:1"},
                                                         {2, 0, " 4.125     1.568     10.0cc     12.5:1"},
                                                         {2, 41, " 4.165     1.071      1.5cc     12.5:1"},
                                                         {3, 0, " 4.165     1.568      8.8cc      7.2:1"},
                                                         {3, 1, " 4.165     1.268      8.8cc      6.9:1"},
                                                         {3, 2, " 4.165     1.527      7.2cc      6.7:1"},
                                                         {3, 7, " 4.165     1.433     -5.0cc      5.6:1"},
                                                         {3, 9, " 4.165     1.283      3.5cc      6.8:1"},
                                                         {4, 0, " 4.250     1.645     25.5cc     10.0:1"},
                                                         {4, 3, " 4.280     1.768     53.0cc     12.1:1"},
                                                         {4, 6, " 4.280     1.398     54.0cc     13.0:1"},
                                                         {4, 12, " 4.375     1.398     51.0cc     12.5:1"},
                                                         {5, 0, " 4.000     1.608     -6.5cc      8.5:1"},
                                                         {5, 1, " 4.000     1.608    -12.0cc      8.1:1"},
                                                         {5, 2, " 4.030     1.589     -4.0cc      8.5:1"},
                                                         {6, 0, " 4.000     1.774    -22.0cc      8.7:1"},
                                                         {6, 1, " 4.000     1.774      1.0cc     11.2:1"},
                                                         {6, 4, " 4.030     1.713     -3.0cc     10.3:1"},
                                                         {6, 5, " 4.030     1.713     20.0cc     14.2:1"},
                                                         {7, 0, " 4.030     1.668     12.0cc     10.5:1"},
                                                         {7, 3, " 4.030     1.446     -4.0cc      8.9:1"},
                                                         {8, 0, " 4.360     1.772     -2.5cc     11.5:1"},
                                                         {8, 1, " 4.360     1.772    -15.0cc     10.2:1"},
                                                         {9, 0, " 4.000     1.675    -18.0cc      8.5:1"},
                                                         {10, 0, " 4.250     1.949      9.0cc      9.7:1"},
                                                         {10, 2, " 4.250     1.908     -5.0cc      8.0:1"},
                                                     });
}

TEST(ChildsAlbertPistons, BoresAndSpansOfEachBlock) {
  const BlockSpans want[] = {
      {{{"3.736", 2}}, 1.561, 1.561, -12.0, -5.0, 8.07, 8.68},
      {{{"4.003", 6}, {"4.020", 7}, {"4.030", 32}, {"4.035", 10}, {"4.040", 15}, {"4.060", 7}}, 1.018, 1.683, -28.8, 16.5, 6.6, 13.7},
      {{{"4.125", 13}, {"4.155", 17}, {"4.165", 12}}, 1.008, 1.683, -30.0, 13.5, 7.3, 13.4},
      {{{"4.165", 10}}, 1.133, 1.568, -5.0, 8.8, 5.6, 7.2},
      {{{"4.250", 3}, {"4.280", 4}, {"4.310", 5}, {"4.375", 1}}, 1.398, 1.768, -7.0, 54.0, 7.3, 13.0},
      {{{"4.000", 2}, {"4.030", 1}}, 1.589, 1.608, -12.0, -4.0, 8.1, 8.5},
      {{{"4.000", 2}, {"4.030", 4}}, 1.713, 1.774, -22.0, 20.0, 8.7, 14.2},
      {{{"4.030", 4}}, 1.446, 1.668, -4.0, 12.0, 8.9, 10.5},
      {{{"4.360", 2}}, 1.772, 1.772, -15.0, -2.5, 10.2, 11.5},
      {{{"4.000", 1}}, 1.675, 1.675, -18.0, -18.0, 8.5, 8.5},
      {{{"4.250", 3}}, 1.908, 1.949, -5.0, 9.0, 8.0, 9.7},
  };
  const auto blocks = piston_tables::ChildsAndAlbert();
  ASSERT_EQ(blocks.size(), std::size(want));
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    SCOPED_TRACE("block " + std::to_string(b));
    ExpectBlockSpans(blocks[b].rows, want[b]);
  }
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
      EXPECT_EQ(IsStandardPistonRow(row), b != 0) << '"' << row << '"';
    }
  }
  EXPECT_EQ(Columns(blocks[0].rows[0], 33, 38), "8.68:1");
  EXPECT_EQ(Columns(blocks[0].rows[1], 33, 38), "8.07:1");
  EXPECT_EQ(texts.size(), 162u);
}

// Inside a block bores never fall; at one bore the compression height never
// rises (but in block 3, which follows no order of height), and at one bore
// and height the dome falls from row to row (but at the repeated row and in
// block 6, which lists the dish before the dome). A row once taken lists its
// own block again.
TEST(ChildsAlbertPistons, EveryRowKeepsTheMakersOrder) {
  const auto blocks = piston_tables::ChildsAndAlbert();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto rows = blocks[b].rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE("block " + std::to_string(b) + " #" + std::to_string(i) + " \"" + std::string(rows[i]) + "\"");
      const PistonRowFields f = readPistonRow(rows[i]);
      if (i > 0) {
        const PistonRowFields p = readPistonRow(rows[i - 1]);
        EXPECT_GE(f.PistonBore, p.PistonBore);
        if (f.PistonBore == p.PistonBore && b != 3) EXPECT_LE(f.CompHeight, p.CompHeight);
        if (f.PistonBore == p.PistonBore && f.CompHeight == p.CompHeight) {
          if (b == 1 && i == 47) EXPECT_EQ(rows[i], rows[i - 1]);
          else if (b == 6) EXPECT_GT(f.DomeVolume, p.DomeVolume);
          else EXPECT_LT(f.DomeVolume, p.DomeVolume);
        }
      }
      for (const PistonSelector& s : blocks[b].selectors)
        if (!s.key.empty()) EXPECT_EQ(BlockOf(blocks, pistonRows(kMake, s.key, f.PistonBore)), static_cast<int>(b)) << s.key;
    }
  }
}
