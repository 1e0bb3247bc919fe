#include "app/engine_combination.h"

#include <gtest/gtest.h>

#include <limits>

using namespace plemvar;

TEST(EngineCombination, Displacement) {
  struct Case { float bore, stroke, cid; };
  const Case cases[] = {{3.875f, 3.0f, 283.0f}, {4.0f, 3.48f, 349.8f}, {4.12f, 3.7f, 394.6f},
                        {4.5f, 4.0f, 508.9f},   {0.0f, 3.48f, 0.0f},   {4.0f, 0.0f, 0.0f},
                        {9.0f, 4.0f, 2035.0f}};
  for (const auto& c : cases) EXPECT_EQ(ComputeCID(c.bore, c.stroke), c.cid) << c.bore << " " << c.stroke;
}

EngineCombination WorkedExample() {
  EngineCombination e;
  e.BORE = 4.0f; e.STROKE = 3.48f; e.DECK = 9.025f; e.GASKET = 0.022f; e.ROD = 5.7f; e.CH = 1.56f;
  e.VOLP = -5.0f; e.HEAD = "  76.0 cc        1.94         1.50 Vortec      .5"; e.enginetype = "any";
  return e;
}

TEST(EngineCombination, WorkedCompressionRatio) {
  EngineCombination e = WorkedExample();
  SummaryTexts s = UpdateSummary(e);
  EXPECT_EQ(e.CID, 349.8f);
  auto cr = ComputeCompressionRatio(e);
  EXPECT_NEAR(cr.clearanceVolume, 5.533, 0.001);
  EXPECT_NEAR(cr.ratio, 8.902, 0.001);
  EXPECT_EQ(s.sumCR, " 8.90 : 1");
  EXPECT_EQ(s.sumHeadData, " 76cc 1.94/1.50");
  // Every other figure of the example in its own label: rod, compression
  // height and dome differ, so none can stand in for another.
  EXPECT_EQ(s.sumCID, " 349.8");
  EXPECT_EQ(s.sumBore, " 4");
  EXPECT_EQ(s.sumStroke, " 3.48");
  EXPECT_EQ(s.sumRodL, " 5.7 in");
  EXPECT_EQ(s.sumPistCH, " 1.56in");
  EXPECT_EQ(s.sumPistVol, "-5cc");
  // The chamber is read from the row's first six columns, tenths included.
  e.HEAD = "  76.8 cc        1.94         1.50 Vortec      .5";
  EXPECT_EQ(UpdateSummary(e).sumCR, " 8.83 : 1");
  EXPECT_EQ(UpdateSummary(e).sumHeadData, " 76.8cc 1.94/1.50");
}

TEST(EngineCombination, RatioNeedsEveryPartAndStaysFinite) {
  EngineCombination e = WorkedExample();
  e.CH = 0;
  EXPECT_EQ(UpdateSummary(e).sumCR, " 0 : 1");
  e = WorkedExample();
  e.enginetype.clear();
  EXPECT_EQ(UpdateSummary(e).sumCR, " 0 : 1");
  // A deck giving a clearance of exactly 0 or a non-finite ratio never shows inf or NaN.
  e = WorkedExample();
  e.DECK = std::numeric_limits<float>::infinity();
  EXPECT_EQ(UpdateSummary(e).sumCR, " 0 : 1");
  // Piston flush with the deck, no chamber, no dome: every figure is exact in binary, so the
  // clearance is exactly 0 (a flat 0 cc head and a 0 cc piston, as the machine shop allows).
  e = WorkedExample();
  e.HEAD = "   0.0 cc";
  e.VOLP = 0;
  e.ROD = 6.0f; e.CH = 1.5f; e.STROKE = 3.5f; e.GASKET = 0.25f; e.DECK = 9.0f;
  ASSERT_TRUE(ComputeCompressionRatio(e).computed);
  ASSERT_EQ(ComputeCompressionRatio(e).clearanceVolume, 0.0);
  EXPECT_EQ(UpdateSummary(e).sumCR, " 0 : 1");
  // The same with the chamber and the dome cancelling out.
  e.HEAD = "  16.0 cc";
  e.VOLP = 16.0f;
  ASSERT_EQ(ComputeCompressionRatio(e).clearanceVolume, 0.0);
  EXPECT_EQ(UpdateSummary(e).sumCR, " 0 : 1");
  // A high ratio shows one decimal; a negative one its minus sign.
  EXPECT_EQ(CompressionRatioText({true, 10.234, 1}), " 10.2 : 1");
  EXPECT_EQ(CompressionRatioText({true, -3.5, -1}), "-3.5 : 1");
}

TEST(EngineCombination, SummaryAfterReset) {
  EngineCombination e = WorkedExample();
  e.CAM = " 260/ 260  .447/.447  108/ 116   112    H ";
  e.CamMfg = "OEM";
  e.Lfile = "/x/a.plm";
  ResetCombinationFields(e);
  SummaryTexts s = UpdateSummary(e);
  EXPECT_EQ(s.sumCID, " 0");
  EXPECT_EQ(s.sumPistVol, " 0cc");
  EXPECT_EQ(s.sumPistCH, " 0in");
  EXPECT_EQ(s.sumRodL, " 0 in");
  EXPECT_EQ(s.sumHeadData, " 0cc /");
  EXPECT_EQ(s.sumCR, " 0 : 1");
  EXPECT_EQ(s.sumCamData, "");
  EXPECT_EQ(s.sumEngType, "any");
  EXPECT_EQ(s.sumFile, "/x/a.plm");
}

TEST(EngineCombination, ShortRowsShowWhatExists) {
  EngineCombination e;
  e.CAM = " 260/ 260";
  e.HEAD = "  64.0 cc        1.9";
  SummaryTexts s = UpdateSummary(e);
  EXPECT_EQ(s.sumCamData, " 260/ 260");
  EXPECT_EQ(s.sumHeadData, " 64cc 1.9/");
}
