// Both windows as a person sees them: every caption shows whole, every
// control lies inside its window and its frame, no two boxes or buttons
// overlap, a whole cam row fits across the cross reference's list, and the
// column headings stand over their columns.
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
#include "window_layout.h"
#include "shop/gui/camtools.h"

using namespace plemvar;
using windowlayout::ExpectTidy;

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

// Each heading word stands over its field's columns of a cam row: heading and
// row share one fixed-pitch type, so a word's columns are the row's columns.
TEST_F(CamHelpLayout, HeadingWordsStandOverTheirColumns) {
  crossref().show();
  CamSelect().show();
  processEvents();
  // Line 0 is lblCam1, line 1 lblCam2.
  const windowlayout::HeadingWord words[] = {
      {0, ".050 Dur", 0, 2, 8}, {0, "Lift", 0, 12, 18},    {0, "Centers", 0, 22, 28}, {0, "Lobe", 0, 32, 34},
      {0, "Lifter", 0, 39, 40}, {1, "Int/Exh", 0, 2, 8},   {1, "Int/Exh", 1, 12, 18}, {1, "Int/Exh", 2, 22, 28},
      {1, "Sep", 0, 32, 34},    {1, "Type", 0, 39, 40},
  };
  for (ui::Form* form : {static_cast<ui::Form*>(&crossref()), static_cast<ui::Form*>(&CamSelect())}) {
    SCOPED_TRACE(form->name());
    const std::vector<std::string> lines =
        form == &crossref() ? std::vector<std::string>{crossref().c()->lblCam1.caption(), crossref().c()->lblCam2.caption()}
                            : std::vector<std::string>{CamSelect().c()->lblCam1.caption(), CamSelect().c()->lblCam2.caption()};
    windowlayout::ExpectWordsOverTheirColumns(lines, words);
  }
}

// What is drawn: each heading's text starts where the rows' text starts, in
// the rows' own type, which sets heading and rows in columns.
TEST_F(CamHelpLayout, HeadingsLineUpWithTheRows) {
  crossref().show();
  CamSelect().show();
  processEvents();
  CrossRefWindow::Controls& x = *crossref().c();
  const QStringList rows = windowlayout::Shown(x.lstCam.items());
  ASSERT_GT(rows.size(), 3);
  for (ui::Label* heading : {&x.lblCam1, &x.lblCam2}) {
    windowlayout::ExpectHeadingOverRows(crossref(), static_cast<QLabel*>(heading->widget()), x.lstCam.widget(), rows,
                                        [&x](const char* row) {
                                          x.lstCam.clear();
                                          x.lstCam.addItem(row);
                                        });
  }
  CamSelectWindow::Controls& s = *CamSelect().c();
  for (ui::Label* heading : {&s.lblCam1, &s.lblCam2}) {
    windowlayout::ExpectHeadingOverRows(CamSelect(), static_cast<QLabel*>(heading->widget()), s.lblCamSpecs.widget(),
                                        rows, [&s](const char* row) { s.lblCamSpecs.setCaption(row); });
  }
}

}  // namespace
