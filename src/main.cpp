// Plemvar: build an American V8 and run it on the dyno.
#include <QApplication>

#include "shop/gui/camtools.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "ui/process.h"

int main(int argc, char** argv) {
  ui::prepareProcess();
  // Ends the program with a plain message when there is no display to use.
  const std::unique_ptr<QApplication> app = ui::openApplication(argc, argv);
  QApplication::setApplicationName("Plemvar");
  QApplication::setQuitOnLastWindowClosed(false);
  ui::setProgramIcon();
  // The toolkit window is created first; its load step opens the main window.
  plemvar::camtools();
  int rc = QApplication::exec();
  ui::printer().killDoc();
  ui::destroyAllForms();
  return rc;
}
