// Building camshaft rows: the 40-character fixed-column text every cam list
// and the combination's CAM hold.
//
//   columns  2-4 intake duration     6-8 exhaust duration    ("/" at 5)
//           12-14 intake lift       16-18 exhaust lift       ("/" at 15)
//           22-24 intake centerline 26-28 exhaust centerline ("/" at 25)
//           32-34 lobe separation   39-40 lifter code
//
// Every other column is blank. Numbers stand right-aligned in their three
// columns as whole values; lifts are in thousandths of an inch.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogs/cams/cam_catalog.h"

namespace plemvar {

inline constexpr int kCamRowLength = 40;

// Rounds to the nearest whole value, halves to the even neighbour
// (111.5 -> 112, 112.5 -> 112, -2.5 -> -2). `value` must be finite.
double RoundHalfEven(double value);

// The three-column text of a whole value from -99 to 999, right-aligned:
// 108 -> "108", 98 -> " 98", 5 -> "  5", -5 -> " -5". nullopt for a value that
// is not finite or that rounds (half to even) outside -99..999.
std::optional<std::string> CamFieldText(double value);

// A complete 40-character cam row from the seven values, each rounded half to
// even. The lifter code (columns 39-40) is the last two characters of
// `oldRow`, the way every reader of a cam row takes it; blanks when `oldRow`
// is empty. nullopt when any value cannot stand in its three columns (below
// -99, above 999 after rounding, or not finite): the caller then reports the
// error and keeps its old row.
std::optional<std::string> BuildCamRow(const CamRowValues& values, std::string_view oldRow);

// The lifter code of a row: its last two characters (blank-padded to two).
std::string CamLifterCode(std::string_view row);

}  // namespace plemvar
