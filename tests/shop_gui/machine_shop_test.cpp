/*
 * Tests the machine shop window, which edits the engine combination held by the main window. Most
 * tests call fordEngine() to fill a complete combination, open the shop with the main window's
 * button, type into its entry boxes and leave them, then check the boxes, the "Custom" marks kept
 * in the shop's fields, and what OK, Cancel or the close box write back. Messages go to a scripted
 * responder, so tests can assert each message's text, title, flags and order. The last group
 * checks the notes of stock values that the main window's info frame shows while certain boxes
 * have the focus.
 */
#include "shop/gui/machine_shop.h"

#include <QApplication>
#include <QWidget>

#include "app/gui/deck_warning.h"
#include "app/gui/main_window.h"
#include "gui_test.h"
#include "pickers/gui/parts_pickers.h"
#include "shop/gui/camtools.h"
#include "entry_typing.h"

using namespace plemvar;
using entrytyping::TypeLeave;

namespace {

// Fixed-column head row: opening the shop puts " 68.0 cc" in the chamber box and "2.02" and "1.60"
// in the valve boxes, and OK leaves VCD at .547 while the row is unchanged.
constexpr const char* kHead = "  68.0 cc        2.02         1.60 #190        .547";
// Cam row read as durations 224/234, lifts 465/488 and centrelines 108/116; the "no cam" OK case
// shows OK builds the next field from the centrelines, 108 and 116 giving 112.
constexpr const char* kCam = " 224/234   465/488   108/116   112    HR";

// open() needs a non-zero stroke: with STROKE 0 the button only reports "You must first select an
// engine", so fordEngine() or equivalent setup must come first.
class ShopMachineShop : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    camtools();  // start-up
  }
  MainWindow& main() { return Form1(); }
  // Dereferences the controls pointer, which the tests see null after OK, Cancel and the close
  // box, so use it only between open() and one of those.
  MachineShopWindow::Controls& k() { return *ms().c(); }

  // A complete "Ford 289-302" with catalog parts that raises no warning.
  void fordEngine() {
    MainWindow& m = main();
    m.engine = "Ford";
    m.enginetype = "Ford 289-302";
    m.BORE = 4.0f;
    m.STROKE = 3.0f;
    m.DECK = 8.206f;
    m.GASKET = 0.04f;
    m.ROCKER = 1.6f;
    m.Stock_Rocker = 1.6f;
    m.ROD = 5.09f;
    m.CH = 1.6f;
    m.VOLP = -4.0f;
    m.HEAD = kHead;
    m.VCD = 0.547f;
    m.CAM = kCam;
    m.CamMfg = "Crane";
    m.PistonMfg = "TRW";
    m.HeadMfg = "Edelbrock";
    m.RodMfg = "OEM";
    m.CarbMfg = "Holley";
    m.ManMfg = "Edelbrock";
    m.CARBCFM = 600;
    m.Barrels = 4;
    m.ManBarrels = 4;
    // UpdateSum runs after every field is set so the summary matches; OkStoresEveryNumberBox later
    // relies on the summary following the stored stroke.
    m.UpdateSum();
    m.frmEnable();
  }
  // The main window's "Machine Shop" button.
  void open() {
    // The ASSERTs here end only this helper on failure, not the calling test, since gtest's fatal
    // assertions return from the current function.
    main().c().btnCustom.click();
    ASSERT_TRUE(ui::formExists<MachineShopWindow>());
    ASSERT_NE(ms().c(), nullptr);
  }
  // Returns by value, so the caller gets a copy of the combination part that can be compared with
  // == against a later copy.
  EngineCombination combination() { return static_cast<EngineCombination&>(main()); }
  // Order is head, rod, piston, cam, matching the makers order in OkWritesTheBoxesBack; "|||"
  // means nothing is marked.
  std::string marks() {
    const auto& f = ms().fields;
    return f.TempHeadMfg + "|" + f.TempRodMfg + "|" + f.TempPistonMfg + "|" + f.TempCamMfg;
  }
};

// ---- The opener -------------------------------------------------------------

TEST_F(ShopMachineShop, OpenerNeedsAnEngine) {
  // A set bore with a zero stroke still counts as no engine.
  main().BORE = 3.5f;
  main().STROKE = 0;
  main().btnCustom_Click();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, "You must first select an engine");
  EXPECT_EQ(answers.messages[0].title, "Error");
  EXPECT_FALSE(answers.messages[0].exclamation);
  EXPECT_FALSE(ui::formExists<MachineShopWindow>());
}

