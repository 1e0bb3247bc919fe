#include "ui/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef PLEMVAR_XCB
#include <xcb/xcb.h>
#endif

#include "base/numtext.h"
#include "ui/held_keys.h"
#include "ui/style.h"

namespace ui {

namespace {
// A window closed keeps nothing drawn. Its own picture goes, and so do the
// button faces and frames the style has kept, in every look and size it drew
// them, for all windows: those still there draw theirs again when they next
// change. The memory so freed goes back to the system instead of staying with
// the allocator.
void LetDrawingsGo(QWidget& window) {
  if (QBackingStore* drawn = window.backingStore()) drawn->resize(QSize(1, 1));
  QPixmapCache::clear();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Until a window has drawn itself, the screen shows its ground colour where
// it stands. Left alone, an X window shows whatever stood there before (the
// window under it) from the moment it appears until the program has drawn it,
// which comes after the window's activation step has run (a whole dyno run
// for the dyno window).
void GroundUntilDrawn(WId window, const QColor& ground) {
#ifdef PLEMVAR_XCB
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  const uint32_t pixel = ground.rgb() & 0xffffffu;
  xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(window), XCB_CW_BACK_PIXEL,
                               &pixel);
#else
  (void)window;
  (void)ground;
#endif
}

std::vector<Form*>& allForms() {
  static std::vector<Form*> forms;
  return forms;
}
std::vector<std::function<void()>>& formSlots() {
  static std::vector<std::function<void()>> cleanups;
  return cleanups;
}
Form* g_active = nullptr;   // the program's window that was active last
// A window shown from code is the active one. On the way there the window
// manager may pass the focus through other windows (hiding one window hands
// the focus to the next, often the main window): until the shown window gets
// its own activation, or for a moment at most, activations of the others are
// not the user's and raise nothing.
Form* g_arriving = nullptr;
QElapsedTimer g_arrivingSince;
constexpr qint64 kArrivalMs = 1500;
std::string g_programFolder;

QColor ToQ(Rgb c) { return QColor(c.r, c.g, c.b); }

// Disabled captions in the classic dark grey: the platform's own disabled
// grey all but vanishes on the program's light-grey grounds.
void DarkGreyDisabledText(QPalette& pal) {
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, ToQ(kDarkGrey));
}
}  // namespace

// The top-level Qt widget of a Form: turns Qt's window events into the
// program's logical ones.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(Form* f) : form_(f) {}
  Form* form() const { return form_; }

  // Its native window, made if it has none yet. Made by create(), never by
  // asking winId(): asked for a handle it does not have yet, a window marks
  // itself native, and when it has an owner Qt then gives every widget of the
  // owner (its menu bar, its client area) an X window of its own, drawn apart
  // from the owner's one picture.
  WId nativeWindow() {
    if (!internalWinId()) create();
    return internalWinId();
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) form_->userActivated();
    return QWidget::event(e);
  }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    // A close request queued for a window that has since been closed (it
    // waits for its deletion) closes nothing and asks nothing.
    if (form_->window() == this) form_->userClose();
  }

 private:
  Form* form_;
};

// The client area: controls are placed on it; its size sets the twips scale
// of windows that scale with their size.
class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(Form* f) : form_(f) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    form_->relayout();
  }

 private:
  Form* form_;
};

// ---- Control ---------------------------------------------------------------

Control::Control(Container& parent, std::string name, Twips place)
    : name_(std::move(name)), form_(&parent.form()), parent_(&parent), place_(place) {}

Control::~Control() {
  if (form_) form_->unregisterControl(this);
  delete widget_.data();
}

// Balloon tips: the window is asked for the tip of the control under the
// pointer; the text is shown as plain text.
class TipFilter : public QObject {
 public:
  TipFilter(Form* f, std::string name, QObject* parent) : QObject(parent), form_(f), name_(std::move(name)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ToolTip) return false;
    auto* he = static_cast<QHelpEvent*>(e);
    std::string text;
    if (form_->balloonRequest(name_, text)) {
      QString html = QString::fromStdString(plemvar::CrToLf(text)).toHtmlEscaped().replace('\n', "<br>");
      QToolTip::showText(he->globalPos(), "<qt>" + html + "</qt>");
    } else {
      QToolTip::hideText();
    }
    return true;
  }

 private:
  Form* form_;
  std::string name_;
};

