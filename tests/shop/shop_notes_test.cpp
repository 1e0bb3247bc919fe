/*
 * Tests the captions and view flags of the machine-shop notes. For each of the twelve known engine
 * types, every note has exactly one caption row in shop_note_captions::kRows, and MachineShopNote
 * returns that caption. Any other type text, matched exactly, gets only the note's header.
 * ShopNoteFor maps four boxes to notes with set picture, rocker-label and bring-to-front values,
 * and the other boxes checked to none.
 */
#include "shop/shop_notes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

#include "shop_note_captions.h"

using namespace plemvar;

namespace {
using N = ShopNote;
// The engine type names with captions, matched as exact text.
const char* const kKeys[] = {
    "SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron",
    "BB Chevy - Aluminum",      "Ford 289-302",           "Ford 351W",
    "Ford 351-400",             "Ford FE block",          "Ford 429-460",
    "Mopar A block",            "Mopar B block",          "Mopar RB Block",
};
}  // namespace

TEST(ShopNotes, EveryEngineTypeHasItsCaptions) {
  // Every note of every engine type, exactly, joins and blanks included.
  int rows = 0;
  for (ShopNote note : {N::CompressionHeight, N::DeckHeight, N::RockerRatio, N::RodLength})
    for (const char* key : kKeys) {
      int found = 0;
      for (const auto& r : shop_note_captions::kRows)
        if (r.note == note && r.enginetype == std::string_view(key)) {
          ++found;
          EXPECT_EQ(MachineShopNote(note, key).caption, r.caption) << static_cast<int>(note) << " " << key;
        }
      EXPECT_EQ(found, 1) << static_cast<int>(note) << " " << key;
      rows += found;
    }
  EXPECT_EQ(rows, static_cast<int>(std::size(shop_note_captions::kRows)));
}

TEST(ShopNotes, AnyOtherEngineTypeGetsTheHeaderAlone) {
  // Compared as exact text: case and spelling matter.
  struct Case { ShopNote note; const char* type; const char* caption; };
  // The bare headers keep their own endings: two end in "\r", one in a space, one in a colon.
  const Case cases[] = {
      {N::CompressionHeight, "Chevy 350", "Stock Compression Height = \r"},
      {N::DeckHeight, "", "Stock Deck Height = "},
      {N::RockerRatio, "mopar rb block", "Stock Rocker Ratio is:"},
      {N::RodLength, "Mopar RB block", "Stock Rod Length = \r"},
      {N::DeckHeight, "Ford 351W ", "Stock Deck Height = "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MachineShopNote(c.note, c.type).caption, c.caption)
        << static_cast<int>(c.note) << " " << c.type;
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
  // Boxes with no note, so ShopNoteFor gives an empty result.
  for (ShopBox b : {ShopBox::Hvol, ShopBox::Stroke, ShopBox::Bore, ShopBox::Gask, ShopBox::ICL})
    EXPECT_FALSE(ShopNoteFor(b));
}
