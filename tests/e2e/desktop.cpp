#include "desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <memory>

#include <sys/prctl.h>

namespace e2e {
namespace {

std::unique_ptr<QProcess> g_xvfb, g_wm;
QString g_display, g_failure;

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

// The displays to try: ":A" to ":B" from PLEMVAR_E2E_DISPLAYS="A-B", or one
// empty entry (the X server picks a free display and tells which).
QStringList DisplayCandidates() {
  const QString range = qEnvironmentVariable("PLEMVAR_E2E_DISPLAYS");
  const QRegularExpressionMatch m = QRegularExpression("^(\\d+)-(\\d+)$").match(range);
  if (!m.hasMatch()) return {QString()};
  QStringList out;
  for (int n = m.captured(1).toInt(); n <= m.captured(2).toInt(); ++n) out << ":" + QString::number(n);
  return out;
}

bool StartXvfb(QString& reason) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
    reason = "Xvfb is not installed (the test commands install it through scripts/setup.sh)";
    return false;
  }
  for (const QString& display : DisplayCandidates()) {
    auto p = std::make_unique<QProcess>();
    EndWithTheTest(*p);
    p->setStandardErrorFile(QProcess::nullDevice());
    QStringList args;
    if (!display.isEmpty()) args << display;
    // The server writes its display number once it accepts connections.
    args << "-screen" << "0" << "1600x1000x24" << "-nolisten" << "tcp" << "-displayfd" << "1";
    p->start("Xvfb", args);
    if (!p->waitForStarted(5000)) continue;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains('\n') && p->state() == QProcess::Running && t.elapsed() < 15000) {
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
    return false;
  }
  if (QStandardPaths::findExecutable("xprop").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
    reason = "xprop or xdotool is not installed (the test commands install them through scripts/setup.sh)";
    return false;
  }
  g_wm = std::make_unique<QProcess>();
  EndWithTheTest(*g_wm);
  g_wm->setStandardOutputFile(QProcess::nullDevice());
  g_wm->setStandardErrorFile(QProcess::nullDevice());
  g_wm->start("openbox", {"--sm-disable"});
  if (!g_wm->waitForStarted(5000)) {
    reason = "openbox could not be started";
    return false;
  }
  // The window manager is in charge once it names its check window on the root.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 15000 && g_wm->state() == QProcess::Running) {
    if (RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) return true;
    QThread::msleep(50);
  }
  reason = "openbox did not take charge of the X server";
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

void StopDesktop() {
  Stop(g_wm);
  Stop(g_xvfb);
}

const QString& DesktopFailure() { return g_failure; }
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
  t.start();
  while (t.elapsed() <= ms) {
    if (!done()) quiet.invalidate();
    else if (!quiet.isValid()) quiet.start();
    else if (quiet.elapsed() >= quietMs) return true;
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
