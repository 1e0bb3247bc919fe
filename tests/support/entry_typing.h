// Typing into entry boxes the way a user does, for the tool windows' tests.
#pragma once

#include <cctype>
#include <string>

#include "ui/entry_box.h"

namespace entrytyping {

// The key code of a typed character: digits and capitals share their
// character codes; "." and "-" have keys of their own.
inline int KeyCodeOf(char ch) {
  if (ch == '.') return 190;
  if (ch == '-') return 189;
  if (ch == ' ') return 32;
  return std::toupper(static_cast<unsigned char>(ch));
}

// Types `text` key by key (the box must have the focus).
inline void Keys(ui::TextBox& box, const std::string& text) {
  for (char ch : text) box.pressKey(KeyCodeOf(ch), ch);
}

// Focus, the text typed over the old one, and Enter.
inline void TypeEnter(ui::EntryBox& box, const std::string& text) {
  box.gotFocus();
  Keys(box, text);
  box.pressKey(13);
}

// Focus, the text typed over the old one, and leaving the box.
inline void TypeLeave(ui::EntryBox& box, const std::string& text) {
  box.gotFocus();
  Keys(box, text);
  box.lostFocus();
}

}  // namespace entrytyping
