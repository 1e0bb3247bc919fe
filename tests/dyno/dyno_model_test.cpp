#include "dyno/dyno_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "base/numtext.h"
#include "catalogs/engine_type_keys.h"
#include "reference_engine.h"

using namespace plemvar;

namespace {

EngineCombination Reference() { return reference::Engine(); }

DynoSetup SetupOf(const EngineCombination& e) { return PrepareDynoModel(ReadDynoInputs(e)); }

DynoPointValues PointOf(const EngineCombination& e, int rpm) {
  return CalcAtRPM(SetupOf(e), static_cast<std::int16_t>(rpm), e.Exhaust, e.Fuel);
}

const DynoPoint& At(const DynoRun& run, int rpm) { return run.points.at((rpm - 2000) / 100); }

// Relative tolerance for figures the reference quotes to 5 or 6 digits.
void ExpectFigure(double actual, double expected, double digits, const char* what) {
  EXPECT_NEAR(actual, expected, std::pow(10.0, -digits)) << what;
}

}  // namespace

TEST(DynoModel, ReferenceRunConstants) {
  const DynoSetup s = SetupOf(Reference());
  EXPECT_EQ(s.ChamberCC, 68);
  EXPECT_EQ(s.ValveDia, 2.02);
  EXPECT_EQ(s.IntDur, 202);
  EXPECT_EQ(s.ExhDur, 206);
  EXPECT_EQ(s.IntLift, 403);
  EXPECT_EQ(s.IntCL, 115);
  EXPECT_EQ(s.ExhCL, 115);
  ExpectFigure(s.CylinderVolume, 43.731, 3, "Vc");
  ExpectFigure(s.DynoCID, 349.848, 3, "CIDd");
  ExpectFigure(s.ClearanceVolume, 5.0451, 4, "Vcl");
  ExpectFigure(s.DynoCR, 9.668, 3, "CR");
  EXPECT_EQ(s.StemDia, 0.343);
  ExpectFigure(s.MaxLift, 0.403, 12, "Lmax");
  EXPECT_EQ(s.IVC, 36);
  EXPECT_EQ(s.EVC, -12);
  EXPECT_EQ(s.EVO, 38);
  EXPECT_EQ(s.LowLiftDegrees, 55);
  EXPECT_EQ(s.MidLiftDegrees, 147);
  EXPECT_EQ(s.PortDegrees, 0);
  ExpectFigure(s.LowLiftAreaSum, 16.818, 3, "S1");
  ExpectFigure(s.MidLiftAreaSum, 215.166, 3, "S2");
  EXPECT_EQ(s.PortAreaSum, 0);
  ExpectFigure(s.EffValveArea, 1.05692, 5, "Av");
  EXPECT_EQ(s.RunnerCoeff, static_cast<double>(0.62f));
  EXPECT_NEAR(s.FlowExpK1, 7, 1e-12);  // 2 x 1.4 / 0.4
}

