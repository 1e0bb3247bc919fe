#include "desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/prctl.h>

namespace e2e {
namespace {

std::unique_ptr<QProcess> g_xvfb, g_wm;
// The window manager's own cache folder: its log and session files.
std::unique_ptr<QTemporaryDir> g_wmCache;
// This test program's claim on its display (see ClaimDisplay).
std::unique_ptr<QLockFile> g_displayClaim;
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
// programs started together try different ones first). ProgramWithoutDisplay
// names a display above these, which must stay without a server.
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
  for (int i = 0; i < 100; ++i) out << ":" + QString::number(kFirst + (start + i * 7) % kCount);
  return out;
}

// A display for this test program alone, or null: the test programs share a
// lock of their own per display, held while the display is theirs, so two of
// them never start servers on one display at once, and they try only displays
// no server holds (one left to pick a display itself, with -displayfd alone,
// takes no lock file).
std::unique_ptr<QLockFile> ClaimDisplay(const QString& display) {
  const QString n = display.mid(1);
  auto lock = std::make_unique<QLockFile>(QDir::tempPath() + "/plemvar-e2e-display-" + n + ".lock");
  if (!lock->tryLock(0)) return nullptr;
  if (QFile::exists("/tmp/.X" + n + "-lock") || QFile::exists("/tmp/.X11-unix/X" + n)) return nullptr;
  return lock;
}

bool StartXvfb(QString& reason) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
    reason = "Xvfb is not installed (the test commands install it through scripts/setup.sh)";
    g_missing = true;
    return false;
  }
  static QStringList used;  // by a desktop that failed: the next try takes another
  for (const QString& display : DisplayCandidates()) {
    if (used.contains(display)) continue;
    std::unique_ptr<QLockFile> claim = ClaimDisplay(display);
    if (!claim) continue;
    auto p = std::make_unique<QProcess>();
    EndWithTheTest(*p);
    p->setStandardErrorFile(QProcess::nullDevice());
    QStringList args = {display};
    // The server writes its display number once it accepts connections. It
    // stays as it is when its last client leaves (-noreset): left to reset
    // then, it refuses connections for a moment, and openbox, starting while
    // the tool that looks for it has just left, could not open the display.
    args << "-screen" << "0" << "1600x1000x24" << "-nolisten" << "tcp" << "-noreset" << "-displayfd" << "1";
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
    // Then it is checked that a client can open it.
    bool reachable = false;
    while (out.contains('\n') && number && !reachable && p->state() == QProcess::Running &&
           t.elapsed() < kPatienceMs) {
      RunTool("xprop", {"-display", ":" + QString::fromLatin1(out.trimmed()), "-root", "_NET_SUPPORTING_WM_CHECK"},
              kPatienceMs, &reachable);
      if (!reachable) {
        std::fprintf(stderr, "The X server on :%s is not reachable yet.\n", out.trimmed().constData());
        p->waitForFinished(50);
      }
    }
    if (out.contains('\n') && number && reachable) {
      g_display = ":" + QString::fromLatin1(out.trimmed());
      g_xvfb = std::move(p);
      g_displayClaim = std::move(claim);
      used << g_display;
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
  // The first key sent through XTest makes the X server's keyboard take the
  // key map of XTest's own keyboard, and every client is told that the map
  // changed. Openbox then drops all its key bindings and takes them again one
  // by one, a round trip each: a key that comes meanwhile (the F4 of Alt+F4,
  // when the test's first key is Alt) finds no binding and goes to the window
  // with the focus, and the window manager never sees it. One key sent before
  // openbox starts makes that change for good with no window manager there.
  bool sent = false;
  RunTool("xdotool", {"key", "shift"}, kPatienceMs, &sent);
  if (!sent) {
    reason = "xdotool could not send a key to the X server";
    return false;
  }
  // Openbox writes its messages to a log in its cache folder, which it
  // empties at start-up: every test program gives its own openbox a folder of
  // its own, so that openboxes starting together neither share nor clear one
  // another's, and a failure can tell what openbox said.
  g_wmCache = std::make_unique<QTemporaryDir>();
  g_wm = std::make_unique<QProcess>();
  EndWithTheTest(*g_wm);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (g_wmCache->isValid()) env.insert("XDG_CACHE_HOME", g_wmCache->path());
  g_wm->setProcessEnvironment(env);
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

void EndWithTheTest(QProcess& p, void (*then)()) {
  p.setChildProcessModifier([then] {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (then) then();
  });
}

bool StartDesktop(QString& reason) {
  // Should openbox fail to start all the same (it could not open its display
  // now and then on a busy machine while servers reset), a new server on
  // another display serves. Three tries, every reason kept for the failure.
  QStringList reasons;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    if (!StartXvfb(reason)) break;
    qputenv("DISPLAY", g_display.toLatin1());
    qunsetenv("WAYLAND_DISPLAY");
    if (StartOpenbox(reason)) return true;
    reasons << g_display + ": " + reason;
    std::fprintf(stderr, "The desktop on %s did not start (%s); trying again.\n", qPrintable(g_display),
                 qPrintable(reason));
    StopDesktop();
    if (g_missing) break;
  }
  if (!reasons.isEmpty() && !g_missing) reason = reasons.join("; ");
  g_failure = reason;
  return false;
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
  g_wmCache.reset();
  Stop(g_xvfb);
  g_displayClaim.reset();
}

const QString& DesktopFailure() { return g_failure; }
bool DesktopToolsMissing() { return g_missing; }

QString WindowManagerState() {
  if (!g_wm) return "not started";
  if (g_wm->state() == QProcess::Running) return "running";
  QString said;
  if (g_wmCache) {
    QFile log(g_wmCache->path() + "/openbox/openbox.log");
    if (log.open(QIODevice::ReadOnly)) said = QString::fromLocal8Bit(log.readAll()).trimmed();
  }
  if (!said.isEmpty()) said = ", saying: " + said;
  if (g_wm->exitStatus() == QProcess::CrashExit) return "ended by a signal" + said;
  return QString("ended with code %1").arg(g_wm->exitCode()) + said;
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
