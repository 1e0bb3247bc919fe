// Windows opened and shown again come on the screen once, at the size they
// will keep, and are painted once: "Dyno Run" is maximized from the moment
// it is mapped (shown again after its Return or its close box, though the
// window manager gave it back its normal size while it was away), unless
// the user took it out of maximized; the tool windows likewise.
#include <QPaintEvent>
#include <QPointer>
#include <QWindow>
#include <xcb/xcb.h>

#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "e2e_test.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"
#include "size_watch.h"

// Sizes in failure messages as width x height.
static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

using namespace plemvar;

namespace e2e {
namespace {

// Watches one opening of a form's window: the X server's maps and sizes of
// its X window (from its making, when the opening makes it anew), and the
// paint events of its widgets, counting those that paint its whole client
// area.
class OpeningWatch : public QObject {
 public:
  explicit OpeningWatch(ui::Form& form) : form_(form) {
    qApp->installEventFilter(this);
    if (QWidget* w = form_.window(); w && w->internalWinId())
      sizes_.watch(static_cast<xcb_window_t>(w->internalWinId()));
  }
  ~OpeningWatch() override { qApp->removeEventFilter(this); }

  bool ok() const { return sizes_.ok(); }
  int paints = 0, wholePaints = 0;
  // What the X server did to the window so far.
  std::vector<sizewatch::Change> changes() {
    for (const sizewatch::Change& c : sizes_.read()) changes_.push_back(c);
    return changes_;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    QWidget* window = form_.window();
    if (!window) return false;
    if (e->type() == QEvent::PlatformSurface && o == window->windowHandle() &&
        static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
      sizes_.watch(static_cast<xcb_window_t>(window->windowHandle()->winId()));
    } else if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window) {
      ++paints;
      QWidget* client = form_.containerWidget();
      // Parts covered by controls that fill their own ground are left out
      // of the client area's region; a whole painting spans all of it.
      if (o == client && static_cast<QPaintEvent*>(e)->region().boundingRect() == client->rect()) ++wholePaints;
    }
    return false;
  }

 private:
  ui::Form& form_;
  sizewatch::SizeWatch sizes_;
  std::vector<sizewatch::Change> changes_;
};

// Opens a form's window with `open` and checks that it came on the screen,
// active, mapped once at the size it keeps, and painted whole once. Returns
// the window's size (its client area's, in X pixels).
QSize OpensOnce(ui::Form& form, const std::function<void()>& open) {
  OpeningWatch watch(form);
  EXPECT_TRUE(watch.ok()) << "no second connection to the X server";
  open();
  QWidget* window = form.window();
  const bool up = WaitSettled([&] { return OnScreen(window) && QApplication::activeWindow() == window; }, 400, 30000);
  EXPECT_TRUE(up) << "it did not come up";
  if (!up) return {};
  const std::vector<sizewatch::Change> changes = watch.changes();
  const std::string seen = sizewatch::SizeWatch::Text(changes);
  const auto map = std::find_if(changes.begin(), changes.end(),
                                [](const sizewatch::Change& c) { return c.kind == sizewatch::Change::Map; });
  EXPECT_NE(map, changes.end()) << "the X server never mapped it: " << seen;
  if (map == changes.end()) return {};
  EXPECT_EQ(std::count_if(changes.begin(), changes.end(),
                          [](const sizewatch::Change& c) { return c.kind != sizewatch::Change::Size; }),
            1)
      << "mapped or unmapped more than once: " << seen;
  EXPECT_EQ(changes.back(), *map) << "its size changed after it was mapped: " << seen;
  EXPECT_EQ(QSize(map->width, map->height), window->size()) << "the X window's size is not the window's: " << seen;
  EXPECT_EQ(watch.wholePaints, 1) << "its whole client area painted " << watch.wholePaints << " times (" << watch.paints
                                  << " paint events in all); the X window: " << seen;
  return QSize(map->width, map->height);
}

// The size a maximized window has (its client area): the screen's free area
// less the frame the window manager gives it.
QSize MaximizedSize(QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  const QSize margins(frame.width() - client.width(), frame.height() - client.height());
  return window->screen()->availableGeometry().size() - margins;
}

// A double click on the title bar, as a user takes a window out of maximized
// or puts it back (openbox's default binding).
void DoubleClickTitle(QWidget* window) {
  const QRect frame = window->frameGeometry();
  const int titleY = frame.top() + std::max(1, (window->geometry().top() - frame.top()) / 2);
  RunTool("xdotool", {"mousemove", QString::number(frame.center().x()), QString::number(titleY), "click", "--repeat",
                      "2", "--delay", "80", "1"});
}

// "Dyno Run" opened with the Dyno Room button, then shown again with it
// after its Return, after its close box, after the user took it out of
// maximized and sized it, and after the user maximized it again: each time
// it comes on the screen at once at the size it shows, painted once,
// maximized unless the user left it otherwise.
TEST_F(DesktopTest, DynoRunShownAgainMapsOnceAtItsSize) {
  ChooseEveryPart();
  QWidget* button = Form1().c().btnAnalGraph.widget();
  const auto dynoRoom = [&] { Click(button); };
  const QSize full = OpensOnce(analysis(), dynoRoom);
  ASSERT_TRUE(analysis().window()->isMaximized()) << "it did not open maximized";
  ASSERT_EQ(full, MaximizedSize(analysis().window()));
  const auto away = [&](const char* how) {
    QWidget* dyno = analysis().window();
    if (std::string(how) == "close box") {
      // The window manager asks the window it holds active to close.
      ASSERT_TRUE(WaitUntil([&] {
        return RunTool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).contains(QString::number(dyno->winId(), 16));
      })) << "the window manager never held Dyno Run active";
      Key("alt+F4");
      ASSERT_TRUE(WaitSettled([&] { return !analysis().loaded() && active() == main(); }, 400, 30000))
          << "the close box did not close it";
    } else {
      Click(analysis().c().btnReturn.widget());
      ASSERT_TRUE(WaitSettled([&] { return !OnScreen(dyno) && active() == main(); }, 400, 30000))
          << "Return did not hide it";
    }
  };
  for (int again = 1; again <= 3; ++again) {
    for (const char* how : {"Return", "close box"}) {
      SCOPED_TRACE(std::string("shown again after its ") + how + ", " + std::to_string(again));
      away(how);
      if (HasFatalFailure()) return;
      EXPECT_EQ(OpensOnce(analysis(), dynoRoom), full);
      EXPECT_TRUE(analysis().window()->isMaximized());
    }
  }
  // The user takes it out of maximized and gives it a size of their own: it
  // comes back at that size.
  QWidget* dyno = analysis().window();
  DoubleClickTitle(dyno);
  ASSERT_TRUE(WaitSettled([&] { return !dyno->isMaximized() && dyno->size() != full; }, 400, 30000))
      << "the double click on the title bar did not take it out of maximized";
  const QSize users(900, 600);
  RunTool("xdotool", {"windowsize", QString::number(dyno->winId()), QString::number(users.width()),
                      QString::number(users.height())});
  ASSERT_TRUE(WaitSettled([&] { return dyno->size() == users; }, 400, 30000)) << "it did not take the user's size";
  {
    SCOPED_TRACE("shown again after Return, at the user's size");
    away("Return");
    if (HasFatalFailure()) return;
    EXPECT_EQ(OpensOnce(analysis(), dynoRoom), users);
    EXPECT_FALSE(dyno->isMaximized());
  }
  // Maximized again by the user, it comes back maximized.
  DoubleClickTitle(dyno);
  ASSERT_TRUE(WaitSettled([&] { return dyno->isMaximized() && dyno->size() == full; }, 400, 30000))
      << "the double click on the title bar did not maximize it again";
  {
    SCOPED_TRACE("shown again after Return, maximized again by the user");
    away("Return");
    if (HasFatalFailure()) return;
    EXPECT_EQ(OpensOnce(analysis(), dynoRoom), full);
    EXPECT_TRUE(dyno->isMaximized());
  }
}