TEST_F(ShopMachineShop, OpenerFillsTheBoxesFromTheCombination) {
  fordEngine();
  open();
  EXPECT_TRUE(ms().shown());
  EXPECT_TRUE(ms().enabled());
  EXPECT_EQ(ms().caption(), "Machine Shop");
  EXPECT_EQ(ms().window()->pos(), QPoint(0, 0));
  EXPECT_EQ(k().frmCustom.caption(), "Customize Parts");
  // Positive numbers get a leading space and lose a leading zero (3.0 gives " 3", 0.04 gives "
  // .04"), while -4 has no space.
  ShopBoxes expected;
  expected.txtCustHvol = " 68.0 cc";
  expected.txtCustHInt = "2.02";
  expected.txtCustHExh = "1.60";
  expected.txtCustStroke = " 3";
  expected.txtCustRod = " 5.09";
  expected.txtCustDome = "-4";
  expected.txtCustCH = " 1.6";
  expected.txtCustBore = " 4";
  expected.txtCustIDur = "224";
  expected.txtCustEDur = "234";
  expected.txtCustILift = "465";
  expected.txtCustELift = "488";
  expected.txtCustICL = "108";
  expected.txtCustECL = "116";
  expected.txtCustDeck = " 8.206";
  expected.txtCustGask = " .04";
  expected.txtCustRatio = " 1.6";
  EXPECT_EQ(ms().boxes(), expected);
  EXPECT_EQ(ms().fields.HEAD, kHead);
  EXPECT_EQ(marks(), "|||");  // the fills marked nothing that counts
  EXPECT_EQ(combination().HEAD, kHead);
}

// The window opens with the focus on the chamber-volume box, the first of its
// tab order: the box gains the focus (white on blue), so typing replaces the
// text. Going to the main window and back does not count as gaining it again.
TEST_F(ShopMachineShop, OpeningGivesTheChamberBoxTheFocusOnce) {
  fordEngine();
  open();
  processEvents();
  ui::EntryBox& box = k().txtCustHvol;
  ASSERT_EQ(QApplication::focusWidget(), box.widget()) << "offscreen focus works";
  EXPECT_TRUE(box.ready());
  entrytyping::Keys(box, "70");
  EXPECT_EQ(box.text(), "70");
  main().show();
  processEvents();
  ms().bringToFront();
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box.widget());
  EXPECT_FALSE(box.ready());
  entrytyping::Keys(box, "5");
  EXPECT_EQ(box.text(), "705");
}

TEST_F(ShopMachineShop, OpenerOnCentrelinesUnder100AndWithoutCam) {
  fordEngine();
  // The exhaust duration box keeps the pad of its slice (" 98"), while the centreline boxes show
  // "98" and "112" without one.
  main().CAM = " 224/ 98   465/488    98/112   105    HR";
  open();
  EXPECT_EQ(k().txtCustICL.text(), "98");
  EXPECT_EQ(k().txtCustECL.text(), "112");
  EXPECT_EQ(k().txtCustEDur.text(), " 98");
  k().btnCustCancel.click();

  // An empty cam row leaves all six cam boxes empty, and opening does not rewrite CAM.
  main().CAM = "";
  open();
  for (ShopBox b : {ShopBox::IDur, ShopBox::EDur, ShopBox::ILift, ShopBox::ELift, ShopBox::ICL, ShopBox::ECL})
    EXPECT_EQ(k().box(b).text(), "");
  EXPECT_EQ(main().CAM, "");
}

TEST_F(ShopMachineShop, OpeningAgainRefillsButKeepsHeadBoxesWithoutChamberVolume) {
  fordEngine();
  open();
  TypeLeave(k().txtCustRod, "6");
  TypeLeave(k().txtCustHInt, "2.10");
  // The rod box marks the rod maker and the intake valve box marks the head maker.
  EXPECT_EQ(marks(), "Custom|Custom||");
  // A row whose chamber volume stands in columns 2-3 reads 0 in columns 3-6.
  const std::string typedHead = " 70 cc" + std::string(kHead).substr(6);
  main().HEAD = typedHead;
  // The new row reads no chamber volume, so the head boxes, including the typed "2.10", are kept,
  // while the rod box is refilled, fields.HEAD takes the new row and the marks are cleared.
  open();
  EXPECT_EQ(k().txtCustRod.text(), " 5.09");
  EXPECT_EQ(k().txtCustHInt.text(), "2.10");  // kept
  EXPECT_EQ(k().txtCustHvol.text(), " 68.0 cc");
  EXPECT_EQ(ms().fields.HEAD, typedHead);
  EXPECT_EQ(marks(), "|||");
}

