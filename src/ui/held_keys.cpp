#include "ui/held_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <unordered_map>
#ifdef PLEMVAR_XCB
#include <xcb/xcb.h>
#endif

namespace ui {
namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Return or Enter with a modifier that makes it another key than a press of
// the button (the keypad's own flag is no such modifier).
bool Modified(const QKeyEvent* k) {
  return (k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// Whether the X server holds the key of an X key event down now. An X
// server repeats a held key as a release and a press together, and Qt marks
// them as repeats only when it happens to read both at once: a release while
// the key is still down is one of those repeats. Unknown (false) off X and
// for events that came from no key (a test's, a program's own).
bool StillDownOnX(const QKeyEvent* k) {
#ifdef PLEMVAR_XCB
  const quint32 code = k->nativeScanCode();
  if (code == 0 || code > 255) return false;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  xcb_query_keymap_reply_t* keys = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
  const bool down = keys && (keys->keys[code / 8] & (1u << (code % 8)));
  std::free(keys);
  return down;
#else
  (void)k;
  return false;
#endif
}

// Watches every key event of the program before any control sees it. A key
// event is judged where it is first delivered, to the control with the
// focus; Qt then hands an event that control leaves to its parents, and
// those deliveries pass as judged.
class HeldKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // The window's own delivery comes first and forwards the same event to
    // the control with the focus: the control's delivery is the one judged.
    if (!watched->isWidgetType()) {
      judged_ = nullptr;
      return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    if (e == judged_ && judgedAt_ && w != judgedAt_ && w->isAncestorOf(judgedAt_)) {
      judgedAt_ = w;
      return false;
    }
    judged_ = nullptr;
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    // Tab moves the focus on its press, and a held Tab goes on moving it.
    // The modifiers act on nothing alone (a key pressed with them reads them
    // from its own event).
    switch (key) {
      case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta:
      case Qt::Key_Alt: case Qt::Key_AltGr: case 0: case Qt::Key_unknown:
        return pass(e, w);
      default: break;
    }
    auto held = held_.find(key);
    if (type == QEvent::KeyPress) {
      // An X server's repeat comes with the time of the repeat's release.
      const bool repeat = k->isAutoRepeat() ||
                          (held != held_.end() && k->nativeScanCode() != 0 && k->timestamp() == held->second.releasedAt);
      if (!repeat) {
        // A fresh press: whatever was held before was let go where the
        // program did not see it.
        held_[key] = Held{w, 0};
        if (IsEnter(key) && Modified(k) && qobject_cast<QAbstractButton*>(w)) return swallow(k);
        return pass(e, w);
      }
      const bool here = held != held_.end() && held->second.at == w;
      if (!here || IsEnter(key)) return swallow(k);
      return pass(e, w);
    }
    // A release: the repeat's own goes nowhere (a button would take it for
    // the end of a press); the last one only to where the key was pressed.
    if (k->isAutoRepeat() || StillDownOnX(k)) {
      if (held != held_.end()) held->second.releasedAt = k->timestamp();
      return swallow(k);
    }
    const bool here = held != held_.end() && held->second.at == w;
    if (held != held_.end()) held_.erase(held);
    return here ? pass(e, w) : swallow(k);
  }

 private:
  bool pass(QEvent* e, QWidget* w) {
    judged_ = e;
    judgedAt_ = w;
    return false;
  }
  static bool swallow(QKeyEvent* k) {
    k->accept();
    return true;
  }

  struct Held {
    QPointer<QWidget> at;     // the control the key's press went to
    quint64 releasedAt = 0;   // the time of its last repeat's release
  };
  std::unordered_map<int, Held> held_;
  // The event last let through, and the control it has reached.
  const QEvent* judged_ = nullptr;
  QPointer<QWidget> judgedAt_;
};

}  // namespace

void guardHeldKeys() {
  static QPointer<HeldKeys> guard;
  if (guard || !qApp) return;
  guard = new HeldKeys(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace ui
