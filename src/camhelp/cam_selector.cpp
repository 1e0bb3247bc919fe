/*
 * Computes a starting-point cam from straight-line formulas in the mean RPM, then writes each
 * value as a three-character field into a fixed-column row that ends in the lifter code.
 */
#include "camhelp/cam_selector.h"

#include "base/numtext.h"

namespace plemvar {

double SuggestedDuration(CamType type, double meanRpm) {
  switch (type) {
    // Sport at a mean of 4000 RPM: 156 + 69.32 = 225.32 degrees.
    case CamType::SportPerformance: return 156 + 0.01733 * meanRpm;
    case CamType::HighPerformance: return 172 + 0.015 * meanRpm;
    case CamType::FullRaceOnly: return 166 + 0.01733 * meanRpm;
  }
  return 0;
}

double SuggestedLift(double duration, LifterType lifter) {
  const bool roller = lifter == LifterType::Roller || lifter == LifterType::HydraulicRoller;
  // For a duration of 225.32 and flat lifters: 225.32 × 2.08 ≈ 468.67.
  return duration * (roller ? 2.41 : 2.08);
}

double SuggestedLobeSep(double meanRpm) {
  if (meanRpm <= 3750) return 112;
  if (meanRpm <= 4750) return 111;
  if (meanRpm <= 4999.99) return 110;
  // Falls linearly from 110 at 5000 to 106 at 5500, where it meets the last case.
  if (meanRpm < 5500) return 150 - 0.008 * meanRpm;
  return 106;
}

// The digits are cut, not rounded: " 468.67" gives "468".
std::string CamField(double value) { return Mid(SignedText(value), 2, 3); }

CamSuggestion SuggestCam(std::string_view lowRpmText, std::string_view highRpmText, CamType type,
                         LifterType lifter) {
  CamSuggestion s;
  if (lowRpmText.empty() || highRpmText.empty()) return s;
  const double low = LeadingValue(lowRpmText);
  const double high = LeadingValue(highRpmText);
  // Written so that anything but a range inside 0 to 9999 fails.
  if (!(low >= 0 && high <= 9999 && low <= high)) {
    s.outcome = CamSuggestion::Outcome::InvalidRange;
    return s;
  }
  const double mean = (low + high) / 2;
  const double duration = SuggestedDuration(type, mean);
  const std::string dur = CamField(duration);
  const std::string lift = CamField(SuggestedLift(duration, lifter));
  const std::string sep = CamField(SuggestedLobeSep(mean));
  s.outcome = CamSuggestion::Outcome::Suggested;
  // Low 3000, high 5000, Sport, Hydraulic gives " 225/225   468/468   111/111   111    H ", 40
  // characters.
  s.row = " " + dur + "/" + dur + "   " + lift + "/" + lift + "   " + sep + "/" + sep + "   " + sep + "    " +
          std::string(LifterCodeOf(lifter));
  return s;
}

}  // namespace plemvar
