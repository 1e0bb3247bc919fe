// The SRP pistons: nine blocks for eight engine types, the rows in the maker's
// order, and which block each engine type and bore lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "catalogs/pistons/piston_tables.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

constexpr std::string_view kMake = "SRP";
namespace k = engine_keys;

}  // namespace

TEST(SrpPistons, BlocksRowsAndBounds) {
  const auto blocks = piston_tables::Srp();
  ExpectPistonBlocks(blocks, {
      {77, {4.020, 4.060}, {1.062, 1.675}, {-31.0, 12.0}, {8.4, 12.8}},
      {28, {4.145, 4.165}, {1.125, 1.560}, {-21.0, 9.0}, {9.4, 12.3}},
      {60, {4.270, 4.350}, {1.245, 1.765}, {-3.0, 48.0}, {8.2, 13.1}},
      {39, {4.500, 4.600}, {1.120, 1.645}, {-9.0, 41.0}, {8.9, 13.0}},
      {19, {4.000, 4.060}, {1.100, 1.600}, {-14.5, 18.0}, {7.8, 11.7}},
      {28, {4.000, 4.060}, {1.430, 1.784}, {-24.0, 18.0}, {8.6, 14.7}},
      {8, {4.390, 4.440}, {1.430, 1.770}, {-28.0, -3.0}, {9.7, 12.5}},
      {3, {4.030, 4.060}, {1.670, 1.670}, {-5.0, -5.0}, {9.6, 9.7}},
      {1, {4.070, 4.070}, {1.804, 1.804}, {-5.0, -5.0}, {9.1, 9.1}},
  }, PistonFieldsFrom::Picker);
  // Two SB and two BB lists per key, four single lists.
  ExpectPistonRowTotals(kMake, blocks, 263, 13, 467);
}

TEST(SrpPistons, ListsByEngineTypeAndBore) {
  const auto blocks = piston_tables::Srp();
  ExpectPistonLists(kMake, blocks, {
      // Small-block Chevy only from 4.0 up, both journals alike.
      {k::SBChevySmallJournal, "3.990", -1},
      {k::SBChevySmallJournal, "0", -1},
      {k::SBChevySmallJournal, "4.000", 0},
      {k::SBChevySmallJournal, "4.120", 0},
      {k::SBChevySmallJournal, "4.125", 1},
      {k::SBChevyBigJournal, "3.990", -1},
      {k::SBChevyBigJournal, "4.000", 0},
      {k::SBChevyBigJournal, "4.125", 1},
      {k::SBChevyBigJournal, "4.600", 1},
      // Big-block Chevy: nothing from 4.44 to below 4.5.
      {k::BBChevyCastIron, "4.430", 2},
      {k::BBChevyCastIron, "4.440", -1},
      {k::BBChevyCastIron, "4.490", -1},
      {k::BBChevyCastIron, "4.500", 3},
      {k::BBChevyAluminum, "0", 2},
      {k::BBChevyAluminum, "4.440", -1},
      {k::BBChevyAluminum, "4.600", 3},
      // One list each at any bore.
      {k::Ford289_302, "0", 4},
      {k::Ford289_302, "4.600", 4},
      {k::Ford351W, "4.030", 5},
      {k::Ford429_460, "4.390", 6},
      // Mopar A splits at 4.04; a bore read from "4.040" is on the upper side.
      {k::MoparA, "0", 7},
      {k::MoparA, "4.030", 7},
      {k::MoparA, "4.040", 8},
      {k::MoparA, "4.600", 8},
      // No SRP block at all.
      {k::Ford351_400, "4.000", -1},
      {k::FordFE, "4.250", -1},
      {k::MoparB, "4.320", -1},
      {k::MoparRB, "4.320", -1},
  });
  ExpectNoPistonListAtAnyBore(kMake, {k::Ford351_400, k::FordFE, k::MoparB, k::MoparRB});
}