// The tool windows opened again, as the user opens them from the main
// window and leaves them with their Cancel: each comes on the screen once at
// its size and is painted once.
TEST_F(DesktopTest, ToolWindowsShownAgainMapOnceAndPaintOnce) {
  ChooseEveryPart();
  struct Tool {
    const char* what;
    std::function<void()> open;
    std::function<ui::Form&()> form;
    std::function<ui::Button&()> cancel;
  };
  const Tool tools[] = {
      {"Camshaft Selector", [] { Choose(Form1().c().mnuCamSel); }, [] { return std::ref<ui::Form>(CamSelect()); },
       [] { return std::ref(CamSelect().c()->btnCancel); }},
      {"Camshaft Cross Reference", [] { Choose(Form1().c().mnuCrossRef); },
       [] { return std::ref<ui::Form>(crossref()); }, [] { return std::ref(crossref().c()->btnCancel); }},
      {"Camshaft Timing Toolkit", [] { Click(Form1().c().btnCamTime.widget()); },
       [] { return std::ref<ui::Form>(camtools()); }, [] { return std::ref(camtools().c()->btnCancel); }},
      {"Machine Shop", [] { Click(Form1().c().btnCustom.widget()); }, [] { return std::ref<ui::Form>(ms()); },
       [] { return std::ref(ms().c()->btnCustCancel); }},
  };
  for (const Tool& t : tools) {
    QSize first;
    for (int opening = 1; opening <= 3; ++opening) {
      SCOPED_TRACE(std::string(t.what) + ", opening " + std::to_string(opening));
      const QSize size = OpensOnce(t.form(), t.open);
      if (opening == 1) first = size;
      EXPECT_EQ(size, first) << "it came back at another size";
      // Its Cancel may close it rather than hide it: the guard sees that.
      const QPointer<QWidget> window = t.form().window();
      Click(t.cancel().widget());
      ASSERT_TRUE(WaitSettled([&] { return !OnScreen(window) && active() == main(); }, 300))
          << "Cancel did not take it away";
    }
  }
}

}  // namespace
}  // namespace e2e
