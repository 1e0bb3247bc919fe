// The numeric entry box of the tool windows: a text box that shows white on
// blue while it waits to be typed over, lets the first key replace the whole
// text, and hands Enter and the loss of focus to its window.
//
// Its only state is its back colour: the box is ready to be typed over
// exactly while the back colour is the focus blue. The first key down while
// ready empties the text unless it is Right (39), Left (37), Shift (16) or
// Tab (9), and ends the focus look. Emptying is an ordinary change of the
// text (onChange runs, as for every change made by code or typing). Boxes
// accept any text; the window reads them as it likes.
//
// A window that opens or is shown puts the keyboard focus on its first box
// by itself: that, too, is the box gaining the focus (white on blue). Coming
// back to a window whose box still had the focus when the user went to
// another window is not: the box never lost it.
#pragma once

#include <QPointer>
#include <string>

#include "ui/controls.h"

namespace ui {

inline constexpr Rgb kEntryFocusText = kWhite;
inline constexpr Rgb kEntryFocusBack = kBlue;
inline constexpr Rgb kEntryNormalText = kBlack;
inline constexpr Rgb kEntryNormalBack = kWhite;

// The TextBox's own step hooks (onGotFocus, onKeyDown, onKeyPress,
// onLostFocus) belong to the entry box; a window uses the hooks below.
// onChange is the TextBox's own and is the window's to set.
class EntryBox : public TextBox {
 public:
  EntryBox(Container& parent, std::string name, std::string text, Twips place);
  ~EntryBox() override;

  // Enter (key press with character code 13): the window's action for the box.
  Handler onEnter;
  // Runs after the focus colours are set when the box gains focus.
  Handler onFocus;
  // Runs when the box loses focus, before its colours are restored.
  Handler onLeaving;
  // The window's leave action: runs after the colours are restored.
  Handler onLeave;

  // Ready to be typed over: the back colour is the focus blue.
  bool ready() const { return backColor() == kEntryFocusBack; }
  // Has the focus as the program sees it: from focus gained to focus lost.
  bool focused() const { return focused_; }

 private:
  friend class EntryWindowFocus;
  void focusGained();
  void keyDown(int keyCode);
  void keyPress(int charCode);
  void focusLost();
  void setNormalLook();

  bool focused_ = false;
  QPointer<QObject> windowFocus_;  // a child of the widget; deleted first by ~EntryBox
};

}  // namespace ui
