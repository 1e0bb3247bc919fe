#include "shop/gui/machine_shop.h"

#include "app/gui/main_window.h"

namespace plemvar {

MachineShopWindow& ms() { return ui::formInstance<MachineShopWindow>(); }

MachineShopWindow::MachineShopWindow() : ui::Form("ms", "Machine Shop", 5940, 5610, ui::Form::Style{}) {}

void MainWindow::btnCustom_Click() {}

}  // namespace plemvar
