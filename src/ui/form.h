// Windows and controls of the program, placed in twips (1440 to the inch).
//
// A Form is one of the program's windows: created on first touch (its load
// step runs without showing it), shown modeless, hidden (keeping what it
// drew, so it is whole at once when shown again), closed (controls and
// drawing discarded, rebuilt as designed at the next show, the window's own
// values kept), enabled or disabled as a whole, with its own hourglass
// pointer.
// Activate and Paint are logical events raised by this layer, never by Qt's
// paintEvent: Activate when the window is shown from code or the user comes
// back to it from another of the program's windows; Paint (queued, never
// nested, dropped while hidden) when it is shown, activated or uncovered by
// one of the program's own message boxes or dialogs.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/color.h"

class QWidget;
class QMenuBar;

namespace ui {

class Form;
class Control;

// The focus given back. A window shown from code, and a frame that pops up
// over its window's other controls, remember what opened them: the control
// whose click showed them, else the control that had the focus. When they
// go, the focus goes back to that control once the click that took them away
// has run its course (the states it sets decide who can take the focus), so
// the next key acts where the person left off, never on whatever control
// comes next. Where that control cannot take the focus (disabled, hidden,
// gone with its own window), the focus follows what opened that window or
// frame in turn. A frame still popped up over the window keeps the focus
// within itself. Failing all that, the window's first control that may have
// it gets it, else the window itself (a key then does nothing). Controls
// marked setNoFocusBack never get it back.
class Opening {
 public:
  // `self`: the window or frame, whichever widget it has at the time.
  explicit Opening(std::function<QWidget*()> self, bool frame);
  ~Opening();
  Opening(const Opening&) = delete;
  Opening& operator=(const Opening&) = delete;

  // It was shown: what opened it is noted (nothing when it was open).
  void opened();
  // It went: the focus goes back (nothing when it was not open).
  void closed();
  // It went with its window, giving nothing back.
  void forget() { order_ = 0; }
  bool open() const { return order_ != 0; }
  QWidget* self() const { return self_(); }

  // The window `form` is being deleted: nothing refers to it any more.
  static void formGone(Form* form);

 private:
  void giveBack();
  std::function<QWidget*()> self_;
  bool frame_;
  QPointer<QWidget> opener_;
  Form* openerForm_ = nullptr;     // the window the opener stood in
  unsigned long long order_ = 0;  // when it opened; 0 while it is not open
  friend class RunningClick;
};

// While it lives, a user's click on `control` runs: what the click shows was
// opened by the control, and the focus goes back from what it hides when the
// outermost click is done. Without a control (a menu's entry), what the click
// shows was opened by the control that has the focus.
class RunningClick {
 public:
  explicit RunningClick(const Control& control);
  RunningClick();
  ~RunningClick();
  RunningClick(const RunningClick&) = delete;
  RunningClick& operator=(const RunningClick&) = delete;
};

// The first control inside `area` in Tab order that can take the focus (an
// option group at its selected option); null for none.
QWidget* firstFocusIn(QWidget* area);

struct Twips {
  int left = 0, top = 0, width = 0, height = 0;
};

// A control or window that holds controls.
class Container {
 public:
  virtual ~Container() = default;
  virtual QWidget* containerWidget() const = 0;
  virtual Form& form() = 0;
};

// What every control shares. The control owns its Qt widget.
class Control {
 public:
  Control(Container& parent, std::string name, Twips place);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Form& form() const { return *form_; }

  // The control's own Visible and Enabled, independent of its window's state.
  void setVisible(bool v);
  bool visible() const;
  void setEnabled(bool e);
  bool enabled() const;
  // Enabled here and in every container up to the window (what a click needs).
  bool responds() const;

  void setBackColor(Rgb c);
  Rgb backColor() const { return back_; }
  void setForeColor(Rgb c);
  Rgb foreColor() const { return fore_; }

