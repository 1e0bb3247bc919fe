// The camshaft selector hands its suggestion to the cross reference under a
// window manager: hiding the selector lets openbox activate the main window
// before the cross reference, and that traffic must not cost the suggestion.
// The cross reference hands its highlighted row back to the combination.
#include <QListWidget>

#include "camhelp/gui/cam_select.h"
#include "camhelp/crossref_fill.h"
#include "camhelp/gui/crossref.h"
#include "e2e_test.h"

using namespace plemvar;

namespace e2e {
namespace {

constexpr const char* kSBChevy = "SB Chevy - small journal";
// A hydraulic cam of Ultradyne's for the small-block Chevy (227/227, lifts 470/470).
constexpr const char* kUltraRow10 = " 227/227   470/470   107/107   107    H ";
constexpr int kTries = 10;

struct HandOver {
  const char* name;
  const char* cam;           // the chosen cam ("" for none)
  const char* maker;
  bool roller;               // "Roller" chosen in the selector
  const char* suggestion;    // squeezed
  LifterType lifter;
};

void PrintTo(const HandOver& h, std::ostream* os) { *os << h.name; }

class SelectorHandOver : public DesktopTest, public ::testing::WithParamInterface<HandOver> {};

// The seven boxes, left to right, as a row fills them.
std::vector<std::string> BoxesOf(const std::string& row) {
  const CrossRefBoxes b = CrossRefBoxesFromRow(row);
  return {b.IntDur, b.ExhDur, b.IntLift, b.ExhLift, b.IntCL, b.ExhCL, b.LobeSep};
}

std::vector<std::string> Boxes() {
  std::vector<std::string> out;
  for (ui::EntryBox* b : crossref().c()->boxes()) out.push_back(b->text());
  return out;
}

// The cross reference's caption of a lifter type, and of its selected lifter option.
std::string LifterName(LifterType t) { return crossref().c()->lifterOption(t).caption(); }
std::string SelectedLifter() {
  for (LifterType t : {LifterType::Hydraulic, LifterType::Solid, LifterType::Roller, LifterType::HydraulicRoller})
    if (crossref().c()->lifterOption(t).value()) return LifterName(t);
  return "none";
}

// Choose an engine (and a cam), open the Camshaft Selector from the menu, type
// 2500 and 6000, Enter, click "Cross Ref": the cross reference shows the
// suggestion, ten times over.
TEST_P(SelectorHandOver, CrossRefShowsTheSuggestion) {
  const HandOver& c = GetParam();
  ChooseEngine(kSBChevy, c.cam, c.maker);
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    SCOPED_TRACE("try " + std::to_string(attempt));
    CamSelectWindow& selector = CamSelect();
    Choose(Form1().c().mnuCamSel);
    ASSERT_TRUE(WaitUntil([&] { return selector.c() && OnScreen(selector.window()) && active() == selector.window(); }))
        << "the selector did not come up";
    CamSelectWindow::Controls& k = *selector.c();
    if (c.roller) {
      Click(k.optR.widget());
      ASSERT_TRUE(WaitUntil([&] { return k.optR.value(); }));
    }
    TypeInto(k.txtLRPM.widget(), "2500");
    TypeInto(k.txtHRPM.widget(), "6000");
    Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return Squeezed(k.lblCamSpecs.caption()) == c.suggestion; }))
        << "suggested: " << k.lblCamSpecs.caption();

    const std::string suggested = k.lblCamSpecs.caption();
    ASSERT_NE(BoxesOf(suggested), BoxesOf(c.cam));
    Click(k.btnCrossRef.widget());
    CrossRefWindow& x = crossref();
    // Whatever activations and repaints the window manager causes are over.
    ASSERT_TRUE(WaitSettled([&] {
      return !OnScreen(selector.window()) && x.c() && OnScreen(x.window()) && active() == x.window();
    })) << "the cross reference did not come up";
    EXPECT_EQ(Boxes(), BoxesOf(suggested));
    EXPECT_EQ(SelectedLifter(), LifterName(c.lifter));
    if (x.c()->lstCam.listIndex() >= 0)
      EXPECT_EQ(LifterName(LifterTypeOfRow(x.c()->lstCam.text())), LifterName(c.lifter))
          << "highlighted: " << x.c()->lstCam.text();

    // The next try starts with both windows as designed.
    x.close();
    selector.close();
    ASSERT_TRUE(WaitUntil([] { return active() == main(); })) << "the main window did not come back";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cams, SelectorHandOver,
    ::testing::Values(
        HandOver{"WithAChosenCam", kUltraRow10, "Ultradyne", false, "229/229 477/477 111/111 111 H",
                 LifterType::Hydraulic},
        HandOver{"WithoutACam", "", "", true, "229/229 553/553 111/111 111 R",
                 LifterType::Roller}),
    [](const ::testing::TestParamInfo<HandOver>& info) { return std::string(info.param.name); });

// "Select Highlighted Cam" makes the row the user clicked the current cam.
TEST_F(DesktopTest, SelectHighlightedCamHandsTheRowOver) {
  ChooseEngine(kSBChevy, kUltraRow10, "Ultradyne");
  Choose(Form1().c().mnuCrossRef);
  CrossRefWindow& x = crossref();
  ASSERT_TRUE(WaitSettled([&] {
    return x.c() && OnScreen(x.window()) && active() == x.window() && x.c()->lstCam.listCount() > 0;
  })) << "the cross reference did not come up with a list";
  auto* list = qobject_cast<QListWidget*>(x.c()->lstCam.widget());
  ASSERT_NE(list, nullptr);
  // A row on view other than the current cam.
  int row = -1;
  for (int i = 0; i < list->count() && row < 0; ++i)
    if (list->viewport()->rect().contains(list->visualItemRect(list->item(i))) &&
        list->item(i)->text().toStdString() != kUltraRow10)
      row = i;
  ASSERT_GE(row, 0) << "no other row on view";
  const std::string chosen = x.c()->lstCam.items()[row];
  Click(list->viewport(), list->visualItemRect(list->item(row)).center());
  ASSERT_TRUE(WaitUntil([&] { return x.c()->lstCam.listIndex() == row; }));
  Click(x.c()->btnSelect.widget());
  ASSERT_TRUE(WaitSettled([&] { return !OnScreen(x.window()) && active() == main(); }));
  EXPECT_EQ(Form1().CAM, chosen);
  EXPECT_EQ(Form1().CamMfg, "Ultradyne");
  // The summary shows the cam's figures.
  const std::string summary = Squeezed(Form1().c().sumCamData.caption());
  EXPECT_FALSE(summary.empty());
  EXPECT_EQ(Squeezed(chosen).rfind(summary, 0), 0u) << summary;
}

}  // namespace
}  // namespace e2e
