// The dyno window's tests start the program, put a complete 350 small-block
// Chevy into the main window's combination and open the "Dyno Run" window
// the way the Dyno Room button does.
#pragma once

#include <string>
#include <vector>

#include "app/gui/main_window.h"
#include "dyno/dyno_model.h"
#include "dyno/gui/analysis.h"
#include "gui_test.h"
#include "reference_engine.h"
#include "shop/gui/camtools.h"

namespace dynotest {

// The reference combination of the dyno model's tests, with the makers and
// the manifold name the Dyno Room button's parts check asks for.
inline void SetReference(plemvar::EngineCombination& e) {
  plemvar::reference::SetRunInputs(e);
  plemvar::reference::SetMakers(e);
  e.Barrels = 4;
  e.ManBarrels = 4;
}

// A small engine whose horsepower stays under 35 up to 2300 rpm.
inline void SetSmallEngine(plemvar::EngineCombination& e) {
  e.BORE = 2.0f;
  e.HEAD = "  20.0 cc        1.20         1.00 #190        .547";
}

class DynoTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    plemvar::camtools();
    SetReference(main());
    main().UpdateSum();
    main().frmEnable();  // lights the Dyno Room
  }
  plemvar::MainWindow& main() { return plemvar::Form1(); }
  plemvar::AnalysisWindow& dyno() { return plemvar::analysis(); }
  plemvar::AnalysisWindow::Controls& k() { return plemvar::analysis().c(); }
  // The Dyno Room button.
  void openDyno() { main().c().btnAnalGraph.click(); }
  // The user comes back to the dyno window.
  void activate() { dyno().fireActivate(); }
  const std::vector<ui::DrawOp>& ops() { return k().surface.ops(); }
  std::vector<ui::DrawOp> linesIn(ui::Rgb color) {
    std::vector<ui::DrawOp> out;
    for (const auto& op : ops())
      if (op.kind == ui::DrawOp::Kind::Line && op.color == color) out.push_back(op);
    return out;
  }
  bool comparisonShown() {
    for (ui::Label* l : k().comparison)
      if (l->visible() != k().comparison[0]->visible()) ADD_FAILURE() << l->name() << " differs";
    return k().comparison[0]->visible();
  }
  // The run as the model gives it for the main window's combination.
  plemvar::DynoRun modelRun() { return plemvar::RunDyno(main()); }
};

// The graph's y of a value.
inline float PlotY(double v) { return static_cast<float>(512.5 - 0.625 * v); }

}  // namespace dynotest
