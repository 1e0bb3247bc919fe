// The engine being built: "Your Engine Combination".
//
// A plain record owned by the main window and read and written directly by
// every other window. Engine quantities are single precision; comparisons with
// thresholds use float constants.
#pragma once

#include <cstdint>
#include <string>

namespace plemvar {

struct EngineCombination {
  bool Baseline_Fixed = false;   // "&Lock Baseline" is on
  std::int16_t ManBarrels = 0;   // barrels the manifold takes, 2 or 4; 0 = none
  std::int16_t Barrels = 0;      // barrels of the carburetor; 0 = none
  float Stock_Rocker = 0;        // stock rocker ratio of the engine type last confirmed
  std::string Intake;            // port work: "stock", "clean" or "prof"
  std::string Fuel;              // "gasoline" or "methanol"
  std::string Exhaust;           // "cast", "street" or "race"
  bool helpON = false;           // instructions are on
  bool Disabled = false;         // the main window is in its disabled state
  std::string Lfile;             // path of the file last chosen for Open, Save or Delete
  float VENTAREA = 0;            // carburetor venturi area, sq in
  float CCD = 0;                 // carburetor flow-loss coefficient
  float CAMADV = 0;              // cam advance, crank degrees
  float DECK = 0;                // block deck height, in
  std::string CarbMfg;
  std::string CamMfg;
  std::string PistonMfg;
  std::string HeadMfg;
  std::string RodMfg;
  std::string ManMfg;
  float ROCKER = 0;              // rocker ratio in use
  float VCD = 0;                 // valve flow coefficient of the heads
  std::string HEAD;              // the chosen head row; empty = none
  float ROD = 0;                 // rod length, in
  float VOLP = 0;                // piston dome volume, cc (negative for a dish)
  float CH = 0;                  // piston compression height, in
  float HEAT = 0;                // manifold charge heating figure
  float RCD = 0;                 // manifold runner loss coefficient
  float PLNMCOEFF = 0;           // manifold plenum coefficient
  std::string Manifold;          // display name of the manifold; empty = none
  std::string CAM;               // the chosen cam row; empty = none
  float CARBCFM = 0;             // carburetor flow rating, cfm
  std::string engine;            // "Chevy", "Ford" or "Mopar"
  float CID = 0;                 // displacement, cubic inches
  float BORE = 0;                // bore, in; 0 = no engine chosen
  float STROKE = 0;              // stroke, in; 0 = no engine chosen
  std::string JOUR;              // "B" small rod journal, "S" big rod journal
  std::string enginetype;        // engine type key
  float GASKET = 0;              // head gasket thickness, in

  bool operator==(const EngineCombination&) const = default;
};

// Displacement as the summary computes it: (BORE/2)^2 * pi * STROKE * 8 in
// double precision, its 15-digit text cut to 6 characters and read back.
float ComputeCID(float bore, float stroke);

// The compression ratio, or nullopt-like "not computed" when CH, ROD, HEAD or
// enginetype is missing.
struct CompressionRatio {
  bool computed = false;          // false: the ratio is the integer 0
  double ratio = 0;               // valid when computed
  double clearanceVolume = 0;     // cubic inches, valid when computed
};
CompressionRatio ComputeCompressionRatio(const EngineCombination& e);

// The text of the summary's compression ratio: the ratio's first 5 characters
// followed by " : 1". A clearance volume of 0 or a result that is not finite
// shows " 0 : 1".
std::string CompressionRatioText(const CompressionRatio& cr);

// The texts of the summary panel's value labels.
struct SummaryTexts {
  std::string sumFile, sumEngType, sumCID, sumBore, sumStroke, sumCR, sumCarbCFM, sumCarbMFG,
      sumManData, sumCamMFG, sumCamData, sumRodL, SumRodMFG, sumPistMFG, sumPistCH, sumPistVol,
      sumHeadMFG, sumHeadData;
};

// UpdateSum's work without the window: sets CID and returns the label texts.
SummaryTexts UpdateSummary(EngineCombination& e);

// The field part of the reset "clear": every field in its reset state; Intake,
// Fuel and Exhaust are left to the caller's click steps; Baseline_Fixed,
// Stock_Rocker, helpON, Disabled, Lfile, engine and enginetype are kept.
void ResetCombinationFields(EngineCombination& e);

}  // namespace plemvar
