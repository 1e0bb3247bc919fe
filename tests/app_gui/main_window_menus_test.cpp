#include "app/gui/deck_warning.h"
#include "app/gui/main_window.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"
#include <QCloseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QPointer>
#include <QWidget>
#include <QWindow>

using namespace plemvar;

namespace {

class MainMenusTest : public GuiTest {
 protected:
  MainWindow& w() { return Form1(); }
  MainWindow::Controls& k() { return Form1().c(); }
  void SetUp() override {
    GuiTest::SetUp();
    camtools();
  }
  void chooseSbChevy350() {
    k().btnChevy.click();
    k().optBS[1]->click();
    k().lstBS.setListIndex(4);
    k().btnBSok.click();
  }
};

TEST_F(MainMenusTest, DeckWarningDisablesTheMainWindowUntilOk) {
  chooseSbChevy350();
  w().CH = 1.6f;
  w().ROD = 5.7f;
  w().CheckDeck();
  ASSERT_TRUE(ui::formExists<DeckWarningWindow>());
  EXPECT_TRUE(warning().shown());
  EXPECT_FALSE(w().enabled());
  k().mnuHelp->click();  // menus don't respond
  EXPECT_FALSE(k().frmHelp.visible());
  // Both warnings can stand at once.
  w().CAM = " 260/ 260";
  w().VOLP = 5;
  w().Check_Clearance();
  EXPECT_TRUE(k().frmWarnCollide.visible());
  warning().c()->btnWarnOK.click();
  EXPECT_TRUE(w().enabled());
  EXPECT_FALSE(warning().shown());
  EXPECT_FALSE(warning().loaded());  // discarded; built afresh next time
  EXPECT_TRUE(k().frmWarnCollide.visible());
  EXPECT_TRUE(w().Disabled);
  k().btnWarnCollide.click();
  EXPECT_FALSE(k().frmWarnCollide.visible());
  EXPECT_FALSE(w().Disabled);
  // Shown again: created afresh.
  w().CheckDeck();
  EXPECT_TRUE(warning().shown());
  EXPECT_EQ(warning().c()->lblText.caption().substr(0, 30), "Your engine's stroke/2, plus i");
  warning().c()->btnWarnOK.click();
  // A sum that does not exceed the deck raises nothing.
  w().CH = 1.56f;
  w().CheckDeck();
  EXPECT_FALSE(warning().shown());
}

// Tab to the warning's OK and Enter (or the keypad's Enter) presses it, as a
// click does.
TEST_F(MainMenusTest, EnterOnTheDeckWarningsOkTakesItAway) {
  chooseSbChevy350();
  w().CH = 1.6f;
  w().ROD = 5.7f;
  for (const Qt::KeyboardModifiers keypad : {Qt::NoModifier, Qt::KeypadModifier}) {
    SCOPED_TRACE(keypad == Qt::NoModifier ? "Enter" : "the keypad's Enter");
    w().CheckDeck();
    ASSERT_TRUE(warning().shown());
    QWidget* shown = warning().window();
    QApplication::setActiveWindow(shown);
    QCoreApplication::processEvents();
    QWidget* ok = warning().c()->btnWarnOK.widget();
    for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != ok; ++tabs) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), ok) << "Tab reaches OK";
    QTest::keyClick(ok, keypad == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter, keypad);
    QCoreApplication::processEvents();
    EXPECT_FALSE(warning().shown());
    EXPECT_TRUE(w().enabled());
  }
}

// The warning has no close box, but the desktop can still ask it to close
// (Alt+F4 does). The close request, a real close event through the event
// loop, is refused: the warning stays with the main window disabled, never
// leaving the main window disabled with nothing on screen to enable it, and
// its OK still takes it away.
TEST_F(MainMenusTest, DeckWarningStaysUntilItsOkWhenTheDesktopAsksItToClose) {
  chooseSbChevy350();
  w().CH = 1.6f;
  w().ROD = 5.7f;
  w().CheckDeck();
  processEvents();
  const QPointer<QWidget> shown = warning().window();
  ASSERT_TRUE(shown && shown->windowHandle());
  ASSERT_FALSE(w().enabled());
  QCoreApplication::postEvent(shown->windowHandle(), new QCloseEvent);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_TRUE(warning().shown());
  EXPECT_TRUE(warning().loaded());
  EXPECT_FALSE(w().enabled());
  EXPECT_FALSE(w().window()->isEnabled());
  // Its OK takes it away and the menus respond again.
  warning().c()->btnWarnOK.click();
  EXPECT_FALSE(warning().shown());
  EXPECT_TRUE(w().enabled());
  EXPECT_TRUE(w().window()->isEnabled());
  k().mnuHelp->click();
  EXPECT_TRUE(k().frmHelp.visible());
  k().btnHelpOK.click();
}

