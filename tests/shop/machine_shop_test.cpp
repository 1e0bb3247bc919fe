/*
 * Tests the machine-shop dialog's logic without a window. FillMachineShop copies an
 * EngineCombination's head row, cam row and dimensions into text boxes. Shop::Type stands in for
 * the user editing a box and marking its maker. MachineShopWriteBack parses the boxes into a new
 * combination plus the follow-up steps for the main window. The tests cover fill formatting, which
 * boxes mark which maker, untouched round trips, rebuilt head and cam rows, follow-up order, and
 * that any failing box returns the combination, fields and boxes exactly as passed in.
 */
#include "shop/machine_shop.h"

#include <gtest/gtest.h>

using namespace plemvar;

namespace plemvar {
// These PrintTo overloads sit in the library's namespace so gtest finds them by argument-dependent
// lookup when a comparison of these types fails.
void PrintTo(const ShopBoxes& b, std::ostream* os) {
  // Each box is printed in kShopBoxOrder inside brackets, so an empty box still shows as [].
  for (ShopBox box : kShopBoxOrder) *os << '[' << BoxText(b, box) << ']';
}
void PrintTo(const MachineShopFields& f, std::ostream* os) {
  *os << '[' << f.HEAD << "][" << f.TempCamMfg << "][" << f.TempPistonMfg << "]["
      << f.TempHeadMfg << "][" << f.TempRodMfg << ']';
}
// Fields not printed here can differ in a failed comparison without showing in the message.
void PrintTo(const EngineCombination& e, std::ostream* os) {
  *os << "STROKE " << e.STROKE << " BORE " << e.BORE << " ROD " << e.ROD << " CH " << e.CH
      << " VOLP " << e.VOLP << " DECK " << e.DECK << " GASKET " << e.GASKET << " ROCKER "
      << e.ROCKER << " VCD " << e.VCD << " HEAD [" << e.HEAD << "] CAM [" << e.CAM << "] makers "
      << e.CamMfg << "/" << e.PistonMfg << "/" << e.HeadMfg << "/" << e.RodMfg;
}
// The step prints as its enum number, followed by the message title.
void PrintTo(const ShopFollowUp& f, std::ostream* os) {
  *os << static_cast<int>(f.step) << ' ' << f.title;
}
}  // namespace plemvar

namespace {

// A 51-character catalog head row. The chamber volume is in columns 3-6, the intake valve in 18-21
// and the exhaust valve from 31, and its last field, .547, matches the VCD that BigBlock sets.
const std::string kCatalogHead = "  68.0 cc        2.02         1.60 #190        .547";
// A 40-character cam row: durations, lifts in thousandths, centerlines, their mean and a lifter
// code. The mean is rounded half to even, so 108 and 116 give 112.
const std::string kCam = " 224/234   465/488   108/116   112    HR";
// A catalog roller whose intake centerline is 100.
const std::string kCenterline100Cam = " 272/272   680/680   100/108   104    R ";

// Baseline combination with a catalog head and cam; every test copies it and alters only what it
// checks.
EngineCombination BigBlock() {
  EngineCombination e;
  e.engine = "Chevy";
  e.enginetype = "BB Chevy - cast iron";
  e.Intake = "clean";
  e.Fuel = "gasoline";
  e.Exhaust = "street";
  e.BORE = 4.25f;
  e.STROKE = 3.76f;
  e.CID = 426.7f;
  e.ROD = 6.135f;
  e.CH = 1.645f;
  e.VOLP = -5.0f;
  e.DECK = 9.8f;
  e.GASKET = 0.039f;
  e.ROCKER = 1.7f;
  e.Stock_Rocker = 1.7f;
  e.HEAD = kCatalogHead;
  e.VCD = 0.547f;
  e.CAM = kCam;
  e.CamMfg = "Crane";
  e.PistonMfg = "TRW";
  e.HeadMfg = "OEM";
  e.RodMfg = "OEM";
  e.ManMfg = "Edelbrock";
  e.CarbMfg = "Holley";
  e.Manifold = "Performer RPM";
  e.ManBarrels = 4;
  e.Barrels = 4;
  e.CARBCFM = 750;
  return e;
}

// The shop as the opener leaves it for `e`.
struct Shop {
  ShopBoxes boxes;
  MachineShopFields fields;
  // Runs the opener's fill, so boxes and fields start as the dialog would show them.
  explicit Shop(const EngineCombination& e) { FillMachineShop(e, boxes, fields); }
  // The user types into a box: its text changes and its mark is set.
  void Type(ShopBox box, const std::string& text) {
    BoxText(boxes, box) = text;
    MarkShopBoxChanged(fields, box);
  }
};

// Reduces follow-ups to their step kinds, for comparing against kPlainSteps when message texts
// don't matter.
std::vector<ShopStep> Steps(const ShopWriteBackResult& r) {
  std::vector<ShopStep> s;
  for (const auto& f : r.followUps) s.push_back(f.step);
  return s;
}

using S = ShopStep;
// The order write-back gives when it raises no message: main window enabled and shop hidden first,
// then the clearance and deck checks, the summary, and finally the shop closed.
const std::vector<ShopStep> kPlainSteps = {S::EnableMainWindow, S::HideShop,  S::CheckClearance,
                                           S::CheckDeck,        S::UpdateSum, S::FrmEnable,
                                           S::DisableAndCloseShop};

}  // namespace

