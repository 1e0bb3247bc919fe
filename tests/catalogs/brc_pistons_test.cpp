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
constexpr std::string_view kMake = "BRC";

// What the maker's list states of a block: its bores in list order with their
// row counts, the compression heights and domes that occur (no others), and
// the lowest and highest typical ratio shown.
struct BlockValues {
  std::vector<std::pair<std::string, int>> bores;
  std::set<std::string> heights;
  std::set<float> domes;
  double ratioLo, ratioHi;
};

void ExpectBlockValues(std::span<const std::string_view> rows, const BlockValues& want) {
  std::vector<std::pair<std::string, int>> bores;
  std::set<std::string> heights;
  std::set<float> domes;
  double lo = 99, hi = 0;
  for (std::string_view row : rows) {
    const std::string bore = Columns(row, 2, 6);
    if (bores.empty() || bores.back().first != bore) bores.push_back({bore, 0});
    ++bores.back().second;
    heights.insert(Columns(row, 12, 16));
    domes.insert(readPistonRow(row).DomeVolume);
    lo = std::min(lo, ColumnValue(row, 28, 38));
    hi = std::max(hi, ColumnValue(row, 28, 38));
  }
  EXPECT_EQ(bores, want.bores);
  EXPECT_EQ(heights, want.heights);
  EXPECT_EQ(domes, want.domes);
  EXPECT_DOUBLE_EQ(lo, want.ratioLo);
  EXPECT_DOUBLE_EQ(hi, want.ratioHi);
}

}  // namespace

TEST(BrcPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Brc();
  const std::size_t sizes[] = {59, 50, 16, 18, 20, 15, 19, 9};
  ASSERT_EQ(blocks.size(), std::size(sizes));
  for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(blocks[b].rows.size(), sizes[b]) << "block " << b;
  EXPECT_EQ(StoredPistonRows(blocks), 206u);
  const PistonListTotals listed = ListedPistonRows(kMake);
  EXPECT_EQ(listed.lists, 12u);
  EXPECT_EQ(listed.rows, 349u);
}

