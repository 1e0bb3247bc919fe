// Opening the parts pickers: the engine test, the makes enabled for the
// engine, the default list, and the make options' lists.
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <map>

#include "app/engine_types.h"
#include "base/numtext.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/pistons/piston_catalog.h"
#include "pickers/carb_catalog.h"
#include "pickers/head_catalog.h"
#include "pickers/manifold_catalog.h"
#include "pickers/rod_catalog.h"
#include "pickers_fixture.h"
#include "window_layout.h"

namespace plemvar::test {
namespace {

using PickersOpenTest = PickersTest;

using Names = std::vector<std::string>;

// The makes each opener enables for a few engine types, "OEM" always among them.
struct EnabledCase {
  // Engine type text given to setEngine.
  const char* key;
  // Expected enabled captions of each picker, in option order.
  Names cams, rods, heads, manifolds;
};

TEST_F(PickersOpenTest, OpenersEnableTheMakesServingTheEngine) {
  // All fourteen cam makes in option order, so the expected lists below can be written as
  // exclusions.
  const Names allCams = {"OEM",      "Cam Motion", "Cam Techniques", "Competition Cams", "Crane",
                         "Crower",   "Edelbrock",  "Isky",           "Lunati",           "Schneider",
                         "Super Stock Industries", "TRW", "Ultradyne", "Wolverine"};
  // Keeps allCams' order and drops the named makes.
  auto camsBut = [&](std::initializer_list<const char*> out) {
    Names v;
    for (const auto& m : allCams)
      if (std::find(out.begin(), out.end(), m) == out.end()) v.push_back(m);
    return v;
  };
  const Names allHeads = {"OEM", "Brodix", "Edelbrock", "Trick Flow Spl .", "Air Flow Res", "World"};
  const Names allManifolds = {"OEM", "Edelbrock", "Holley", "Offenhauser", "Weiand"};
  const EnabledCase cases[] = {
      {"SB Chevy - small journal", allCams,
       {"OEM", "Carrillo", "Childs  Albert", "Crower", "Ferrea", "Manley", "Merchart", "Oliver", "Probe"}, allHeads,
       allManifolds},
      {"Ford 351W", camsBut({"Super Stock Industries", "Ultradyne"}), {"OEM", "Crower", "Merchart", "Probe"},
       {"OEM", "World"}, {"OEM", "Edelbrock", "Offenhauser"}},
      {"Ford FE block", camsBut({"Super Stock Industries", "Cam Motion"}), {"OEM"}, {"OEM"},
       {"OEM", "Edelbrock", "Offenhauser", "Weiand"}},
      {"Mopar B block", camsBut({"Super Stock Industries"}), {"OEM", "Childs  Albert", "Merchart"}, {"OEM"},
       allManifolds},
  };
  for (const EnabledCase& c : cases) {
    // Two bores: enabled makes and the cam and rod rows do not follow the bore, but HeadRows takes
    // it.
    for (float bore : {4.0f, 4.13f}) {
      SCOPED_TRACE(std::string("engine type \"") + c.key + "\" bore " + SignedText(bore));
      setEngine(c.key, bore);

      k().btnCams.click();
      EXPECT_EQ(p().cams().enabledCaptions(), c.cams);
      // Each picker opens on the OEM rows of the engine type.
      EXPECT_EQ(p().cams().list.items(), Rows(camRows("OEM", c.key)));
      p().cams().cancel.click();

      k().btnRods.click();
      EXPECT_EQ(p().rods().enabledCaptions(), c.rods);
      EXPECT_EQ(p().rods().list.items(), Rows(RodRows("OEM", c.key)));
      p().rods().cancel.click();

      k().btnHeads.click();
      EXPECT_EQ(p().heads().enabledCaptions(), c.heads);
      EXPECT_EQ(p().heads().list.items(), Rows(HeadRows("OEM", c.key, bore)));
      p().heads().cancel.click();

      // The OEM manifolds list "Stock 4-barrel" whatever the engine.
      k().btnMan.click();
      EXPECT_EQ(p().man().enabledCaptions(), c.manifolds);
      // setEngine sets no carburetor, so the OEM manifolds are listed for 0 barrels.
      EXPECT_EQ(p().man().list.items(), Rows(ManifoldRows("OEM", c.key, 0)));
      p().man().cancel.click();

      // Every carburetor make, whatever the engine.
      k().btnCarbs.click();
      // Carburetors enable all four makes and open on Carter.
      EXPECT_EQ(p().carb().enabledCaptions(), (Names{"Carter", "Edelbrock", "Holley", "Rochester"}));
      EXPECT_EQ(p().carb().list.items(), Rows(CarbRows("Carter")));
      p().carb().cancel.click();
    }
  }
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PickersOpenTest, TextsThatNameNoEngineTypeOfferOemAlone) {
  // The empty text and texts differing only in letter case: no engine type matches, so only OEM is
  // enabled.
  for (const std::string& key : kNoEngineTypes) {
    SCOPED_TRACE("engine type \"" + key + "\"");
    setEngine(key, 4.5f);
    for (auto [button, picker] : {std::pair{&k().btnCams, &p().cams()}, std::pair{&k().btnPistons, &p().pistons()},
                                  std::pair{&k().btnRods, &p().rods()}, std::pair{&k().btnHeads, &p().heads()}}) {
      button->click();
      EXPECT_EQ(picker->enabledCaptions(), std::vector<std::string>{"OEM"}) << picker->frame.name();
      // OEM is enabled, yet the list is empty.
      EXPECT_EQ(picker->list.listCount(), 0) << picker->frame.name();
      picker->cancel.click();
    }
    k().btnMan.click();
    EXPECT_EQ(p().man().enabledCaptions(), std::vector<std::string>{"OEM"});
    // The OEM manifolds still list their rows for the empty type.
    EXPECT_EQ(p().man().list.items(), Rows(ManifoldRows("OEM", "", 0)));
    p().man().cancel.click();
  }
}

struct PistonCase {
  const char* key;
  // Kept as text for the trace; the test reads the float from it.
  const char* boreText;  // the bore as a piston row or the engine picker gives it
  // Enabled piston makes; compared as a set.
  std::vector<std::string> enabled;
  // The make the picker opens on, whose rows it lists.
  const char* defaultMake;
};

TEST_F(PickersOpenTest, PistonMakesFollowThePickersTableByEngineAndBore) {
  const std::vector<std::string> all = {"OEM",    "Arias", "BRC",  "Childs and Albert", "Diamond",
                                        "JE Pistons", "Lunati", "Manley", "Probe", "Ross",
                                        "Silv-O-Lite", "Speed-Pro", "SRP", "TRW", "Wiseco"};
  // Keeps the fifteen piston makes in order, without the named ones.
  auto allBut = [&](std::initializer_list<const char*> out) {
    std::vector<std::string> v;
    for (const auto& m : all)
      if (std::find(out.begin(), out.end(), m) == out.end()) v.push_back(m);
    return v;
  };
  const PistonCase cases[] = {
      {"SB Chevy - small journal", "3.870", {"OEM"}, "OEM"},
      {"SB Chevy - small journal", "3.875", {"OEM", "Speed-Pro", "TRW"}, "OEM"},
      {"SB Chevy - small journal", "4.000", all, "OEM"},
      {"SB Chevy - big journal", "3.736", {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro", "TRW"}, "OEM"},
      {"BB Chevy - cast iron", "4.094", {"OEM", "Silv-O-Lite", "Speed-Pro"}, "OEM"},
      {"BB Chevy - Aluminum", "4.130", {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro"}, "OEM"},
      {"BB Chevy - cast iron", "4.320", allBut({"Lunati"}), "OEM"},
      {"BB Chevy - cast iron", "4.430", allBut({"Lunati"}), "OEM"},
      {"BB Chevy - Aluminum", "4.440", {"JE Pistons", "Wiseco"}, "JE Pistons"},
      {"BB Chevy - cast iron", "4.500",
       {"Arias", "BRC", "Diamond", "JE Pistons", "Manley", "Probe", "Ross", "Speed-Pro", "SRP", "Wiseco"},
       "JE Pistons"},
      {"Ford 289-302", "4.030", allBut({"Lunati"}), "OEM"},
      {"Ford 351W", "4.000", allBut({"Arias", "Lunati", "Manley"}), "OEM"},
      {"Ford 351-400", "4.000",
       {"OEM", "Arias", "BRC", "Childs and Albert", "Probe", "Ross", "Silv-O-Lite", "Speed-Pro", "TRW", "Wiseco"},
       "OEM"},
      {"Ford FE block", "4.050", {"OEM", "Ross", "Silv-O-Lite", "Speed-Pro", "TRW"}, "OEM"},
      {"Ford FE block", "4.130", {"OEM", "Ross", "Silv-O-Lite", "Speed-Pro", "TRW", "Wiseco"}, "OEM"},
      {"Ford FE block", "4.230", {"Arias", "JE Pistons", "Ross", "TRW", "Wiseco"}, "TRW"},
      {"Ford 429-460", "4.360",
       {"OEM", "Arias", "BRC", "Childs and Albert", "JE Pistons", "Silv-O-Lite", "Speed-Pro", "SRP", "TRW",
        "Wiseco"},
       "OEM"},
      {"Mopar A block", "3.910", {"OEM", "Speed-Pro", "TRW"}, "OEM"},
      {"Mopar A block", "4.000",
       {"OEM", "Arias", "Childs and Albert", "Diamond", "Ross", "Silv-O-Lite", "Speed-Pro", "SRP", "TRW", "Wiseco"},
       "OEM"},
      {"Mopar A block", "4.040", {"OEM", "Diamond", "Ross", "Speed-Pro", "SRP", "TRW"}, "OEM"},
      {"Mopar B block", "4.250", {"OEM", "Childs and Albert", "Silv-O-Lite", "Speed-Pro", "TRW"}, "OEM"},
      {"Mopar RB Block", "4.320", {"OEM", "Arias", "Ross", "Silv-O-Lite", "TRW", "Wiseco"}, "OEM"},
      {"Mopar RB Block", "4.120", {"OEM"}, "OEM"},
      {"", "4.500", {"OEM"}, "OEM"},
      {"bb chevy - cast iron", "4.500", {"OEM"}, "OEM"},
  };
  for (const PistonCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " bore " + c.boreText);
    // The engine gets the number that LeadingValue reads from the bore text.
    const float bore = static_cast<float>(LeadingValue(c.boreText));
    setEngine(c.key, bore);
    k().btnPistons.click();
    // Both sides are sorted, so only which makes are enabled counts, not their order.
    EXPECT_EQ(Sorted(p().pistons().enabledCaptions()), Sorted(c.enabled));
    // Where OEM is disabled (4.440, 4.500, the FE 4.230), the picker opens on another make and
    // lists that make's rows.
    EXPECT_EQ(p().pistons().selectedCaption(), c.defaultMake);
    EXPECT_EQ(p().pistons().list.items(), Rows(pistonRows(c.defaultMake, c.key, bore)));
    // No row is highlighted on opening.
    EXPECT_EQ(p().pistons().list.listIndex(), -1);
    p().pistons().cancel.click();
  }
}

TEST_F(PickersOpenTest, OpensOnTheDefaultListWhateverMakeWasChosenLast) {
  chooseEngine("Chevy", 2, 4);  // SB Chevy - big journal, bore 4.0
  struct Case {
    ui::PictureButton* button;
    CatalogPicker* picker;
    const char* other;
    const char* defaultMake;
    std::vector<std::string> defaultRows;
  };
  // Default rows taken from the engine chosen above, before any picker opens.
  const Case cases[] = {
      {&k().btnRods, &p().rods(), "Callies", "OEM", Rows(RodRows("OEM", w().enginetype))},
      {&k().btnHeads, &p().heads(), "World", "OEM", Rows(HeadRows("OEM", w().enginetype, w().BORE))},
      {&k().btnMan, &p().man(), "Weiand", "OEM", Rows(ManifoldRows("OEM", w().enginetype, 0))},
      {&k().btnCarbs, &p().carb(), "Rochester", "Carter", Rows(CarbRows("Carter"))},
      {&k().btnPistons, &p().pistons(), "Wiseco", "OEM", Rows(pistonRows("OEM", w().enginetype, w().BORE))},
      {&k().btnCams, &p().cams(), "", "OEM", Rows(camRows("OEM", w().enginetype))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picker->frame.name());
    ASSERT_FALSE(c.defaultRows.empty());
    // Another make is chosen with row 1 highlighted, then Cancel; reopening must return to the
    // default.
    choose(*c.button, *c.picker, c.other, 1);
    // The cam case has no other make, so it stays on OEM throughout.
    if (*c.other) EXPECT_EQ(c.picker->selectedCaption(), c.other);
    c.picker->cancel.click();
    c.button->click();
    EXPECT_TRUE(c.picker->frame.visible());
    EXPECT_EQ(c.picker->selectedCaption(), c.defaultMake);
    // The default loader runs twice when another make was selected; the
    // list holds the default rows once, nothing highlighted.
    EXPECT_EQ(c.picker->list.items(), c.defaultRows);
    EXPECT_EQ(c.picker->list.listIndex(), -1);
    c.picker->cancel.click();
  }
}

// The frames are built when first needed, hidden and in their start state;
// opening one builds that one alone, and a frame built stays as it was left.
TEST_F(PickersOpenTest, FramesAreBuiltWhenFirstNeededAndKeepWhatTheyHold) {
  const char* frames[] = {"frmCams", "frmPistons", "frmRods", "frmHeads", "frmMan", "frmCarb"};
  // No picker is built at start, and the main window holds no frmCams widget.
  for (const char* f : frames) EXPECT_FALSE(p().built(f)) << f;
  EXPECT_EQ(w().window()->findChild<QWidget*>("frmCams"), nullptr);
  chooseEngine("Chevy", 1, 0);
  k().btnCams.click();
  EXPECT_TRUE(p().built("frmCams"));
  // Opening the cams builds that frame alone.
  for (const char* f : {"frmPistons", "frmRods", "frmHeads", "frmMan", "frmCarb"}) EXPECT_FALSE(p().built(f)) << f;
  EXPECT_TRUE(p().cams().frame.visible());
  p().cams().option("Crane")->click();
  p().cams().list.setListIndex(2);
  const std::string row = p().cams().list.text();
  p().cams().cancel.click();
  EXPECT_FALSE(p().cams().frame.visible());
  // Cancel hides the frame but keeps the chosen make and the highlighted row.
  EXPECT_EQ(p().cams().selectedCaption(), "Crane");
  EXPECT_EQ(p().cams().list.text(), row);
  // Built on first touch, a frame is hidden and as designed.
  EXPECT_FALSE(p().carb().frame.visible());
  // Reaching the carburetor picker builds it: hidden, Carter chosen, empty list.
  EXPECT_EQ(p().carb().selectedCaption(), "Carter");
  EXPECT_EQ(p().carb().list.listCount(), 0);
}

TEST_F(PickersOpenTest, TheRodPickerStartsOnOliverAndOpensOnOem) {
  // Before any opening, the rod frame stands on Oliver, which is disabled, while OEM is enabled
  // but not chosen.
  EXPECT_TRUE(p().rods().option("Oliver")->value());
  EXPECT_FALSE(p().rods().option("Oliver")->enabled());
  EXPECT_FALSE(p().rods().option("OEM")->value());
  EXPECT_TRUE(p().rods().option("OEM")->enabled());
  // Option 4 of the Ford family, the FE block, enables only OEM rods, four of them.
  chooseEngine("Ford", 4, 0);  // Ford FE block
  k().btnRods.click();
  EXPECT_TRUE(p().rods().option("OEM")->value());
  EXPECT_EQ(p().rods().enabledCaptions(), std::vector<std::string>{"OEM"});
  EXPECT_EQ(p().rods().list.items(), (std::vector<std::string>{"  6.486                  ", "  6.490                  ",
                                                              "  6.538                  ", "  6.542                  "}));
}

TEST_F(PickersOpenTest, OpeningPutsTheMainWindowInItsDisabledState) {
  chooseEngine("Chevy", 1, 0);
  k().btnHeads.click();
  EXPECT_TRUE(w().Disabled);
  EXPECT_FALSE(k().frmParts.enabled());
  EXPECT_FALSE(k().frmEngine.enabled());
  EXPECT_TRUE(p().heads().frame.visible());
  EXPECT_EQ(k().lblInst.caption(), kInsParts);
  // No second picker from the disabled "Parts Catalogs" frame.
  k().btnCams.click();
  EXPECT_FALSE(p().cams().frame.visible());
  // The frame's own controls respond.
  p().heads().option("World")->click();
  EXPECT_EQ(p().heads().list.items(), Rows(HeadRows("World", w().enginetype, w().BORE)));
  p().heads().cancel.click();
  EXPECT_FALSE(w().Disabled);
  EXPECT_TRUE(k().frmParts.enabled());
  EXPECT_FALSE(p().heads().frame.visible());
}

TEST_F(PickersOpenTest, NoEngineChosenRefusesEveryPickerButTheCarburetors) {
  // No engine has been chosen; frmEnable only sets the window's enabled state.
  w().frmEnable();
  // Each opener is called directly, not through a click, so the engine test inside it is what
  // runs.
  for (auto open : {&MainWindow::btnCams_Click, &MainWindow::btnPistons_Click, &MainWindow::btnRods_Click,
                    &MainWindow::btnHeads_Click, &MainWindow::btnMan_Click}) {
    answers.clear();
    (w().*open)();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "You must first select an engine");
    EXPECT_EQ(answers.messages[0].title, "Error");
    // The refusal carries the "Error" title and an OK button alone.
    EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::OK);
    EXPECT_FALSE(w().Disabled);
    EXPECT_TRUE(k().frmEngine.enabled());
  }
  // Refused pickers stay hidden with empty lists.
  for (auto* picker : {&p().cams(), &p().pistons(), &p().rods(), &p().heads(), &p().man()}) {
    EXPECT_FALSE(picker->frame.visible()) << picker->frame.name();
    EXPECT_EQ(picker->list.listCount(), 0) << picker->frame.name();
  }
  // A stroke of 0 is no engine either; a negative bore passes the test.
  setEngine("SB Chevy - small journal", 4.0f, 0.0f);
  answers.clear();
  w().btnRods_Click();
  EXPECT_EQ(answers.texts(), std::vector<std::string>{"You must first select an engine"});
  setEngine("SB Chevy - small journal", -4.0f);
  answers.clear();
  w().btnRods_Click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(p().rods().frame.visible());
  p().rods().cancel.click();
  // The carburetors need no engine.
  setEngine("", 0.0f, 0.0f);
  answers.clear();
  w().btnCarbs_Click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(p().carb().frame.visible());
  EXPECT_TRUE(w().Disabled);
  EXPECT_EQ(p().carb().list.items(), Rows(CarbRows("Carter")));
}

TEST_F(PickersOpenTest, AMakesClickListsItsRowsInStoredOrderAndDropsTheHighlight) {
  // Mopar option 3, row 1: the RB Block.
  chooseEngine("Mopar", 3, 1);  // Mopar RB Block
  k().btnRods.click();
  // Row 0 is highlighted before another make is clicked, so the drop of the highlight can be seen.
  p().rods().list.setListIndex(0);
  p().rods().option("Merchart")->click();
  // The catalog's order, which is not ascending.
  EXPECT_EQ(p().rods().list.items(), (std::vector<std::string>{"  6.800                  ", "  6.768                  "}));
  EXPECT_EQ(p().rods().list.listIndex(), -1);
  p().rods().cancel.click();

  // A repeated row is listed each time it is filed.
  setEngine("Ford FE block", 4.13f);
  k().btnHeads.click();
  const std::vector<std::string> large = p().heads().list.items();
  // At a 4.13 bore, fifteen rows, one of them filed three times.
  EXPECT_EQ(large.size(), 15u);
  EXPECT_EQ(std::count(large.begin(), large.end(), "  71.2 cc        2.04         1.57             .470"), 3);
  p().heads().cancel.click();
  setEngine("Ford FE block", 4.12f);
  k().btnHeads.click();
  // At 4.12 only three rows: the head list follows the exact bore.
  EXPECT_EQ(p().heads().list.listCount(), 3);
  p().heads().cancel.click();

  // The OEM manifolds follow the carburetor's barrels.
  setEngine("SB Chevy - small journal", 4.0f);
  k().btnMan.click();
  // With no carburetor barrels, three OEM manifolds are listed.
  EXPECT_EQ(p().man().list.listCount(), 3);
  p().man().cancel.click();
  // Four barrels leave two OEM rows, the first being "Stock 4-barrel".
  w().Barrels = 4;
  k().btnMan.click();
  ASSERT_EQ(p().man().list.listCount(), 2);
  EXPECT_EQ(p().man().list.list(0).substr(0, 16), "  Stock 4-barrel");
  p().man().cancel.click();
}

// Each heading word stands over its column of the rows: heading and rows
// share one fixed-pitch type, so a word's columns are the rows' columns.
TEST_F(PickersOpenTest, HeadingWordsStandOverTheirColumns) {
  using W = windowlayout::HeadingWord;
  // Each entry gives a heading line, a word, which repeat of that word on the line ("Int/Exh"
  // appears three times), and a column range.
  const W cam[] = {
      {0, ".050 Dur", 0, 2, 8},  {0, "Lift", 0, 12, 18},   {0, "Centers", 0, 22, 28}, {0, "Lobe", 0, 32, 34},
      {0, "Lifter", 0, 39, 40},  {1, "Int/Exh", 0, 2, 8},  {1, "Int/Exh", 1, 12, 18}, {1, "Int/Exh", 2, 22, 28},
      {1, "Sep", 0, 32, 34},     {1, "Type", 0, 39, 40},
  };
  const W piston[] = {{0, "Bore", 0, 2, 6}, {0, "C.H.", 0, 12, 16}, {0, "Dome", 0, 21, 27}, {0, "Typ. C.R.", 0, 28, 38}};
  const W head[] = {{0, "Chamber", 0, 2, 9}, {0, "Intake", 0, 18, 21}, {0, "Exhaust", 0, 31, 34},
                    {1, "Volume", 0, 2, 9},  {1, "Valve", 0, 18, 21},  {1, "Valve", 1, 31, 34}};
  // Only the cam, piston and head pickers have a heading.
  for (auto [picker, words] : {std::pair{&p().cams(), std::span<const W>(cam)},
                               std::pair{&p().pistons(), std::span<const W>(piston)},
                               std::pair{&p().heads(), std::span<const W>(head)}}) {
    SCOPED_TRACE(picker->header->name());
    windowlayout::ExpectWordsOverTheirColumns(windowlayout::CaptionLines(picker->header->caption()), words);
  }
  // The engine types' bore/stroke rows, " 283    3.875      3.000": each
  // word of their heading starts over its figures' first character.
  const W boreStroke[] = {{0, "CID", 0, 2, 4}, {0, "Bore", 0, 9, 13}, {0, "Stroke", 0, 20, 24}};
  SCOPED_TRACE(k().lblBSHead.name());
  const std::vector<std::string> lines = windowlayout::CaptionLines(k().lblBSHead.caption());
  windowlayout::ExpectWordsOverTheirColumns(lines, boreStroke);
  // The row " 283    3.875      3.000" has its figures at 0-based indexes 1, 8 and 19. find + 1
  // turns the heading word's 0-based index into the same 1-based columns 2, 9 and 20.
  for (const W& word : boreStroke) EXPECT_EQ(lines[0].find(word.word) + 1, std::size_t(word.from)) << word.word;
}

// A heading of columns, the frame it stands in and the rows under it.
struct ColumnHeading {
  ui::Frame* frame;
  ui::Label* heading;
  ui::ListBox* rows;
};

// What is drawn: the heading's text starts where the rows' text starts and is
// drawn in the rows' type, which sets heading and rows in columns (every
// character of heading and rows advances alike), whole, on a normal and a
// maximized window.
TEST_F(PickersOpenTest, HeadingsLineUpWithTheRowsAtEveryWindowSize) {
  setEngine("SB Chevy - big journal", 4.0f);
  // The engine picker's bore/stroke heading is checked beside the three picker headings.
  std::vector<ColumnHeading> headings = {{&k().frmEngineType, &k().lblBSHead, &k().lstBS}};
  for (CatalogPicker* picker : {&p().cams(), &p().pistons(), &p().heads()})
    headings.push_back({&picker->frame, picker->header.get(), &picker->list});
  // The rows each list shows: the bore/stroke rows of the engine type, and
  // the rows each picker opens on.
  std::map<ui::ListBox*, std::vector<std::string>> shown;
  // The rows the engine picker shows for this type.
  for (std::string_view row : BoreStrokeRows("SB Chevy - big journal")) shown[&k().lstBS].emplace_back(row);
  for (auto [picker, opener] : {std::pair{&p().cams(), &k().btnCams}, std::pair{&p().pistons(), &k().btnPistons},
                                std::pair{&p().heads(), &k().btnHeads}}) {
    // Each picker is opened to capture the rows it shows, then closed.
    opener->click();
    shown[&picker->list] = picker->list.items();
    picker->cancel.click();
  }
  for (const auto& [list, rows] : shown) ASSERT_FALSE(rows.empty()) << list->name();
  // First at 800 by 500, then at 1600 by 1000, for the normal and the maximized case.
  w().window()->resize(800, 500);
  for (int size = 0; size < 2; ++size) {
    if (size == 1) w().window()->resize(1600, 1000);
    // Lets the resize settle before anything is measured.
    processEvents();
    for (const ColumnHeading& h : headings) {
      SCOPED_TRACE(h.frame->name() + (size ? " large" : " small"));
      // A frame is shown only while it is checked and is hidden again at the end of the pass.
      h.frame->setVisible(true);
      const std::vector<std::string>& rows = shown[h.rows];
      auto showRows = [&h](const std::vector<std::string>& texts) {
        h.rows->clear();
        for (const std::string& row : texts) h.rows->addItem(row);
      };
      showRows(rows);
      auto* label = static_cast<QLabel*>(h.heading->widget());
      // The callback lets the helper replace the rows with one row while it measures.
      windowlayout::ExpectHeadingOverRows(w(), label, h.rows->widget(), windowlayout::Shown(rows),
                                          [&showRows](const char* row) { showRows({row}); });
      // Whole: every line of the heading fits its label.
      const QFontMetrics fm(label->font());
      // Each heading line, plus the label's indent, must fit the label's contents width.
      for (const QString& line : label->text().split('\n'))
        EXPECT_LE(fm.horizontalAdvance(line) + label->indent(), label->contentsRect().width()) << line.toStdString();
      // The helper may leave a single row behind, so the captured rows are put back.
      showRows(rows);
      h.frame->setVisible(false);
    }
  }
}

TEST_F(PickersOpenTest, ListsShowTheirRowsInAFixedPitchFaceUnderTheirHeaders) {
  // Rods, manifolds and carburetors have no heading.
  EXPECT_EQ(p().rods().header, nullptr);
  EXPECT_EQ(p().man().header, nullptr);
  EXPECT_EQ(p().carb().header, nullptr);
  struct Named {
    CatalogPicker* picker;
    const char *frame, *caption, *list, *ok, *cancel;
  };
  for (const Named& n : {Named{&p().cams(), "frmCams", "Camshafts", "lstCam", "btnCamOK", "btnCamCancel"},
                         Named{&p().pistons(), "frmPistons", "Pistons", "lstPistons", "btnPistOK", "btnPistCancel"},
                         Named{&p().rods(), "frmRods", "Rods", "lstRod", "btnRodOK", "btnRodCancel"},
                         Named{&p().heads(), "frmHeads", "Heads", "lstHead", "btnHeadsOK", "btnHeadCancel"},
                         Named{&p().man(), "frmMan", "Manifolds", "lstMan", "btnManOK", "btnManCancel"},
                         Named{&p().carb(), "frmCarb", "Carburetors", "lstCrb", "btnCrbOK", "btnCarbCancel"}}) {
    EXPECT_EQ(n.picker->frame.name(), n.frame);
    EXPECT_EQ(n.picker->frame.caption(), n.caption);
    EXPECT_FALSE(n.picker->frame.visible());
    EXPECT_EQ(n.picker->list.name(), n.list);
    EXPECT_EQ(n.picker->ok.name(), n.ok);
    EXPECT_EQ(n.picker->ok.caption(), "OK");
    EXPECT_EQ(n.picker->cancel.name(), n.cancel);
    EXPECT_EQ(n.picker->cancel.caption(), "Cancel");
    // Inside the design area, left of the summary panel.
    const ui::Twips& f = n.picker->frame.place();
    // The frame's right edge is at or left of the summary panel.
    EXPECT_LE(f.left + f.width, k().Frame1.place().left) << n.frame;
    // The frame's bottom edge is at most 6555 twips.
    EXPECT_LE(f.top + f.height, 6555) << n.frame;
  }
  // These counts match the make lists the other tests use: 14 cams, 15 pistons, 6 heads, 5
  // manifolds, 4 carburetors.
  EXPECT_EQ(p().cams().options.size(), 14u);
  EXPECT_EQ(p().pistons().options.size(), 15u);
  EXPECT_EQ(p().rods().options.size(), 11u);
  EXPECT_EQ(p().heads().options.size(), 6u);
  EXPECT_EQ(p().man().options.size(), 5u);
  EXPECT_EQ(p().carb().options.size(), 4u);
}

}  // namespace
}  // namespace plemvar::test
