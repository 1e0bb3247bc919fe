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

namespace {

// A 350 small-block Chevy with every part the Dyno Room asks for.
void SetReference(plemvar::EngineCombination& e) {
  e.engine = "Chevy";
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
  e.CamMfg = "Crane";
  e.CarbMfg = "Holley";
  e.PistonMfg = "TRW";
  e.RodMfg = "OEM";
  e.HeadMfg = "OEM";
  e.ManMfg = "Edelbrock";
  e.Manifold = "Performer";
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
