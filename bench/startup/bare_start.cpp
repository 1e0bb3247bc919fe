// The bare program of the start-up comparison: a maximized main window with
// a label and a text box, nothing else.
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

#include "first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const startbench::Mode mode = startbench::ModeOf(argc, argv);
  startbench::FirstFrame frame([mode] {
    if (mode == startbench::Mode::Frame) startbench::Report();
    startbench::Settle(startbench::kSettleMs, [] { startbench::Report(); });
  });
  QMainWindow w;
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(new QLabel("Label"));
  layout->addWidget(new QLineEdit);
  layout->addStretch();
  w.setCentralWidget(central);
  w.showMaximized();
  return QApplication::exec();
}