  void move(Twips place);
  const Twips& place() const { return place_; }
  void bringToFront();
  void setFocus();
  // The focus is never given back to this control when a window or frame
  // goes away: its click throws work away or prints (see Opening).
  void setNoFocusBack();

  // Type: points at the design size (scaled with the window), bold, and a
  // fixed-pitch face for rows whose columns must line up.
  void setFont(double points, bool bold = false);
  void setMonospace(bool on);

  QWidget* widget() const { return widget_; }
  void relayout(double pxPerTwip);
  // Places the control at its window's scale unless the window is still
  // building its controls (it lays them all out once when it is done).
  void relayoutIfPlaced();

 protected:
  void attach(QWidget* w);  // called by each control's constructor
  void applyColors();
  virtual void applyFont(double scale);
  // Runs after the control has been placed or scaled.
  virtual void placed() {}
  // Runs when setVisible has shown or hidden the control.
  virtual void visibleSet(bool shown) { (void)shown; }
  // Runs when the window has laid out all its controls (a control that
  // follows another one's place or type).
  virtual void windowLaidOut() {}
  friend class Form;

 private:
  std::string name_;
  Form* form_;
  Container* parent_;
  Twips place_;
  QPointer<QWidget> widget_;
  Rgb back_{}, fore_{kBlack};
  bool hasBack_ = false, hasFore_ = false;
  double points_ = 8.25;
  bool bold_ = false, mono_ = false;
  // The type last given to the widget (none yet: size 0).
  double shownPoints_ = 0;
  bool shownBold_ = false, shownMono_ = false;
};

class Form : public Container {
 public:
  enum class Scaling { Fixed, FitWindow };
  struct Style {
    bool fixedBorder = true;      // no resizing by the user
    bool minMaxBoxes = true;
    bool borderless = false;      // no title bar and no close box
    bool toolWindow = false;      // not in the taskbar, stays above its owner
    bool maximized = false;       // opens maximized
    Scaling scaling = Scaling::Fixed;
    bool hasLeftTop = false;      // placed at `left`, `top` (twips on the screen)
    int left = 0, top = 0;
    // The controls are built when the window is first shown, not when it is
    // loaded (a window loaded hidden at start-up).
    bool controlsWhenShown = false;
  };

  Form(std::string name, std::string caption, int widthTwips, int heightTwips, Style style);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Creates the window and its controls if needed and runs the load step.
  void load();
  bool loaded() const;
  void show();
  void hide();
  // Discards the controls; the window's own values stay.
  void close();
  bool shown() const { return shown_; }

  void setEnabled(bool e);
  bool enabled() const { return enabled_; }
  void bringToFront();
  void setBusy(bool busy);
  bool busy() const { return busy_; }
  void setCaption(const std::string& caption);
  const std::string& caption() const { return caption_; }
  void setBackColor(Rgb c);
  Rgb backColor() const { return back_; }
  // The window this one stays above (and goes with); set before the first
  // show. A window without a place of its own opens over its owner's middle.
  void setOwner(Form* owner) { owner_ = owner; }

  // Logical events, also fired directly by tests.
  void fireActivate();
  void firePaint();
  // Queues a Paint when the window refills on Paint and is shown.
  void requestPaint();
  // The user came back to this window from another (Qt's activation). The
  // window manager's activations on the way to a window just shown from code
  // are not the user's and raise nothing.
  void userActivated();
  // The user pressed the close box.
  void userClose();

  // Raised by the layer after one of the program's own modal boxes closed.
  static void modalClosed();

  QWidget* containerWidget() const override;
  Form& form() override { return *this; }
  QWidget* window() const;
  QMenuBar* menuBar();
  double pxPerTwip() const { return pxPerTwip_; }
  double fontScale() const;

  // Balloon tips: asked with the name of the control under the pointer;
  // returns true with the tip's text to show one.
  using BalloonHandler = std::function<bool(const std::string& control, std::string& text)>;
  void setBalloonHandler(BalloonHandler h) { balloon_ = std::move(h); }
  bool balloonRequest(const std::string& control, std::string& text);

