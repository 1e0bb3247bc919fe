// Both windows as a person sees them: every caption shows whole, every
// control lies inside its window, and no two boxes or buttons overlap.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app/gui/main_window.h"
#include "gui_test.h"
#include "window_layout.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"

using namespace plemvar;
using windowlayout::ExpectTidy;

namespace {

class ShopWindowLayout : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    camtools();
    Form1().BORE = 4.0f;
    Form1().STROKE = 3.0f;
  }
};

TEST_F(ShopWindowLayout, ToolkitShowsEverythingWhole) {
  Form1().btnCamTime_Click();
  ExpectTidy(camtools());
}

TEST_F(ShopWindowLayout, MachineShopShowsEverythingWhole) {
  Form1().btnCustom_Click();
  ExpectTidy(ms());
}

}  // namespace
