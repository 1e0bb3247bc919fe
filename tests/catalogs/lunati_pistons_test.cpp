/*
 * Checks the Lunati piston tables: two blocks of 14 and 11 rows, lists for the small-block Chevy
 * only, split between the blocks at a 4.125 bore, and a dome volume on every row that is one of
 * three crowns.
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

constexpr std::string_view kMake = "Lunati";

}  // namespace

TEST(LunatiPistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::Lunati();
  ExpectPistonBlockSizes(blocks, {14, 11});
  // 25 is 14 + 11, the number of rows in the two blocks.
  ExpectPistonRowTotals(kMake, blocks, 25, 4, 50);
}

// Small-block Chevy only: nothing for any other engine type at any bore.
TEST(LunatiPistons, BlockForEachEngineTypeAndBore) {
  const auto blocks = piston_tables::Lunati();
  // Bores from 4.000 up to 4.124 fall in block 0, and bores from 4.125 up fall in block 1. Below
  // 4.000, including a bore of "0", there is no list.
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
  // Every other key in k::All must have no list at any bore.
  for (std::string_view key : k::All)
    if (key != k::SBChevySmallJournal && key != k::SBChevyBigJournal) ExpectNoPistonListAtAnyBore(kMake, {key});
}

// Every row is a 12.0 or 12.5 cc dome or a 4 cc dish.
TEST(LunatiPistons, EveryPistonIsOneOfTheMakersCrowns) {
  const auto blocks = piston_tables::Lunati();
  for (const PistonBlock& block : blocks) {
    for (std::string_view row : block.rows) {
      const float dome = readPistonRow(row).DomeVolume;
      // A negative dome volume is a dish. Exact comparison is sound here because 12.0, 12.5 and
      // -4.0 are each exactly representable as a float.
      EXPECT_TRUE(dome == 12.0f || dome == 12.5f || dome == -4.0f) << '"' << row << '"';
    }
  }
}
