/*
 * Tests the checks run on an engine combination before it is used: whether the short block stands
 * above the deck, whether a valve may reach the piston, and which parts or zero figures the parts
 * check reports. Each test builds combinations field by field, often from a table of cases, and
 * compares each check's answer with the expected one. Complete() supplies a combination that the
 * parts check passes, and later cases clear or zero one or two of its fields.
 */
#include "app/geometry_checks.h"

#include <gtest/gtest.h>

using namespace plemvar;

TEST(GeometryChecks, DeckWarningAtAndAroundEquality) {
  struct Case { float stroke, ch, rod, deck; bool warn; };
  const Case cases[] = {
      {3.48f, 1.56f, 5.7f, 9.025f, false},   // 9.0
      {3.48f, 1.6f, 5.7f, 9.025f, true},     // 9.04
      {3.48f, 1.585f, 5.7f, 9.025f, false},  // equal at single precision
      {3.0f, 1.5f, 6.0f, 9.0f, false},       // exactly equal
      {3.0f, 1.5f, 6.0f, 8.999f, true},
      {0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    EngineCombination e;
    e.STROKE = c.stroke; e.CH = c.ch; e.ROD = c.rod; e.DECK = c.deck;
    EXPECT_EQ(ShortBlockTooTall(e), c.warn) << c.stroke << " " << c.ch << " " << c.rod << " " << c.deck;
  }
}

// The cases show a warning for a domed piston (positive VOLP) or a rocker above the stock one.
// There is none when the compression height, the cam text or the deck is 0. A cam of one blank
// still counts as a cam.
TEST(GeometryChecks, ValveClearance) {
  struct Case { float deck, stroke, ch, volp, rocker, stock; const char* cam; bool warn; };
  const Case cases[] = {
      {9.025f, 3.48f, 1.56f, 5, 1.5f, 1.5f, " 260", true},     // domed
      {9.025f, 3.48f, 1.56f, 0, 1.5f, 1.5f, " 260", false},    // flat, stock rocker
      {9.025f, 3.48f, 1.56f, -5, 1.6f, 1.5f, " 260", true},    // raised rocker
      {9.025f, 3.48f, 0, 5, 1.6f, 1.5f, " 260", false},        // no pistons
      {9.025f, 3.48f, 1.56f, 5, 1.6f, 1.5f, "", false},        // no cam
      {9.025f, 3.48f, 1.56f, 0, 1.5f, 0, " ", true},           // no engine type since start: any rocker
      {0, 3.48f, 1.56f, 5, 1.5f, 1.5f, " 260", false},
  };
  for (const auto& c : cases) {
    EngineCombination e;
    e.DECK = c.deck; e.STROKE = c.stroke; e.CH = c.ch; e.VOLP = c.volp; e.ROCKER = c.rocker;
    e.Stock_Rocker = c.stock; e.CAM = c.cam;
    EXPECT_EQ(ValveClearanceAtRisk(e), c.warn) << c.volp << " " << c.rocker << " '" << c.cam << "'";
  }
}

// The parts check returns an empty message for this combination, so each case below starts from a
// state where nothing is reported.
EngineCombination Complete() {
  EngineCombination e;
  e.CAM = " 260/ 260"; e.PistonMfg = "OEM"; e.CH = 1.56f; e.Manifold = "Stock 4-barrel"; e.HEAD = "  76.0 cc";
  e.RodMfg = "OEM"; e.ROD = 5.7f; e.CarbMfg = "Holley"; e.CARBCFM = 600;
  return e;
}

// Each missing part adds a "You still need" line after the header, in the order cam, pistons,
// manifold, heads, rods and carburetor. Zero figures come after an empty line, shown as the
// doubled \r.
TEST(GeometryChecks, PartsCheckMessages) {
  EXPECT_EQ(MissingPartsMessage(Complete()), "");
  EngineCombination e = Complete();
  e.CARBCFM = 0;
  EXPECT_EQ(MissingPartsMessage(e),
            "Not enough parts to run:\r\rYour carburetor CFM is 0.  You need to select a different CFM rating.");
  e = Complete();
  e.CAM.clear();
  e.HEAD.clear();
  EXPECT_EQ(MissingPartsMessage(e),
            "Not enough parts to run:\rYou still need to select a cam shaft\rYou still need to select some "
            "cylinder heads.");
  e = EngineCombination{};
  EXPECT_EQ(MissingPartsMessage(e),
            "Not enough parts to run:\rYou still need to select a cam shaft\rYou still need to select some "
            "pistons.\rYou still need to select a manifold.\rYou still need to select some cylinder heads.\rYou "
            "still need to select some connecting rods.\rYou still need to select a carburetor.");
  e = Complete();
  e.CH = 0;
  e.ROD = 0;
  EXPECT_EQ(MissingPartsMessage(e),
            "Not enough parts to run:\r\rYour piston compression height is 0.  You need to select another "
            "compression height.\rYour rod length is 0.  You need to select a different rod length.");
}
