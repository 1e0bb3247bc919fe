#include "camhelp/gui/cam_select.h"

namespace plemvar {

CamSelectWindow& CamSelect() { return ui::formInstance<CamSelectWindow>(); }

CamSelectWindow::CamSelectWindow() : ui::Form("CamSelect", "Camshaft Selector", 5940, 4200, ui::Form::Style{}) {}

}  // namespace plemvar
