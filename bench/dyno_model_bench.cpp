// Speed of a dyno run on a 350 small-block Chevy: the whole run as the dyno
// window asks for it (inputs, guards, checks, constants, 56 points), and the
// 56-point sweep alone on prepared constants. Goal: well under 50 us a run.
#include <benchmark/benchmark.h>

#include "dyno/dyno_model.h"
#include "reference_engine.h"

namespace {

plemvar::EngineCombination Reference() { return plemvar::reference::Engine(); }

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
