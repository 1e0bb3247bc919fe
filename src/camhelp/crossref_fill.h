// What the cross reference's repaint takes from a cam row: the texts of its
// seven search boxes, its lifter type and the make whose list it loads.
#pragma once

#include <string>
#include <string_view>

#include "camhelp/cam_search.h"

namespace plemvar {

// The seven search boxes, left to right.
struct CrossRefBoxes {
  std::string IntDur, ExhDur, IntLift, ExhLift, IntCL, ExhCL, LobeSep;
  bool operator==(const CrossRefBoxes&) const = default;
};

// The boxes as a cam row fills them: durations, lifts and centerlines as their
// columns stand, and the lobe separation as the SignedText of the mean of the
// two centerlines (the row's own lobe separation column is not read).
CrossRefBoxes CrossRefBoxesFromRow(std::string_view camRow);

// The lifter type of a row's lifter code; Hydraulic for any code that names
// none of the four ("M ", "HM", " R", an empty row).
LifterType LifterTypeOfRow(std::string_view camRow);

// The make whose list the repaint loads: the cam make whose caption equals the
// maker exactly, "OEM" for any other maker ("Custom", none).
std::string_view CrossRefMakeFor(std::string_view camMfg);

// Column headings over a cam row, in the row's fixed-pitch type: durations
// at columns 2-8, lifts 12-18, centerlines 22-28, lobe separation 32-34 and
// lifter code 39-40.
inline constexpr const char* kCamHeadingWhat = ".050 Dur     Lift    Centers   Lobe Lifter";
inline constexpr const char* kCamHeadingWhich = " Int/Exh   Int/Exh   Int/Exh   Sep   Type";

inline constexpr std::string_view kNoEngineText = "You must first select an engine";
inline constexpr std::string_view kNoEngineTitle = "Error";
inline constexpr std::string_view kNoCamHighlightedText = "You have to highlight a camshaft first";
inline constexpr std::string_view kNoCamHighlightedTitle = "Select Cam";
inline constexpr std::string_view kCrossRefFailedText =
    "An error has occured while trying to cross reference your specifications.  Please check your data and try "
    "again";
inline constexpr std::string_view kCrossRefFailedTitle = "Error";

}  // namespace plemvar
