#include "camhelp/gui/crossref.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/main_window.h"
#include "camhelp/gui/cam_select.h"
#include "catalogs/cams/cam_catalog.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"
#include "entry_typing.h"

using namespace plemvar;
using entrytyping::TypeEnter;
using entrytyping::TypeLeave;

namespace {

constexpr const char* kSBChevy = "SB Chevy - small journal";
// A hydraulic cam of Ultradyne's for the small-block Chevy (227/227, lifts 470/470).
constexpr const char* kUltraRow10 = " 227/227   470/470   107/107   107    H ";

// Records, at each message, what the cross reference's list highlights.
class WatchingResponder : public ui::ScriptedResponder {
 public:
  std::vector<int> highlightAtMessage;
  ui::MsgAnswer message(const ui::MessageCall& call) override {
    highlightAtMessage.push_back(crossref().c() ? crossref().c()->lstCam.listIndex() : -2);
    return ScriptedResponder::message(call);
  }
};

class CamHelpCrossRef : public GuiTest {
 protected:
  WatchingResponder watch;

  void SetUp() override {
    GuiTest::SetUp();
    ui::setResponder(&watch);
    camtools();  // start-up
    engine(kSBChevy);
  }
  void engine(const char* type) {
    MainWindow& m = Form1();
    m.enginetype = type;
    m.BORE = 4.0f;
    m.STROKE = 3.48f;
    m.UpdateSum();
    m.frmEnable();
  }
  // The main window's "&Cross Reference".
  CrossRefWindow& open(const std::string& cam, const std::string& maker) {
    Form1().CAM = cam;
    Form1().CamMfg = maker;
    Form1().c().mnuCrossRef->click();
    processEvents();  // the Paint that showing queues
    return crossref();
  }
  CrossRefWindow::Controls& k() { return *crossref().c(); }
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (ui::EntryBox* b : k().boxes()) out.push_back(b->text());
    return out;
  }
  static std::vector<std::string> Rows(const char* make, const char* type) {
    std::vector<std::string> out;
    for (std::string_view r : camRows(make, type)) out.emplace_back(r);
    return out;
  }
  std::vector<std::string> enabledMakes() {
    std::vector<std::string> out;
    for (const auto& o : k().makes)
      if (o->enabled()) out.push_back(o->caption());
    return out;
  }
  std::string selectedMake() {
    for (const auto& o : k().makes)
      if (o->value()) return o->caption();
    return "";
  }
  std::vector<std::string> texts() { return watch.texts(); }
};

std::vector<std::string> AllMakesBut(std::initializer_list<const char*> left) {
  std::vector<std::string> out;
  for (const CamMake& m : camMakes())
    if (std::find(left.begin(), left.end(), m.caption) == left.end()) out.emplace_back(m.caption);
  return out;
}

// ---- The window and its repaint -------------------------------------------------

TEST_F(CamHelpCrossRef, ShowsTheCurrentCamAndLoadsItsMakesList) {
  open(" 192/204   400/427   107/117   112    H ", "Crane");
  EXPECT_TRUE(crossref().shown());
  EXPECT_EQ(crossref().caption(), "Camshaft Cross Reference");
  EXPECT_EQ(boxes(), (std::vector<std::string>{"192", "204", "400", "427", "107", "117", " 112"}));
  EXPECT_TRUE(k().optLiftHyd.value());
  EXPECT_TRUE(k().optDuration.value());
  EXPECT_EQ(k().lstCam.items(), Rows("Crane", kSBChevy));
  EXPECT_EQ(k().lstCam.listIndex(), -1);
  EXPECT_EQ(selectedMake(), "Crane");
  EXPECT_EQ(enabledMakes(), AllMakesBut({}));
  EXPECT_EQ(crossref().CrossRefEngineType, kSBChevy);
  EXPECT_TRUE(watch.messages.empty());
  // The mean of the centerlines, with its half.
  Form1().CAM = " 216/220   493/502   109/120   115    H ";
  crossref().firePaint();
  EXPECT_EQ(k().txtLobeSep.text(), " 114.5");
}