// Each engine type's valve stem narrows the port the intake valve opens
// into. Once the valve lifts to the port's limit (here a 550/560-lift cam),
// the flow area, and with it the power, is the port's around that stem.
//
// The port figures, worked by hand: the 2.02 valve's port is
// Dp = 2.02 - 2 x 0.056 = 1.908 in. (mean seat Dm = 1.964), and its area around
// a stem Ds is pi/4 (Dp^2 - Ds^2), 2.76681 sq. in. for 0.343. The lift
// 0.05 + 0.25 (1 - cos x) passes the top of the intermediate regime,
// sqrt(((Dp^2 - Ds^2) / (4 Dm))^2 - 0.056^2) + 0.056 (0.50091 in. for 0.343),
// between degrees 80.51 and 121.49 of the 202: 41 whole degrees, 41 x 2.76681.
// A thicker stem lowers that top and adds degrees, each of less area.
TEST(DynoModel, EveryEngineTypesValveStem) {
  struct Case {
    std::string_view type;
    double stem;
    int portDegrees;     // degrees between the two crossings of the top
    double portAreaSum;  // portDegrees x pi/4 (1.908^2 - stem^2)
  };
  const Case cases[] = {
      {"SB Chevy - small journal", 0.343, 41, 113.43931},  // 80.51 to 121.49
      {"SB Chevy - big journal", 0.343, 41, 113.43931},
      {"BB Chevy - cast iron", 0.38, 43, 118.06949},  // 79.78 to 122.22, 2.74580 sq. in.
      {"BB Chevy - Aluminum", 0.38, 43, 118.06949},
      {"Mopar B block", 0.38, 43, 118.06949},
      {"Mopar RB Block", 0.38, 43, 118.06949},
      {"Ford 289-302", 0.342, 41, 113.46137},  // 80.53 to 121.47, 2.76735 sq. in.
      {"Ford 351-400", 0.342, 41, 113.46137},
      {"Ford 351W", 0.342, 41, 113.46137},
      {"Ford 429-460", 0.342, 41, 113.46137},
      {"Ford FE block", 0.371, 43, 118.29776},  // 79.96 to 122.04, 2.75111 sq. in.
      {"Mopar A block", 0.31, 39, 108.56574},   // 81.11 to 120.89, 2.78374 sq. in.
  };
  // Every engine type the program offers is in the table.
  for (std::string_view key : engine_keys::All)
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.type == key; }))
        << key;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    EngineCombination e = Reference();
    e.enginetype = std::string(c.type);
    e.CAM = " 202/206   550/560   115/115   115    H ";
    EXPECT_EQ(StemDiameter(c.type), c.stem);
    const DynoSetup s = SetupOf(e);
    EXPECT_EQ(s.StemDia, c.stem);
    EXPECT_EQ(s.PortDegrees, c.portDegrees);
    EXPECT_NEAR(s.PortAreaSum, c.portAreaSum, 1e-5);
    // The power follows: a stem of another size gives another run.
    const DynoRun run = RunDyno(e);
    ASSERT_TRUE(run.completed()) << run.message;
    EngineCombination unkeyed = e;
    unkeyed.enginetype = "no such engine";
    EXPECT_NE(At(run, 7000).HP, At(RunDyno(unkeyed), 7000).HP);
  }
}

TEST(DynoModel, ReferencePointAt5000) {
  const DynoPointValues p = PointOf(Reference(), 5000);
  ExpectFigure(p.ChargeTemp, 820, 9, "T");
  ExpectFigure(p.PistonSpeed, 580, 4, "Vp");
  ExpectFigure(p.PressureDrop, 2.0807, 4, "dp");
  ExpectFigure(p.ManifoldPressure, 12.6193, 4, "pm");
  ExpectFigure(p.PressureRatio, 0.7744, 4, "r");
  ExpectFigure(p.VEPercent, 88.019, 3, "VE%");
  ExpectFigure(p.IntakeClosingCorr, 5.265, 3, "a1");
  ExpectFigure(p.ExhaustClosingCorr, -0.279, 3, "a2");
  ExpectFigure(p.VolEff, 0.90215, 5, "VE");
  ExpectFigure(p.ThermalEff, 0.30301, 5, "eta");
  ExpectFigure(p.IHP, 413.193, 3, "IHP");
  ExpectFigure(p.FHP, 64.285, 3, "FHP");
  ExpectFigure(p.HP, 348.909, 3, "HP");
  ExpectFigure(p.TQ, 366.502, 3, "TQ");
}

// The model's own constants (pi as 3.1415926, a degree as 0.017453293 rad)
// show in the later digits: the exact pi or degree moves these figures by
// 3e-7 to 5e-6. The bounds catch that and leave room for the last bits another
// compiler's rounding may change.
TEST(DynoModel, ReferenceFiguresShowTheModelsConstants) {
  const DynoSetup s = SetupOf(Reference());
  EXPECT_NEAR(s.LowLiftAreaSum, 16.817679157699477, 2e-8);
  EXPECT_NEAR(s.EffValveArea, 1.0569214172438171, 2e-9);
  const DynoPointValues p = CalcAtRPM(s, 5000, "street", "gasoline");
  EXPECT_NEAR(p.HP, 348.90867171263744, 2e-7);
  EXPECT_NEAR(p.TQ, 366.50155410293507, 2e-7);
}