TEST(MachineShopFill, BoxesFromTheCombination) {
  // Guards the column arithmetic that the head-row cases below rely on.
  ASSERT_EQ(kCatalogHead.size(), 51u);
  Shop shop(BigBlock());
  // Numeric boxes keep the blank a positive number is printed with, and the negative dome has
  // none. The head and cam boxes are cut straight from the rows' columns.
  const ShopBoxes want{" 68.0 cc", "2.02", "1.60", " 3.76", " 6.135", "-5", " 1.645", " 4.25",
                       "224",      "234",  "465",  "488",   "108",    "116", " 9.8", " .039", " 1.7"};
  EXPECT_EQ(shop.boxes, want);
  EXPECT_EQ(shop.fields.HEAD, kCatalogHead);

  // Below 100 a centerline shows without its blank; a duration keeps it.
  EngineCombination e = BigBlock();
  e.CAM = "  98/234   465/488    98/112   105    S ";
  Shop low(e);
  EXPECT_EQ(low.boxes.txtCustIDur, " 98");
  // The intake duration keeps " 98", but the centerline of the same value is trimmed to "98".
  EXPECT_EQ(low.boxes.txtCustICL, "98");
  EXPECT_EQ(low.boxes.txtCustECL, "112");

  // A centerline of exactly 100 is three characters and shows whole.
  e.CAM = kCenterline100Cam;
  Shop hundred(e);
  EXPECT_EQ(hundred.boxes.txtCustICL, "100");
  EXPECT_EQ(hundred.boxes.txtCustECL, "108");
}

// Fill when the head row gives no readable volume and the combination has no cam.
TEST(MachineShopFill, HeadAndCamBoxesWithoutParts) {
  ShopBoxes boxes;
  // Every box starts as "typed" so the test can see which boxes fill leaves alone.
  for (ShopBox b : kShopBoxOrder) BoxText(boxes, b) = "typed";
  // The makers start as "Custom" to show that fill clears marks set before it.
  MachineShopFields fields{"old head", "Custom", "Custom", "Custom", "Custom"};

  // A chamber volume standing in columns 2-3 reads 0 in columns 3-6: the head
  // boxes keep what they held. No cam: the six cam boxes are emptied.
  EngineCombination e = BigBlock();
  e.HEAD = " 70 cc           2.02         1.60 #190        .547";
  e.CAM.clear();
  FillMachineShop(e, boxes, fields);
  EXPECT_EQ(boxes.txtCustHvol + boxes.txtCustHInt + boxes.txtCustHExh, "typedtypedtyped");
  for (ShopBox b : {ShopBox::IDur, ShopBox::EDur, ShopBox::ILift, ShopBox::ELift, ShopBox::ICL,
                    ShopBox::ECL})
    EXPECT_EQ(BoxText(boxes, b), "");
  // Emptying the cam boxes does not touch the combination's cam.
  EXPECT_EQ(e.CAM, "");
  // Fill stores the new head row in HEAD and clears all four maker marks.
  EXPECT_EQ(fields, (MachineShopFields{e.HEAD, "", "", "", ""}));
}