  void registerControl(Control* c);
  void unregisterControl(Control* c);
  // Lays the controls out again when the window's scale changed.
  void relayout();
  // True while the controls wait to be laid out together: while the window
  // builds them, and while a window opening maximized waits for its size
  // where the platform cannot tell it beforehand.
  bool holdsLayout() const { return building_ || sizePending_; }
  // Builds controls after the window was loaded (parts of it made when first
  // needed), laying out each of them once.
  void addControls(const std::function<void()>& build);

 protected:
  // Builds the controls as designed; called at every (re)creation.
  virtual void createControls() {}
  // Destroys the controls (the window object stays).
  virtual void discardControls() {}
  virtual void onLoad() {}
  virtual void onActivate() {}
  virtual void onPaint() {}
  // Return false to refuse a close by the close box.
  virtual bool onCloseRequest() { return true; }
  // The window refills on Paint: only such windows get Paint events.
  void setRefillsOnPaint(bool on) { refillsOnPaint_ = on; }

 private:
  void createWindow();
  void destroyWindow();
  // Builds the controls and lays them out once.
  void buildControls();
  // The scale for a client area of `size`.
  double scaleFor(QSize size) const;
  // The client area the window will have when it is first shown.
  QSize firstClientSize();
  // Lays out every control at `px`.
  void layOut(double px);
  // The Qt window went with the window it stands above.
  void windowGone();
  // Notes whether the window leaving the screen is maximized, and its size.
  void noteLeaving();
  // The size a window shown maximized will have, when it can be told.
  QSize expectedMaximizedSize() const;
  // Paints the window only once the window manager has resized it.
  void holdPaintingUntilResized();
  void releasePainting();

  std::string name_, caption_;
  int widthTwips_, heightTwips_;
  Style style_;
  // The window is ours to delete, but a tool window also goes when the Qt
  // window it stands above is deleted: the guard sees that.
  QPointer<QWidget> root_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<Control*> controls_;
  double pxPerTwip_ = 1.0 / 15.0;
  bool shown_ = false, enabled_ = true, busy_ = false;
  bool inActivate_ = false, inPaint_ = false, paintQueued_ = false, refillsOnPaint_ = false;
  bool loading_ = false;
  bool building_ = false;
  bool sizePending_ = false;
  bool controlsBuilt_ = false;
  friend class ExposeWatch;
  bool appeared_ = false;  // shown at least once since the window was created
  // Maximized when it last left the screen (hidden or closed), and its size
  // then: a window manager gives a window it no longer shows its normal size.
  bool leftMaximized_ = false;
  QSize maximizedSize_;
  QPointer<QObject> paintHold_;
  Rgb back_ = kGrey;
  Form* owner_ = nullptr;
  Opening opening_{[this] { return root_.data(); }, false};
  BalloonHandler balloon_;
  friend class FormWidget;
  friend class Opening;
};

// The program's folder (pictures and engine files lie beside the program).
std::string programFolder();
void setProgramFolder(const std::string& folder);  // tests

// Destroys every window (tests between cases, and the program's end).
void destroyAllForms();

// Ends the program: the event loop returns `code` at once. The other windows
// end with it without any step of theirs (no close event is sent to them).
void endProgram(int code = 0);
// Registers a window-creating accessor's cleanup; used by FormSlot.
void registerFormSlot(std::function<void()> destroy);

template <typename T>
struct FormSlot {
  static inline T* instance = nullptr;
};

// One window object of the program, created on first touch with its load step.
template <typename T>
T& formInstance() {
  if (!FormSlot<T>::instance) {
    FormSlot<T>::instance = new T();
    registerFormSlot([] {
      T* t = FormSlot<T>::instance;
      FormSlot<T>::instance = nullptr;
      delete t;
    });
    FormSlot<T>::instance->load();
  }
  return *FormSlot<T>::instance;
}

// True when the window object exists (without creating it).
template <typename T>
bool formExists() {
  return FormSlot<T>::instance != nullptr;
}

}  // namespace ui
