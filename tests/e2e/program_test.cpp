// The program itself on the test's display: it shows its main window, drawn,
// however it was started, File > Exit ends it, and closing its main window
// asks before work is lost.
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <unistd.h>

#include <array>
#include <string>

#include "app/combination_file.h"
#include "e2e_test.h"
#include "full_chevy.h"

namespace e2e {
namespace {

// The program itself, started on the test's display with its main window up
// and active; ended when the test ends, should it still run. `then` runs in
// its process before it starts (closes descriptors, say); `environment`, when
// given, is its environment.
class ProgramRun {
 public:
  explicit ProgramRun(void (*then)() = nullptr,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setProcessEnvironment(environment);
    EndWithTheTest(program, then);
    program.start(PLEMVAR_PROGRAM, {});
    if (!program.waitForStarted(kPatienceMs)) return;
    WaitSettled([&] {
      const QStringList w = windowsNamed("^Plemvar$");
      main = w.isEmpty() ? QString() : w.first();
      return !main.isEmpty() && active() == main;
    }, 300, kPatienceMs);
  }
  ~ProgramRun() {
    if (running()) program.kill();
    program.waitForFinished(5000);
  }
  bool running() const { return program.state() != QProcess::NotRunning; }
  static QString active() { return RunTool("xdotool", {"getactivewindow"}).trimmed(); }
  // The program's visible windows (X window ids): all, or those named `name`.
  QStringList windows() const {
    return RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())})
        .split('\n', Qt::SkipEmptyParts);
  }
  QStringList windowsNamed(const QString& name) const {
    return RunTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()),
                               "--name", name})
        .split('\n', Qt::SkipEmptyParts);
  }
  // Clicks "File", the first entry of the menu bar, at the window's top left;
  // true once the menu is open.
  bool openFileMenu() const {
    const qsizetype before = windows().size();
    RunTool("xdotool", {"mousemove", "--window", main, "20", "10", "click", "1"});
    return WaitUntil([&] { return windows().size() > before; });
  }

  QProcess program;
  QString main;  // the main window's X window id; empty when it did not come up
};

#define SKIP_WITHOUT_DESKTOP()                                                                     \
  if (!QApplication::instance() || !DesktopFailure().isEmpty()) {                                 \
    if (DesktopToolsMissing()) GTEST_SKIP() << "No desktop: " << DesktopFailure().toStdString(); \
    FAIL() << "No desktop: " << DesktopFailure().toStdString();                                  \
  }

// How many colours the window `id` shows on the screen, up to 100: its
// ground colour alone until the program has drawn it.
int ColoursShown(const QString& id) {
  const QImage shown = QGuiApplication::primaryScreen()->grabWindow(id.toULongLong()).toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < shown.height() && colours.size() < 100; ++y)
    for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
  return colours.size();
}

// How the program is started: as usual, or without some of its standard
// input, output and error output (`plemvar 2>&-`), which must neither keep
// its window from showing nor stop it once it shows, on a system with the
// null device or without it (a chroot or a container without /dev/null;
// here a stand-in for the C library's open, loaded ahead of it, makes
// opening it fail as there). Started without them, it is started without
// XDG_RUNTIME_DIR too, so that the toolkit warns on the error output as it
// starts: into the connection to the X server, should that connection take
// the number of the error output, and the window would never come. What each
// of the standard input, output and error output is once the window shows:
// the file it is (the start of what /proc names it), or empty for the one
// the program was given.
struct Start {
  const char* name;
  void (*then)();
  bool withNullDevice;
  std::array<const char*, 3> standard;
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }
class ProgramStarted : public ::testing::TestWithParam<Start> {};

// The environment `environment` with the stand-in `library` loaded ahead of
// the C library.
QProcessEnvironment WithStandIn(QProcessEnvironment environment, const char* library) {
  environment.insert("LD_PRELOAD", library);
  // A program built with AddressSanitizer's shared runtime (GCC's) refuses to
  // start with a library loaded ahead of that runtime unless told not to
  // check.
  const QString asan = environment.value("ASAN_OPTIONS");
  environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
  return environment;
}

// What /proc names descriptor `fd` of process `pid`: the file it is; empty
// when it is closed.
std::string DescriptorOf(qint64 pid, int fd) {
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  char is[4096];
  const ssize_t length = ::readlink(link.c_str(), is, sizeof is);
  return length < 0 ? std::string() : std::string(is, static_cast<size_t>(length));
}

void CloseStandardDescriptors() {
  ::close(STDIN_FILENO);
  ::close(STDOUT_FILENO);
  ::close(STDERR_FILENO);
}
void CloseErrorOutput() { ::close(STDERR_FILENO); }

