// OK and Cancel of the parts pickers: what each stores, its messages and
// titles, its follow-up checks, and a complete engine built from the catalogs.
#include <QApplication>
#include <QTest>

#include "app/gui/deck_warning.h"
#include "base/numtext.h"
#include "catalogs/cams/cam_catalog.h"
#include "dyno/gui/analysis.h"
#include "pickers/head_catalog.h"
#include "pickers_fixture.h"

namespace plemvar::test {
namespace {

using PickersOkTest = PickersTest;

// The closed-chamber warning text, shown under the "Warning" title both by the piston picker's OK
// and by the head picker's OK, so several tests compare against it.
const std::string kClosedChamber =
    "Some pistons will not work with closed chamber heads.  Please check that these parts will work with your "
    "engine combination.";

// Every picker's OK is clicked with no row highlighted, after the combination was filled in by
// hand. Each empty OK shows its own "not selected" notice, and the test checks which fields each
// picker clears, which it keeps and which make it stores.
TEST_F(PickersOkTest, EmptyOkStoresWhatEachPickerSays) {
  chooseEngine("Chevy", 2, 4);
  // A cam text set by hand, so the cam picker's empty OK can be seen to drop it.
  w().CAM = " 194/204   401/423   104/104   104    H ";
  w().CamMfg = "Crane";
  w().ROD = 5.7f;
  w().CH = 1.54f;
  // A World head row set by hand; the head picker's empty OK must leave this text exactly as it
  // is.
  w().HEAD = "  64.0 cc        2.02         1.60             .470";
  w().HeadMfg = "World";
  w().ManMfg = "Weiand";
  w().Manifold = "Weiand Stealth";
  // A carburetor already fitted, so the carburetor picker's empty OK can be seen to zero CFM,
  // barrels, CCD and VENTAREA together.
  w().CARBCFM = 650;
  w().Barrels = 4;
  w().CCD = 0.499f;
  w().VENTAREA = 2.5802f;

  // Camshafts: the earlier cam dropped, the make stored.
  choose(k().btnCams, p().cams(), "", -1);
  p().cams().ok.click();
  // The empty cam OK drops the cam text and stores "OEM", the make the picker opened on.
  EXPECT_EQ(w().CAM, "");
  EXPECT_EQ(w().CamMfg, "OEM");

  // Rods: the length dropped to 0, the make stored.
  choose(k().btnRods, p().rods(), "Childs  Albert", -1);
  // The option caption "Childs  Albert", with two spaces, is stored as the make "Childs and
  // Albert".
  p().rods().ok.click();
  EXPECT_EQ(w().ROD, 0.0f);
  EXPECT_EQ(w().RodMfg, "Childs and Albert");
  // With ROD set to 0 the summary's compression ratio reads " 0 : 1".
  EXPECT_EQ(k().sumCR.caption(), " 0 : 1");

  // Pistons: only the make.
  choose(k().btnPistons, p().pistons(), "Probe", -1);
  p().pistons().ok.click();
  EXPECT_EQ(w().PistonMfg, "Probe");
  // An empty piston OK stores the make alone: the bore from the engine picker and the hand-set
  // compression height survive.
  EXPECT_EQ(w().BORE, 4.0f);
  EXPECT_EQ(w().CH, 1.54f);

  // Heads and manifolds: nothing.
  choose(k().btnHeads, p().heads(), "World", -1);
  p().heads().ok.click();
  EXPECT_EQ(w().HeadMfg, "World");
  EXPECT_EQ(w().HEAD, "  64.0 cc        2.02         1.60             .470");
  choose(k().btnMan, p().man(), "Edelbrock", -1);
  p().man().ok.click();
  // The clicked Edelbrock make is not stored: the manifold fields keep the Weiand values set at
  // the start.
  EXPECT_EQ(w().ManMfg, "Weiand");
  EXPECT_EQ(w().Manifold, "Weiand Stealth");

  // Carburetors: the carburetor taken out, the make stored, no refusal.
  w().ManBarrels = 2;
  choose(k().btnCarbs, p().carb(), "Rochester", -1);
  p().carb().ok.click();
  EXPECT_EQ(w().CarbMfg, "Rochester");
  EXPECT_EQ(w().CARBCFM, 0.0f);
  EXPECT_EQ(w().Barrels, 0);
  EXPECT_EQ(w().CCD, 0.0f);
  EXPECT_EQ(w().VENTAREA, 0.0f);
  EXPECT_FALSE(p().carb().frame.visible());
  // One notice per empty OK, in the order the pickers were used.
  EXPECT_EQ(answers.texts(),
            (std::vector<std::string>{"A cam was not selected", "No rods were selected", "No pistons were selected",
                                      "No heads were selected", "A manifold was not selected",
                                      "A carburetor was not selected"}));
}

// Tab from the highlighted row to OK, then Enter: the picker stores the row
// as a click on OK does.
TEST_F(PickersOkTest, EnterOnOkStoresTheRow) {
  // Family "Chevy", option 2, row 4: the small-block big-journal 350, as the piston test below
  // notes.
  chooseEngine("Chevy", 2, 4);
  choose(k().btnRods, p().rods(), "", 0);
  // A nonempty text proves the OEM rod list has a row 0 to store.
  const std::string row = p().rods().list.text();
  ASSERT_FALSE(row.empty());
  // Keys reach only the focused widget of the active window, so the window is activated and the
  // list focused before any Tab is sent.
  QApplication::setActiveWindow(w().window());
  QWidget* list = p().rods().list.widget();
  list->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  // The message states the precondition: the offscreen platform must honour focus, or the rest of
  // the test means nothing.
  ASSERT_EQ(QApplication::focusWidget(), list) << "offscreen focus works";
  QWidget* ok = p().rods().ok.widget();
  // At most twenty Tabs, so a tab order that never reaches OK fails at the assertion below instead
  // of looping.
  for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != ok; ++tabs) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(QApplication::focusWidget(), ok) << "Tab reaches OK";
  // Return on the focused OK button acts as its click.
  QTest::keyClick(ok, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_FALSE(p().rods().frame.visible());
  // A positive length and a make show the highlighted row was stored, not dropped as on an empty
  // OK.
  EXPECT_GT(w().ROD, 0.0f);
  EXPECT_NE(w().RodMfg, "");
}

// Cancel on each picker, each time with its first row highlighted, leaves the combination, the cam
// summary and the message list as they were.
TEST_F(PickersOkTest, CancelChangesNothing) {
  chooseEngine("Chevy", 2, 4);
  w().CAM = " 194/204   401/423   104/104   104    H ";
  w().CamMfg = "Crane";
  w().UpdateSum();
  // Copied by value into the EngineCombination part before any picker opens, to compare field by
  // field afterwards.
  const EngineCombination before = w();
  const std::string summaryCam = k().sumCamData.caption();
  struct Case {
    ui::PictureButton* button;
    CatalogPicker* picker;
  };
  for (const Case& c : {Case{&k().btnCarbs, &p().carb()}, Case{&k().btnCams, &p().cams()},
                        Case{&k().btnPistons, &p().pistons()}, Case{&k().btnMan, &p().man()},
                        Case{&k().btnRods, &p().rods()}, Case{&k().btnHeads, &p().heads()}}) {
    // The frame's name in the trace tells which picker failed.
    SCOPED_TRACE(c.picker->frame.name());
    choose(*c.button, *c.picker, "", 0);
    ASSERT_FALSE(c.picker->list.text().empty());
    c.picker->cancel.click();
    EXPECT_FALSE(c.picker->frame.visible());
    // After each Cancel the main window leaves its disabled state and the Parts Catalogs frame is
    // usable again.
    EXPECT_FALSE(w().Disabled);
    EXPECT_TRUE(k().frmParts.enabled());
  }
  const EngineCombination& after = w();
  EXPECT_EQ(after.CAM, before.CAM);
  EXPECT_EQ(after.CamMfg, before.CamMfg);
  EXPECT_EQ(after.BORE, before.BORE);
  EXPECT_EQ(after.CH, before.CH);
  EXPECT_EQ(after.ROD, before.ROD);
  EXPECT_EQ(after.HEAD, before.HEAD);
  EXPECT_EQ(after.Intake, before.Intake);
  EXPECT_EQ(after.ManMfg, before.ManMfg);
  EXPECT_EQ(after.CarbMfg, before.CarbMfg);
  EXPECT_EQ(after.CARBCFM, before.CARBCFM);
  EXPECT_EQ(k().sumCamData.caption(), summaryCam);
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PickersOkTest, CamOkStoresTheWholeRowAndWarnsOnFordFe) {
  // Family "Chevy", option 1, row 0: the small-block small-journal engine.
  chooseEngine("Chevy", 1, 0);
  // CAMADV is not read from the cam row: its hand-set 2 must survive the OK.
  w().CAMADV = 2;
  choose(k().btnCams, p().cams(), "", 0);
  p().cams().ok.click();
  // The cam field holds the highlighted row exactly as camRows lists it, all 40 characters.
  EXPECT_EQ(w().CAM, std::string(camRows("OEM", w().enginetype)[0]));
  EXPECT_EQ(w().CAM.size(), 40u);
  EXPECT_EQ(w().CamMfg, "OEM");
  EXPECT_EQ(w().CAMADV, 2.0f);
  EXPECT_EQ(k().sumCamMFG.caption(), "OEM");
  EXPECT_TRUE(answers.messages.empty());

  // The same first OEM row on the Ford FE block brings the oil-passage warning.
  chooseEngine("Ford", 4, 0);  // Ford FE block
  choose(k().btnCams, p().cams(), "", 0);
  p().cams().ok.click();
  EXPECT_EQ(w().CAM, std::string(camRows("OEM", "Ford FE block").front()));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text,
            "All Ford FE cams do not interchange because of differences in the oil passages in the blocks.  Make "
            "sure that this cam will work with your engine.");
  EXPECT_EQ(answers.messages[0].title, "Warning");
  // The warning does not hold the picker open: it closes and the main window is enabled.
  EXPECT_FALSE(p().cams().frame.visible());
  EXPECT_FALSE(w().Disabled);