void Control::attach(QWidget* w) {
  widget_ = w;
  w->installEventFilter(new TipFilter(form_, name_, w));
  w->setParent(parent_->containerWidget());
  w->setObjectName(QString::fromStdString(name_));
  form_->registerControl(this);
  relayoutIfPlaced();
  // While the form holds its layout, the control gets its place when the
  // form lays out; marked as sized, show() skips measuring it for a size
  // that place would replace.
  if (form_->holdsLayout()) w->setAttribute(Qt::WA_Resized);
  w->show();
}

void Control::setVisible(bool v) {
  if (!widget_) return;
  const bool was = !widget_->isHidden();
  widget_->setVisible(v);
  if (v != was) visibleSet(v);
}
bool Control::visible() const { return widget_ && !widget_->isHidden(); }
void Control::setEnabled(bool e) {
  if (widget_) widget_->setEnabled(e);
}
bool Control::enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }
bool Control::responds() const { return widget_ && widget_->isEnabled() && form_->enabled(); }

void Control::setBackColor(Rgb c) {
  back_ = c;
  hasBack_ = true;
  applyColors();
}
void Control::setForeColor(Rgb c) {
  fore_ = c;
  hasFore_ = true;
  applyColors();
}

void Control::applyColors() {
  if (!widget_) return;
  QPalette pal = widget_->palette();
  if (hasBack_) {
    pal.setColor(QPalette::Window, ToQ(back_));
    pal.setColor(QPalette::Base, ToQ(back_));
    pal.setColor(QPalette::Button, ToQ(back_));
    DarkGreyDisabledText(pal);
    widget_->setAutoFillBackground(true);
  }
  if (hasFore_) {
    pal.setColor(QPalette::WindowText, ToQ(fore_));
    pal.setColor(QPalette::Text, ToQ(fore_));
    pal.setColor(QPalette::ButtonText, ToQ(fore_));
  }
  widget_->setPalette(pal);
}

void Control::move(Twips place) {
  place_ = place;
  relayoutIfPlaced();
}

void Control::relayoutIfPlaced() {
  if (!form_->holdsLayout()) relayout(form_->pxPerTwip());
}

void Control::relayout(double px) {
  if (!widget_) return;
  auto r = [px](int t) { return static_cast<int>(t * px + 0.5); };
  widget_->setGeometry(r(place_.left), r(place_.top), std::max(1, r(place_.width)), std::max(1, r(place_.height)));
  applyFont(form_->fontScale());
  placed();
}

namespace {
// One font object per face, size and weight, shared by every control that
// shows that type.
const QFont& SharedFont(bool mono, double points, bool bold) {
  struct Key {
    bool mono;
    double points;
    bool bold;
    bool operator==(const Key&) const = default;
  };
  static std::vector<std::pair<Key, QFont>> fonts;
  const Key key{mono, points, bold};
  for (const auto& [k, f] : fonts)
    if (k == key) return f;
  QFont f = mono ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
  f.setPointSizeF(points);
  f.setBold(bold);
  fonts.emplace_back(key, f);
  return fonts.back().second;
}
}  // namespace

void Control::applyFont(double scale) {
  if (!widget_) return;
  // The design sizes are those of a narrow sans-serif face; the faces found
  // here run wider, so they are set a little smaller to fit their places.
  constexpr double kFaceFit = 0.88;
  const double points = std::max(1.0, points_ * scale * kFaceFit);
  if (points == shownPoints_ && bold_ == shownBold_ && mono_ == shownMono_) return;
  shownPoints_ = points;
  shownBold_ = bold_;
  shownMono_ = mono_;
  widget_->setFont(SharedFont(mono_, points, bold_));
}

