// The focus stays where a person working with the keyboard expects it: a
// picker opened from its picture takes it, gives it back to that picture when
// it goes, and a warning comes up with its OK focused.
#include <QDialog>
#include <QTimer>

#include "app/gui/deck_warning.h"
#include "dyno/gui/analysis.h"
#include "e2e_test.h"
#include "shop/gui/machine_shop.h"
#include "pickers/gui/parts_pickers.h"
#include "pickers/row_readers.h"

using namespace plemvar;

namespace e2e {
namespace {

// The control with the focus, by name, for a test that waited in vain.
std::string Focused() {
  QWidget* f = QApplication::focusWidget();
  if (!f) return "nothing";
  return "\"" + f->objectName().toStdString() + "\" (a " + f->metaObject()->className() + " of \"" +
         f->window()->windowTitle().toStdString() + "\")";
}

// Every modal box or dialog that comes up is noted and closed: a key that
// reached a wrong button (an engine family, Print) fails the test instead of
// leaving it waiting on the box.
class StrayBoxes {
 public:
  StrayBoxes() {
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        seen += " \"" + box->windowTitle().toStdString() + "\"";
        box->reject();
      }
    });
    timer_.start();
  }
  std::string seen;

 private:
  QTimer timer_;
};

bool HasFocus(QWidget* w) { return QApplication::focusWidget() == w; }

// Presses Tab until `target` has the focus; false when it never gets it.
bool TabTo(QWidget* target) {
  for (int tabs = 0; tabs < 40 && !HasFocus(target); ++tabs) {
    QWidget* before = QApplication::focusWidget();
    Key("Tab");
    if (!WaitUntil([&] { return QApplication::focusWidget() != before; })) return false;
  }
  return HasFocus(target);
}

// Opened from its picture, the carburetor picker has the focus on its list:
// a row picked with the space bar, Tab to OK and Enter store it, and the
// focus is back on the carburetor picture. The next Enter opens the picker
// again (it neither asks to abandon the engine nor opens the Print dialog);
// its Cancel gives the focus back the same way. The rods picker's OK with a
// rod too long for the deck brings up the deck-height warning with its OK
// focused: Enter at once takes it away, and the focus is back on the rods
// picture.
TEST_F(DesktopTest, PickersGiveTheFocusBackToTheirPictureAndWarningsOpenOnTheirOk) {
  StrayBoxes boxes;
  ChooseEveryPart();
  MainWindow& m = Form1();
  MainWindow::Controls& k = m.c();
  CatalogPicker& carb = m.pickers().carb();
  QWidget* carbs = k.btnCarbs.widget();
  QWidget* list = carb.list.widget();

  Click(carbs);
  ASSERT_TRUE(WaitSettled([&] { return carb.frame.visible() && active() == main() && HasFocus(list); }, 300))
      << "the picker did not come up with the focus on its list; the focus is on " << Focused();
  Key("space");
  ASSERT_TRUE(WaitUntil([&] { return carb.list.listIndex() >= 0; })) << "Space highlighted no row";
  const std::string row = carb.list.text();
  Key("Tab");
  ASSERT_TRUE(WaitUntil([&] { return HasFocus(carb.ok.widget()); })) << "Tab went to " << Focused();
  m.CARBCFM = 0;
  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return !carb.frame.visible() && active() == main(); }, 300))
      << "Enter did not press OK; the focus is on " << Focused();
  EXPECT_EQ(m.CARBCFM, ReadCarbRow(row).CARBCFM) << "the highlighted row was not stored";
  EXPECT_TRUE(HasFocus(carbs)) << "the focus went to " << Focused();

  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return carb.frame.visible() && HasFocus(list); }, 300))
      << "Enter did not open the carburetors again; the focus is on " << Focused() << "; boxes:" << boxes.seen;
  EXPECT_EQ(m.BORE, 4.0f) << "the engine was thrown away";
  Key("Tab");
  Key("Tab");
  ASSERT_TRUE(WaitUntil([&] { return HasFocus(carb.cancel.widget()); })) << "Tab went to " << Focused();
  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return !carb.frame.visible() && HasFocus(carbs); }, 300))
      << "Cancel: the focus went to " << Focused();

  m.DECK = 8.0f;  // shorter than the short block with any rod
  CatalogPicker& rods = m.pickers().rods();
  Click(k.btnRods.widget());
  ASSERT_TRUE(WaitSettled([&] { return rods.frame.visible() && HasFocus(rods.list.widget()); }, 300))
      << "the rods picker did not come up with the focus on its list; the focus is on " << Focused();
  Key("space");
  ASSERT_TRUE(WaitUntil([&] { return rods.list.listIndex() >= 0; })) << "Space highlighted no row";
  Key("Tab");
  ASSERT_TRUE(WaitUntil([&] { return HasFocus(rods.ok.widget()); })) << "Tab went to " << Focused();
  Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return ui::formExists<DeckWarningWindow>() && warning().shown(); }))
      << "Enter did not press OK";
  const QPointer<QWidget> shown = warning().window();
  QWidget* ok = warning().c()->btnWarnOK.widget();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(shown) && active() == shown && HasFocus(ok); }, 300))
      << "the warning did not come up with its OK focused: " << WindowState(shown) << "; the focus is on "
      << Focused();
  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return !OnScreen(shown) && main()->isEnabled() && active() == main(); }, 300))
      << "Enter did not take the warning away: " << WindowState(shown) << "; the focus is on " << Focused();
  EXPECT_TRUE(HasFocus(k.btnRods.widget())) << "the focus went to " << Focused();
  EXPECT_EQ(boxes.seen, "") << "boxes came up";
}