  // Without a highlighted row the FE engine gets the notice only.
  answers.clear();
  // With no row highlighted, the FE warning is skipped; only the "not selected" notice appears.
  choose(k().btnCams, p().cams(), "", -1);
  p().cams().ok.click();
  EXPECT_EQ(answers.texts(), std::vector<std::string>{"A cam was not selected"});
}

// A cam chosen while a domed piston (VOLP 5) is fitted opens the valve clearance warning frame and
// keeps the main window disabled until that frame's button is clicked.
TEST_F(PickersOkTest, CamOkRunsTheValveClearanceCheck) {
  chooseEngine("Chevy", 2, 4);
  w().CH = 1.54f;
  w().VOLP = 5;  // a domed piston
  choose(k().btnCams, p().cams(), "", 0);
  p().cams().ok.click();
  EXPECT_TRUE(k().frmWarnCollide.visible());
  EXPECT_TRUE(w().Disabled);
  k().btnWarnCollide.click();
  EXPECT_FALSE(w().Disabled);
}

TEST_F(PickersOkTest, PistonOkSetsBoreHeightDomeAndDisplacement) {
  chooseEngine("Chevy", 2, 4);  // SB Chevy - big journal, 4.000 x 3.48
  choose(k().btnPistons, p().pistons(), "", 0);
  // The first OEM row of a 4.000 bore: bore 4.000, compression height 1.654, a 5.9 cc dish that is
  // stored as VOLP -5.9.
  ASSERT_EQ(p().pistons().list.text(), " 4.000     1.654    -5.9cc       9.0:1");
  p().pistons().ok.click();
  EXPECT_EQ(w().BORE, 4.0f);
  EXPECT_EQ(w().CH, 1.654f);
  EXPECT_EQ(w().VOLP, -5.9f);
  // 349.8 is the displacement of bore 4.000 with the engine picker's stroke of 3.48.
  EXPECT_EQ(w().CID, 349.8f);
  EXPECT_EQ(w().PistonMfg, "OEM");
  EXPECT_FALSE(p().pistons().frame.visible());
  EXPECT_FALSE(w().Disabled);
  EXPECT_TRUE(answers.messages.empty());

  // Over-sized pistons move the bore, and the piston list follows it.
  setEngine("SB Chevy - big journal", 4.0f);
  w().PistonMfg = "";
  answers.clear();
  // BORE is changed without UpdateSum, so the piston list opens on 4.125 rows while CID still
  // holds the 4.000 value of 349.8.
  w().BORE = 4.125f;
  choose(k().btnPistons, p().pistons(), "", 0);
  ASSERT_EQ(p().pistons().list.text().substr(0, 6), " 4.125");
  EXPECT_EQ(w().CID, 349.8f);
  p().pistons().ok.click();
  EXPECT_EQ(w().BORE, 4.125f);
  // Only the OK recomputes displacement: 4.125 x 3.48 gives 372.0, and the summary shows the bore
  // to three places and the whole cubic inches.
  EXPECT_EQ(w().CID, 372.0f);
  EXPECT_EQ(k().sumBore.caption(), " 4.125");
  EXPECT_EQ(k().sumCID.caption(), " 372");
}

TEST_F(PickersOkTest, PistonOkWarnsOfClosedChamberHeadsOnBigBlockChevys) {
  chooseEngine("Chevy", 3, 0);  // BB Chevy - cast iron, bore 4.094
  struct Case {
    std::string head;
    bool warns;
  };
  // The heads' whole cubic centimetres, however long the text read from a file.
  const Case cases[] = {
      {"", true},
      {"1", true},
      {" 109.0 cc        2.19         1.72             .555", true},
      {" 111.9", true},
      {" 118.0 cc        2.19         1.88             .555", false},
      {" 112", false},
      {std::string(300, '9'), false},
      {"junk", true},
  };
  for (const Case& c : cases) {
    // Only the first 20 characters go into the trace, so the 300-character case stays readable.
    SCOPED_TRACE("HEAD \"" + c.head.substr(0, 20) + "\"");
    w().HEAD = c.head;
    answers.clear();
    choose(k().btnPistons, p().pistons(), "", 0);
    // Every case uses the same first row of the 4.094 bore: a 12.0 cc dome, which is stored as a
    // positive VOLP.
    ASSERT_EQ(p().pistons().list.text(), " 4.094     1.747     12.0cc      7.8:1");
    p().pistons().ok.click();
    EXPECT_EQ(w().VOLP, 12.0f);
    if (c.warns) {
      ASSERT_EQ(answers.messages.size(), 1u);
      EXPECT_EQ(answers.messages[0].text, kClosedChamber);
      EXPECT_EQ(answers.messages[0].title, "Warning");
    } else {
      EXPECT_TRUE(answers.messages.empty());
    }
  }
  // A dished piston never warns; nor does a small block.
  w().HEAD = "";
  // With HEAD empty, as in the first case that warned, a 4.250 bore's first row has a 4.0 cc dish
  // and no warning appears.
  answers.clear();
  setEngine("BB Chevy - cast iron", 4.25f);
  choose(k().btnPistons, p().pistons(), "", 0);
  ASSERT_EQ(p().pistons().list.text(), " 4.250     1.627     -4.0cc      7.8:1");
  p().pistons().ok.click();
  EXPECT_TRUE(answers.messages.empty());
  // A Mopar A block with a bore of 3.91 gets no closed-chamber warning either.
  setEngine("Mopar A block", 3.91f);
  choose(k().btnPistons, p().pistons(), "", 0);
  p().pistons().ok.click();
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PickersOkTest, PistonOkRunsTheDeckAndClearanceChecks) {
  chooseEngine("Chevy", 2, 4);  // deck 9.025, stroke 3.48
  w().ROD = 5.7f;
  // Any cam text, even 500 spaces, lets the clearance check run after the piston OK.
  w().CAM = std::string(500, ' ');  // any text counts as a cam
  // Half the stroke, the compression height and the rod: 1.74 + 1.654 + 5.7 = 9.094, above the
  // 9.025 deck, so the deck warning shows and the main window is disabled.
  choose(k().btnPistons, p().pistons(), "", 0);  // 1.654: 1.74 + 1.654 + 5.7 > 9.025
  p().pistons().ok.click();
  EXPECT_TRUE(warning().shown());
  EXPECT_FALSE(w().enabled());
  // A dished piston with stock rockers brings no clearance warning frame.
  EXPECT_FALSE(k().frmWarnCollide.visible());  // a dished piston, stock rockers
  warning().c()->btnWarnOK.click();
  EXPECT_TRUE(w().enabled());

  // A rocker ratio 0.1 above stock brings the clearance warning even with a dished piston.
  w().ROCKER = w().Stock_Rocker + 0.1f;
  // 1.74 + 1.540 + 5.7 = 8.98, under the 9.025 deck, so no deck warning.
  choose(k().btnPistons, p().pistons(), "", 1);  // 1.540: fits the deck
  p().pistons().ok.click();
  EXPECT_FALSE(warning().shown());
  EXPECT_TRUE(k().frmWarnCollide.visible());
  EXPECT_TRUE(w().Disabled);
}

TEST_F(PickersOkTest, RodOkStoresTheLengthAndRunsTheDeckCheck) {
  chooseEngine("Chevy", 2, 4);
  choose(k().btnRods, p().rods(), "", 0);
  // The rod row starts with its length; "  5.565 stock 400" stores 5.565.
  ASSERT_EQ(p().rods().list.text(), "  5.565 stock 400        ");
  p().rods().ok.click();
  EXPECT_EQ(w().ROD, 5.565f);
  EXPECT_EQ(w().RodMfg, "OEM");
  EXPECT_FALSE(warning().shown());

  // Each make option's caption and the make it stores; only "Childs  Albert" is rewritten.
  for (auto [make, stored] : {std::pair{"Childs  Albert", "Childs and Albert"}, std::pair{"Carrillo", "Carrillo"},
                              std::pair{"Merchart", "Merchart"}}) {
    choose(k().btnRods, p().rods(), make, 0);
    p().rods().ok.click();
    EXPECT_EQ(w().RodMfg, stored);
  }

  w().CH = 1.56f;
  // Oliver row 6 is 6.250 long: 1.74 + 1.56 + 6.25 = 9.55, past the 9.025 deck.
  choose(k().btnRods, p().rods(), "Oliver", 6);  // 6.250: 1.74 + 1.56 + 6.25 > 9.025
  ASSERT_EQ(p().rods().list.text(), "  6.250                  ");
  p().rods().ok.click();
  EXPECT_EQ(w().ROD, 6.25f);
  EXPECT_EQ(w().RodMfg, "Oliver");
  EXPECT_TRUE(warning().shown());
  EXPECT_FALSE(k().frmWarnCollide.visible());  // rods run no clearance check
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PickersOkTest, HeadOkStoresTheRowAndSetsThePortWork) {
  chooseEngine("Chevy", 2, 4);
  // Professional port work is chosen first, so the head OK's change of port work can be seen.
  k().optPortProf.click();
  ASSERT_EQ(w().Intake, "prof");
  choose(k().btnHeads, p().heads(), "World", 1);
  p().heads().ok.click();
  EXPECT_EQ(w().HEAD, "  72.0 cc        2.02         1.60             .490");
  // VCD comes from the row's last column: ".490" gives 0.49.
  EXPECT_EQ(w().VCD, 0.49f);
  EXPECT_EQ(w().HeadMfg, "World");
  // An aftermarket head sets port work to "clean", and its option button follows.
  EXPECT_EQ(w().Intake, "clean");
  EXPECT_TRUE(k().optPortClean.value());

  choose(k().btnHeads, p().heads(), "Air Flow Res", 1);
  p().heads().ok.click();
  // "Air Flow Res" is stored as "A F R" and "Trick Flow Spl ." as "T F S".
  EXPECT_EQ(w().HeadMfg, "A F R");
  EXPECT_EQ(w().VCD, 0.549f);
  choose(k().btnHeads, p().heads(), "Trick Flow Spl .", 0);
  p().heads().ok.click();
  EXPECT_EQ(w().HeadMfg, "T F S");

  choose(k().btnHeads, p().heads(), "", 0);
  p().heads().ok.click();
  EXPECT_EQ(w().HeadMfg, "OEM");
  // An OEM head sets port work back to "stock".
  EXPECT_EQ(w().Intake, "stock");
  EXPECT_TRUE(k().optPortStock.value());
  EXPECT_EQ(k().sumHeadMFG.caption(), "OEM");
  EXPECT_TRUE(answers.messages.empty());

  // The whole-number chamber of the OEM Mopar A heads.
  setEngine("Mopar A block", 4.04f);
  choose(k().btnHeads, p().heads(), "", 0);
  p().heads().ok.click();
  EXPECT_EQ(w().HEAD, std::string(HeadRows("OEM", "Mopar A block", 4.04f)[0]));
  // The OEM Mopar A head's chamber has no decimal ("  51 cc  "), yet VCD is still read from the
  // last column.
  EXPECT_EQ(w().HEAD.substr(0, 9), "  51 cc  ");
  EXPECT_EQ(w().VCD, 0.515f);
}

TEST_F(PickersOkTest, HeadOkRefusesThreeOemHeadsOnTheMoparBBlockOnly) {
  const std::string refusal =
      "Although this head will bolt onto your engine, there is no manifold available for this combination.  "
      "Please choose another head.";
  // Family "Mopar", option 2, row 3: the Mopar B block.
  chooseEngine("Mopar", 2, 3);  // Mopar B block
  k().optPortProf.click();
  // Rows 1, 5 and 8 of the OEM B block heads are refused with an untitled message. The picker
  // closes, the head fields stay empty and the professional port work is untouched.
  for (int row : {1, 5, 8}) {
    SCOPED_TRACE(row);
    answers.clear();
    choose(k().btnHeads, p().heads(), "", row);
    p().heads().ok.click();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, refusal);
    EXPECT_EQ(answers.messages[0].title, "");
    EXPECT_FALSE(p().heads().frame.visible());
    EXPECT_FALSE(w().Disabled);
    EXPECT_EQ(w().HEAD, "");
    EXPECT_EQ(w().VCD, 0.0f);
    EXPECT_EQ(w().HeadMfg, "");
    EXPECT_EQ(w().Intake, "prof");
  }
  answers.clear();
  // Row 4 of the same list is accepted without a message.
  choose(k().btnHeads, p().heads(), "", 4);
  p().heads().ok.click();
  EXPECT_EQ(w().HEAD, "  79.5 cc        2.08         1.74             .470");
  EXPECT_TRUE(answers.messages.empty());