void Control::setFont(double points, bool bold) {
  points_ = points;
  bold_ = bold;
  if (!form_->holdsLayout()) applyFont(form_->fontScale());
}

void Control::setMonospace(bool on) {
  mono_ = on;
  if (!form_->holdsLayout()) applyFont(form_->fontScale());
}

void Control::bringToFront() {
  if (widget_) widget_->raise();
}
void Control::setFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

namespace {
constexpr const char* kNoFocusBack = "noFocusBack";
}

void Control::setNoFocusBack() {
  if (widget_) widget_->setProperty(kNoFocusBack, true);
}

// ---- Form ------------------------------------------------------------------

Form::Form(std::string name, std::string caption, int widthTwips, int heightTwips, Style style)
    : name_(std::move(name)), caption_(std::move(caption)), widthTwips_(widthTwips), heightTwips_(heightTwips),
      style_(style) {
  allForms().push_back(this);
}

Form::~Form() {
  Opening::formGone(this);
  auto& v = allForms();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  if (g_active == this) g_active = nullptr;
  if (g_arriving == this) g_arriving = nullptr;
  destroyWindow();
}

void Form::createWindow() {
  useProgramStyle();
  guardHeldKeys();
  auto* w = new FormWidget(this);
  root_ = w;
  appeared_ = false;
  sizePending_ = false;
  controlsBuilt_ = false;
  QObject::connect(w, &QObject::destroyed, [this] { windowGone(); });
  w->setWindowTitle(QString::fromStdString(caption_));
  Qt::WindowFlags flags = Qt::Window;
  if (style_.toolWindow) flags = Qt::Tool;
  if (style_.borderless) flags |= Qt::FramelessWindowHint;
  if (!style_.minMaxBoxes) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  w->setWindowFlags(flags);
  auto* layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new ClientWidget(this);
  layout->addWidget(client_, 1);
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, ToQ(back_));
  DarkGreyDisabledText(pal);
  client_->setPalette(pal);
  client_->setAutoFillBackground(true);
  int wpx = widthTwips_ / 15, hpx = heightTwips_ / 15;
  client_->setMinimumSize(style_.scaling == Scaling::Fixed ? QSize(wpx, hpx) : QSize(wpx / 2, hpx / 2));
  w->resize(wpx, hpx);
  if (style_.fixedBorder && !style_.maximized && style_.scaling == Scaling::Fixed) w->setFixedSize(wpx, hpx);
  if (style_.hasLeftTop) w->move(style_.left / 15, style_.top / 15);
  w->setEnabled(enabled_);
}

void Form::destroyWindow() {
  if (!root_) return;
  noteLeaving();
  releasePainting();
  loading_ = false;
  discardControls();
  controls_.clear();
  menuBar_ = nullptr;
  client_ = nullptr;
  shown_ = false;
  QWidget* w = root_.data();
  root_ = nullptr;
  w->disconnect(w, &QObject::destroyed, nullptr, nullptr);
  // A window hidden keeps its drawing: closed, it lets it go, whether it was
  // on the screen or not.
  const bool drawn = appeared_;
  w->hide();
  if (drawn) LetDrawingsGo(*w);
  w->deleteLater();
}

void Form::windowGone() {
  opening_.forget();
  root_ = nullptr;
  loading_ = false;
  discardControls();
  controls_.clear();
  menuBar_ = nullptr;
  client_ = nullptr;
  shown_ = false;
  if (g_active == this) g_active = nullptr;
  if (g_arriving == this) g_arriving = nullptr;
}

void Form::load() {
  if (root_) return;
  createWindow();
  if (!style_.controlsWhenShown) buildControls();
  onLoad();
}

// The controls are placed, given their type and pictures once, at the scale
// of the window as it will first be shown.
void Form::buildControls() {
  controlsBuilt_ = true;
  building_ = true;
  createControls();
  building_ = false;
  const QSize first = firstClientSize();
  if (!sizePending_) layOut(scaleFor(first));
}

