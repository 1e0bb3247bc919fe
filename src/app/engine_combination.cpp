/*
 * Computes the summary panel's figures from the combination: displacement, compression ratio and
 * the label texts. UpdateSummary ties these together and writes CID back into the combination
 * before anything reads it. Numbers are rounded by cutting their SignedText and reading it back,
 * so values match what the panel shows.
 */
#include "app/engine_combination.h"

#include <cmath>

#include "base/numtext.h"

namespace plemvar {

namespace {
constexpr double kPi = 3.1415926;
}

float ComputeCID(float bore, float stroke) {
  double x = (static_cast<double>(bore) / 2) * (static_cast<double>(bore) / 2) * kPi *
             static_cast<double>(stroke) * 8;
  // The cut includes the blank sign position of positive values: bore 4 and stroke 3.48 give
  // 349.8477…, cut to " 349.8" and read back as 349.8.
  return static_cast<float>(LeadingValue(Left(SignedText(x), 6)));
}

CompressionRatio ComputeCompressionRatio(const EngineCombination& e) {
  CompressionRatio cr;
  // If any of these inputs is missing, computed stays false and the text shows " 0 : 1".
  if (!(e.CH > 0 && e.ROD > 0 && !e.HEAD.empty() && !e.enginetype.empty())) return cr;
  double chamber = LeadingValue(Left(e.HEAD, 6));
  double height = static_cast<double>(e.GASKET) + e.DECK - e.ROD - e.CH - e.STROKE * 0.5;
  double half = static_cast<double>(e.BORE) * 0.5;
  // The clearance is a cylinder of the bore over the deck height less the rod, the compression
  // height and half the stroke, plus the gasket. The chamber minus the dome is added, converted
  // from cc to cubic inches.
  double clearance = half * half * kPi * height + 0.06102 * (chamber - e.VOLP);
  // One cylinder's swept volume, rounded to single precision before it is added.
  float cidEighth = static_cast<float>(static_cast<double>(e.CID) / 8);
  cr.computed = true;
  cr.clearanceVolume = clearance;
  cr.ratio = (cidEighth + clearance) / clearance;
  return cr;
}

std::string CompressionRatioText(const CompressionRatio& cr) {
  // A zero clearance would divide by zero, so that case and any non-finite ratio show zero.
  if (!cr.computed || cr.clearanceVolume == 0 || !std::isfinite(cr.ratio)) return " 0 : 1";
  return Left(SignedText(cr.ratio), 5) + " : 1";
}

SummaryTexts UpdateSummary(EngineCombination& e) {
  // CID is set first because ComputeCompressionRatio reads e.CID.
  e.CID = ComputeCID(e.BORE, e.STROKE);
  SummaryTexts s;
  s.sumFile = e.Lfile;
  s.sumCR = CompressionRatioText(ComputeCompressionRatio(e));
  s.sumEngType = e.enginetype;
  s.sumCID = SignedText(e.CID);
  s.sumBore = SignedText(e.BORE);
  s.sumStroke = SignedText(e.STROKE);
  s.sumCarbCFM = SignedText(e.CARBCFM);
  s.sumCarbMFG = e.CarbMfg;
  s.sumCamMFG = e.CamMfg;
  s.sumCamData = Left(e.CAM, 34);
  s.sumPistMFG = e.PistonMfg;
  s.sumPistVol = SignedText(e.VOLP) + "cc";
  s.sumPistCH = SignedText(e.CH) + "in";
  s.sumManData = e.Manifold;
  s.sumRodL = SignedText(e.ROD) + " in";
  s.SumRodMFG = e.RodMfg;
  s.sumHeadMFG = e.HeadMfg;
  s.sumHeadData = SignedText(LeadingValue(Left(e.HEAD, 6))) + "cc " + Columns(e.HEAD, 18, 21) + "/" +
                  Columns(e.HEAD, 31, 34);
  return s;
}

void ResetCombinationFields(EngineCombination& e) {
  e.ManBarrels = 0;
  e.Barrels = 0;
  e.VENTAREA = e.CCD = e.CAMADV = e.DECK = 0;
  e.CarbMfg.clear();
  e.CamMfg.clear();
  e.PistonMfg.clear();
  e.HeadMfg.clear();
  e.RodMfg.clear();
  e.ManMfg.clear();
  e.ROCKER = e.VCD = 0;
  e.HEAD.clear();
  e.ROD = e.VOLP = e.CH = e.HEAT = e.RCD = e.PLNMCOEFF = 0;
  e.Manifold.clear();
  e.CAM.clear();
  e.CARBCFM = e.CID = e.BORE = e.STROKE = 0;
  e.JOUR.clear();
  e.GASKET = 0;
}

}  // namespace plemvar