  // On the RB Block (option 3), row 5 is accepted where the B block refuses it.
  chooseEngine("Mopar", 3, 1);  // Mopar RB Block: the same rows are accepted
  choose(k().btnHeads, p().heads(), "", 5);
  p().heads().ok.click();
  EXPECT_EQ(w().HEAD, "  81.0 cc        2.08         1.88             .470");
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PickersOkTest, HeadOkWarnsOfClosedChambersAndOfManifoldsThatMayNotFit) {
  const std::string manifold =
      "Some manifolds will not work with this head.  Please check with the parts manufacturer that your manifold "
      "will actually bolt on to your heads.";
  chooseEngine("Chevy", 3, 0);  // BB Chevy - cast iron
  // With a domed piston (VOLP 5), the 109.0 cc head brings the closed-chamber warning from the
  // head side, yet the head stays chosen.
  w().VOLP = 5;
  choose(k().btnHeads, p().heads(), "", 2);  // 109.0 cc
  p().heads().ok.click();
  EXPECT_EQ(answers.texts(), std::vector<std::string>{kClosedChamber});
  EXPECT_EQ(answers.messages[0].title, "Warning");
  EXPECT_EQ(w().HEAD.substr(0, 6), " 109.0");  // the head stays chosen

  answers.clear();
  // A non-OEM manifold adds the manifold warning after the closed-chamber one.
  w().ManMfg = "Edelbrock";
  choose(k().btnHeads, p().heads(), "", 2);
  p().heads().ok.click();
  EXPECT_EQ(answers.texts(), (std::vector<std::string>{kClosedChamber, manifold}));
  EXPECT_EQ(answers.messages[1].title, "Warning");

  answers.clear();
  // The 118.0 cc head brings no closed-chamber warning, only the manifold one.
  choose(k().btnHeads, p().heads(), "", 3);  // 118.0 cc
  p().heads().ok.click();
  EXPECT_EQ(answers.texts(), std::vector<std::string>{manifold});

  // Instructions off: no manifold warning.
  answers.clear();
  // With instructions off, the manifold warning is not shown.
  k().mnuOptInsOff->click();
  choose(k().btnHeads, p().heads(), "", 3);
  p().heads().ok.click();
  EXPECT_TRUE(answers.messages.empty());

  // Never on a small-block Chevy.
  k().mnuOptInsOn->click();
  // A small-block Chevy with an Edelbrock manifold gets neither warning.
  chooseEngine("Chevy", 1, 0);
  w().ManMfg = "Edelbrock";
  choose(k().btnHeads, p().heads(), "", 0);
  p().heads().ok.click();
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PickersOkTest, ManifoldOkReadsTheDataPart) {
  chooseEngine("Chevy", 1, 0);  // SB Chevy - small journal, no carburetor
  choose(k().btnMan, p().man(), "", 0);
  // The row starts with the manifold's name; the OK reads barrels, PLNMCOEFF, HEAT and RCD from
  // the data that follows it.
  ASSERT_EQ(p().man().list.text().substr(0, 16), "  Stock 2-barrel");
  p().man().ok.click();
  EXPECT_EQ(w().ManMfg, "OEM");
  EXPECT_EQ(w().ManBarrels, 2);
  EXPECT_EQ(w().PLNMCOEFF, 1.0f);
  EXPECT_EQ(w().HEAT, 1750.0f);
  EXPECT_EQ(w().RCD, 0.62f);
  EXPECT_EQ(w().Manifold, "Stock 2-barrel");
  EXPECT_FALSE(p().man().frame.visible());
  EXPECT_FALSE(w().Disabled);
  EXPECT_TRUE(answers.messages.empty());

  // Row 2, "HP 4-barrel", stores four barrels and a coefficient of 2.
  choose(k().btnMan, p().man(), "", 2);
  p().man().ok.click();
  EXPECT_EQ(w().Manifold, "HP 4-barrel");
  EXPECT_EQ(w().ManBarrels, 4);
  EXPECT_EQ(w().PLNMCOEFF, 2.0f);

  // A non-OEM manifold is stored with its make before the name ("Weiand Stealth"); OEM ones keep
  // the name alone.
  choose(k().btnMan, p().man(), "Weiand", 1);  // "Stealth" begins with "S"
  p().man().ok.click();
  EXPECT_EQ(w().ManMfg, "Weiand");
  EXPECT_EQ(w().ManBarrels, 4);
  EXPECT_EQ(w().Manifold, "Weiand Stealth");

  choose(k().btnMan, p().man(), "Edelbrock", 4);
  p().man().ok.click();
  EXPECT_EQ(w().Manifold, "Edelbrock Torker 4500");
  choose(k().btnMan, p().man(), "Edelbrock", 1);
  p().man().ok.click();
  EXPECT_EQ(w().HEAT, 1250.0f);
  EXPECT_EQ(w().RCD, 0.545f);
  EXPECT_EQ(k().sumManData.caption(), "Edelbrock Performer RPM");
}

