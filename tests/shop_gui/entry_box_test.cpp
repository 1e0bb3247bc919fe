#include "ui/entry_box.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "gui_test.h"
#include "entry_typing.h"

namespace {

// A window holding one entry box with "268", recording what its window hooks see.
class EntryHost : public ui::Form {
 public:
  EntryHost() : ui::Form("entryhost", "Entry", 3000, 1500, ui::Form::Style{}) {}
  ~EntryHost() override { box.reset(); }

  std::unique_ptr<ui::EntryBox> box;
  std::vector<std::string> events;

 protected:
  void createControls() override {
    box = std::make_unique<ui::EntryBox>(*this, "txtTest", "268", ui::Twips{120, 120, 1200, 285});
    box->onChange = [this] { events.push_back("change:" + box->text()); };
    box->onEnter = [this] { events.push_back("enter:" + box->text()); };
    box->onFocus = [this] { events.push_back(std::string("focus:") + (box->ready() ? "blue" : "?")); };
    box->onLeaving = [this] { events.push_back(std::string("leaving:") + (box->ready() ? "blue" : "white")); };
    box->onLeave = [this] { events.push_back(std::string("leave:") + (box->ready() ? "blue" : "white")); };
  }
  void discardControls() override { box.reset(); }
};

class ShopEntryBox : public GuiTest {
 protected:
  EntryHost& host() { return ui::formInstance<EntryHost>(); }
  ui::EntryBox& box() { return *host().box; }
  void expectNormalLook() {
    EXPECT_FALSE(box().ready());
    EXPECT_EQ(box().foreColor(), ui::kBlack);
    EXPECT_EQ(box().backColor(), ui::kWhite);
  }
};

TEST_F(ShopEntryBox, FirstKeyClearsUnlessItMovesTheCaretOrIsShiftOrTab) {
  struct Case {
    const char* what;
    int first;      // key code of the first key
    char firstCh;   // its character, if it types one
    const char* after;  // the text once the first key and then "5" are in
  };
  const Case cases[] = {
      {"digit", '2', '2', "25"},
      {"letter", 'A', 'A', "A5"},
      {"period", 190, '.', ".5"},
      {"Right", 39, 0, "2685"},
      {"Left", 37, 0, "2658"},
      {"Shift", 16, 0, "2685"},
      {"Tab", 9, 0, "2685"},
      {"Backspace", 8, 0, "5"},
      {"Delete", 46, 0, "5"},
      {"Home", 36, 0, "5"},
      {"End", 35, 0, "5"},
      {"Up", 38, 0, "5"},
      {"Down", 40, 0, "5"},
      {"F1", 112, 0, "5"},
      {"Space", 32, ' ', " 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box().setText("268");
    box().gotFocus();
    EXPECT_TRUE(box().ready());
    EXPECT_EQ(box().foreColor(), ui::kWhite);
    EXPECT_EQ(box().backColor(), ui::kBlue);
    box().pressKey(c.first, c.firstCh);
    expectNormalLook();
    // Only the first key is special: the next one edits in place.
    box().pressKey('5', '5');
    EXPECT_EQ(box().text(), c.after);
    box().lostFocus();
  }
}

TEST_F(ShopEntryBox, TypingOverAndEditingInPlace) {
  box().gotFocus();
  entrytyping::Keys(box(), "272");
  EXPECT_EQ(box().text(), "272");
  // Letters are accepted as they are.
  box().gotFocus();
  entrytyping::Keys(box(), "12AB");
  EXPECT_EQ(box().text(), "12AB");
  // Before the box ever had the focus no key is special.
  host().close();
  host().load();
  EXPECT_FALSE(box().ready());
  box().pressKey('5', '5');
  EXPECT_EQ(box().text(), "2685");
}

TEST_F(ShopEntryBox, EnterAsFirstKeyEmptiesTheBoxThenRunsTheAction) {
  box().gotFocus();
  host().events.clear();
  box().pressKey(13);
  EXPECT_EQ(host().events, (std::vector<std::string>{"change:", "enter:"}));
  expectNormalLook();
  // Enter after typing runs the action on the typed text and types nothing.
  entrytyping::Keys(box(), "12");
  host().events.clear();
  box().pressKey(13);
  EXPECT_EQ(host().events, (std::vector<std::string>{"enter:12"}));
  EXPECT_EQ(box().text(), "12");
}

TEST_F(ShopEntryBox, LeavingRestoresTheColoursBeforeTheLeaveAction) {
  host().events.clear();
  box().gotFocus();
  box().lostFocus();
  EXPECT_EQ(host().events, (std::vector<std::string>{"focus:blue", "leaving:blue", "leave:white"}));
  EXPECT_EQ(box().text(), "268");
  expectNormalLook();
}

// A window shown with the focus on the box: the box has gained the focus, so
// the first key types over the text.
TEST_F(ShopEntryBox, AWindowShownWithItsFocusOnTheBoxGivesItTheFocusLook) {
  host().show();
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box().widget()) << "offscreen focus works";
  EXPECT_TRUE(box().ready());
  EXPECT_TRUE(box().focused());
  EXPECT_EQ(host().events, (std::vector<std::string>{"focus:blue"}));
  entrytyping::Keys(box(), "5");
  EXPECT_EQ(box().text(), "5");
}

TEST_F(ShopEntryBox, ChangesMadeByCodeAreReported) {
  host().events.clear();
  box().setText("99");
  box().setText("99");  // no change, no report
  box().setText("");
  EXPECT_EQ(host().events, (std::vector<std::string>{"change:99", "change:"}));
}

}  // namespace

