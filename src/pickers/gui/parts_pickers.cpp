#include "pickers/gui/parts_pickers.h"

#include "app/gui/main_window.h"

namespace plemvar {

void MainWindow::btnCarbs_Click() {}
void MainWindow::btnCams_Click() {}
void MainWindow::btnPistons_Click() {}
void MainWindow::btnMan_Click() {}
void MainWindow::btnRods_Click() {}
void MainWindow::btnHeads_Click() {}

}  // namespace plemvar