TEST(DynoModel, ReferenceSweep) {
  const EngineCombination e = Reference();
  const DynoRun run = RunDyno(e);
  ASSERT_EQ(run.status, DynoRunStatus::Completed);
  EXPECT_TRUE(run.message.empty());
  ASSERT_EQ(run.points.size(), 56u);
  for (int i = 0; i < 56; ++i) EXPECT_EQ(run.points[i].rpm, 2000 + 100 * i);

  // Horsepower, torque and their table texts (cut to 6 characters, not rounded).
  struct Case { int rpm; double hp, tq; const char* hpText; const char* tqText; };
  const Case cases[] = {
      {2000, 129.725, 340.666, " 129.7", " 340.6"}, {3000, 209.494, 366.762, " 209.4", " 366.7"},
      {4000, 292.203, 383.671, " 292.2", " 383.6"}, {5000, 348.909, 366.502, " 348.9", " 366.5"},
      {6000, 347.394, 304.092, " 347.3", " 304.0"}, {7000, 274.818, 206.196, " 274.8", " 206.1"},
      {7500, 221.815, 155.333, " 221.8", " 155.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rpm);
    ExpectFigure(At(run, c.rpm).HP, c.hp, 3, "HP");
    ExpectFigure(At(run, c.rpm).TQ, c.tq, 3, "TQ");
    EXPECT_EQ(DynoValueText(At(run, c.rpm).HP), c.hpText);
    EXPECT_EQ(DynoValueText(At(run, c.rpm).TQ), c.tqText);
    // A point does not depend on the points before it.
    const DynoPointValues alone = PointOf(e, c.rpm);
    EXPECT_EQ(alone.HP, At(run, c.rpm).HP);
    EXPECT_EQ(alone.TQ, At(run, c.rpm).TQ);
  }

  const DynoPoint* bestHP = &run.points[0];
  const DynoPoint* bestTQ = &run.points[0];
  for (const DynoPoint& p : run.points) {
    if (p.HP > bestHP->HP) bestHP = &p;
    if (p.TQ > bestTQ->TQ) bestTQ = &p;
  }
  EXPECT_EQ(bestHP->rpm, 5500);
  ExpectFigure(bestHP->HP, 355.754, 3, "peak HP");
  EXPECT_EQ(bestTQ->rpm, 4200);
  ExpectFigure(bestTQ->TQ, 385.153, 3, "peak TQ");

  // The pressure ratio sits on its floor from 6800 rpm on, where the flow
  // function is the same at every point.
  const DynoSetup s = SetupOf(e);
  for (int rpm = 2000; rpm <= 7500; rpm += 100) {
    const DynoPointValues p = CalcAtRPM(s, static_cast<std::int16_t>(rpm), e.Exhaust, e.Fuel);
    if (rpm < 6800) {
      EXPECT_GT(p.PressureRatio, 0.528) << rpm;
    } else {
      EXPECT_EQ(p.PressureRatio, 0.528) << rpm;
      ExpectFigure(p.FlowFunction, 0.684731, 6, "phi");
    }
  }
}

// The limits and choices built into the model. Each case changes the reference
// combination and checks what the change must do; every one of them still runs.
TEST(DynoModel, EdgeCases) {
  const EngineCombination ref = Reference();
  const DynoRun refRun = RunDyno(ref);
  ASSERT_TRUE(refRun.completed());

  struct Case {
    const char* name;
    std::function<void(EngineCombination&)> change;
    std::function<void(const EngineCombination&, const DynoRun&)> check;
  };
  auto samePoints = [](const DynoRun& a, const DynoRun& b) {
    ASSERT_EQ(a.points.size(), b.points.size());
    for (size_t i = 0; i < a.points.size(); ++i) {
      EXPECT_EQ(a.points[i].HP, b.points[i].HP) << a.points[i].rpm;
      EXPECT_EQ(a.points[i].TQ, b.points[i].TQ) << a.points[i].rpm;
    }
  };
  auto eachPoint = [](const EngineCombination& e, const std::function<void(int, const DynoPointValues&)>& f) {
    const DynoSetup s = SetupOf(e);
    for (int rpm = 2000; rpm <= 7500; rpm += 100)
      f(rpm, CalcAtRPM(s, static_cast<std::int16_t>(rpm), e.Exhaust, e.Fuel));
  };

  const Case cases[] = {
      {"exhaust closing exactly at top dead centre",
       [](EngineCombination& e) { e.CAM = " 202/230   403/415   115/115   115    H "; },
       [&](const EngineCombination& e, const DynoRun&) {
         EXPECT_EQ(SetupOf(e).EVC, 0);
         eachPoint(e, [](int rpm, const DynoPointValues& p) { EXPECT_EQ(p.ExhaustClosingCorr, 0.1) << rpm; });
       }},
      {"intake closing and exhaust opening at bottom dead centre",
       [](EngineCombination& e) { e.CAM = " 130/130   403/415   115/115   115    H "; },
       [&](const EngineCombination& e, const DynoRun&) {
         const DynoSetup s = SetupOf(e);
         EXPECT_EQ(s.IVC, 0);
         EXPECT_EQ(s.EVO, 0);
         eachPoint(e, [](int rpm, const DynoPointValues& p) {
           EXPECT_EQ(p.IntakeClosingCorr, 0) << rpm;
           EXPECT_EQ(p.ExhaustOpeningCorr, 0) << rpm;
         });
       }},
      {"cam advanced 4 degrees",
       [](EngineCombination& e) { e.CAMADV = 4; },
       [&](const EngineCombination& e, const DynoRun& run) {
         const DynoSetup s = SetupOf(e);
         EXPECT_EQ(s.IntCenter, 111);
         EXPECT_EQ(s.ExhCenter, 119);
         EXPECT_EQ(s.IVC, 32);
         EXPECT_EQ(s.EVC, -16);
         EXPECT_EQ(s.EVO, 42);
         EXPECT_NE(run.points[30].HP, refRun.points[30].HP);
       }},
      {"carburetor so small the manifold pressure floors and power goes negative",
       [](EngineCombination& e) { e.VENTAREA = 0.3f; },
       [&](const EngineCombination& e, const DynoRun& run) {
         const DynoPointValues p = PointOf(e, 5000);
         EXPECT_GT(p.PressureDrop, 14.699);
         EXPECT_EQ(p.ManifoldPressure, 0.001);
         EXPECT_EQ(p.PressureRatio, 0.528);
         EXPECT_LT(At(run, 5000).HP, 0);
         EXPECT_LT(At(run, 5000).TQ, 0);
         EXPECT_EQ(DynoValueText(At(run, 5000).HP), "-72.11");
       }},
      {"unknown exhaust text works as race",
       [](EngineCombination& e) { e.Exhaust = "Race"; },
       [&](EngineCombination e, const DynoRun& run) {
         e.Exhaust = "race";
         samePoints(run, RunDyno(e));
         EXPECT_GT(At(run, 5000).HP, At(refRun, 5000).HP);
       }},
      {"cast exhaust lowers every volumetric efficiency by 0.92",
       [](EngineCombination& e) { e.Exhaust = "cast"; },
       [&](const EngineCombination& e, const DynoRun& run) {
         EngineCombination race = e;
         race.Exhaust = "race";
         const DynoSetup s = SetupOf(e);
         for (int rpm : {2000, 5000, 7500}) {
           const auto n = static_cast<std::int16_t>(rpm);
           const DynoPointValues c = CalcAtRPM(s, n, "cast", e.Fuel);
           const DynoPointValues r = CalcAtRPM(s, n, "race", e.Fuel);
           EXPECT_EQ(c.VolEff, r.VolEff * 0.92) << rpm;
           EXPECT_LT(c.ThermalEff, r.ThermalEff) << rpm;
         }
         EXPECT_LT(At(run, 5000).HP, At(refRun, 5000).HP);
       }},
      {"unknown port work text works as clean",
       [](EngineCombination& e) { e.Intake = "polished"; },
       [&](const EngineCombination&, const DynoRun& run) { samePoints(run, refRun); }},
      {"stock ports",
       [](EngineCombination& e) { e.Intake = "stock"; },
       [&](const EngineCombination& e, const DynoRun& run) {
         EXPECT_EQ(SetupOf(e).RunnerCoeff, static_cast<double>(0.62f) * 1.2);
         EXPECT_LT(At(run, 5000).HP, At(refRun, 5000).HP);
       }},
      {"professional port work",
       [](EngineCombination& e) { e.Intake = "prof"; },
       [&](const EngineCombination& e, const DynoRun& run) {
         EXPECT_EQ(SetupOf(e).RunnerCoeff, static_cast<double>(0.62f) * 0.89);
         EXPECT_GT(At(run, 5000).HP, At(refRun, 5000).HP);
       }},
      {"carburetor CFM has no effect",
       [](EngineCombination& e) { e.CARBCFM = 1; },
       [&](const EngineCombination&, const DynoRun& run) { samePoints(run, refRun); }},
      {"methanol",
       [](EngineCombination& e) { e.Fuel = "methanol"; },
       [&](const EngineCombination& e, const DynoRun& run) {
         // Same air, same efficiencies: only the fuel's figures change.
         const DynoPointValues m = PointOf(e, 5000);
         const DynoPointValues g = PointOf(ref, 5000);
         EXPECT_EQ(m.VolEff, g.VolEff);
         EXPECT_NEAR(m.IHP / g.IHP, (12.43 / 13489) / (26.39 / 30540), 1e-12);
         EXPECT_EQ(m.FHP, g.FHP);
         EXPECT_NE(At(run, 5000).HP, At(refRun, 5000).HP);
       }},
      {"chamber with a tenth is read without it",
       [](EngineCombination& e) { e.HEAD = "  57.7 cc        2.02         1.60 #190        .547"; },
       [&](const EngineCombination& e, const DynoRun&) { EXPECT_EQ(SetupOf(e).ChamberCC, 57); }},
      {"three-digit chamber",
       [](EngineCombination& e) { e.HEAD = " 118.0 cc        2.19         1.88 #118        .55"; },
       [&](const EngineCombination& e, const DynoRun&) {
         EXPECT_EQ(SetupOf(e).ChamberCC, 118);
         EXPECT_EQ(SetupOf(e).ValveDia, 2.19);
       }},
      {"engine type outside the keys has no valve stem",
       [](EngineCombination& e) {
         e.enginetype = "sb chevy - small journal";
         e.HEAD = "  64.0 cc        1.50         1.28 small       .547";
         e.CAM = " 202/206   600/600   115/115   115    H ";
       },
       [&](const EngineCombination& e, const DynoRun&) {
         const DynoSetup s = SetupOf(e);
         EXPECT_EQ(s.StemDia, 0);
         // The port of the 1.50 valve, 1.388 in., whole: pi/4 x 1.388^2 = 1.51310
         // sq. in. The lift 0.05 + 0.275 (1 - cos x) is above the intermediate
         // regime's top, 0.38481 in. without the stem, from degree 57.55 to
         // 144.45: 87 degrees.
         EXPECT_EQ(s.PortDegrees, 87);
         EXPECT_NEAR(s.PortAreaSum, 131.64006, 1e-5);
         // The intermediate regime reaches higher without the stem.
         EngineCombination keyed = e;
         keyed.enginetype = "SB Chevy - small journal";
         EXPECT_LT(s.PortDegrees, SetupOf(keyed).PortDegrees);
       }},
      {"a duration of a fraction of a degree divides by the duration itself",
       [](EngineCombination& e) { e.CAM = " 9.5/206   403/415   115/115   115    H "; },
       [&](const EngineCombination& e, const DynoRun&) {
         const DynoSetup s = SetupOf(e);
         EXPECT_EQ(s.IntDur, 9.5);
         // Degrees 1 to 9 of the 9.5: the lift is under 0.112 in. at the first
         // and the last (S1 0.63452) and in the intermediate regime between
         // (S2 10.16778). (10.80230 / 9.5)^0.4 = 1.05273; divided by the 9
         // degrees summed it would be 1.07575.
         EXPECT_EQ(s.LowLiftDegrees, 2);
         EXPECT_EQ(s.MidLiftDegrees, 7);
         EXPECT_EQ(s.PortDegrees, 0);
         EXPECT_NEAR(s.LowLiftAreaSum, 0.63452, 1e-5);
         EXPECT_NEAR(s.MidLiftAreaSum, 10.16778, 1e-5);
         EXPECT_NEAR(s.EffValveArea, 1.05273, 1e-5);
       }},
      {"a small lift stays in the low-lift regime",
       [](EngineCombination& e) {
         e.CAM = " 202/206   150/150   115/115   115    H ";
         e.ROCKER = 1.0f;
       },
       [&](const EngineCombination& e, const DynoRun&) {
         const DynoSetup s = SetupOf(e);
         EXPECT_NEAR(s.MaxLift, 0.1, 1e-12);
         EXPECT_EQ(s.LowLiftDegrees, 202);
         EXPECT_EQ(s.MidLiftAreaSum + s.PortAreaSum, 0);
       }},
      {"a large lift over a small valve reaches the port limit",
       [](EngineCombination& e) {
         e.HEAD = "  64.0 cc        1.50         1.28 small       .547";
         e.CAM = " 202/206   600/600   115/115   115    H ";
       },
       [&](const EngineCombination& e, const DynoRun&) {
         const DynoSetup s = SetupOf(e);
         // The port of the 1.50 valve around the 0.343 stem: pi/4 (1.388^2 -
         // 0.343^2) = 1.42070 sq. in. at each of the 91 degrees from 55.09 to
         // 146.91, where the lift 0.05 + 0.275 (1 - cos x) is above 0.36413 in.
         EXPECT_EQ(s.LowLiftDegrees, 45);
         EXPECT_EQ(s.MidLiftDegrees, 66);
         EXPECT_EQ(s.PortDegrees, 91);
         EXPECT_NEAR(s.PortAreaSum, 129.28395, 1e-5);
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineCombination e = ref;
    c.change(e);
    const DynoRun run = RunDyno(e);
    ASSERT_EQ(run.status, DynoRunStatus::Completed) << run.message;
    ASSERT_EQ(run.points.size(), 56u);
    for (const DynoPoint& p : run.points) {
      EXPECT_TRUE(std::isfinite(p.HP) && std::isfinite(p.TQ)) << p.rpm;
    }
    c.check(e, run);
  }
}

TEST(DynoGuards, ShortBlockFormedOnceInSinglePrecision) {
  // 1.75 + 1.6f + 5.65f is a little over 9 in double precision but rounds to
  // 9 in single: the deck of 9 is high enough, for the warning and the dyno alike.
  EXPECT_FALSE(DeckTooShort(3.5f, 1.6f, 5.65f, 9.0f));
  EXPECT_TRUE(DeckTooShort(3.5f, 1.6f, 5.65f, 8.999999f));
  // The reference short block stands 9.0 against a 9.025 deck.
  EXPECT_FALSE(DeckTooShort(3.48f, 1.56f, 5.7f, 9.025f));
  EXPECT_FALSE(DeckTooShort(3.48f, 1.56f, 5.7f, 9.0f));
  EXPECT_TRUE(DeckTooShort(3.48f, 1.56f, 5.7f, 8.99f));

  EngineCombination e = Reference();
  e.DECK = 8.99f;
  EXPECT_TRUE(DeckTooShort(e));
  e.HEAD.clear();  // the short block is tested first
  const DynoRun run = RunDyno(e);
  EXPECT_EQ(run.status, DynoRunStatus::ShortBlock);
  EXPECT_EQ(run.message, "You need to select a different short block combination for this engine to run.");
  EXPECT_TRUE(run.points.empty());
  EXPECT_STREQ(kDynoProblemTitle, "Problem");
}

TEST(DynoGuards, IncompleteCombinationRunsNothingSilently) {
  const std::function<void(EngineCombination&)> changes[] = {
      [](EngineCombination& e) { e.HEAD.clear(); },  [](EngineCombination& e) { e.CAM.clear(); },
      [](EngineCombination& e) { e.STROKE = 0; },    [](EngineCombination& e) { e.ROD = 0; },
      [](EngineCombination& e) { e.CH = 0; },        [](EngineCombination& e) { e.CARBCFM = 0; },
      [](EngineCombination& e) { e.HEAT = 0; },
      // None of the five is 0, but their single-precision product is.
      [](EngineCombination& e) {
        e.CH = 1e-20f;
        e.CARBCFM = 1e-20f;
        e.HEAT = 1e-10f;
      },
  };
  int i = 0;
  for (const auto& change : changes) {
    EngineCombination e = Reference();
    change(e);
    EXPECT_EQ(CheckDynoGuards(ReadDynoInputs(e)), DynoGuard::Incomplete) << i;
    const DynoRun run = RunDyno(e);
    EXPECT_EQ(run.status, DynoRunStatus::Incomplete) << i;
    EXPECT_TRUE(run.message.empty()) << i;
    EXPECT_TRUE(run.points.empty()) << i;
    ++i;
  }
  EXPECT_EQ(CheckDynoGuards(ReadDynoInputs(Reference())), DynoGuard::Pass);
  // Small values whose product stays above 0 pass on to the model.
  EngineCombination small = Reference();
  small.CARBCFM = 1e-20f;
  EXPECT_EQ(CheckDynoGuards(ReadDynoInputs(small)), DynoGuard::Pass);
}

// Inputs the model cannot compute, or would turn into made-up figures: each run
// is refused with a message before its first point (or stopped at the point it
// cannot compute), and no figure comes out at all.
TEST(DynoGuards, ImpossibleInputsAreRefused) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(EngineCombination&)> change;
    const char* message;  // the whole message shown
  };
  const Case cases[] = {
      {"bore 0", [](EngineCombination& e) { e.BORE = 0; },
       "Your engine's bore is 0 or less.  You need to select a different bore and stroke for this engine to run."},
      {"negative bore", [](EngineCombination& e) { e.BORE = -4; },
       "Your engine's bore is 0 or less.  You need to select a different bore and stroke for this engine to run."},
      {"negative stroke", [](EngineCombination& e) { e.STROKE = -3.48f; },
       "Your engine's stroke is 0 or less.  "
       "You need to select a different bore and stroke for this engine to run."},
      {"cam row of blanks", [](EngineCombination& e) { e.CAM = std::string(40, ' '); },
       "Your camshaft's intake duration is 0 or less.  "
       "You need to select a different camshaft for this engine to run."},
      {"negative intake duration", [](EngineCombination& e) { e.CAM = " -20/206   403/415   115/115   115    H "; },
       "Your camshaft's intake duration is 0 or less.  "
       "You need to select a different camshaft for this engine to run."},
      {"short cam row", [](EngineCombination& e) { e.CAM = " "; },
       "Your camshaft's intake duration is 0 or less.  "
       "You need to select a different camshaft for this engine to run."},
      {"no intake lift", [](EngineCombination& e) { e.CAM = " 202/206     0/415   115/115   115    H "; },
       "Your camshaft's intake lift is 0 or less.  You need to select a different camshaft for this engine to run."},
      {"rocker ratio 0", [](EngineCombination& e) { e.ROCKER = 0; },
       "Your rocker ratio is 0 or less.  You need to select a different rocker ratio for this engine to run."},
      {"negative rocker ratio", [](EngineCombination& e) { e.ROCKER = -1.5f; },
       "Your rocker ratio is 0 or less.  You need to select a different rocker ratio for this engine to run."},
      {"valve flow coefficient 0", [](EngineCombination& e) { e.VCD = 0; },
       "Your cylinder heads' valve flow coefficient is 0 or less, or more than 1.  "
       "You need to select different cylinder heads for this engine to run."},
      {"valve flow coefficient above 1", [](EngineCombination& e) { e.VCD = 1.2f; },
       "Your cylinder heads' valve flow coefficient is 0 or less, or more than 1.  "
       "You need to select different cylinder heads for this engine to run."},
      {"negative valve flow coefficient", [](EngineCombination& e) { e.VCD = -0.5f; },
       "Your cylinder heads' valve flow coefficient is 0 or less, or more than 1.  "
       "You need to select different cylinder heads for this engine to run."},
      {"valve too small for its seat",
       [](EngineCombination& e) { e.HEAD = "  68.0 cc         .60         1.60 #190        .547"; },
       "Your cylinder heads' intake valve is too small for its seat.  "
       "You need to select different cylinder heads for this engine to run."},
      {"head row without a valve", [](EngineCombination& e) { e.HEAD = "  68.0 cc"; },
       "Your cylinder heads' intake valve is too small for its seat.  "
       "You need to select different cylinder heads for this engine to run."},
      {"no clearance volume",
       [](EngineCombination& e) {
         e.HEAD = "   0.0 cc        2.02         1.60 #190        .547";
         e.VOLP = 20;
       },
       "Your engine has no room left above the piston at top dead center.  "
       "You need to select different pistons, rods or cylinder heads for this engine to run."},
      {"venturi area 0", [](EngineCombination& e) { e.VENTAREA = 0; },
       "Your carburetor's venturi area or your manifold's plenum coefficient is 0 or less.  "
       "You need to select a different carburetor or intake manifold for this engine to run."},
      {"plenum coefficient 0", [](EngineCombination& e) { e.PLNMCOEFF = 0; },
       "Your carburetor's venturi area or your manifold's plenum coefficient is 0 or less.  "
       "You need to select a different carburetor or intake manifold for this engine to run."},
      {"negative venturi area", [](EngineCombination& e) { e.VENTAREA = -2.58f; },
       "Your carburetor's venturi area or your manifold's plenum coefficient is 0 or less.  "
       "You need to select a different carburetor or intake manifold for this engine to run."},
      {"negative carburetor loss", [](EngineCombination& e) { e.CCD = -0.586f; },
       "Your carburetor's flow-loss coefficient is less than 0.  "
       "You need to select a different carburetor for this engine to run."},
      {"negative runner loss", [](EngineCombination& e) { e.RCD = -0.62f; },
       "Your intake manifold's runner loss coefficient is less than 0.  "
       "You need to select a different intake manifold for this engine to run."},
      {"charge temperature 0", [](EngineCombination& e) { e.HEAT = -1060; },
       "Your intake manifold heats the intake charge to a temperature of 0 or less.  "
       "You need to select a different intake manifold for this engine to run."},
      {"charge temperature below 0", [](EngineCombination& e) { e.HEAT = -5000; },
       "Your intake manifold heats the intake charge to a temperature of 0 or less.  "
       "You need to select a different intake manifold for this engine to run."},
      {"unknown fuel", [](EngineCombination& e) { e.Fuel = "diesel"; },
       "Your fuel is neither gasoline nor methanol.  You need to select a fuel for this engine to run."},
      {"no fuel", [](EngineCombination& e) { e.Fuel.clear(); },
       "Your fuel is neither gasoline nor methanol.  You need to select a fuel for this engine to run."},
      {"intake duration under one degree",
       [](EngineCombination& e) { e.CAM = " .5 /206   403/415   115/115   115    H "; },
       "Your intake valve opens no flow area over the camshaft's intake duration.  "
       "You need to select a different camshaft or cylinder heads for this engine to run."},
      {"valve area beyond the piston area (pressure ratio above 1)",
       [](EngineCombination& e) { e.BORE = 0.5f; },
       "Your intake valve is too large for your engine's bore.  "
       "You need to select a different bore or cylinder heads for this engine to run."},
      {"infinite heat", [inf](EngineCombination& e) { e.HEAT = inf; },
       "Your engine combination holds a number that cannot be used.  "
       "You need to select different parts for this engine to run."},
      {"valve flow coefficient not a number", [nan](EngineCombination& e) { e.VCD = nan; },
       "Your engine combination holds a number that cannot be used.  "
       "You need to select different parts for this engine to run."},
      {"no air drawn at speed",
       [](EngineCombination& e) {
         e.VENTAREA = 0.3f;
         e.CAM = " 130/206   403/415   115/140   115    H ";
       },
       "Your engine draws no air at 4500 RPM.  You need to select different parts for this engine to run."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineCombination e = Reference();
    c.change(e);
    const DynoRun run = RunDyno(e);
    EXPECT_EQ(run.status, DynoRunStatus::Refused);
    EXPECT_TRUE(run.points.empty());
    EXPECT_EQ(run.message, c.message);
  }
}

TEST(DynoGuards, ReferenceInputsPassTheChecks) {
  const EngineCombination e = Reference();
  const DynoInputs in = ReadDynoInputs(e);
  EXPECT_EQ(CheckDynoModel(in, PrepareDynoModel(in), e.Fuel), "");
  EngineCombination m = e;
  m.Fuel = "methanol";
  EXPECT_TRUE(RunDyno(m).completed());
  // The ideal valve: no loss across it, all of the area flows.
  m.VCD = 1;
  EXPECT_TRUE(RunDyno(m).completed());
  // A carburetor and runners without any flow loss: the lowest coefficients run.
  m = e;
  m.CCD = 0;
  EXPECT_TRUE(RunDyno(m).completed()) << RunDyno(m).message;
  m.RCD = 0;
  EXPECT_TRUE(RunDyno(m).completed()) << RunDyno(m).message;
}
