/*
 * Checks the cam selector's pure functions: SuggestCam turns two RPM strings, a cam type and a
 * lifter type into a 40-character cam row or an outcome with an empty row; SuggestedLobeSep maps
 * the mean speed to a separation; CamField writes a number as a field by cutting it, never
 * rounding. The worked rows are compared whole, so duration, lift, centerline and lifter code
 * columns are all covered by one comparison.
 */
#include "camhelp/cam_selector.h"

#include <gtest/gtest.h>

#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;

namespace {

// One worked case: the two RPM boxes as typed, the options chosen and the exact 40-character row
// expected back.
struct Example {
  const char* low;
  const char* high;
  CamType type;
  LifterType lifter;
  const char* row;
};

// The worked examples: durations by cam type, lifts by lifter type, lobe
// separation by the mean speed.
TEST(CamSelector, SuggestionsForTheWorkedExamples) {
  using enum LifterType;
  // The 0-0 and 9999-9999 rows pin the two ends of the accepted range, the shortest and the
  // longest durations the selector gives.
  const Example examples[] = {
      {"2000", "5000", CamType::SportPerformance, Hydraulic, " 216/216   450/450   112/112   112    H "},
      {"3000", "6000", CamType::HighPerformance, Solid, " 239/239   498/498   111/111   111    S "},
      {"4500", "5000", CamType::HighPerformance, Hydraulic, " 243/243   505/505   111/111   111    H "},
      {"3500", "6500", CamType::FullRaceOnly, Roller, " 252/252   608/608   110/110   110    R "},
      {"4000", "6500", CamType::FullRaceOnly, HydraulicRoller, " 256/256   619/619   108/108   108    HR"},
      {"6000", "7000", CamType::FullRaceOnly, Roller, " 278/278   671/671   106/106   106    R "},
      {"0", "0", CamType::SportPerformance, Hydraulic, " 156/156   324/324   112/112   112    H "},
      {"9999", "9999", CamType::FullRaceOnly, HydraulicRoller, " 339/339   817/817   106/106   106    HR"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(std::string(e.low) + "-" + e.high);
    // ASSERT_EQ leaves the whole test on the first example that is not Suggested, so later rows go
    // unchecked until it passes.
    const CamSuggestion s = SuggestCam(e.low, e.high, e.type, e.lifter);
    ASSERT_EQ(s.outcome, CamSuggestion::Outcome::Suggested);
    EXPECT_EQ(s.row, e.row);
  }
}

// Each pair sits on or just beside a step of the separation table, so a shifted boundary or a
// changed comparison shows up.
TEST(CamSelector, LobeSeparationAroundItsSteps) {
  const struct {
    double mean;
    const char* field;
  } steps[] = {
      {0, "112"},      {3750, "112"},    {3750.5, "111"}, {4750, "111"},   {4750.5, "110"},
      {4999.99, "110"}, {4999.995, "110"}, {5000, "110"},  {5250, "108"},   {5400, "106"},
      {5499.9, "106"},  {5500, "106"},     {9999, "106"},
  };
  // The mean goes through SuggestedLobeSep, and its result goes through CamField, the same cut to
  // digits that builds the row.
  for (const auto& s : steps) EXPECT_EQ(CamField(SuggestedLobeSep(s.mean)), s.field) << s.mean;
  // The mean speed of the range decides, not its ends.
  EXPECT_EQ(SuggestCam("4500", "5000", CamType::SportPerformance, LifterType::Hydraulic).row.substr(21, 3), "111");
  // The mean here is 5000, which lies in the 110 step even though the high end, 5500, reaches the
  // 106 step.
  EXPECT_EQ(SuggestCam("4500", "5500", CamType::SportPerformance, LifterType::Hydraulic).row.substr(21, 3), "110");
  // The mean here is 5500, which gives 106 although the low end, 5000, alone would give 110.
  EXPECT_EQ(SuggestCam("5000", "6000", CamType::SportPerformance, LifterType::Hydraulic).row.substr(21, 3), "106");
}

// Fields are cut, never rounded.
TEST(CamSelector, FieldsKeepTheDigitsBeforeThePoint) {
  EXPECT_EQ(CamField(216.9), "216");
  EXPECT_EQ(CamField(216.655), "216");
  // A value a hair above an integer still gives only the integer's digits.
  EXPECT_EQ(CamField(110.00000000000001), "110");
  EXPECT_EQ(CamField(109.99999999999999), "110");  // 15 digits written
  EXPECT_EQ(CamField(324), "324");
}

// Each pair runs with a fixed cam type and lifter, so only the reading and range checking of the
// boxes decides the outcome.
TEST(CamSelector, RangesThatGiveNoSuggestion) {
  using Outcome = CamSuggestion::Outcome;
  const std::string nines(400, '9');  // beyond a double: read as infinity
  const struct {
    const char* low;
    const char* high;
    Outcome outcome;
  } cases[] = {
      {"", "5000", Outcome::Nothing},
      {"2000", "", Outcome::Nothing},
      {"", "", Outcome::Nothing},
      {"2000", "10000", Outcome::InvalidRange},
      {"10000", "10000", Outcome::InvalidRange},
      {"9999.5", "9999.5", Outcome::InvalidRange},
      {"6000", "5000", Outcome::InvalidRange},
      {"5000", "abc", Outcome::InvalidRange},  // reads 0, below the low speed
      {"-1", "5000", Outcome::InvalidRange},
      {"-3000", "-1000", Outcome::InvalidRange},
      {"-.5", "0", Outcome::InvalidRange},
      {"2000", "99999999999999999999999999999999999999999999999999", Outcome::InvalidRange},
      {"2000", nines.c_str(), Outcome::InvalidRange},
      // Letters read as 0 and pass when the other box is not below them.
      {"abc", "5000", Outcome::Suggested},
      {"abc", "xyz", Outcome::Suggested},
      {" ", "5000", Outcome::Suggested},
      {"-0", "0", Outcome::Suggested},
      {"5000", "5000", Outcome::Suggested},
      {"2000rpm", "5,000", Outcome::InvalidRange},  // 2000 down to 5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.low) + " / " + c.high);
    const CamSuggestion s = SuggestCam(c.low, c.high, CamType::HighPerformance, LifterType::Solid);
    EXPECT_EQ(s.outcome, c.outcome);
    // Rejected or empty input must leave no row; every accepted one gives the full 40 characters.
    if (s.outcome != Outcome::Suggested) EXPECT_EQ(s.row, "");
    else EXPECT_EQ(s.row.size(), 40u);
  }
}

// Every valid range gives three-digit fields, whichever type and lifter.
TEST(CamSelector, EveryValidRangeGivesAWellFormedRow) {
  // Twelve type and lifter pairs times ten low speeds (0, 1111 … 9999) times three highs: 360
  // ranges; for low 9999 all three highs are 9999.
  for (CamType t : {CamType::SportPerformance, CamType::HighPerformance, CamType::FullRaceOnly})
    for (LifterType l : {LifterType::Hydraulic, LifterType::Solid, LifterType::Roller, LifterType::HydraulicRoller})
      for (int low = 0; low <= 9999; low += 1111)
        for (int high : {low, (low + 9999) / 2, 9999}) {
          const CamSuggestion s = SuggestCam(std::to_string(low), std::to_string(high), t, l);
          ASSERT_EQ(s.outcome, CamSuggestion::Outcome::Suggested);
          ASSERT_EQ(s.row.size(), 40u) << s.row;
          // The row is read back into fields so that the durations and lifts can be range-checked
          // as numbers.
          const CamRowFields f = readCamRow(s.row);
          EXPECT_GE(f.IntDur, 100);
          // A lift past 999 would need a fourth digit and break the fixed-width row; a '-' would
          // mean a negative field.
          EXPECT_LE(f.IntLift, 999);
          EXPECT_EQ(s.row.find('-'), std::string::npos) << s.row;
        }
}

}  // namespace