TEST_F(CamHelpCrossRef, WithNoCamTheBoxesKeepWhatTheyHoldAndNoListLoads) {
  open("", "");
  EXPECT_EQ(boxes(), std::vector<std::string>(7, ""));
  EXPECT_EQ(k().lstCam.listCount(), 0);
  EXPECT_EQ(enabledMakes(), AllMakesBut({}));
  // The user picks a solid lifter and a make and types a duration.
  k().optLiftSolid.click();  // empty list: no search
  EXPECT_TRUE(watch.messages.empty());
  k().makes[12]->click();  // "Ultradyne"
  EXPECT_EQ(k().lstCam.listCount(), 106);
  EXPECT_EQ(k().lstCam.listIndex(), -1);  // loading searches nothing
  TypeLeave(k().txtIntDur, "250");
  // A repaint: the typed box stays, "Hydraulic" comes back and, the list
  // staying, is searched at once: the duration box alone is not enough.
  crossref().firePaint();
  EXPECT_EQ(k().txtIntDur.text(), "250");
  EXPECT_TRUE(k().optLiftHyd.value());
  EXPECT_EQ(texts(), (std::vector<std::string>{"You must enter your Cam's lobe lifts in order to search the database."}));
  processEvents();
  TypeLeave(k().txtExhDur, "0");
  k().optLiftSolid.click();
  k().optLiftHyd.click();  // the hydraulic group: 247 is the nearest below 250
  EXPECT_EQ(k().lstCam.listIndex(), 17);
  EXPECT_EQ(k().lstCam.items(), Rows("Ultradyne", kSBChevy));
}

TEST_F(CamHelpCrossRef, TheCamsMakeOrOem) {
  struct Case {
    const char* maker;
    const char* loaded;
  };
  for (const Case& c : {Case{"Custom", "OEM"}, Case{"", "OEM"}, Case{"ultradyne", "OEM"}, Case{"Lunati", "Lunati"},
                        Case{"Super Stock Industries", "Super Stock Industries"}}) {
    SCOPED_TRACE(c.maker);
    open(kUltraRow10, "Wolverine");
    EXPECT_EQ(selectedMake(), "Wolverine");
    Form1().CamMfg = c.maker;
    crossref().firePaint();
    EXPECT_EQ(selectedMake(), c.loaded);
    EXPECT_EQ(k().lstCam.items(), Rows(c.loaded, kSBChevy));
    EXPECT_EQ(k().lstCam.listIndex(), -1);
  }
}

TEST_F(CamHelpCrossRef, TheRowsLifterCodeChoosesTheLifterType) {
  using C = CrossRefWindow::Controls;
  const struct {
    const char* code;
    ui::OptionButton C::*option;
  } cases[] = {
      {"S ", &C::optLiftSolid}, {"R ", &C::optLiftRoller}, {"HR", &C::optLiftHR}, {"H ", &C::optLiftHyd},
      {"M ", &C::optLiftHyd},   {"HM", &C::optLiftHyd},    {" R", &C::optLiftHyd},
  };
  open(kUltraRow10, "Ultradyne");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Another lifter type first, so that the repaint has to change it.
    (c.option == &C::optLiftHR ? k().optLiftSolid : k().optLiftHR).click();
    Form1().CAM = std::string(" 264/272   670/630   106/106   106    ") + c.code;
    crossref().firePaint();
    EXPECT_TRUE((k().*c.option).value());
  }
  EXPECT_TRUE(texts().empty());
}

TEST_F(CamHelpCrossRef, TheSelectorsSuggestionIsTakenOnce) {
  CamSelect().InSelect = 1;
  CamSelect().CamSl = " 216/216   450/450   112/112   112    H ";
  open(" 192/204   400/427   107/117   112    S ", "Ultradyne");
  EXPECT_EQ(boxes(), (std::vector<std::string>{"216", "216", "450", "450", "112", "112", " 112"}));
  EXPECT_TRUE(k().optLiftHyd.value());
  EXPECT_EQ(CamSelect().InSelect, 0);
  EXPECT_FALSE(CamSelect().shown());  // touched, not shown
  crossref().firePaint();
  EXPECT_EQ(boxes(), (std::vector<std::string>{"192", "204", "400", "427", "107", "117", " 112"}));
  EXPECT_TRUE(k().optLiftSolid.value());
}

