#include "ui/entry_box.h"

#include <QEvent>
#include <QFocusEvent>

namespace ui {

// The focus the window system gives a box when its window is shown or
// activated. The text box's own steps leave it out (a message box closing
// over the window must not count as a new focus); for an entry box it counts
// once: when the box did not have the focus yet, as when a window opens with
// the focus on its first box.
class EntryWindowFocus : public QObject {
 public:
  EntryWindowFocus(EntryBox* box, QObject* parent) : QObject(parent), box_(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason && !box_->focused_)
      box_->gotFocus();
    return false;
  }

 private:
  EntryBox* box_;
};

EntryBox::EntryBox(Container& parent, std::string name, std::string text, Twips place)
    : TextBox(parent, std::move(name), std::move(text), place) {
  onGotFocus = [this] { focusGained(); };
  onKeyDown = [this](int code) { keyDown(code); };
  onKeyPress = [this](int ch) { keyPress(ch); };
  onLostFocus = [this] { focusLost(); };
  windowFocus_ = new EntryWindowFocus(this, widget());
  widget()->installEventFilter(windowFocus_);
}

// The widget outlives this object for a moment: no step of ours may run.
EntryBox::~EntryBox() { delete windowFocus_.data(); }

void EntryBox::setNormalLook() {
  setForeColor(kEntryNormalText);
  setBackColor(kEntryNormalBack);
}

void EntryBox::focusGained() {
  focused_ = true;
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
  focused_ = false;
  if (onLeaving) onLeaving();
  setNormalLook();
  if (onLeave) onLeave();
}

}  // namespace ui
