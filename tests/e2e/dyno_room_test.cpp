// The Dyno Room button shows "Dyno Run" again after its Return: from the
// moment the window stands on the screen, it never shows another window's
// content inside its frame, though its run is made while it comes up.
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <set>

#include "dyno/gui/analysis.h"
#include "e2e_test.h"
#include "reference_engine.h"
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
  reference::SetRunInputs(Form1());
  reference::SetMakers(Form1());
  Form1().UpdateSum();
  Form1().frmEnable();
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
    const auto foreign = std::count_if(seen.begin(), seen.end(), [&](const screenwatch::Sample& s) {
      return s.look.viewable && s.look.sharesABandWith(before);
    });
    // A reading is taken about every 50 microseconds. A window that comes up
    // showing the one beneath it does so for thousands of microseconds (over a
    // hundred readings); a few stray readings, far shorter than any frame a
    // screen shows, are let pass.
    EXPECT_LE(foreign, 20) << "Dyno Run stood on the screen showing the main window inside it (" << foreign << " of "
                           << viewable << " readings)";
  }
}

}  // namespace
}  // namespace e2e
