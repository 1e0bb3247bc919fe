// The focus given back: a pop-up frame or a window gives it back, when it
// goes, to the control that opened it, through the real focus and real keys.
#include <QApplication>
#include <QTest>

#include "gui_test.h"
#include "ui/controls.h"

namespace {

// A window with two launchers, a button that throws work away and a pop-up
// frame with a list and OK; a second pop-up frame opened from the first's OK.
class Desk : public ui::Form {
 public:
  Desk() : ui::Form("desk", "Desk", 7200, 4800, Style{}) {}
  struct Controls {
    explicit Controls(ui::Form& f)
        : discard(f, "discard", "Discard", {120, 120, 1200, 375}),
          other(f, "other", "Other", {1440, 120, 1200, 375}),
          open(f, "open", "Open", {2760, 120, 1200, 375}),
          popup(f, "popup", "Pop-up", {120, 720, 3000, 2400}),
          list(popup, "list", {120, 240, 1800, 1200}),
          ok(popup, "ok", "OK", {120, 1560, 975, 375}),
          second(f, "second", "Second", {3360, 720, 3000, 2400}),
          ok2(second, "ok2", "OK", {120, 240, 975, 375}) {
      discard.setNoFocusBack();
      popup.setPopUp();
      second.setPopUp();
      popup.setVisible(false);
      second.setVisible(false);
      list.addItem("row");
    }
    ui::Button discard, other, open;
    ui::Frame popup;
    ui::ListBox list;
    ui::Button ok;
    ui::Frame second;
    ui::Button ok2;
  };
  std::unique_ptr<Controls> c;

 protected:
  void createControls() override { c = std::make_unique<Controls>(*this); }
  void discardControls() override { c.reset(); }
};

// A tool window above the desk with one button.
class Tool : public ui::Form {
 public:
  Tool() : ui::Form("tool", "Tool", 2400, 1200, Style{}) {}
  struct Controls {
    explicit Controls(ui::Form& f) : go(f, "go", "Go", {120, 120, 975, 375}) {}
    ui::Button go;
  };
  std::unique_ptr<Controls> c;

 protected:
  void createControls() override {
    c = std::make_unique<Controls>(*this);
    setOwner(&ui::formInstance<Desk>());
  }
  void discardControls() override { c.reset(); }
};

class FocusBackTest : public GuiTest {
 protected:
  Desk& desk() { return ui::formInstance<Desk>(); }
  Desk::Controls& k() { return *desk().c; }
  void SetUp() override {
    GuiTest::SetUp();
    desk().show();
    activate(desk());
  }
  static void activate(ui::Form& f) {
    QApplication::setActiveWindow(f.window());
    processEvents();
  }
  static QWidget* focused() { return QApplication::focusWidget(); }
  static std::string name(QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }
  // A real key to the control with the focus.
  static void press(Qt::Key key) {
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), key);
    processEvents();
  }
};

// The frame opened with Enter on "Open" takes the focus to its first control;
// its OK pressed with Enter gives it back to "Open". When the click that
// closes it leaves "Open" unable to take it (disabled after the frame went),
// the window's first control that may have it gets it, never "Discard"; when
// none may, the window itself has it, and a key does nothing.
TEST_F(FocusBackTest, APopUpFrameGivesTheFocusBackToItsOpener) {
  struct Case {
    const char* what;
    std::function<void()> afterClose;
    std::string expected;
  };
  const Case cases[] = {
      {"the opener takes it", [] {}, "open"},
      {"the opener disabled", [this] { k().open.setEnabled(false); }, "other"},
      {"the opener hidden", [this] { k().open.setVisible(false); }, "other"},
      {"nothing may have it",
       [this] {
         k().open.setEnabled(false);
         k().other.setEnabled(false);
       },
       "desk's own area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (ui::Button* b : {&k().open, &k().other}) {
      b->setEnabled(true);
      b->setVisible(true);
    }
    k().open.onClick = [this] { k().popup.setVisible(true); };
    k().ok.onClick = [&] {
      k().popup.setVisible(false);
      c.afterClose();
    };
    k().open.setFocus();
    processEvents();
    ASSERT_EQ(focused(), k().open.widget());
    press(Qt::Key_Return);
    ASSERT_TRUE(k().popup.visible());
    EXPECT_EQ(focused(), k().list.widget()) << name(focused());
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), k().ok.widget()) << name(focused());
    press(Qt::Key_Return);
    ASSERT_FALSE(k().popup.visible());
    const std::string expected =
        c.expected == "desk's own area" ? name(desk().containerWidget()) : c.expected;
    EXPECT_EQ(name(focused()), expected);
    if (c.expected == "desk's own area") {
      // Activated again, the window does not hand the focus to "Discard".
      QApplication::setActiveWindow(nullptr);
      activate(desk());
      EXPECT_EQ(name(focused()), expected);
    }
  }
}

// "Open" shows the tool window; its "Go" hides it and pops the frame up over
// the desk (the tool window going leaves the focus to the frame, opened
// after it). The frame's OK opens the second frame, whose OK closes it: the
// focus goes back through the frame and the tool window that are gone, to
// "Open". A frame still popped up over the window keeps the focus within it
// when a frame opened after it goes.
TEST_F(FocusBackTest, TheFocusFollowsWhatOpenedAWindowOrFrameThatIsGone) {
  Tool& tool = ui::formInstance<Tool>();
  k().open.onClick = [&] { tool.show(); };
  k().open.setFocus();
  processEvents();
  press(Qt::Key_Return);
  ASSERT_TRUE(tool.shown());
  activate(tool);
  tool.c->go.onClick = [&] {
    tool.hide();
    k().popup.setVisible(true);
  };
  tool.c->go.setFocus();
  processEvents();
  press(Qt::Key_Return);
  ASSERT_FALSE(tool.shown());
  ASSERT_TRUE(k().popup.visible());
  activate(desk());
  EXPECT_EQ(name(focused()), "list");

  // The frame's OK hides it and opens the second frame.
  k().ok.onClick = [this] {
    k().popup.setVisible(false);
    k().second.setVisible(true);
  };
  k().ok2.onClick = [this] { k().second.setVisible(false); };
  k().ok.setFocus();
  processEvents();
  press(Qt::Key_Return);
  EXPECT_EQ(name(focused()), "ok2");
  press(Qt::Key_Return);
  EXPECT_EQ(name(focused()), "open");

  // The second frame opened by "Other" while the first is up: going, it
  // leaves the focus within the first, still over the window.
  k().open.onClick = [this] { k().popup.setVisible(true); };
  k().other.onClick = [this] { k().second.setVisible(true); };
  press(Qt::Key_Return);
  ASSERT_EQ(name(focused()), "list");
  k().other.setFocus();
  processEvents();
  press(Qt::Key_Return);
  ASSERT_EQ(name(focused()), "ok2");
  press(Qt::Key_Return);
  EXPECT_EQ(name(focused()), "list");
}

// A frame popped up from code while nothing had the focus leaves it, when it
// goes, with the first control of its window that may have it.
TEST_F(FocusBackTest, AFrameOpenedWhileNothingHadTheFocusLeavesItInItsWindow) {
  if (QWidget* f = focused()) f->clearFocus();
  k().second.setVisible(true);
  EXPECT_EQ(name(focused()), "ok2");
  k().second.setVisible(false);
  EXPECT_EQ(name(focused()), "other");
}

}  // namespace
