// Ending the program through Qt's own event loop: File > Exit and the main
// window's close box end the loop with code 0, whatever other window is open,
// after the save question when an engine type is chosen, and the windows can
// be torn down afterwards without touching one that went with the main window.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/combination_file.h"
#include "app/gui/deck_warning.h"
#include "app/gui/main_window.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "full_chevy.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"

using namespace plemvar;

namespace {

constexpr int kLoopDidNotEnd = 99;
const char* const kExitQuestion = "Do you wish to save your work before ending?";
const char* const kSaveError = "An error has occured while saving this file.";

class ProgramEndTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    camtools();  // start-up: the toolkit's load step opens the main window
    static_cast<EngineCombination&>(Form1()) = fullchevy::FullChevy();
    Form1().frmEnable();
    Form1().UpdateSum();
  }

  // Runs the program's event loop, does `end` from inside it, and returns the
  // loop's code (kLoopDidNotEnd when it was still running `watchMs` later).
  static int RunLoopAndEnd(const std::function<void()>& end, int watchMs = 2000) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kLoopDidNotEnd); });
    watchdog.start(watchMs);
    QTimer::singleShot(0, end);
    const int rc = QCoreApplication::exec();
    watchdog.stop();
    return rc;
  }
};

struct OtherWindow {
  const char* name;
  std::function<void()> open;
  std::function<bool()> shown;
};

std::vector<OtherWindow> OtherWindows() {
  return {
      {"none", [] {}, [] { return true; }},
      {"Dyno Run", [] { analysis().show(); }, [] { return analysis().shown(); }},
      {"Machine Shop", [] { ms().show(); }, [] { return ms().shown(); }},
      {"Camshaft Timing Toolkit", [] { camtools().show(); }, [] { return camtools().shown(); }},
      {"Camshaft Selector", [] { CamSelect().show(); }, [] { return CamSelect().shown(); }},
      {"Cross Reference", [] { crossref().show(); }, [] { return crossref().shown(); }},
  };
}

}  // namespace

TEST_F(ProgramEndTest, ExitEndsTheLoopWhateverWindowIsOpen) {
  for (const OtherWindow& other : OtherWindows()) {
    SCOPED_TRACE(other.name);
    ui::destroyAllForms();
    SetUp();
    other.open();
    processEvents();
    ASSERT_TRUE(other.shown());
    answers.answers = {ui::MsgAnswer::No};
    EXPECT_EQ(RunLoopAndEnd([] { Form1().c().mnuExit->click(); }), 0);
    EXPECT_FALSE(Form1().hasControls());
    ui::printer().killDoc();
    ui::destroyAllForms();  // the program's own end after the loop
  }
}

TEST_F(ProgramEndTest, CloseBoxEndsTheLoopWhateverWindowIsOpen) {
  std::vector<OtherWindow> others = OtherWindows();
  others.push_back({"deck-height warning",
                    [] {
                      Form1().CH = 1.6f;
                      Form1().ROD = 5.7f;
                      Form1().CheckDeck();
                    },
                    [] { return ui::formExists<DeckWarningWindow>() && warning().shown(); }});
  for (const OtherWindow& other : others) {
    SCOPED_TRACE(other.name);
    ui::destroyAllForms();
    answers.clear();
    SetUp();
    other.open();
    processEvents();
    ASSERT_TRUE(other.shown());
    ui::printer().print("a page begun");
    answers.answers = {ui::MsgAnswer::No};
    EXPECT_EQ(RunLoopAndEnd([] { Form1().window()->close(); }), 0);
    // The save question comes first, even while the deck-height warning
    // keeps the main window disabled.
    EXPECT_EQ(answers.texts(), std::vector<std::string>{kExitQuestion});
    EXPECT_FALSE(ui::printer().jobOpen());
    // The main window's Qt window goes; a window standing above it goes with it
    // and is not deleted a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ui::formExists<DeckWarningWindow>()) {
      EXPECT_EQ(warning().window(), nullptr);
      EXPECT_FALSE(warning().shown());
    }
    ui::destroyAllForms();
  }
  EXPECT_TRUE(printed.documents.empty());
}

// After the loop has ended once, a later loop runs until it is ended again.
TEST_F(ProgramEndTest, TheLoopRunsAgainAfterAnEnd) {
  answers.answers = {ui::MsgAnswer::No};
  EXPECT_EQ(RunLoopAndEnd([] { Form1().window()->close(); }), 0);
  ui::destroyAllForms();
  bool ran = false;
  EXPECT_EQ(RunLoopAndEnd([&ran] {
              ran = true;
              QCoreApplication::exit(3);
            }),
            3);
  EXPECT_TRUE(ran);
}

