// Plemvar: build an American V8 and run it on the dyno.
#include <QApplication>
#include <QIcon>

#include "shop/gui/camtools.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/printer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Plemvar");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QString::fromStdString(ui::picturePath("plemvar.png"))));
  // The toolkit window is created first; its load step opens the main window.
  plemvar::camtools();
  int rc = QApplication::exec();
  ui::printer().killDoc();
  ui::destroyAllForms();
  return rc;
}
