/*
 * Builds the stock-value notes shown for four Machine Shop boxes. ShopNoteFor picks a box's note,
 * and MachineShopNote pairs that note's picture with a caption built for the engine type. Each
 * caption comes from a static table whose rows list engine types and their texts. TextsFor returns
 * the texts of the first row naming the type. Texts are joined with carriage returns after a fixed
 * header, and an unknown type leaves only the header.
 */
#include "shop/shop_notes.h"

#include <vector>

namespace plemvar {
namespace {

constexpr std::string_view kCR = "\r";

struct NoteRow {
  std::vector<std::string_view> types;
  std::vector<std::string_view> texts;
};
using NoteTable = std::vector<NoteRow>;

// The texts of the first row naming the engine type; empty when none does.
const std::vector<std::string_view>& TextsFor(const NoteTable& table, std::string_view type) {
  // Returned by reference when no row matches, so it must outlive the call, which a static empty
  // vector does.
  static const std::vector<std::string_view> none;
  // Rows are scanned in order and the first row naming the type wins.
  for (const NoteRow& row : table)
    for (std::string_view t : row.types)
      if (t == type) return row.texts;
  return none;
}

std::string CompressionHeight(std::string_view type) {
  // The table is built once, on the first call, and kept for the rest of the program.
  static const NoteTable table = {
      {{"SB Chevy - small journal", "SB Chevy - big journal"},
       {" 1.800 for 283 and 302", " 1.560 for 305, 350, and 400", " 1.675 for 307 and 327"}},
      {{"BB Chevy - Aluminum", "BB Chevy - cast iron"},
       {" 1.770 for 396, 402, and 427", " 1.645 for 454-510"}},
      {{"Ford 289-302"}, {" 1.600 "}},
      {{"Ford 351-400"}, {" 1.647 for 351C and 400", " 1.947 for 351M"}},
      {{"Ford FE block"}, {" 1.775 for 390", " 1.752 for 427", " 1.674 for 428"}},
      {{"Ford 429-460"}, {" 1.890 for 429", " 1.785 or 1.762 for 460"}},
      {{"Ford 351W"}, {" 1.769"}},
      {{"Mopar A block"}, {" 1.74-1.77 for 318", " 1.74-1.84 for 340", " 1.59 for 360"}},
      {{"Mopar B block"}, {" 1.894"}},
      {{"Mopar RB Block"},
       {"Generally between 1.959 and 2.078 depending on year and compression ratio"}},
  };
  // Texts follow the header's line break, separated by line breaks.
  std::string caption = "Stock Compression Height = ";
  // The header always ends with a break, even for an unknown type: "Ford 351W" gives the header, a
  // break, then " 1.769".
  caption += kCR;
  bool first = true;
  for (std::string_view t : TextsFor(table, type)) {
    if (!first) caption += kCR;
    caption += t;
    first = false;
  }
  return caption;
}

std::string DeckHeight(std::string_view type) {
  static const NoteTable table = {
      {{"SB Chevy - big journal", "SB Chevy - small journal"}, {"9.025"}},
      {{"Ford 289-302"}, {" 8.229 for 1973 to 1976 302", " 8.206 for all others"}},
      {{"Ford 351W"}, {" 9.480 from 1969 to 1973", " 9.503 from 1971 to 1995"}},
      {{"Ford 351-400"}, {" 9.206 for 351C", "10.297 for 351M", " 10.292-10.302 for 400"}},
      {{"Ford FE block"}, {"10.17"}},
      {{"Ford 429-460"},
       {" 10.300 from 1968 to 1970", " 10.310 from 1970 1/2 to 1972", " 10.322 from 1972",
        " 9.200, 9.750, 10.320 for SVO"}},
      {{"Mopar A block"}, {" 9.600"}},
      {{"BB Chevy - cast iron", "BB Chevy - Aluminum"},
       {" 9.800 for car blocks", " 10.200 for truck blocks"}},
      {{"Mopar B block"}, {" 9.980"}},
      {{"Mopar RB Block"}, {" 10.725"}},
  };
  // One text stands on the header's line; of several each follows a line break.
  std::string caption = "Stock Deck Height = ";
  const auto& texts = TextsFor(table, type);
  for (std::string_view t : texts) {
    // For example, "Ford FE block" has one text and gives "Stock Deck Height = 10.17". "Ford
    // 351-400" has three, each on its own line, and an unknown type leaves the bare header with no
    // break.
    if (texts.size() > 1) caption += kCR;
    caption += t;
  }
  return caption;
}

std::string RockerRatio(std::string_view type) {
  static const NoteTable table = {
      {{"SB Chevy - big journal", "SB Chevy - small journal"}, {" 1.5:1"}},
      {{"Ford 289-302"}, {" 1.60:1 for 289", " 1.61:1 for 302"}},
      {{"Ford 351W"}, {" 1.60:1"}},
      {{"Ford 351-400"}, {" 1.73:1"}},
      {{"Ford FE block"}, {" 1.73 for 390 2V, 410, and 427", " 1.76 for 390 4V and 406"}},
      {{"Ford 429-460"}, {" 1.75:1 for 429 and 460", " 1.73:1 for 429CJ and 429SCJ"}},
      {{"Mopar A block", "Mopar B block", "Mopar RB Block"}, {" 1.5:1"}},
      {{"BB Chevy - cast iron", "BB Chevy - Aluminum"}, {" 1.7:1"}},
  };
  // Each text follows a line break.
  std::string caption = "Stock Rocker Ratio is:";
  // Every text, even a single one, starts a new line: the Mopar blocks give the header, a break
  // and " 1.5:1". An unknown type gets the header alone.
  for (std::string_view t : TextsFor(table, type)) {
    caption += kCR;
    caption += t;
  }
  return caption;
}

std::string RodLength(std::string_view type) {
  static const NoteTable table = {
      {{"SB Chevy - small journal"}, {" 5.700"}},
      {{"BB Chevy - Aluminum", "BB Chevy - cast iron"}, {" 6.135"}},
      {{"Ford 289-302"}, {" 5.155 for 289", " 5.090 for 302"}},
      {{"Ford 351-400"}, {" 5.780 for 351", " 6.580 for 400"}},
      {{"Ford FE block"}, {" 6.489"}},
      {{"Ford 429-460"}, {" 6.605 for 429", " 6.605 or 6.549 for 460"}},
      {{"Ford 351W"}, {" 5.956"}},
      {{"Mopar A block"}, {" 6.123"}},
      {{"Mopar B block"}, {" 6.358"}},
      {{"Mopar RB Block"}, {" 6.768"}},
  };
  std::string caption = "Stock Rod Length = ";
  // "SB Chevy - big journal" has no row in the table. The break is added before its check, so its
  // special case also starts on the line after the header.
  caption += kCR;
  // The big-journal small block's two texts share one line.
  if (type == "SB Chevy - big journal") return caption + " 5.565 for 400 " + " 5.700 for all others";
  bool first = true;
  for (std::string_view t : TextsFor(table, type)) {
    if (!first) caption += kCR;
    caption += t;
    first = false;
  }
  return caption;
}

}  // namespace

// Only compression height, deck, rocker ratio and rod length have notes; every other box gets
// nullopt.
std::optional<ShopNote> ShopNoteFor(ShopBox box) {
  switch (box) {
    case ShopBox::CH: return ShopNote::CompressionHeight;
    case ShopBox::Deck: return ShopNote::DeckHeight;
    case ShopBox::Ratio: return ShopNote::RockerRatio;
    case ShopBox::Rod: return ShopNote::RodLength;
    default: return std::nullopt;
  }
}

ShopNoteView MachineShopNote(ShopNote note, std::string_view type) {
  ShopNoteView v;
  switch (note) {
    case ShopNote::CompressionHeight:
      v.picture = "helpch.bmp";
      v.caption = CompressionHeight(type);
      // Only the compression-height note asks to be brought to the front.
      v.bringToFront = true;
      break;
    case ShopNote::DeckHeight:
      v.picture = "help3.bmp";
      v.caption = DeckHeight(type);
      break;
    case ShopNote::RockerRatio:
      // The rocker note sets its label flag and names no picture, unlike the other three notes.
      v.rockerLabel = true;
      v.caption = RockerRatio(type);
      break;
    case ShopNote::RodLength:
      v.picture = "helprod.bmp";
      v.caption = RodLength(type);
      break;
  }
  return v;
}

}  // namespace plemvar
