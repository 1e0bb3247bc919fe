// The dyno window "Dyno Run": every activation is a dyno run of the engine
// combination as it stands, drawn over a fixed grid against the previous run
// or the locked baseline, with the 200-rpm tables, the value labels at 2000 ...
// 7000 rpm, "Set Current Run As Baseline", "Return" and the printed dyno sheet.
//
// The previous run and the baseline are values of the window: they survive
// hiding and closing and last until the program ends.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dyno/dyno_model.h"
#include "ui/controls.h"
#include "ui/drawing.h"
#include "ui/printer.h"

namespace plemvar {

class AnalysisWindow : public ui::Form {
 public:
  AnalysisWindow();
  ~AnalysisWindow() override;

  // The engine type of the last run; the main window's reset empties it,
  // which drops the previous-run curve at the next run.
  std::string oldenginetype;
  // One dyno run: reads the combination, draws, fills tables and labels.
  void Calc_and_Draw();

  // Click steps of the window's buttons.
  void btnBase_Click();
  void btnReturn_Click();
  void btnPrint_Click();

  // Points of a run, slot i (1 ... 56) for 2000 + 100 (i - 1) rpm, in the
  // window's user units; x 0 means no point. Slot 0 is never filled.
  using PointArray = std::array<double, 57>;
  // Value-label texts of a run, slot n (2 ... 7) for 1000 n rpm.
  using TextArray = std::array<std::string, 8>;

  // A segment drawn on the graph, kept so the sheet can print it again.
  struct Segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ui::Rgb color{};
  };

  // The window's state, read by tests.
  const PointArray& curX() const { return CurX; }
  const PointArray& curHPY() const { return CurHPY; }
  const PointArray& curTQY() const { return CurTQY; }
  const PointArray& prevX() const { return PrevX; }
  const PointArray& prevHPY() const { return PrevHPY; }
  const PointArray& baseX() const { return BaseX; }
  const PointArray& baseHPY() const { return BaseHPY; }
  const PointArray& baseTQY() const { return BaseTQY; }
  const TextArray& baseHP() const { return BaseHP; }
  const TextArray& baseTQ() const { return BaseTQ; }
  const TextArray& prevHP() const { return PrevHP; }
  // The comparison segments the last completed run drew.
  const std::vector<Segment>& comparisonSegments() const { return sheet_.comparison; }

  // The window's controls, as designed.
  struct Controls {
    explicit Controls(ui::Form& w);
    ui::DrawSurface surface;  // the persistent drawing behind the controls
    ui::Button btnBase, btnReturn, btnPrint;
    ui::Line Line1;
    ui::Label lblRPM, lblHP, lblTorque;
    ui::Label txtTblRPM, txtTblPower, txtTblTorque;
    ui::Label HP2000, HP3000, HP4000, HP5000, HP6000, HP7000;
    ui::Label T2000, T3000, T4000, T5000, T6000, T7000;
    ui::Label OldHP2000, OldHP3000, oldHP4000, OldHP5000, OldHP6000, OldHP7000;
    ui::Label OldT2000, OldT3000, OldT4000, oldT5000, oldT6000, oldT7000;
    ui::Label lblHPprev, lblTQprev;
    ui::Label lblScale2000, lblScale3000, lblScale4000, lblScale5000, lblScale6000, lblScale7000;
    ui::Label lblScaleRPM, lblRowHP, lblRowTQ;
    ui::Label lblScale700, lblScale600, lblScale500, lblScale400, lblScale300, lblScale200;

    // The labels of 2000 ... 7000 rpm, index n - 2 for 1000 n rpm.
    std::array<ui::Label*, 6> HP, T, OldHP, OldT;
    // The 14 comparison labels.
    std::array<ui::Label*, 14> comparison;
  };
  Controls& c() { return *c_; }
  bool hasControls() const { return c_ != nullptr; }

  // The printer dialog of the sheet.
  ui::CommonDialog CommonDialog1;

 protected:
  void createControls() override;
  void discardControls() override { c_.reset(); }
  void onActivate() override;
  bool onCloseRequest() override;

 private:
  // The numbers of the last completed run, for the sheet: valid from the
  // end of a run that drew its curves until the next run begins.
  struct SheetRun {
    bool valid = false;
    std::vector<DynoPoint> points;       // the 56 points, 2000 ... 7500 rpm
    std::vector<Segment> comparison;     // the comparison the screen drew
  };

  void drawSegment(ui::DrawSurface& s, const Segment& seg);
  void printSheet();

  std::unique_ptr<Controls> c_;

  PointArray CurX{}, CurHPY{}, CurTQY{};
  PointArray PrevX{}, PrevHPY{}, PrevTQY{};
  PointArray BaseX{}, BaseHPY{}, BaseTQY{};
  TextArray PrevHP, PrevTQ, BaseHP, BaseTQ;
  // The sheet's reading arrays, entry i for 2000 + 200 i rpm.
  std::array<double, 28> PrintRPM{}, PrintHP{}, PrintTQ{};
  SheetRun sheet_;
};

AnalysisWindow& analysis();

}  // namespace plemvar
