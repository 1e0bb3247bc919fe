// The dyno model: brake horsepower and torque of the engine combination at a
// given crankshaft speed, and the run that sweeps 2000 ... 7500 rpm.
//
// The model follows one cylinder's intake stroke: the mean flow area of the
// intake valve over a cosine lift profile, the loss of intake pressure across
// valve, runner and carburetor, compressible flow through the valve, valve
// timing corrections, a thermal efficiency and friction. Everything is computed
// in double precision from the single-precision fields of the combination.
//
// A run reads its inputs once, applies the two guards (short block taller than
// the deck, incomplete combination), checks that the inputs lie where the model
// can compute them, prepares the run constants once and then computes each
// point; a point that cannot be computed stops the run. Pure code: no windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine_combination.h"

namespace plemvar {

// The model's inputs: a snapshot of the combination taken at the start of a
// run. Numbers are the combination's single-precision values; Exhaust and Fuel
// are not part of it (each point reads them).
struct DynoInputs {
  float BORE = 0, STROKE = 0;
  float DECK = 0, GASKET = 0, ROD = 0, CH = 0;
  float VOLP = 0;
  std::string HEAD;
  float VCD = 0;
  std::string CAM;
  float ROCKER = 0;
  float CAMADV = 0;
  float RCD = 0;
  float PLNMCOEFF = 0, VENTAREA = 0, CCD = 0;
  float HEAT = 0;
  float CARBCFM = 0;  // for the completeness guard only
  std::string enginetype;
  std::string Intake;
};

DynoInputs ReadDynoInputs(const EngineCombination& e);

// The run constants, computed once per run by PrepareDynoModel.
struct DynoSetup {
  // Read from the head and cam rows.
  double ChamberCC = 0;  // HEAD columns 1-4: "  57.7" reads 57
  double ValveDia = 0;   // HEAD columns 16-21
  double IntDur = 0;     // CAM columns 2-4
  double ExhDur = 0;     // CAM columns 6-8
  double IntLift = 0;    // CAM columns 12-16, thousandths
  double IntCL = 0;      // CAM columns 22-24
  double ExhCL = 0;      // CAM columns 26-28

  // Input values the points need, widened.
  double STROKE = 0, VCD = 0, HEAT = 0, CCD = 0, VENTAREA = 0, PLNMCOEFF = 0;

  double CylinderVolume = 0;   // Vc, cu in
  double DynoCID = 0;          // CIDd, cu in
  double ClearanceVolume = 0;  // Vcl, cu in
  double DynoCR = 0;           // CR
  double StemDia = 0;          // Ds, in
  double SeatWidth = 0;        // w, in
  double PortDia = 0;          // Dp, in
  double SeatMeanDia = 0;      // Dm, in
  double SeatAngle = 0;        // degrees
  double BoreArea = 0;         // Ab, sq in
  double MaxLift = 0;          // Lmax, in
  double IntCenter = 0;        // ICL, degrees
  double ExhCenter = 0;        // ECL, degrees
  double IVC = 0, EVC = 0, EVO = 0;
  double LowLiftAreaSum = 0, MidLiftAreaSum = 0, PortAreaSum = 0;  // S1, S2, S3
  int LowLiftDegrees = 0, MidLiftDegrees = 0, PortDegrees = 0;      // degrees in each sum
  double EffValveArea = 0;     // Av
  double AirDensity = 0;       // rho
  double GasConst = 0;         // R
  double Gamma = 0;
  double FlowExpK1 = 0, FlowExpK2 = 0, FlowExpK3 = 0;
  double RunnerCoeff = 0;      // Kr
};

// The valve stem diameter of an engine type; 0 for any other text.
double StemDiameter(std::string_view enginetype);

// The run constants. Computes whatever the inputs give (a value may come out
// infinite or not a number for inputs the model cannot handle; CheckDynoModel
// tells those apart before any point is computed).
DynoSetup PrepareDynoModel(const DynoInputs& in);

// Every quantity of one point.
struct DynoPointValues {
  double ChargeTemp = 0, PistonSpeed = 0, PressureDrop = 0, ManifoldPressure = 0,
         TotalPressure = 0, PressureRatio = 0, FlowFunction = 0, MassFlow = 0,
         IdealMassFlow = 0, VEPercent = 0, IntakeClosingCorr = 0, ExhaustClosingCorr = 0,
         ExhaustOpeningCorr = 0, VolEff = 0, ThermalEff = 0, IHP = 0, FHP = 0, HP = 0, TQ = 0;
};

// One point at the speed N (rpm) with the exhaust system and fuel of the
// combination. A fuel other than "gasoline" or "methanol" leaves IHP at 0.
DynoPointValues CalcAtRPM(const DynoSetup& s, std::int16_t N, std::string_view exhaust,
                          std::string_view fuel);

// The run's guards on the snapshot.
enum class DynoGuard {
  Pass,
  ShortBlock,  // "You need to select a different short block combination ..."
  Incomplete,  // no head or cam, or the product of stroke, rod, compression height, CFM and heat is 0: no message
};

// Half the stroke plus compression height plus rod length, rounded once to
// single precision, is greater than the deck height: the main window's deck
// warning (ShortBlockTooTall) answers for both, so the warning and the dyno's
// guard always agree.
bool DeckTooShort(float stroke, float ch, float rod, float deck);
bool DeckTooShort(const EngineCombination& e);

DynoGuard CheckDynoGuards(const DynoInputs& in);

// The first reason the model cannot run these inputs, as the message the dyno
// window shows with the title "Problem"; empty when they can run. Looks at the
// inputs, the run constants and the fuel.
std::string CheckDynoModel(const DynoInputs& in, const DynoSetup& s, std::string_view fuel);

inline constexpr char kDynoProblemTitle[] = "Problem";
inline constexpr char kShortBlockMessage[] =
    "You need to select a different short block combination for this engine to run.";

// The speeds of a run: 2000, 2100, ..., 7500 rpm.
inline constexpr int kDynoPointCount = 56;
inline constexpr std::int16_t kDynoFirstRPM = 2000;
inline constexpr std::int16_t kDynoRPMStep = 100;

struct DynoPoint {
  std::int16_t rpm = 0;
  double HP = 0;
  double TQ = 0;
};

enum class DynoRunStatus {
  Completed,   // all 56 points
  ShortBlock,  // refused by the short-block guard: message, then the window hides
  Incomplete,  // refused by the completeness guard: no message, nothing drawn
  Refused,     // inputs the model cannot compute, or a point that could not be computed
};

struct DynoRun {
  DynoRunStatus status = DynoRunStatus::Incomplete;
  std::string message;             // for ShortBlock and Refused: shown with kDynoProblemTitle
  std::vector<DynoPoint> points;   // 56 points when Completed, else empty
  bool completed() const { return status == DynoRunStatus::Completed; }
};

// The 56 points of a prepared run. Stops at the first point that cannot be
// computed (no air drawn, or a value that is not finite) and returns Refused
// with its message and no points.
DynoRun SweepDyno(const DynoSetup& s, std::string_view exhaust, std::string_view fuel);

// A whole run on the combination as it is now: inputs, guards, checks,
// constants and the sweep.
DynoRun RunDyno(const EngineCombination& e);

// The text of a dyno value in the tables and labels: the first 6 characters of
// its SignedText, cut, not rounded.
std::string DynoValueText(double value);

}  // namespace plemvar
