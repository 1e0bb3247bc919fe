/*
 * Reads fixed-column picker rows into numbers and strings, and answers the picker's refuse and
 * warning checks. Helpers from base/numtext.h cut text out by column, and LeadingValue turns its
 * leading number into a double. The readers narrow that to float or, through SmallInt, to a 16-bit
 * barrel count. A manifold row is read in two steps: a barrel count from the visible name of OEM
 * stock rows, then the data fields located from the row's "#".
 */
#include "pickers/row_readers.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"

namespace plemvar {
namespace {

float ColumnFloat(std::string_view row, int from, int to) {
  return static_cast<float>(LeadingValue(Columns(row, from, to)));
}

// A barrel count read from one character: a whole number that fits 16 bits.
std::int16_t SmallInt(double value) {
  // NaN or infinity would make the cast undefined, so it is mapped to 0 first.
  if (!std::isfinite(value)) return 0;
  // Rounds with the current rounding mode and then clamps into the int16 range before the cast.
  // For example, 4.0 gives 4 and 1e9 gives 32767.
  value = std::clamp(std::nearbyint(value), -32768.0, 32767.0);
  return static_cast<std::int16_t>(value);
}

// The engines on which some manifolds may not bolt on to the heads.
bool ManifoldMayNotFit(std::string_view engineType) {
  // The same engine list backs both HeadManifoldWarning and ManifoldEngineWarning.
  return engineType == "BB Chevy - cast iron" || engineType == "BB Chevy - Aluminum" ||
         engineType == "Ford 351W" || engineType == "Ford 289-302" || engineType == "Ford 351-400";
}

}  // namespace

float ReadRodLength(std::string_view row) { return ColumnFloat(row, 3, 7); }

HeadReading ReadHeadRow(std::string_view row) {
  HeadReading r;
  r.HEAD = std::string(row);
  // VCD is read from the last five characters, wherever the row ends.
  r.VCD = static_cast<float>(LeadingValue(Right(row, 5)));
  return r;
}

float HeadChamberVolume(std::string_view row) { return ColumnFloat(row, 1, 6); }
float HeadChamberWholeCc(std::string_view row) { return ColumnFloat(row, 1, 4); }
std::string HeadIntakeValveText(std::string_view row) { return Columns(row, 18, 21); }
std::string HeadExhaustValveText(std::string_view row) { return Columns(row, 31, 34); }

bool HeadRefused(std::string_view row, std::string_view engineType) {
  return ColumnValue(row, 29, 34) == 1.88 && engineType == "Mopar B block";
}

bool HeadClosedChamberWarning(std::string_view head, float volp, std::string_view engineType) {
  // Warns only when volp is positive and the chamber's whole-cc figure from columns 1-4 is below
  // 112 on either big-block Chevy. For example, a chamber of 100 cc triggers the warning.
  return volp > 0.0f && HeadChamberWholeCc(head) < 112.0f &&
         (engineType == "BB Chevy - cast iron" || engineType == "BB Chevy - Aluminum");
}

bool HeadManifoldWarning(std::string_view manMfg, bool helpON, std::string_view engineType) {
  // An empty manMfg means no manifold is chosen yet, so no warning is given.
  return !manMfg.empty() && helpON && ManifoldMayNotFit(engineType);
}

ManifoldReading ReadManifoldRow(std::string_view row, std::string_view manMfg) {
  ManifoldReading r;
  // Only OEM "Stock n-barrel" names have "S" at column 3, and then column 9 holds the digit. For
  // "Stock 2-barrel" starting at column 3, that digit is 2. "HP 4-barrel" starts with "H", so
  // ManBarrels keeps its default.
  if (Mid(row, 3, 1) == "S" && manMfg == "OEM") r.ManBarrels = SmallInt(LeadingValue(Mid(row, 9, 1)));
  const std::size_t hash = row.find('#');
  if (hash == std::string_view::npos) return r;
  // With the "#" at column 70 (index 69), s is 71, so the fields start at columns 71, 75, 80 and
  // 85. This matches the layout described in manifold_catalog.h.
  const int s = static_cast<int>(hash) + 2;  // the column right after the "#"
  r.PLNMCOEFF = static_cast<float>(LeadingValue(Mid(row, s, 3)));
  r.HEAT = static_cast<float>(LeadingValue(Mid(row, s + 4, 4)));
  r.RCD = static_cast<float>(LeadingValue(Mid(row, s + 9, 4)));
  r.Manifold = Mid(row, s + 14, 23);
  return r;
}

bool ManifoldEngineWarning(bool helpON, std::string_view engineType) {
  return helpON && ManifoldMayNotFit(engineType);
}

CarbReading ReadCarbRow(std::string_view row) {
  CarbReading r;
  r.CARBCFM = ColumnFloat(row, 2, 5);
  const std::size_t bbl = row.find(" bbl");
  // The digit just before " bbl" is the barrel count. The check bbl > 0 keeps bbl - 1 from
  // wrapping below zero when the row begins with " bbl".
  if (bbl != std::string_view::npos && bbl > 0) r.Barrels = SmallInt(LeadingValue(row.substr(bbl - 1, 1)));
  r.CCD = ColumnFloat(row, 32, 35);
  r.VENTAREA = ColumnFloat(row, 38, 43);
  return r;
}

// ManBarrels is set only from OEM stock rows, so this refusal applies only when the chosen
// manifold is "Stock 2-barrel".
bool CarbRefused(std::int16_t carbBarrels, std::int16_t manBarrels) { return carbBarrels == 4 && manBarrels == 2; }

}  // namespace plemvar
