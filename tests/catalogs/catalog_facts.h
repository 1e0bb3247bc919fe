// Checks that the per-make catalog tests share: the counts, lifter groups,
// bounds and chosen rows a maker's catalog states, tested against the tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/engine_type_keys.h"
#include "catalogs/pistons/piston_catalog.h"
#include "pickers/piston_enabling.h"
#include "piston_makers_rows.h"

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
  bool operator==(const Range&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Range& r) { return os << r.lo << ".." << r.hi; }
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

// The distinct texts over all of a make's lists, and their number.
inline std::set<std::string_view> CamTexts(std::string_view make) {
  std::set<std::string_view> texts;
  for (CatalogEngineGroup g : kCatalogEngineGroups)
    for (std::string_view row : camRows(make, g)) texts.insert(row);
  return texts;
}
inline std::size_t DistinctCamTexts(std::string_view make) { return CamTexts(make).size(); }

// Whether a list holds some text twice.
inline bool CamListHoldsATextTwice(std::span<const std::string_view> rows) {
  std::set<std::string_view> seen;
  for (std::string_view row : rows)
    if (!seen.insert(row).second) return true;
  return false;
}

// A row's place: its list and its 0-based index there.
using CamPlace = std::pair<CatalogEngineGroup, std::size_t>;

// Every row of a make with its place, lists in group order; the lists of
// `leaveOut` are passed over.
inline std::vector<std::pair<CamPlace, std::string_view>> PlacedCamRows(
    std::string_view make, std::initializer_list<CatalogEngineGroup> leaveOut = {}) {
  std::vector<std::pair<CamPlace, std::string_view>> all;
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    if (std::find(leaveOut.begin(), leaveOut.end(), g) != leaveOut.end()) continue;
    auto rows = camRows(make, g);
    for (std::size_t i = 0; i < rows.size(); ++i) all.push_back({{g, i}, rows[i]});
  }
  return all;
}

// The places of the rows whose fields satisfy `pred`, in list order.
template <typename Pred>
std::vector<CamPlace> CamPlacesWhere(std::string_view make, Pred pred,
                                     std::initializer_list<CatalogEngineGroup> leaveOut = {}) {
  std::vector<CamPlace> found;
  for (const auto& [place, row] : PlacedCamRows(make, leaveOut))
    if (pred(readCamRow(row))) found.push_back(place);
  return found;
}

// The 0-based rows of one list whose fields satisfy `pred`.
template <typename Pred>
std::vector<std::size_t> CamRowsWhere(std::string_view make, CatalogEngineGroup g, Pred pred) {
  std::vector<std::size_t> found;
  auto rows = camRows(make, g);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (pred(readCamRow(rows[i]))) found.push_back(i);
  return found;
}

// The lifter groups of a list in order: each code with its rows.
using CamLifterRuns = std::vector<std::pair<std::string, int>>;
inline CamLifterRuns CamLifterRunsOf(std::span<const std::string_view> rows) {
  CamLifterRuns runs;
  for (std::string_view row : rows) {
    const std::string code(camLifterCode(row));
    if (runs.empty() || runs.back().first != code) runs.push_back({code, 0});
    ++runs.back().second;
  }
  return runs;
}
struct CamListLifterRuns {
  CatalogEngineGroup group;
  CamLifterRuns runs;
};
inline void ExpectCamLifterRuns(std::string_view make, std::initializer_list<CamListLifterRuns> lists) {
  for (const CamListLifterRuns& l : lists)
    EXPECT_EQ(CamLifterRunsOf(camRows(make, l.group)), l.runs) << CamListName(make, l.group);
}

