// Both windows as a person sees them: every caption shows whole, every
// control lies inside its window and its frame, no two boxes or buttons
// overlap, and a whole cam row fits across the cross reference's list.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "app/gui/main_window.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"

using namespace plemvar;

namespace {

constexpr const char* kCam = " 224/234   465/488   108/116   112    HR";

class CamHelpLayout : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    camtools();
    Form1().enginetype = "SB Chevy - small journal";
    Form1().BORE = 4.0f;
    Form1().STROKE = 3.48f;
    Form1().CAM = kCam;
    Form1().CamMfg = "Ultradyne";
  }

  static QRect InClient(QWidget* w, QWidget* client) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); }

  static void ExpectTidy(ui::Form& form) {
    QWidget* client = form.containerWidget();
    const QRect area(QPoint(0, 0), client->size());
    for (QLabel* l : client->findChildren<QLabel*>()) {
      QFontMetrics fm(l->font());
      for (const QString& line : l->text().split('\n'))
        EXPECT_LE(fm.horizontalAdvance(line) + l->indent() * 0, l->contentsRect().width())
            << l->objectName().toStdString() << ": " << line.toStdString();
    }
    for (QRadioButton* r : client->findChildren<QRadioButton*>())
      EXPECT_LE(r->sizeHint().width(), r->width()) << r->objectName().toStdString();
    for (QPushButton* b : client->findChildren<QPushButton*>())
      EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width()) << b->objectName().toStdString();
    std::vector<QWidget*> active;
    for (QWidget* w : client->findChildren<QWidget*>()) {
      if (!(qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<QRadioButton*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QGroupBox*>(w)))
        continue;
      EXPECT_TRUE(area.contains(InClient(w, client))) << w->objectName().toStdString();
      if (QWidget* p = w->parentWidget(); p != client && qobject_cast<QGroupBox*>(p))
        EXPECT_TRUE(QRect(QPoint(0, 0), p->size()).contains(w->geometry())) << w->objectName().toStdString();
      if (!qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w)) active.push_back(w);
    }
    for (size_t i = 0; i < active.size(); ++i)
      for (size_t j = i + 1; j < active.size(); ++j)
        EXPECT_FALSE(InClient(active[i], client).intersects(InClient(active[j], client)))
            << active[i]->objectName().toStdString() << " and " << active[j]->objectName().toStdString();
  }
};

TEST_F(CamHelpLayout, CrossReferenceShowsEverythingWhole) {
  crossref().show();
  processEvents();
  ASSERT_TRUE(crossref().shown());
  ExpectTidy(crossref());
  // A whole row, lifter code included, beside the list's scroll bar.
  auto* list = static_cast<QListWidget*>(crossref().c()->lstCam.widget());
  ASSERT_GT(list->count(), 3);
  EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(QString::fromStdString(kCam)) +
                crossref().c()->lstCam.textLeft() * 2,
            list->viewport()->width());
}

TEST_F(CamHelpLayout, SelectorShowsEverythingWhole) {
  CamSelect().show();
  processEvents();
  CamSelect().c()->txtLRPM.setText("4000");
  CamSelect().c()->txtHRPM.setText("6500");
  CamSelect().c()->optFullRace.click();
  CamSelect().c()->optHR.click();
  EXPECT_EQ(CamSelect().c()->lblCamSpecs.caption(), " 256/256   619/619   108/108   108    HR");
  ExpectTidy(CamSelect());
}

}  // namespace