TEST_F(ShopMachineShop, MarksFollowTheBoxesThatChange) {
  fordEngine();
  open();
  // Stroke, deck, gasket and ratio belong to no maker, so typing them marks nothing.
  for (auto* b : {&k().txtCustStroke, &k().txtCustDeck, &k().txtCustGask, &k().txtCustRatio}) TypeLeave(*b, "1");
  EXPECT_EQ(marks(), "|||");
  TypeLeave(k().txtCustRod, "6");
  EXPECT_EQ(marks(), "|Custom||");
  // Clearing by the first key is a change too.
  k().txtCustDome.gotFocus();
  // Delete as the first key after the focus empties the dome box, which marks the piston maker.
  k().txtCustDome.pressKey(46);
  EXPECT_EQ(marks(), "|Custom|Custom|");
  // A lift box marks the cam maker and an exhaust valve box the head maker.
  TypeLeave(k().txtCustELift, "500");
  EXPECT_EQ(marks(), "|Custom|Custom|Custom");
  TypeLeave(k().txtCustHExh, "1.7");
  EXPECT_EQ(marks(), "Custom|Custom|Custom|Custom");
  // Focus without a key changes nothing.
  ClearShopMarks(ms().fields);
  k().txtCustBore.gotFocus();
  // Left as the first key keeps the text, so no change is reported and no mark is set.
  k().txtCustBore.pressKey(37);
  k().txtCustBore.lostFocus();
  EXPECT_EQ(marks(), "|||");
}

// ---- OK and Cancel ------------------------------------------------------------

TEST_F(ShopMachineShop, OkStraightAfterOpeningChangesNothing) {
  fordEngine();
  const EngineCombination before = combination();
  open();
  // OK with untouched boxes writes back the same values, hides and disables the shop and
  // re-enables the main window.
  k().btnCustOK.click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(combination(), before);
  EXPECT_EQ(ms().c(), nullptr);
  EXPECT_FALSE(ms().shown());
  EXPECT_FALSE(ms().enabled());
  EXPECT_TRUE(main().enabled());
  // Its values outlive the window; the next opening enables and refills it.
  EXPECT_EQ(ms().fields.HEAD, kHead);
  // Reopening enables the window again and refills the boxes from the combination.
  open();
  EXPECT_TRUE(ms().enabled());
  EXPECT_EQ(k().txtCustRod.text(), " 5.09");
}

