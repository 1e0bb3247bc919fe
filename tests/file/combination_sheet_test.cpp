/*
 * Tests how CombinationSheetLines turns an EngineCombination and a compression-ratio caption into
 * the 35 text lines of the printed sheet. One test fixes the empty start-up layout and another a
 * fully filled small block. A third checks that the cam row stands under its column headings. The
 * last shows how a short head row and negative or fractional numbers come out.
 */
#include "app/combination_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plemvar;

namespace {

// Forty characters, copied whole into the sheet after eight blanks, so they fill characters 9 to
// 48 under the spec headings.
const std::string kCamRow = " 260/260   447/447   108/116   112    H ";
// A fixed-column row: the chamber volume is its first nine characters and the two valve diameters
// stand further along. The trailing fields never reach the sheet.
const std::string kHeadRow = "  64.0 cc        1.94         1.50 #190        .470";

// Fills every field the sheet shows. A negative VOLP exercises the sign position.
EngineCombination SmallBlock() {
  EngineCombination e;
  e.Lfile = "/home/user/engine files/350.plm";
  e.enginetype = "SB Chevy - big journal";
  e.engine = "Chevy";
  e.DECK = 9.025f;
  e.BORE = 4.0f;
  e.STROKE = 3.48f;
  e.CID = 349.8f;
  e.PistonMfg = "TRW";
  e.CH = 1.56f;
  e.VOLP = -5.0f;
  e.RodMfg = "OEM";
  e.ROD = 5.7f;
  e.CamMfg = "Competition Cams";
  e.CAM = kCamRow;
  e.HeadMfg = "Edelbrock";
  e.HEAD = kHeadRow;
  e.Manifold = "Performer RPM";
  e.ManMfg = "Edelbrock";
  e.CarbMfg = "Holley";
  e.CARBCFM = 750.0f;
  e.Intake = "clean";
  e.Exhaust = "race";
  e.Fuel = "methanol";
  return e;
}

}  // namespace

TEST(CombinationSheet, StartUpState) {
  EngineCombination e;
  e.Intake = "stock";
  e.Exhaust = "street";
  e.Fuel = "gasoline";
  // Numbers print with a leading blank for the sign and a trailing blank, so zero reads " 0 ". The
  // engine-type line keeps its leading blank even when the type is empty.
  const std::vector<std::string> expected = {
      "",
      "",
      " ",
      " Block Dimentions:",
      "  Deck Height:  0 ",
      "  Bore:  0   Stroke:  0   CID:  0 ",
      "  Compression Ratio:  0 : 1",
      "",
      " Pistons:",
      "  Manufacturer: ",
      "  Compression Height:  0 ",
      "  Dome Volume:  0 ",
      "",
      " Rods:",
      "  Manufacturer: ",
      "  Length:  0 ",
      "",
      " Camshaft:",
      "  Manufacturer: ",
      "  Specs: Duration    Lift    Centers   Lobe Lifter",
      "         int/exh   int/exh   int/exh   Sep   Type",
      "        ",
      "",
      " Heads:",
      "  Manufacturer: ",
      "  Chamber Volume: ",
      "  Intake Valve Diameter: ",
      "  Exhaust Valve Diameter: ",
      "",
      " Manifold:",
      "  ",
      "",
      " Carburetor:",
      "  Manufacturer: ",
      "  CFM:  0 ",
  };
  // The ratio caption is appended as given, with no formatting of its own.
  EXPECT_EQ(CombinationSheetLines(e, " 0 : 1"), expected);
}

TEST(CombinationSheet, FullSmallBlockChevy) {
  const std::vector<std::string> expected = {
      "/home/user/engine files/350.plm",
      "",
      " SB Chevy - big journal",
      " Block Dimentions:",
      "  Deck Height:  9.025 ",
      "  Bore:  4   Stroke:  3.48   CID:  349.8 ",
      "  Compression Ratio:  8.90 : 1",
      "",
      " Pistons:",
      "  Manufacturer: TRW",
      "  Compression Height:  1.56 ",
      "  Dome Volume: -5 ",
      "",
      " Rods:",
      "  Manufacturer: OEM",
      "  Length:  5.7 ",
      "",
      " Camshaft:",
      "  Manufacturer: Competition Cams",
      "  Specs: Duration    Lift    Centers   Lobe Lifter",
      "         int/exh   int/exh   int/exh   Sep   Type",
      "         260/260   447/447   108/116   112    H ",
      "",
      " Heads:",
      "  Manufacturer: Edelbrock",
      "  Chamber Volume:  64.0 cc",
      "  Intake Valve Diameter: 1.94",
      "  Exhaust Valve Diameter: 1.50",
      "",
      " Manifold:",
      "  Performer RPM",
      "",
      " Carburetor:",
      "  Manufacturer: Holley",
      "  CFM:  750 ",
  };
  EXPECT_EQ(CombinationSheetLines(SmallBlock(), " 8.90 : 1"), expected);
}

TEST(CombinationSheet, CamRowStandsUnderItsHeadings) {
  const auto lines = CombinationSheetLines(SmallBlock(), "");
  ASSERT_EQ(lines.size(), 35u);
  const std::string& h1 = lines[19];
  const std::string& h2 = lines[20];
  const std::string& cam = lines[21];
  EXPECT_EQ(h1.size(), 50u);
  EXPECT_EQ(h2.size(), 49u);
  // Character n of a line is index n - 1.
  auto at = [](const std::string& s, int from, int to) { return s.substr(from - 1, to - from + 1); };
  EXPECT_EQ(at(cam, 9, 48), kCamRow);
  EXPECT_EQ(at(h1, 10, 17), "Duration");
  EXPECT_EQ(at(h2, 10, 16), "int/exh");
  EXPECT_EQ(at(cam, 10, 16), "260/260");
  EXPECT_EQ(at(h2, 20, 26), "int/exh");
  EXPECT_EQ(at(cam, 20, 26), "447/447");
  EXPECT_EQ(at(h2, 30, 36), "int/exh");
  EXPECT_EQ(at(cam, 30, 36), "108/116");
  EXPECT_EQ(at(h2, 40, 42), "Sep");
  EXPECT_EQ(at(cam, 40, 42), "112");
  EXPECT_EQ(at(h2, 46, 49), "Type");
  // "Type" spans characters 46 to 49, but the lifter letter and its blank sit at 47 and 48.
  EXPECT_EQ(at(cam, 47, 48), "H ");
}

// A head row cut short leaves both valve-diameter labels with nothing after them rather than
// failing.
TEST(CombinationSheet, ShortHeadRowsAndNegativeNumbers) {
  EngineCombination e = SmallBlock();
  e.HEAD = "  51 cc  ";  // whole-number chamber volume, row cut short
  e.VOLP = -12.5f;
  e.DECK = 0.5f;
  const auto lines = CombinationSheetLines(e, "");
  EXPECT_EQ(lines[25], "  Chamber Volume:  51 cc  ");
  EXPECT_EQ(lines[26], "  Intake Valve Diameter: ");
  EXPECT_EQ(lines[27], "  Exhaust Valve Diameter: ");
  EXPECT_EQ(lines[11], "  Dome Volume: -12.5 ");
  // 0.5 prints as ".5" with no leading zero. -12.5 puts its minus where the sign blank would be.
  EXPECT_EQ(lines[4], "  Deck Height:  .5 ");
}