TEST_F(PickersOkTest, ManifoldOkWarnsOnSomeEnginesWhileInstructionsAreOn) {
  const std::string warning =
      "Some manifolds will not work with this particular engine combination.  Please check with the parts "
      "manufacturer that this manifold will actually bolt on to your heads.";
  chooseEngine("Ford", 2, 0);  // Ford 351W
  k().btnMan.click();
  // On the Ford 351W only three manifold makes are enabled.
  EXPECT_EQ(p().man().enabledCaptions(), (std::vector<std::string>{"OEM", "Edelbrock", "Offenhauser"}));
  // The picker was opened with its button, and row 1 is highlighted directly.
  p().man().list.setListIndex(1);  // "Stock 4-barrel"
  p().man().ok.click();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, warning);
  EXPECT_EQ(answers.messages[0].title, "Warning");
  EXPECT_EQ(w().Manifold, "Stock 4-barrel");

  answers.clear();
  // With instructions off the same row shows no warning.
  k().mnuOptInsOff->click();
  choose(k().btnMan, p().man(), "", 1);
  p().man().ok.click();
  EXPECT_TRUE(answers.messages.empty());

  k().mnuOptInsOn->click();
  // On this Mopar engine the same OEM OK shows no warning, even with instructions on.
  chooseEngine("Mopar", 1, 1);
  choose(k().btnMan, p().man(), "", 0);
  p().man().ok.click();
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PickersOkTest, TheMachineShopOpensTheManifoldPickerLikeItsButton) {
  chooseEngine("Chevy", 1, 0);
  // The handler is called directly, as the machine shop does, and must act as a click on the
  // manifold button.
  w().btnMan_Click();
  EXPECT_TRUE(p().man().frame.visible());
  EXPECT_TRUE(w().Disabled);
  EXPECT_EQ(k().lblInst.caption(), kInsParts);
  EXPECT_EQ(p().man().selectedCaption(), "OEM");
  // With no carburetor barrels, the OEM list has its three rows.
  EXPECT_EQ(p().man().list.listCount(), 3);
}