TEST_F(CamHelpCrossRef, MakesAreOnlyEverEnabled) {
  open(kUltraRow10, "Ultradyne");
  engine("Ford 351W");
  crossref().firePaint();
  EXPECT_EQ(enabledMakes(), AllMakesBut({}));
  k().makes[10]->click();  // "Super Stock Industries"
  EXPECT_EQ(k().lstCam.listCount(), 0);
  k().makes[12]->click();  // "Ultradyne"
  EXPECT_EQ(k().lstCam.listCount(), 0);
  // Built afresh: only the makes with lists for the engine.
  crossref().window()->close();  // the close box, through Qt
  open(kUltraRow10, "Lunati");
  EXPECT_EQ(enabledMakes(), AllMakesBut({"Super Stock Industries", "Ultradyne"}));
  engine("Ford FE block");
  crossref().window()->close();  // the close box, through Qt
  open(kUltraRow10, "Lunati");
  EXPECT_EQ(enabledMakes(), AllMakesBut({"Super Stock Industries", "Cam Motion"}));
  engine("Mopar RB Block");
  crossref().window()->close();  // the close box, through Qt
  open(kUltraRow10, "Lunati");
  EXPECT_EQ(enabledMakes(), AllMakesBut({"Super Stock Industries"}));
  EXPECT_EQ(k().lstCam.items(), Rows("Lunati", "Mopar B block"));
}

TEST_F(CamHelpCrossRef, WithNoEngineTheWindowSaysSoAndHides) {
  engine("");
  open(kUltraRow10, "Ultradyne");
  EXPECT_FALSE(crossref().shown());
  EXPECT_EQ(texts(), (std::vector<std::string>{"You must first select an engine"}));
  EXPECT_EQ(watch.messages[0].title, "Error");
  EXPECT_FALSE(watch.messages[0].exclamation);
  // The remaining steps ran: the boxes hold the cam, no make serves "".
  EXPECT_EQ(k().txtIntDur.text(), "227");
  EXPECT_EQ(k().lstCam.listCount(), 0);
  EXPECT_EQ(enabledMakes(), (std::vector<std::string>{"OEM"}));
}

// ---- "Select Highlighted Cam" and "Cancel" ----------------------------------------

TEST_F(CamHelpCrossRef, SelectHandsTheHighlightedRowToTheCombination) {
  open(kUltraRow10, "Ultradyne");
  k().btnSelect.click();
  ASSERT_EQ(watch.messages.size(), 1u);
  EXPECT_EQ(watch.messages[0].text, "You have to highlight a camshaft first");
  EXPECT_EQ(watch.messages[0].title, "Select Cam");
  EXPECT_EQ(Form1().CAM, kUltraRow10);
  EXPECT_TRUE(crossref().shown());
  processEvents();

  k().makes[8]->click();  // "Lunati"
  k().lstCam.setListIndex(5);
  const std::string row = k().lstCam.list(5);
  k().btnSelect.click();
  EXPECT_EQ(Form1().CAM, row);
  EXPECT_EQ(Form1().CamMfg, "Lunati");
  EXPECT_FALSE(crossref().shown());
  EXPECT_EQ(Form1().c().sumCamMFG.caption(), "Lunati");
  EXPECT_EQ(Form1().c().sumCamData.caption(), row.substr(0, 34));
  EXPECT_EQ(watch.messages.size(), 1u);

  // Shown again: the same make's list, the cam in the boxes.
  Form1().c().mnuCrossRef->click();
  processEvents();
  EXPECT_EQ(selectedMake(), "Lunati");
  EXPECT_EQ(k().txtIntDur.text(), row.substr(1, 3));

  // A row of 39 characters goes over unchanged.
  const std::string shortRow = " 264/272   670/630   106/106   106    R";
  k().lstCam.addItem(shortRow);
  k().lstCam.setListIndex(k().lstCam.listCount() - 1);
  k().btnSelect.click();
  EXPECT_EQ(Form1().CAM, shortRow);
}

TEST_F(CamHelpCrossRef, CancelHidesAndChangesNothing) {
  open(kUltraRow10, "Ultradyne");
  k().lstCam.setListIndex(3);
  k().btnCancel.click();
  EXPECT_FALSE(crossref().shown());
  EXPECT_EQ(Form1().CAM, kUltraRow10);
  EXPECT_EQ(Form1().CamMfg, "Ultradyne");
}

// ---- The search controls -----------------------------------------------------------

