// A key held down, as a person holds one a little too long: the X server
// repeats it until it is let go. One press and release of Return, the
// keypad's Enter or Space acts once, in the window it was pressed in: the
// repeats never press the next button, answer the next message box or
// accept the next dialog.
#include <QAbstractButton>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "dyno/gui/analysis.h"
#include "e2e_test.h"
#include "pickers/gui/parts_pickers.h"

using namespace plemvar;

namespace e2e {
namespace {

// Every window the program shows meanwhile (message boxes, dialogs, its own
// windows), by title, in the order shown.
class ShownWindows : public QObject {
 public:
  ShownWindows() { qApp->installEventFilter(this); }
  ~ShownWindows() override { qApp->removeEventFilter(this); }
  std::vector<std::string> titles;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow() && !w->inherits("QMenu") && !w->inherits("QTipLabel"))
        titles.push_back(w->windowTitle().toStdString() + (qobject_cast<QMessageBox*>(w) ? " (message box)" : ""));
    }
    return false;
  }
};

// Holds `key` down for two seconds and lets it go (real input); the event
// loop runs meanwhile.
QString HoldArgs(const QString& key) { return "xdotool keydown " + key + " && sleep 2 && xdotool keyup " + key; }
void Hold(const QString& key) { RunTool("sh", {"-c", HoldArgs(key)}); }

// The home folder, where a print dialog's default file would be written.
class HeldKeyTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
 protected:
  QString home;
  QByteArray homeBefore;
  void SetUp() override {
    DesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    home = folder.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    homeBefore = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
  }
  void TearDown() override {
    // A box a failing test left open would hold the next test.
    while (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    if (!home.isEmpty()) qputenv("HOME", homeBefore);
    DesktopTest::TearDown();
  }
  QStringList homeFiles() const {
    return QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // Nothing more happens: no box or dialog open, the main window active.
  static bool Quiet() { return !QApplication::activeModalWidget() && active() == main() && main()->isEnabled(); }
};

// Held on a picker's OK: the row is stored once and the picker closes; the
// main window behind it (its "Chevy" picture, its "Print") is not touched.
TEST_P(HeldKeyTest, OnAPickersOkStoresTheRowOnce) {
  ChooseEveryPart();
  const float cid = Form1().CID;
  const std::string type = Form1().enginetype;
  CatalogPicker& carb = Form1().pickers().carb();
  Click(Form1().c().btnCarbs.widget());
  ASSERT_TRUE(WaitSettled([&] { return carb.frame.visible() && active() == main(); }, 300))
      << "the carburetor picker did not come up";
  auto* list = qobject_cast<QListWidget*>(carb.list.widget());
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 1);
  Click(list->viewport(), list->visualItemRect(list->item(1)).center());
  ASSERT_TRUE(WaitUntil([&] { return carb.list.listIndex() == 1 && QApplication::focusWidget() == list; }))
      << "the click did not highlight the second row";
  const std::string row = list->item(1)->text().toStdString();
  ASSERT_TRUE(TabTo(carb.ok.widget())) << "Tab never reached OK";
  ShownWindows shown;
  Hold(GetParam());
  ASSERT_TRUE(WaitSettled([&] { return !carb.frame.visible() && Quiet(); }, 1000))
      << "the picker " << (carb.frame.visible() ? "stayed" : "went") << "; active: " << WindowState(active());
  EXPECT_EQ(shown.titles, std::vector<std::string>{});
  EXPECT_EQ(Form1().enginetype, type);
  EXPECT_EQ(Form1().CID, cid) << "the engine was thrown away";
  EXPECT_NE(row.find(std::to_string(static_cast<int>(Form1().CARBCFM))), std::string::npos)
      << "the highlighted row was not stored: " << Form1().CARBCFM << " cfm from \"" << row << "\"";
  EXPECT_EQ(homeFiles(), QStringList{});
}