TEST_F(PickersOkTest, CarbOkStoresTheCarburetorAndRefusesFourBarrelsOnATwoBarrelManifold) {
  const std::string refusal =
      "You cannot bolt a 4-Barrel carburetor onto a 2-Barrel manifold.  Please choose another carburetor";
  chooseEngine("Chevy", 1, 0);
  choose(k().btnMan, p().man(), "", 0);  // "Stock 2-barrel"
  p().man().ok.click();
  ASSERT_EQ(w().ManBarrels, 2);

  choose(k().btnCarbs, p().carb(), "Holley", 17);
  // Holley row 17 is a 1000 CFM four-barrel.
  ASSERT_EQ(p().carb().list.text(), " 1000 CFM  4 bbl               .466  3.8374");
  p().carb().ok.click();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, refusal);
  EXPECT_EQ(answers.messages[0].title, "Warning");
  // The picker stays open in the disabled state; nothing changed.
  EXPECT_TRUE(p().carb().frame.visible());
  EXPECT_TRUE(w().Disabled);
  EXPECT_EQ(w().Barrels, 0);
  EXPECT_EQ(w().CarbMfg, "");
  EXPECT_EQ(w().CARBCFM, 0.0f);

  // A two-barrel carburetor goes on.
  answers.clear();
  // In the still-open picker, row 1, a two-barrel, is taken.
  p().carb().list.setListIndex(1);  // 500 CFM, 2 barrels
  p().carb().ok.click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(p().carb().frame.visible());
  EXPECT_FALSE(w().Disabled);
  EXPECT_EQ(w().Barrels, 2);
  EXPECT_EQ(w().CarbMfg, "Holley");
  EXPECT_EQ(w().CARBCFM, 500.0f);

  // After a refusal the kept barrels come back, and Cancel closes.
  choose(k().btnCarbs, p().carb(), "Carter", 0);
  p().carb().ok.click();
  EXPECT_EQ(answers.texts(), std::vector<std::string>{refusal});
  EXPECT_EQ(w().Barrels, 2);
  // Cancel after a refusal closes and keeps the Holley make.
  p().carb().cancel.click();
  EXPECT_FALSE(p().carb().frame.visible());
  EXPECT_FALSE(w().Disabled);
  EXPECT_EQ(w().CarbMfg, "Holley");

  // With another manifold the same four-barrel is accepted.
  choose(k().btnMan, p().man(), "", 2);  // "HP 4-barrel"
  p().man().ok.click();
  answers.clear();
  choose(k().btnCarbs, p().carb(), "Holley", 17);
  p().carb().ok.click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(w().CARBCFM, 1000.0f);
  EXPECT_EQ(w().Barrels, 4);
  // CCD and VENTAREA come from the row's last two columns, .466 and 3.8374.
  EXPECT_EQ(w().CCD, 0.466f);
  EXPECT_EQ(w().VENTAREA, 3.8374f);
  EXPECT_EQ(k().sumCarbMFG.caption(), "Holley");
}

