// The build a typical piston is made for, and reading two pistons of one engine
// back: shared by the piston rules of the tests and the piston rows generator
// (tools/pistonrows), so both speak of one build and one reading.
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

namespace plemvar::catalog_facts {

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

}  // namespace plemvar::catalog_facts
