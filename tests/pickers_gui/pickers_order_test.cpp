// The order of each OK's steps, seen from inside its message boxes: what the
// combination, the frame and the main window hold at the moment a warning
// shows, and how the deck and valve-clearance warnings stand together.
#include <functional>

#include "app/gui/deck_warning.h"
#include "base/numtext.h"
#include "pickers_fixture.h"

namespace plemvar::test {
namespace {

// Records, at every message box, whatever the test wants to see then.
class WatchingResponder : public ui::ScriptedResponder {
 public:
  std::function<void(const ui::MessageCall&)> onMessage;
  ui::MsgAnswer message(const ui::MessageCall& call) override {
    if (onMessage) onMessage(call);
    return ScriptedResponder::message(call);
  }
};

class PickersOrderTest : public PickersTest {
 protected:
  WatchingResponder watch;
  void SetUp() override {
    PickersTest::SetUp();
    ui::setResponder(&watch);
  }
};

TEST_F(PickersOrderTest, FordFeCamWarningComesAfterTheSummaryAndTheEnabledState) {
  chooseEngine("Ford", 4, 0);  // Ford FE block
  choose(k().btnCams, p().cams(), "", 0);
  const std::string row = p().cams().list.text();
  ASSERT_FALSE(row.empty());
  bool seen = false;
  watch.onMessage = [&](const ui::MessageCall&) {
    seen = true;
    EXPECT_EQ(w().CAM, row);
    EXPECT_FALSE(p().cams().frame.visible());
    EXPECT_FALSE(w().Disabled);
    EXPECT_EQ(k().sumCamData.caption(), Left(row, 34));
  };
  p().cams().ok.click();
  EXPECT_TRUE(seen);
}

TEST_F(PickersOrderTest, ClosedChamberWarningOfThePistonsComesBeforeTheChecks) {
  chooseEngine("Chevy", 3, 0);  // BB Chevy - cast iron, bore 4.094, deck 9.8, stroke 3.76
  w().HEAD = " 109.0 cc        2.19         1.72             .555";
  w().ROD = 7.0f;                                          // the short block stands above the deck
  w().CAM = " 242/242   496/492   106/106   106    S ";  // a cam, and a domed piston below
  w().CH = 0;
  choose(k().btnPistons, p().pistons(), "", 0);
  ASSERT_EQ(p().pistons().list.text(), " 4.094     1.747     12.0cc      7.8:1");
  bool seen = false;
  watch.onMessage = [&](const ui::MessageCall& m) {
    seen = true;
    EXPECT_EQ(m.title, "Warning");
    EXPECT_FALSE(p().pistons().frame.visible());
    EXPECT_EQ(w().CH, 1.747f);
    EXPECT_EQ(w().VOLP, 12.0f);
    // Neither the deck check nor frmEnable has run yet.
    EXPECT_FALSE(warning().shown());
    EXPECT_TRUE(w().Disabled);
    EXPECT_FALSE(k().frmWarnCollide.visible());
  };
  p().pistons().ok.click();
  ASSERT_TRUE(seen);

  // Both geometry warnings stand: the whole window waits for the deck
  // warning, then the valve-clearance frame still waits for its own OK.
  EXPECT_TRUE(warning().shown());
  EXPECT_FALSE(w().enabled());
  EXPECT_TRUE(k().frmWarnCollide.visible());
  EXPECT_TRUE(w().Disabled);
  warning().c()->btnWarnOK.click();
  EXPECT_TRUE(w().enabled());
  EXPECT_TRUE(k().frmWarnCollide.visible());
  EXPECT_TRUE(w().Disabled);
  EXPECT_FALSE(k().frmParts.enabled());
  k().btnWarnCollide.click();
  EXPECT_FALSE(w().Disabled);
  EXPECT_TRUE(k().frmParts.enabled());
}

TEST_F(PickersOrderTest, HeadWarningsComeAfterTheHeadIsStoredAndBeforeFrmEnable) {
  chooseEngine("Chevy", 3, 0);  // BB Chevy - cast iron
  w().VOLP = 5;
  w().ManMfg = "Edelbrock";
  k().optPortProf.click();
  choose(k().btnHeads, p().heads(), "World", 0);  // 109.0 cc
  const std::string row = p().heads().list.text();
  ASSERT_EQ(row.substr(0, 6), " 109.0");
  const std::string summaryBefore = k().sumHeadMFG.caption();
  int seen = 0;
  watch.onMessage = [&](const ui::MessageCall& m) {
    ++seen;
    EXPECT_EQ(m.title, "Warning");
    EXPECT_FALSE(p().heads().frame.visible());
    EXPECT_EQ(w().HEAD, row);
    EXPECT_EQ(w().VCD, 0.577f);
    EXPECT_EQ(w().HeadMfg, "World");
    EXPECT_EQ(w().Intake, "clean");
    EXPECT_TRUE(w().Disabled);                              // frmEnable comes last
    EXPECT_EQ(k().sumHeadMFG.caption(), summaryBefore);     // and UpdateSum after it
  };
  p().heads().ok.click();
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(w().Disabled);
  EXPECT_EQ(k().sumHeadMFG.caption(), "World");
}

TEST_F(PickersOrderTest, ManifoldWarningComesBeforeAnythingIsStored) {
  chooseEngine("Ford", 2, 0);  // Ford 351W
  w().ManMfg = "Weiand";
  w().Manifold = "Weiand Stealth";
  choose(k().btnMan, p().man(), "Edelbrock", 0);
  bool seen = false;
  watch.onMessage = [&](const ui::MessageCall&) {
    seen = true;
    EXPECT_TRUE(p().man().frame.visible());
    EXPECT_EQ(w().ManMfg, "Weiand");
    EXPECT_EQ(w().Manifold, "Weiand Stealth");
  };
  p().man().ok.click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(w().ManMfg, "Edelbrock");
  EXPECT_EQ(w().Manifold, "Edelbrock Performer");
  EXPECT_FALSE(w().Disabled);
}

// OK with nothing highlighted: each picker's notice, with an empty title and an
// OK button, shows while its frame is still open and the main window still
// disabled; then the frame closes and the window is enabled.
TEST_F(PickersOrderTest, NothingHighlightedGivesEachPickersNoticeBeforeTheFrameCloses) {
  chooseEngine("Chevy", 2, 4);
  struct Case {
    ui::PictureButton* button;
    CatalogPicker* picker;
    const char* notice;
  };
  for (const Case& c : {Case{&k().btnCarbs, &p().carb(), "A carburetor was not selected"},
                        Case{&k().btnCams, &p().cams(), "A cam was not selected"},
                        Case{&k().btnPistons, &p().pistons(), "No pistons were selected"},
                        Case{&k().btnMan, &p().man(), "A manifold was not selected"},
                        Case{&k().btnRods, &p().rods(), "No rods were selected"},
                        Case{&k().btnHeads, &p().heads(), "No heads were selected"}}) {
    SCOPED_TRACE(c.picker->frame.name());
    watch.clear();
    bool seen = false;
    watch.onMessage = [&](const ui::MessageCall&) {
      seen = true;
      EXPECT_TRUE(c.picker->frame.visible());
      EXPECT_TRUE(w().Disabled);
    };
    choose(*c.button, *c.picker, "", -1);
    c.picker->ok.click();
    EXPECT_TRUE(seen);
    ASSERT_EQ(watch.messages.size(), 1u);
    EXPECT_EQ(watch.messages[0].text, c.notice);
    EXPECT_EQ(watch.messages[0].title, "");
    EXPECT_EQ(watch.messages[0].buttons, ui::MsgButtons::OK);
    EXPECT_FALSE(watch.messages[0].exclamation);
    EXPECT_FALSE(c.picker->frame.visible());
    EXPECT_FALSE(w().Disabled);
  }
}

}  // namespace
}  // namespace plemvar::test