TEST_F(PickersOkTest, ACompleteEngineFromTheCatalogsLightsTheDynoRoom) {
  chooseEngine("Chevy", 2, 4);  // 350: 4.000 x 3.48
  struct Step {
    ui::PictureButton* button;
    CatalogPicker* picker;
    const char* make;
    int row;
  };
  // The carburetor goes first, so its four barrels make "Stock 4-barrel" row 0 of the OEM
  // manifolds.
  const Step steps[] = {
      {&k().btnCarbs, &p().carb(), "Holley", 7},  // 650 cfm, 4 barrels
      {&k().btnMan, &p().man(), "", 0},           // "Stock 4-barrel"
      {&k().btnCams, &p().cams(), "", 1},
      {&k().btnPistons, &p().pistons(), "", 1},  // 1.540, dished
      {&k().btnRods, &p().rods(), "", 1},        // 5.700
      {&k().btnHeads, &p().heads(), "", 5},      // 64.0 cc
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.picker->frame.name());
    // The analysis button stays unlit until the sixth part is stored.
    EXPECT_EQ(k().btnAnalGraph.backColor(), ui::kUnlit);
    choose(*s.button, *s.picker, s.make, s.row);
    ASSERT_FALSE(s.picker->list.text().empty());
    s.picker->ok.click();
    EXPECT_FALSE(s.picker->frame.visible());
  }
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(w().Manifold, "Stock 4-barrel");
  EXPECT_EQ(k().btnAnalGraph.backColor(), ui::kLit);
  EXPECT_TRUE(k().frmDyno.enabled());
  EXPECT_EQ(k().lblInst.caption(), kInsDyno);
  // With a rod length stored, the compression ratio is no longer 0.
  EXPECT_NE(k().sumCR.caption(), " 0 : 1");

  // The lit button opens the analysis window without a message.
  k().btnAnalGraph.click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(analysis().shown());
}

}  // namespace
}  // namespace plemvar::test
