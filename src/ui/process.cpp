#include "ui/process.h"

#include <QApplication>
#include <QByteArray>
#include <QScreen>
#include <QString>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// Why the display cannot be used, as far as the program can tell (the
// toolkit's own messages say more): the platform named by hand could not be
// started, or the display named could not be opened; or either started
// without a screen to show a window on.
std::string WhyNotUsable(bool noScreen) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    return "the platform named, QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM").toStdString() +
           (noScreen ? ", has no screen" : ", could not be started");
  return "the display named, " + NamedDisplays() + (noScreen ? ", has no screen" : ", could not be opened");
}

// The error output while the toolkit opens the display. Everything said there
// meanwhile (the toolkit's warnings, and what the system libraries under it
// write straight to the error output) is held in a file of its own: when the
// display cannot be used, it follows the program's plain message as the
// reason; otherwise it is handed on as it came.
struct HeldErrorOutput {
  int errorOutput = -1;  // the real error output, while held
  std::FILE* held = nullptr;

  void hold() {
    held = std::tmpfile();
    if (!held) return;
    std::fflush(stderr);
    errorOutput = ::dup(STDERR_FILENO);
    if (errorOutput < 0 || ::dup2(::fileno(held), STDERR_FILENO) < 0) {
      if (errorOutput >= 0) ::close(errorOutput);
      errorOutput = -1;
      std::fclose(held);
      held = nullptr;
    }
  }
  // Gives the error output back; what was said meanwhile is still held.
  void giveBack() {
    if (errorOutput < 0) return;
    std::fflush(stderr);
    ::dup2(errorOutput, STDERR_FILENO);
    ::close(errorOutput);
    errorOutput = -1;
  }
  // Writes what was held to the error output, as it came.
  void handOn() {
    giveBack();
    if (!held) return;
    std::rewind(held);
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, held)) > 0;) std::fwrite(chunk, 1, n, stderr);
    std::fflush(stderr);
    std::fclose(held);
    held = nullptr;
  }
};
HeldErrorOutput g_opening;

// The toolkit's messages while it opens the display go to the held error
// output, in the form the toolkit gives them.
void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::string line = qFormatLogMessage(type, context, text).toStdString();
  while (!line.empty() && line.back() == '\n') line.pop_back();
  line += '\n';
  if (type != QtFatalMsg) {
    std::fputs(line.c_str(), stderr);
    return;
  }
  // The toolkit found no platform it could start: it would abort next. The
  // program's plain message comes first, then the toolkit's reason.
  g_opening.giveBack();
  SayNoDisplay(WhyNotUsable(false));
  g_opening.handOn();
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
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
  g_opening.hold();
  const QtMessageHandler before = qInstallMessageHandler(WhileOpening);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(before);
  // A platform that started without a screen (a frame buffer that is not
  // there) has nowhere to show a window: the toolkit would abort at the first.
  const bool noScreen = QGuiApplication::primaryScreen() == nullptr;
  g_opening.giveBack();
  if (noScreen) SayNoDisplay(WhyNotUsable(true));
  g_opening.handOn();
  if (noScreen) std::_Exit(1);
  return app;
}

}  // namespace ui