TEST(MachineShopMarks, BoxesMarkTheirMaker) {
  // Each case lists the maker strings marking its box should set. The all-blank rows are boxes
  // that mark no maker.
  struct Case { ShopBox box; const char *cam, *piston, *head, *rod; };
  const Case cases[] = {
      {ShopBox::Hvol, "", "", "Custom", ""},   {ShopBox::HExh, "", "", "Custom", ""},
      {ShopBox::Rod, "", "", "", "Custom"},    {ShopBox::Bore, "", "Custom", "", ""},
      {ShopBox::CH, "", "Custom", "", ""},     {ShopBox::ILift, "Custom", "", "", ""},
      {ShopBox::ECL, "Custom", "", "", ""},    {ShopBox::Stroke, "", "", "", ""},
      {ShopBox::Deck, "", "", "", ""},         {ShopBox::Gask, "", "", "", ""},
      {ShopBox::Ratio, "", "", "", ""},
  };
  for (const auto& c : cases) {
    MachineShopFields f;
    MarkShopBoxChanged(f, c.box);
    EXPECT_EQ(f, (MachineShopFields{"", c.cam, c.piston, c.head, c.rod})) << static_cast<int>(c.box);
    // ShopBoxMarks must agree with whether MarkShopBoxChanged changed anything at all.
    EXPECT_EQ(ShopBoxMarks(c.box), f != MachineShopFields{});
  }
}

TEST(MachineShopWriteBack, UntouchedShopStoresTheSameCombination) {
  // The 100-centerline cam checks that a three-digit centerline column reads back unchanged.
  for (const std::string& cam : {kCam, kCenterline100Cam}) {
    EngineCombination e = BigBlock();
    e.CAM = cam;
    Shop shop(e);
    ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
    ASSERT_TRUE(r.ok) << cam;
    // With nothing typed, write-back must rebuild the same rows and values exactly.
    EXPECT_EQ(r.combination, e) << cam;
    EXPECT_EQ(Steps(r), kPlainSteps) << cam;
  }
}

TEST(MachineShopWriteBack, ChangedPartsBecomeCustom) {
  const EngineCombination e = BigBlock();
  Shop shop(e);
  shop.Type(ShopBox::Rod, "6.3");
  shop.Type(ShopBox::HInt, "2.1");  // over "2.02": no stale digit
  shop.Type(ShopBox::Hvol, "100");
  shop.Type(ShopBox::Stroke, "4");  // the stroke marks no maker
  // Lifts typed below 1 are read as inches: ".5" becomes 500 and "0.512" becomes 512 thousandths,
  // as the boxes show below.
  shop.Type(ShopBox::ILift, ".5");
  shop.Type(ShopBox::ELift, "0.512");
  shop.Type(ShopBox::ICL, "107");
  shop.Type(ShopBox::ECL, "114");
  ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
  ASSERT_TRUE(r.ok);

  EngineCombination want = e;
  want.ROD = 6.3f;
  want.STROKE = 4.0f;
  want.RodMfg = "Custom";
  want.HeadMfg = "Custom";
  want.CamMfg = "Custom";
  // The volume is rewritten from the second column and "2.1" fills the intake's four columns with
  // a trailing blank. The rest of the row is kept.
  want.HEAD = " 100 cc          2.1          1.60 #190        .547";
  want.CAM = " 224/234   500/512   107/114   110    HR";  // 110.5 rounds to even
  EXPECT_EQ(r.combination, want);
  // The fields' HEAD follows the rebuilt row.
  EXPECT_EQ(r.fields.HEAD, want.HEAD);
  EXPECT_EQ(r.boxes.txtCustILift, " 500");
  EXPECT_EQ(r.boxes.txtCustELift, " 512");
}