TEST_F(ShopMachineShop, OkWritesTheBoxesBack) {
  struct Case {
    const char* what;
    const char* type;     // engine type
    const char* head;     // HEAD before
    const char* cam;      // CAM before
    std::vector<std::pair<ShopBox, const char*>> typed;
    const char* headAfter;
    float vcdAfter;
    const char* camAfter;
    const char* makers;   // HeadMfg|RodMfg|PistonMfg|CamMfg after
  };
  // Valve texts and .520 sit at columns 17, 30 and 47, the same columns as "2.02", "1.60" and
  // ".547" in kHead, with the chamber and #190 fields blank.
  const std::string noHead = std::string(17, ' ') + "2.02" + std::string(9, ' ') + "1.60" + std::string(13, ' ') + ".520";
  const Case cases[] = {
      {"rod only", "Ford 289-302", kHead, kCam, {{ShopBox::Rod, "5.1"}}, kHead, 0.547f, kCam,
       "Edelbrock|Custom|TRW|Crane"},
      {"lifts in inches", "Ford 289-302", kHead, " 224/234   420/430   108/116   112    HR",
       {{ShopBox::ILift, ".465"}, {ShopBox::ELift, ".488"}}, kHead, 0.547f, kCam, "Edelbrock|OEM|TRW|Custom"},
      {"centerlines on an even half", "Ford 289-302", kHead, kCam, {{ShopBox::ECL, "115"}}, kHead, 0.547f,
       " 224/234   465/488   108/115   112    HR", "Edelbrock|OEM|TRW|Custom"},
      {"centerline under 100", "Ford 289-302", kHead, " 224/234   465/488    98/116   107    HR", {}, kHead,
       0.547f, " 224/234   465/488    98/116   107    HR", "Edelbrock|OEM|TRW|Crane"},
      {"shorter valve text", "Ford 289-302", kHead, kCam, {{ShopBox::HInt, "2.1"}},
       "  68.0 cc        2.1          1.60 #190        .547", 0.547f, kCam, "Custom|OEM|TRW|Crane"},
      {"no heads, valves typed", "Ford 289-302", "", kCam, {{ShopBox::HInt, "2.02"}, {ShopBox::HExh, "1.60"}},
       noHead.c_str(), 0.52f, kCam, "Custom|OEM|TRW|Crane"},
      {"no heads, nothing typed", "Mopar RB Block", "", kCam, {}, "", 0.47f, kCam, "Edelbrock|OEM|TRW|Crane"},
      {"one cam box emptied", "Ford 289-302", kHead, kCam, {{ShopBox::ICL, ""}}, kHead, 0.547f, kCam,
       "Edelbrock|OEM|TRW|Custom"},
      {"no cam, six boxes typed", "Ford 289-302", kHead, "",
       {{ShopBox::IDur, "224"}, {ShopBox::EDur, "234"}, {ShopBox::ILift, "465"}, {ShopBox::ELift, "488"},
        {ShopBox::ICL, "108"}, {ShopBox::ECL, "116"}},
       kHead, 0.547f, " 224/234   465/488   108/116   112      ", "Edelbrock|OEM|TRW|Custom"},
  };
  // Each case starts again from fordEngine() and clears the recorded answers, so one case's
  // messages or marks do not carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers.clear();
    fordEngine();
    main().enginetype = c.type;
    main().HEAD = c.head;
    main().CAM = c.cam;
    open();
    for (const auto& [box, text] : c.typed) {
      // An empty text stands for a cleared box: Delete as the first key after the focus empties
      // it.
      if (*text) {
        TypeLeave(k().box(box), text);
      } else {
        k().box(box).gotFocus();
        k().box(box).pressKey(46);
        k().box(box).lostFocus();
      }
    }
    k().btnCustOK.click();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(main().HEAD, c.headAfter);
    // VCD comes from parsing row text, so it is compared with float tolerance.
    EXPECT_FLOAT_EQ(main().VCD, c.vcdAfter);
    EXPECT_EQ(main().CAM, c.camAfter);
    EXPECT_EQ(main().HeadMfg + "|" + main().RodMfg + "|" + main().PistonMfg + "|" + main().CamMfg, c.makers);
    EXPECT_EQ(ms().c(), nullptr);
  }
}

TEST_F(ShopMachineShop, OkStoresEveryNumberBox) {
  fordEngine();
  open();
  TypeLeave(k().txtCustStroke, "3.25");
  TypeLeave(k().txtCustRod, "5.4");
  TypeLeave(k().txtCustDome, "-12.5");
  TypeLeave(k().txtCustCH, "1.25");
  TypeLeave(k().txtCustBore, "4.030");
  TypeLeave(k().txtCustDeck, "8.2");
  TypeLeave(k().txtCustGask, ".039");
  TypeLeave(k().txtCustRatio, "1.7");
  k().btnCustOK.click();
  // The boxes are parsed as numbers, so "4.030" is stored as 4.03 and ".039" as 0.039.
  EXPECT_EQ(main().STROKE, 3.25f);
  EXPECT_EQ(main().ROD, 5.4f);
  EXPECT_EQ(main().VOLP, -12.5f);
  EXPECT_EQ(main().CH, 1.25f);
  EXPECT_EQ(main().BORE, 4.03f);
  EXPECT_EQ(main().DECK, 8.2f);
  EXPECT_EQ(main().GASKET, 0.039f);
  EXPECT_EQ(main().ROCKER, 1.7f);
  EXPECT_EQ(main().c().sumStroke.caption(), " 3.25");  // the summary follows
}

