// The desktop the end-to-end tests run on: an X server of their own (Xvfb,
// 1600x1000) with the openbox window manager, and real input sent through
// xdotool (XTest events, as a user's mouse and keyboard give them).
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;
class QWidget;

namespace e2e {

// Starts Xvfb and openbox and points DISPLAY at them. Runs before the
// application object exists. False with the reason when either cannot be
// started. The displays tried come from PLEMVAR_E2E_DISPLAYS ("70-89") when
// set; otherwise from :100 up, each taken under a lock of the test programs.
bool StartDesktop(QString& reason);
// Shows a probe window once the application object exists and waits until
// openbox has mapped it; false with the reason (DesktopFailure) when it
// did not.
bool WaitForWindowManager();
// Stops openbox and the X server (after the application object is gone).
void StopDesktop();
// Why the desktop could not be started (empty when it runs).
const QString& DesktopFailure();
// It could not be started because a tool is not installed: the tests are
// skipped then. Installed tools that fail make them fail.
bool DesktopToolsMissing();
// Whether the window manager runs, for a test that waited in vain.
QString WindowManagerState();
// The display the tests run on, ":N".
QString DisplayName();

// The process started by `p` ends when the test program ends, however it
// ends (a crash, a time-out): no X server or program is left behind. `then`,
// when given, runs in the new process next, before its program starts (after
// the fork: system calls only).
void EndWithTheTest(QProcess& p, void (*then)() = nullptr);

// How long a wait for a window, an event or a tool may last before the test
// gives up: long enough for a slow machine shared with other work (a window
// can take seconds to come up there). Every wait polls, so on a quiet machine
// it ends as soon as what it waits for has happened.
constexpr int kPatienceMs = 60000;

// Runs the event loop until `done` holds or `ms` milliseconds have passed.
bool WaitUntil(const std::function<bool()>& done, int ms = kPatienceMs);
// Runs the event loop until `done` has held without a break for `quietMs`
// and through as many passes of the event loop as that time holds at a pass
// every 10 ms (window manager traffic has settled, however slowly the
// program runs), or `ms` milliseconds have passed.
bool WaitSettled(const std::function<bool()>& done, int quietMs = 400, int ms = kPatienceMs);

// Runs an X tool (xdotool, xprop) with the event loop running meanwhile;
// its output, or an empty string when it failed.
QString RunTool(const QString& program, const QStringList& args, int ms = kPatienceMs, bool* ok = nullptr);

// Real input: a left click at a point of a widget (its centre by default),
// typed text and named keys ("Return", "ctrl+a") to the window with the focus.
void Click(QWidget* w);
void Click(QWidget* w, QPoint local);
void Type(const QString& text);
void Key(const QString& keys);

// The window is mapped by the window manager and drawn on the screen.
bool OnScreen(QWidget* window);

// The program's top-level windows in the window manager's stacking order,
// bottom to top (X window ids).
QList<unsigned long> Stacking();

}  // namespace e2e
