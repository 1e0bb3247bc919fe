// Speed of a dyno run on a 350 small-block Chevy: the whole run as the dyno
// window asks for it (inputs, guards, checks, constants, 56 points), and the
// 56-point sweep alone on prepared constants. Goal: well under 50 us a run.
#include <benchmark/benchmark.h>

#include "dyno/dyno_model.h"

namespace {

plemvar::EngineCombination Reference() {
  plemvar::EngineCombination e;
  e.enginetype = "SB Chevy - small journal";
  e.BORE = 4.0f;
  e.STROKE = 3.48f;
  e.DECK = 9.025f;
  e.GASKET = 0.022f;
  e.ROD = 5.7f;
  e.CH = 1.56f;
  e.VOLP = -5.0f;
  e.ROCKER = 1.5f;
  e.HEAD = "  68.0 cc        2.02         1.60 #190        .547";
  e.VCD = 0.547f;
  e.CAM = " 202/206   403/415   115/115   115    H ";
  e.HEAT = 1450;
  e.RCD = 0.62f;
  e.PLNMCOEFF = 1.0f;
  e.CCD = 0.586f;
  e.VENTAREA = 2.5802f;
  e.CARBCFM = 600;
  e.Intake = "clean";
  e.Exhaust = "street";
  e.Fuel = "gasoline";
  return e;
}

void BM_DynoRun(benchmark::State& state) {
  const plemvar::EngineCombination e = Reference();
  for (auto _ : state) {
    plemvar::DynoRun run = plemvar::RunDyno(e);
    benchmark::DoNotOptimize(run.points.data());
  }
}
BENCHMARK(BM_DynoRun)->Unit(benchmark::kMicrosecond);

void BM_DynoSweep(benchmark::State& state) {
  const plemvar::EngineCombination e = Reference();
  const plemvar::DynoSetup s = plemvar::PrepareDynoModel(plemvar::ReadDynoInputs(e));
  for (auto _ : state) {
    plemvar::DynoRun run = plemvar::SweepDyno(s, e.Exhaust, e.Fuel);
    benchmark::DoNotOptimize(run.points.data());
  }
}
BENCHMARK(BM_DynoSweep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