// The tool windows belong to the main window, so they stay above it; the
// deck-height warning opens over the middle of the main window. The main
// window disabled by the warning leaves the tool windows usable.
TEST_F(MainMenusTest, ToolWindowsStayAboveTheMainWindow) {
  chooseSbChevy350();
  k().btnCamTime.click();
  k().btnCustom.click();
  k().mnuCamSel->click();
  k().mnuCrossRef->click();
  processEvents();
  QWidget* main = w().window();
  for (ui::Form* f : std::initializer_list<ui::Form*>{&camtools(), &ms(), &CamSelect(), &crossref()}) {
    SCOPED_TRACE(f->name());
    ASSERT_TRUE(f->shown());
    EXPECT_EQ(f->window()->parentWidget(), main);
    EXPECT_TRUE(f->window()->isWindow());
    // A tool window: the window manager keeps it above the window it belongs
    // to (a plain window with a parent is not marked so).
    EXPECT_EQ(f->window()->windowType(), Qt::Tool);
    EXPECT_TRUE(f->window()->isVisible());
  }
  w().CH = 1.6f;
  w().ROD = 5.7f;
  w().CheckDeck();
  processEvents();
  EXPECT_EQ(warning().window()->parentWidget(), main);
  EXPECT_LE((warning().window()->geometry().center() - main->geometry().center()).manhattanLength(), 2);
  EXPECT_FALSE(main->isEnabled());
  EXPECT_TRUE(warning().window()->isEnabled());
  for (ui::Form* f : std::initializer_list<ui::Form*>{&camtools(), &ms(), &CamSelect(), &crossref()})
    EXPECT_TRUE(f->window()->isEnabled()) << f->name();
  EXPECT_TRUE(crossref().c()->btnCancel.widget()->isEnabled());
  warning().c()->btnWarnOK.click();
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(MainMenusTest, ExhaustFuelAndBaselineMarks) {
  k().mnuExhRace->click();
  EXPECT_EQ(w().Exhaust, "race");
  EXPECT_TRUE(k().mnuExhRace->checked());
  EXPECT_FALSE(k().mnuExhStreet->checked());
  EXPECT_FALSE(k().mnuExhCast->checked());
  k().mnuExhRace->click();
  EXPECT_TRUE(k().mnuExhRace->checked());
  k().mnuExhCast->click();
  EXPECT_EQ(w().Exhaust, "cast");
  EXPECT_TRUE(k().mnuExhCast->checked());
  EXPECT_FALSE(k().mnuExhRace->checked());
  k().mnuFuelMeth->click();
  EXPECT_EQ(w().Fuel, "methanol");
  EXPECT_TRUE(k().mnuFuelMeth->checked());
  EXPECT_FALSE(k().mnuFuelGas->checked());
  k().mnuOptBase->click();
  EXPECT_TRUE(w().Baseline_Fixed);
  EXPECT_TRUE(k().mnuOptBase->checked());
  k().mnuOptBase->click();
  EXPECT_FALSE(w().Baseline_Fixed);
  EXPECT_FALSE(k().mnuOptBase->checked());
  // clear restores the defaults through the menu steps.
  w().clear();
  EXPECT_EQ(w().Exhaust, "street");
  EXPECT_TRUE(k().mnuExhStreet->checked());
  EXPECT_FALSE(k().mnuExhCast->checked());
  EXPECT_EQ(w().Fuel, "gasoline");
  EXPECT_TRUE(k().mnuFuelGas->checked());
}

TEST_F(MainMenusTest, CamHelpMenus) {
  // Disabled with no engine; the test of the step itself still guards.
  k().mnuCamSel->click();
  EXPECT_TRUE(answers.messages.empty());
  chooseSbChevy350();
  w().STROKE = 0;  // as after the Machine Shop
  k().mnuCamSel->click();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, "You must first select an engine");
  EXPECT_EQ(answers.messages[0].title, "Error");
  EXPECT_FALSE(ui::formExists<CamSelectWindow>());
  EXPECT_FALSE(w().Disabled);
  w().STROKE = 3.48f;
  k().mnuCamSel->click();
  EXPECT_TRUE(CamSelect().shown());
  EXPECT_TRUE(w().enabled());
}

