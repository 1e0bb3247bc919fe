// Drawings on a screen of twice the density: the back buffer holds the
// screen's own pixels, so lines and arcs are drawn sharp, while the surface
// keeps its size in twips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "app/gui/main_window.h"
#include "gui_test.h"
#include "shop/gui/camtools.h"
#include "ui/drawing.h"

namespace {

class Sheet : public ui::Form {
 public:
  Sheet() : ui::Form("sheet", "Sheet", 4800, 3600, Style{}) {}
  std::unique_ptr<ui::DrawSurface> surface;

 protected:
  void createControls() override { surface = std::make_unique<ui::DrawSurface>(*this, "surface", ui::Twips{0, 0, 4800, 3600}); }
  void discardControls() override { surface.reset(); }
};

class HighDensity : public GuiTest {};

// True when some 2x2 block of device pixels around the drawn line is mixed:
// a drawing made at one pixel per unit and stretched shows whole blocks.
bool FinerThanTheUnit(const QImage& img, QRgb ink) {
  for (int y = 0; y + 1 < img.height(); y += 2)
    for (int x = 0; x + 1 < img.width(); x += 2) {
      int inked = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) inked += img.pixel(x + dx, y + dy) == ink;
      if (inked == 1 || inked == 3) return true;
    }
  return false;
}

TEST_F(HighDensity, BackBufferCarriesTheScreensPixelRatio) {
  Sheet& f = ui::formInstance<Sheet>();
  f.show();
  QApplication::processEvents();
  ui::DrawSurface& s = *f.surface;
  ASSERT_DOUBLE_EQ(s.widget()->devicePixelRatioF(), 2.0);
  // The place in twips gives the same size in the window's units as on any
  // screen.
  EXPECT_EQ(s.widget()->size(), QSize(320, 240));
  s.setScale(15, 15);
  s.line(10, 10, 200, 97, ui::kRed);
  s.arc(160, 120, 60, ui::kBlue, 0.3f, 2.5f);
  EXPECT_DOUBLE_EQ(s.image().devicePixelRatio(), 2.0);
  EXPECT_GE(s.image().width(), 640);
  EXPECT_GE(s.image().height(), 480);
  EXPECT_TRUE(FinerThanTheUnit(s.image(), qRgb(255, 0, 0)));
  // Read back in the program's own units.
  EXPECT_EQ(s.pixel(10, 10), ui::kRed);
  EXPECT_EQ(s.pixel(105, 53.5f), ui::kRed);
  EXPECT_EQ(s.pixel(300, 20), ui::kWhite);
}

TEST_F(HighDensity, TimingFigureIsDrawnAtTheScreensResolution) {
  plemvar::camtools();  // start-up
  plemvar::Form1().btnCamTime_Click();
  QApplication::processEvents();
  ASSERT_NE(plemvar::camtools().c(), nullptr);
  ui::DrawSurface& s = plemvar::camtools().c()->surface;
  ASSERT_FALSE(s.ops().empty());
  EXPECT_DOUBLE_EQ(s.image().devicePixelRatio(), 2.0);
  EXPECT_EQ(s.widget()->size(), QSize(5940 / 15, 5610 / 15));
  EXPECT_GE(s.image().width(), 2 * (5940 / 15));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
