#include "shop/gui/camtools.h"

#include <cmath>

#include "app/gui/main_window.h"
#include "gui_test.h"
#include "entry_typing.h"

using namespace plemvar;
using entrytyping::TypeEnter;
using entrytyping::TypeLeave;

namespace {

constexpr const char* kCam = " 224/234   465/488   108/116   112    HR";

class ShopCamTools : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    camtools();  // start-up
  }
  // The main window's cam timing button.
  CamToolsWindow& open(const std::string& cam) {
    Form1().CAM = cam;
    Form1().btnCamTime_Click();
    processEvents();  // the Paint that showing queues
    return camtools();
  }
  CamToolsWindow::Controls& k() { return *camtools().c(); }
  static CamToolBoxes Boxes(std::initializer_list<const char*> texts) {
    CamToolBoxes b;
    size_t i = 0;
    for (const char* t : texts) BoxText(b, kCamToolBoxOrder[i++]) = t;
    return b;
  }
};

TEST_F(ShopCamTools, StartUpLeavesTheToolkitHiddenAndButtonShowsIt) {
  EXPECT_TRUE(Form1().shown());
  EXPECT_FALSE(camtools().shown());
  open(kCam);
  EXPECT_TRUE(camtools().shown());
  EXPECT_EQ(camtools().caption(), "Camshaft Timing Toolkit");
  EXPECT_EQ(k().lblDur1.caption(),
            "      Duration            Lobe Centers          Lobe Separation      Advance");
  EXPECT_EQ(k().txtAdvance.place().left, 4560);
  EXPECT_EQ(k().btnUse.caption(), "Use This Cam");
  EXPECT_EQ(k().Label1.foreColor(), ui::kBlue);
  EXPECT_EQ(k().Label3.foreColor(), ui::kRed);
}

TEST_F(ShopCamTools, PaintRefillsFromTheCamAndReplacesTypedValues) {
  open(kCam);
  // Columns as they stand, separation and advance from the centerlines.
  EXPECT_EQ(camtools().boxes(),
            Boxes({"224", "234", "108", "116", " 112", " 4", " 4", " 40", " 53", " 1"}));
  // A centerline below 100 keeps its leading blank; odd sums give halves.
  Form1().CAM = " 224/234   465/488    98/115   106    HR";
  camtools().firePaint();
  EXPECT_EQ(camtools().boxes(),
            Boxes({"224", "234", " 98", "115", " 106.5", " 8.5", " 14", " 30", " 52", " 2"}));
  // What was typed but not used is replaced by the next repaint, also on
  // activation and when one of the program's message boxes closes over it.
  TypeEnter(k().txtIntDur, "300");
  ui::MsgBox("x", "");
  processEvents();
  EXPECT_EQ(k().txtIntDur.text(), "224");
  TypeEnter(k().txtIntDur, "300");
  camtools().fireActivate();
  EXPECT_EQ(k().txtIntDur.text(), "224");
}

TEST_F(ShopCamTools, ConversionsThroughTheBoxesInBothDirections) {
  open("");
  EXPECT_EQ(camtools().boxes(), CamToolBoxes{});
  // Durations alone leave the events empty until both centerlines are there.
  TypeEnter(k().txtIntDur, "260");
  TypeEnter(k().txtExhDur, "260");
  EXPECT_EQ(k().txtIntOpen.text(), "");
  TypeEnter(k().txtLobeSep, "112");
  EXPECT_EQ(k().txtIntCL.text(), "");
  TypeEnter(k().txtAdvance, "4");
  EXPECT_EQ(camtools().boxes(),
            Boxes({"260", "260", " 108", " 116", "112", "4", " 22", " 58", " 66", " 14"}));

  // Centerlines typed: lobe separation and advance follow, then the events.
  TypeEnter(k().txtIntCL, "106");
  TypeLeave(k().txtExhCL, "115");
  EXPECT_EQ(camtools().boxes(),
            Boxes({"260", "260", "106", "115", " 110.5", " 4.5", " 24", " 56", " 65", " 15"}));

  // Events typed: leaving the last one gives durations, centerlines,
  // separation and advance.
  TypeLeave(k().txtIntOpen, "22");
  TypeLeave(k().txtIntClose, "58");
  TypeLeave(k().txtExhOpen, "66");
  TypeLeave(k().txtExhClose, "14");
  EXPECT_EQ(camtools().boxes(),
            Boxes({" 260", " 260", " 108", " 116", " 112", " 4", "22", "58", "66", "14"}));
}

TEST_F(ShopCamTools, EmptyBoxesStopTheSteps) {
  open(kCam);
  // Enter straight away empties the duration; the events empty with it.
  k().txtIntDur.gotFocus();
  k().txtIntDur.pressKey(13);
  EXPECT_EQ(k().txtIntDur.text(), "");
  for (auto* b : {&k().txtIntOpen, &k().txtIntClose, &k().txtExhOpen, &k().txtExhClose}) EXPECT_EQ(b->text(), "");
  // Emptying an event box and leaving it recalculates nothing.
  camtools().firePaint();
  const CamToolBoxes before = camtools().boxes();
  k().txtIntOpen.gotFocus();
  k().txtIntOpen.pressKey(46);  // Delete empties
  k().txtIntOpen.lostFocus();
  CamToolBoxes expected = before;
  expected.txtIntOpen = "";
  EXPECT_EQ(camtools().boxes(), expected);
}