TEST_F(MainMenusTest, CrossReferenceReportsAMissingEngineItself) {
  w().mnuCrossRef_Click();
  EXPECT_TRUE(crossref().shown());
  processEvents();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, "You must first select an engine");
  EXPECT_FALSE(crossref().shown());
}

TEST_F(MainMenusTest, EngineHelpListsItsItemsOnce) {
  k().mnuHelp->click();
  k().btnHelpOK.click();
  k().mnuHelp->click();
  EXPECT_TRUE(k().frmHelp.visible());
  EXPECT_TRUE(w().Disabled);
  auto items = k().lstHelp.items();
  ASSERT_EQ(items.size(), 34u);
  EXPECT_EQ(items[0], "383 Chevy:");
  EXPECT_EQ(items[3], "  crank.  To build this engine, ");
  EXPECT_EQ(items[7], "");
  EXPECT_EQ(items[19], "  efficently.");
  EXPECT_EQ(items[33], "  with a different stroke");
  k().btnHelpOK.click();
  EXPECT_FALSE(k().frmHelp.visible());
  EXPECT_FALSE(w().Disabled);
}

TEST_F(MainMenusTest, DynoRoomButtonChecksTheParts) {
  chooseSbChevy350();
  w().CAM = " 260/ 260";
  w().PistonMfg = "OEM"; w().CH = 1.56f; w().Manifold = "Stock 4-barrel"; w().ManMfg = "OEM";
  w().HEAD = "  76.0 cc"; w().HeadMfg = "OEM"; w().RodMfg = "OEM"; w().ROD = 5.7f; w().CarbMfg = "Holley";
  w().frmEnable();
  EXPECT_FALSE(k().frmDyno.enabled());  // no CFM yet
  w().btnAnalGraph_Click();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].title, "Select more parts");
  EXPECT_EQ(answers.messages[0].text,
            "Not enough parts to run:\r\rYour carburetor CFM is 0.  You need to select a different CFM rating.");
  EXPECT_FALSE(ui::formExists<AnalysisWindow>() && analysis().shown());
  w().CARBCFM = 600;
  w().frmEnable();
  k().btnAnalGraph.click();
  EXPECT_TRUE(analysis().shown());
  EXPECT_EQ(answers.messages.size(), 1u);
}

TEST_F(MainMenusTest, ModifyPorts) {
  chooseSbChevy350();
  k().btnCustInt.click();
  EXPECT_TRUE(k().frmCustInt.visible());
  EXPECT_TRUE(w().Disabled);
  EXPECT_FALSE(k().frmParts.enabled());
  EXPECT_EQ(k().optPortClean.caption(), "Ports Cleaned Up  + 3 Angle VJ ");
  k().optPortProf.click();
  EXPECT_EQ(w().Intake, "prof");
  k().btnIntOK.click();
  EXPECT_FALSE(k().frmCustInt.visible());
  EXPECT_FALSE(w().Disabled);
  EXPECT_EQ(w().Intake, "prof");
  // A reset sets "stock" but leaves the mark; the marked option then writes nothing.
  w().clear();
  EXPECT_EQ(w().Intake, "stock");
  EXPECT_TRUE(k().optPortProf.value());
  k().optPortProf.click();
  EXPECT_EQ(w().Intake, "stock");
  k().optPortClean.click();
  EXPECT_EQ(w().Intake, "clean");
}

TEST_F(MainMenusTest, ClearEmptiesTheDynosEngineType) {
  analysis().oldenginetype = "SB Chevy - big journal";
  w().clear();
  EXPECT_EQ(analysis().oldenginetype, "");
}

}  // namespace
