// Both windows as a person sees them: every caption shows whole, every
// control lies inside its window, and no two boxes or buttons overlap.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app/gui/main_window.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"

using namespace plemvar;

namespace {

class ShopWindowLayout : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    camtools();
    Form1().BORE = 4.0f;
    Form1().STROKE = 3.0f;
  }

  static void ExpectTidy(ui::Form& form) {
    QWidget* client = form.containerWidget();
    const QRect area(QPoint(0, 0), client->size());
    for (QLabel* l : client->findChildren<QLabel*>()) {
      QFontMetrics fm(l->font());
      for (const QString& line : l->text().split('\n'))
        EXPECT_LE(fm.horizontalAdvance(line), l->width()) << l->objectName().toStdString() << ": " << line.toStdString();
    }
    std::vector<QWidget*> active;
    for (QWidget* w : client->findChildren<QWidget*>()) {
      const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
      if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w))
        EXPECT_TRUE(area.contains(r)) << w->objectName().toStdString();
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w)) active.push_back(w);
    }
    for (size_t i = 0; i < active.size(); ++i)
      for (size_t j = i + 1; j < active.size(); ++j) {
        const QRect a(active[i]->mapTo(client, QPoint(0, 0)), active[i]->size());
        const QRect b(active[j]->mapTo(client, QPoint(0, 0)), active[j]->size());
        EXPECT_FALSE(a.intersects(b)) << active[i]->objectName().toStdString() << " and "
                                      << active[j]->objectName().toStdString();
      }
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
