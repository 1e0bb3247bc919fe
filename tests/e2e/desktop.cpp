#include "desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <memory>

#include <sys/prctl.h>

namespace e2e {
namespace {

std::unique_ptr<QProcess> g_xvfb, g_wm;
QString g_display, g_failure;
bool g_missing = false;

void Stop(std::unique_ptr<QProcess>& p) {
  if (!p) return;
  if (p->state() != QProcess::NotRunning) {
    p->terminate();
    if (!p->waitForFinished(3000)) {
      p->kill();
      p->waitForFinished(3000);
    }
  }
  p.reset();
}

// The displays to try: ":A" to ":B" from PLEMVAR_E2E_DISPLAYS="A-B", or else
// a hundred of ":100" to ":999", from a place the process id gives (test
// programs started together try different ones), leaving out any display
// another server holds. The server is always told its display: then it takes
// the display's lock file and ends when another server holds it. Left to pick
// one itself (-displayfd alone) it takes no lock, and two servers started at
// once can take the same display, the later one's socket replacing the
// earlier one's.
QStringList DisplayCandidates() {
  const QString range = qEnvironmentVariable("PLEMVAR_E2E_DISPLAYS");
  const QRegularExpressionMatch m = QRegularExpression("^(\\d+)-(\\d+)$").match(range);
  QStringList out;
  if (m.hasMatch()) {
    for (int n = m.captured(1).toInt(); n <= m.captured(2).toInt(); ++n) out << ":" + QString::number(n);
    return out;
  }
  constexpr int kFirst = 100, kCount = 900;
  const int start = static_cast<int>(QCoreApplication::applicationPid() % kCount);
  for (int i = 0; i < kCount && out.size() < 100; ++i) {
    const int n = kFirst + (start + i * 7) % kCount;
    if (QFile::exists(QString("/tmp/.X%1-lock").arg(n)) || QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
      continue;
    out << ":" + QString::number(n);
  }
  return out;
}

bool StartXvfb(QString& reason) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
    reason = "Xvfb is not installed (the test commands install it through scripts/setup.sh)";
    g_missing = true;
    return false;
  }
  for (const QString& display : DisplayCandidates()) {
    auto p = std::make_unique<QProcess>();
    EndWithTheTest(*p);
    p->setStandardErrorFile(QProcess::nullDevice());
    QStringList args = {display};
    // The server writes its display number once it accepts connections.
    args << "-screen" << "0" << "1600x1000x24" << "-nolisten" << "tcp" << "-displayfd" << "1";
    p->start("Xvfb", args);
    if (!p->waitForStarted(kPatienceMs)) continue;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains('\n') && p->state() == QProcess::Running && t.elapsed() < kPatienceMs) {
      p->waitForReadyRead(100);
      out += p->readAllStandardOutput();
    }
    bool number = false;
    out.trimmed().toInt(&number);
    if (out.contains('\n') && number) {
      g_display = ":" + QString::fromLatin1(out.trimmed());
      g_xvfb = std::move(p);
      return true;
    }
    Stop(p);
  }
  reason = "Xvfb could not start an X server";
  return false;
}

bool StartOpenbox(QString& reason) {
  if (QStandardPaths::findExecutable("openbox").isEmpty()) {
    reason = "openbox is not installed (the test commands install it through scripts/setup.sh)";
    g_missing = true;
    return false;
  }
  if (QStandardPaths::findExecutable("xprop").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
    reason = "xprop or xdotool is not installed (the test commands install them through scripts/setup.sh)";
    g_missing = true;
    return false;
  }
  g_wm = std::make_unique<QProcess>();
  EndWithTheTest(*g_wm);
  g_wm->setStandardOutputFile(QProcess::nullDevice());
  g_wm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  g_wm->start("openbox", {"--sm-disable"});
  if (!g_wm->waitForStarted(kPatienceMs)) {
    reason = "openbox could not be started";
    return false;
  }
  // The window manager is in charge once it names its check window on the root.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < kPatienceMs && g_wm->state() == QProcess::Running) {
    if (RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) return true;
    // There is no event loop yet: waiting is what notices that it ended.
    g_wm->waitForFinished(50);
  }
  reason = "openbox did not take charge of the X server (" + WindowManagerState() + ")";
  return false;
}

}  // namespace

