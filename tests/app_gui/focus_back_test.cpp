// Focus where a person expects it: every frame and window the main window
// opens takes the focus, and gives it back to its launcher when it goes,
// never to a button that would throw the engine away or print. Driven with
// real keys on the focused buttons and read from the real focus.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>

#include "app/gui/deck_warning.h"
#include "app/gui/main_window.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "gui_test.h"
#include "pickers/gui/parts_pickers.h"
#include "reference_engine.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"

using namespace plemvar;

namespace {

class FocusBackTest : public GuiTest {
 protected:
  static MainWindow& w() { return Form1(); }
  static MainWindow::Controls& k() { return Form1().c(); }
  static PartsPickers& p() { return Form1().pickers(); }

  // Every part chosen (the Dyno Room lit), no geometry warning.
  void SetUp() override {
    GuiTest::SetUp();
    camtools();  // start-up: opens the main window
    reference::SetRunInputs(w());
    reference::SetMakers(w());
    w().Stock_Rocker = w().ROCKER;
    w().UpdateSum();
    w().frmEnable();
    activate(w());
  }

  static void activate(ui::Form& f) {
    QApplication::setActiveWindow(f.window());
    processEvents();
  }
  // The control with the focus once `f` is the active window.
  static std::string focusIn(ui::Form& f) {
    activate(f);
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "nothing";
  }
  // The control gets the focus in its active window, as Tab gives it, and
  // Enter presses it.
  static void enter(ui::Control& c) {
    activate(c.form());
    c.widget()->setFocus(Qt::TabFocusReason);
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c.widget()) << c.name();
    QTest::keyClick(c.widget(), Qt::Key_Return);
    processEvents();
  }
  static void focusOn(ui::Control& c) {
    activate(c.form());
    c.widget()->setFocus(Qt::TabFocusReason);
    processEvents();
  }
  // Highlights a picker's first row and presses its OK.
  static void pick(CatalogPicker& picker) {
    picker.list.setListIndex(0);
    enter(picker.ok);
  }
  static void closeBox(ui::Form& f) {
    QCloseEvent e;
    QApplication::sendEvent(f.window(), &e);
    processEvents();
  }
};

