#include "camhelp/gui/cam_select.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "app/gui/main_window.h"
#include "camhelp/gui/crossref.h"
#include "entry_typing.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"

using namespace plemvar;
using entrytyping::TypeEnter;
using entrytyping::TypeLeave;

namespace {

constexpr const char* kCam = " 227/227   470/470   107/107   107    H ";
constexpr const char* kSuggestion2000to5000 = " 216/216   450/450   112/112   112    H ";

class CamHelpSelector : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    camtools();  // start-up
    MainWindow& m = Form1();
    m.enginetype = "SB Chevy - small journal";
    m.BORE = 4.0f;
    m.STROKE = 3.48f;
    m.CAM = kCam;
    m.CamMfg = "Ultradyne";
    m.UpdateSum();
    m.frmEnable();
  }
  // The main window's "Cam &Select".
  CamSelectWindow& open() {
    Form1().c().mnuCamSel->click();
    processEvents();
    return CamSelect();
  }
  CamSelectWindow::Controls& k() { return *CamSelect().c(); }
  void range(const char* low, const char* high) {
    TypeLeave(k().txtLRPM, low);
    TypeLeave(k().txtHRPM, high);
  }
};

TEST_F(CamHelpSelector, OpensAsDesigned) {
  open();
  EXPECT_TRUE(CamSelect().shown());
  EXPECT_EQ(CamSelect().caption(), "Camshaft Selector");
  EXPECT_TRUE(k().optSportPer.value());
  EXPECT_TRUE(k().optH.value());
  EXPECT_EQ(k().txtLRPM.text(), "");
  EXPECT_EQ(k().txtHRPM.text(), "");
  EXPECT_EQ(k().lblCamSpecs.caption(), "");
  EXPECT_EQ(k().lblInst.caption(), "This is a starting point only. Click on Cross Ref button to find an actual cam.");
  EXPECT_EQ(k().lblInst.foreColor(), ui::kNavy);
  EXPECT_EQ(k().frmRPM.caption(), "RPM range");
  EXPECT_EQ(CamSelect().InSelect, 0);
  EXPECT_TRUE(answers.messages.empty());
}

