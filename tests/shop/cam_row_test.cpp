/*
 * Tests the cam-row text helpers: half-to-even rounding, formatting one value into a
 * three-character field, and building a fixed-column row that keeps the lifter code from an
 * earlier row. A value that cannot fit yields no field, and then no row at all.
 */
#include "shop/cam_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace plemvar;

TEST(CamRow, RoundsHalfToEven) {
  struct Case { double v, whole; };
  const Case cases[] = {{111.5, 112}, {112.5, 112}, {110.5, 110}, {-2.5, -2}, {-3.5, -4},
                        {0.5, 0},     {1.5, 2},     {107.4, 107}, {107.6, 108}, {-0.4, -0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.whole) << c.v;
}

TEST(CamRow, FieldTextsFitThreeColumnsOrNothing) {
  struct Case { double v; const char* text; };
  const Case cases[] = {
      {108, "108"}, {98, " 98"}, {5, "  5"},  {0, "  0"},  {-5, " -5"}, {-99, "-99"},
      {999, "999"}, {998.5, "998"}, {999.4, "999"}, {110.5, "110"}, {-0.4, "  0"},
  };
  // value_or("none") lets a missing field show up as "none" in the failure output. 998.5 rounds to
  // 998 under half-to-even and still fits.
  for (const auto& c : cases) EXPECT_EQ(CamFieldText(c.v).value_or("none"), c.text) << c.v;
  const double inf = std::numeric_limits<double>::infinity();
  // 999.5 and -99.5 round to 1000 and -100, which need four characters, so they give no text, as
  // infinities and NaN do.
  for (double v : {1000.0, 999.5, -100.0, -99.5, 1e300, inf, -inf, std::nan("")})
    EXPECT_FALSE(CamFieldText(v)) << v;
}

TEST(CamRow, BuildsFixedColumnsWithTheOldLifterCode) {
  const std::string old = " 224/234   465/488   108/116   112    HR";
  // The old row must be 40 characters so that its lifter code sits at the end.
  ASSERT_EQ(old.size(), 40u);
  CamRowValues v{268, 280, 470, 490, 106, 114, 110};
  EXPECT_EQ(BuildCamRow(v, old), " 268/280   470/490   106/114   110    HR");

  // Small and odd values stay in their own columns; nothing of an old digit survives.
  const std::string stale = " 999/999   999/999   999/999  1999    S ";
  // 255.5 rounds to 256 and 116.5 to 116, each right-aligned in its own column.
  v = {5, 255.5, 0, 45, 98, 116.5, 107};
  EXPECT_EQ(BuildCamRow(v, stale), "   5/256     0/ 45    98/116   107    S ");
  v = {-5, -99, 10, 10, 10, 10, 10};
  EXPECT_EQ(BuildCamRow(v, old), "  -5/-99    10/ 10    10/ 10    10    HR");

  // A row one character short keeps its lifter code as readers take it, in 39-40.
  EXPECT_EQ(BuildCamRow({224, 234, 465, 488, 108, 116, 112}, old.substr(1)),
            " 224/234   465/488   108/116   112    HR");
  // No old row: the lifter code is blank, the row still 40 characters.
  EXPECT_EQ(BuildCamRow({224, 234, 465, 488, 108, 116, 112}, ""),
            " 224/234   465/488   108/116   112      ");
}

TEST(CamRow, ValueThatCannotFitBuildsNothing) {
  const CamRowValues good{224, 234, 465, 488, 108, 116, 112};
  // Member pointers let each of the seven fields be made bad in turn while the other six stay
  // valid.
  double CamRowValues::*members[] = {&CamRowValues::IntDur,  &CamRowValues::ExhDur,
                                     &CamRowValues::IntLift, &CamRowValues::ExhLift,
                                     &CamRowValues::IntCL,   &CamRowValues::ExhCL,
                                     &CamRowValues::LobeSep};
  for (auto m : members) {
    for (double bad : {1000.0, -100.0, std::numeric_limits<double>::infinity()}) {
      CamRowValues v = good;
      v.*m = bad;
      EXPECT_FALSE(BuildCamRow(v, " 224/234   465/488   108/116   112    HR")) << bad;
    }
  }
}
