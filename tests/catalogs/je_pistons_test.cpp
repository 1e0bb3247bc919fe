/*
 * Checks the JE Pistons piston tables against fixed facts: the row count of each block, which
 * block each engine type gets at sample bores, each block's bores and its height, dome and ratio
 * spans, and the text form of every row. Most tests call piston_tables::JePistons() and pass the
 * result, with the expected values, to shared checks from catalog_facts.
 * TheDefaultBigBlockListIsNeverEmpty goes through defaultPistonMake and pistonRows instead, and
 * RowForms reads the rows itself.
 */
#include <gtest/gtest.h>

#include <set>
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

// Blocks are counted from 0, in the maker's order.
constexpr std::string_view kMake = "JE Pistons";

}  // namespace

TEST(JePistons, BlocksRowsAndLists) {
  const auto blocks = piston_tables::JePistons();
  // Nine blocks. Their sizes add up to 411, which is the first total passed to
  // ExpectPistonRowTotals and the number of distinct texts RowForms expects.
  ExpectPistonBlockSizes(blocks, {113, 105, 60, 1, 81, 18, 19, 4, 10});
  ExpectPistonRowTotals(kMake, blocks, 411, 14, 771);
}

// Block 2 (below 4.44) is tried before block 3 (below 4.5), so block 3 serves
// 4.44 to 4.5 only, and a 4.440 bore read from its row lists it again. The
// Ford 351-400 and the Mopars have no list.
TEST(JePistons, BlockForEachEngineTypeAndBore) {
  // Each entry is an engine key, a bore written as text, and the expected block index, with -1 for
  // no list. The entries sit on both sides of block edges, as 4.439 and 4.440 for the big-block
  // Chevy, and "0" probes a bore of zero.
  ExpectPistonLists(kMake, piston_tables::JePistons(),
                    {
                        {k::SBChevySmallJournal, "3.875", -1},
                        {k::SBChevyBigJournal, "3.999", -1},
                        {k::SBChevySmallJournal, "4.000", 0},
                        {k::SBChevyBigJournal, "4.124", 0},
                        {k::SBChevySmallJournal, "4.125", 1},
                        {k::SBChevyBigJournal, "4.600", 1},
                        {k::BBChevyCastIron, "0", 2},
                        {k::BBChevyAluminum, "4.250", 2},
                        {k::BBChevyCastIron, "4.430", 2},
                        {k::BBChevyAluminum, "4.439", 2},
                        {k::BBChevyCastIron, "4.440", 3},
                        {k::BBChevyAluminum, "4.490", 3},
                        {k::BBChevyCastIron, "4.499", 3},
                        {k::BBChevyAluminum, "4.500", 4},
                        {k::BBChevyCastIron, "4.600", 4},
                        {k::Ford289_302, "0", 5},
                        {k::Ford289_302, "4.600", 5},
                        {k::Ford351W, "4.030", 6},
                        {k::FordFE, "4.130", -1},
                        {k::FordFE, "4.229", -1},
                        {k::FordFE, "4.230", 7},
                        {k::FordFE, "4.600", 7},
                        {k::Ford429_460, "0", 8},
                        {k::Ford429_460, "4.440", 8},
                        {k::Ford351_400, "4.030", -1},
                        {k::MoparA, "4.030", -1},
                        {k::MoparB, "4.250", -1},
                        {k::MoparRB, "4.350", -1},
                    });
}

// Wherever the piston picker opens with this make's list (a big-block Chevy
// from a 4.44 bore), the list has rows.
TEST(JePistons, TheDefaultBigBlockListIsNeverEmpty) {
  // Both big-block Chevy keys are tried at every probe bore, but a bore counts only when
  // defaultPistonMake names JE Pistons for it. Each such bore must be at least kBore4_44 and must
  // yield rows, so the picker never opens on an empty list.
  for (std::string_view key : {k::BBChevyCastIron, k::BBChevyAluminum}) {
    for (float bore : ProbeBores()) {
      if (defaultPistonMake(key, bore) != kMake) continue;
      EXPECT_GE(bore, kBore4_44);
      EXPECT_FALSE(pistonRows(kMake, key, bore).empty()) << key << " / " << bore;
    }
  }
}