TEST_F(ShopCamTools, DurationOfHundredsOfDigitsShowsNoInf) {
  open(kCam);
  const std::string huge(400, '9');
  TypeEnter(k().txtIntDur, huge);
  // The duration the boxes cannot use counts as 0; every box keeps a number.
  EXPECT_EQ(camtools().boxes(),
            Boxes({huge.c_str(), "234", " 108", " 116", " 112", " 4", "-108", "-72", " 53", " 1"}));
}

TEST_F(ShopCamTools, AdvanceIsClampedOnLeavingOnly) {
  open(kCam);
  TypeEnter(k().txtAdvance, "12");
  EXPECT_EQ(k().txtAdvance.text(), "12");
  EXPECT_EQ(k().txtIntCL.text(), " 100");
  EXPECT_EQ(k().txtExhCL.text(), " 124");
  k().txtAdvance.lostFocus();
  EXPECT_EQ(k().txtAdvance.text(), "8");
  EXPECT_EQ(k().txtIntCL.text(), " 104");
  EXPECT_EQ(k().txtExhCL.text(), " 120");
  EXPECT_EQ(k().txtIntOpen.text(), " 8");
  TypeLeave(k().txtAdvance, "-12");
  EXPECT_EQ(k().txtAdvance.text(), "-8");
  EXPECT_EQ(k().txtIntCL.text(), " 120");
  // Leaving a duration recalculates nothing; Enter in it does.
  TypeLeave(k().txtIntDur, "300");
  EXPECT_EQ(k().txtIntOpen.text(), "-8");
  k().txtIntDur.gotFocus();
  k().txtIntDur.pressKey(39);
  k().txtIntDur.pressKey(13);
  EXPECT_EQ(k().txtIntOpen.text(), " 30");
}

TEST_F(ShopCamTools, UseThisCamRewritesTheCurrentCam) {
  Form1().CamMfg = "Crane";
  open(kCam);
  TypeEnter(k().txtIntDur, "268");
  TypeEnter(k().txtExhDur, "280");
  TypeEnter(k().txtIntCL, "106");
  TypeEnter(k().txtExhCL, "114");
  k().btnUse.click();
  EXPECT_EQ(Form1().CAM, " 268/280   465/488   106/114   110    HR");
  EXPECT_EQ(Form1().CamMfg, "Crane");
  EXPECT_FALSE(camtools().shown());
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_NE(Form1().c().sumCamData.caption(), "");  // the summary was refreshed
}

TEST_F(ShopCamTools, UseThisCamWithOddValuesKeepsTheRowWellFormed) {
  struct Case {
    const char* intDur;
    const char* exhDur;
    const char* intCL;
    const char* exhCL;
    const char* row;  // nullptr: the camshaft error, CAM unchanged
  };
  const Case cases[] = {
      {"261", "5", "106", "113", " 261/  5   465/488   106/113   110    HR"},
      {"260.5", "259.5", "98", "115.5", " 260/260   465/488    98/116   107    HR"},
      {"-5", "999", "-99", "12", "  -5/999   465/488   -99/ 12   -44    HR"},
      {"1000", "260", "108", "116", nullptr},
      {"260", "260", "-100", "116", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intDur);
    answers.clear();
    open(kCam);
    TypeEnter(k().txtIntDur, c.intDur);
    TypeEnter(k().txtExhDur, c.exhDur);
    TypeEnter(k().txtIntCL, c.intCL);
    TypeEnter(k().txtExhCL, c.exhCL);
    k().btnUse.click();
    if (c.row) {
      EXPECT_EQ(Form1().CAM, c.row);
      EXPECT_EQ(Form1().CAM.size(), 40u);
      EXPECT_FALSE(camtools().shown());
      EXPECT_TRUE(answers.messages.empty());
    } else {
      EXPECT_EQ(Form1().CAM, kCam);
      EXPECT_TRUE(camtools().shown());
      ASSERT_EQ(answers.messages.size(), 1u);
    }
  }
}

TEST_F(ShopCamTools, UseThisCamWithNoCamOrEmptyBoxes) {
  open("");
  // An empty box: nothing happens, no message.
  TypeEnter(k().txtIntDur, "260");
  k().btnUse.click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(camtools().shown());
  // All four filled but no cam chosen: the camshaft error, CAM stays empty.
  TypeEnter(k().txtExhDur, "260");
  TypeEnter(k().txtIntCL, "108");
  TypeEnter(k().txtExhCL, "116");
  k().btnUse.click();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text,
            "An error has occured in the camshaft profile.  Please check you data and try again.");
  EXPECT_EQ(answers.messages[0].title, "camshaft error");
  EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::OK);
  EXPECT_TRUE(answers.messages[0].exclamation);
  EXPECT_EQ(Form1().CAM, "");
  EXPECT_TRUE(camtools().shown());
}

