// The piston catalog: fifteen makes, each a sequence of blocks of piston rows
// chosen by engine type and bore.
//
// A piston row is a fixed-column text, normally 38 characters (counted from 1):
//
//   col  1      blank
//   cols 2-6    PistonBore  bore, inches ("4.030")
//   cols 7-11   blanks
//   cols 12-16  CompHeight  compression height, inches ("1.565")
//   cols 17-20  blanks
//   cols 21-25  DomeVolume  cc, right-aligned, negative for a dish ("-4.0", "0")
//   cols 26-27  "cc"
//   cols 28-38  typical compression ratio ("10.4:1"), shown only
//
// Some catalog rows differ in look (integer domes, a dish and "cc" one column
// to the left, a ratio without ":1", 37 or 39 characters, no dome at all), but
// in every one of them columns 2-6, 12-16 and 21-25 read as bore, compression
// height and dome volume. Rows are listed exactly as stored, never sorted.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogs/engine_type_keys.h"

namespace plemvar {

// The bore thresholds of the piston catalog. The engine's bore is single
// precision and is compared with these single-precision values, so a bore read
// from the text "4.040" equals kBore4_04 (the float nearest 4.04, which lies
// below the decimal) and belongs to the range that begins there.
inline constexpr float kBore3_875 = 3.875f;
inline constexpr float kBore4_0 = 4.0f;
inline constexpr float kBore4_04 = 4.04f;
inline constexpr float kBore4_125 = 4.125f;
inline constexpr float kBore4_13 = 4.13f;
inline constexpr float kBore4_23 = 4.23f;
inline constexpr float kBore4_25 = 4.25f;
inline constexpr float kBore4_32 = 4.32f;
inline constexpr float kBore4_36 = 4.36f;
inline constexpr float kBore4_44 = 4.44f;
inline constexpr float kBore4_5 = 4.5f;

// A bore condition: any bore, below U, from L, or from L and below U. The lower
// bound is included, the upper bound excluded.
struct BoreRange {
  bool hasFrom = false;
  float from = 0;
  bool hasBelow = false;
  float below = 0;

  constexpr bool contains(float bore) const {
    return (!hasFrom || bore >= from) && (!hasBelow || bore < below);
  }
};
constexpr BoreRange AnyBore() { return {}; }
constexpr BoreRange BoreBelow(float upper) { return {false, 0, true, upper}; }
constexpr BoreRange BoreFrom(float lower) { return {true, lower, false, 0}; }
constexpr BoreRange BoreBetween(float lower, float upper) { return {true, lower, true, upper}; }

// One engine type key of a block's selector with its own bore range. An empty
// key (an unused place) matches nothing.
struct PistonSelector {
  std::string_view key;
  BoreRange bores;
};

// A selector of one or two keys and the rows the make lists for them.
struct PistonBlock {
  std::array<PistonSelector, 2> selectors;
  std::span<const std::string_view> rows;

  // True when one of the selector's keys equals the engine type key exactly
  // (whole text, with case) and the bore lies in that key's range.
  constexpr bool matches(std::string_view engineTypeKey, float bore) const {
    for (const PistonSelector& s : selectors) {
      if (!s.key.empty() && s.key == engineTypeKey && s.bores.contains(bore)) return true;
    }
    return false;
  }
};

// Selectors as the piston tables name them: one key, or the two keys of a
// small-block Chevy, big-block Chevy or Mopar B/RB engine with one range, or
// two keys with a range each.
constexpr std::array<PistonSelector, 2> ForKey(std::string_view key, BoreRange bores) {
  return {PistonSelector{key, bores}, PistonSelector{}};
}
constexpr std::array<PistonSelector, 2> ForKeys(std::string_view key1, BoreRange bores1,
                                                std::string_view key2, BoreRange bores2) {
  return {PistonSelector{key1, bores1}, PistonSelector{key2, bores2}};
}
constexpr std::array<PistonSelector, 2> ForSBChevy(BoreRange bores) {
  return ForKeys(engine_keys::SBChevySmallJournal, bores, engine_keys::SBChevyBigJournal, bores);
}
constexpr std::array<PistonSelector, 2> ForBBChevy(BoreRange bores) {
  return ForKeys(engine_keys::BBChevyCastIron, bores, engine_keys::BBChevyAluminum, bores);
}
constexpr std::array<PistonSelector, 2> ForMoparBRB(BoreRange bores) {
  return ForKeys(engine_keys::MoparB, bores, engine_keys::MoparRB, bores);
}

// A piston make as the piston picker offers it.
struct PistonMake {
  std::string_view caption;    // the make option's caption
  std::string_view makerName;  // what the picker stores in PistonMfg
  // The make's blocks in the order they are tested; null while the make's
  // table is not yet in the program.
  std::span<const PistonBlock> (*blocks)();
};

// The fifteen piston makes, in the order in which the picker tests its
// options: "OEM", "Arias", "Childs and Albert" (stored as "C and A"),
// "Diamond", "JE Pistons", "Lunati", "Manley", "Ross", "Silv-O-Lite",
// "Speed-Pro", "TRW", "Wiseco", "Probe", "BRC", "SRP".
std::span<const PistonMake> pistonMakes();

// The make whose caption equals `caption` exactly, or null.
const PistonMake* findPistonMake(std::string_view caption);

// The rows of the first block that matches the engine type key and bore; empty
// when none does ("" and any text that is no key match nothing).
std::span<const std::string_view> selectPistonRows(std::span<const PistonBlock> blocks,
                                                   std::string_view engineTypeKey, float bore);

// The rows that the make's option lists for the engine type and bore. Empty for
// an unknown make and wherever the make has no block.
std::span<const std::string_view> pistonRows(std::string_view make, std::string_view engineTypeKey,
                                             float bore);

// The caption of the make whose list the piston picker opens with: "JE Pistons"
// for a big-block Chevy from a 4.44 bore, "TRW" for a Ford FE block from a 4.23
// bore, "OEM" otherwise.
std::string_view defaultPistonMake(std::string_view engineTypeKey, float bore);

// The three numbers a piston row brings, each the LeadingValue of its columns
// stored at single precision; columns past the row's end read as absent, so a
// short row reads 0 there.
struct PistonRowFields {
  float PistonBore = 0;  // columns 2-6
  float CompHeight = 0;  // columns 12-16
  float DomeVolume = 0;  // columns 21-25, with a minus sign standing in column 20
};
PistonRowFields readPistonRow(std::string_view row);

}  // namespace plemvar
