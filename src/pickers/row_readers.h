// What the rods, heads, manifolds and carburetors pickers read from a chosen
// catalog row, and the decisions their OK steps take from the row alone.
//
// Every field is read from its columns through LeadingValue; columns beyond a
// row's end are simply absent, so rows of any length (the empty row included)
// read without failing, missing fields as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plemvar {

// ---- Rods -----------------------------------------------------------------

// ROD: the centre-to-centre length in columns 3-7; 0 for the empty row.
float ReadRodLength(std::string_view row);

// ---- Heads ----------------------------------------------------------------
// A head row is 51 characters: chamber volume and " cc" in columns 1-9 (a
// decimal volume right-aligned in 1-6 with " cc" in 7-9, or a whole volume
// right-aligned in 1-4 with " cc" in 5-7), intake valve 18-21, exhaust valve
// 31-34, model tag 36-47, valve flow coefficient 48-51.

// What OK stores from a head row.
struct HeadReading {
  std::string HEAD;  // the row, unchanged
  float VCD = 0;     // the number in the row's last five characters
};
HeadReading ReadHeadRow(std::string_view row);

// The chamber volume in cc: the number in columns 1-6 (both forms).
float HeadChamberVolume(std::string_view row);
// The whole cubic centimetres of the chamber: the number in columns 1-4.
float HeadChamberWholeCc(std::string_view row);
// The valve diameters as the summary shows them: columns 18-21 and 31-34.
std::string HeadIntakeValveText(std::string_view row);
std::string HeadExhaustValveText(std::string_view row);

// The head is refused: its exhaust valve (columns 29-34) is exactly 1.88 and
// the engine is the "Mopar B block" (no manifold fits that pairing).
bool HeadRefused(std::string_view row, std::string_view engineType);

// The closed-chamber warning: a domed piston (VOLP > 0), a chamber below
// 112 whole cc and a big-block Chevy.
bool HeadClosedChamberWarning(std::string_view head, float volp, std::string_view engineType);

// The warning that the chosen manifold may not bolt on: a manifold chosen,
// instructions on, and a big-block Chevy, "Ford 351W", "Ford 289-302" or
// "Ford 351-400".
bool HeadManifoldWarning(std::string_view manMfg, bool helpON, std::string_view engineType);

// ---- Manifolds ------------------------------------------------------------

// What OK stores from a manifold row.
struct ManifoldReading {
  std::int16_t ManBarrels = 4;  // 2 or 4 from an OEM "Stock" row, else 4
  float PLNMCOEFF = 0;          // 3 characters after the "#"
  float HEAT = 0;               // 4 characters from 4 after the "#"
  float RCD = 0;                // 4 characters from 9 after the "#"
  std::string Manifold;         // up to 23 characters from 14 after the "#"
};
// `manMfg` is the maker name stored for the selected make. ManBarrels is the
// digit in column 9 when the row's column 3 is "S" and the make is "OEM", 4
// otherwise. A row without "#" has no data part: the numbers read 0 and the
// display name is empty.
ManifoldReading ReadManifoldRow(std::string_view row, std::string_view manMfg);

// The warning that a manifold may not bolt on to this engine: instructions on
// and a big-block Chevy, "Ford 351W", "Ford 289-302" or "Ford 351-400".
bool ManifoldEngineWarning(bool helpON, std::string_view engineType);

// ---- Carburetors ------------------------------------------------------------

// What OK stores from a carburetor row; every field 0 for the empty row.
struct CarbReading {
  float CARBCFM = 0;          // columns 2-5
  std::int16_t Barrels = 0;   // the character right before " bbl"; 0 without " bbl"
  float CCD = 0;              // columns 32-35
  float VENTAREA = 0;         // columns 38-43
};
CarbReading ReadCarbRow(std::string_view row);

// A 4-barrel carburetor cannot go on a 2-barrel manifold.
bool CarbRefused(std::int16_t carbBarrels, std::int16_t manBarrels);

// ---- Messages ---------------------------------------------------------------

// Notices of an OK with nothing highlighted (OK button, empty title).
inline constexpr std::string_view kNoRodsMessage = "No rods were selected";
inline constexpr std::string_view kNoHeadsMessage = "No heads were selected";
inline constexpr std::string_view kNoManifoldMessage = "A manifold was not selected";
inline constexpr std::string_view kNoCarbMessage = "A carburetor was not selected";

// HeadRefused (OK button, empty title).
inline constexpr std::string_view kHeadRefusedMessage =
    "Although this head will bolt onto your engine, there is no manifold available for this "
    "combination.  Please choose another head.";
// HeadClosedChamberWarning (title "Warning").
inline constexpr std::string_view kClosedChamberMessage =
    "Some pistons will not work with closed chamber heads.  Please check that these parts will "
    "work with your engine combination.";
// HeadManifoldWarning (title "Warning").
inline constexpr std::string_view kHeadManifoldMessage =
    "Some manifolds will not work with this head.  Please check with the parts manufacturer that "
    "your manifold will actually bolt on to your heads.";
// ManifoldEngineWarning (title "Warning").
inline constexpr std::string_view kManifoldEngineMessage =
    "Some manifolds will not work with this particular engine combination.  Please check with the "
    "parts manufacturer that this manifold will actually bolt on to your heads.";
// CarbRefused (title "Warning").
inline constexpr std::string_view kCarbRefusedMessage =
    "You cannot bolt a 4-Barrel carburetor onto a 2-Barrel manifold.  Please choose another "
    "carburetor";

}  // namespace plemvar