// A responder that notes, at each message, how far the write-back has come.
class SnapshotResponder : public ui::ScriptedResponder {
 public:
  // State at the moment of a message: whether the shop is shown, the main window enabled, the
  // manifold picker, clearance and deck warnings visible, and the stroke stored so far.
  struct Snapshot {
    std::string title;
    bool shopShown, mainEnabled, manifoldPicker, clearanceWarning, deckWarning;
    float stroke;
  };
  std::vector<Snapshot> snapshots;
  ui::MsgAnswer message(const ui::MessageCall& call) override {
    MainWindow& m = Form1();
    // The deck warning is checked only if that form exists, so taking a snapshot never creates it.
    snapshots.push_back({call.title, ms().shown(), m.enabled(), m.pickers().man.frame.visible(),
                         m.c().frmWarnCollide.visible(),
                         ui::formExists<DeckWarningWindow>() && warning().shown(), m.STROKE});
    // Answers as the base responder would, so the scripted answers and recorded messages stay the
    // same.
    return ScriptedResponder::message(call);
  }
};

TEST_F(ShopMachineShop, FollowUpsRunInOrderAfterTheCombinationIsStored) {
  SnapshotResponder snap;
  ui::setResponder(&snap);
  fordEngine();
  MainWindow& m = main();
  m.engine = "Chevy";
  m.enginetype = "BB Chevy - cast iron";
  m.HEAD = " 100.0 cc        2.19         1.88 #990        .555";
  m.ManBarrels = 2;  // a 2-barrel manifold under a 4-barrel carburetor
  m.Barrels = 4;
  m.DECK = 9.0f;
  m.ROD = 6.135f;
  m.CH = 1.645f;
  // CID starts at 0 so the final check shows that OK recomputed it.
  m.CID = 0;
  open();
  TypeLeave(k().txtCustStroke, "4");
  TypeLeave(k().txtCustDome, "5");  // domed: clearance and closed-chamber warnings
  k().btnCustOK.click();

  // Two messages: "Bad Combination" from the 2-barrel manifold under a 4-barrel carburetor, then
  // the closed-chamber warning caused by the domed piston.
  ASSERT_EQ(snap.snapshots.size(), 2u);
  EXPECT_EQ(snap.messages[0].text,
            "You cannot use a 4 barrel carburetor with a 2-barrel manifold.  Please choose another manifold");
  EXPECT_EQ(snap.messages[1].text,
            "Some pistons will not work with closed chamber heads.  Please check that these parts will work with "
            "your engine combination.");
  for (const auto& msg : snap.messages) {
    EXPECT_EQ(msg.buttons, ui::MsgButtons::OK);
    EXPECT_FALSE(msg.exclamation);
  }
  const auto& bad = snap.snapshots[0];
  EXPECT_EQ(bad.title, "Bad Combination");
  EXPECT_EQ(bad.stroke, 4.0f);  // stored before the follow-ups
  EXPECT_FALSE(bad.shopShown);
  EXPECT_TRUE(bad.mainEnabled);
  EXPECT_FALSE(bad.manifoldPicker);
  EXPECT_FALSE(bad.clearanceWarning);
  EXPECT_FALSE(bad.deckWarning);
  const auto& closed = snap.snapshots[1];
  EXPECT_EQ(closed.title, "Warning");
  EXPECT_TRUE(closed.manifoldPicker);    // opened right after "Bad Combination"
  EXPECT_TRUE(closed.clearanceWarning);  // Check_Clearance came before
  EXPECT_FALSE(closed.deckWarning);      // CheckDeck comes after
  // At the end: the deck warning holds the main window disabled, frmEnable
  // left the disabled state, the clearance warning stays open, the summary
  // is refreshed and the shop is closed.
  EXPECT_TRUE(warning().shown());
  // The window is disabled while its Disabled flag is false; the two are separate states.
  EXPECT_FALSE(m.enabled());
  EXPECT_FALSE(m.Disabled);
  EXPECT_TRUE(m.c().frmWarnCollide.visible());
  EXPECT_TRUE(m.pickers().man.frame.visible());
  EXPECT_GT(m.CID, 0.0f);
  // The typed dome marked the piston maker, and OK copied that mark into the combination.
  EXPECT_EQ(m.PistonMfg, "Custom");
  EXPECT_EQ(ms().c(), nullptr);
  EXPECT_FALSE(ms().enabled());
}

