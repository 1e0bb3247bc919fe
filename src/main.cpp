// Plemvar: build an American V8 and run it on the dyno.
#include <QApplication>
#include <cstdio>

#include "shop/gui/camtools.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/printer.h"

namespace {

// Qt ends the program with a plugin error and an abort when no display can be
// reached. Without any display named (and no platform chosen by hand) say so
// plainly and stop.
bool NoDisplayNamed() {
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (NoDisplayNamed()) {
    std::fputs(
        "Plemvar needs a display: start it from an X or Wayland desktop session "
        "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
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
