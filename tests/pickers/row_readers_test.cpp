// What the rods, heads, manifolds and carburetors pickers read from a row, and
// the refusals and warnings their OK steps decide from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_types.h"
#include "given_rod_carb_rows.h"
#include "pickers/carb_catalog.h"
#include "pickers/head_catalog.h"
#include "pickers/manifold_catalog.h"
#include "pickers/rod_catalog.h"
#include "pickers/row_readers.h"

namespace plemvar {
namespace {

using test::kEngineTypes;

// ---- Rods ------------------------------------------------------------------

TEST(RodRowReader, ReadsColumnsThreeToSeven) {
  // ReadRodLength reads only columns 3-7, which are indices 2-6. "995.700" reads "5.700", "
  // 5.7009" reads "5.700", a short row reads what is there, a non-number gives 0, and a minus sign
  // is kept.
  struct Case { std::string row; float rod; };
  const Case cases[] = {
      {"  5.565 stock 400        ", 5.565f},
      {"  5.700 stock all others ", 5.7f},
      {"  6.123                  ", 6.123f},
      {"", 0.0f},
      {" ", 0.0f},
      {"  5", 5.0f},
      {"  5.7", 5.7f},
      {"  x.700", 0.0f},
      {"995.700", 5.7f},        // columns 1-2 are not read
      {"  5.7009", 5.7f},       // column 8 is not read
      {"  -6.00  ", -6.0f},
  };
  // The equality is exact, so the reader must produce the same float as the literal.
  for (const Case& c : cases) EXPECT_EQ(ReadRodLength(c.row), c.rod) << "[" << c.row << "]";
}

TEST(RodRowReader, EveryGivenRowReadsItsLength) {
  // Each given row must read the length stored beside it.
  for (const test::GivenRodRow& r : test::kGivenRodRows) EXPECT_EQ(ReadRodLength(r.row), r.length) << r.row;
}

// ---- Heads -----------------------------------------------------------------

TEST(HeadRowReader, KeepsTheRowAndReadsTheValveCoefficientFromItsEnd) {
  // HEAD keeps the whole row. VCD is read from the last five characters, so "  68.0 cc" reads ".0
  // cc" and gives 0, "x   .515" reads " .515", and a row shorter than five is read whole.
  struct Case { std::string row; float vcd; };
  const Case cases[] = {
      {"  68.0 cc        2.02         1.60 #191        .549", 0.549f},
      {"  51 cc          2.02         1.60             .515", 0.515f},
      {" 109.0 cc        2.19         1.72             .555", 0.555f},
      {"", 0.0f},
      {".470", 0.47f},
      {"  68.0 cc", 0.0f},  // ".0 cc"
      {"x   .515", 0.515f},  // only the last five characters
  };
  for (const Case& c : cases) {
    const HeadReading r = ReadHeadRow(c.row);
    EXPECT_EQ(r.HEAD, c.row);
    EXPECT_EQ(r.VCD, c.vcd) << "[" << c.row << "]";
  }
}

TEST(HeadRowReader, ChamberVolumeInBothFormsAndTheValves) {
  // The whole-cc form drops the fraction, so 57.7 gives 57 and 111.9 gives 111. Valve texts come
  // from columns 18-21 and 31-34 and hold only what a short row has, for example "2.0" and "".
  struct Case { std::string row; float volume; float wholeCc; std::string intake, exhaust; };
  const Case cases[] = {
      {"  51 cc          2.02         1.60             .515", 51.0f, 51.0f, "2.02", "1.60"},
      {"  72 cc          1.93         1.63             .470", 72.0f, 72.0f, "1.93", "1.63"},
      {"  57.7 cc        1.94         1.50             .470", 57.7f, 57.0f, "1.94", "1.50"},
      {" 109.0 cc        2.19         1.72             .555", 109.0f, 109.0f, "2.19", "1.72"},
      {" 111.9 cc        2.19         1.72             .555", 111.9f, 111.0f, "2.19", "1.72"},
      {"  68.0 cc        2.25         1.73 TP          .515", 68.0f, 68.0f, "2.25", "1.73"},
      {"", 0.0f, 0.0f, "", ""},
      {"  64", 64.0f, 64.0f, "", ""},
      {"  64.0 cc        2.0", 64.0f, 64.0f, "2.0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.row + "]");
    EXPECT_EQ(HeadChamberVolume(c.row), c.volume);
    EXPECT_EQ(HeadChamberWholeCc(c.row), c.wholeCc);
    EXPECT_EQ(HeadIntakeValveText(c.row), c.intake);
    EXPECT_EQ(HeadExhaustValveText(c.row), c.exhaust);
  }
}

TEST(HeadRowReader, EveryCatalogRowReadsSensibly) {
  // Both bores are used, so the long OEM Ford FE list is included as well.
  for (const PickerMake& make : HeadMakes())
    for (std::string_view key : kEngineTypes)
      for (float bore : {4.0f, 4.25f})
        for (std::string_view row : HeadRows(make.caption, key, bore)) {
          const HeadReading r = ReadHeadRow(row);
          EXPECT_EQ(r.HEAD, row);
          // Every catalog coefficient lies in 0.46-0.577 and every chamber in 40-119 cc.
          EXPECT_GE(r.VCD, 0.46f) << row;
          EXPECT_LE(r.VCD, 0.577f) << row;
          EXPECT_GE(HeadChamberVolume(row), 40.0f) << row;
          EXPECT_LE(HeadChamberVolume(row), 119.0f) << row;
        }
}

TEST(HeadRefusal, OnlyTheOneEightyEightExhaustOnTheMoparBBlock) {
  const CatalogRows moparB = HeadRows("OEM", "Mopar B block", 4.25f);
  ASSERT_EQ(moparB.size(), 9u);
  for (std::size_t i = 0; i < moparB.size(); ++i) {
    // The refused rows are the ones whose exhaust reads 1.88; the refusal applies only to the
    // exact key "Mopar B block".
    const bool refused = i == 1 || i == 5 || i == 8;  // rows 2, 6 and 9
    EXPECT_EQ(HeadRefused(moparB[i], "Mopar B block"), refused) << moparB[i];
    EXPECT_FALSE(HeadRefused(moparB[i], "Mopar RB Block")) << moparB[i];
    EXPECT_FALSE(HeadRefused(moparB[i], "mopar b block")) << moparB[i];
  }
  // Intake 1.88 is not the exhaust.
  const CatalogRows moparA = HeadRows("OEM", "Mopar A block", 4.0f);
  for (std::string_view row : moparA) EXPECT_FALSE(HeadRefused(row, "Mopar B block")) << row;
  // A big-block Chevy head with a 1.88 exhaust is refused only on the B block.
  const std::string bbc = " 118.0 cc        2.19         1.88             .555";
  EXPECT_TRUE(HeadRefused(bbc, "Mopar B block"));
  EXPECT_FALSE(HeadRefused(bbc, "BB Chevy - cast iron"));
  EXPECT_FALSE(HeadRefused("", "Mopar B block"));
  EXPECT_FALSE(HeadRefused("  73.5 cc        2.08         1.87             .470", "Mopar B block"));
  // The check reads columns 29-34, which here hold "9 1.88", so the stray digit keeps the row from
  // matching.
  EXPECT_FALSE(HeadRefused("  73.5 cc        2.08       9 1.88             .470", "Mopar B block"));
  EXPECT_TRUE(HeadRefused("  73.5 cc        2.08       1.88", "Mopar B block"));  // columns 29-34
}

TEST(HeadWarnings, ClosedChamberWithDomedPistonsOnBigBlockChevys) {
  struct Case { std::string head; float volp; std::string_view key; bool warn; };
  // 111.9 cc still warns with a 0.5 piston value, while 112.0 cc and 118.0 cc do not. A piston
  // value of zero or below never warns, and only the two exact BB Chevy keys warn.
  const std::string h109 = " 109.0 cc        2.19         1.72             .555";
  const std::string h118 = " 118.0 cc        2.19         1.88             .555";
  const std::string h111 = " 111.9 cc        2.19         1.88             .555";
  const std::string h112 = " 112.0 cc        2.19         1.88             .555";
  const Case cases[] = {
      {h109, 5.0f, "BB Chevy - cast iron", true},  {h109, 5.0f, "BB Chevy - Aluminum", true},
      {h118, 5.0f, "BB Chevy - cast iron", false}, {h109, 0.0f, "BB Chevy - cast iron", false},
      {h109, -8.0f, "BB Chevy - Aluminum", false}, {h109, 5.0f, "SB Chevy - big journal", false},
      {h109, 5.0f, "bb chevy - cast iron", false}, {h111, 0.5f, "BB Chevy - cast iron", true},
      {h112, 0.5f, "BB Chevy - cast iron", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HeadClosedChamberWarning(c.head, c.volp, c.key), c.warn) << c.head << c.volp << c.key;
}

TEST(HeadWarnings, ManifoldMayNotFitTheHead) {
  // The five engine types that warn. Both warnings give false for every other key, for an
  // exact-but-empty or wrong-case key, when the flag is false, and when the head make is empty.
  const std::vector<std::string_view> warned = {"BB Chevy - cast iron", "BB Chevy - Aluminum", "Ford 351W",
                                                "Ford 289-302", "Ford 351-400"};
  for (std::string_view key : kEngineTypes) {
    const bool listed = std::find(warned.begin(), warned.end(), key) != warned.end();
    EXPECT_EQ(HeadManifoldWarning("Edelbrock", true, key), listed) << key;
    EXPECT_EQ(HeadManifoldWarning("OEM", true, key), listed) << key;
    EXPECT_FALSE(HeadManifoldWarning("Edelbrock", false, key)) << key;
    EXPECT_FALSE(HeadManifoldWarning("", true, key)) << key;
    EXPECT_EQ(ManifoldEngineWarning(true, key), listed) << key;
    EXPECT_FALSE(ManifoldEngineWarning(false, key)) << key;
  }
  EXPECT_FALSE(HeadManifoldWarning("OEM", true, ""));
  EXPECT_FALSE(ManifoldEngineWarning(true, "ford 351W"));
}

// ---- Manifolds ---------------------------------------------------------------

std::string_view ManifoldRowNamed(std::string_view make, std::string_view key, std::string_view name) {
  // Searches the barrels-0 list for a row whose name, starting in column 3, equals `name` and is
  // followed by a blank, so "Performer" does not match "Performer RPM".
  for (std::string_view row : ManifoldRows(make, key, 0))
    if (row.substr(2, name.size()) == name && row[2 + name.size()] == ' ') return row;
  // A missing row is reported and an empty view is returned, so the remaining cases still run.
  ADD_FAILURE() << make << " " << key << " " << name;
  return {};
}

TEST(ManifoldRowReader, CatalogRows) {
  struct Case {
    std::string_view make, key, name;
    std::int16_t barrels;
    float plenum, heat, rcd;
    std::string display;
  };
  // The display is the row's own trailing text, not built from the make: "Torker 450" shows
  // "Torker 4500", Offenhauser shows "Offy", and OEM rows have no prefix.
  const Case cases[] = {
      {"OEM", "SB Chevy - small journal", "Stock 2-barrel", 2, 1.0f, 1750.0f, 0.62f, "Stock 2-barrel"},
      {"OEM", "Mopar B block", "Stock 4-barrel", 4, 1.0f, 1750.0f, 0.62f, "Stock 4-barrel"},
      {"OEM", "Ford 351W", "HP 4-barrel", 4, 2.0f, 1750.0f, 0.62f, "HP 4-barrel"},
      {"Edelbrock", "BB Chevy - Aluminum", "Performer RPM", 4, 1.0f, 1200.0f, 0.54f, "Edelbrock Performer RPM"},
      {"Edelbrock", "SB Chevy - big journal", "Performer RPM", 4, 1.0f, 1250.0f, 0.545f, "Edelbrock Performer RPM"},
      {"Edelbrock", "SB Chevy - big journal", "Torker 450", 4, 2.0f, 1600.0f, 0.555f, "Edelbrock Torker 4500"},
      {"Edelbrock", "Mopar RB Block", "Chrysler TM-7", 4, 2.0f, 1150.0f, 0.53f, "Edelbrock Chrysler TM-7"},
      {"Weiand", "SB Chevy - small journal", "Stealth", 4, 1.0f, 1250.0f, 0.545f, "Weiand Stealth"},
      {"Weiand", "SB Chevy - small journal", "Team G Street Ram", 4, 2.0f, 1600.0f, 0.555f, "Weiand Team G Street"},
      {"Offenhauser", "Ford 429-460", "Portosonic", 4, 2.0f, 1600.0f, 0.555f, "Offy Portosonic"},
      {"Offenhauser", "Ford 289-302", "360 E.F. Quad", 4, 1.2f, 1300.0f, 0.56f, "Offy 360 E.F. Quad"},
      {"Holley", "Ford 289-302", "300-39", 4, 1.0f, 1465.0f, 0.62f, "Holly 300-39"},
      {"Weiand", "Ford FE block", "Hi-Rise", 4, 2.0f, 1150.0f, 0.55f, "Weiand Hi-Rise"},
  };
  for (const Case& c : cases) {
    const std::string_view row = ManifoldRowNamed(c.make, c.key, c.name);
    const ManifoldReading r = ReadManifoldRow(row, ManifoldMakerName(c.make));
    SCOPED_TRACE(std::string(row));
    EXPECT_EQ(r.ManBarrels, c.barrels);
    EXPECT_EQ(r.PLNMCOEFF, c.plenum);
    EXPECT_EQ(r.HEAT, c.heat);
    EXPECT_EQ(r.RCD, c.rcd);
    EXPECT_EQ(r.Manifold, c.display);
  }
  // The TM-7 display, "Edelbrock Chrysler TM-7", is exactly 23 characters, the longest display the
  // reader keeps.
  EXPECT_EQ(ReadManifoldRow(ManifoldRowNamed("Edelbrock", "Mopar RB Block", "Chrysler TM-7"), "Edelbrock").Manifold.size(),
            23u);
}

TEST(ManifoldRowReader, BarrelsComeFromStockRowsOfTheOemMakeOnly) {
  // Barrels come from column 9 only for the OEM maker name. A missing or non-digit column 9 gives
  // 0, and a lower-case "stock" row or any other maker gives the default of 4.
  const std::string_view stock2 = ManifoldRowNamed("OEM", "Ford 289-302", "Stock 2-barrel");
  EXPECT_EQ(ReadManifoldRow(stock2, "OEM").ManBarrels, 2);
  EXPECT_EQ(ReadManifoldRow(stock2, "Edelbrock").ManBarrels, 4);
  EXPECT_EQ(ReadManifoldRow(stock2, "").ManBarrels, 4);
  EXPECT_EQ(ReadManifoldRow("  Sxxxxx", "OEM").ManBarrels, 0);    // column 9 absent
  EXPECT_EQ(ReadManifoldRow("  Stock x-barrel", "OEM").ManBarrels, 0);
  EXPECT_EQ(ReadManifoldRow("  stock 2-barrel", "OEM").ManBarrels, 4);
  for (const PickerMake& make : ManifoldMakes())
    for (std::string_view key : kEngineTypes)
      for (std::string_view row : ManifoldRows(make.caption, key, 0)) {
        // Across every catalog, only Stock 2-barrel rows read 2; all others read 4.
        const std::int16_t expected = row.find("Stock 2-barrel") == 2 ? 2 : 4;
        EXPECT_EQ(ReadManifoldRow(row, make.makerName).ManBarrels, expected) << row;
      }
}

TEST(ManifoldRowReader, OddRowsReadWithoutFailing) {
  struct Case { std::string row; std::int16_t barrels; float plenum, heat, rcd; std::string display; };
  // With no data part every number stays 0 and barrels keep the default of 4. A partial number
  // reads as far as it goes, for example heat 16, and display text past 23 characters is cut off.
  const Case cases[] = {
      {"", 4, 0, 0, 0, ""},
      {"#", 4, 0, 0, 0, ""},
      {"  Performer", 4, 0, 0, 0, ""},                 // no data part
      {"  x  #2.0 16", 4, 2.0f, 16.0f, 0, ""},
      {"  x  #2.0 1600 .5", 4, 2.0f, 1600.0f, 0.5f, ""},
      {"  x  #2.0 1600 .555 A", 4, 2.0f, 1600.0f, 0.555f, "A"},
      {"#1.0 1450 .620 123456789012345678901234567890", 4, 1.0f, 1450.0f, 0.62f, "12345678901234567890123"},
      {"  x  #1.0 1450 .620 a # b", 4, 1.0f, 1450.0f, 0.62f, "a # b"},   // the first "#" counts
  };
  for (const Case& c : cases) {
    const ManifoldReading r = ReadManifoldRow(c.row, "Weiand");
    SCOPED_TRACE("[" + c.row + "]");
    EXPECT_EQ(r.ManBarrels, c.barrels);
    EXPECT_EQ(r.PLNMCOEFF, c.plenum);
    EXPECT_EQ(r.HEAT, c.heat);
    EXPECT_EQ(r.RCD, c.rcd);
    EXPECT_EQ(r.Manifold, c.display);
  }
}

// ---- Carburetors ---------------------------------------------------------------

TEST(CarbRowReader, RowsOfBothWidthsAndOddRows) {
  // Rows with a three- and a four-digit CFM differ in width by one column, yet both read the same
  // fields. Missing fields read 0, and a non-digit barrel count gives 0 while the coefficient is
  // still read.
  struct Case { std::string row; float cfm; std::int16_t barrels; float ccd, area; };
  const Case cases[] = {
      {" 500 CFM  4 bbl                .447  1.8793", 500.0f, 4, 0.447f, 1.8793f},
      {" 355 CFM  2 bbl                .617  1.1075", 355.0f, 2, 0.617f, 1.1075f},
      {" 1000 CFM  4 bbl               .466  3.8374", 1000.0f, 4, 0.466f, 3.8374f},
      {" 1250 CFM  4 bbl               .625  5.5518", 1250.0f, 4, 0.625f, 5.5518f},
      {"", 0, 0, 0, 0},
      {" 500", 500.0f, 0, 0, 0},
      {" 500 CFM  4", 500.0f, 0, 0, 0},
      {" 500 CFM  4 bbl", 500.0f, 4, 0, 0},
      {" bbl", 0, 0, 0, 0},                         // nothing before " bbl"
      {" 500 CFM  x bbl                .447", 500.0f, 0, 0.447f, 0},
      {" 500 CFM  4 bbl                .447  1.87", 500.0f, 4, 0.447f, 1.87f},
  };
  for (const Case& c : cases) {
    const CarbReading r = ReadCarbRow(c.row);
    SCOPED_TRACE("[" + c.row + "]");
    EXPECT_EQ(r.CARBCFM, c.cfm);
    EXPECT_EQ(r.Barrels, c.barrels);
    EXPECT_EQ(r.CCD, c.ccd);
    EXPECT_EQ(r.VENTAREA, c.area);
  }
}

TEST(CarbRowReader, EveryGivenRow) {
  // Every given row must read the CFM, barrels, coefficient and venturi area stored beside it.
  for (const test::GivenCarbRow& c : test::kGivenCarbRows) {
    const CarbReading r = ReadCarbRow(c.row);
    SCOPED_TRACE(std::string(c.make) + " [" + std::string(c.row) + "]");
    EXPECT_EQ(r.CARBCFM, c.cfm);
    EXPECT_EQ(r.Barrels, c.barrels);
    EXPECT_EQ(r.CCD, c.ccd);
    EXPECT_EQ(r.VENTAREA, c.ventArea);
  }
}

TEST(CarbRefusal, FourBarrelOnTwoBarrelManifoldOnly) {
  struct Case { std::int16_t carb, manifold; bool refused; };
  // Only a 4-barrel carburetor on a 2-barrel manifold is refused. A manifold barrel count of 0
  // never refuses.
  for (const Case& c : {Case{4, 2, true}, Case{4, 4, false}, Case{4, 0, false}, Case{2, 2, false}, Case{0, 2, false},
                        Case{2, 4, false}}) {
    EXPECT_EQ(CarbRefused(c.carb, c.manifold), c.refused) << c.carb << " on " << c.manifold;
  }
}

// ---- Every prefix of a row reads without failing -----------------------------------

TEST(RowReaders, EveryPrefixOfEveryKindOfRowIsSafe) {
  // One row of each shape: a rod, a decimal-chamber head, a whole-cc head, an OEM manifold, an
  // aftermarket manifold and a carburetor.
  const std::vector<std::string_view> rows = {
      RodRows("OEM", "SB Chevy - big journal")[0], HeadRows("Air Flow Res", "SB Chevy - small journal", 4.0f)[1],
      HeadRows("OEM", "Mopar A block", 4.0f)[0], ManifoldRows("OEM", "SB Chevy - small journal", 0)[0],
      ManifoldRows("Edelbrock", "Mopar RB Block", 4)[2], CarbRows("Holley")[17]};
  for (std::string_view full : rows)
    for (std::size_t n = 0; n <= full.size() + 2; ++n) {
      const std::string row(full.substr(0, n));
      (void)ReadRodLength(row);
      (void)ReadHeadRow(row);
      (void)HeadChamberVolume(row);
      (void)HeadChamberWholeCc(row);
      (void)HeadIntakeValveText(row);
      (void)HeadExhaustValveText(row);
      (void)HeadRefused(row, "Mopar B block");
      (void)HeadClosedChamberWarning(row, 5.0f, "BB Chevy - cast iron");
      const ManifoldReading m = ReadManifoldRow(row, "OEM");
      // The display stays within 23 characters for every prefix, not only for complete rows.
      EXPECT_LE(m.Manifold.size(), 23u);
      (void)ReadCarbRow(row);
    }
}

}  // namespace
}  // namespace plemvar
