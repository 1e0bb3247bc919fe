#include <gtest/gtest.h>

#include <string>

#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "catalogs/pistons/piston_tables.h"
#include "catalog_facts.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;
namespace k = plemvar::engine_keys;

namespace {

constexpr std::string_view kMake = "Lunati";

}  // namespace

TEST(LunatiPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Lunati();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].rows.size(), 14u);
  EXPECT_EQ(blocks[1].rows.size(), 11u);
  EXPECT_EQ(StoredPistonRows(blocks), 25u);
  const PistonListTotals listed = ListedPistonRows(kMake);
  EXPECT_EQ(listed.lists, 4u);
  EXPECT_EQ(listed.rows, 50u);
}

// Small-block Chevy only: nothing for any other engine type at any bore.
TEST(LunatiPistons, BlockForEachEngineTypeAndBore) {
  const auto blocks = piston_tables::Lunati();
  ExpectPistonLists(kMake, blocks,
                    {
                        {k::SBChevySmallJournal, "3.990", -1},
                        {k::SBChevyBigJournal, "0", -1},
                        {k::SBChevySmallJournal, "4.000", 0},
                        {k::SBChevyBigJournal, "4.100", 0},
                        {k::SBChevySmallJournal, "4.124", 0},
                        {k::SBChevyBigJournal, "4.125", 1},
                        {k::SBChevySmallJournal, "4.200", 1},
                    });
  for (std::string_view key : k::All) {
    if (key == k::SBChevySmallJournal || key == k::SBChevyBigJournal) continue;
    for (float bore : ProbeBores()) EXPECT_TRUE(pistonRows(kMake, key, bore).empty()) << key << " / " << bore;
  }
}

TEST(LunatiPistons, RowsStandAsTheMakerListsThem) {
  ExpectPistonRowsAt(piston_tables::Lunati(), {
                                                  {0, 0, " 4.010     1.510     12.5cc     10.8:1"},
                                                  {0, 4, " 4.030     1.420     -4.0cc      7.5:1"},
                                                  {0, 8, " 4.060     1.550     12.5cc     12.5:1"},
                                                  {0, 13, " 4.060     1.210     12.5cc     11.0:1"},
                                                  {1, 0, " 4.155     1.550     12.0cc     13.1:1"},
                                                  {1, 6, " 4.155     1.000     12.0cc      9.5:1"},
                                                  {1, 7, " 4.165     1.420     12.0cc     13.4:1"},
                                                  {1, 10, " 4.185     1.420     -4.0cc     11.1:1"},
                                              });
}

// Every row is standard and a 12.0 or 12.5 cc dome or a 4 cc dish; no block
// holds a row twice; within a block bores never fall and within one bore the
// compression height never rises; a row once taken lists its own block again.
TEST(LunatiPistons, EveryRowKeepsTheMakersRules) {
  const auto blocks = piston_tables::Lunati();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    EXPECT_FALSE(CamListHoldsATextTwice(blocks[b].rows)) << "block " << b;
    PistonRowFields previous;
    for (std::string_view row : blocks[b].rows) {
      SCOPED_TRACE("block " + std::to_string(b) + " \"" + std::string(row) + "\"");
      EXPECT_TRUE(IsStandardPistonRow(row));
      const PistonRowFields f = readPistonRow(row);
      EXPECT_TRUE(f.DomeVolume == 12.0f || f.DomeVolume == 12.5f || f.DomeVolume == -4.0f) << f.DomeVolume;
      EXPECT_GE(f.PistonBore, previous.PistonBore);
      if (f.PistonBore == previous.PistonBore) EXPECT_LE(f.CompHeight, previous.CompHeight);
      previous = f;
      for (const PistonSelector& s : blocks[b].selectors)
        EXPECT_EQ(BlockOf(blocks, pistonRows(kMake, s.key, f.PistonBore)), static_cast<int>(b)) << s.key;
    }
  }
}
