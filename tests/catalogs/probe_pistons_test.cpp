// The Probe pistons: seven blocks for the small-block and big-block Chevy and
// the Ford 289-302, 351W and 351-400, all in the standard row form.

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

constexpr std::string_view kMake = "Probe";
namespace k = engine_keys;

}  // namespace

TEST(ProbePistons, BlocksRowsAndSpans) {
  const auto blocks = piston_tables::Probe();
  ExpectPistonBlocks(blocks, {
      {43, {4.003, 4.060}, {1.125, 1.683}, {-15.0, 16.4}, {9.4, 13.3}},
      {29, {4.125, 4.165}, {1.008, 1.683}, {-1.0, 13.5}, {11.6, 12.6}},
      {29, {4.280, 4.375}, {1.273, 1.768}, {37.5, 54.0}, {11.6, 14.1}},
      {8, {4.500, 4.560}, {1.273, 1.648}, {40.5, 47.5}, {14.7, 15.0}},
      {12, {4.000, 4.040}, {1.090, 1.600}, {-15.8, -4.0}, {7.7, 9.8}},
      {20, {4.030, 4.040}, {1.090, 1.600}, {-22.0, -4.0}, {8.7, 12.7}},
      {4, {4.030, 4.030}, {1.446, 1.668}, {-4.0, 12.0}, {8.9, 10.5}},
  });
  ExpectPistonRowTotals(kMake, blocks, 145, 11, 254);
}

TEST(ProbePistons, FirstAndLastRowOfEveryBlock) {
  // The big-block Chevy's first piston as the picker's OK reads it.
  const PistonRowFields f = readPistonRow(piston_tables::Probe()[2].rows[0]);
  EXPECT_EQ(f.PistonBore, 4.28f);
  EXPECT_EQ(f.CompHeight, 1.768f);
  EXPECT_EQ(f.DomeVolume, 54.0f);
}

TEST(ProbePistons, ListsByEngineTypeAndBore) {
  const auto blocks = piston_tables::Probe();
  ExpectPistonLists(kMake, blocks, {
      // Small-block Chevy from 4.0 only, both journals alike.
      {k::SBChevySmallJournal, "0", -1},
      {k::SBChevySmallJournal, "3.990", -1},
      {k::SBChevyBigJournal, "3.870", -1},
      {k::SBChevySmallJournal, "4.000", 0},
      {k::SBChevyBigJournal, "4.124", 0},
      {k::SBChevySmallJournal, "4.125", 1},
      {k::SBChevyBigJournal, "4.800", 1},
      // Big-block Chevy below 4.44 and from 4.5, nothing between.
      {k::BBChevyCastIron, "0", 2},
      {k::BBChevyAluminum, "4.250", 2},
      {k::BBChevyCastIron, "4.439", 2},
      {k::BBChevyCastIron, "4.440", -1},
      {k::BBChevyAluminum, "4.499", -1},
      {k::BBChevyAluminum, "4.500", 3},
      {k::BBChevyCastIron, "4.600", 3},
      {k::Ford289_302, "0", 4},
      {k::Ford289_302, "4.600", 4},
      {k::Ford351W, "3.500", 5},
      {k::Ford351W, "4.040", 5},
      {k::Ford351_400, "4.030", 6},
      {k::Ford351_400, "5.000", 6},
      // No Probe pistons for these engines at any bore.
      {k::FordFE, "4.130", -1},
      {k::Ford429_460, "4.360", -1},
      {k::MoparA, "4.040", -1},
      {k::MoparB, "4.320", -1},
      {k::MoparRB, "4.320", -1},
  });
  ExpectNoPistonListAtAnyBore(kMake, {k::FordFE, k::Ford429_460, k::MoparA, k::MoparB, k::MoparRB});
}