// ---- Through Qt's own focus and key events -----------------------------------

namespace {

// Two entry boxes, "268" and "260", in tab order.
class TwoBoxHost : public ui::Form {
 public:
  TwoBoxHost() : ui::Form("twoboxes", "Entry", 3000, 1500, ui::Form::Style{}) {}
  ~TwoBoxHost() override { discardControls(); }
  std::unique_ptr<ui::EntryBox> first, second;

 protected:
  void createControls() override {
    first = std::make_unique<ui::EntryBox>(*this, "txtFirst", "268", ui::Twips{120, 120, 1200, 285});
    second = std::make_unique<ui::EntryBox>(*this, "txtSecond", "260", ui::Twips{120, 600, 1200, 285});
  }
  void discardControls() override {
    second.reset();
    first.reset();
  }
};

class ShopEntryBoxEvents : public GuiTest {
 protected:
  TwoBoxHost& host() { return ui::formInstance<TwoBoxHost>(); }
  QWidget* first() { return host().first->widget(); }
  QWidget* second() { return host().second->widget(); }
  void SetUp() override {
    GuiTest::SetUp();
    host().show();
    QApplication::setActiveWindow(host().window());
    processEvents();
    first()->setFocus(Qt::MouseFocusReason);
    processEvents();
  }
  // Shift held for a capital: Shift down, the capital, Shift up.
  static void ShiftedKey(QWidget* w, char capital) {
    QTest::keyPress(w, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(w, capital, Qt::ShiftModifier);
    QTest::keyRelease(w, Qt::Key_Shift);
    QCoreApplication::processEvents();
  }
};

}  // namespace

TEST_F(ShopEntryBoxEvents, TabIntoABoxThenShiftKeepsTheTextForTheCapital) {
  ASSERT_EQ(QApplication::focusWidget(), first()) << "offscreen focus works";
  QTest::keyClick(first(), Qt::Key_Tab);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), second());
  EXPECT_TRUE(host().second->ready());
  ShiftedKey(second(), 'A');
  EXPECT_EQ(host().second->text(), "260A");
  EXPECT_FALSE(host().second->ready());
  // Backtab to the first box: a digit first replaces its text.
  QTest::keyClick(second(), Qt::Key_Backtab, Qt::ShiftModifier);
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), first());
  EXPECT_TRUE(host().first->ready());
  QTest::keyClicks(first(), "72");
  processEvents();
  EXPECT_EQ(host().first->text(), "72");
}

TEST_F(ShopEntryBoxEvents, ClickIntoABoxThenLeftEditsInPlace) {
  ASSERT_EQ(QApplication::focusWidget(), first()) << "offscreen focus works";
  QTest::mouseClick(second(), Qt::LeftButton, Qt::NoModifier, QPoint(second()->width() - 4, second()->height() / 2));
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), second());
  EXPECT_TRUE(host().second->ready());
  QTest::keyClick(second(), Qt::Key_End);  // the first key: End empties the box
  EXPECT_EQ(host().second->text(), "");
  QTest::keyClicks(second(), "256");
  QTest::keyClick(second(), Qt::Key_Left);
  QTest::keyClicks(second(), "0");
  processEvents();
  EXPECT_EQ(host().second->text(), "2506");
}

TEST_F(ShopEntryBoxEvents, AWindowOpeningOnItsFirstBoxKeepsTheTextAfterShift) {
  ui::destroyAllForms();
  host().show();
  QApplication::setActiveWindow(host().window());
  processEvents();
  ASSERT_EQ(QApplication::focusWidget(), first()) << "offscreen focus works";
  EXPECT_TRUE(host().first->ready());
  ShiftedKey(first(), 'B');
  EXPECT_EQ(host().first->text(), "268B");
}
