// Fixture of the end-to-end tests: the program's real windows on the test's
// own X server with openbox, real dialogs and message boxes (no scripted
// answers), a temporary program folder for the engine files, and real input.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/main_window.h"
#include "desktop.h"
#include "reference_engine.h"
#include "shop/gui/camtools.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "ui/responder.h"

#ifndef PLEMVAR_SOURCE_DIR
#error "PLEMVAR_SOURCE_DIR must be defined"
#endif

namespace e2e {

// Whitespace runs become one blank; leading and trailing blanks go.
inline std::string Squeezed(const std::string& s) { return QString::fromStdString(s).simplified().toStdString(); }

// Answers the modal dialogs and message boxes the program opens, one step per
// box in order, with real input and from whatever event loop runs (a modal
// box runs its own). A box still open after the time allowed (counted from
// the start) is rejected so that a failing test ends instead of hanging.
class ModalSteps : public QObject {
 public:
  struct Step {
    std::function<bool(QWidget*)> ready;  // the box to act on, shown and ready
    std::function<void(QWidget*)> act;    // sends the input (without waiting)
  };
  explicit ModalSteps(int giveUpMs = kPatienceMs) {
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    clock_.start();
    giveUpMs_ = giveUpMs;
    timer_.start();
  }
  void add(std::function<bool(QWidget*)> ready, std::function<void(QWidget*)> act) {
    steps_.push_back({std::move(ready), std::move(act)});
  }
  int done() const { return next_; }
  bool allDone() const { return next_ == static_cast<int>(steps_.size()); }

 private:
  void poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (box && clock_.elapsed() > giveUpMs_) {
      if (auto* d = qobject_cast<QDialog*>(box)) d->reject();
      return;
    }
    if (!box || box == last_ || allDone()) return;
    QWidget* focus = QApplication::focusWidget();
    if (!OnScreen(box) || !focus || focus->window() != box) return;
    if (!steps_[next_].ready(box)) return;
    last_ = box;
    steps_[next_++].act(box);
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 giveUpMs_;
  std::vector<Step> steps_;
  int next_ = 0;
  QPointer<QWidget> last_;
};

// Real input sent without waiting for it (from inside a modal box's loop).
inline void SendInput(const QStringList& xdotoolArgs) { QProcess::startDetached("xdotool", xdotoolArgs); }
// Typed text, then Enter, sent without waiting.
inline void SendTextAndEnter(const QString& text) {
  QProcess::startDetached("sh", {"-c", "xdotool type --delay 30 \"$0\" && xdotool key Return", text});
}
inline QStringList ClickArgs(QWidget* w, QPoint local) {
  const QPoint g = w->mapToGlobal(local);
  return {"mousemove", QString::number(g.x()), QString::number(g.y()), "click", "1"};
}

// Presses Tab until `target` has the focus; false when it never gets it.
inline bool TabTo(QWidget* target) {
  for (int tabs = 0; tabs < 60 && QApplication::focusWidget() != target; ++tabs) {
    QWidget* before = QApplication::focusWidget();
    Key("Tab");
    if (!WaitUntil([&] { return QApplication::focusWidget() != before; })) return false;
  }
  return QApplication::focusWidget() == target;
}

class DesktopTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;

  void SetUp() override {
    if (!QApplication::instance() || !DesktopFailure().isEmpty()) {
      if (DesktopToolsMissing()) GTEST_SKIP() << "No desktop: " << DesktopFailure().toStdString();
      FAIL() << "No desktop: " << DesktopFailure().toStdString();
    }
    ASSERT_TRUE(folder.isValid());
    // The program's folder: the pictures beside it, the engine files below it.
    QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("engine files"));
    ASSERT_TRUE(QFile::link(PLEMVAR_SOURCE_DIR "/plpics", dir.filePath("plpics")));
    ui::setProgramFolder(folder.path().toStdString());
    ui::setResponder(nullptr);
    plemvar::camtools();  // start-up: the toolkit window opens the main window
    ASSERT_TRUE(WaitSettled([] { return OnScreen(main()) && QApplication::activeWindow() == main(); }))
        << "the main window did not come up: " << WindowState(main()) << "; active: " << WindowState(active())
        << "; the window manager " << WindowManagerState().toStdString() << ", its active window: "
        << RunTool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).trimmed().toStdString();
  }
  // Every part of the reference run chosen, the main window showing it: the
  // Dyno Room button is lit.
  static void ChooseEveryPart() {
    plemvar::reference::SetRunInputs(plemvar::Form1());
    plemvar::reference::SetMakers(plemvar::Form1());
    plemvar::Form1().UpdateSum();
    plemvar::Form1().frmEnable();
  }
  void TearDown() override {
    if (!QApplication::instance()) return;
    ui::destroyAllForms();
    ui::printer().killDoc();
    QTest::qWait(50);
  }

 public:
  static QWidget* mainWindow() { return plemvar::Form1().window(); }

 protected:
  static QWidget* main() { return mainWindow(); }
  static QWidget* active() { return QApplication::activeWindow(); }
  // What a test that waited in vain tells of a window.
  static std::string WindowState(QWidget* w) {
    if (!w) return "none";
    return "\"" + w->windowTitle().toStdString() + "\" " + QString::number(w->winId(), 16).toStdString() +
           (w->isVisible() ? " visible" : " hidden") +
           (w->windowHandle() && w->windowHandle()->isExposed() ? " exposed" : " not exposed");
  }

  // An engine type chosen, as the engine type picker leaves it.
  static void ChooseEngine(const char* type, const std::string& cam, const std::string& maker) {
    plemvar::MainWindow& m = plemvar::Form1();
    m.enginetype = type;
    m.BORE = 4.0f;
    m.STROKE = 3.48f;
    m.CAM = cam;
    m.CamMfg = maker;
    m.UpdateSum();
    m.frmEnable();
  }

  // Opens a menu of the main window's menu bar and clicks one of its entries.
  static void Choose(ui::MenuItem* item) {
    QAction* action = item->action();
    QMenu* menu = nullptr;
    for (QObject* o : action->associatedObjects())
      if ((menu = qobject_cast<QMenu*>(o))) break;
    ASSERT_NE(menu, nullptr);
    QMenuBar* bar = plemvar::Form1().menuBar();
    Click(bar, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(WaitUntil([&] { return OnScreen(menu); })) << "the menu did not open";
    // The click may open a box that runs its own loop: send it without waiting.
    SendInput(ClickArgs(menu, menu->actionGeometry(action).center()));
    WaitUntil([&] { return !menu->isVisible(); });
  }

  // A click into an entry box, then the text typed into it.
  static void TypeInto(QWidget* box, const QString& text) {
    Click(box);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == box; })) << "the box did not get the focus";
    Type(text);
  }
};

}  // namespace e2e
