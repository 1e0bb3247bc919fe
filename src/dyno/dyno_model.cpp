#include "dyno/dyno_model.h"

#include <cmath>

#include "app/geometry_checks.h"
#include "base/numtext.h"

namespace plemvar {

namespace {

// The model's own constants, as the engine formulas were tuned with them.
constexpr double kPi = 3.1415926;
constexpr double kDegree = 0.017453293;

double D(float v) { return static_cast<double>(v); }

// The message of a refused run: what is wrong, then what to do.
std::string Refusal(std::string_view what, std::string_view parts) {
  std::string m(what);
  m += "  You need to select ";
  m += parts;
  m += " for this engine to run.";
  return m;
}

// Intake charge temperature, deg R: 70 F ambient plus HEAT x 1000 / N of
// heating in the manifold.
double ChargeTemperature(const DynoSetup& s, double N) { return 460 + 70 + s.HEAT * std::pow(N / 1000, -1); }

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

DynoInputs ReadDynoInputs(const EngineCombination& e) {
  DynoInputs in;
  in.BORE = e.BORE;
  in.STROKE = e.STROKE;
  in.DECK = e.DECK;
  in.GASKET = e.GASKET;
  in.ROD = e.ROD;
  in.CH = e.CH;
  in.VOLP = e.VOLP;
  in.HEAD = e.HEAD;
  in.VCD = e.VCD;
  in.CAM = e.CAM;
  in.ROCKER = e.ROCKER;
  in.CAMADV = e.CAMADV;
  in.RCD = e.RCD;
  in.PLNMCOEFF = e.PLNMCOEFF;
  in.VENTAREA = e.VENTAREA;
  in.CCD = e.CCD;
  in.HEAT = e.HEAT;
  in.CARBCFM = e.CARBCFM;
  in.enginetype = e.enginetype;
  in.Intake = e.Intake;
  return in;
}

double StemDiameter(std::string_view t) {
  if (t == "SB Chevy - small journal" || t == "SB Chevy - big journal") return 0.343;
  if (t == "BB Chevy - cast iron" || t == "BB Chevy - Aluminum" || t == "Mopar B block" ||
      t == "Mopar RB Block")
    return 0.38;
  if (t == "Ford 289-302" || t == "Ford 351-400" || t == "Ford 351W" || t == "Ford 429-460")
    return 0.342;
  if (t == "Ford FE block") return 0.371;
  if (t == "Mopar A block") return 0.31;
  return 0;
}

DynoSetup PrepareDynoModel(const DynoInputs& in) {
  DynoSetup s;
  s.ChamberCC = LeadingValue(Left(in.HEAD, 4));
  s.ValveDia = ColumnValue(in.HEAD, 16, 21);
  s.IntDur = ColumnValue(in.CAM, 2, 4);
  s.ExhDur = ColumnValue(in.CAM, 6, 8);
  s.IntLift = ColumnValue(in.CAM, 12, 16);
  s.IntCL = ColumnValue(in.CAM, 22, 24);
  s.ExhCL = ColumnValue(in.CAM, 26, 28);

  s.STROKE = D(in.STROKE);
  s.VCD = D(in.VCD);
  s.HEAT = D(in.HEAT);
  s.CCD = D(in.CCD);
  s.VENTAREA = D(in.VENTAREA);
  s.PLNMCOEFF = D(in.PLNMCOEFF);

  // Port work on the runner: the stock port is the most restrictive.
  s.RunnerCoeff = D(in.RCD);
  if (in.Intake == "stock")
    s.RunnerCoeff = D(in.RCD) * 1.2;
  else if (in.Intake == "clean")
    s.RunnerCoeff = D(in.RCD) * 1;
  else if (in.Intake == "prof")
    s.RunnerCoeff = D(in.RCD) * 0.89;

  const double cc = s.ChamberCC;
  const double Dv = s.ValveDia;
  const double halfBore = 0.5 * D(in.BORE);
  s.CylinderVolume = kPi * (halfBore * halfBore) * D(in.STROKE);
  s.DynoCID = 8 * s.CylinderVolume;
  // Cylinder of bore diameter between piston crown at top dead centre and the
  // head face (gasket included), plus chamber less dome, cc to cu in.
  s.ClearanceVolume =
      kPi * (halfBore * halfBore) *
          (D(in.DECK) + D(in.GASKET) - D(in.ROD) - D(in.CH) - 0.5 * D(in.STROKE)) +
      0.06102 * (cc - D(in.VOLP));
  s.DynoCR = (s.ClearanceVolume + s.CylinderVolume) / s.ClearanceVolume;

  s.StemDia = StemDiameter(in.enginetype);
  const double w = 0.056;
  s.SeatWidth = w;
  s.PortDia = Dv - 2 * w;
  s.SeatMeanDia = Dv - w;
  s.SeatAngle = 45;
  s.BoreArea = kPi * ((D(in.BORE) / 2) * (D(in.BORE) / 2));

  // The catalog lift is the lift at a 1.5 rocker ratio.
  s.MaxLift = s.IntLift / 1000 * D(in.ROCKER) / 1.5;

  // Advancing the cam moves every valve event earlier.
  s.IntCenter = s.IntCL - D(in.CAMADV);
  s.ExhCenter = s.ExhCL + D(in.CAMADV);
  s.IVC = s.IntDur / 2 - (180 - s.IntCenter);
  s.EVC = s.ExhDur / 2 - s.ExhCenter;
  s.EVO = s.ExhDur / 2 - (180 - s.ExhCenter);

  // Flow area of the valve at every whole degree of the intake duration, the
  // lift following one cosine period from 0.05 in. through Lmax back to 0.05.
  const double Dp = s.PortDia;
  const double Dm = s.SeatMeanDia;
  const double Ds = s.StemDia;
  const double b = 45 * kDegree;
  const double sinb = std::sin(b), cosb = std::cos(b), tanb = std::tan(b), sin2b = std::sin(2 * b);
  const double lowLimit = w / (sinb * cosb);
  const double q = (Dp * Dp - Ds * Ds) / (4 * Dm);
  const double midLimit = std::pow(q * q - w * w, 0.5) + w * tanb;
  const double portArea = (kPi / 4) * (Dp * Dp - Ds * Ds);
  const double halfRise = 0.5 * (s.MaxLift - 0.05);
  for (int theta = 1; theta <= s.IntDur; ++theta) {
    const double x = kDegree * theta * 360 / s.IntDur;
    const double L = halfRise - std::cos(x) * halfRise + 0.05;
    if (L < lowLimit) {
      s.LowLiftAreaSum += kPi * L * cosb * (Dv - 2 * w + (L / 2) * sin2b);
      ++s.LowLiftDegrees;
    } else if (L <= midLimit) {
      const double h = L - w * tanb;
      s.MidLiftAreaSum += kPi * Dm * std::pow(h * h + w * w, 0.5);
      ++s.MidLiftDegrees;
    } else {
      s.PortAreaSum += portArea;
      ++s.PortDegrees;
    }
  }
  // The divisor is the duration itself, not the number of degrees summed.
  s.EffValveArea = std::pow((s.LowLiftAreaSum + s.MidLiftAreaSum + s.PortAreaSum) / s.IntDur, 0.4);

  s.AirDensity = 0.0805 / 1728 / 386.4;
  s.GasConst = 53.3 / 144;
  s.Gamma = 1.4;
  s.FlowExpK1 = 2 * s.Gamma / (s.Gamma - 1);
  s.FlowExpK2 = (s.Gamma - 1) / s.Gamma;
  s.FlowExpK3 = 1 / s.Gamma;
  return s;
}

DynoPointValues CalcAtRPM(const DynoSetup& s, std::int16_t rpm, std::string_view exhaust,
                          std::string_view fuel) {
  DynoPointValues p;
  const double N = rpm;
  const double rho = s.AirDensity;
  const double Ab = s.BoreArea;
  const double Av = s.EffValveArea;

  p.ChargeTemp = ChargeTemperature(s, N);
  p.PistonSpeed = 2 * s.STROKE * N / 60;
  const double Vp = p.PistonSpeed;

  // Losses across the valve, the runner (fixed 2.27 sq in) and the carburetor
  // with its plenum.
  const double valve = Ab / Av;
  const double runner = Ab / 2.27;
  const double carb = Ab / (s.VENTAREA * s.PLNMCOEFF);
  p.PressureDrop = rho * std::pow(Vp, 1.9) *
                   ((1 - s.VCD) * (valve * valve) + s.RunnerCoeff * (runner * runner) +
                    s.CCD * (carb * carb));
  p.ManifoldPressure = 14.7 - p.PressureDrop;
  if (p.ManifoldPressure < 0.001) p.ManifoldPressure = 0.001;
  const double pm = p.ManifoldPressure;

  const double valveSpeed = Vp * Ab / Av;
  p.TotalPressure = pm + rho * (Vp * Vp) / 2 - rho * (valveSpeed * valveSpeed) / 2;
  p.PressureRatio = p.TotalPressure / pm;
  if (p.PressureRatio < 0.528) p.PressureRatio = 0.528;
  const double r = p.PressureRatio;

  p.FlowFunction =
      std::pow(s.FlowExpK1 * (1 - std::pow(r, s.FlowExpK2)), 0.5) * std::pow(r, s.FlowExpK3);
  p.MassFlow = 0.305 * p.FlowFunction * (s.VCD * Av * pm) / std::pow(s.GasConst * p.ChargeTemp, 0.5);
  p.IdealMassFlow = (0.0805 / 1728) * s.CylinderVolume * N / 120;
  p.VEPercent = 100 * p.MassFlow / p.IdealMassFlow;

  p.IntakeClosingCorr = std::atan(((N - 3000) - s.IVC / 300 * N) / 1000) * s.IVC / 6.5;
  if (p.IntakeClosingCorr < 0) p.IntakeClosingCorr = 0;
  if (s.EVC == 0)
    p.ExhaustClosingCorr = 0.1;
  else
    p.ExhaustClosingCorr = std::atan(((N - 5000) - s.EVC / 300 * N) / 1000) * s.EVC / 8.5;

  p.VolEff = (p.VEPercent + p.IntakeClosingCorr + p.ExhaustClosingCorr) / 100;
  if (exhaust == "cast")
    p.VolEff = p.VolEff * 0.92;
  else if (exhaust == "street")
    p.VolEff = p.VolEff * 0.97;
  else if (exhaust == "race")
    p.VolEff = p.VolEff * 1;

  p.ExhaustOpeningCorr = std::atan(((N - 3000) - s.EVO / 300 * N) / 1000) * s.EVO / 2000;
  if (p.ExhaustOpeningCorr < 0) p.ExhaustOpeningCorr = 0;

  const double VE = p.VolEff;
  p.ThermalEff = 1 - 1 / std::pow(s.DynoCR * VE, 0.155) + p.ExhaustOpeningCorr;

  if (fuel == "gasoline")
    p.IHP = s.DynoCID * N * VE * 26.39 * p.ThermalEff / 30540;
  else if (fuel == "methanol")
    p.IHP = s.DynoCID * N * VE * 12.43 * p.ThermalEff / 13489;

  const double n = N / 1000;
  p.FHP = 9.8 * (0.97 + 0.15 * n + 0.05 * (n * n)) * s.DynoCID * N / 792000;
  p.HP = p.IHP - p.FHP;
  p.TQ = 5252.113 * p.HP / N;
  return p;
}

// The main window's deck warning decides; the guard asks the same question.
bool DeckTooShort(const EngineCombination& e) { return ShortBlockTooTall(e); }

bool DeckTooShort(float stroke, float ch, float rod, float deck) {
  EngineCombination e;
  e.STROKE = stroke;
  e.CH = ch;
  e.ROD = rod;
  e.DECK = deck;
  return ShortBlockTooTall(e);
}

DynoGuard CheckDynoGuards(const DynoInputs& in) {
  if (DeckTooShort(in.STROKE, in.CH, in.ROD, in.DECK)) return DynoGuard::ShortBlock;
  // The five multiplied as the combination holds them, in single precision:
  // a product of 0 stops the run, also when tiny values underflow to 0.
  const float product = in.STROKE * in.ROD * in.CH * in.CARBCFM * in.HEAT;
  if (in.HEAD.empty() || in.CAM.empty() || product == 0.0f) return DynoGuard::Incomplete;
  return DynoGuard::Pass;
}

std::string CheckDynoModel(const DynoInputs& in, const DynoSetup& s, std::string_view fuel) {
  // Written so that a value that is not a number fails every test.
  if (!AllFinite({D(in.BORE), D(in.STROKE), D(in.DECK), D(in.GASKET), D(in.ROD), D(in.CH),
                  D(in.VOLP), D(in.VCD), D(in.ROCKER), D(in.CAMADV), D(in.RCD), D(in.PLNMCOEFF),
                  D(in.VENTAREA), D(in.CCD), D(in.HEAT), s.ChamberCC, s.ValveDia, s.IntDur,
                  s.ExhDur, s.IntLift, s.IntCL, s.ExhCL}))
    return Refusal("Your engine combination holds a number that cannot be used.",
                   "different parts");
  if (!(in.BORE > 0))
    return Refusal("Your engine's bore is 0 or less.", "a different bore and stroke");
  if (!(in.STROKE > 0))
    return Refusal("Your engine's stroke is 0 or less.", "a different bore and stroke");
  if (!(s.IntDur > 0))
    return Refusal("Your camshaft's intake duration is 0 or less.", "a different camshaft");
  if (!(s.IntLift > 0))
    return Refusal("Your camshaft's intake lift is 0 or less.", "a different camshaft");
  if (!(in.ROCKER > 0))
    return Refusal("Your rocker ratio is 0 or less.", "a different rocker ratio");
  if (!(in.VCD > 0 && in.VCD <= 1))
    return Refusal("Your cylinder heads' valve flow coefficient is 0 or less, or more than 1.",
                   "different cylinder heads");
  // The port inside the seat must be wider than the valve stem by enough to
  // leave the seat its width, or the valve has no flow area to speak of.
  {
    const double Dp = s.PortDia, Dm = s.SeatMeanDia, Ds = s.StemDia, w = s.SeatWidth;
    if (!(Dp > 0 && Dm > 0 && (Dp * Dp - Ds * Ds) / (4 * Dm) >= w))
      return Refusal("Your cylinder heads' intake valve is too small for its seat.",
                     "different cylinder heads");
  }
  if (!(s.ClearanceVolume > 0))
    return Refusal("Your engine has no room left above the piston at top dead center.",
                   "different pistons, rods or cylinder heads");
  if (!(D(in.VENTAREA) * D(in.PLNMCOEFF) > 0))
    return Refusal("Your carburetor's venturi area or your manifold's plenum coefficient is 0 or less.",
                   "a different carburetor or intake manifold");
  if (!(in.CCD >= 0))
    return Refusal("Your carburetor's flow-loss coefficient is less than 0.", "a different carburetor");
  if (!(s.RunnerCoeff >= 0))
    return Refusal("Your intake manifold's runner loss coefficient is less than 0.",
                   "a different intake manifold");
  // The charge temperature falls or rises steadily with speed: test both ends.
  for (int N : {int{kDynoFirstRPM}, kDynoFirstRPM + (kDynoPointCount - 1) * kDynoRPMStep}) {
    if (!(ChargeTemperature(s, N) > 0))
      return Refusal("Your intake manifold heats the intake charge to a temperature of 0 or less.",
                     "a different intake manifold");
  }
  if (fuel != "gasoline" && fuel != "methanol")
    return Refusal("Your fuel is neither gasoline nor methanol.", "a fuel");
  if (!(s.LowLiftAreaSum + s.MidLiftAreaSum + s.PortAreaSum > 0))
    return Refusal("Your intake valve opens no flow area over the camshaft's intake duration.",
                   "a different camshaft or cylinder heads");
  // A valve area at or above the piston area would give a pressure ratio of 1
  // or more, and no flow through the valve.
  if (!(std::isfinite(s.EffValveArea) && s.EffValveArea < s.BoreArea))
    return Refusal("Your intake valve is too large for your engine's bore.",
                   "a different bore or cylinder heads");
  if (!AllFinite({s.CylinderVolume, s.DynoCID, s.ClearanceVolume, s.DynoCR, s.BoreArea, s.MaxLift,
                  s.IVC, s.EVC, s.EVO, s.EffValveArea, s.RunnerCoeff}))
    return Refusal("Your engine combination holds a number that cannot be used.", "different parts");
  return {};
}

DynoRun SweepDyno(const DynoSetup& s, std::string_view exhaust, std::string_view fuel) {
  DynoRun run;
  run.points.reserve(kDynoPointCount);
  std::int16_t N = kDynoFirstRPM;
  for (int i = 0; i < kDynoPointCount; ++i, N = static_cast<std::int16_t>(N + kDynoRPMStep)) {
    const DynoPointValues p = CalcAtRPM(s, N, exhaust, fuel);
    std::string problem;
    if (!(p.VolEff > 0) || !(p.PressureRatio < 1))
      problem = "Your engine draws no air at" + SignedText(static_cast<int>(N)) + " RPM.";
    else if (!std::isfinite(p.HP) || !std::isfinite(p.TQ))
      problem = "Your engine's power cannot be worked out at" + SignedText(static_cast<int>(N)) + " RPM.";
    if (!problem.empty()) {
      run.status = DynoRunStatus::Refused;
      run.message = Refusal(problem, "different parts");
      run.points.clear();
      return run;
    }
    run.points.push_back({N, p.HP, p.TQ});
  }
  run.status = DynoRunStatus::Completed;
  return run;
}

DynoRun RunDyno(const EngineCombination& e) {
  const DynoInputs in = ReadDynoInputs(e);
  DynoRun run;
  switch (CheckDynoGuards(in)) {
    case DynoGuard::ShortBlock:
      run.status = DynoRunStatus::ShortBlock;
      run.message = kShortBlockMessage;
      return run;
    case DynoGuard::Incomplete:
      run.status = DynoRunStatus::Incomplete;
      return run;
    case DynoGuard::Pass:
      break;
  }
  const DynoSetup s = PrepareDynoModel(in);
  std::string problem = CheckDynoModel(in, s, e.Fuel);
  if (!problem.empty()) {
    run.status = DynoRunStatus::Refused;
    run.message = std::move(problem);
    return run;
  }
  return SweepDyno(s, e.Exhaust, e.Fuel);
}

std::string DynoValueText(double value) { return Left(SignedText(value), 6); }

}  // namespace plemvar