// Each case opens a frame or window as a person does, checks where the focus
// is inside it, closes it with a key (or the close box) and reads where the
// focus went back to in the main window.
TEST_F(FocusBackTest, WhatAClickOpensGivesTheFocusBackToItsLauncher) {
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<ui::Form&()> shown;  // the window with the focus inside it
    std::string inside;                // "" when Qt's own first focus is kept
    std::function<void()> close;
    std::string back;
  };
  const auto main = []() -> ui::Form& { return w(); };
  const Case cases[] = {
      {"carburetor picker, OK", [] { enter(k().btnCarbs); }, main, "lstCrb", [] { pick(p().carb()); }, "btnCarbs"},
      {"carburetor picker, Cancel", [] { enter(k().btnCarbs); }, main, "lstCrb", [] { enter(p().carb().cancel); },
       "btnCarbs"},
      {"camshaft picker, Cancel", [] { enter(k().btnCams); }, main, "lstCam", [] { enter(p().cams().cancel); },
       "btnCams"},
      {"piston picker, Cancel", [] { enter(k().btnPistons); }, main, "lstPistons",
       [] { enter(p().pistons().cancel); }, "btnPistons"},
      {"manifold picker, OK", [] { enter(k().btnMan); }, main, "lstMan", [] { pick(p().man()); }, "btnMan"},
      {"rod picker, OK", [] { enter(k().btnRods); }, main, "lstRod", [] { pick(p().rods()); }, "btnRods"},
      {"head picker, Cancel", [] { enter(k().btnHeads); }, main, "lstHead", [] { enter(p().heads().cancel); },
       "btnHeads"},
      {"Modify Ports (at its selected option)",
       [] {
         k().optPortClean.setValue(true);
         enter(k().btnCustInt);
       },
       main, "optPortClean", [] { enter(k().btnIntOK); }, "btnCustInt"},
      {"valve-clearance warning after the camshaft picker's OK",
       [] {
         w().VOLP = 5;  // a dome
         enter(k().btnCams);
         pick(p().cams());
       },
       main, "btnWarnCollide", [] { enter(k().btnWarnCollide); }, "btnCams"},
      {"deck-height warning after the rod picker's OK",
       [] {
         w().DECK = 8.0f;  // shorter than the short block
         enter(k().btnRods);
         pick(p().rods());
       },
       [] { return std::ref<ui::Form>(warning()); }, "btnWarnOK", [] { enter(warning().c()->btnWarnOK); },
       "btnRods"},
      {"Machine Shop, OK", [] { enter(k().btnCustom); }, [] { return std::ref<ui::Form>(ms()); }, "",
       [] { enter(ms().c()->btnCustOK); }, "btnCustom"},
      {"Machine Shop, Cancel", [] { enter(k().btnCustom); }, [] { return std::ref<ui::Form>(ms()); }, "",
       [] { enter(ms().c()->btnCustCancel); }, "btnCustom"},
      {"Machine Shop, close box", [] { enter(k().btnCustom); }, [] { return std::ref<ui::Form>(ms()); }, "",
       [] { closeBox(ms()); }, "btnCustom"},
      {"Machine Shop's OK with a deck too short: the deck-height warning",
       [] {
         w().DECK = 8.0f;
         enter(k().btnCustom);
         enter(ms().c()->btnCustOK);
       },
       [] { return std::ref<ui::Form>(warning()); }, "btnWarnOK", [] { enter(warning().c()->btnWarnOK); },
       "btnCustom"},
      {"Camshaft Timing Toolkit, Cancel", [] { enter(k().btnCamTime); },
       [] { return std::ref<ui::Form>(camtools()); }, "", [] { enter(camtools().c()->btnCancel); }, "btnCamTime"},
      {"Dyno Run, Return", [] { enter(k().btnAnalGraph); }, [] { return std::ref<ui::Form>(analysis()); }, "",
       [] { enter(analysis().c().btnReturn); }, "btnAnalGraph"},
      {"Dyno Run, close box", [] { enter(k().btnAnalGraph); }, [] { return std::ref<ui::Form>(analysis()); }, "",
       [] { closeBox(analysis()); }, "btnAnalGraph"},
      {"Camshaft Selector from the menu, Cancel",
       [] {
         focusOn(k().btnCams);
         k().mnuCamSel->click();
       },
       [] { return std::ref<ui::Form>(CamSelect()); }, "", [] { enter(CamSelect().c()->btnCancel); }, "btnCams"},
      {"Camshaft Cross Reference from the Selector, Cancel",
       [] {
         focusOn(k().btnCams);
         k().mnuCamSel->click();
         enter(CamSelect().c()->btnCrossRef);
       },
       [] { return std::ref<ui::Form>(crossref()); }, "", [] { enter(crossref().c()->btnCancel); }, "btnCams"},
      // Opened from the menu while a button that would print or throw the
      // engine away had the focus: the first control that may have it.
      {"Camshaft Cross Reference from the menu over Print",
       [] {
         focusOn(k().btnPrint);
         k().mnuCrossRef->click();
       },
       [] { return std::ref<ui::Form>(crossref()); }, "", [] { enter(crossref().c()->btnCancel); },
       "btnAnalGraph"},
      {"Engine Help from the menu",
       [] {
         focusOn(k().btnCams);
         k().mnuHelp->click();
       },
       main, "lstHelp", [] { enter(k().btnHelpOK); }, "btnCams"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    if (!c.inside.empty()) EXPECT_EQ(focusIn(c.shown()), c.inside);
    c.close();
    EXPECT_EQ(focusIn(w()), c.back);
    EXPECT_TRUE(w().enabled());
    EXPECT_FALSE(w().Disabled);
    if (&c.shown() != &w()) EXPECT_FALSE(c.shown().shown());
    // As the case found it.
    reference::SetRunInputs(w());
    w().Stock_Rocker = w().ROCKER;
  }
  EXPECT_EQ(answers.texts(), std::vector<std::string>{});
}

// Chevy opens the engine types with the focus on the bore and stroke list.
// OK leaves a new engine (the Dyno Room unlit): the focus goes to the
// carburetors, never back to Chevy, whose click would ask to abandon it.
// Cancelled before any engine was chosen, with only the engine families and
// Print to click, it goes to "Hide Instructions".
TEST_F(FocusBackTest, TheEngineTypesNeverGiveTheFocusBackToTheirFamily) {
  answers.answers.push_back(ui::MsgAnswer::Yes);  // abandon the engine
  enter(k().btnChevy);
  ASSERT_TRUE(k().frmEngineType.visible());
  EXPECT_EQ(focusIn(w()), "lstBS");
  k().optBS[1]->click();
  k().lstBS.setListIndex(4);
  enter(k().btnBSok);
  EXPECT_FALSE(k().frmEngineType.visible());
  EXPECT_EQ(w().enginetype, "SB Chevy - big journal");
  EXPECT_EQ(focusIn(w()), "btnCarbs");

  w().clear();
  w().UpdateSum();
  enter(k().btnFord);
  ASSERT_TRUE(k().frmEngineType.visible());
  enter(k().btnBSCancel);
  EXPECT_EQ(w().BORE, 0.0f);
  EXPECT_EQ(focusIn(w()), "btnInstHide");
}

}  // namespace