void EndWithTheTest(QProcess& p) {
  p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

bool StartDesktop(QString& reason) {
  if (!StartXvfb(reason)) {
    g_failure = reason;
    return false;
  }
  qputenv("DISPLAY", g_display.toLatin1());
  qunsetenv("WAYLAND_DISPLAY");
  if (!StartOpenbox(reason)) {
    g_failure = reason;
    StopDesktop();
    return false;
  }
  return true;
}

bool WaitForWindowManager() {
  // A window shown while openbox starts up can stay unmapped for good: openbox
  // reads its request then and handles it only when the next event comes in,
  // and with nothing else on the display none comes. A probe window is shown
  // first, and the root window's property touched (an event openbox listens
  // to) until openbox has mapped it; the program's windows then meet openbox
  // in its event loop.
  QWidget probe;
  probe.setWindowTitle("probe");
  probe.resize(40, 40);
  probe.show();
  QElapsedTimer t;
  t.start();
  while (!OnScreen(&probe)) {
    if (t.elapsed() > kPatienceMs) {
      g_failure = "openbox did not map a window (" + WindowManagerState() + ")";
      return false;
    }
    RunTool("xprop", {"-root", "-f", "_PLEMVAR_TEST_PROBE", "32c", "-set", "_PLEMVAR_TEST_PROBE",
                      QString::number(t.elapsed())});
    QTest::qWait(100);
  }
  probe.hide();
  WaitUntil([&] { return !probe.windowHandle()->isExposed(); });
  return true;
}

void StopDesktop() {
  Stop(g_wm);
  Stop(g_xvfb);
}

const QString& DesktopFailure() { return g_failure; }
bool DesktopToolsMissing() { return g_missing; }

QString WindowManagerState() {
  if (!g_wm) return "not started";
  if (g_wm->state() == QProcess::Running) return "running";
  if (g_wm->exitStatus() == QProcess::CrashExit) return "ended by a signal";
  return QString("ended with code %1").arg(g_wm->exitCode());
}
QString DisplayName() { return g_display; }

bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QTest::qWait(10);
  }
  return true;
}

bool WaitSettled(const std::function<bool()>& done, int quietMs, int ms) {
  QElapsedTimer t, quiet;
  int passes = 0;
  t.start();
  while (t.elapsed() <= ms) {
    if (!done()) {
      quiet.invalidate();
      passes = 0;
    } else if (!quiet.isValid()) {
      quiet.start();
    } else if (quiet.elapsed() >= quietMs && ++passes >= quietMs / 10) {
      return true;
    }
    QTest::qWait(10);
  }
  return false;
}

QString RunTool(const QString& program, const QStringList& args, int ms, bool* ok) {
  QProcess p;
  p.setStandardErrorFile(QProcess::nullDevice());
  p.start(program, args);
  bool finished = false;
  if (p.waitForStarted(ms)) {
    // Before the application object exists there is no event loop to run.
    if (QCoreApplication::instance()) finished = WaitUntil([&] { return p.state() == QProcess::NotRunning; }, ms);
    else finished = p.waitForFinished(ms);
  }
  const bool good = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!finished) {
    p.kill();
    p.waitForFinished(1000);
  }
  if (ok) *ok = good;
  return good ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
}

void Click(QWidget* w) { Click(w, w->rect().center()); }

void Click(QWidget* w, QPoint local) {
  const QPoint g = w->mapToGlobal(local);
  RunTool("xdotool", {"mousemove", QString::number(g.x()), QString::number(g.y()), "click", "1"});
}

void Type(const QString& text) { RunTool("xdotool", {"type", "--delay", "20", text}); }

void Key(const QString& keys) { RunTool("xdotool", {"key", "--delay", "20", keys}); }

bool OnScreen(QWidget* window) {
  return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

QList<unsigned long> Stacking() {
  QList<unsigned long> out;
  const QString text = RunTool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  const QRegularExpression id("0x[0-9a-fA-F]+");
  for (auto it = id.globalMatch(text.section('#', 1)); it.hasNext();) out << it.next().captured().toULong(nullptr, 16);
  return out;
}

}  // namespace e2e
