// The stock-value notes the Machine Shop shows in the main window's "Note"
// frame while instructions are on: compression height, deck height, rocker
// ratio and rod length of the current engine type. Lines are broken by a
// carriage return alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shop/machine_shop.h"

namespace plemvar {

enum class ShopNote { CompressionHeight, DeckHeight, RockerRatio, RodLength };

// The note a box shows on focus: txtCustCH, txtCustDeck, txtCustRatio,
// txtCustRod; nullopt for the other boxes.
std::optional<ShopNote> ShopNoteFor(ShopBox box);

// How the "Note" frame shows one note.
struct ShopNoteView {
  // The picture display imgInfo is shown with this bitmap (file name in the
  // picture folder), lblInfo carries the caption and lblInfoRocker is hidden.
  // For the rocker-ratio note `picture` is empty: imgInfo and lblInfo are
  // hidden, lblInfoRocker carries the caption and the picture is not reloaded.
  std::string picture;
  bool rockerLabel = false;
  std::string caption;
  // Only the compression-height note brings the frame to the front before
  // showing it; the others only show it.
  bool bringToFront = false;
};

// The note for an engine type (compared as exact text); an engine type the
// note does not know gets the header alone.
ShopNoteView MachineShopNote(ShopNote note, std::string_view enginetype);

}  // namespace plemvar