TEST_F(ShopMachineShop, FailureShowsTheErrorAndChangesNothing) {
  struct Case {
    const char* what;
    const char* type;
    const char* head;
    ShopBox box;
    const char* text;
  };
  const Case cases[] = {
      {"no head row for the engine type", "Chevy 409", "", ShopBox::Hvol, "70"},
      {"cam value out of its columns", "Ford 289-302", kHead, ShopBox::IDur, "1000"},
      {"number too large", "Ford 289-302", kHead, ShopBox::Bore, "10000000000000000000000000000000000000000"},
      {"empty bore box", "Ford 289-302", kHead, ShopBox::Bore, ""},
      {"empty stroke box", "Ford 289-302", kHead, ShopBox::Stroke, ""},
  };
  // Every case types a stroke and rod first, so a failed OK must leave those typed values and the
  // rod mark in place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers.clear();
    fordEngine();
    main().enginetype = c.type;
    main().HEAD = c.head;
    const EngineCombination before = combination();
    open();
    TypeLeave(k().txtCustStroke, "3.5");
    TypeLeave(k().txtCustRod, "6");
    if (*c.text == '\0') {
      // Emptied: the first key, Delete, clears the box.
      k().box(c.box).gotFocus();
      k().box(c.box).pressKey(46);
      k().box(c.box).lostFocus();
      ASSERT_EQ(k().box(c.box).text(), "");
    } else {
      TypeLeave(k().box(c.box), c.text);
    }
    // Taken before OK so the check below shows that the failure left every box as typed.
    const ShopBoxes typed = ms().boxes();
    k().btnCustOK.click();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "An error has occured in the machine shop.  Please check your data and try again.");
    EXPECT_EQ(answers.messages[0].title, "Machine Shop Error");
    EXPECT_TRUE(answers.messages[0].exclamation);
    // On failure nothing is written back: the whole combination equals the copy taken before
    // opening.
    EXPECT_EQ(combination(), before);
    EXPECT_TRUE(ms().shown());
    ASSERT_NE(ms().c(), nullptr);
    EXPECT_EQ(ms().boxes(), typed);
    EXPECT_EQ(ms().fields.TempRodMfg, "Custom");
    // Cancel closes the shop so that the next case opens it fresh.
    k().btnCustCancel.click();
  }
}

TEST_F(ShopMachineShop, CancelAndCloseBoxWriteNothing) {
  fordEngine();
  const EngineCombination before = combination();
  open();
  TypeLeave(k().txtCustStroke, "3.5");
  TypeLeave(k().txtCustRod, "6");
  // The main window is disabled here to show that Cancel re-enables it.
  main().setEnabled(false);
  k().btnCustCancel.click();
  EXPECT_EQ(combination(), before);
  EXPECT_EQ(ms().c(), nullptr);
  EXPECT_FALSE(ms().shown());
  EXPECT_FALSE(ms().enabled());
  EXPECT_TRUE(main().enabled());
  EXPECT_TRUE(main().shown());

  open();
  TypeLeave(k().txtCustStroke, "3.5");
  ms().window()->close();  // the close box, through Qt
  EXPECT_EQ(ms().c(), nullptr);
  EXPECT_EQ(combination(), before);
}

// ---- Notes of the stock values -------------------------------------------------