// Leaving an RPM box, Enter in one and every option click recompute the
// suggestion once both boxes hold text.
TEST_F(CamHelpSelector, TheSuggestionFollowsTheBoxesAndOptions) {
  open();
  k().optHighPer.click();  // a box empty: nothing
  TypeLeave(k().txtLRPM, "2000");
  EXPECT_EQ(k().lblCamSpecs.caption(), "");
  EXPECT_EQ(CamSelect().InSelect, 0);
  k().optSportPer.click();
  TypeLeave(k().txtHRPM, "5000");
  EXPECT_EQ(k().lblCamSpecs.caption(), kSuggestion2000to5000);
  EXPECT_EQ(CamSelect().CamSl, kSuggestion2000to5000);
  EXPECT_EQ(CamSelect().InSelect, 1);

  struct Step {
    const char* low;
    const char* high;
    ui::OptionButton CamSelectWindow::Controls::*type;
    ui::OptionButton CamSelectWindow::Controls::*lifter;
    const char* row;
  };
  // Each option once; the suggestions themselves are the selector's own tests.
  using C = CamSelectWindow::Controls;
  const Step steps[] = {
      {"3000", "6000", &C::optHighPer, &C::optS, " 239/239   498/498   111/111   111    S "},
      {"3500", "6500", &C::optFullRace, &C::optR, " 252/252   608/608   110/110   110    R "},
      {"9999", "9999", &C::optFullRace, &C::optHR, " 339/339   817/817   106/106   106    HR"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.low);
    TypeEnter(k().txtHRPM, s.high);
    TypeEnter(k().txtLRPM, s.low);
    (k().*s.type).click();
    (k().*s.lifter).click();
    EXPECT_EQ(k().lblCamSpecs.caption(), s.row);
  }
  // Only the lifter type changes: the lift and the code follow.
  k().optH.click();
  EXPECT_EQ(k().lblCamSpecs.caption(), " 339/339   705/705   106/106   106    H ");
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(CamHelpSelector, InvalidRangesKeepTheLastSuggestion) {
  open();
  range("2000", "5000");
  const struct {
    const char* low;
    const char* high;
  } invalid[] = {{"6000", "5000"}, {"2000", "10000"}, {"-2000", "5000"}, {"-3000", "-1000"}, {"5000", "rpm"}};
  for (const auto& r : invalid) {
    SCOPED_TRACE(std::string(r.low) + " " + r.high);
    answers.clear();
    CamSelect().InSelect = 0;
    k().txtLRPM.setText(r.low);
    TypeEnter(k().txtHRPM, r.high);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Invalid RPM range");
    EXPECT_EQ(answers.messages[0].title, "Error");
    EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::OK);
    EXPECT_FALSE(answers.messages[0].exclamation);
    EXPECT_EQ(CamSelect().InSelect, 0);
    EXPECT_EQ(CamSelect().CamSl, kSuggestion2000to5000);
    EXPECT_EQ(k().lblCamSpecs.caption(), kSuggestion2000to5000);
  }
  // Letters read as 0 and pass below the other box.
  answers.clear();
  range("low", "5000");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(k().lblCamSpecs.caption(), " 199/199   414/414   112/112   112    H ");
  // Enter as the first key in a box just focused empties it: nothing.
  k().txtHRPM.gotFocus();
  k().txtHRPM.pressKey(13);
  EXPECT_EQ(k().txtHRPM.text(), "");
  EXPECT_EQ(k().lblCamSpecs.caption(), " 199/199   414/414   112/112   112    H ");
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(CamHelpSelector, CancelHidesAndKeepsTheSuggestion) {
  open();
  range("2000", "5000");
  k().btnCancel.click();
  EXPECT_FALSE(CamSelect().shown());
  EXPECT_EQ(CamSelect().InSelect, 0);
  EXPECT_EQ(CamSelect().CamSl, kSuggestion2000to5000);
  open();
  EXPECT_EQ(k().lblCamSpecs.caption(), kSuggestion2000to5000);
  // The cross reference now shows the current cam.
  Form1().c().mnuCrossRef->click();
  processEvents();
  EXPECT_EQ(crossref().c()->txtIntDur.text(), "227");
}

// "Cross Ref" hides the selector and shows the cross reference, which takes
// the suggestion once; the combination keeps its cam.
TEST_F(CamHelpSelector, CrossRefHandsTheSuggestionOver) {
  open();
  range("2000", "5000");
  k().btnCrossRef.click();
  processEvents();
  EXPECT_FALSE(CamSelect().shown());
  ASSERT_TRUE(crossref().shown());
  CrossRefWindow::Controls& x = *crossref().c();
  std::vector<std::string> boxes;
  for (ui::EntryBox* b : x.boxes()) boxes.push_back(b->text());
  EXPECT_EQ(boxes, (std::vector<std::string>{"216", "216", "450", "450", "112", "112", " 112"}));
  EXPECT_TRUE(x.optLiftHyd.value());
  EXPECT_EQ(CamSelect().InSelect, 0);
  EXPECT_EQ(Form1().CAM, kCam);
  EXPECT_TRUE(answers.messages.empty());
  // Searching the suggestion in the cam's make list: the nearest below 216.
  TypeEnter(x.txtExhDur, "216");
  EXPECT_EQ(x.lstCam.list(x.lstCam.listIndex()), " 215/225   443/455   112/112   112    H ");
  // The next repaint shows the current cam again.
  crossref().firePaint();
  EXPECT_EQ(x.txtIntDur.text(), "227");

  // A suggestion not yet taken goes to a cross reference opened from the menu.
  crossref().btnCancel_Click();
  open();
  k().optR.click();
  EXPECT_EQ(CamSelect().InSelect, 1);
  Form1().c().mnuCrossRef->click();
  processEvents();
  EXPECT_EQ(crossref().c()->txtIntLift.text(), "522");
  EXPECT_TRUE(crossref().c()->optLiftRoller.value());
}

// Hiding the selector hands the focus to the main window first and only then
// to the cross reference: Qt activates both in turn. The suggestion still arrives, with its lifter type, whether or not a
// cam is chosen, and the list shows the cam's make (or "OEM").
TEST_F(CamHelpSelector, TheSuggestionSurvivesTheWindowManagersFocusTraffic) {
  struct Case {
    const char* cam;
    const char* lifter;
    const char* make;
  };
  for (const Case& c : {Case{kCam, "H", "Ultradyne"}, Case{"", "H", "OEM"}, Case{kCam, "R", "Ultradyne"},
                        Case{"", "R", "OEM"}}) {
    SCOPED_TRACE(std::string("cam \"") + c.cam + "\", lifter " + c.lifter);
    Form1().CAM = c.cam;
    Form1().CamMfg = *c.cam ? "Ultradyne" : "";
    open();
    QApplication::setActiveWindow(CamSelect().window());
    processEvents();
    (std::string(c.lifter) == "R" ? k().optR : k().optH).click();
    range("2500", "6000");
    const std::string suggestion = CamSelect().CamSl;
    ASSERT_EQ(suggestion.substr(0, 28), " 229/229   " + std::string(*c.lifter == 'R' ? "553/553" : "477/477") +
                                           "   111/111");
    QWidget* button = k().btnCrossRef.widget();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // Qt itself hands the focus to the main window when the selector hides;
    // a window manager does so once more before the cross reference arrives.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(Form1().window(), &activate);
    processEvents();
    QApplication::setActiveWindow(crossref().window());
    processEvents();
    ASSERT_TRUE(crossref().shown());
    CrossRefWindow::Controls& x = *crossref().c();
    EXPECT_EQ(x.txtIntDur.text(), "229");
    EXPECT_EQ(x.txtIntLift.text(), suggestion.substr(11, 3));
    EXPECT_EQ(x.txtLobeSep.text(), " 111");
    EXPECT_EQ(x.optLiftRoller.value(), *c.lifter == 'R');
    EXPECT_EQ(x.optLiftHyd.value(), *c.lifter == 'H');
    EXPECT_EQ(x.lstCam.listIndex(), -1);
    ASSERT_GT(x.lstCam.listCount(), 0);
    EXPECT_TRUE(x.make(c.make)->value());
    EXPECT_EQ(Form1().CAM, c.cam);
    EXPECT_TRUE(answers.messages.empty());
    crossref().btnCancel_Click();
    processEvents();
  }
}

TEST_F(CamHelpSelector, TheCloseBoxDiscardsTheControlsOnly) {
  open();
  k().optFullRace.click();
  k().optS.click();
  range("2000", "5000");
  const std::string suggestion = CamSelect().CamSl;
  QCloseEvent close;
  QApplication::sendEvent(CamSelect().window(), &close);
  EXPECT_EQ(CamSelect().c(), nullptr);
  EXPECT_FALSE(CamSelect().shown());
  EXPECT_EQ(CamSelect().InSelect, 1);
  EXPECT_EQ(CamSelect().CamSl, suggestion);
  open();
  ASSERT_NE(CamSelect().c(), nullptr);
  EXPECT_EQ(k().txtLRPM.text(), "");
  EXPECT_EQ(k().lblCamSpecs.caption(), "");
  EXPECT_TRUE(k().optSportPer.value());
  EXPECT_TRUE(k().optH.value());
}

// Through Qt's own focus, key and mouse events: leaving a box by Tab
// computes, and a click on "Cross Ref" while the cursor is in an RPM box
// computes the suggestion first.
TEST_F(CamHelpSelector, RealKeysAndClicks) {
  open();
  QApplication::setActiveWindow(CamSelect().window());
  processEvents();
  QWidget* low = k().txtLRPM.widget();
  QWidget* high = k().txtHRPM.widget();
  low->setFocus(Qt::MouseFocusReason);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), low) << "offscreen focus works";
  QTest::keyClicks(low, "3000");
  QTest::keyClick(low, Qt::Key_Tab);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), high);
  EXPECT_EQ(k().lblCamSpecs.caption(), "");  // the high box is still empty
  QTest::keyClicks(high, "6000");
  processEvents();
  QWidget* crossRef = k().btnCrossRef.widget();
  QTest::mouseClick(crossRef, Qt::LeftButton, Qt::NoModifier, crossRef->rect().center());
  processEvents();
  EXPECT_FALSE(CamSelect().shown());
  ASSERT_TRUE(crossref().shown());
  EXPECT_EQ(CamSelect().CamSl, " 233/233   486/486   111/111   111    H ");
  EXPECT_EQ(crossref().c()->txtIntDur.text(), "233");
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(CamHelpSelector, EnterInARealBoxComputes) {
  open();
  QApplication::setActiveWindow(CamSelect().window());
  k().txtLRPM.setText("2000");
  QWidget* high = k().txtHRPM.widget();
  high->setFocus(Qt::MouseFocusReason);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), high) << "offscreen focus works";
  QTest::keyClicks(high, "5000");
  QTest::keyClick(high, Qt::Key_Return);
  processEvents();
  EXPECT_EQ(k().lblCamSpecs.caption(), kSuggestion2000to5000);
  // Closing the window with the cursor in a box computes nothing more.
  QTest::keyClicks(high, "0");
  CamSelect().window()->close();
  processEvents();
  EXPECT_EQ(CamSelect().c(), nullptr);
  EXPECT_EQ(CamSelect().CamSl, kSuggestion2000to5000);
  EXPECT_TRUE(answers.messages.empty());
}

}  // namespace
