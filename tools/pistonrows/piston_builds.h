// The build a typical piston is made for, and reading two pistons of one engine
// back: shared by the piston rows generator (tools/pistonrows) and the piston
// rules of the catalog tests, so both speak of one build and one reading.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/engine_combination.h"
#include "app/engine_types.h"
#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"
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

// The build a piston of a block is made for, but its chamber: the block's first
// engine type with its gasket, the piston at the deck, and the stroke its
// compression height suits: of the rods listed for the block's types, the one
// that puts the piston at the deck with a stroke nearest the type's middle
// stock stroke (a stroke no listed rod reaches is taken at most a quarter inch
// below the shortest stock stroke and half an inch above the longest).
inline EngineCombination BuildFor(const std::vector<std::string_view>& keys, float bore, float height, float dome) {
  std::vector<float> listed;
  for (std::string_view key : keys)
    for (std::string_view row : BoreStrokeRows(key)) listed.push_back(static_cast<float>(ColumnValue(row, 20, 24)));
  std::sort(listed.begin(), listed.end());
  const double ref = listed[listed.size() / 2];
  const double deck = StockBlock(keys[0], 4.0f, static_cast<float>(ref)).DECK;
  double stroke = 0, rod = 0, miss = std::numeric_limits<double>::max();
  for (std::string_view key : keys) {
    std::vector<float> rods;
    for (const PickerMake& make : RodMakes())
      for (std::string_view row : RodRows(make.caption, key)) rods.push_back(static_cast<float>(ColumnValue(row, 3, 7)));
    std::sort(rods.begin(), rods.end());
    for (float r : rods) {
      const double s = 2 * (deck - height - r);
      if (std::abs(s - ref) < miss - 1e-9) {
        miss = std::abs(s - ref);
        stroke = s;
        rod = r;
      }
    }
  }
  stroke = std::clamp(stroke, listed.front() - 0.25, listed.back() + 0.5);
  EngineCombination e;
  e.enginetype = std::string(keys[0]);
  e.BORE = bore;
  e.STROKE = static_cast<float>(stroke);
  e.CID = ComputeCID(e.BORE, e.STROKE);
  e.ROD = static_cast<float>(rod);
  e.CH = height;
  e.DECK = static_cast<float>(height + rod + stroke / 2);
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