namespace {

// What the main window shows of its state: the whole window enabled and
// shown, which launcher frames respond, the dyno button's look, the open
// frame, the deck-height warning, the instruction and the file named.
std::string MainWindowLook() {
  MainWindow& w = Form1();
  MainWindow::Controls& k = w.c();
  std::string s;
  auto add = [&s](const char* what, bool on) { s += std::string(what) + (on ? ": yes\n" : ": no\n"); };
  add("window enabled", w.enabled());
  add("window shown", w.shown());
  add("Engine Families", k.frmEngine.enabled());
  add("Parts Catalogs", k.frmParts.enabled());
  add("Machine Shop", k.frmMach.enabled());
  add("Dyno Room", k.frmDyno.enabled());
  add("Dyno Room lit", k.btnAnalGraph.backColor() == ui::kLit);
  add("Modify Ports", k.frmCustInt.visible());
  add("deck-height warning", ui::formExists<DeckWarningWindow>() && warning().shown());
  s += "instruction: " + k.lblInst.caption() + "\n";
  s += "file: " + k.sumFile.caption() + "\n";
  return s;
}

std::string ReadFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll().toStdString();
}

}  // namespace

// Closing the main window by a real close event, as its close box and the
// desktop's close requests (Alt+F4) send it, asks the save question of File >
// Exit when an engine type is chosen, before anything else: the program ends
// after No, and after Yes once the combination is saved; Cancel, or a save
// that did not happen, keeps it running with everything as it was. A print
// job begun is discarded when the program ends.
TEST_F(ProgramEndTest, CloseBoxAsksBeforeWorkIsLost) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const std::string saved = tmp.filePath("closed.plm").toStdString();
  // A folder where the file would go: the save fails.
  ASSERT_TRUE(QDir(tmp.path()).mkdir("folder.plm"));
  const std::string folder = tmp.filePath("folder.plm").toStdString();
  enum class Before { Nothing, PortsFrame, DeckWarning };
  struct Case {
    const char* name;
    bool engine;
    Before before;
    ui::MsgAnswer answer;
    std::optional<std::string> saveTo;
    bool ends;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"no engine type", false, Before::Nothing, ui::MsgAnswer::Cancel, std::nullopt, true, {}},
      {"No", true, Before::Nothing, ui::MsgAnswer::No, std::nullopt, true, {kExitQuestion}},
      {"Yes, saved", true, Before::Nothing, ui::MsgAnswer::Yes, saved, true, {kExitQuestion}},
      {"Yes, save dialog cancelled", true, Before::Nothing, ui::MsgAnswer::Yes, std::nullopt, false, {kExitQuestion}},
      {"Yes, save failed", true, Before::Nothing, ui::MsgAnswer::Yes, folder, false, {kExitQuestion, kSaveError}},
      {"Cancel", true, Before::Nothing, ui::MsgAnswer::Cancel, std::nullopt, false, {kExitQuestion}},
      {"Cancel, Modify Ports open", true, Before::PortsFrame, ui::MsgAnswer::Cancel, std::nullopt, false,
       {kExitQuestion}},
      {"Cancel, deck-height warning up", true, Before::DeckWarning, ui::MsgAnswer::Cancel, std::nullopt, false,
       {kExitQuestion}},
      {"Yes, saved, deck-height warning up", true, Before::DeckWarning, ui::MsgAnswer::Yes, saved, true,
       {kExitQuestion}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::destroyAllForms();
    answers.clear();
    QFile::remove(QString::fromStdString(saved));
    GuiTest::SetUp();
    camtools();
    MainWindow& w = Form1();
    if (c.engine) {
      static_cast<EngineCombination&>(w) = fullchevy::FullChevy();
      w.frmEnable();
      w.UpdateSum();
    }
    if (c.before == Before::PortsFrame) w.btnCustInt_Click();
    if (c.before == Before::DeckWarning) {
      w.CH = 1.6f;
      w.ROD = 5.7f;
      w.CheckDeck();
    }
    processEvents();
    ui::printer().print("a page begun");
    const StoredFields stored = StoredFieldsOf(w);
    const std::string look = MainWindowLook();
    const QPointer<QWidget> window = w.window();
    ASSERT_TRUE(window);
    answers.answers = {c.answer};
    if (c.answer == ui::MsgAnswer::Yes) answers.files = {c.saveTo};

    // The program's end is decided inside the close event: a loop still
    // running shortly after it keeps running.
    const bool ends = c.ends;
    EXPECT_EQ(RunLoopAndEnd(
                  [window, ends] {
                    window->close();
                    // A close request that follows the one that ended the
                    // program (a second click on the close box) reaches the
                    // closed window before it goes: it asks nothing more.
                    if (ends && window) {
                      QCloseEvent again;
                      QApplication::sendEvent(window, &again);
                    }
                  },
                  c.ends ? 2000 : 200),
              c.ends ? 0 : kLoopDidNotEnd);
    EXPECT_EQ(answers.texts(), c.messages);
    if (!c.messages.empty()) {
      EXPECT_EQ(answers.messages[0].title, "Warning");
      EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::YesNoCancel);
      EXPECT_TRUE(answers.messages[0].exclamation);
    }
    EXPECT_EQ(ui::printer().jobOpen(), !c.ends);
    if (c.ends) {
      EXPECT_FALSE(w.hasControls());
      if (c.saveTo == saved) EXPECT_EQ(ReadFile(saved), WriteCombinationFile(stored));
    } else {
      ASSERT_TRUE(w.hasControls());
      EXPECT_EQ(MainWindowLook(), look);
      EXPECT_EQ(StoredFieldsOf(w), stored);
      EXPECT_EQ(w.window(), window.data());
    }
    ui::printer().killDoc();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::destroyAllForms();
  }
  EXPECT_TRUE(printed.documents.empty());
}