TEST(JePistons, BoresAndSpansOfEachBlock) {
  // One entry per block, in block order. In each entry the bore counts add up to the block's size,
  // as 1+13+2+38+16+29+5+9 = 113 for block 0. Block 3 is the single 4.440 row, so each of its
  // spans is one value.
  ExpectPistonBlocks(piston_tables::JePistons(), {
      {.height = {1.000, 1.560}, .dome = {-31.0, 13.0}, .ratio = {8.0, 13.4},
       .bores = {{"4.005", 1}, {"4.020", 13}, {"4.025", 2}, {"4.030", 38}, {"4.035", 16}, {"4.040", 29}, {"4.045", 5}, {"4.060", 9}}},
      {.height = {1.000, 1.550}, .dome = {-36.0, 13.0}, .ratio = {8.3, 13.3},
       .bores = {{"4.125", 21}, {"4.130", 13}, {"4.135", 9}, {"4.145", 21}, {"4.155", 25}, {"4.165", 16}}},
      {.height = {1.120, 1.765}, .dome = {-14.5, 54.0}, .ratio = {7.6, 14.0},
       .bores = {{"4.255", 1}, {"4.280", 15}, {"4.310", 17}, {"4.320", 9}, {"4.350", 9}, {"4.375", 8}, {"4.380", 1}}},
      {.height = {1.645, 1.645}, .dome = {-3.0, -3.0}, .ratio = {8.4, 8.4},
       .bores = {{"4.440", 1}}},
      {.height = {1.120, 1.645}, .dome = {-28.0, 44.0}, .ratio = {6.9, 14.5},
       .bores = {{"4.500", 24}, {"4.530", 20}, {"4.560", 18}, {"4.600", 19}}},
      {.height = {1.100, 1.600}, .dome = {-26.5, 18.0}, .ratio = {7.7, 11.6},
       .bores = {{"4.020", 7}, {"4.030", 7}, {"4.040", 4}}},
      {.height = {1.280, 1.774}, .dome = {-30.0, 13.0}, .ratio = {8.6, 13.5},
       .bores = {{"4.020", 5}, {"4.030", 9}, {"4.040", 5}}},
      {.height = {1.670, 1.770}, .dome = {-16.0, 6.0}, .ratio = {10.0, 12.0},
       .bores = {{"4.250", 4}}},
      {.height = {1.350, 1.770}, .dome = {-39.0, -3.0}, .ratio = {9.4, 12.9},
       .bores = {{"4.390", 6}, {"4.440", 4}}},
  });
}

// All rows have the standard form but one, which is a standard row followed by
// a blank; no text stands twice in the make.
TEST(JePistons, RowForms) {
  const auto blocks = piston_tables::JePistons();
  std::set<std::string_view> texts;
  // Counts the rows that fail IsStandardPistonRow; exactly one is allowed.
  int odd = 0;
  for (const PistonBlock& block : blocks) {
    for (std::string_view row : block.rows) {
      texts.insert(row);
      if (IsStandardPistonRow(row)) continue;
      ++odd;
      // The odd row must be 39 characters: a standard 38-character row followed by one blank.
      EXPECT_EQ(row.size(), 39u) << '"' << row << '"';
      EXPECT_TRUE(IsStandardPistonRow(row.substr(0, 38)) && row.back() == ' ') << '"' << row << '"';
    }
  }
  EXPECT_EQ(odd, 1);
  // 411 equals the sum of the block sizes, so a set of that size means no row text appears twice
  // in the make.
  EXPECT_EQ(texts.size(), 411u);
}
