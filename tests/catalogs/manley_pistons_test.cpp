#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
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
constexpr std::string_view kMake = "Manley";

// What the maker's list states of a block: its bores in list order with their
// row counts, the compression heights that occur (no others), and the lowest
// and highest dome and typical ratio shown.
struct BlockValues {
  std::vector<std::pair<std::string, int>> bores;
  std::set<std::string> heights;
  double domeLo, domeHi, ratioLo, ratioHi;
};

void ExpectBlockValues(std::span<const std::string_view> rows, const BlockValues& want) {
  std::vector<std::pair<std::string, int>> bores;
  std::set<std::string> heights;
  double lo[2] = {99, 99}, hi[2] = {-99, -99};
  for (std::string_view row : rows) {
    const std::string bore = Columns(row, 2, 6);
    if (bores.empty() || bores.back().first != bore) bores.push_back({bore, 0});
    ++bores.back().second;
    heights.insert(Columns(row, 12, 16));
    const double v[2] = {ColumnValue(row, 21, 25), ColumnValue(row, 28, 38)};
    for (int i = 0; i < 2; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
  }
  EXPECT_EQ(bores, want.bores);
  EXPECT_EQ(heights, want.heights);
  EXPECT_DOUBLE_EQ(lo[0], want.domeLo);
  EXPECT_DOUBLE_EQ(hi[0], want.domeHi);
  EXPECT_DOUBLE_EQ(lo[1], want.ratioLo);
  EXPECT_DOUBLE_EQ(hi[1], want.ratioHi);
}

}  // namespace

TEST(ManleyPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Manley();
  const std::size_t sizes[] = {66, 28, 11, 40, 2};
  ASSERT_EQ(blocks.size(), std::size(sizes));
  for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(blocks[b].rows.size(), sizes[b]) << "block " << b;
  EXPECT_EQ(StoredPistonRows(blocks), 147u);
  const PistonListTotals listed = ListedPistonRows(kMake);
  EXPECT_EQ(listed.lists, 9u);
  EXPECT_EQ(listed.rows, 292u);
}

// Every Ford but the 289-302 and every Mopar has no list.
TEST(ManleyPistons, BlockForEachEngineTypeAndBore) {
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

// The first and last row of every block as the maker prints them, and the two
// pairs of block 1 that differ only in the typical ratio.
TEST(ManleyPistons, RowsStandAsTheMakerListsThem) {
  ExpectPistonRowsAt(piston_tables::Manley(), {
                                                  {0, 0, " 4.030     1.560     15.6cc     13.4:1"},
                                                  {0, 65, " 4.060     1.000    -14.5cc      9.1:1"},
                                                  {1, 0, " 4.145     1.560     15.6cc     14.2:1"},
                                                  {1, 8, " 4.155     1.560     15.6cc     13.3:1"},
                                                  {1, 9, " 4.155     1.560     15.6cc     14.3:1"},
                                                  {1, 15, " 4.155     1.260     15.6cc     13.3:1"},
                                                  {1, 16, " 4.155     1.260     15.6cc      9.0:1"},
                                                  {1, 27, " 4.160     1.000    -19.0cc      8.8:1"},
                                                  {2, 0, " 4.281     1.760     49.0cc     11.3:1"},
                                                  {2, 10, " 4.375     1.395     49.0cc     12.6:1"},
                                                  {3, 0, " 4.500     1.645     39.0cc     11.9:1"},
                                                  {3, 39, " 4.600     1.270    -20.0cc      8.7:1"},
                                                  {4, 0, " 4.030     1.605     -3.0cc      8.9:1"},
                                                  {4, 1, " 4.030     1.380     -3.0cc      8.9:1"},
                                              });
}

// Every row of block 2 is a 49.0 cc dome.
TEST(ManleyPistons, BoresHeightsDomesAndRatiosOfEachBlock) {
  const BlockValues want[] = {
      {{{"4.030", 22}, {"4.035", 13}, {"4.040", 17}, {"4.060", 14}},
       {"1.560", "1.550", "1.425", "1.260", "1.250", "1.125", "1.050", "1.000"},
       -14.5,
       15.6,
       7.6,
       13.6},
      {{{"4.145", 8}, {"4.155", 17}, {"4.160", 3}},
       {"1.560", "1.425", "1.260", "1.250", "1.125", "1.000"},
       -19.0,
       15.6,
       8.6,
       14.3},
      {{{"4.281", 3}, {"4.311", 3}, {"4.350", 3}, {"4.375", 2}},
       {"1.760", "1.645", "1.395"},
       49.0,
       49.0,
       11.3,
       12.6},
      {{{"4.500", 11}, {"4.530", 11}, {"4.560", 9}, {"4.600", 9}},
       {"1.645", "1.395", "1.270"},
       -20.0,
       49.0,
       8.4,
       13.2},
      {{{"4.030", 2}},
       {"1.605", "1.380"},
       -3.0,
       -3.0,
       8.9,
       8.9},
  };
  const auto blocks = piston_tables::Manley();
  ASSERT_EQ(blocks.size(), std::size(want));
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    SCOPED_TRACE("block " + std::to_string(b));
    ExpectBlockValues(blocks[b].rows, want[b]);
  }
}

// Every row is standard. Inside a block the rows run by bore, then from the
// highest compression height down, then from the highest dome down; no two
// rows set the same bore, height and dome but the two pairs of block 1. A row
// once taken lists its own block again.
TEST(ManleyPistons, EveryRowKeepsTheMakersOrder) {
  const auto blocks = piston_tables::Manley();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto rows = blocks[b].rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE("block " + std::to_string(b) + " #" + std::to_string(i) + " \"" + std::string(rows[i]) + "\"");
      EXPECT_TRUE(IsStandardPistonRow(rows[i]));
      const PistonRowFields f = readPistonRow(rows[i]);
      if (i > 0) {
        const PistonRowFields p = readPistonRow(rows[i - 1]);
        const auto here = std::tuple(f.PistonBore, -f.CompHeight, -f.DomeVolume);
        const auto before = std::tuple(p.PistonBore, -p.CompHeight, -p.DomeVolume);
        if (b == 1 && (i == 9 || i == 16)) {
          EXPECT_EQ(here, before);
          EXPECT_NE(rows[i], rows[i - 1]);
        } else {
          EXPECT_GT(here, before);
        }
      }
      for (const PistonSelector& s : blocks[b].selectors)
        if (!s.key.empty()) EXPECT_EQ(BlockOf(blocks, pistonRows(kMake, s.key, f.PistonBore)), static_cast<int>(b)) << s.key;
    }
  }
}
