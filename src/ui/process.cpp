#include "ui/process.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace ui {
namespace {

// Does nothing: the write that went past the limit fails with EFBIG and the
// program's own check of that write reports it. A handler rather than an
// ignored signal, so that programs started from here get the usual default.
extern "C" void FileTooLarge(int) {}

void SayNoDisplay(const std::string& why) {
  const std::string text =
      "Plemvar needs a display: start it from an X or Wayland desktop session (" + why + ").\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

// Which display the environment names, as the user set it.
std::string NamedDisplays() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) continue;
    if (!named.empty()) named += " and ";
    named += std::string(name) + "=" + value.toStdString();
  }
  return named;
}

// The toolkit's messages while it opens the display: kept back, so that a
// display that cannot be reached gives the program's plain message alone, and
// handed on as they were once the display is open.
struct HeldMessage {
  QtMsgType type;
  const char *file, *function, *category;
  int line;
  QString text;
};
std::vector<HeldMessage> g_held;

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    g_held.push_back({type, context.file, context.function, context.category, context.line, text});
    return;
  }
  // The toolkit found no platform it could start: it would abort next.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    SayNoDisplay("the platform named, QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM").toStdString() +
                 ", cannot be started");
  else
    SayNoDisplay("the display named, " + NamedDisplays() + ", cannot be reached");
  std::_Exit(1);
}

}  // namespace

void prepareProcess() {
  struct sigaction action {};
  action.sa_handler = FileTooLarge;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGXFSZ, &action, nullptr);
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    SayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    std::exit(1);
  }
  const QtMessageHandler before = qInstallMessageHandler(WhileOpening);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(before);
  for (const HeldMessage& m : g_held) before(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
  g_held.clear();
  return app;
}

}  // namespace ui
