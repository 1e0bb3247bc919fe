// Checks that the per-make catalog tests share: the counts, lifter groups,
// bounds and chosen rows a maker's catalog states, tested against the tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/numtext.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"

namespace plemvar::catalog_facts {

// ---- Camshafts --------------------------------------------------------------

inline std::string CamListName(std::string_view make, CatalogEngineGroup g) {
  return std::string(make) + " / " + std::string(catalogEngineGroupLabel(g));
}

// The rows of each group of a make: {group, rows}.
struct CamListSize {
  CatalogEngineGroup group;
  std::size_t rows;
};
inline void ExpectCamListSizes(std::string_view make, std::initializer_list<CamListSize> sizes) {
  std::size_t total = 0;
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    std::size_t expected = 0;
    for (const CamListSize& s : sizes)
      if (s.group == g) expected = s.rows;
    EXPECT_EQ(camRows(make, g).size(), expected) << CamListName(make, g);
    total += camRows(make, g).size();
  }
  std::size_t expectedTotal = 0;
  for (const CamListSize& s : sizes) expectedTotal += s.rows;
  EXPECT_EQ(total, expectedTotal) << make;
}

// Rows standing verbatim at their 0-based index.
struct CamRowAt {
  CatalogEngineGroup group;
  std::size_t index;
  std::string_view row;
};
inline void ExpectCamRowsAt(std::string_view make, std::initializer_list<CamRowAt> rows) {
  for (const CamRowAt& r : rows) {
    auto list = camRows(make, r.group);
    ASSERT_LT(r.index, list.size()) << CamListName(make, r.group) << " #" << r.index;
    EXPECT_EQ(list[r.index], r.row) << CamListName(make, r.group) << " #" << r.index;
  }
}

// A field's smallest and largest value over a lifter group, both included.
struct Range {
  int lo;
  int hi;
};
// One lifter group of one list: its code, its rows and the bounds of its fields.
struct CamGroupBounds {
  CatalogEngineGroup group;
  std::string_view code;
  std::size_t rows;
  Range intDur, exhDur, intLift, exhLift, intCL, exhCL, lobeSep;
};
inline void ExpectCamBounds(std::string_view make, std::initializer_list<CamGroupBounds> bounds) {
  for (const CamGroupBounds& b : bounds) {
    SCOPED_TRACE(CamListName(make, b.group) + " \"" + std::string(b.code) + "\"");
    std::size_t n = 0;
    Range seen[7];
    for (std::string_view row : camRows(make, b.group)) {
      if (camLifterCode(row) != b.code) continue;
      const CamRowFields f = readCamRow(row);
      const double v[7] = {f.IntDur, f.ExhDur, f.IntLift, f.ExhLift, f.IntCL, f.ExhCL, f.LobeSep};
      for (int i = 0; i < 7; ++i) {
        const int x = static_cast<int>(v[i]);
        seen[i] = n == 0 ? Range{x, x} : Range{std::min(seen[i].lo, x), std::max(seen[i].hi, x)};
      }
      ++n;
    }
    EXPECT_EQ(n, b.rows);
    const Range want[7] = {b.intDur, b.exhDur, b.intLift, b.exhLift, b.intCL, b.exhCL, b.lobeSep};
    const char* names[7] = {"IntDur", "ExhDur", "IntLift", "ExhLift", "IntCL", "ExhCL", "LobeSep"};
    if (n == 0) continue;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(seen[i].lo, want[i].lo) << names[i] << " smallest";
      EXPECT_EQ(seen[i].hi, want[i].hi) << names[i] << " largest";
    }
  }
}

// The number of distinct texts over all of a make's lists.
inline std::size_t DistinctCamTexts(std::string_view make) {
  std::set<std::string_view> texts;
  for (CatalogEngineGroup g : kCatalogEngineGroups)
    for (std::string_view row : camRows(make, g)) texts.insert(row);
  return texts.size();
}

// Whether a list holds some text twice.
inline bool CamListHoldsATextTwice(std::span<const std::string_view> rows) {
  std::set<std::string_view> seen;
  for (std::string_view row : rows)
    if (!seen.insert(row).second) return true;
  return false;
}

