// Entry point of the end-to-end tests: starts an X server with openbox, then
// the application on the xcb platform against it. When either cannot be
// started, every test is skipped with the reason when a tool is not
// installed, and fails with it otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "desktop.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (CTest's discovery while building) needs no desktop.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QString reason;
  if (!e2e::StartDesktop(reason)) return RUN_ALL_TESTS();
  qputenv("QT_QPA_PLATFORM", "xcb");
  // The test's desktop has no session bus, and the tests say so: a bus address
  // where none listens. Left without one, the D-Bus library tries to start a
  // bus for the X display through dbus-launch, and when that fails it keeps a
  // buffer it never frees (a leak of the system library that LeakSanitizer
  // reports at exit, in the tests and in the program they start).
  qputenv("DBUS_SESSION_BUS_ADDRESS",
          ("unix:path=" + QDir::tempPath() + "/plemvar-e2e-no-session-bus-" +
           QString::number(QCoreApplication::applicationPid()))
              .toLocal8Bit());
  // A new user's settings: Qt keeps what a file dialog last looked like (its
  // column widths among them) in the user's settings folder, which would
  // carry one run's dialogs over into the next.
  QTemporaryDir settings;
  if (settings.isValid()) qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  // No desktop environment: Qt's own file dialogs and message boxes.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qunsetenv("XDG_CURRENT_DESKTOP");
  int rc = 0;
  {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    e2e::WaitForWindowManager();
    rc = RUN_ALL_TESTS();
  }
  e2e::StopDesktop();
  return rc;
}