TEST_F(ShopMachineShop, NotesShowTheStockValuesInTheNoteFrame) {
  struct Case {
    const char* type;
    ShopBox box;
    const char* picture;  // nullptr: the rocker label
    const char* caption;
  };
  const Case cases[] = {
      {"Ford 351-400", ShopBox::CH, "helpch.bmp",
       "Stock Compression Height = \r 1.647 for 351C and 400\r 1.947 for 351M"},
      {"Ford 289-302", ShopBox::Deck, "help3.bmp",
       "Stock Deck Height = \r 8.229 for 1973 to 1976 302\r 8.206 for all others"},
      {"Mopar A block", ShopBox::Deck, "help3.bmp", "Stock Deck Height =  9.600"},
      {"Ford FE block", ShopBox::Deck, "help3.bmp", "Stock Deck Height = 10.17"},
      {"SB Chevy - big journal", ShopBox::Rod, "helprod.bmp",
       "Stock Rod Length = \r 5.565 for 400  5.700 for all others"},
      {"Ford 429-460", ShopBox::Ratio, nullptr,
       "Stock Rocker Ratio is:\r 1.75:1 for 429 and 460\r 1.73:1 for 429CJ and 429SCJ"},
      {"Chevy 409", ShopBox::CH, "helpch.bmp", "Stock Compression Height = \r"},
  };
  // Only the engine type changes between cases; the shop is reopened for each one so the note
  // follows the new type.
  fordEngine();
  auto& note = main().c();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.caption);
    main().enginetype = c.type;
    open();
    ui::EntryBox& box = k().box(c.box);
    box.gotFocus();
    EXPECT_TRUE(box.ready());
    // Chevy 409 gets only the heading "Stock Compression Height = \r", with no values after it.
    EXPECT_TRUE(note.frmInfo.visible());
    if (c.picture) {
      EXPECT_TRUE(note.imgInfo.visible());
      EXPECT_EQ(note.imgInfo.pictureFile(), c.picture);
      EXPECT_TRUE(note.lblInfo.visible());
      EXPECT_FALSE(note.lblInfoRocker.visible());
      EXPECT_EQ(note.lblInfo.caption(), c.caption);
    } else {
      EXPECT_FALSE(note.imgInfo.visible());
      EXPECT_FALSE(note.lblInfo.visible());
      EXPECT_TRUE(note.lblInfoRocker.visible());
      EXPECT_EQ(note.lblInfoRocker.caption(), c.caption);
    }
    // Losing the focus hides the frame and drops the box's ready state.
    box.lostFocus();
    EXPECT_FALSE(note.frmInfo.visible());
    EXPECT_FALSE(box.ready());
  }
  // Boxes without a note leave the frame alone.
  k().txtCustBore.gotFocus();
  EXPECT_FALSE(note.frmInfo.visible());
}

TEST_F(ShopMachineShop, OnlyTheCompressionHeightNoteBringsTheFrameToTheFront) {
  fordEngine();
  open();
  auto& note = main().c();
  auto onTop = [&note] {
    // Qt keeps siblings in stacking order in children(), so the last child that is not a window is
    // the one on top.
    const auto siblings = note.frmInfo.widget()->parentWidget()->children();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
      if (auto* w = qobject_cast<QWidget*>(*it); w && !w->isWindow()) return w == note.frmInfo.widget();
    return false;
  };
  // The help frame is raised first so the note frame starts below it.
  note.frmHelp.bringToFront();
  k().txtCustDeck.gotFocus();
  EXPECT_FALSE(onTop());
  k().txtCustDeck.lostFocus();
  k().txtCustCH.gotFocus();
  EXPECT_TRUE(onTop());
}

TEST_F(ShopMachineShop, NoNotesWithInstructionsOff) {
  fordEngine();
  // With instructions off the frame stays hidden, the label is empty and the picture stays
  // "help.bmp".
  main().mnuOptInsOff_Click();
  open();
  auto& note = main().c();
  for (ShopBox b : {ShopBox::CH, ShopBox::Deck, ShopBox::Ratio, ShopBox::Rod}) {
    k().box(b).gotFocus();
    EXPECT_TRUE(k().box(b).ready());
    EXPECT_FALSE(note.frmInfo.visible());
    EXPECT_EQ(note.lblInfo.caption(), "");
    EXPECT_EQ(note.imgInfo.pictureFile(), "help.bmp");
    // Shown by hand so that the next line can check losing the focus hides the frame even when no
    // note put it there.
    note.frmInfo.setVisible(true);
    k().box(b).lostFocus();  // hides it all the same
    EXPECT_FALSE(note.frmInfo.visible());
  }
}

}  // namespace

namespace {

// Closing the window by its close box while a note box has the focus runs
// none of the box's steps on the controls being discarded; the frame stays
// as it was.
TEST_F(ShopMachineShop, CloseBoxWithTheFocusInANoteBoxRunsNoStep) {
  fordEngine();
  open();
  ms().window()->activateWindow();
  processEvents();
  // Focus through Qt runs the box's focus step, which shows the compression-height note.
  k().txtCustCH.setFocus();
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), k().txtCustCH.widget()) << "offscreen focus works";
  EXPECT_TRUE(main().c().frmInfo.visible());
  ms().window()->close();  // the close box, through Qt
  EXPECT_EQ(ms().c(), nullptr);
  // The frame stays visible because closing ran no lost-focus step on the discarded box.
  EXPECT_TRUE(main().c().frmInfo.visible());
}

}  // namespace
