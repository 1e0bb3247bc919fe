// The Machine Shop's work without its window: filling the boxes from the
// engine combination, the "Custom" marks, and OK's write-back.
//
// The write-back checks and builds the whole new combination before anything
// is stored: on failure the combination stays exactly as it was. On success
// the window stores the new combination at once and then runs the returned
// follow-ups in their order.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine_combination.h"

namespace plemvar {

// The seventeen boxes, in tab order.
struct ShopBoxes {
  std::string txtCustHvol;    // chamber volume with its " cc"
  std::string txtCustHInt;    // intake valve diameter, in
  std::string txtCustHExh;    // exhaust valve diameter, in
  std::string txtCustStroke;  // stroke, in
  std::string txtCustRod;     // rod length, in
  std::string txtCustDome;    // dome volume, cc (negative for a dish)
  std::string txtCustCH;      // compression height, in
  std::string txtCustBore;    // bore, in
  std::string txtCustIDur;    // intake duration
  std::string txtCustEDur;    // exhaust duration
  std::string txtCustILift;   // intake lift, thousandths (below 1: inches)
  std::string txtCustELift;   // exhaust lift, thousandths (below 1: inches)
  std::string txtCustICL;     // intake centerline
  std::string txtCustECL;     // exhaust centerline
  std::string txtCustDeck;    // deck height, in
  std::string txtCustGask;    // gasket thickness, in
  std::string txtCustRatio;   // rocker ratio

  bool operator==(const ShopBoxes&) const = default;
};

enum class ShopBox {
  Hvol, HInt, HExh, Stroke, Rod, Dome, CH, Bore,
  IDur, EDur, ILift, ELift, ICL, ECL, Deck, Gask, Ratio,
};

inline constexpr std::array<ShopBox, 17> kShopBoxOrder = {
    ShopBox::Hvol, ShopBox::HInt, ShopBox::HExh,  ShopBox::Stroke, ShopBox::Rod,  ShopBox::Dome,
    ShopBox::CH,   ShopBox::Bore, ShopBox::IDur,  ShopBox::EDur,   ShopBox::ILift, ShopBox::ELift,
    ShopBox::ICL,  ShopBox::ECL,  ShopBox::Deck,  ShopBox::Gask,   ShopBox::Ratio,
};

std::string& BoxText(ShopBoxes& boxes, ShopBox box);
const std::string& BoxText(const ShopBoxes& boxes, ShopBox box);

// The window's own values; they live as long as the program, closing the
// window does not reset them.
struct MachineShopFields {
  std::string HEAD;           // the head row being edited (copy of the combination's)
  std::string TempCamMfg;     // "Custom" once a cam box changed since the last fill
  std::string TempPistonMfg;  // dome, compression height, bore
  std::string TempHeadMfg;    // chamber volume, valve diameters
  std::string TempRodMfg;     // rod length

  bool operator==(const MachineShopFields&) const = default;
};

inline constexpr std::string_view kCustomMaker = "Custom";

// A box's text changed (typed, cleared, or written by code): sets its mark to
// "Custom". The stroke, deck, gasket and ratio boxes mark nothing.
void MarkShopBoxChanged(MachineShopFields& fields, ShopBox box);
// Whether a change of the box marks a maker.
bool ShopBoxMarks(ShopBox box);
// Empties the four marks.
void ClearShopMarks(MachineShopFields& fields);

// The opener's engine test: BORE or STROKE is 0.
bool ShopNeedsEngine(const EngineCombination& e);
inline constexpr std::string_view kNoEngineText = "You must first select an engine";
inline constexpr std::string_view kNoEngineTitle = "Error";

// The opener's fill: the window's HEAD becomes the combination's, and the
// boxes are set from the combination. The head boxes keep their current text
// when the row holds no chamber volume (columns 3-6 read 0); the cam boxes are
// emptied when the cam's intake duration reads 0 (no cam). Finally the four
// marks are cleared, so only the user's own changes count: a window whose
// boxes mark on every change writes these texts into its boxes first and then
// clears the marks (ClearShopMarks) once more.
void FillMachineShop(const EngineCombination& e, ShopBoxes& boxes, MachineShopFields& fields);

// The head row used when the window's HEAD is empty: 47 blanks and the engine
// type's valve flow figure (51 characters); empty for an unknown engine type.
std::string DefaultHeadRow(std::string_view enginetype);

// What the window must do after a successful write-back, in order.
enum class ShopStep {
  EnableMainWindow,     // enable the whole main window (even after the deck warning)
  HideShop,             // hide the Machine Shop window
  ShowMessage,          // modal message: text, title, OK button, no icon
  BtnManClick,          // the main window's btnMan_Click (opens the manifold picker)
  CheckClearance,       // the main window's Check_Clearance
  CheckDeck,            // the main window's CheckDeck
  UpdateSum,            // the main window's UpdateSum
  FrmEnable,            // the main window's frmEnable
  DisableAndCloseShop,  // disable the Machine Shop window and close it (controls discarded)
};

struct ShopFollowUp {
  ShopStep step;
  std::string text;   // ShowMessage only
  std::string title;  // ShowMessage only

  bool operator==(const ShopFollowUp&) const = default;
};

inline constexpr std::string_view kBadCombinationText =
    "You cannot use a 4 barrel carburetor with a 2-barrel manifold.  Please choose another manifold";
inline constexpr std::string_view kBadCombinationTitle = "Bad Combination";
inline constexpr std::string_view kClosedChamberText =
    "Some pistons will not work with closed chamber heads.  Please check that these parts will "
    "work with your engine combination.";
inline constexpr std::string_view kClosedChamberTitle = "Warning";
inline constexpr std::string_view kShopErrorText =
    "An error has occured in the machine shop.  Please check your data and try again.";
inline constexpr std::string_view kShopErrorTitle = "Machine Shop Error";  // OK, exclamation

struct ShopWriteBackResult {
  bool ok = false;
  // ok: the complete new combination. Failure: the old one, unchanged.
  EngineCombination combination;
  // ok: the window's values afterwards (HEAD is the row built). Failure: unchanged.
  MachineShopFields fields;
  // ok: the box texts afterwards (lifts typed in inches rewritten in
  // thousandths). Failure: unchanged.
  ShopBoxes boxes;
  // ok: the steps to run after storing the combination. Failure: empty; show
  // kShopErrorText / kShopErrorTitle and leave the window as it is.
  std::vector<ShopFollowUp> followUps;
};

// OK of the Machine Shop: builds the new combination from the boxes and the
// window's values. Fails, changing nothing, when a head box holds text but no
// head row exists for the engine type, when a head field starts past the end
// of the row, when a number does not fit a single-precision value, or when a
// cam value cannot stand in its cam-row columns.
ShopWriteBackResult MachineShopWriteBack(const EngineCombination& e, const ShopBoxes& boxes,
                                         const MachineShopFields& fields);

}  // namespace plemvar
