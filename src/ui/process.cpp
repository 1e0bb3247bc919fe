#include "ui/process.h"

#include <QApplication>
#include <QByteArray>
#include <QScreen>
#include <QString>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
// write straight to the error output) is held: when the display cannot be
// used, it follows the program's plain message as the reason; otherwise it is
// handed on as it came. It goes through a pipe to a process of its own, the
// keeper, which holds it in a file and writes it to the real error output
// when told, or when the program dies before it could tell (a library that
// aborts while the display opens, a sanitizer's report, Ctrl+C while a
// display does not answer): nothing said is ever lost. The keeper is told by
// the closing of a pipe that only this process holds (closed by the system
// too when the process dies), and answers by closing another once it has
// written what it held.
struct HeldErrorOutput {
  int errorOutput = -1;  // the real error output, while held
  int heldEnd = -1;      // the writing end of the pipe, until handed on
  int tell = -1;         // closed: the keeper hands on
  int handedOn = -1;     // closed by the keeper once it has handed on

  void hold() {
    // With no error output there is nothing to hold.
    if (::fcntl(STDERR_FILENO, F_GETFD) < 0) return;
    std::FILE* store = std::tmpfile();
    if (!store) return;
    int held[2], told[2], done[2];
    const bool piped = ::pipe2(held, O_CLOEXEC) == 0;
    const bool tellPiped = piped && ::pipe2(told, O_CLOEXEC) == 0;
    const bool donePiped = tellPiped && ::pipe2(done, O_CLOEXEC) == 0;
    pid_t between = -1;
    if (donePiped) {
      std::fflush(stderr);
      between = ::fork();
      if (between == 0) {
        // Starts the keeper and leaves: the keeper then is no child of the
        // program's, which never waits for it.
        const pid_t keeper = ::fork();
        if (keeper == 0) Keep(held[0], told[0], done[1], ::fileno(store), STDERR_FILENO);
        ::_exit(keeper < 0 ? 1 : 0);
      }
    }
    std::fclose(store);
    if (donePiped) {
      for (int end : {held[0], told[0], done[1]}) ::close(end);
      if (between > 0) {
        while (::waitpid(between, nullptr, 0) < 0 && errno == EINTR) {
        }
      }
      // The keeper says it has started with one byte; without it nothing is
      // held.
      char started = 0;
      ssize_t n;
      while ((n = ::read(done[0], &started, 1)) < 0 && errno == EINTR) {
      }
      heldEnd = held[1];
      tell = told[1];
      handedOn = done[0];
      if (n == 1) errorOutput = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
      if (errorOutput < 0 || ::dup2(heldEnd, STDERR_FILENO) < 0) {
        if (errorOutput >= 0) ::close(errorOutput);
        errorOutput = -1;
        handOn();
      }
    } else {
      if (tellPiped) {
        ::close(told[0]);
        ::close(told[1]);
      }
      if (piped) {
        ::close(held[0]);
        ::close(held[1]);
      }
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
    if (tell < 0) return;
    std::fflush(stderr);
    ::close(heldEnd);
    ::close(tell);
    char byte;
    for (ssize_t n; (n = ::read(handedOn, &byte, 1)) != 0;)
      if (n < 0 && errno != EINTR) break;
    ::close(handedOn);
    heldEnd = tell = handedOn = -1;
  }

  // The keeper: holds what comes through the pipe `from` in the file `store`
  // until `told` closes, writes it to `to`, closes `done`, and passes
  // anything still coming straight on (from a program the toolkit started
  // meanwhile, which has the pipe as its error output) until no one writes.
  // It runs in a child forked from the program and so makes system calls
  // alone.
  [[noreturn]] static void Keep(int from, int told, int done, int store, int to) {
    // Ctrl+C, a closed terminal or a signal to the program's whole process
    // group (even SIGKILL) end the program, whose words the keeper then still
    // has to hand on: it takes a group of its own, and writes on to a
    // terminal from there.
    ::setpgid(0, 0);
    for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTTOU}) ::signal(number, SIG_IGN);
    int keep[] = {from, told, done, store, to};
    std::sort(std::begin(keep), std::end(keep));
    unsigned next = 0;
    for (int fd : keep) {
      if (static_cast<unsigned>(fd) > next) ::close_range(next, fd - 1, 0);
      next = fd + 1;
    }
    ::close_range(next, ~0U, 0);
    WriteAll(done, "k", 1);
    char chunk[4096];
    pollfd watch[] = {{from, POLLIN, 0}, {told, POLLIN, 0}};
    for (;;) {
      if (::poll(watch, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (watch[0].revents == 0) break;  // told, and nothing more is waiting
      const ssize_t n = ::read(from, chunk, sizeof chunk);
      if (n == 0 || (n < 0 && errno != EINTR)) break;
      // Held; or, where the file takes no more, passed on at once.
      if (n > 0 && !WriteAll(store, chunk, n)) WriteAll(to, chunk, n);
    }
    // What was written before the telling is in the pipe by now.
    ::fcntl(from, F_SETFL, ::fcntl(from, F_GETFL) | O_NONBLOCK);
    bool more = true;
    for (ssize_t n; (n = ::read(from, chunk, sizeof chunk)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        more = errno == EAGAIN;
        break;
      }
      if (!WriteAll(store, chunk, n)) WriteAll(to, chunk, n);
    }
    if (::lseek(store, 0, SEEK_SET) == 0) {
      for (ssize_t n; (n = ::read(store, chunk, sizeof chunk)) != 0;) {
        if (n < 0) {
          if (errno == EINTR) continue;
          break;
        }
        WriteAll(to, chunk, n);
      }
    }
    ::close(done);
    ::fcntl(from, F_SETFL, ::fcntl(from, F_GETFL) & ~O_NONBLOCK);
    while (more) {
      const ssize_t n = ::read(from, chunk, sizeof chunk);
      if (n > 0) WriteAll(to, chunk, n);
      more = n > 0 || (n < 0 && errno == EINTR);
    }
    ::_exit(0);
  }
  static bool WriteAll(int fd, const char* text, ssize_t size) {
    while (size > 0) {
      const ssize_t n = ::write(fd, text, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      text += n;
      size -= n;
    }
    return true;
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
