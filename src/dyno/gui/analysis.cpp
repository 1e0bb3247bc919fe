#include "dyno/gui/analysis.h"

namespace plemvar {

AnalysisWindow& analysis() { return ui::formInstance<AnalysisWindow>(); }

namespace {
ui::Form::Style DynoStyle() {
  ui::Form::Style s;
  s.maximized = true;
  return s;
}
}  // namespace

AnalysisWindow::AnalysisWindow() : ui::Form("analysis", "Dyno Run", 9600, 6900, DynoStyle()) {}

void AnalysisWindow::Calc_and_Draw() { ++runs; }

}  // namespace plemvar
