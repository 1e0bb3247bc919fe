#include "ui/entry_box.h"

namespace ui {

EntryBox::EntryBox(Container& parent, std::string name, std::string text, Twips place)
    : TextBox(parent, std::move(name), std::move(text), place) {
  onGotFocus = [this] { focusGained(); };
  onKeyDown = [this](int code) { keyDown(code); };
  onKeyPress = [this](int ch) { keyPress(ch); };
  onLostFocus = [this] { focusLost(); };
}

void EntryBox::setNormalLook() {
  setForeColor(kEntryNormalText);
  setBackColor(kEntryNormalBack);
}

void EntryBox::focusGained() {
  setForeColor(kEntryFocusText);
  setBackColor(kEntryFocusBack);
  if (onFocus) onFocus();
}

// Runs before the key has any effect on the text (Tab included: the text
// box sees it before the focus moves on).
void EntryBox::keyDown(int keyCode) {
  if (!ready()) return;
  const bool keepsText = keyCode == 39 || keyCode == 37 || keyCode == 16 || keyCode == 9;
  if (!keepsText) setText("");
  setNormalLook();
}

void EntryBox::keyPress(int charCode) {
  if (charCode == 13 && onEnter) onEnter();
}

void EntryBox::focusLost() {
  if (onLeaving) onLeaving();
  setNormalLook();
  if (onLeave) onLeave();
}

}  // namespace ui
