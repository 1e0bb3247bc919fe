#include "shop/gui/camtools.h"

#include "app/gui/main_window.h"

namespace plemvar {

CamToolsWindow& camtools() { return ui::formInstance<CamToolsWindow>(); }

namespace {
ui::Form::Style ToolStyle() {
  ui::Form::Style s;
  s.minMaxBoxes = false;
  s.hasLeftTop = true;
  s.left = 1590;
  s.top = 1275;
  return s;
}
}  // namespace

CamToolsWindow::CamToolsWindow() : ui::Form("camtools", "Camshaft Timing Toolkit", 5940, 5610, ToolStyle()) {}

// The program starts here: the toolkit is the first window created; its load
// step shows the main window and then hides the toolkit again.
void CamToolsWindow::onLoad() {
  Form1().show();
  hide();
}

void MainWindow::btnCamTime_Click() { camtools().show(); }

}  // namespace plemvar