// Lays out a window still waiting for its size before it is first painted,
// at the size it has then.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(Form* f, QObject* parent) : QObject(parent), form_(f) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Expose && form_->sizePending_ && form_->client_) {
      form_->sizePending_ = false;
      form_->layOut(form_->scaleFor(form_->client_->size()));
    }
    return false;
  }

 private:
  Form* form_;
};

QSize Form::firstClientSize() {
  if (style_.scaling != Scaling::FitWindow) return client_->size();
  QSize size(widthTwips_ / 15, heightTwips_ / 15);
  if (style_.maximized && !appeared_) {
    // A window that opens maximized fills the screen's free area, less its
    // frame where the platform already knows it.
    static_cast<FormWidget*>(root_.data())->nativeWindow();
    QScreen* screen = root_->screen() ? root_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      QWindow* window = root_->windowHandle();
      QMargins frame = window ? window->frameMargins() : QMargins();
      size = screen->availableGeometry().size().shrunkBy(frame);
      // A window manager tells the frame only once the window is on the
      // screen: the controls then wait for the maximized size (or the first
      // painting, whichever comes first) to be laid out once.
      if (window && frame.isNull() && !style_.borderless) {
        sizePending_ = true;
        window->installEventFilter(new ExposeWatch(this, window));
      }
    }
  }
  if (menuBar_) size.rheight() -= menuBar_->sizeHint().height();
  return size;
}

// Holds the painting of a window shown at a size it is about to lose (the
// window manager resizes it as it maps it) until it has another size, or for
// a moment at most once it is on the screen.
class PaintHold : public QObject {
 public:
  explicit PaintHold(QWidget* window)
      : QObject(window->windowHandle()), window_(window), heldSize_(window->size()) {
    window_->setUpdatesEnabled(false);
    parent()->installEventFilter(this);
  }
  // Lets the window paint again; `now` paints it at once (else the event
  // being delivered paints it).
  void release(bool now = false) {
    if (window_) {
      window_->setUpdatesEnabled(true);
      if (now && window_->isVisible()) window_->repaint();
    }
    window_ = nullptr;
    deleteLater();
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (!window_) return false;
    // Seen before Qt resizes the window and paints it at its new size (a
    // window just made may first be told the size it has).
    if (e->type() == QEvent::Resize && static_cast<QResizeEvent*>(e)->size() != heldSize_) release();
    if (e->type() == QEvent::Expose && !waiting_) {
      if (window_->size() != heldSize_) {
        release();  // it has its size already: the exposure paints it
      } else {
        // Its new size is on its way; should it never come, the window is
        // painted anyway.
        waiting_ = true;
        QTimer::singleShot(kLongestMs, this, [this] { release(true); });
      }
    }
    return false;
  }

 private:
  static constexpr int kLongestMs = 1000;
  QPointer<QWidget> window_;
  QSize heldSize_;
  bool waiting_ = false;
};

QSize Form::expectedMaximizedSize() const {
  if (maximizedSize_.isValid()) return maximizedSize_;
  // Never maximized yet: the screen's free area less the frame the window
  // manager gives the program's windows on the screen (none without a
  // window manager).
  if (!root_->screen()) return {};
  for (Form* f : allForms()) {
    QWindow* other = f != this && f->shown_ && f->root_ ? f->root_->windowHandle() : nullptr;
    if (other && !other->frameMargins().isNull())
      return root_->screen()->availableGeometry().size().shrunkBy(other->frameMargins());
  }
  return {};
}

void Form::holdPaintingUntilResized() {
  releasePainting();
  static_cast<FormWidget*>(root_.data())->nativeWindow();
  paintHold_ = new PaintHold(root_.data());
}

void Form::releasePainting() {
  if (paintHold_) static_cast<PaintHold*>(paintHold_.data())->release();
  paintHold_ = nullptr;
}

bool Form::loaded() const { return root_ != nullptr; }

