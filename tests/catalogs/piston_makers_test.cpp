// What holds across all fifteen piston makes: the rows each maker's own list
// gives stand at their places (a block the maker lists in full is that list
// exactly), and the typical rows of ours hang together as real pistons do.

#include <gtest/gtest.h>

#include <string>

#include "catalog_facts.h"
#include "catalogs/pistons/piston_catalog.h"
#include "piston_makers_rows.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

// Every make has its blocks with their rows, and every row the maker's list
// gives stands verbatim at its place; a block whose every row the maker gives
// is compared whole.
TEST(PistonMakers, TheMakersRowsStandAtTheirPlaces) {
  for (const MakersPistonList& list : kMakersPistonLists) {
    SCOPED_TRACE(std::string(list.make));
    const auto blocks = list.blocks();
    ASSERT_EQ(blocks.size(), list.blockSizes.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(blocks[b].rows.size(), list.blockSizes[b]) << "block " << b;
    for (const MakersPistonRow& r : list.rows) {
      ASSERT_LT(r.block, blocks.size());
      ASSERT_LT(r.index, blocks[r.block].rows.size()) << "block " << r.block;
      EXPECT_EQ(blocks[r.block].rows[r.index], r.row) << "block " << r.block << " #" << r.index;
    }
  }
}
