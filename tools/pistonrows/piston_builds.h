// The build a typical piston is made for, and reading two pistons of one engine
// back: shared by the piston rows generator (tools/pistonrows) and the piston
// rules of the catalog tests, so both speak of one build and one reading.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/engine_combination.h"
#include "app/engine_types.h"
#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"
#include "makers_pistons.h"
#include "pickers/rod_catalog.h"

namespace plemvar::piston_builds {

// The engine type's stock deck and gasket for a bore and stroke.
inline EngineCombination StockBlock(std::string_view key, float bore, float stroke) {
  EngineCombination e;
  e.enginetype = std::string(key);
  e.BORE = bore;
  e.STROKE = stroke;
  ApplyEngineTypeDefaults(e);
  return e;
}

// A typical chamber of each engine type's stock heads, cc.
inline double TypicalChamber(std::string_view key) {
  namespace k = engine_keys;
  if (key == k::BBChevyCastIron || key == k::BBChevyAluminum) return 118;
  if (key == k::Ford289_302) return 58;
  if (key == k::Ford351W) return 60;
  if (key == k::Ford351_400 || key == k::Ford429_460) return 75;
  if (key == k::FordFE) return 72;
  if (key == k::MoparA) return 65;
  if (key == k::MoparB) return 80;
  if (key == k::MoparRB) return 84;
  return 64;  // small-block Chevy
}

// The engine type's head gasket; the small-block Chevy's is its stock gasket
// of the nearest stock bore.
inline float TypicalGasket(std::string_view key, float bore, float stroke) {
  EngineCombination e = StockBlock(key, bore, stroke);
  if (key == engine_keys::SBChevySmallJournal || key == engine_keys::SBChevyBigJournal) {
    float nearest = 3.875f;
    for (float stock : {4.0f, 4.125f})
      if (std::abs(bore - stock) < std::abs(bore - nearest)) nearest = stock;
    e = StockBlock(key, nearest, stroke);
  }
  return e.GASKET;
}

// What a piston of an engine type is built for beside the program's own
// tables, as tools/pistonrows/builds.txt gives it: the stock rod and the
// stroker cranks the trade sells, in.
struct EngineBuild {
  float stockRod = 0;
  std::vector<float> cranks;
};
using EngineBuilds = std::map<std::string, EngineBuild, std::less<>>;  // by engine type key

// The engine type key a constant of engine_type_keys.h names
// ("SBChevySmallJournal"), or nothing.
inline std::optional<std::string_view> EngineKeyNamed(std::string_view name) {
  namespace k = engine_keys;
  static const std::map<std::string_view, std::string_view> keys = {
      {"SBChevySmallJournal", k::SBChevySmallJournal}, {"SBChevyBigJournal", k::SBChevyBigJournal},
      {"BBChevyCastIron", k::BBChevyCastIron},         {"BBChevyAluminum", k::BBChevyAluminum},
      {"Ford289_302", k::Ford289_302},                 {"Ford351W", k::Ford351W},
      {"Ford351_400", k::Ford351_400},                 {"FordFE", k::FordFE},
      {"Ford429_460", k::Ford429_460},                 {"MoparA", k::MoparA},
      {"MoparB", k::MoparB},                           {"MoparRB", k::MoparRB}};
  const auto it = keys.find(name);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

// tools/pistonrows/builds.txt: every engine type once, each line
// "<engine type> rod <stock rod> cranks <stroke>...". Throws
// std::runtime_error naming the file and line of what it cannot read.
inline EngineBuilds ReadEngineBuilds(const std::filesystem::path& path) {
  EngineBuilds builds;
  for (const auto& [n, line] : makers_pistons::detail::ItemLines(path)) {
    const auto fail = [&, n = n](const std::string& what) {
      throw std::runtime_error(path.string() + ":" + std::to_string(n) + ": " + what);
    };
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    if (w.empty() || line[0] == ' ') fail("a line that starts with a blank");
    const auto key = EngineKeyNamed(w[0]);
    if (!key) fail("no engine type " + w[0]);
    if (w.size() < 5 || w[1] != "rod" || w[3] != "cranks") fail("not \"<engine type> rod <rod> cranks <stroke>...\": " + line);
    EngineBuild b;
    for (std::size_t i = 2; i < w.size(); ++i) {
      if (i == 3) continue;
      const auto value = makers_pistons::detail::Figure(w[i]);
      if (!value || *value <= 0) fail("not a figure: " + w[i]);
      (i == 2 ? b.stockRod : b.cranks.emplace_back()) = static_cast<float>(*value);
    }
    if (!builds.emplace(std::string(*key), b).second) fail("a second line of " + w[0]);
  }
  for (std::string_view key : engine_keys::All)
    if (!builds.count(key)) throw std::runtime_error(path.string() + ": no line of the engine type " + std::string(key));
  return builds;
}

// The crank strokes a block takes: its engine types' stock strokes and the
// stroker cranks the trade sells for them, in.
inline std::vector<float> StrokesTheBlockTakes(const EngineBuilds& builds, const std::vector<std::string_view>& keys) {
  std::vector<float> strokes;
  for (std::string_view key : keys) {
    for (std::string_view row : BoreStrokeRows(key)) strokes.push_back(static_cast<float>(ColumnValue(row, 20, 24)));
    const std::vector<float>& cranks = builds.find(key)->second.cranks;
    strokes.insert(strokes.end(), cranks.begin(), cranks.end());
  }
  std::sort(strokes.begin(), strokes.end());
  strokes.erase(std::unique(strokes.begin(), strokes.end()), strokes.end());
  return strokes;
}

// The rod lengths the program's rod catalog lists for a block's engine types.
inline std::vector<float> RodsTheBlockTakes(const std::vector<std::string_view>& keys) {
  std::vector<float> rods;
  for (std::string_view key : keys)
    for (const PickerMake& make : RodMakes())
      for (std::string_view row : RodRows(make.caption, key)) rods.push_back(static_cast<float>(ColumnValue(row, 3, 7)));
  std::sort(rods.begin(), rods.end());
  rods.erase(std::unique(rods.begin(), rods.end()), rods.end());
  return rods;
}

// The most a piston made for the engine type's stock rod stands below the
// deck, in.: the makers' own stock-rod pistons stand up to this far down (the
// small-block Chevy's 1.550 in. piston on its 3.48 in. crank .035, its 1.420
// in. one on a 3.75 in. crank .030).
inline constexpr double kMostStockRodClearance = 0.040;

// The most a piston of ours stands below the deck in the build it is made
// for, in.
inline constexpr double kMostDeckClearance = 0.025;

// The build a piston of a block is made for, but its chamber: an engine of the
// block's first type with its deck and gasket and a crank the block takes.
// Where the engine type's stock rod puts the piston at the deck with one of
// them (at most kMostStockRodClearance below it), the piston is for that rod,
// as most of the makers' own pistons are: read back with the stock rod, the
// makers' rows of a block mostly show one volume above the piston. Otherwise
// it is for a rod the catalog lists that puts it at the deck (at most
// kMostDeckClearance below it, or else as near it as any does); of the builds
// that do, which one follows from its compression height alone (so every
// piston of one height in a block is for one engine, and pistons of other
// heights are for other cranks and rods, as the makers' own lists show),
// spread over the builds as an engine builder's orders are.
inline EngineCombination BuildFor(const EngineBuilds& builds, const std::vector<std::string_view>& keys, float bore,
                                  float height, float dome) {
  const std::vector<float> strokes = StrokesTheBlockTakes(builds, keys);
  const std::vector<float> rods = RodsTheBlockTakes(keys);
  const float stockRod = builds.find(keys[0])->second.stockRod;
  struct Candidate {
    float stroke, rod;
    double deck, clearance;
  };
  std::vector<Candidate> fit;
  std::optional<Candidate> stock;
  Candidate nearest{};
  double nearestMiss = std::numeric_limits<double>::max();
  for (float stroke : strokes) {
    const double deck = StockBlock(keys[0], 4.0f, stroke).DECK;
    for (float rod : rods) {
      const double clearance = deck - height - rod - stroke / 2.0;
      const Candidate c{stroke, rod, deck, clearance};
      if (clearance >= -1e-6 && clearance <= kMostDeckClearance + 1e-6) fit.push_back(c);
      if (rod == stockRod && !stock && clearance >= -1e-6 && clearance <= kMostStockRodClearance + 1e-6) stock = c;
      // A piston proud of the deck is further off than one as far below it.
      const double miss = clearance < 0 ? -4 * clearance : clearance - kMostDeckClearance;
      if (miss < nearestMiss) nearestMiss = miss, nearest = c;
    }
  }
  Candidate pick = nearest;
  if (stock) {
    pick = *stock;
  } else if (!fit.empty()) {
    // The height in thousandths, scrambled, picks one of the builds.
    const auto thousandths = static_cast<std::uint32_t>(std::lround(height * 1000.0));
    std::uint32_t h = thousandths * 2654435761u;
    h ^= h >> 15;
    pick = fit[h % fit.size()];
  }
  EngineCombination e;
  e.enginetype = std::string(keys[0]);
  e.BORE = bore;
  e.STROKE = pick.stroke;
  e.CID = ComputeCID(e.BORE, e.STROKE);
  e.ROD = pick.rod;
  e.CH = height;
  e.DECK = static_cast<float>(pick.deck);
  e.GASKET = TypicalGasket(keys[0], bore, e.STROKE);
  e.VOLP = dome;
  return e;
}

// Two pistons of one bore and compression height, their domes 4 cc or more
// apart, read as one engine: the dome difference over the difference of
// 1 / (ratio - 1) is its swept volume, whatever its chamber and gasket, each
// printed ratio taken as anything within 0.05 of it. True when some reading
// gives a stroke of 2.5 to 5.0 in.
inline bool ReadsAsOneEngine(double bore, double domeA, double ratioA, double domeB, double ratioB) {
  if (domeA < domeB) {
    std::swap(domeA, domeB);
    std::swap(ratioA, ratioB);
  }
  const auto u = [](double r) { return 1 / (r - 1); };
  const double most = u(ratioB - 0.05) - u(ratioA + 0.05);
  const double least = u(ratioB + 0.05) - u(ratioA - 0.05);
  if (!(most > 0)) return false;
  const double area = 3.1415926 * bore * bore / 4;
  const double cubicInches = 0.06102 * (domeA - domeB);
  const double shortest = cubicInches / most / area;
  const double longest = least > 0 ? cubicInches / least / area : std::numeric_limits<double>::infinity();
  return shortest <= 5.0 && longest >= 2.5;
}

// Two pistons of one bore and compression height, their domes 4 cc or more
// apart, fit one engine: as ReadsAsOneEngine, and the chamber of that reading
// (its clearance volume less a 0.040 in. gasket of the bore, with the piston
// at the deck) is one of 50 to 125 cc.
inline bool FitsOneEngine(double bore, double domeA, double ratioA, double domeB, double ratioB) {
  if (domeA < domeB) {
    std::swap(domeA, domeB);
    std::swap(ratioA, ratioB);
  }
  // Read as a = 1 / (ratioA - 1) and b = 1 / (ratioB - 1), each within its
  // span; the swept volume is then d / (b - a) and the clearance above the
  // domed piston a times that.
  const auto u = [](double r) { return 1 / (r - 1); };
  if (!(ratioA - 0.05 > 1) || !(ratioB - 0.05 > 1)) return false;
  const double a0 = u(ratioA + 0.05), a1 = u(ratioA - 0.05);
  const double b0 = u(ratioB + 0.05), b1 = u(ratioB - 0.05);
  const double area = 3.1415926 * bore * bore / 4;
  const double d = 0.06102 * (domeA - domeB);
  const double gasket = 0.040 * area / 0.06102;  // cc
  // With t = b - a: the stroke holds for t in [tLo, tHi], the chamber for
  // lo * t <= a <= hi * t.
  const double tLo = d / (5.0 * area), tHi = d / (2.5 * area);
  const double lo = 0.06102 * (50 + gasket - domeA) / d, hi = 0.06102 * (125 + gasket - domeA) / d;
  const auto least = [&](double t) { return std::max({a0, b0 - t, lo * t}); };
  const auto most = [&](double t) { return std::min({a1, b1 - t, hi * t}); };
  // Most minus least is concave in t: it is greatest at an end of the span of
  // t or where two of the bounds meet.
  std::vector<double> ts = {tLo, tHi, b0 - a0, b1 - a1, b0 - a1, b1 - a0, b0 / (1 + lo), b1 / (1 + hi)};
  for (double end : {a0, a1}) {
    if (lo != 0) ts.push_back(end / lo);
    if (hi != 0) ts.push_back(end / hi);
  }
  for (double bEnd : {b0, b1}) {
    ts.push_back(bEnd / (1 + lo));
    ts.push_back(bEnd / (1 + hi));
  }
  for (double t : ts)
    if (t >= tLo - 1e-12 && t <= tHi + 1e-12 && t > 0 && least(t) <= most(t) + 1e-12) return true;
  return false;
}

}  // namespace plemvar::piston_builds