// Held on "Dyno Run"'s "Return": the window goes, and nothing else happens.
TEST_P(HeldKeyTest, OnDynoRunsReturnHidesItOnce) {
  ChooseEveryPart();
  const float cid = Form1().CID;
  Click(Form1().c().btnAnalGraph.widget());
  QWidget* dyno = analysis().window();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(dyno) && active() == dyno; }, 400)) << "Dyno Run did not come up";
  ASSERT_TRUE(TabTo(analysis().c().btnReturn.widget())) << "Tab never reached Return";
  ShownWindows shown;
  Hold(GetParam());
  ASSERT_TRUE(WaitSettled([&] { return !OnScreen(dyno) && Quiet(); }, 1000))
      << "Dyno Run: " << WindowState(dyno) << "; active: " << WindowState(active());
  EXPECT_EQ(shown.titles, std::vector<std::string>{});
  EXPECT_EQ(Form1().CID, cid) << "the engine was thrown away";
  EXPECT_EQ(homeFiles(), QStringList{});
}

// Held on a message box's "No": the box asked once and the engine stays;
// the repeats do not press "Chevy" again behind it.
TEST_P(HeldKeyTest, OnAMessageBoxAnswersItOnce) {
  ChooseEveryPart();
  const float cid = Form1().CID;
  QProcess holding;
  EndWithTheTest(holding);
  ModalSteps steps;
  steps.add([](QWidget* box) { return qobject_cast<QMessageBox*>(box) != nullptr; },
            [&](QWidget* box) {
              static_cast<QMessageBox*>(box)->button(QMessageBox::No)->setFocus(Qt::TabFocusReason);
              holding.start("sh", {"-c", HoldArgs(GetParam())});
            });
  ShownWindows shown;
  Click(Form1().c().btnChevy.widget());
  ASSERT_TRUE(WaitUntil([&] { return steps.allDone() && holding.state() == QProcess::NotRunning; }))
      << "the question did not come";
  ASSERT_TRUE(WaitSettled([&] { return Quiet(); }, 1000)) << "active: " << WindowState(active());
  EXPECT_EQ(shown.titles, std::vector<std::string>{"Warning (message box)"});
  EXPECT_EQ(Form1().CID, cid) << "the engine was thrown away";
  EXPECT_EQ(homeFiles(), QStringList{});
}

// An X server repeats a held key as a release and a press, which Qt marks
// as repeats only when it reads both at once. A release that comes while the
// key is still down is such a repeat however it is marked: a button does not
// take it for the end of its press. Only the key's last release clicks.
TEST_F(DesktopTest, AReleaseWhileTheKeyIsStillDownIsARepeat) {
  QPushButton button("Probe");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  quint32 code = 0;
  class PressWatch : public QObject {
   public:
    explicit PressWatch(quint32& code) : code_(code) { qApp->installEventFilter(this); }
    ~PressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
        code_ = static_cast<QKeyEvent*>(e)->nativeScanCode();
      return false;
    }
    quint32& code_;
  } watch(code);
  button.show();
  button.activateWindow();
  button.setFocus();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(&button) && QApplication::focusWidget() == &button; }, 300))
      << "the probe did not get the focus";
  QProcess holding;
  EndWithTheTest(holding);
  holding.start("sh", {"-c", "xdotool keydown space && sleep 2 && xdotool keyup space"});
  ASSERT_TRUE(WaitUntil([&] { return code != 0; })) << "the press did not come";
  ASSERT_TRUE(button.isDown());
  // A repeat's release as Qt gives it when it misses the press beside it.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, code, 0, 0, " ");
  QApplication::sendEvent(&button, &release);
  EXPECT_EQ(clicks, 0) << "the repeat's release clicked the button";
  ASSERT_TRUE(WaitUntil([&] { return holding.state() == QProcess::NotRunning; }));
  ASSERT_TRUE(WaitSettled([&] { return !button.isDown(); }, 200)) << "the key's release did not come";
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyTest, ::testing::Values("Return", "KP_Enter", "space"),
                         [](const auto& info) { return std::string(info.param == std::string("KP_Enter") ? "KeypadEnter"
                                                                   : info.param == std::string("space")  ? "Space"
                                                                                                         : "Return"); });

}  // namespace
}  // namespace e2e
