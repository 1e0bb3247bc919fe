// Tool windows stay above the main window under the window manager: one
// click on the maximized main window must not hide them behind it.
#include <QBackingStore>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QScreen>
#include <xcb/xcb.h>

#include <cstdlib>

#include "app/gui/deck_warning.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "e2e_test.h"
#include "pickers/gui/parts_pickers.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"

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

// The X windows inside a window of the program, as the X server holds them
// (asked on a connection of the test's own): their sizes, "" for none.
std::string XWindowsInside(QWidget* window) {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  std::string out;
  if (xcb_connection_has_error(x)) {
    xcb_disconnect(x);
    return "(no connection to the X server)";
  }
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, id), nullptr)) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, children[i]), nullptr);
      out += (out.empty() ? "" : ", ") +
             (g ? std::to_string(g->width) + "x" + std::to_string(g->height) : std::string("gone"));
      std::free(g);
    }
    std::free(tree);
  } else {
    out = "(no such X window)";
  }
  xcb_disconnect(x);
  return out;
}

// Every control is drawn by Qt inside its window's one X window. Showing a
// window that stands above the main window, each as the user opens it, gives
// neither the main window's controls (its menu bar, its client area) nor the
// shown window's an X window of their own.
TEST_F(DesktopTest, ShowingAWindowGivesNoControlAnXWindowOfItsOwn) {
  ChooseEveryPart();
  ASSERT_EQ(XWindowsInside(main()), "") << "the main window holds X windows before any other window shows";
  struct Opening {
    const char* what;
    std::function<void()> open;
    std::function<ui::Form&()> form;
    std::function<void()> close;
  };
  const Opening openings[] = {
      {"Camshaft Selector", [] { Choose(Form1().c().mnuCamSel); }, [] { return std::ref<ui::Form>(CamSelect()); },
       [] { CamSelect().btnCancel_Click(); }},
      {"Camshaft Cross Reference", [] { Choose(Form1().c().mnuCrossRef); },
       [] { return std::ref<ui::Form>(crossref()); }, [] { crossref().btnCancel_Click(); }},
      {"Camshaft Timing Toolkit", [] { Click(Form1().c().btnCamTime.widget()); },
       [] { return std::ref<ui::Form>(camtools()); }, [] { camtools().btnCancel_Click(); }},
      {"Machine Shop", [] { Click(Form1().c().btnCustom.widget()); }, [] { return std::ref<ui::Form>(ms()); },
       [] { ms().btnCustCancel_Click(); }},
      {"deck-height warning",
       [] {
         Form1().DECK = 8.0f;  // shorter than the short block
         Form1().CheckDeck();
       },
       [] { return std::ref<ui::Form>(warning()); },
       [] {
         Form1().DECK = 9.025f;
         warning().btnWarnOK_Click();
       }},
      {"Dyno Run", [] { Click(Form1().c().btnAnalGraph.widget()); }, [] { return std::ref<ui::Form>(analysis()); },
       [] { analysis().btnReturn_Click(); }},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.what);
    o.open();
    // A window closed rather than hidden is deleted: the guard sees that.
    const QPointer<QWidget> shown = o.form().window();
    ASSERT_TRUE(WaitSettled([&] { return OnScreen(shown); }, 300)) << "it did not come up";
    // Once made, they stay: the first window that makes them is the one named.
    ASSERT_EQ(XWindowsInside(main()), "") << "X windows inside the main window";
    EXPECT_EQ(XWindowsInside(shown), "") << "X windows inside the window shown";
    o.close();
    ASSERT_TRUE(WaitSettled([&] { return !OnScreen(shown) && active() == main(); }, 300)) << "it did not go";
    EXPECT_EQ(XWindowsInside(main()), "") << "X windows inside the main window once it went";
  }
}

// Counts the close requests that reach a window.
class CloseRequests : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) ++count;
    return false;
  }
};