void Form::show() {
  load();
  opening_.opened();
  if (!controlsBuilt_) buildControls();
  // A window with an owner stays above it (and goes with it); one without a
  // place of its own opens over the middle of its owner.
  if (owner_ && owner_->window() && root_->parentWidget() != owner_->window()) {
    root_->setParent(owner_->window(), root_->windowFlags());
    root_->setEnabled(enabled_);
    if (!style_.hasLeftTop) root_->move(owner_->window()->geometry().center() - root_->rect().center());
  }
  // Until it is shown drawn (a window shown again shows at once what it drew
  // before), its place shows its ground.
  GroundUntilDrawn(static_cast<FormWidget*>(root_.data())->nativeWindow(), ToQ(back_));
  // A window that opens maximized does so when it first appears; later
  // showings keep the size the user gave it and only bring it forward: one
  // that left the screen maximized comes back maximized.
  if ((style_.maximized && !appeared_) || (appeared_ && leftMaximized_)) {
    // The window manager gave it back its normal size while it was away
    // (and keeps that size as the one to restore), or it has its normal size
    // yet: the window manager maps it at that size and maximizes it at once.
    // Qt may see it on the screen before it sees the new size, and would
    // draw it small, then again maximized: it is drawn once it has its size.
    const QSize maximized = expectedMaximizedSize();
    if (maximized.isValid() && root_->size() != maximized) holdPaintingUntilResized();
    root_->showMaximized();
  } else {
    root_->show();
  }
  appeared_ = true;
  root_->raise();
  root_->activateWindow();
  shown_ = true;
  g_arriving = this;
  g_arrivingSince.start();
  if (g_active != this) {
    g_active = this;
    fireActivate();
  }
  requestPaint();
}

void Form::hide() {
  if (!root_) return;
  noteLeaving();
  releasePainting();
  // It keeps its drawing, however long it stays away: going back to it shows
  // it at once, whole (making room for a whole window's picture again costs
  // more than drawing it, and the ground shows meanwhile).
  root_->hide();
  shown_ = false;
  // A hidden window is no longer the active one: showing it again from code
  // activates it again.
  if (g_active == this) g_active = nullptr;
  if (g_arriving == this) g_arriving = nullptr;
  opening_.closed();
}

void Form::close() {
  destroyWindow();
  opening_.closed();
}

void Form::noteLeaving() {
  if (!root_->isVisible()) return;  // it left when it was hidden
  leftMaximized_ = root_->isMaximized();
  if (leftMaximized_) maximizedSize_ = root_->size();
}

void Form::setEnabled(bool e) {
  enabled_ = e;
  if (!root_) return;
  root_->setEnabled(e);
  // Qt disables the windows a window owns with it: they keep their own state.
  for (Form* f : allForms())
    if (f->root_ && f->root_->parentWidget() == root_.data()) f->root_->setEnabled(f->enabled_);
}

void Form::bringToFront() {
  if (root_) {
    root_->raise();
    root_->activateWindow();
  }
}

void Form::setBusy(bool busy) {
  busy_ = busy;
  if (!root_) return;
  if (busy) root_->setCursor(Qt::WaitCursor);
  else root_->unsetCursor();
}

void Form::setCaption(const std::string& caption) {
  caption_ = caption;
  if (root_) root_->setWindowTitle(QString::fromStdString(caption));
}

void Form::setBackColor(Rgb c) {
  back_ = c;
  if (client_) {
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, ToQ(c));
    DarkGreyDisabledText(pal);
    client_->setPalette(pal);
  }
}

void Form::fireActivate() {
  if (inActivate_) return;
  inActivate_ = true;
  onActivate();
  inActivate_ = false;
  requestPaint();
}

void Form::firePaint() {
  if (inPaint_) return;
  inPaint_ = true;
  onPaint();
  inPaint_ = false;
}

void Form::requestPaint() {
  if (!refillsOnPaint_ || !shown_ || paintQueued_ || !root_) return;
  paintQueued_ = true;
  QMetaObject::invokeMethod(
      root_.data(),
      [this] {
        paintQueued_ = false;
        if (shown_) firePaint();
      },
      Qt::QueuedConnection);
}

