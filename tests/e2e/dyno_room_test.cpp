// The Dyno Room button shows "Dyno Run" again after its Return: from the
// moment the window stands on the screen, it never shows another window's
// content inside its frame, though its run is made while it comes up.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <thread>

#include "dyno/gui/analysis.h"
#include "e2e_test.h"
#include "screen_watch.h"

using namespace plemvar;

namespace e2e {
namespace {

// Rows of the screen inside `area` where `screen` shows the most different
// colours (one row from each third of the area), one pixel high: there the
// window under a new one cannot be taken for a plain ground.
std::vector<screenwatch::Band> BusyRows(const QImage& screen, QRect area) {
  std::vector<screenwatch::Band> rows;
  for (int third = 0; third < 3; ++third) {
    int best = area.top() + area.height() * third / 3, most = 0;
    for (int y = area.top() + area.height() * third / 3; y < area.top() + area.height() * (third + 1) / 3; ++y) {
      std::set<QRgb> colours;
      for (int x = area.left(); x <= area.right(); ++x) colours.insert(screen.pixel(x, y));
      if (static_cast<int>(colours.size()) > most) {
        most = static_cast<int>(colours.size());
        best = y;
      }
    }
    rows.push_back({area.left(), best, area.width(), 1});
  }
  return rows;
}

// With every part chosen, the Dyno Room button, "Return", and the button
// again, three times over: a thread of the test reads rows of the screen
// where "Dyno Run" stands, all the while the window comes up.
TEST_F(DesktopTest, DynoRunShownAgainShowsNoOtherWindow) {
  ChooseEveryPart();
  QWidget* button = Form1().c().btnAnalGraph.widget();
  Click(button);
  QWidget* dyno = analysis().window();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(dyno) && active() == dyno; }, 400, 30000)) << "Dyno Run did not come up";
  screenwatch::ScreenWatch watch;
  ASSERT_TRUE(watch.ok()) << "no second connection to the X server";
  const QRect client(dyno->mapToGlobal(QPoint(0, 0)), dyno->size());
  const QRect frame = dyno->frameGeometry();
  for (int again = 1; again <= 3; ++again) {
    SCOPED_TRACE("shown again " + std::to_string(again));
    Click(analysis().c().btnReturn.widget());
    ASSERT_TRUE(WaitSettled([&] { return !OnScreen(dyno) && active() == main(); }, 400, 30000))
        << "Return did not hide it";
    const QImage under = main()->screen()->grabWindow(0).toImage();
    watch.setBands(static_cast<xcb_window_t>(dyno->winId()), {frame.left(), frame.top() + 2, frame.width(), 1},
                   BusyRows(under, client));
    const screenwatch::Look before = watch.look();
    watch.start();
    Click(button);
    const bool up = WaitSettled([&] { return OnScreen(dyno) && active() == dyno; }, 400, 30000);
    const std::vector<screenwatch::Sample> seen = watch.stop();
    ASSERT_TRUE(up) << "Dyno Run did not come up again";
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.back().look.body, before.body) << "Dyno Run does not cover the rows watched";
    const auto viewable = std::count_if(seen.begin(), seen.end(), [](const auto& s) { return s.look.viewable; });
    ASSERT_GT(viewable, 0) << "the watch never saw Dyno Run on the screen";
    // Each reading stands for the screen until the next one. Readings that
    // saw the main window inside Dyno Run may come (a band read while the
    // server was changing it), but together they must cover less than one
    // frame of a screen (16 ms at 60 frames a second): nothing a user sees.
    double foreignMs = 0;
    int foreign = 0;
    for (std::size_t i = 0; i + 1 < seen.size(); ++i)
      if (seen[i].look.viewable && seen[i].look.sharesABandWith(before)) {
        foreignMs += std::chrono::duration<double, std::milli>(seen[i + 1].at - seen[i].at).count();
        ++foreign;
      }
    EXPECT_LT(foreignMs, 16.0) << "Dyno Run stood on the screen showing the main window inside it for " << foreignMs
                               << " ms (" << foreign << " of " << viewable << " readings)";
  }
}

// A window whose activation holds the program until the test has read the
// screen, as the dyno run holds it while "Dyno Run" comes up: meanwhile the
// program draws nothing, and the screen shows what the window shows before
// it is drawn.
class SlowToDraw : public ui::Form {
 public:
  SlowToDraw() : ui::Form("slowToDraw", "Slow to draw", 4800, 3600, Style{}) { setBackColor(ui::kYellow); }
  std::function<void()> duringActivate;

 protected:
  void onActivate() override {
    if (duringActivate) duringActivate();
  }
};

// A reply of libxcb, freed with it.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