// The Ford FE and the Mopars have no list.
TEST(BrcPistons, BlockForEachEngineTypeAndBore) {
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

// The first and last row of every block as the maker prints them, and the row
// that block 0 lists twice in a row.
TEST(BrcPistons, RowsStandAsTheMakerListsThem) {
  ExpectPistonRowsAt(piston_tables::Brc(), {
                                               {0, 0, " 4.020     1.790     16.5cc     11.5:1"},
                                               {0, 11, " 4.030     1.550     16.5cc     13.2:1"},
                                               {0, 12, " 4.030     1.550     16.5cc     13.2:1"},
                                               {0, 58, " 4.060     1.185     -5.0cc     10.6:1"},
                                               {1, 0, " 4.125     1.550     -5.0cc     10.0:1"},
                                               {1, 49, " 4.165     1.000     -5.0cc     11.7:1"},
                                               {2, 0, " 4.250     1.645     45.0cc     12.2:1"},
                                               {2, 15, " 4.375     1.245     45.0cc     12.8:1"},
                                               {3, 0, " 4.500     1.645     45.0cc     13.4:1"},
                                               {3, 17, " 4.600     1.245     45.0cc     13.9:1"},
                                               {4, 0, " 4.020     1.600     16.0cc     11.2:1"},
                                               {4, 19, " 4.060     1.100     -5.0cc     10.0:1"},
                                               {5, 0, " 4.020     1.775     11.0cc     13.0:1"},
                                               {5, 14, " 4.060     1.775    -25.0cc      8.7:1"},
                                               {6, 0, " 4.000     1.410     17.0cc     10.8:1"},
                                               {6, 18, " 4.060     1.265     17.0cc     12.6:1"},
                                               {7, 0, " 4.360     1.770     -6.5cc     11.0:1"},
                                               {7, 8, " 4.500     1.510     -6.5cc     12.6:1"},
                                           });
}

TEST(BrcPistons, BoresHeightsDomesAndRatiosOfEachBlock) {
  const BlockValues want[] = {
      {{{"4.020", 9}, {"4.030", 18}, {"4.040", 16}, {"4.060", 16}},
       {"1.790", "1.565", "1.550", "1.420", "1.360", "1.250", "1.213", "1.185", "1.125"},
       {16.5f, 13.7f, 11.5f, -5.0f, -16.5f},
       8.7,
       13.8},
      {{{"4.125", 9}, {"4.135", 9}, {"4.145", 11}, {"4.155", 11}, {"4.165", 10}},
       {"1.550", "1.420", "1.250", "1.213", "1.185", "1.120", "1.085", "1.060", "1.000"},
       {7.5f, 5.2f, 3.5f, -5.0f},
       10.0,
       12.6},
      {{{"4.250", 1}, {"4.280", 4}, {"4.310", 5}, {"4.350", 1}, {"4.375", 5}},
       {"1.645", "1.395", "1.245"},
       {45.0f, 8.0f, -3.0f},
       8.2,
       12.8},
      {{{"4.500", 8}, {"4.530", 4}, {"4.560", 3}, {"4.600", 3}},
       {"1.645", "1.520", "1.395", "1.270", "1.245"},
       {45.0f, 8.0f, -3.0f},
       8.9,
       14.7},
      {{{"4.020", 4}, {"4.030", 4}, {"4.040", 4}, {"4.050", 4}, {"4.060", 4}},
       {"1.600", "1.100"},
       {16.0f, -5.0f, -14.0f},
       7.8,
       11.3},
      {{{"4.020", 3}, {"4.030", 3}, {"4.040", 3}, {"4.050", 3}, {"4.060", 3}}, {"1.775"}, {11.0f, -5.0f, -25.0f}, 8.6, 13.2},
      {{{"4.000", 1}, {"4.010", 1}, {"4.020", 6}, {"4.030", 5}, {"4.040", 5}, {"4.060", 1}},
       {"1.650", "1.430", "1.410", "1.265"},
       {17.0f, 14.5f, -2.5f},
       8.7,
       12.6},
      {{{"4.360", 2}, {"4.375", 2}, {"4.390", 2}, {"4.440", 1}, {"4.470", 1}, {"4.500", 1}},
       {"1.770", "1.510"},
       {-6.5f, -18.0f},
       9.9,
       12.6},
  };
  const auto blocks = piston_tables::Brc();
  ASSERT_EQ(blocks.size(), std::size(want));
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    SCOPED_TRACE("block " + std::to_string(b));
    ExpectBlockValues(blocks[b].rows, want[b]);
  }
}

// Every row is standard. Inside a block the rows run by bore, then from the
// highest compression height down, then from the highest dome down, and no
// two rows set the same bore, height and dome but the repeated row. A row once
// taken lists its own block again.
TEST(BrcPistons, EveryRowKeepsTheMakersOrder) {
  const auto blocks = piston_tables::Brc();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto rows = blocks[b].rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE("block " + std::to_string(b) + " #" + std::to_string(i) + " \"" + std::string(rows[i]) + "\"");
      EXPECT_TRUE(IsStandardPistonRow(rows[i]));
      const PistonRowFields f = readPistonRow(rows[i]);
      if (i > 0) {
        const PistonRowFields p = readPistonRow(rows[i - 1]);
        const bool repeated = b == 0 && i == 12;
        EXPECT_EQ(repeated, rows[i] == rows[i - 1]);
        if (!repeated)
          EXPECT_TRUE(std::tuple(f.PistonBore, -f.CompHeight, -f.DomeVolume) >
                      std::tuple(p.PistonBore, -p.CompHeight, -p.DomeVolume));
      }
      for (const PistonSelector& s : blocks[b].selectors)
        if (!s.key.empty()) EXPECT_EQ(BlockOf(blocks, pistonRows(kMake, s.key, f.PistonBore)), static_cast<int>(b)) << s.key;
    }
  }
}
