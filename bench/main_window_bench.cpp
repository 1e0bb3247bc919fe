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

static void BM_UpdateSum(benchmark::State& state) {
  auto& w = plemvar::Form1();
  w.BORE = 4.0f;
  w.STROKE = 3.48f;
  w.HEAD = "  76.0 cc        1.94         1.50";
  w.enginetype = "SB Chevy - big journal";
  w.CH = 1.56f;
  w.ROD = 5.7f;
  for (auto _ : state) w.UpdateSum();
  ui::destroyAllForms();
}
BENCHMARK(BM_UpdateSum)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
