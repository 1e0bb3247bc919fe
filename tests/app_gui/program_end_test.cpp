// Ending the program through Qt's own event loop: File > Exit and the main
// window's close box end the loop at once with code 0, whatever other window
// is open, and the windows can be torn down afterwards without touching one
// that went with the main window.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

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
  // loop's code (kLoopDidNotEnd when it was still running two seconds later).
  static int RunLoopAndEnd(const std::function<void()>& end) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kLoopDidNotEnd); });
    watchdog.start(2000);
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
    SetUp();
    other.open();
    processEvents();
    ASSERT_TRUE(other.shown());
    ui::printer().print("a page begun");
    EXPECT_EQ(RunLoopAndEnd([] { Form1().window()->close(); }), 0);
    EXPECT_TRUE(answers.messages.empty());  // no question on the close box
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