// With no head row, typing a head box builds a 51-column row of blanks holding only the typed
// fields, with the engine type's VCD as ".NNN" at its end. If all three boxes are empty, the row
// stays empty but VCD still comes from the type.
TEST(MachineShopWriteBack, HeadRowsWithoutCatalogHeads) {
  struct Case {
    const char* type;
    const char *hvol, *hint, *hexh;
    std::string head;
    float vcd;
  };
  const Case cases[] = {
      {"Ford 289-302", "", "2.02", "1.60",
       std::string(17, ' ') + "2.02" + std::string(9, ' ') + "1.60" + std::string(13, ' ') + ".520",
       0.52f},
      {"Mopar RB Block", "", "", "", "", 0.47f},
      {"Mopar A block", "62", "", "",
       " 62 cc  " + std::string(39, ' ') + ".515", 0.515f},
      {"SB Chevy - big journal", "", "", "", "", 0.47f},
      // Each engine type's own flow figure.
      {"SB Chevy - small journal", "", "", "", "", 0.47f},
      {"BB Chevy - cast iron", "", "", "", "", 0.555f},
      {"BB Chevy - Aluminum", "", "", "", "", 0.555f},
      {"Ford 351W", "58", "", "", " 58 cc  " + std::string(39, ' ') + ".470", 0.47f},
      {"Ford 351-400", "", "", "", "", 0.495f},
      {"Ford FE block", "", "", "", "", 0.47f},
      {"Ford 429-460", "", "", "", "", 0.495f},
      {"Mopar B block", "", "", "", "", 0.47f},
  };
  for (const auto& c : cases) {
    EngineCombination e = BigBlock();
    e.enginetype = c.type;
    // HEAD and VCD are cleared so the engine type is the only source of the figure.
    e.HEAD.clear();
    e.VCD = 0;
    Shop shop(e);
    shop.Type(ShopBox::Hvol, c.hvol);
    shop.Type(ShopBox::HInt, c.hint);
    shop.Type(ShopBox::HExh, c.hexh);
    ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
    ASSERT_TRUE(r.ok) << c.type;
    EXPECT_EQ(r.combination.HEAD, c.head) << c.type;
    EXPECT_EQ(r.combination.VCD, c.vcd) << c.type;
  }
}

// The ICL, ECL and ILift boxes are retyped over a filled shop, and the cam row is rebuilt from all
// six boxes.
TEST(MachineShopWriteBack, CamRowsFromTheSixBoxes) {
  struct Case {
    const char* cam;  // the combination's cam before
    const char *icl, *ecl, *ilift;
    const char* want;
  };
  const Case cases[] = {
      {" 224/234   465/488   108/116   112    HR", "108", "115", "465",
       " 224/234   465/488   108/115   112    HR"},  // 111.5 -> 112
      // An intake centerline below 100 stays in its own columns.
      {" 224/234   465/488   108/116   112    HR", "98", "116", "465",
       " 224/234   465/488    98/116   107    HR"},
      // A lift of exactly 1 is in thousandths already, not an inch.
      {" 224/234   465/488   108/116   112    HR", "108", "116", "1",
       " 224/234     1/488   108/116   112    HR"},
      // No cam chosen: a full row with a blank lifter code.
      {"", "108", "116", "465", " 224/234   465/488   108/116   112      "},
  };
  for (const auto& c : cases) {
    EngineCombination e = BigBlock();
    e.CAM = c.cam;
    Shop shop(BigBlock());  // boxes from a cam, so that all six hold text
    shop.Type(ShopBox::ICL, c.icl);
    shop.Type(ShopBox::ECL, c.ecl);
    shop.Type(ShopBox::ILift, c.ilift);
    ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
    ASSERT_TRUE(r.ok) << c.icl << "/" << c.ecl << ", lift " << c.ilift;
    EXPECT_EQ(r.combination.CAM, c.want) << c.icl << "/" << c.ecl;
  }

  // One cam box emptied: the cam stays, its maker still becomes "Custom".
  const EngineCombination e = BigBlock();
  Shop shop(e);
  shop.Type(ShopBox::EDur, "");
  ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.combination.CAM, kCam);
  EXPECT_EQ(r.combination.CamMfg, "Custom");
}

