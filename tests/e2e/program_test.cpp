// The program itself on the test's display: File > Exit ends it.
#include <QProcess>

#include "e2e_test.h"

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

}  // namespace
}  // namespace e2e
