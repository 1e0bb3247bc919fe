// File > New, Open, Save, Delete and Exit, and the printed combination sheet.
#include "app/gui/main_window.h"

namespace plemvar {

void MainWindow::mnuNew_Click() {}
void MainWindow::mnuOpen_Click() {}
void MainWindow::mnuSave_Click() {}
void MainWindow::mnuDelete_Click() {}
void MainWindow::mnuExit_Click() {}
void MainWindow::btnPrint_Click() {}

}  // namespace plemvar
