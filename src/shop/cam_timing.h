// The "Camshaft Timing Toolkit": conversions between durations with lobe
// centerlines, lobe separation with advance, and the four valve events.
//
// The window keeps no values of its own: its state is the text of its ten
// boxes, mirrored here by CamToolBoxes. Every step reads a box as the
// LeadingValue of its text (double precision) and writes a result as the
// SignedText of the double result (" 112", " 4.5", "-3"). A box that must not
// be empty is tested for empty text first. Each result is written into its box
// before the next formula of the same step reads the boxes. A value that is
// not finite never reaches a box: a number too large for a double reads as 0
// in the formulas, like text without a number, and a result that overflows is
// written as 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plemvar {

struct CamToolBoxes {
  std::string txtIntDur;    // intake duration
  std::string txtExhDur;    // exhaust duration
  std::string txtIntCL;     // intake lobe centerline
  std::string txtExhCL;     // exhaust lobe centerline
  std::string txtLobeSep;   // lobe separation
  std::string txtAdvance;   // advance
  std::string txtIntOpen;   // intake opens, degrees before top dead centre
  std::string txtIntClose;  // intake closes, degrees after bottom dead centre
  std::string txtExhOpen;   // exhaust opens, degrees before bottom dead centre
  std::string txtExhClose;  // exhaust closes, degrees after top dead centre

  bool operator==(const CamToolBoxes&) const = default;
};

enum class CamToolBox {
  IntDur, ExhDur, IntCL, ExhCL, LobeSep, Advance, IntOpen, IntClose, ExhOpen, ExhClose,
};

// The ten boxes in the order above.
inline constexpr std::array<CamToolBox, 10> kCamToolBoxOrder = {
    CamToolBox::IntDur,  CamToolBox::ExhDur,   CamToolBox::IntCL,   CamToolBox::ExhCL,
    CamToolBox::LobeSep, CamToolBox::Advance,  CamToolBox::IntOpen, CamToolBox::IntClose,
    CamToolBox::ExhOpen, CamToolBox::ExhClose,
};

// The text of one box, by name.
std::string& BoxText(CamToolBoxes& boxes, CamToolBox box);
const std::string& BoxText(const CamToolBoxes& boxes, CamToolBox box);

// Valve events from durations and centerlines; empties the four event boxes
// when a duration or centerline box is empty.
void CalcEvents(CamToolBoxes& b);
// Durations and centerlines from the four events, then CalcLSAdv; nothing when
// an event box is empty.
void CalcDur(CamToolBoxes& b);
// Both centerlines from lobe separation and advance; nothing when either is empty.
void CalcCL(CamToolBoxes& b);
// Lobe separation and advance from the centerlines; nothing when either is empty.
void CalcLSAdv(CamToolBoxes& b);
// Keeps the advance within plus or minus 8: above 8 its text becomes "8",
// then below -8 it becomes "-8". Other texts are left as they are.
void ClampAdvance(CamToolBoxes& b);

// Enter pressed in a box: runs the window's recalculation for that box.
//   durations, lobe separation, advance: CalcCL, CalcEvents
//   centerlines: CalcLSAdv, CalcEvents
//   valve events: CalcDur
void CamToolEnter(CamToolBoxes& b, CamToolBox box);
// A box lost focus (after its colours are restored): as Enter, except that the
// duration boxes recalculate nothing and the advance is first clamped.
void CamToolLeave(CamToolBoxes& b, CamToolBox box);

// The refill on every repaint: with a cam chosen, the durations and
// centerlines as their three columns of the row stand, then lobe separation and
// advance from those centerlines (the row's own lobe-separation column is not
// used); with no cam, these six boxes are emptied. Then CalcEvents.
void CamToolPaintFill(CamToolBoxes& b, std::string_view cam);

// "Use This Cam".
enum class UseCamOutcome {
  NothingToDo,  // a duration or centerline box is empty: no message, the window stays
  Failed,       // show the camshaft error; CAM and the window stay as they are
  Stored,       // CAM = cam; then UpdateSum and hide the window
};
struct UseCamResult {
  UseCamOutcome outcome = UseCamOutcome::NothingToDo;
  std::string cam;  // the new row when Stored
};

inline constexpr std::string_view kCamProfileErrorText =
    "An error has occured in the camshaft profile.  Please check you data and try again.";
inline constexpr std::string_view kCamProfileErrorTitle = "camshaft error";  // OK, exclamation

// Rebuilds the current cam row with the toolkit's durations, centerlines and
// lobe separation ((IntCL + ExhCL) / 2), keeping the row's lifts and lifter
// code. Fails with no cam chosen, with a row too short to reach the lobe
// separation's columns (32-34), or when a value cannot stand in its columns.
UseCamResult UseThisCam(const CamToolBoxes& b, std::string_view cam);

// The fixed timing figure drawn around the centre 2760, 3360 (window units).
// Angles are radians, counter-clockwise from the right; each arc runs
// counter-clockwise from `start` to `end` with a radius drawn to each end.
struct FigureColor { int red, green, blue; };
inline constexpr FigureColor kFigureBlue{0, 0, 255};  // palette entry 9
inline constexpr FigureColor kFigureRed{255, 0, 0};   // palette entry 12
struct FigureArc { double cx, cy, radius, start, end; FigureColor color; };
struct FigureLine { double x1, y1, x2, y2; FigureColor color; };
struct CamToolFigure {
  std::array<FigureArc, 2> arcs;
  std::array<FigureLine, 4> lines;
};
// In drawing order: blue arc, blue lines, red arc, red lines.
CamToolFigure TimingFigure();

}  // namespace plemvar