TEST_F(CamHelpCrossRef, PriorityOptionsEnterAndLifterOptionsSearch) {
  open(kUltraRow10, "Ultradyne");
  k().optLift.click();  // no lift 470: the first of the 455s below it, row 7
  EXPECT_EQ(k().lstCam.listIndex(), 7);
  TypeEnter(k().txtIntLift, "454");  // three rows 454/454 ... X 470: the last of them
  EXPECT_EQ(k().lstCam.listIndex(), 9);
  TypeEnter(k().txtIntDur, "250");  // Enter searches by the chosen priority
  EXPECT_EQ(k().lstCam.listIndex(), 9);
  k().optDuration.click();  // 247 is the nearest below 250
  EXPECT_EQ(k().lstCam.listIndex(), 17);
  k().optLiftSolid.click();  // the solid 249/257 is the nearest below 250
  EXPECT_EQ(k().lstCam.listIndex(), 89);
  k().optLiftHR.click();  // the hydraulic roller 247
  EXPECT_EQ(k().lstCam.listIndex(), 29);
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(crossref().data_is_there);

  // Leaving a box never searches.
  TypeLeave(k().txtIntDur, "206");
  EXPECT_EQ(k().lstCam.listIndex(), 29);
  // Enter needs all seven boxes, centerlines and separation included.
  k().txtLobeSep.gotFocus();
  k().txtLobeSep.pressKey(46);  // Delete empties it
  k().txtLobeSep.lostFocus();
  TypeEnter(k().txtIntDur, "206");
  EXPECT_FALSE(crossref().data_is_there);
  EXPECT_EQ(k().lstCam.listIndex(), 29);
  k().txtLobeSep.setText("x");
  // Enter as the first key in a box just focused empties it first.
  k().txtIntDur.gotFocus();
  k().txtIntDur.pressKey(13);
  EXPECT_EQ(k().txtIntDur.text(), "");
  EXPECT_EQ(k().lstCam.listIndex(), 29);
  TypeEnter(k().txtIntDur, "206");
  EXPECT_TRUE(crossref().data_is_there);
  EXPECT_EQ(k().lstCam.listIndex(), 21);
  EXPECT_TRUE(texts().empty());
}

// The longest list: Competition Cams for the small-block Chevy with the big
// journal, searched both ways and handed over.
TEST_F(CamHelpCrossRef, TheLongestList) {
  engine("SB Chevy - big journal");
  open(" 246/256   525/525   106/106   106    H ", "Competition Cams");
  ASSERT_EQ(k().lstCam.listCount(), 170);
  EXPECT_EQ(selectedMake(), "Competition Cams");
  TypeEnter(k().txtExhDur, "256");  // the first of the 246/256 rows
  EXPECT_EQ(k().lstCam.listIndex(), 51);
  k().optLift.click();  // the first of four 525/525 rows
  EXPECT_EQ(k().lstCam.listIndex(), 53);
  k().optLiftSolid.click();  // no solid lifts 525: the 523 below it
  EXPECT_EQ(k().lstCam.listIndex(), 135);
  k().btnSelect.click();
  EXPECT_EQ(Form1().CAM, " 240/240   523/523   106/106   106    S ");
  EXPECT_EQ(Form1().CamMfg, "Competition Cams");
  EXPECT_TRUE(texts().empty());
}