TEST(MachineShopWriteBack, FollowUpsInOrder) {
  // 4-barrel carburetor on a 2-barrel manifold, and a domed piston under a
  // closed chamber of a big-block Chevy.
  EngineCombination e = BigBlock();
  e.ManBarrels = 2;
  Shop shop(e);
  shop.Type(ShopBox::Dome, "5");
  shop.Type(ShopBox::Hvol, "100");
  ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
  ASSERT_TRUE(r.ok);
  // The carburetor message and the manifold button come right after HideShop. The piston warning
  // sits between CheckClearance and CheckDeck.
  const std::vector<ShopFollowUp> want = {
      {S::EnableMainWindow, "", ""},
      {S::HideShop, "", ""},
      {S::ShowMessage,
       "You cannot use a 4 barrel carburetor with a 2-barrel manifold.  Please choose another "
       "manifold",
       "Bad Combination"},
      {S::BtnManClick, "", ""},
      {S::CheckClearance, "", ""},
      {S::ShowMessage,
       "Some pistons will not work with closed chamber heads.  Please check that these parts "
       "will work with your engine combination.",
       "Warning"},
      {S::CheckDeck, "", ""},
      {S::UpdateSum, "", ""},
      {S::FrmEnable, "", ""},
      {S::DisableAndCloseShop, "", ""},
  };
  EXPECT_EQ(r.followUps, want);

  // An open chamber, a dished piston or another engine type: no warning.
  struct Case { const char* type; const char *hvol, *dome; bool warns; };
  // 111.9 cc warns and 112 cc does not, so the closed-chamber limit lies between them. A dome of 0
  // and a Ford type both stay silent.
  const Case cases[] = {
      {"BB Chevy - cast iron", "118", "5", false}, {"BB Chevy - Aluminum", "111.9", "5", true},
      {"BB Chevy - cast iron", "100", "0", false}, {"Ford 429-460", "100", "5", false},
      {"BB Chevy - cast iron", "112", "5", false},  // 112 cc is already open
  };
  for (const auto& c : cases) {
    EngineCombination x = BigBlock();
    x.enginetype = c.type;
    Shop s(x);
    s.Type(ShopBox::Hvol, c.hvol);
    s.Type(ShopBox::Dome, c.dome);
    ShopWriteBackResult rx = MachineShopWriteBack(x, s.boxes, s.fields);
    ASSERT_TRUE(rx.ok);
    // ManBarrels stays 4 here, so only the piston warning can add a step.
    EXPECT_EQ(rx.followUps.size(), kPlainSteps.size() + (c.warns ? 1 : 0)) << c.type << c.hvol;
  }

  // An empty head row counts as closed.
  EngineCombination noHead = BigBlock();
  noHead.HEAD.clear();
  Shop s(noHead);
  s.Type(ShopBox::Dome, "5");
  ShopWriteBackResult rn = MachineShopWriteBack(noHead, s.boxes, s.fields);
  ASSERT_TRUE(rn.ok);
  EXPECT_EQ(rn.combination.HEAD, "");
  EXPECT_EQ(rn.followUps.size(), kPlainSteps.size() + 1);
}

