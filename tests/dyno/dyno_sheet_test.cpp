#include "dyno/dyno_sheet.h"

#include <gtest/gtest.h>

#include "app/geometry_checks.h"
#include "dyno/dyno_model.h"

using namespace plemvar;

TEST(DynoSheetText, TableAndValueRowFormats) {
  struct Case {
    double value;          // the run's number
    const char* shown;     // what the dyno window shows
    const char* table;     // the sheet's table column
    const char* valueRow;  // the sheet's value row
  };
  const Case cases[] = {
      {129.725, " 129.7", "129.7", "129.7"},
      {304.092, " 304.0", "304.0", " 304"},  // the row reads the label as a number
      {45.0, " 45", "45.00", " 45"},
      {45.678, " 45.67", "45.67", "45.67"},
      {7.25, " 7.25", "7.250", " 7.25"},
      {1234.56, " 1234.", "1234.", " 1234"},
      {-2.3553, "-2.355", "-2.355", "-2.355"},
      {-33.299, "-33.29", "-33.29", "-33.29"},
      {-164.402, "-164.4", "-164.4", "-164.4"},
      {-7.25, "-7.25", "-7.250", "-7.25"},
      {0.0, " 0", ".0000", " 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DynoValueText(c.value), c.shown);
    const double shown = ShownDynoValue(c.value);
    EXPECT_EQ(SheetTableText(shown), c.table);
    EXPECT_EQ(SheetValueText(shown), c.valueRow);
  }
}

TEST(DynoSheetText, NegativeFiguresKeepTheirDigits) {
  // The table's small addition is made to the size of the value: a negative
  // value is not pulled toward 0 (-12.34 would otherwise print 12.33).
  EXPECT_EQ(SheetTableText(-12.34), "-12.34");
  EXPECT_EQ(SheetTableText(12.34), "12.34");
}

TEST(DynoGuards, DeckGuardIsTheMainWindowsDeckCheck) {
  // Half the stroke plus compression height plus rod length, in single
  // precision, above the deck: the main window warns and the dyno refuses.
  struct Case {
    float stroke, ch, rod, deck;
    bool tooTall;
  };
  const Case cases[] = {{3.5f, 1.6f, 5.65f, 9.0f, false},        {3.5f, 1.6f, 5.65f, 8.999999f, true},
                        {3.48f, 1.56f, 5.7f, 9.025f, false},      {3.48f, 1.56f, 5.7f, 8.99f, true},
                        {4.0f, 1.27f, 6.135f, 9.8f, false},       {3.0f, 1.7f, 5.7f, 8.9f, false},
                        {0.0f, 0.0f, 0.0f, 0.0f, false},          {3.25f, 1.8f, 5.703f, 9.128f, false},
                        {4.0f, 1.8f, 6.0f, 9.8f, false},          {4.0f, 1.8f, 6.0f, 9.79f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stroke << " " << c.ch << " " << c.rod << " " << c.deck);
    EngineCombination e;
    e.STROKE = c.stroke;
    e.CH = c.ch;
    e.ROD = c.rod;
    e.DECK = c.deck;
    EXPECT_EQ(ShortBlockTooTall(e), c.tooTall);
    EXPECT_EQ(DeckTooShort(e), c.tooTall);
    EXPECT_EQ(DeckTooShort(c.stroke, c.ch, c.rod, c.deck), c.tooTall);
    DynoInputs in;
    in.STROKE = c.stroke;
    in.CH = c.ch;
    in.ROD = c.rod;
    in.DECK = c.deck;
    EXPECT_EQ(CheckDynoGuards(in) == DynoGuard::ShortBlock, c.tooTall);
  }
}