// Each message as the user sees it, with the highlight while it shows and
// after it; closing the message repaints the window, which refills the boxes
// and reloads the list.
TEST_F(CamHelpCrossRef, SearchMessages) {
  struct Case {
    const char* what;
    std::function<void(CrossRefWindow::Controls&)> act;
    const char* text;
    const char* title;
    int during;  // the highlight while the message shows
    int after;   // after it, before the repaint
  };
  const Case cases[] = {
      {"the mildest cam",
       [](CrossRefWindow::Controls& k) { TypeEnter(k.txtIntDur, "150"); },
       "The mildest cam available from that manufaturer is still too radical for your application",
       "Choose another manufaturer", 0, -1},
      {"no rows of the lifter type",
       [](CrossRefWindow::Controls& k) {
         k.makes[6]->click();  // "Edelbrock": hydraulics and hydraulic rollers
         k.optLiftSolid.click();
       },
       "There are no cams of that lifter type made by this manufacturer", "Error", -1, -1},
      {"an empty duration box",
       [](CrossRefWindow::Controls& k) {
         k.lstCam.setListIndex(3);
         k.txtExhDur.setText("");
         k.optLift.click();
         k.optDuration.click();
       },
       "You must enter your Cam's lobe lifts in order to search the database.", "Missing Data", 7, 7},
      {"too much lift",
       [](CrossRefWindow::Controls& k) {
         k.optLift.click();
         TypeEnter(k.txtIntLift, "0.450");
       },
       "All of the cams from this manufacturer have too much lift", "", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::destroyAllForms();
    watch.clear();
    watch.highlightAtMessage.clear();
    camtools();
    engine(kSBChevy);
    open(kUltraRow10, "Ultradyne");
    c.act(k());
    ASSERT_EQ(watch.messages.size(), 1u);
    EXPECT_EQ(watch.messages[0].text, c.text);
    EXPECT_EQ(watch.messages[0].title, c.title);
    EXPECT_EQ(watch.messages[0].buttons, ui::MsgButtons::OK);
    EXPECT_FALSE(watch.messages[0].exclamation);
    EXPECT_EQ(watch.highlightAtMessage[0], c.during);
    EXPECT_EQ(k().lstCam.listIndex(), c.after);
    processEvents();
    EXPECT_EQ(k().txtIntDur.text(), "227");
    EXPECT_EQ(k().txtExhDur.text(), "227");
    EXPECT_EQ(k().lstCam.items(), Rows("Ultradyne", kSBChevy));
    EXPECT_EQ(k().lstCam.listIndex(), -1);
    EXPECT_EQ(watch.messages.size(), 1u);  // the repaint adds none
  }
}

// The repaint selects the cam's lifter type before it replaces the list: the
// list it is about to replace is not searched, and nothing is said about it.
// The user's click on the option already selected raises its click all the
// same: "OEM" loads its list on the first visit, "Duration" and the lifter
// type search.
TEST_F(CamHelpCrossRef, ClickingTheSelectedOptionRunsItsStep) {
  open("", "");
  QApplication::setActiveWindow(crossref().window());
  processEvents();
  auto mouseClick = [](ui::OptionButton& o) {
    QTest::mouseClick(o.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, o.widget()->height() / 2));
    processEvents();
  };
  ASSERT_TRUE(k().makes[0]->value());
  ASSERT_EQ(k().lstCam.listCount(), 0);
  mouseClick(*k().makes[0]);
  EXPECT_EQ(k().lstCam.items(), Rows("OEM", kSBChevy));
  EXPECT_TRUE(texts().empty());
  mouseClick(*k().makes[12]);  // "Ultradyne"
  ASSERT_EQ(k().lstCam.items(), Rows("Ultradyne", kSBChevy));
  const std::vector<const char*> row10 = {"227", "227", "470", "470", "107", "107", "107"};
  for (std::size_t i = 0; i < row10.size(); ++i) k().boxes()[i]->setText(row10[i]);
  ASSERT_TRUE(k().optDuration.value());
  ASSERT_TRUE(k().optLiftHyd.value());
  mouseClick(k().optDuration);
  EXPECT_EQ(k().lstCam.listIndex(), 10);
  k().lstCam.setListIndex(-1);
  mouseClick(k().optLiftHyd);
  EXPECT_EQ(k().lstCam.listIndex(), 10);
  k().optLift.click();
  k().lstCam.setListIndex(-1);
  mouseClick(k().optLift);  // no lift 470: the first of the 455s below it
  EXPECT_EQ(k().lstCam.listIndex(), 7);
  EXPECT_TRUE(texts().empty());
  // From code, the selected option raises nothing.
  k().lstCam.setListIndex(-1);
  k().optLift.setValue(true);
  k().optLiftHyd.setValue(true);
  EXPECT_EQ(k().lstCam.listIndex(), -1);
}

// A list filled afresh shows its first rows, wherever the last one stood.
TEST_F(CamHelpCrossRef, AReloadedListShowsItsFirstRows) {
  engine("SB Chevy - big journal");
  open(" 246/256   525/525   106/106   106    H ", "Competition Cams");
  auto* view = static_cast<QListWidget*>(k().lstCam.widget());
  auto firstRowShown = [view] {
    processEvents();
    return view->indexAt(QPoint(4, 4)).row();
  };
  ASSERT_EQ(firstRowShown(), 0);
  TypeEnter(k().txtIntDur, "280");  // far down the list
  ASSERT_GT(firstRowShown(), 30);
  k().lstCam.setListIndex(-1);
  crossref().firePaint();  // the repaint reloads the make's list
  EXPECT_EQ(firstRowShown(), 0);
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  view->scrollToBottom();
  ASSERT_GT(firstRowShown(), 30);
  k().makes[4]->click();  // "Crane"
  EXPECT_EQ(firstRowShown(), 0);
}