// The Machine Shop's OK pressed with Enter, its deck too short for the short
// block, brings up both warnings: the deck-height warning with its OK
// focused, and behind it the valve-clearance warning in the main window. Each
// Enter takes one away and reaches nothing else: the deck-height warning
// hands the focus to the valve-clearance warning's OK, which gives it back to
// the calipers that opened the shop.
TEST_F(DesktopTest, MachineShopsWarningsComeUpOnTheirOk) {
  StrayBoxes boxes;
  ChooseEveryPart();
  MainWindow& m = Form1();
  MainWindow::Controls& k = m.c();
  m.DECK = 8.0f;  // the shop writes it back as it shows it
  Click(k.btnCustom.widget());
  QWidget* shop = ms().window();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(shop) && active() == shop; }, 300))
      << "the Machine Shop did not come up: " << WindowState(shop);
  ASSERT_TRUE(TabTo(ms().c()->btnCustOK.widget())) << "Tab never reached OK; the focus is on " << Focused();
  Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return ui::formExists<DeckWarningWindow>() && warning().shown(); }))
      << "Enter did not press OK";
  ASSERT_TRUE(k.frmWarnCollide.visible()) << "the valve-clearance warning did not come up";
  const QPointer<QWidget> shown = warning().window();
  QWidget* deckOk = warning().c()->btnWarnOK.widget();
  ASSERT_TRUE(WaitSettled([&] { return OnScreen(shown) && active() == shown && HasFocus(deckOk); }, 300))
      << "the deck-height warning did not come up with its OK focused: " << WindowState(shown)
      << "; the focus is on " << Focused();
  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return !OnScreen(shown) && main()->isEnabled() && active() == main(); }, 300))
      << "Enter did not take the deck-height warning away: " << WindowState(shown) << "; the focus is on "
      << Focused();
  EXPECT_TRUE(k.frmWarnCollide.visible());
  ASSERT_TRUE(HasFocus(k.btnWarnCollide.widget())) << "the focus went to " << Focused();
  Key("Return");
  ASSERT_TRUE(WaitSettled([&] { return !k.frmWarnCollide.visible() && HasFocus(k.btnCustom.widget()); }, 300))
      << "the valve-clearance warning " << (k.frmWarnCollide.visible() ? "stayed" : "went")
      << "; the focus is on " << Focused();
  EXPECT_EQ(boxes.seen, "") << "boxes came up";
}

// "Dyno Run"'s Return pressed with Enter: the maximized window goes, and the
// focus is back on the Dyno Room button, so the next Enter runs the engine
// again (it neither asks to abandon it nor opens the Print dialog).
TEST_F(DesktopTest, DynoRunGivesTheFocusBackToTheDynoRoom) {
  StrayBoxes boxes;
  ChooseEveryPart();
  QWidget* room = Form1().c().btnAnalGraph.widget();
  Click(room);
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    QWidget* dyno = analysis().window();
    ASSERT_TRUE(WaitSettled([&] { return OnScreen(dyno) && active() == dyno; }, 300))
        << "Dyno Run did not come up: " << WindowState(dyno) << "; boxes:" << boxes.seen;
    ASSERT_TRUE(TabTo(analysis().c().btnReturn.widget())) << "Tab never reached Return; the focus is on " << Focused();
    Key("Return");
    ASSERT_TRUE(WaitSettled([&] { return !OnScreen(dyno) && active() == main() && HasFocus(room); }, 300))
        << "Dyno Run: " << WindowState(dyno) << "; the focus is on " << Focused();
    if (opening == 1) Key("Return");
  }
  EXPECT_EQ(boxes.seen, "") << "boxes came up";
}

}  // namespace
}  // namespace e2e
