// The program itself on the test's display: File > Exit ends it, and closing
// its main window asks before work is lost.
#include <QProcess>
#include <QRegularExpression>

#include "app/combination_file.h"
#include "e2e_test.h"
#include "full_chevy.h"

namespace e2e {
namespace {

// The program itself, started on the test's display: File > Exit with no
// engine chosen ends it with code 0.
TEST(ProgramOnTheDesktop, FileExitEndsTheProgram) {
  if (!QApplication::instance() || !DesktopFailure().isEmpty()) {
    if (DesktopToolsMissing()) GTEST_SKIP() << "No desktop: " << DesktopFailure().toStdString();
    FAIL() << "No desktop: " << DesktopFailure().toStdString();
  }
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  EndWithTheTest(program);
  program.start(PLEMVAR_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(kPatienceMs));
  const QString pid = QString::number(program.processId());
  auto windows = [&] {
    return RunTool("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts);
  };
  QString id;
  ASSERT_TRUE(WaitSettled([&] {
    const QStringList w = RunTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", pid, "--name", "^Plemvar$"})
                              .split('\n', Qt::SkipEmptyParts);
    id = w.isEmpty() ? QString() : w.first();
    return !id.isEmpty() && RunTool("xdotool", {"getactivewindow"}).trimmed() == id;
  }, 300, kPatienceMs)) << "the main window did not come up";
  const qsizetype before = windows().size();
  // "File", the first entry of the menu bar, at the window's top left.
  RunTool("xdotool", {"mousemove", "--window", id, "20", "10", "click", "1"});
  ASSERT_TRUE(WaitUntil([&] { return windows().size() > before; })) << "the File menu did not open";
  Key("x");  // E&xit
  const bool ended = WaitUntil([&] { return program.state() == QProcess::NotRunning; });
  if (!ended) {
    program.kill();
    program.waitForFinished(5000);
  }
  ASSERT_TRUE(ended) << "the program did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

// The program's visible windows named `name` (X window ids).
QStringList ProgramWindows(const QProcess& program, const QString& name) {
  return RunTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()),
                             "--name", name})
      .split('\n', Qt::SkipEmptyParts);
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
  if (!QApplication::instance() || !DesktopFailure().isEmpty()) {
    if (DesktopToolsMissing()) GTEST_SKIP() << "No desktop: " << DesktopFailure().toStdString();
    FAIL() << "No desktop: " << DesktopFailure().toStdString();
  }
  QTemporaryDir files;
  ASSERT_TRUE(files.isValid());
  const QString combination = files.filePath("sbc350.plm");
  {
    QFile f(combination);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(plemvar::WriteCombinationFile(plemvar::fullchevy::FullChevy())));
  }
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  EndWithTheTest(program);
  program.start(PLEMVAR_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(kPatienceMs));
  auto running = [&] { return program.state() != QProcess::NotRunning; };
  auto active = [] { return RunTool("xdotool", {"getactivewindow"}).trimmed(); };
  QString id;
  ASSERT_TRUE(WaitSettled([&] {
    const QStringList w = ProgramWindows(program, "^Plemvar$");
    id = w.isEmpty() ? QString() : w.first();
    return !id.isEmpty() && active() == id;
  }, 300, kPatienceMs)) << "the main window did not come up";
  struct EndIt {
    QProcess& p;
    ~EndIt() {
      if (p.state() == QProcess::NotRunning) return;
      p.kill();
      p.waitForFinished(5000);
    }
  } endIt{program};

  // File > Open, the file's path typed into the dialog's name box, Enter.
  auto windows = [&] {
    return RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())})
        .split('\n', Qt::SkipEmptyParts);
  };
  const qsizetype before = windows().size();
  RunTool("xdotool", {"mousemove", "--window", id, "20", "10", "click", "1"});
  ASSERT_TRUE(WaitUntil([&] { return windows().size() > before; })) << "the File menu did not open";
  Key("o");  // &Open
  ASSERT_TRUE(WaitUntil([&] { return !active().isEmpty() && active() != id; })) << "the open dialog did not come up";
  Type(combination);
  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return active() == id; })) << "the open dialog did not close";

  auto question = [&] { return ProgramWindows(program, "^Warning$"); };
  // The close box: the question; Escape answers Cancel.
  const QPoint box = CloseBox(id);
  ASSERT_GE(box.x(), 0) << "no frame around the main window";
  RunTool("xdotool", {"mousemove", QString::number(box.x()), QString::number(box.y()), "click", "1"});
  ASSERT_TRUE(WaitUntil([&] { return !running() || (!question().isEmpty() && active() == question().first()); }) &&
              running())
      << "no question after the close box" << (running() ? "" : ": the program ended");
  Key("Escape");
  EXPECT_TRUE(WaitSettled([&] { return running() && question().isEmpty() && active() == id; }))
      << "the program did not go on after Cancel";
  ASSERT_TRUE(running());
  EXPECT_EQ(ProgramWindows(program, "^Plemvar$").value(0), id);

  // The window manager's close: the question again; "n" answers No.
  Key("alt+F4");
  ASSERT_TRUE(WaitUntil([&] { return !running() || (!question().isEmpty() && active() == question().first()); }) &&
              running())
      << "no question after Alt+F4" << (running() ? "" : ": the program ended");
  Key("n");
  ASSERT_TRUE(WaitUntil([&] { return !running(); })) << "the program did not end after No";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace e2e
