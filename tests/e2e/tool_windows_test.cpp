// Tool windows stay above the main window under the window manager: one
// click on the maximized main window must not hide them behind it.
#include <QBackingStore>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "e2e_test.h"

using namespace plemvar;

namespace e2e {
namespace {

// A point of the main window with nothing to click on (its background or a
// frame's), outside `tool`; in the main window's coordinates.
QPoint QuietSpot(QWidget* tool) {
  QWidget* w = DesktopTest::mainWindow();
  for (int y = w->height() - 20; y > 40; y -= 40)
    for (int x = w->width() - 20; x > 20; x -= 40) {
      const QPoint g = w->mapToGlobal(QPoint(x, y));
      QWidget* at = QApplication::widgetAt(g);
      if (!at || at->window() != w || tool->frameGeometry().contains(g)) continue;
      if (at == Form1().containerWidget() || qobject_cast<QGroupBox*>(at)) return {x, y};
    }
  return {-1, -1};
}

// One click on the maximized main window leaves the tool window above it.
TEST_F(DesktopTest, ToolWindowsStayAboveTheMainWindow) {
  ChooseEngine("SB Chevy - small journal", " 227/227   470/470   107/107   107    H ", "Ultradyne");
  ASSERT_TRUE(main()->isMaximized());
  struct Tool {
    ui::MenuItem* item;
    ui::Form& form;
  };
  for (const Tool& t : {Tool{Form1().c().mnuCamSel, CamSelect()}, Tool{Form1().c().mnuCrossRef, crossref()}}) {
    SCOPED_TRACE(t.form.caption());
    Choose(t.item);
    QWidget* tool = t.form.window();
    ASSERT_TRUE(WaitSettled([&] { return OnScreen(tool) && active() == tool; }, 200)) << "it did not come up";
    const QPoint spot = QuietSpot(tool);
    ASSERT_GE(spot.x(), 0) << "no quiet spot on the main window";
    Click(main(), spot);
    ASSERT_TRUE(WaitSettled([&] { return active() == main(); }, 300)) << "the click did not activate the main window";
    const QList<unsigned long> order = Stacking();
    const qsizetype below = order.indexOf(main()->winId()), above = order.indexOf(tool->winId());
    ASSERT_GE(below, 0);
    EXPECT_TRUE(OnScreen(tool));
    EXPECT_GT(above, below) << "the tool window went behind the main window";
    t.form.hide();
    ASSERT_TRUE(WaitSettled([&] { return !OnScreen(tool) && active() == main(); }, 200));
  }
}

// A tool window opened again from the menu is on the screen whole, as it
// draws it: when the user comes back to it at once (it kept its drawing), and
// after it stayed away long enough to keep nothing drawn.
TEST_F(DesktopTest, ToolWindowsShownAgainAreDrawnWhole) {
  ChooseEngine("SB Chevy - small journal", " 227/227   470/470   107/107   107    H ", "Ultradyne");
  // A steady text cursor: the pictures compared do not depend on its blink.
  const int flash = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  struct Tool {
    ui::MenuItem* item;
    ui::Form& form;
    std::function<ui::Button&()> cancel;
  };
  const Tool tools[] = {
      {Form1().c().mnuCamSel, CamSelect(), [] { return std::ref(CamSelect().c()->btnCancel); }},
      {Form1().c().mnuCrossRef, crossref(), [] { return std::ref(crossref().c()->btnCancel); }},
  };
  for (const Tool& t : tools) {
    SCOPED_TRACE(t.form.caption());
    for (int opening = 1; opening <= 3; ++opening) {
      SCOPED_TRACE("opening " + std::to_string(opening));
      Choose(t.item);
      QWidget* tool = t.form.window();
      ASSERT_TRUE(WaitSettled([&] { return OnScreen(tool) && active() == tool; }, 400)) << "it did not come up";
      const QImage seen = tool->screen()->grabWindow(tool->winId()).toImage();
      ASSERT_FALSE(seen.isNull());
      EXPECT_EQ(seen, tool->grab().toImage().convertToFormat(seen.format())) << "the screen does not show it whole";
      Click(t.cancel().widget());
      ASSERT_TRUE(WaitSettled([&] { return !OnScreen(tool) && active() == main(); }, 300)) << "Cancel did not hide it";
      if (opening == 2) {
        // Put away for good.
        WaitUntil([&] { return tool->backingStore()->size().width() <= 1; }, ui::putAwayDelayMs() + 30000);
        EXPECT_LE(tool->backingStore()->size().width(), 1) << "it keeps its picture while away";
      }
    }
  }
  QApplication::setCursorFlashTime(flash);
}

}  // namespace
}  // namespace e2e