// ---- Pistons ----------------------------------------------------------------

// A bore as the piston picker stores it from a row's text.
inline float BoreFromText(std::string_view text) { return static_cast<float>(LeadingValue(text)); }

// The 0-based block of `blocks` whose rows `rows` are; -1 for none (an empty list).
inline int BlockOf(std::span<const PistonBlock> blocks, std::span<const std::string_view> rows) {
  if (rows.empty()) return -1;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].rows.data() == rows.data() && blocks[i].rows.size() == rows.size()) return static_cast<int>(i);
  return -2;
}

// Which block a make lists for a key and a bore (read from its text, as the
// picker stores it): {key, bore text, 0-based block or -1 for an empty list}.
struct PistonListCase {
  std::string_view key;
  std::string_view boreText;
  int block;
};
inline void ExpectPistonLists(std::string_view make, std::span<const PistonBlock> blocks,
                              std::initializer_list<PistonListCase> cases) {
  for (const PistonListCase& c : cases)
    EXPECT_EQ(BlockOf(blocks, pistonRows(make, c.key, BoreFromText(c.boreText))), c.block)
        << make << " / " << c.key << " / " << c.boreText;
}

// Rows standing verbatim at their 0-based index in a 0-based block.
struct PistonRowAt {
  std::size_t block;
  std::size_t index;
  std::string_view row;
};
inline void ExpectPistonRowsAt(std::span<const PistonBlock> blocks, std::initializer_list<PistonRowAt> rows) {
  for (const PistonRowAt& r : rows) {
    ASSERT_LT(r.block, blocks.size());
    ASSERT_LT(r.index, blocks[r.block].rows.size()) << "block " << r.block;
    EXPECT_EQ(blocks[r.block].rows[r.index], r.row) << "block " << r.block << " #" << r.index;
  }
}

// The standard 38-character row: "d.ddd" at 2-6 and 12-16, a one-decimal dome
// ending at column 25, "cc" at 26-27 and a one-decimal ratio with ":1" ending
// at column 38.
inline bool IsStandardPistonRow(std::string_view row) {
  if (row.size() != 38 || row[0] != ' ' || row[2] != '.' || row[12] != '.') return false;
  if (Columns(row, 7, 11) != "     " || Columns(row, 17, 20) != "    ") return false;
  if (Columns(row, 26, 27) != "cc" || row[23] != '.' || !row.ends_with(":1") || row[34] != '.') return false;
  return true;
}

// The stored rows of all blocks, and the rows of the lists the make shows over
// the twelve keys and every bore range.
inline std::size_t StoredPistonRows(std::span<const PistonBlock> blocks) {
  std::size_t n = 0;
  for (const PistonBlock& b : blocks) n += b.rows.size();
  return n;
}

// Bores that reach every range of the catalog: zero, each threshold and the
// float just below it, and a bore above them all.
inline std::vector<float> ProbeBores() {
  std::vector<float> bores = {0.0f, 5.0f};
  for (float t : {kBore3_875, kBore4_0, kBore4_04, kBore4_125, kBore4_13, kBore4_23, kBore4_25, kBore4_32,
                  kBore4_36, kBore4_44, kBore4_5}) {
    bores.push_back(t);
    bores.push_back(std::nextafter(t, 0.0f));
  }
  return bores;
}

// The lists a make shows (key and block) and their rows summed.
struct PistonListTotals {
  std::size_t lists = 0;
  std::size_t rows = 0;
};
inline PistonListTotals ListedPistonRows(std::string_view make) {
  std::set<std::pair<std::string_view, const std::string_view*>> lists;
  PistonListTotals t;
  for (std::string_view key : engine_keys::All) {
    for (float bore : ProbeBores()) {
      auto rows = pistonRows(make, key, bore);
      if (!rows.empty() && lists.insert({key, rows.data()}).second) {
        ++t.lists;
        t.rows += rows.size();
      }
    }
  }
  return t;
}

}  // namespace plemvar::catalog_facts