TEST(MachineShopWriteBack, FailureChangesNothing) {
  // Both strings are built digit by digit, so their magnitudes are exact: 10^60 and 10^308.
  const std::string huge = "1" + std::string(60, '0');      // too large for single precision
  const std::string overflow = "1" + std::string(308, '0');  // sums overflow double
  struct Case {
    const char* name;
    const char* type;
    const char* head;
    ShopBox box;
    std::string text;
  };
  // A head field that starts past the row's end fails. One that starts inside the row and runs
  // past its end is cut instead, as a later test shows.
  const Case cases[] = {
      {"no head row for the engine type", "Chevy 350", "", ShopBox::Hvol, "70"},
      {"head field past the row's end", "BB Chevy - cast iron", "  68.0 cc", ShopBox::HInt, "2.02"},
      {"duration above 999", "BB Chevy - cast iron", "", ShopBox::IDur, "1000"},
      {"centerline below -99", "BB Chevy - cast iron", "", ShopBox::ECL, "-100"},
      {"negative lift in inches", "BB Chevy - cast iron", "", ShopBox::ILift, "-5"},
      {"lift in inches overflowing", "BB Chevy - cast iron", "", ShopBox::ELift, "-" + overflow},
      {"centerline overflowing", "BB Chevy - cast iron", "", ShopBox::ICL, overflow},
      {"stroke beyond single precision", "BB Chevy - cast iron", "", ShopBox::Stroke, huge},
      {"deck beyond single precision", "BB Chevy - cast iron", "", ShopBox::Deck, huge},
      // A bore or stroke of 0 would leave the program with no engine.
      {"empty stroke box", "BB Chevy - cast iron", "", ShopBox::Stroke, ""},
      {"empty bore box", "BB Chevy - cast iron", "", ShopBox::Bore, ""},
      {"stroke box without a number", "BB Chevy - cast iron", "", ShopBox::Stroke, "abc"},
      {"bore of 0", "BB Chevy - cast iron", "", ShopBox::Bore, "0"},
  };
  for (const auto& c : cases) {
    EngineCombination e = BigBlock();
    e.enginetype = c.type;
    e.HEAD = c.head;
    Shop shop(e);
    // Changes that a half-done write-back would already have stored.
    shop.Type(ShopBox::Stroke, "4");
    shop.Type(ShopBox::Rod, "6.3");
    shop.Type(ShopBox::IDur, "230");
    // The failing box is typed after three valid edits, so the checks also show none of them was
    // applied.
    shop.Type(c.box, c.text);
    ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
    EXPECT_FALSE(r.ok) << c.name;
    // Combination, fields and boxes come back equal to the inputs, and no follow-up runs.
    EXPECT_EQ(r.combination, e) << c.name;
    EXPECT_EQ(r.fields, shop.fields) << c.name;
    EXPECT_EQ(r.boxes, shop.boxes) << c.name;
    EXPECT_TRUE(r.followUps.empty()) << c.name;
  }
}

// A field that starts inside a short head row is cut at the row's end, keeping only as many
// characters as columns remain.
TEST(MachineShopWriteBack, HeadFieldRunningPastTheRowIsCut) {
  struct Case { std::string head; ShopBox box; const char* text; std::string want; };
  const Case cases[] = {
      // 20 characters: the intake valve's columns 18-21 hold three of them.
      {"  68.0 cc        2.0", ShopBox::HInt, "2.19", "  68.0 cc        2.1"},
      // 31 characters: the exhaust valve's field starts in the row's last column.
      {kCatalogHead.substr(0, 31), ShopBox::HExh, "2.5", kCatalogHead.substr(0, 30) + "2"},
  };
  for (const auto& c : cases) {
    EngineCombination e = BigBlock();
    e.HEAD = c.head;
    Shop shop(e);
    shop.Type(c.box, c.text);
    ShopWriteBackResult r = MachineShopWriteBack(e, shop.boxes, shop.fields);
    ASSERT_TRUE(r.ok) << c.head;
    EXPECT_EQ(r.combination.HEAD, c.want);
  }
}

// The shop needs an engine whenever bore or stroke is 0.
TEST(MachineShopOpener, NeedsBoreAndStroke) {
  EngineCombination e = BigBlock();
  EXPECT_FALSE(ShopNeedsEngine(e));
  e.STROKE = 0;
  EXPECT_TRUE(ShopNeedsEngine(e));
  e = BigBlock();
  e.BORE = 0;
  EXPECT_TRUE(ShopNeedsEngine(e));
}
