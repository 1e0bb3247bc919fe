// Speed of one whole run of the "Dyno Run" window, offscreen: the activation
// (comparison captions, baseline button, clearing the surface) and the run
// (inputs, guards, model, axes, grid, curves against the previous run,
// tables and value labels). Goal: under 5 ms a run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include "app/gui/main_window.h"
#include "dyno/gui/analysis.h"
#include "shop/gui/camtools.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "reference_engine.h"

namespace {

// A 350 small-block Chevy with every part the Dyno Room asks for.
void SetReference(plemvar::EngineCombination& e) {
  plemvar::reference::SetRunInputs(e);
  plemvar::reference::SetMakers(e);
}

plemvar::AnalysisWindow& OpenDyno() {
  plemvar::camtools();  // the program's start-up: the main window opens
  SetReference(plemvar::Form1());
  plemvar::Form1().UpdateSum();
  plemvar::Form1().frmEnable();
  plemvar::Form1().btnAnalGraph_Click();
  return plemvar::analysis();
}

// One activation of the window: a whole run with its drawing.
void BM_DynoWindowRun(benchmark::State& state) {
  plemvar::AnalysisWindow& w = OpenDyno();
  for (auto _ : state) {
    w.fireActivate();
    benchmark::DoNotOptimize(w.c().surface.ops().data());
  }
  ui::destroyAllForms();
}
BENCHMARK(BM_DynoWindowRun)->Unit(benchmark::kMillisecond);

// The same with the window's queued events handled after each run, as the
// event loop does before the next user action.
void BM_DynoWindowRunAndEvents(benchmark::State& state) {
  plemvar::AnalysisWindow& w = OpenDyno();
  for (auto _ : state) {
    w.fireActivate();
    QCoreApplication::processEvents();
  }
  ui::destroyAllForms();
}
BENCHMARK(BM_DynoWindowRunAndEvents)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ui::printer().killDoc();
  return 0;
}