// The deck-height warning has no close box, but the window manager asks it to
// close on Alt+F4 all the same. Only its OK takes it away: after the request
// has reached the program, the warning is still on screen and the main window
// still disabled; a real click on OK then enables the main window again.
TEST_F(DesktopTest, AltF4LeavesTheDeckWarningUntilItsOk) {
  ChooseEveryPart();
  Form1().DECK = 8.0f;  // shorter than the short block
  Form1().CheckDeck();
  const QPointer<QWidget> shown = warning().window();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(shown) && active() == shown; }, 300))
      << "the warning did not come up: " << WindowState(shown) << "; active: " << WindowState(active());
  ASSERT_FALSE(main()->isEnabled());
  // Alt+F4 closes the window the window manager holds active, which it may
  // note a moment after the program has seen the warning take the focus.
  const auto wmActive = [] {
    const QString said = RunTool("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    bool ok = false;
    const qulonglong id = said.section('#', 1).trimmed().section(',', 0, 0).toULongLong(&ok, 16);
    return ok ? id : 0;
  };
  ASSERT_TRUE(WaitUntil([&] { return wmActive() == shown->winId(); }))
      << "the window manager never held the warning active: " << std::hex << wmActive();
  CloseRequests requests;
  shown->windowHandle()->installEventFilter(&requests);
  Key("alt+F4");
  ASSERT_TRUE(WaitUntil([&] { return requests.count > 0; }))
      << "the close request never came; the warning " << std::hex << shown->winId() << ", active: "
      << WindowState(active()) << "; the window manager's: " << wmActive();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(shown); }, 300)) << "the warning: " << WindowState(shown);
  EXPECT_TRUE(warning().loaded());
  EXPECT_FALSE(main()->isEnabled());
  Click(warning().c()->btnWarnOK.widget());
  ASSERT_TRUE(WaitSettled([&] { return !OnScreen(shown) && main()->isEnabled() && active() == main(); }, 300))
      << "the warning: " << WindowState(shown) << "; the main window "
      << (main()->isEnabled() ? "enabled" : "disabled") << "; active: " << WindowState(active());
  EXPECT_FALSE(warning().loaded());
  // The main window answers again: its File menu opens.
  QMenuBar* bar = Form1().menuBar();
  QMenu* file = bar->actions().value(0) ? bar->actions().value(0)->menu() : nullptr;
  ASSERT_NE(file, nullptr);
  Click(bar, bar->actionGeometry(file->menuAction()).center());
  EXPECT_TRUE(WaitUntil([&] { return OnScreen(file); })) << "the File menu did not open";
  Key("Escape");
  EXPECT_TRUE(WaitUntil([&] { return !file->isVisible(); }));
}


// With the keyboard alone: Tab from a picker's row to its "OK" and Enter
// stores the rod; its length too long for the deck brings up the deck-height
// warning, whose "OK" the keypad's Enter presses.
TEST_F(DesktopTest, TabToOkAndEnterPressesIt) {
  ChooseEveryPart();
  Form1().DECK = 8.0f;  // shorter than the short block with any rod
  CatalogPicker& rods = Form1().pickers().rods();
  Click(Form1().c().btnRods.widget());
  ASSERT_TRUE(WaitSettled([&] { return rods.frame.visible() && active() == main(); }, 300))
      << "the rods picker did not come up";
  auto* list = qobject_cast<QListWidget*>(rods.list.widget());
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 0);
  Click(list->viewport(), list->visualItemRect(list->item(0)).center());
  ASSERT_TRUE(WaitUntil([&] { return rods.list.listIndex() == 0 && QApplication::focusWidget() == list; }))
      << "the click did not highlight the first row";
  ASSERT_TRUE(TabTo(rods.ok.widget())) << "Tab never reached OK";
  Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return ui::formExists<DeckWarningWindow>() && warning().shown(); }))
      << "Enter did not press OK: the picker " << (rods.frame.visible() ? "stayed" : "went");
  EXPECT_FALSE(rods.frame.visible());
  const QPointer<QWidget> shown = warning().window();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(shown) && active() == shown; }, 300))
      << "the warning did not come up: " << WindowState(shown) << "; active: " << WindowState(active());
  ASSERT_TRUE(TabTo(warning().c()->btnWarnOK.widget())) << "Tab never reached the warning's OK";
  Key("KP_Enter");
  ASSERT_TRUE(WaitSettled([&] { return !OnScreen(shown) && main()->isEnabled() && active() == main(); }, 300))
      << "the keypad's Enter did not press OK: the warning " << WindowState(shown) << "; active: "
      << WindowState(active());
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
// draws it, every time: it kept its drawing while away.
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
      // Away from the screen it keeps its picture, to be whole at once when
      // it comes back.
      EXPECT_EQ(tool->backingStore()->size(), seen.size()) << "it let its picture go while away";
    }
  }
  QApplication::setCursorFlashTime(flash);
}

}  // namespace
}  // namespace e2e