// The texts that stand in more than one list, each with all its places; the
// lists of `leaveOut` are passed over.
using CamTextPlaces = std::map<std::string_view, std::vector<CamPlace>>;
inline CamTextPlaces CamTextsInSeveralLists(std::string_view make,
                                            std::initializer_list<CatalogEngineGroup> leaveOut = {}) {
  CamTextPlaces where;
  for (const auto& [place, row] : PlacedCamRows(make, leaveOut)) where[row].push_back(place);
  std::erase_if(where, [](const auto& entry) {
    for (const CamPlace& p : entry.second)
      if (p.first != entry.second.front().first) return false;
    return true;
  });
  return where;
}

// No list of a make holds a text twice (the lists of `leaveOut` unchecked).
inline void ExpectNoCamListHoldsATextTwice(std::string_view make,
                                           std::initializer_list<CatalogEngineGroup> leaveOut = {}) {
  for (CatalogEngineGroup g : kCatalogEngineGroups)
    if (std::find(leaveOut.begin(), leaveOut.end(), g) == leaveOut.end())
      EXPECT_FALSE(CamListHoldsATextTwice(camRows(make, g))) << CamListName(make, g);
}

// The number of different lists a make has, empty lists left out.
inline std::size_t DistinctCamLists(std::string_view make) {
  std::set<std::vector<std::string_view>> lists;
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    auto rows = camRows(make, g);
    if (!rows.empty()) lists.insert({rows.begin(), rows.end()});
  }
  return lists.size();
}

// Every row of a make with its place and its fields, lists in group order.
inline std::vector<std::pair<CamPlace, CamRowFields>> PlacedCamFields(std::string_view make) {
  std::vector<std::pair<CamPlace, CamRowFields>> all;
  for (const auto& [place, row] : PlacedCamRows(make)) all.push_back({place, readCamRow(row)});
  return all;
}

// The seven numbers of a cam row with their names, in column order.
struct CamField {
  const char* name;
  double CamRowValues::*member;
};
inline constexpr CamField kCamFields[7] = {
    {"IntDur", &CamRowValues::IntDur}, {"ExhDur", &CamRowValues::ExhDur}, {"IntLift", &CamRowValues::IntLift},
    {"ExhLift", &CamRowValues::ExhLift}, {"IntCL", &CamRowValues::IntCL}, {"ExhCL", &CamRowValues::ExhCL},
    {"LobeSep", &CamRowValues::LobeSep}};

// A field's smallest and largest value over some rows ({0, 0} for none), and
// over every row of a make.
inline Range CamListSpan(std::span<const std::string_view> rows, double CamRowValues::*field) {
  std::vector<int> values;
  for (std::string_view row : rows) values.push_back(static_cast<int>(readCamRow(row).*field));
  if (values.empty()) return {0, 0};
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  return {*lo, *hi};
}
inline Range CamCatalogSpan(std::string_view make, double CamRowValues::*field) {
  std::vector<std::string_view> rows;
  for (const auto& [place, row] : PlacedCamRows(make)) rows.push_back(row);
  return CamListSpan(rows, field);
}

// A field's span over every row of a make and the places of the rows at its
// ends, in list order (no places given: not checked).
struct CamCatalogFieldSpan {
  const char* name;
  double CamRowValues::*field;
  Range span;
  std::vector<CamPlace> lowAt = {}, highAt = {};
};
inline void ExpectCamCatalogSpans(std::string_view make, std::initializer_list<CamCatalogFieldSpan> spans) {
  const auto all = PlacedCamFields(make);
  for (const CamCatalogFieldSpan& s : spans) {
    SCOPED_TRACE(std::string(make) + " " + s.name);
    EXPECT_EQ(CamCatalogSpan(make, s.field), s.span);
    std::vector<CamPlace> low, high;
    for (const auto& [place, f] : all) {
      if (f.*s.field == s.span.lo) low.push_back(place);
      if (f.*s.field == s.span.hi) high.push_back(place);
    }
    if (!s.lowAt.empty()) {
      EXPECT_EQ(low, s.lowAt) << "smallest";
    }
    if (!s.highAt.empty()) {
      EXPECT_EQ(high, s.highAt) << "largest";
    }
  }
}
// The span of every field over every row of a make, in column order.
inline void ExpectEveryCamFieldSpan(std::string_view make, const Range (&spans)[7]) {
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(CamCatalogSpan(make, kCamFields[i].member), spans[i]) << make << " " << kCamFields[i].name;
}

