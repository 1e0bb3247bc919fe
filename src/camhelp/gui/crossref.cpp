#include "camhelp/gui/crossref.h"

#include "app/gui/main_window.h"
#include "ui/responder.h"

namespace plemvar {

CrossRefWindow& crossref() { return ui::formInstance<CrossRefWindow>(); }

CrossRefWindow::CrossRefWindow()
    : ui::Form("crossref", "Camshaft Cross Reference", 7200, 6000, ui::Form::Style{}) {
  setRefillsOnPaint(true);
}

// Every repaint copies the main window's engine type; with none chosen the
// window says so and hides itself.
void CrossRefWindow::onPaint() {
  CrossRefEngineType = Form1().enginetype;
  if (CrossRefEngineType.empty()) {
    ui::MsgBox("You must first select an engine", "Error");
    hide();
  }
}

}  // namespace plemvar
