// The camshaft selector's suggestion: from an RPM range, a cam type and a
// lifter type, the durations, lifts, centerlines and lobe separation of a
// starting-point cam, written as a 40-character cam row.
#pragma once

#include <string>
#include <string_view>

#include "camhelp/cam_search.h"

namespace plemvar {

enum class CamType { SportPerformance, HighPerformance, FullRaceOnly };

inline constexpr std::string_view kInvalidRpmText = "Invalid RPM range";
inline constexpr std::string_view kInvalidRpmTitle = "Error";

// The duration (degrees at .050 in.) for a cam type at the mean speed m.
double SuggestedDuration(CamType type, double meanRpm);
// The lift (thousandths of an inch) for a duration and lifter type.
double SuggestedLift(double duration, LifterType lifter);
// The lobe separation (degrees) at the mean speed m.
double SuggestedLobeSep(double meanRpm);

// A number as a three-character cam field: characters 2 to 4 of its
// SignedText, the digits before the point of a value from 100 to 999.
std::string CamField(double value);

struct CamSuggestion {
  enum class Outcome {
    Nothing,       // an RPM box is empty: nothing happens, nothing is shown
    InvalidRange,  // the "Invalid RPM range" message; nothing else changes
    Suggested,     // `row` is the suggestion
  };
  Outcome outcome = Outcome::Nothing;
  std::string row;
};

// The suggestion for the texts of the two RPM boxes (read with LeadingValue).
// A valid range runs from 0 to 9999 with the high speed not below the low
// one; a negative speed is no valid range.
CamSuggestion SuggestCam(std::string_view lowRpmText, std::string_view highRpmText, CamType type,
                         LifterType lifter);

}  // namespace plemvar
