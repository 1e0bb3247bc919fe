/*
 * Checks how a cam row is split for the cross reference: CrossRefBoxesFromRow fills the seven
 * entry boxes, LifterTypeOfRow reads the lifter code and CrossRefMakeFor chooses which make's list
 * to load.
 */
#include "camhelp/crossref_fill.h"

#include <gtest/gtest.h>

using namespace plemvar;

namespace {

TEST(CrossRefFill, BoxesFromACamRow) {
  // The last box is the mean of the two centerlines, (107 + 117) / 2 = 112, written with a leading
  // blank.
  EXPECT_EQ(CrossRefBoxesFromRow(" 192/204   400/427   107/117   112    H "),
            (CrossRefBoxes{"192", "204", "400", "427", "107", "117", " 112"}));
  // The lobe separation is the mean of the centerlines, not the row's column.
  EXPECT_EQ(CrossRefBoxesFromRow(" 216/220   493/502   109/120   115    H ").LobeSep, " 114.5");
  // The selector's suggestion.
  EXPECT_EQ(CrossRefBoxesFromRow(" 216/216   450/450   112/112   112    H "),
            (CrossRefBoxes{"216", "216", "450", "450", "112", "112", " 112"}));
  // Columns stand as they are, blanks included; a short row gives what it has.
  EXPECT_EQ(CrossRefBoxesFromRow("  98/ 99   400/427    98/115   106    R"),
            (CrossRefBoxes{" 98", " 99", "400", "427", " 98", "115", " 106.5"}));
  // An 8-character row fills only the durations; the missing centerlines count as 0, so the
  // separation is " 0".
  EXPECT_EQ(CrossRefBoxesFromRow(" 260/260"), (CrossRefBoxes{"260", "260", "", "", "", "", " 0"}));
}

TEST(CrossRefFill, LifterTypeOfTheRowsCode) {
  const struct {
    const char* row;
    LifterType lifter;
  } cases[] = {
      {" 192/204   400/427   107/117   112    H ", LifterType::Hydraulic},
      {" 238/246   500/510   108/108   108    S ", LifterType::Solid},
      {" 264/272   670/630   106/106   106    R ", LifterType::Roller},
      {" 184/204   384/429   103/113   108    HR", LifterType::HydraulicRoller},
      {" 235/243   513/535   110/110   110    M ", LifterType::Hydraulic},
      {" 235/243   513/535   110/110   110    HM", LifterType::Hydraulic},
      {" 264/272   670/630   106/106   106    R", LifterType::Hydraulic},  // 39 characters: " R"
      {"", LifterType::Hydraulic},
      {"S", LifterType::Hydraulic},
  };
  // Only the two closing characters of a full 40-character row count: "M", "HM", a 39-character
  // row ending " R" and rows too short for a code all fall back to Hydraulic.
  for (const auto& c : cases) EXPECT_EQ(LifterTypeOfRow(c.row), c.lifter) << "[" << c.row << "]";
}

TEST(CrossRefFill, TheMakeToLoadIsTheCamsMakeOrOem) {
  EXPECT_EQ(CrossRefMakeFor("Crane"), "Crane");
  EXPECT_EQ(CrossRefMakeFor("Super Stock Industries"), "Super Stock Industries");
  // The match is exact: a different case, a trailing blank or a make with no list of its own all
  // give "OEM".
  for (const char* other : {"Custom", "", "crane", "Crane ", "Holley"}) EXPECT_EQ(CrossRefMakeFor(other), "OEM") << other;
}

}  // namespace