void Form::userActivated() {
  if (g_arriving) {
    if (g_arriving != this && g_arrivingSince.elapsed() < kArrivalMs) return;
    g_arriving = nullptr;
  }
  if (!shown_ || g_active == this) return;
  g_active = this;
  fireActivate();
}

void Form::userClose() {
  if (!onCloseRequest()) return;
  if (g_active == this) g_active = nullptr;
  if (g_arriving == this) g_arriving = nullptr;
  destroyWindow();
  opening_.closed();
}

void Form::modalClosed() {
  for (Form* f : allForms()) f->requestPaint();
}

QWidget* Form::containerWidget() const { return client_; }
QWidget* Form::window() const { return root_.data(); }

QMenuBar* Form::menuBar() {
  load();
  if (!menuBar_) {
    menuBar_ = new QMenuBar(root_.data());
    menuBar_->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(root_->layout())->insertWidget(0, menuBar_);
  }
  return menuBar_;
}

double Form::fontScale() const { return pxPerTwip_ * 15.0; }

bool Form::balloonRequest(const std::string& control, std::string& text) {
  if (!balloon_) return false;
  return balloon_(control, text);
}

void Form::registerControl(Control* c) { controls_.push_back(c); }
void Form::unregisterControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

double Form::scaleFor(QSize size) const {
  double px = 1.0 / 15.0;
  if (style_.scaling == Scaling::FitWindow && size.width() > 0 && size.height() > 0) {
    px = std::min(size.width() / static_cast<double>(widthTwips_), size.height() / static_cast<double>(heightTwips_));
    px = std::max(px, 1.0 / 30.0);
  }
  return px;
}

void Form::addControls(const std::function<void()>& build) {
  const std::size_t first = controls_.size();
  const bool outer = building_;
  building_ = true;
  build();
  building_ = outer;
  if (outer) return;
  for (std::size_t i = first; i < controls_.size(); ++i) controls_[i]->relayout(pxPerTwip_);
  for (std::size_t i = first; i < controls_.size(); ++i) controls_[i]->windowLaidOut();
}

void Form::layOut(double px) {
  pxPerTwip_ = px;
  for (Control* c : controls_) c->relayout(px);
  for (Control* c : controls_) c->windowLaidOut();
}

void Form::relayout() {
  if (!client_ || building_) return;
  // A window opening maximized first gets its normal size from Qt, then the
  // maximized one: it is laid out for the maximized size only.
  if (style_.maximized && root_->isMaximized() && root_->size() == QSize(widthTwips_ / 15, heightTwips_ / 15))
    return;
  double px = scaleFor(client_->size());
  if (px != pxPerTwip_ || sizePending_) {
    sizePending_ = false;
    layOut(px);
  }
}

// ---- The focus given back -----------------------------------------------------

namespace {
std::vector<Opening*>& openings() {
  static std::vector<Opening*> all;
  return all;
}
unsigned long long g_openings = 0;  // windows and frames opened so far

// The clicks running, innermost last: the control and its window.
struct Click {
  QPointer<QWidget> control;
  Form* form;
};
std::vector<Click> g_clicks;
// What went while a click ran: it gives the focus back when the outermost
// click is done.
std::vector<Opening*> g_gone;

// The program's window a widget stands in; null for none (a Qt dialog).
Form* FormOf(QWidget* w) {
  if (!w) return nullptr;
  auto* top = dynamic_cast<FormWidget*>(w->window());
  return top ? top->form() : nullptr;
}

bool TakesFocus(QWidget* w) {
  return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
         !w->property(kNoFocusBack).toBool();
}

// The innermost window or frame that remembers its opener and holds `w`.
Opening* HolderOf(QWidget* w) {
  for (; w; w = w->parentWidget())
    for (Opening* o : openings())
      if (o->self() == w) return o;
  return nullptr;
}
}  // namespace

