#include "ui/process.h"

#include <QApplication>
#include <QByteArray>
#include <QScreen>
#include <QString>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ui {
namespace {

// Does nothing: the write that went past the limit fails with EFBIG and the
// program's own check of that write reports it. A handler rather than an
// ignored signal, so that programs started from here get the usual default.
extern "C" void FileTooLarge(int) {}

// Opens the null device as each of the standard input, output and error
// output the program was started without (`plemvar 2>&-`). Left closed, its
// number would go to the first file or connection the program opens, and
// what the program or a library under it writes to the error output would go
// into that: into the connection to the X server, which takes it for requests
// while the program waits for ever for an answer. Where the null device
// cannot be opened (a chroot or a container without /dev/null), an empty
// memory file sealed against any change takes the number instead: reading it
// ends at once and writing to it fails, which harms nothing. Taken in order,
// the lower ones are open by then, so each gets the number that is missing.
// Should neither be had, the program says so, where it still can, and ends.
void OpenMissingStandardDescriptors() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    if (::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) == fd) continue;
    const std::string nullFailed = std::strerror(errno);
    const int empty = ::memfd_create("plemvar-empty", MFD_ALLOW_SEALING);
    if (empty == fd &&
        ::fcntl(empty, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0)
      continue;
    const char* which = fd == STDIN_FILENO ? "input" : fd == STDOUT_FILENO ? "output" : "error output";
    const std::string text = "Plemvar cannot start: its standard " + std::string(which) +
                             " is closed, and neither /dev/null (" + nullFailed + ") nor an empty memory file (" +
                             std::strerror(errno) + ") can take its place.\n";
    if (::write(STDERR_FILENO, text.data(), text.size()) < 0) {
      // Closed itself: nowhere to say it.
    }
    std::_Exit(1);
  }
}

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

// The toolkit's last word when it could start no platform gives its reason,
// then advice for a broken installation ("Reinstalling the application may
// fix this problem.") and the platforms it has: advice that misleads where
// the display is what failed. The reason alone is kept.
QString WithoutAdvice(const QString& text) {
  const qsizetype advice = text.indexOf(QLatin1String(" Reinstalling the application may fix this problem."));
  return advice < 0 ? text : text.left(advice);
}

// The toolkit's messages while it opens the display go to the error output
// as they come, in the form the toolkit gives them, among what the libraries
// under it write there themselves: nothing is held back (but the advice of the
// toolkit's last word), so nothing is lost should the process die meanwhile.
void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::string line =
      qFormatLogMessage(type, context, type == QtFatalMsg ? WithoutAdvice(text) : text).toStdString();
  while (!line.empty() && line.back() == '\n') line.pop_back();
  line += '\n';
  // The toolkit found no platform it could start: it would abort next. The
  // program's plain message follows what was said so far, then the
  // toolkit's reason.
  if (type == QtFatalMsg) SayNoDisplay(WhyNotUsable(false));
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  if (type == QtFatalMsg) std::_Exit(1);
}

}  // namespace

void prepareProcess() {
  OpenMissingStandardDescriptors();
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
  // A platform that started without a screen (a frame buffer that is not
  // there) has nowhere to show a window: the toolkit would abort at the first.
  if (QGuiApplication::primaryScreen() == nullptr) {
    SayNoDisplay(WhyNotUsable(true));
    std::_Exit(1);
  }
  return app;
}

}  // namespace ui