// Whether a window stacked above `window`, or above one of the windows that
// hold it (the window manager's frame), is on the screen over part of `area`
// (`window`'s place on the screen): asked while the server is grabbed.
bool Covered(xcb_connection_t* x, xcb_window_t window, const QRect& area) {
  for (xcb_window_t w = window;;) {
    auto up = Own(xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr));
    if (!up) return true;
    if (up->parent == XCB_NONE) return false;  // the root window: nothing above it
    auto siblings = Own(xcb_query_tree_reply(x, xcb_query_tree(x, up->parent), nullptr));
    auto origin = Own(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, up->parent, up->root, 0, 0),
                                                      nullptr));
    if (!siblings || !origin) return true;
    const xcb_window_t* children = xcb_query_tree_children(siblings.get());
    const int count = xcb_query_tree_children_length(siblings.get());
    // Bottom to top: those after `w` stand above it.
    for (int i = std::find(children, children + count, w) - children + 1; i < count; ++i) {
      auto a = Own(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr));
      if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE || a->_class == XCB_WINDOW_CLASS_INPUT_ONLY) continue;
      auto g = Own(xcb_get_geometry_reply(x, xcb_get_geometry(x, children[i]), nullptr));
      if (g && area.intersects(QRect(origin->dst_x + g->x, origin->dst_y + g->y, g->width + 2 * g->border_width,
                                     g->height + 2 * g->border_width)))
        return true;
    }
    w = up->parent;
  }
}

// What the screen shows inside `window` once the window manager has put it
// on the screen, read on a connection of the test's own: "" when every pixel
// is `ground`, else what differs. The window manager may map a window below
// the others and raise it a moment later: until then the window is not on
// the screen, though mapped (and the server reads a window's covered parts
// as black, never giving away another window's pixels). The screen is read
// once nothing covers the window, in one grab of the server with the look
// at what stands above it.
std::string NotGround(xcb_window_t window, ui::Rgb ground) {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  std::string out = "the window manager never put it on the screen";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
  QRect area;
  Reply<xcb_get_image_reply_t> image = Own<xcb_get_image_reply_t>(nullptr);
  bool read = false;
  while (!xcb_connection_has_error(x) && !read && std::chrono::steady_clock::now() < deadline) {
    xcb_grab_server(x);
    auto a = Own(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    auto g = Own(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    auto at = g ? Own(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, g->root, 0, 0),
                                                      nullptr))
                : Own<xcb_translate_coordinates_reply_t>(nullptr);
    if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && g && at) {
      area = QRect(at->dst_x, at->dst_y, g->width, g->height);
      if (Covered(x, window, area)) {
        out = "it never stood on the screen uncovered";
      } else {
        read = true;
        image = Own(xcb_get_image_reply(x,
                                        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, g->root, area.x(), area.y(),
                                                      area.width(), area.height(), ~0u),
                                        nullptr));
      }
    }
    xcb_ungrab_server(x);
    xcb_flush(x);
    if (!read) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (read && (!image || image->depth != 24 ||
               xcb_get_image_data_length(image.get()) != area.width() * area.height() * 4)) {
    out = "its pixels could not be read as 24-bit colours";
  } else if (read) {
    out.clear();
    const uint32_t want = static_cast<uint32_t>(ground.r << 16 | ground.g << 8 | ground.b);
    const uint8_t* data = xcb_get_image_data(image.get());
    int other = 0;
    for (int i = 0; i < area.width() * area.height(); ++i) {
      uint32_t pixel;
      std::memcpy(&pixel, data + 4 * i, 4);
      pixel &= 0xffffffu;
      if (pixel != want && other++ == 0) {
        char first[64];
        std::snprintf(first, sizeof first, "#%06x at %d,%d", pixel, i % area.width(), i / area.width());
        out = first;
      }
    }
    if (other)
      out = std::to_string(other) + " of " + std::to_string(area.width() * area.height()) + " pixels, the first " + out;
  }
  xcb_disconnect(x);
  return out;
}

// Until a window is drawn, the first time and when shown again, the screen
// shows its ground colour where it stands: neither black nor what stood there
// before.
TEST_F(DesktopTest, AWindowShowsItsGroundUntilItIsDrawn) {
  SlowToDraw& w = ui::formInstance<SlowToDraw>();
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_TRUE(x11 && x11->connection()) << "not on an X server";
  std::string seen;
  bool held = false;
  w.duringActivate = [&] {
    held = true;
    // The program's requests so far (the window's ground, its mapping) reach
    // the server; nothing is drawn until the activation returns.
    xcb_flush(x11->connection());
    seen = NotGround(static_cast<xcb_window_t>(w.window()->winId()), ui::kYellow);
  };
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing == 1 ? "first showing" : "shown again");
    held = false;
    seen = "not read";
    w.show();
    ASSERT_TRUE(held) << "its activation did not run";
    EXPECT_EQ(seen, "") << "not its ground on the screen before it is drawn";
    ASSERT_TRUE(WaitSettled([&] { return OnScreen(w.window()) && active() == w.window(); }, 200));
    w.hide();
    ASSERT_TRUE(WaitSettled([&] { return !OnScreen(w.window()) && active() == main(); }, 200));
  }
}

}  // namespace
}  // namespace e2e
