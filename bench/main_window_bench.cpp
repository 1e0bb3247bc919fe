// Start-up cost of the program's own work: the main window built, loaded and
// shown (offscreen), then one summary refresh.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/gui/main_window.h"
#include "shop/gui/camtools.h"
#include "ui/form.h"

static void BM_MainWindowStartUp(benchmark::State& state) {
  for (auto _ : state) {
    plemvar::camtools();
    plemvar::Form1().UpdateSum();
    state.PauseTiming();
    ui::destroyAllForms();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

// Without a file, and with a file's path under "File Name:" (unchanged from
// one refresh to the next, as it mostly is).
static void BM_UpdateSum(benchmark::State& state) {
  auto& w = plemvar::Form1();
  if (state.range(0)) w.Lfile = "/home/user/engines/big_block_454_solid_roller_aluminum_heads_race.plm";
  w.BORE = 4.0f;
  w.STROKE = 3.48f;
  w.HEAD = "  76.0 cc        1.94         1.50";
  w.enginetype = "SB Chevy - big journal";
  w.CH = 1.56f;
  w.ROD = 5.7f;
  for (auto _ : state) w.UpdateSum();
  ui::destroyAllForms();
}
BENCHMARK(BM_UpdateSum)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