TEST_F(ShopCamTools, CancelHidesAndTheCloseBoxDiscardsTheControls) {
  open(kCam);
  k().btnCancel.click();
  EXPECT_FALSE(camtools().shown());
  EXPECT_EQ(Form1().CAM, kCam);
  camtools().window()->close();  // the close box, through Qt
  EXPECT_EQ(camtools().c(), nullptr);
  open(kCam);
  ASSERT_NE(camtools().c(), nullptr);
  EXPECT_TRUE(camtools().shown());
  EXPECT_EQ(k().txtIntDur.text(), "224");
}

// ---- The timing figure ----------------------------------------------------

constexpr double kCx = 2760, kCy = 3360;

// The colour near a point of the figure: any pixel within one pixel of it.
bool Near(const ui::DrawSurface& s, double x, double y, ui::Rgb color) {
  for (int dx = -15; dx <= 15; dx += 15)
    for (int dy = -15; dy <= 15; dy += 15)
      if (s.pixel(static_cast<float>(x + dx), static_cast<float>(y + dy)) == color) return true;
  return false;
}
// A point at `radius` and `angle` (counter-clockwise on the screen).
double Px(double radius, double angle) { return kCx + radius * std::cos(angle); }
double Py(double radius, double angle) { return kCy - radius * std::sin(angle); }

TEST_F(ShopCamTools, TimingFigureArcsRunCounterClockwiseWithTheirRadii) {
  open("");
  const ui::DrawSurface& s = k().surface;
  // Blue: from 4.0 counter-clockwise through 0 to 1.94 at radius 600.
  for (double a : {4.3, 5.5, 0.0 + 0.3, 1.0, 1.8}) EXPECT_TRUE(Near(s, Px(600, a), Py(600, a), ui::kBlue)) << a;
  for (double a : {2.5, 3.14, 3.8}) EXPECT_FALSE(Near(s, Px(600, a), Py(600, a), ui::kBlue)) << a;
  // Red: from 1.2 counter-clockwise through pi to 5.4 at radius 800.
  for (double a : {1.5, 2.5, 3.14, 4.5, 5.2}) EXPECT_TRUE(Near(s, Px(800, a), Py(800, a), ui::kRed)) << a;
  for (double a : {5.8, 0.3, 0.9}) EXPECT_FALSE(Near(s, Px(800, a), Py(800, a), ui::kRed)) << a;
  // The radii at both ends of each arc.
  for (double a : {4.0, 1.94}) EXPECT_TRUE(Near(s, Px(300, a), Py(300, a), ui::kBlue)) << a;
  for (double a : {1.2, 5.4}) EXPECT_TRUE(Near(s, Px(400, a), Py(400, a), ui::kRed)) << a;
  // The event lines run beyond the arcs to their fixed ends.
  EXPECT_TRUE(Near(s, 2116 + (kCx - 2116) * 0.1, 4125 + (kCy - 4125) * 0.1, ui::kBlue));
  EXPECT_TRUE(Near(s, 3404 + (kCx - 3404) * 0.1, 4125 + (kCy - 4125) * 0.1, ui::kRed));

  // Drawn afresh on each repaint, in the figure's order.
  camtools().firePaint();
  const auto& ops = s.ops();
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].kind, ui::DrawOp::Kind::Arc);
  EXPECT_FLOAT_EQ(ops[0].start, -4.0f);
  EXPECT_FLOAT_EQ(ops[0].end, -1.94f);
  EXPECT_FLOAT_EQ(ops[0].radius, 600.0f);
  EXPECT_EQ(ops[0].color, ui::kBlue);
  EXPECT_EQ(ops[3].kind, ui::DrawOp::Kind::Arc);
  EXPECT_FLOAT_EQ(ops[3].start, -1.2f);
  EXPECT_FLOAT_EQ(ops[3].end, -5.4f);
  EXPECT_EQ(ops[3].color, ui::kRed);
  EXPECT_FLOAT_EQ(ops[5].x2, 3404.0f);
}

// The surface's arcs: a negative angle draws the radius to that end only.
TEST_F(ShopCamTools, SurfaceArcDrawsRadiusOnlyForNegativeAngles) {
  open("");
  ui::DrawSurface& s = k().surface;
  s.clear();
  s.arc(2760, 3360, 600, ui::kRed, 0.5f, -2.0f);
  EXPECT_FALSE(Near(s, Px(300, 0.5), Py(300, 0.5), ui::kRed));
  EXPECT_TRUE(Near(s, Px(300, 2.0), Py(300, 2.0), ui::kRed));
  EXPECT_TRUE(Near(s, Px(600, 1.2), Py(600, 1.2), ui::kRed));
  EXPECT_FALSE(Near(s, Px(600, 4.0), Py(600, 4.0), ui::kRed));
}

}  // namespace