// The program's main window shows and is drawn, and File > Exit with no
// engine chosen ends the program with code 0.
TEST_P(ProgramStarted, ShowsItsWindowAndFileExitEndsIt) {
  SKIP_WITHOUT_DESKTOP();
  const Start& start = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (start.then != nullptr) environment.remove("XDG_RUNTIME_DIR");
  if (!start.withNullDevice) environment = WithStandIn(environment, PLEMVAR_NO_NULL_DEVICE);
  ProgramRun run(start.then, environment);
  ASSERT_FALSE(run.main.isEmpty()) << "the main window did not come up";
  for (int fd = 0; fd < 3; ++fd) {
    if (*start.standard[fd] == '\0') continue;
    const std::string is = DescriptorOf(run.program.processId(), fd);
    EXPECT_EQ(is.rfind(start.standard[fd], 0), 0u)
        << "descriptor " << fd << " is " << (is.empty() ? "closed" : is) << ", not " << start.standard[fd];
  }
  EXPECT_TRUE(WaitUntil([&] { return ColoursShown(run.main) >= 16; }))
      << "the main window is not drawn (" << ColoursShown(run.main) << " colours on the screen)";
  ASSERT_TRUE(run.openFileMenu()) << "the File menu did not open";
  Key("x");  // E&xit
  ASSERT_TRUE(WaitUntil([&] { return !run.running(); })) << "the program did not end";
  EXPECT_EQ(run.program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(ProgramOnTheDesktop, ProgramStarted,
                         ::testing::Values(
                             Start{"AsUsual", nullptr, true, {"", "", ""}},
                             Start{"WithoutStandardDescriptors", CloseStandardDescriptors, true,
                                   {"/dev/null", "/dev/null", "/dev/null"}},
                             Start{"WithoutErrorOutput", CloseErrorOutput, true, {"", "", "/dev/null"}},
                             Start{"WithoutStandardDescriptorsOrNullDevice", CloseStandardDescriptors, false,
                                   {"/memfd:", "/memfd:", "/memfd:"}},
                             Start{"WithoutErrorOutputOrNullDevice", CloseErrorOutput, false, {"", "", "/memfd:"}}),
                         [](const ::testing::TestParamInfo<Start>& info) { return info.param.name; });

// Started without its standard input where neither the null device nor a
// memory file can be had (the C library's memfd_create failing too, as on a
// kernel before 3.17), the program says so on its error output and ends with
// code 1 before it opens the display.
TEST(ProgramStart, WithNothingToTakeTheStandardInputsPlaceSaysSoAndEnds) {
  QProcess program;
  program.setProcessEnvironment(
      WithStandIn(QProcessEnvironment::systemEnvironment(), PLEMVAR_NO_NULL_DEVICE_NOR_MEMORY_FILE));
  EndWithTheTest(program, [] { ::close(STDIN_FILENO); });
  program.start(PLEMVAR_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(kPatienceMs));
  const bool ended = program.waitForFinished(kPatienceMs);
  if (!ended) program.kill();
  ASSERT_TRUE(ended) << "the program did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_EQ(program.readAllStandardError().toStdString(),
            "Plemvar cannot start: its standard input is closed, and neither /dev/null (No such file or directory) "
            "nor an empty memory file (Function not implemented) can take its place.\n");
}

// A number that follows `label` in a tool's output.
int NumberAfter(const QString& text, const QString& label) {
  const QRegularExpressionMatch m = QRegularExpression(QRegularExpression::escape(label) + "\\s*(-?\\d+)").match(text);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The middle of the close box on the title bar openbox draws above the window
// `id`: the last of its buttons, 12 pixels square, ending 3 pixels before the
// frame's right edge.
QPoint CloseBox(const QString& id) {
  const QString info = RunTool("xwininfo", {"-id", id});
  const int left = NumberAfter(info, "Absolute upper-left X:"), top = NumberAfter(info, "Absolute upper-left Y:");
  const int width = NumberAfter(info, "Width:");
  // left, right, top, bottom
  const QStringList extents = RunTool("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
  if (extents.size() != 4) return {-1, -1};
  return {left + width + extents[1].trimmed().toInt() - 10, top - extents[2].trimmed().toInt() / 2};
}

// The program with an engine type chosen (a combination opened through File >
// Open): its close box asks "Do you wish to save your work before ending?";
// Cancel keeps it running, and the window manager's close (Alt+F4) asks again,
// where No ends it with code 0.
TEST(ProgramOnTheDesktop, CloseBoxAsksBeforeWorkIsLost) {
  SKIP_WITHOUT_DESKTOP();
  QTemporaryDir files;
  ASSERT_TRUE(files.isValid());
  const QString combination = files.filePath("sbc350.plm");
  {
    QFile f(combination);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(plemvar::WriteCombinationFile(plemvar::fullchevy::FullChevy())));
  }
  ProgramRun run;
  const QString& id = run.main;
  ASSERT_FALSE(id.isEmpty()) << "the main window did not come up";
  const auto active = &ProgramRun::active;

  // File > Open, the file's path typed into the dialog's name box, Enter.
  ASSERT_TRUE(run.openFileMenu()) << "the File menu did not open";
  Key("o");  // &Open
  ASSERT_TRUE(WaitUntil([&] { return !active().isEmpty() && active() != id; })) << "the open dialog did not come up";
  Type(combination);
  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return active() == id; })) << "the open dialog did not close";

  auto question = [&] { return run.windowsNamed("^Warning$"); };
  auto asked = [&] { return !run.running() || (!question().isEmpty() && active() == question().first()); };
  // The close box: the question; Escape answers Cancel.
  const QPoint box = CloseBox(id);
  ASSERT_GE(box.x(), 0) << "no frame around the main window";
  RunTool("xdotool", {"mousemove", QString::number(box.x()), QString::number(box.y()), "click", "1"});
  ASSERT_TRUE(WaitUntil(asked) && run.running())
      << "no question after the close box" << (run.running() ? "" : ": the program ended");
  Key("Escape");
  EXPECT_TRUE(WaitSettled([&] { return run.running() && question().isEmpty() && active() == id; }))
      << "the program did not go on after Cancel";
  ASSERT_TRUE(run.running());
  EXPECT_EQ(run.windowsNamed("^Plemvar$").value(0), id);

  // The window manager's close: the question again; "n" answers No.
  Key("alt+F4");
  ASSERT_TRUE(WaitUntil(asked) && run.running())
      << "no question after Alt+F4" << (run.running() ? "" : ": the program ended");
  Key("n");
  ASSERT_TRUE(WaitUntil([&] { return !run.running(); })) << "the program did not end after No";
  EXPECT_EQ(run.program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.program.exitCode(), 0);
}

}  // namespace
}  // namespace e2e