TEST_F(CamHelpCrossRef, ARepaintDoesNotSearchTheListItReplaces) {
  open(kUltraRow10, "Ultradyne");
  k().makes[6]->click();  // "Edelbrock": no solids
  Form1().CAM = " 232/232   470/470   110/110   110    S ";
  crossref().firePaint();
  EXPECT_TRUE(k().optLiftSolid.value());
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(selectedMake(), "Ultradyne");
  EXPECT_EQ(k().lstCam.listIndex(), -1);
}

// ---- Closing and Qt's own events --------------------------------------------------

TEST_F(CamHelpCrossRef, TheCloseBoxDiscardsTheControlsOnly) {
  open(kUltraRow10, "Ultradyne");
  k().optLift.click();
  k().optLiftSolid.click();  // the solid with lift 470
  ASSERT_EQ(crossref().LiftCandidates, (std::vector<int>{80}));
  const std::vector<int> candidates = crossref().LiftCandidates;
  QCloseEvent close;
  QApplication::sendEvent(crossref().window(), &close);
  EXPECT_EQ(crossref().c(), nullptr);
  EXPECT_FALSE(crossref().shown());
  EXPECT_EQ(crossref().CrossRefEngineType, kSBChevy);
  EXPECT_EQ(crossref().LiftCandidates, candidates);
  EXPECT_EQ(Form1().CAM, kUltraRow10);
  // Shown again with no cam: the controls as designed, the makes of the engine.
  open("", "Ultradyne");
  ASSERT_NE(crossref().c(), nullptr);
  EXPECT_TRUE(k().optLiftHyd.value());
  EXPECT_TRUE(k().optDuration.value());
  EXPECT_EQ(selectedMake(), "OEM");
  EXPECT_EQ(boxes(), std::vector<std::string>(7, ""));
  EXPECT_EQ(k().lstCam.listCount(), 0);
}

TEST_F(CamHelpCrossRef, RealKeysAndClicks) {
  open(kUltraRow10, "Ultradyne");
  QApplication::setActiveWindow(crossref().window());
  processEvents();
  QWidget* intDur = k().txtIntDur.widget();
  intDur->setFocus(Qt::MouseFocusReason);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), intDur) << "offscreen focus works";
  EXPECT_TRUE(k().txtIntDur.ready());
  QTest::keyClicks(intDur, "221");
  processEvents();
  QTest::keyClick(intDur, Qt::Key_Tab);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), k().txtExhDur.widget());
  QTest::keyClicks(k().txtExhDur.widget(), "230");
  QTest::keyClick(k().txtExhDur.widget(), Qt::Key_Return);
  processEvents();
  EXPECT_EQ(k().txtIntDur.text(), "221");
  EXPECT_EQ(k().lstCam.listIndex(), 9);
  // A mouse click on "Select Highlighted Cam".
  QWidget* select = k().btnSelect.widget();
  QTest::mouseClick(select, Qt::LeftButton, Qt::NoModifier, select->rect().center());
  processEvents();
  EXPECT_EQ(Form1().CAM, " 221/230   454/454   112/112   112    H ");
  EXPECT_FALSE(crossref().shown());
  EXPECT_TRUE(texts().empty());
}

TEST_F(CamHelpCrossRef, ClosingWithTheFocusInABoxAndOpeningAgain) {
  open(kUltraRow10, "Ultradyne");
  QApplication::setActiveWindow(crossref().window());
  k().txtExhLift.widget()->setFocus(Qt::MouseFocusReason);
  processEvents();
  QTest::keyClicks(k().txtExhLift.widget(), "5");
  crossref().window()->close();  // Qt's own close: the close box
  processEvents();
  EXPECT_EQ(crossref().c(), nullptr);
  EXPECT_TRUE(texts().empty());
  open(kUltraRow10, "Ultradyne");
  EXPECT_EQ(k().txtExhLift.text(), "470");
}

}  // namespace