QWidget* firstFocusIn(QWidget* area) {
  if (!area) return nullptr;
  for (QWidget* w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain()) {
    if (!area->isAncestorOf(w) || !TakesFocus(w)) continue;
    // A group of options is entered at its selected option, as Tab does.
    if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable() && !option->isChecked())
      if (QButtonGroup* group = option->group())
        if (QAbstractButton* selected = group->checkedButton(); selected && TakesFocus(selected)) return selected;
    return w;
  }
  return nullptr;
}

Opening::Opening(std::function<QWidget*()> self, bool frame) : self_(std::move(self)), frame_(frame) {
  openings().push_back(this);
}

Opening::~Opening() {
  auto& all = openings();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  std::erase(g_gone, this);
}

void Opening::formGone(Form* form) {
  for (Opening* o : openings())
    if (o->openerForm_ == form) o->openerForm_ = nullptr;
  for (Click& c : g_clicks)
    if (c.form == form) c.form = nullptr;
}

void Opening::opened() {
  if (order_) return;
  if (!g_clicks.empty()) {
    opener_ = g_clicks.back().control;
    openerForm_ = g_clicks.back().form;
  } else {
    opener_ = QApplication::focusWidget();
    openerForm_ = FormOf(opener_);
  }
  order_ = ++g_openings;
}

void Opening::closed() {
  if (!order_) return;
  order_ = 0;
  if (g_clicks.empty()) giveBack();
  else g_gone.push_back(this);
}

void Opening::giveBack() {
  QWidget* target = opener_;
  Form* form = openerForm_;
  // Opened while nothing had the focus: a frame leaves it in its window (a
  // window shown at start-up, nowhere).
  if (!target && !form && frame_ && self()) form = FormOf(self());
  // An opener gone with its window or frame: what opened that one, in turn.
  for (int hops = 0; hops < 16 && !TakesFocus(target); ++hops) {
    Opening* holder = target ? HolderOf(target) : form ? &form->opening_ : nullptr;
    if (!holder || holder == this || holder->open() || (!holder->opener_ && !holder->openerForm_)) break;
    target = holder->opener_;
    form = holder->openerForm_;
  }
  if (target) form = FormOf(target);
  QWidget* window = form ? form->window() : nullptr;
  if (!window || !window->isVisible()) return;
  // A frame still popped up over that window keeps the focus within it.
  const Opening* over = nullptr;
  for (const Opening* o : openings())
    if (o->frame_ && o->open() && o->self() && o->self()->window() == window && (!over || o->order_ > over->order_))
      over = o;
  if (over && !(target && over->self()->isAncestorOf(target)))
    if (QWidget* inside = firstFocusIn(over->self())) target = inside;
  if (!TakesFocus(target)) target = firstFocusIn(window);
  // Nothing in the window may have it: the window itself, where a key does
  // nothing (left without a focus, it would hand it to its first control).
  if (!target) target = form->containerWidget();
  if (target) target->setFocus(Qt::OtherFocusReason);
}

RunningClick::RunningClick(const Control& control) { g_clicks.push_back({control.widget(), &control.form()}); }

RunningClick::RunningClick() {
  QWidget* focus = QApplication::focusWidget();
  g_clicks.push_back({focus, FormOf(focus)});
}

RunningClick::~RunningClick() {
  g_clicks.pop_back();
  if (!g_clicks.empty()) return;
  // In the order they went (one gone meanwhile gives nothing back).
  auto gone = std::move(g_gone);
  g_gone.clear();
  for (Opening* opening : gone)
    if (std::find(openings().begin(), openings().end(), opening) != openings().end()) opening->giveBack();
}

std::string programFolder() {
  if (!g_programFolder.empty()) return g_programFolder;
  return QCoreApplication::applicationDirPath().toStdString();
}
void setProgramFolder(const std::string& folder) { g_programFolder = folder; }

void registerFormSlot(std::function<void()> destroy) { formSlots().push_back(std::move(destroy)); }

void endProgram(int code) { QCoreApplication::exit(code); }

void destroyAllForms() {
  auto cleanups = std::move(formSlots());
  formSlots().clear();
  for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it) (*it)();
  g_active = nullptr;
  g_arriving = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ui