// One lifter group of a list: its code, its rows and the span of its intake duration.
struct CamLifterRunSpan {
  std::string code;
  int rows;
  int intDurLo, intDurHi;
  bool operator==(const CamLifterRunSpan&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const CamLifterRunSpan& r) {
  return os << '"' << r.code << "\" x" << r.rows << " IntDur " << r.intDurLo << ".." << r.intDurHi;
}
inline std::vector<CamLifterRunSpan> CamLifterRunSpansOf(std::span<const std::string_view> rows) {
  std::vector<CamLifterRunSpan> runs;
  for (std::string_view row : rows) {
    const CamRowFields f = readCamRow(row);
    const int dur = static_cast<int>(f.IntDur);
    if (runs.empty() || runs.back().code != f.LifterCode) runs.push_back({std::string(f.LifterCode), 0, dur, dur});
    CamLifterRunSpan& r = runs.back();
    ++r.rows;
    r.intDurLo = std::min(r.intDurLo, dur);
    r.intDurHi = std::max(r.intDurHi, dur);
  }
  return runs;
}

// A list's lifter groups in order with their intake duration spans (none
// given: not checked), and the spans of its intake lift and lobe separation.
struct CamListSpans {
  CatalogEngineGroup group;
  std::vector<CamLifterRunSpan> runs = {};
  Range intLift, lobeSep;
};
inline void ExpectCamListSpans(std::string_view make, std::initializer_list<CamListSpans> lists) {
  for (const CamListSpans& l : lists) {
    SCOPED_TRACE(CamListName(make, l.group));
    const auto rows = camRows(make, l.group);
    if (!l.runs.empty()) {
      EXPECT_EQ(CamLifterRunSpansOf(rows), l.runs);
    }
    EXPECT_EQ(CamListSpan(rows, &CamRowValues::IntLift), l.intLift) << "IntLift";
    EXPECT_EQ(CamListSpan(rows, &CamRowValues::LobeSep), l.lobeSep) << "LobeSep";
  }
}

// The rows of each lifter code over all of a make's lists.
inline std::map<std::string, int> CamRowsPerLifterCode(std::string_view make) {
  std::map<std::string, int> codes;
  for (const auto& [place, row] : PlacedCamRows(make)) ++codes[std::string(camLifterCode(row))];
  return codes;
}

// The lists that hold each text of a make; how many texts stand in one list,
// in two and so on; and how many texts each two lists share (pairs sharing
// none left out).
inline std::map<std::string_view, std::set<CatalogEngineGroup>> CamListsOfEachText(std::string_view make) {
  std::map<std::string_view, std::set<CatalogEngineGroup>> listsOf;
  for (const auto& [place, row] : PlacedCamRows(make)) listsOf[row].insert(place.first);
  return listsOf;
}
inline std::map<std::size_t, int> CamTextsByListCount(std::string_view make) {
  std::map<std::size_t, int> byCount;
  for (const auto& [text, lists] : CamListsOfEachText(make)) ++byCount[lists.size()];
  return byCount;
}
using CamListPair = std::pair<CatalogEngineGroup, CatalogEngineGroup>;
inline std::map<CamListPair, int> CamTextsSharedByListPairs(std::string_view make) {
  std::map<CamListPair, int> byPair;
  for (const auto& [text, lists] : CamListsOfEachText(make))
    for (CatalogEngineGroup a : lists)
      for (CatalogEngineGroup b : lists)
        if (a < b) ++byPair[{a, b}];
  return byPair;
}

// No list of a make holds only texts that another list holds too.
inline void ExpectNoCamListWithinAnother(std::string_view make) {
  for (CatalogEngineGroup a : kCatalogEngineGroups) {
    const auto rows = camRows(make, a);
    for (CatalogEngineGroup b : kCatalogEngineGroups) {
      if (a == b) continue;
      const auto other = camRows(make, b);
      const std::set<std::string_view> inB(other.begin(), other.end());
      EXPECT_FALSE(std::all_of(rows.begin(), rows.end(), [&](std::string_view r) { return inB.count(r) > 0; }))
          << CamListName(make, a) << " within " << catalogEngineGroupLabel(b);
    }
  }
}

// The texts that print the same seven numbers under different lifter codes,
// each set of them once.
inline std::set<std::set<std::string_view>> CamTextsAlikeButTheLifterCode(std::string_view make) {
  std::map<std::string_view, std::set<std::string_view>> byNumbers;
  for (std::string_view text : CamTexts(make)) byNumbers[text.substr(0, 38)].insert(text);
  std::set<std::set<std::string_view>> alike;
  for (const auto& [numbers, texts] : byNumbers)
    if (texts.size() > 1) alike.insert(texts);
  return alike;
}

// How each make writes a cam's centerlines and lobe separation. Every make
// stores the mean of the two centerlines as the lobe separation, but in the
// rows named `offTheMean`; a make of one figure also prints both centerlines
// at that separation, but in the rows named `notOneFigure`. Places are in list
// order, lists in group order.
struct CamCenterlineHabit {
  std::string_view make;
  bool oneFigure;
  std::vector<CamPlace> notOneFigure = {};
  std::vector<CamPlace> offTheMean = {};
};
inline const std::vector<CamCenterlineHabit>& CamCenterlineHabits() {
  using G = CatalogEngineGroup;
  static const std::vector<CamCenterlineHabit> habits = {
      {"OEM", false, {}, {{G::Ford429_460, 2}}},  // 109/120 printed as 115
      {"Cam Motion", true},
      {"Cam Techniques", true},
      {"Competition Cams", true},
      {"Crane", false},
      {"Crower", true},
      {"Edelbrock", false},
      {"Isky", false, {}, {{G::Ford351_400, 5}}},  // 115/109 printed as 108
      {"Lunati", false},
      // Schneider's big-block Chevy list: split centerlines, and separations
      // that are not their mean, as the catalog prints them.
      {"Schneider", true,
       {{G::BBChevy, 1}, {G::BBChevy, 3}, {G::BBChevy, 6}, {G::BBChevy, 7}, {G::BBChevy, 8}, {G::BBChevy, 9},
        {G::BBChevy, 10}, {G::BBChevy, 11}, {G::BBChevy, 12}, {G::BBChevy, 13}, {G::BBChevy, 14}, {G::BBChevy, 16},
        {G::BBChevy, 17}, {G::BBChevy, 18}, {G::BBChevy, 19}, {G::BBChevy, 20}, {G::BBChevy, 22}, {G::BBChevy, 23},
        {G::BBChevy, 32}},
       {{G::BBChevy, 1}, {G::BBChevy, 6}, {G::BBChevy, 8}, {G::BBChevy, 9}, {G::BBChevy, 10}, {G::BBChevy, 12},
        {G::BBChevy, 14}, {G::BBChevy, 16}, {G::BBChevy, 18}, {G::BBChevy, 19}, {G::BBChevy, 22}, {G::BBChevy, 23}}},
      {"Super Stock Industries", true},
      // TRW: an odd centerline sum, the separation half a degree off.
      {"TRW", false, {},
       {{G::SBChevy, 10}, {G::Ford289_302, 1}, {G::Ford289_302, 2}, {G::Ford351W, 1}, {G::Ford351W, 2},
        {G::MoparA, 1}}},
      {"Ultradyne", true},
      {"Wolverine", false, {}, {{G::SBChevy, 4}, {G::SBChevy, 36}, {G::BBChevy, 0}, {G::BBChevy, 7}}},
  };
  return habits;
}
// The make's rows that break its centerline habit, as its entry names them.
inline void ExpectCamCenterlineHabit(const CamCenterlineHabit& h) {
  SCOPED_TRACE(std::string(h.make));
  EXPECT_EQ(CamPlacesWhere(h.make, [](const CamRowFields& f) { return f.LobeSep * 2 != f.IntCL + f.ExhCL; }),
            h.offTheMean)
      << "lobe separation off the mean of the centerlines";
  if (h.oneFigure) {
    EXPECT_EQ(CamPlacesWhere(h.make,
                             [](const CamRowFields& f) { return f.IntCL != f.LobeSep || f.ExhCL != f.LobeSep; }),
              h.notOneFigure)
        << "centerlines other than the lobe separation";
  }
}
inline std::map<int, int> CamRowsPerLobeSep(std::string_view make) {
  std::map<int, int> bySep;
  for (const auto& [place, f] : PlacedCamFields(make)) ++bySep[static_cast<int>(f.LobeSep)];
  return bySep;
}

// Neighbouring rows of one lifter group with equal intake duration, in list
// order: the place of the second row, and the fields of both.
struct CamEqualIntakeNeighbours {
  CamPlace at;
  CamRowFields first, second;
};
inline std::vector<CamEqualIntakeNeighbours> CamEqualIntakeNeighboursOf(std::string_view make) {
  std::vector<CamEqualIntakeNeighbours> pairs;
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    const auto rows = camRows(make, g);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const CamRowFields a = readCamRow(rows[i - 1]), b = readCamRow(rows[i]);
      if (a.LifterCode == b.LifterCode && a.IntDur == b.IntDur) pairs.push_back({{g, i}, a, b});
    }
  }
  return pairs;
}

