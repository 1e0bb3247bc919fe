#include "app/engine_types.h"

#include <gtest/gtest.h>

using namespace plemvar;

// The stock rocker ratio an opened combination gets: the engine type's, and
// where it depends on bore or stroke, the case nearest to the stored ones.
TEST(StockRockerRatio, EngineTypeCaseOrTheNearestOne) {
  struct Case {
    const char* type;
    float bore, stroke;
    float expected;
  };
  const Case cases[] = {
      {"SB Chevy - big journal", 4.0f, 3.48f, 1.5f},
      {"SB Chevy - small journal", 4.03f, 3.1f, 1.5f},  // any bore and stroke
      {"BB Chevy - cast iron", 4.25f, 4.0f, 1.7f},
      {"Ford 351W", 4.0f, 3.5f, 1.6f},
      {"Ford 351-400", 4.0f, 4.0f, 1.73f},
      {"Ford 429-460", 4.36f, 3.85f, 1.75f},
      {"Mopar RB Block", 4.25f, 3.75f, 1.5f},
      // The 289 and the 302 by their strokes, and Machine Shop strokes near them.
      {"Ford 289-302", 4.0f, 2.87f, 1.6f},
      {"Ford 289-302", 4.0f, 3.0f, 1.61f},
      {"Ford 289-302", 4.03f, 2.9f, 1.6f},
      {"Ford 289-302", 4.03f, 3.25f, 1.61f},
      // The FE: 1.73 for the 427 and a 4.05 bore with the long stroke.
      {"Ford FE block", 4.23f, 3.78f, 1.73f},
      {"Ford FE block", 4.05f, 3.78f, 1.76f},
      {"Ford FE block", 4.13f, 3.98f, 1.76f},
      {"Ford FE block", 4.05f, 3.98f, 1.73f},
      {"Ford FE block", 4.25f, 3.78f, 1.73f},  // a 427 bored out
      {"Ford FE block", 4.08f, 3.98f, 1.73f},
      {"Ford FE block", 4.06f, 3.8f, 1.76f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StockRockerRatio(c.type, c.bore, c.stroke, 0.0f), c.expected)
        << c.type << " " << c.bore << " x " << c.stroke;
  }
  // An engine type that sets no stock ratio keeps the one there was.
  EXPECT_EQ(StockRockerRatio("", 4.0f, 3.48f, 1.6f), 1.6f);
  EXPECT_EQ(StockRockerRatio("Chevy 409", 4.31f, 3.5f, 0.0f), 0.0f);
}
