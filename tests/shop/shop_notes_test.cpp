#include "shop/shop_notes.h"

#include <gtest/gtest.h>

using namespace plemvar;

namespace {
using N = ShopNote;
const char* const kKeys[] = {
    "SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron",
    "BB Chevy - Aluminum",      "Ford 289-302",           "Ford 351W",
    "Ford 351-400",             "Ford FE block",          "Ford 429-460",
    "Mopar A block",            "Mopar B block",          "Mopar RB Block",
};
}  // namespace

TEST(ShopNotes, CaptionsAndJoins) {
  struct Case { ShopNote note; const char* type; const char* caption; };
  const Case cases[] = {
      {N::CompressionHeight, "Ford 289-302", "Stock Compression Height = \r 1.600 "},
      {N::CompressionHeight, "Ford 351-400",
       "Stock Compression Height = \r 1.647 for 351C and 400\r 1.947 for 351M"},
      {N::CompressionHeight, "Mopar RB Block",
       "Stock Compression Height = \rGenerally between 1.959 and 2.078 depending on year and "
       "compression ratio"},
      {N::DeckHeight, "Ford 289-302",
       "Stock Deck Height = \r 8.229 for 1973 to 1976 302\r 8.206 for all others"},
      {N::DeckHeight, "Ford FE block", "Stock Deck Height = 10.17"},
      {N::DeckHeight, "Mopar A block", "Stock Deck Height =  9.600"},
      {N::DeckHeight, "Ford 351-400",
       "Stock Deck Height = \r 9.206 for 351C\r10.297 for 351M\r 10.292-10.302 for 400"},
      {N::RockerRatio, "Ford 429-460",
       "Stock Rocker Ratio is:\r 1.75:1 for 429 and 460\r 1.73:1 for 429CJ and 429SCJ"},
      {N::RockerRatio, "Mopar RB Block", "Stock Rocker Ratio is:\r 1.5:1"},
      {N::RodLength, "SB Chevy - big journal",
       "Stock Rod Length = \r 5.565 for 400  5.700 for all others"},
      {N::RodLength, "Ford 289-302", "Stock Rod Length = \r 5.155 for 289\r 5.090 for 302"},
      {N::RodLength, "SB Chevy - small journal", "Stock Rod Length = \r 5.700"},
      // Any other engine type, case included, gets the header alone.
      {N::CompressionHeight, "Chevy 350", "Stock Compression Height = \r"},
      {N::DeckHeight, "", "Stock Deck Height = "},
      {N::RockerRatio, "mopar rb block", "Stock Rocker Ratio is:"},
      {N::RodLength, "Mopar RB block", "Stock Rod Length = \r"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MachineShopNote(c.note, c.type).caption, c.caption)
        << static_cast<int>(c.note) << " " << c.type;
}

TEST(ShopNotes, EveryEngineTypeHasEveryNote) {
  for (ShopNote note : {N::CompressionHeight, N::DeckHeight, N::RockerRatio, N::RodLength}) {
    const std::string header = MachineShopNote(note, "").caption;
    for (const char* key : kKeys)
      EXPECT_GT(MachineShopNote(note, key).caption.size(), header.size())
          << static_cast<int>(note) << " " << key;
  }
}

TEST(ShopNotes, PicturesLabelsAndBoxes) {
  struct Case { ShopBox box; const char* picture; bool rocker, front; };
  const Case cases[] = {{ShopBox::CH, "helpch.bmp", false, true},
                        {ShopBox::Deck, "help3.bmp", false, false},
                        {ShopBox::Ratio, "", true, false},
                        {ShopBox::Rod, "helprod.bmp", false, false}};
  for (const auto& c : cases) {
    auto note = ShopNoteFor(c.box);
    ASSERT_TRUE(note);
    ShopNoteView v = MachineShopNote(*note, "Ford 429-460");
    EXPECT_EQ(v.picture, c.picture);
    EXPECT_EQ(v.rockerLabel, c.rocker);
    EXPECT_EQ(v.bringToFront, c.front);
  }
  for (ShopBox b : {ShopBox::Hvol, ShopBox::Stroke, ShopBox::Bore, ShopBox::Gask, ShopBox::ICL})
    EXPECT_FALSE(ShopNoteFor(b));
}