// The rows of one lifter group of a list that share an intake lift, two rows or
// more, as the cross reference's lift search meets them: the lifter groups are
// those of "H ", "HR", "R " and "S " (a code no search asks for, such as "HM",
// makes none). A set falls when one of its rows has a smaller exhaust lift than
// the set's row before it in list order.
struct CamIntakeLiftSets {
  std::size_t sets = 0;
  std::size_t falling = 0;
  CamIntakeLiftSets& operator+=(const CamIntakeLiftSets& o) {
    sets += o.sets;
    falling += o.falling;
    return *this;
  }
  bool operator==(const CamIntakeLiftSets&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const CamIntakeLiftSets& s) {
  return os << s.sets << " sets, " << s.falling << " falling";
}
inline CamIntakeLiftSets CamIntakeLiftSetsOf(std::span<const std::string_view> rows) {
  // {lifter code, intake lift text} -> exhaust lifts in list order.
  std::map<std::pair<std::string_view, std::string>, std::vector<double>> exhaust;
  for (std::string_view row : rows) {
    const std::string_view code = camLifterCode(row);
    if (code != "H " && code != "HR" && code != "R " && code != "S ") continue;
    exhaust[{code, Columns(row, kCamIntLift.from, kCamIntLift.to)}].push_back(readCamRow(row).ExhLift);
  }
  CamIntakeLiftSets s;
  for (const auto& [key, lifts] : exhaust) {
    if (lifts.size() < 2) continue;
    ++s.sets;
    for (std::size_t i = 1; i < lifts.size(); ++i) {
      if (lifts[i] < lifts[i - 1]) {
        ++s.falling;
        break;
      }
    }
  }
  return s;
}
// The same over every list of a make, a text in several lists counted in each.
inline CamIntakeLiftSets CamIntakeLiftSetsOf(std::string_view make) {
  CamIntakeLiftSets s;
  for (CatalogEngineGroup g : kCatalogEngineGroups) s += CamIntakeLiftSetsOf(camRows(make, g));
  return s;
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

// ---- Piston blocks ----------------------------------------------------------

// The bores of a block as printed, in list order, each with the length of its run.
using PistonBoreRuns = std::vector<std::pair<std::string, int>>;
inline PistonBoreRuns PistonBoreRunsOf(std::span<const std::string_view> rows) {
  PistonBoreRuns runs;
  for (std::string_view row : rows) {
    const std::string bore = Columns(row, 2, 6);
    if (runs.empty() || runs.back().first != bore) runs.push_back({bore, 0});
    ++runs.back().second;
  }
  return runs;
}

// The compression heights a block prints, each once.
inline std::set<std::string> PistonHeightsOf(std::span<const std::string_view> rows) {
  std::set<std::string> heights;
  for (std::string_view row : rows) heights.insert(Columns(row, 12, 16));
  return heights;
}

// The lowest and highest value a block shows; a span left out is not stated.
struct ValueSpan {
  double lo = std::numeric_limits<double>::quiet_NaN();
  double hi = std::numeric_limits<double>::quiet_NaN();
  bool stated() const { return !std::isnan(lo); }
};

// Where a block's bore, height and dome are read: from the columns the maker
// prints them in (2-6, 12-16, 21-25), or as the piston picker reads the row.
enum class PistonFieldsFrom { Print, Picker };

// What the maker's list states of a block; what is left out (0 rows, an
// unstated span, no bores, heights or domes) is not checked. The ratio is
// always read from its printed columns (28-38); a row blank from column 17 on
// shows neither dome nor ratio.
struct PistonBlockFacts {
  std::size_t rows = 0;
  ValueSpan bore, height, dome, ratio;
  PistonBoreRuns bores;           // the bores in list order, with the rows of each
  std::set<std::string> heights;  // the printed compression heights that occur
  std::set<float> domes;          // the domes that occur, as the picker reads them
};

// The make whose tables `blocks` are, and its maker's list; nullptr for none.
inline const makers_pistons::MakersList* MakersPistonListOf(std::span<const PistonBlock> blocks) {
  for (const PistonMake& make : pistonMakes())
    if (make.blocks().data() == blocks.data()) return MakersPistonListOf(make.caption);
  return nullptr;
}

// The figures a test states of a block are the ones its maker's list in
// makers/pistons states (which the piston rows generator writes the rows of
// ours by): the ratio span, and every height and dome where it lists them.
inline void ExpectPistonListStates(const makers_pistons::StatedBlock& stated, const PistonBlockFacts& want) {
  EXPECT_EQ(stated.ratio.has_value(), want.ratio.stated()) << "a ratio span stated in one place only";
  if (stated.ratio && want.ratio.stated()) {
    EXPECT_EQ(stated.ratio->first, want.ratio.lo) << "lowest ratio";
    EXPECT_EQ(stated.ratio->second, want.ratio.hi) << "highest ratio";
  }
  EXPECT_EQ(std::set<std::string>(stated.heights.begin(), stated.heights.end()), want.heights) << "heights";
  EXPECT_EQ(std::set<float>(stated.domes.begin(), stated.domes.end()), want.domes) << "domes";
}

inline void ExpectPistonBlocks(std::span<const PistonBlock> blocks, std::initializer_list<PistonBlockFacts> facts,
                               PistonFieldsFrom from = PistonFieldsFrom::Print) {
  ASSERT_EQ(blocks.size(), facts.size());
  const makers_pistons::MakersList* list = MakersPistonListOf(blocks);
  ASSERT_NE(list, nullptr) << "no maker's list in makers/pistons";
  ASSERT_EQ(list->stated.size(), facts.size()) << "makers/pistons/" << list->stem << ".txt";
  std::size_t b = 0;
  for (const PistonBlockFacts& want : facts) {
    SCOPED_TRACE("block " + std::to_string(b));
    ExpectPistonListStates(list->stated[b], want);
    const auto rows = blocks[b++].rows;
    ASSERT_FALSE(rows.empty());
    if (want.rows != 0) ASSERT_EQ(rows.size(), want.rows);
    std::vector<double> v[4];
    std::set<float> domes;
    for (std::string_view row : rows) {
      const PistonRowFields f = readPistonRow(row);
      const bool shown = Columns(row, 17, 38).find_first_not_of(' ') != std::string::npos;
      if (from == PistonFieldsFrom::Picker) {
        v[0].push_back(f.PistonBore);
        v[1].push_back(f.CompHeight);
        v[2].push_back(f.DomeVolume);
      } else {
        v[0].push_back(ColumnValue(row, 2, 6));
        v[1].push_back(ColumnValue(row, 12, 16));
        if (shown) v[2].push_back(ColumnValue(row, 21, 25));
      }
      if (shown) v[3].push_back(ColumnValue(row, 28, 38));
      domes.insert(f.DomeVolume);
    }
    const ValueSpan spans[4] = {want.bore, want.height, want.dome, want.ratio};
    const char* names[4] = {"bore", "height", "dome", "ratio"};
    for (int i = 0; i < 4; ++i) {
      if (!spans[i].stated()) continue;
      ASSERT_FALSE(v[i].empty()) << names[i];
      const double lo = *std::min_element(v[i].begin(), v[i].end());
      const double hi = *std::max_element(v[i].begin(), v[i].end());
      if (from == PistonFieldsFrom::Picker && i < 3) {  // the picker's values are floats
        EXPECT_FLOAT_EQ(lo, spans[i].lo) << names[i] << " lowest";
        EXPECT_FLOAT_EQ(hi, spans[i].hi) << names[i] << " highest";
      } else {
        EXPECT_DOUBLE_EQ(lo, spans[i].lo) << names[i] << " lowest";
        EXPECT_DOUBLE_EQ(hi, spans[i].hi) << names[i] << " highest";
      }
    }
    if (!want.bores.empty()) EXPECT_EQ(PistonBoreRunsOf(rows), want.bores);
    if (!want.heights.empty()) EXPECT_EQ(PistonHeightsOf(rows), want.heights);
    if (!want.domes.empty()) EXPECT_EQ(domes, want.domes);
  }
}

// The rows of each block, in the maker's order.
inline void ExpectPistonBlockSizes(std::span<const PistonBlock> blocks, std::initializer_list<std::size_t> sizes) {
  ASSERT_EQ(blocks.size(), sizes.size());
  std::size_t b = 0;
  for (std::size_t n : sizes) {
    EXPECT_EQ(blocks[b].rows.size(), n) << "block " << b;
    ++b;
  }
}

// The rows stored over all blocks, and the lists the make shows over the
// twelve keys and every bore range with their rows summed.
inline void ExpectPistonRowTotals(std::string_view make, std::span<const PistonBlock> blocks, std::size_t stored,
                                  std::size_t lists, std::size_t listedRows) {
  EXPECT_EQ(StoredPistonRows(blocks), stored) << make;
  const PistonListTotals listed = ListedPistonRows(make);
  EXPECT_EQ(listed.lists, lists) << make;
  EXPECT_EQ(listed.rows, listedRows) << make;
}

// Every row of every block has the standard form.
inline void ExpectEveryPistonRowStandard(std::span<const PistonBlock> blocks) {
  for (std::size_t b = 0; b < blocks.size(); ++b)
    for (std::string_view row : blocks[b].rows)
      EXPECT_TRUE(IsStandardPistonRow(row)) << "block " << b << " \"" << row << '"';
}

// No block holds a text twice.
inline void ExpectNoPistonBlockHoldsATextTwice(std::span<const PistonBlock> blocks) {
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto rows = blocks[b].rows;
    EXPECT_EQ(std::set<std::string_view>(rows.begin(), rows.end()).size(), rows.size()) << "block " << b;
  }
}

// A row that, once chosen (its bore stored from its text as the picker stores
// it), lists another block than its own for a key of its block: the 0-based
// block listed, -1 for none.
struct PistonRowElsewhere {
  std::string_view row;
  std::string_view key;
  int listed;
  bool operator==(const PistonRowElsewhere&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const PistonRowElsewhere& e) {
  return os << '"' << e.row << "\" " << e.key << " -> " << e.listed;
}
inline std::vector<PistonRowElsewhere> PistonRowsListingElsewhere(std::string_view make,
                                                                  std::span<const PistonBlock> blocks) {
  std::vector<PistonRowElsewhere> moved;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    for (std::string_view row : blocks[b].rows) {
      const float bore = BoreFromText(Columns(row, 2, 6));
      for (const PistonSelector& s : blocks[b].selectors) {
        if (s.key.empty()) continue;
        const int listed = BlockOf(blocks, pistonRows(make, s.key, bore));
        if (listed != static_cast<int>(b)) moved.push_back({row, s.key, listed});
      }
    }
  }
  return moved;
}

// The maker's order inside a block: by bore, then (at one bore) from the
// highest compression height down, then (at one bore and height) from the
// highest dome down. A break names the 0-based block and row where the order
// fails: "bore falls", "height rises", "dome rises" or "same piston" (bore,
// height and dome as before). `depth` is how far the order is followed.
enum class PistonOrder { Bore, BoreHeight, BoreHeightDome };
struct PistonOrderBreak {
  std::size_t block;
  std::size_t row;
  std::string_view what;
  bool operator==(const PistonOrderBreak&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const PistonOrderBreak& b) {
  return os << "block " << b.block << " #" << b.row << ' ' << b.what;
}
inline std::vector<PistonOrderBreak> PistonOrderBreaks(std::span<const PistonBlock> blocks,
                                                       PistonOrder depth = PistonOrder::BoreHeightDome) {
  std::vector<PistonOrderBreak> breaks;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto rows = blocks[b].rows;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const PistonRowFields p = readPistonRow(rows[i - 1]), q = readPistonRow(rows[i]);
      if (q.PistonBore < p.PistonBore) breaks.push_back({b, i, "bore falls"});
      if (q.PistonBore != p.PistonBore || depth == PistonOrder::Bore) continue;
      if (q.CompHeight > p.CompHeight) breaks.push_back({b, i, "height rises"});
      if (q.CompHeight != p.CompHeight || depth == PistonOrder::BoreHeight) continue;
      if (q.DomeVolume > p.DomeVolume) breaks.push_back({b, i, "dome rises"});
      if (q.DomeVolume == p.DomeVolume) breaks.push_back({b, i, "same piston"});
    }
  }
  return breaks;
}

// Wherever the piston picker offers the make, the make has a list.
inline void ExpectPistonListWherePickerOffers(std::string_view make) {
  for (std::string_view key : engine_keys::All) {
    for (float bore : ProbeBores()) {
      const auto offered = PistonMakesEnabled(key, bore);
      if (std::find(offered.begin(), offered.end(), make) != offered.end())
        EXPECT_FALSE(pistonRows(make, key, bore).empty()) << make << " / " << key << " / " << bore;
    }
  }
}

// The make has a list for these keys at every probed bore, or at none.
inline void ExpectPistonListAtEveryBore(std::string_view make, std::initializer_list<std::string_view> keys,
                                        bool listed = true) {
  for (std::string_view key : keys)
    for (float bore : ProbeBores())
      EXPECT_EQ(pistonRows(make, key, bore).empty(), !listed) << make << " / " << key << " / " << bore;
}
inline void ExpectNoPistonListAtAnyBore(std::string_view make, std::initializer_list<std::string_view> keys) {
  ExpectPistonListAtEveryBore(make, keys, false);
}

}  // namespace plemvar::catalog_facts
