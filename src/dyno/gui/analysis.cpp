#include "dyno/gui/analysis.h"

#include <cstdint>
#include <exception>

#include "app/gui/main_window.h"
#include "base/numtext.h"
#include "dyno/dyno_sheet.h"
#include "ui/responder.h"

namespace plemvar {

AnalysisWindow& analysis() { return ui::formInstance<AnalysisWindow>(); }

namespace {

// One user unit of the graph in twips: fixed, so the graph keeps its size
// and stays lined up with the labels below it whatever the window's size.
constexpr double kTwipsPerX = 13.28907;
constexpr double kTwipsPerY = 12.45117;

// The graph: 0.07 units per rpm; 0.625 units per horsepower or lb-ft, with
// 100 on the x axis and 700 on the top grid line.
double PlotX(int rpm) { return 0.07 * rpm; }
double PlotY(double value) { return 512.5 - 0.625 * value; }

// Points below this horsepower are neither stored nor drawn.
constexpr double kLowestPlottedHP = 35;

constexpr int kSlots = 56;      // points of a run
constexpr int kBaselineSlot = 20;  // 3900 rpm: a run "exists" when its HP y there is not 0
constexpr int kTableLines = 28;  // 2000 ... 7400 rpm by 200

constexpr char kPrintProblem[] = "Problem encountered while trying to print";

ui::Form::Style DynoStyle() {
  ui::Form::Style s;
  s.maximized = true;
  s.scaling = ui::Form::Scaling::Fixed;
  return s;
}

// The labels tied to 2000 ... 7000 rpm stand at these places across.
constexpr int kColumnX[6] = {1680, 2640, 3600, 4560, 5520, 6480};

void Bold(ui::Label& l) { l.setFont(8.25, true); }

void Paint(ui::Label& l, ui::Rgb fore) {
  l.setBackColor(ui::kWhite);
  l.setForeColor(fore);
}

// Thrown inside the print command when there is no run to print.
struct NothingToPrint : std::exception {};

}  // namespace

// ---- Controls --------------------------------------------------------------------

AnalysisWindow::Controls::Controls(ui::Form& w)
    : surface(w, "surface", {0, 0, 9600, 6900}),
      btnBase(w, "btnBase", "Set Current Run As Baseline", {2640, 6360, 2175, 375}),
      btnReturn(w, "btnReturn", "Return", {5040, 6360, 855, 375}),
      btnPrint(w, "btnPrint", "Print", {6120, 6360, 855, 375}),
      Line1(w, "Line1", 7200, 0, 7200, 6840, ui::kBlack),
      lblRPM(w, "lblRPM", "RPM", {7320, 240, 615, 255}),
      lblHP(w, "lblHP", "HP", {8040, 240, 615, 255}),
      lblTorque(w, "lblTorque", "TQ", {8760, 240, 735, 255}),
      txtTblRPM(w, "txtTblRPM", "", {7320, 600, 615, 6135}),
      txtTblPower(w, "txtTblPower", "", {8040, 600, 735, 6015}),
      txtTblTorque(w, "txtTblTorque", "", {8760, 600, 735, 6135}),
      HP2000(w, "HP2000", "", {kColumnX[0], 5880, 495, 255}),
      HP3000(w, "HP3000", "", {kColumnX[1], 5880, 495, 255}),
      HP4000(w, "HP4000", "", {kColumnX[2], 5880, 495, 255}),
      HP5000(w, "HP5000", "", {kColumnX[3], 5880, 495, 255}),
      HP6000(w, "HP6000", "", {kColumnX[4], 5880, 495, 255}),
      HP7000(w, "HP7000", "", {kColumnX[5], 5880, 495, 255}),
      T2000(w, "T2000", "", {kColumnX[0], 6120, 495, 255}),
      T3000(w, "T3000", "", {kColumnX[1], 6120, 495, 255}),
      T4000(w, "T4000", "", {kColumnX[2], 6120, 495, 255}),
      T5000(w, "T5000", "", {kColumnX[3], 6120, 495, 255}),
      T6000(w, "T6000", "", {kColumnX[4], 6120, 495, 255}),
      T7000(w, "T7000", "", {kColumnX[5], 6120, 495, 255}),
      OldHP2000(w, "OldHP2000", "", {kColumnX[0], 120, 495, 255}),
      OldHP3000(w, "OldHP3000", "", {kColumnX[1], 120, 495, 255}),
      oldHP4000(w, "oldHP4000", "", {kColumnX[2], 120, 495, 255}),
      OldHP5000(w, "OldHP5000", "", {kColumnX[3], 120, 495, 255}),
      OldHP6000(w, "OldHP6000", "", {kColumnX[4], 120, 495, 255}),
      OldHP7000(w, "OldHP7000", "", {kColumnX[5], 120, 495, 255}),
      OldT2000(w, "OldT2000", "", {kColumnX[0], 360, 495, 255}),
      OldT3000(w, "OldT3000", "", {kColumnX[1], 360, 495, 255}),
      OldT4000(w, "OldT4000", "", {kColumnX[2], 360, 495, 255}),
      oldT5000(w, "oldT5000", "", {kColumnX[3], 360, 495, 255}),
      oldT6000(w, "oldT6000", "", {kColumnX[4], 360, 495, 255}),
      oldT7000(w, "oldT7000", "", {kColumnX[5], 360, 495, 255}),
      lblHPprev(w, "lblHPprev", "Prev HP", {240, 120, 975, 255}),
      lblTQprev(w, "lblTQprev", "Prev TQ", {240, 360, 975, 255}),
      lblScale2000(w, "lblScale2000", "2000", {kColumnX[0], 5640, 375, 255}),
      lblScale3000(w, "lblScale3000", "3000", {kColumnX[1], 5640, 375, 255}),
      lblScale4000(w, "lblScale4000", "4000", {kColumnX[2], 5640, 375, 255}),
      lblScale5000(w, "lblScale5000", "5000", {kColumnX[3], 5640, 375, 255}),
      lblScale6000(w, "lblScale6000", "6000", {kColumnX[4], 5640, 375, 255}),
      lblScale7000(w, "lblScale7000", "7000", {kColumnX[5], 5640, 375, 255}),
      lblScaleRPM(w, "lblScaleRPM", "RPM", {600, 5640, 495, 255}),
      lblRowHP(w, "lblRowHP", "Horse Power", {360, 5880, 1095, 255}),
      lblRowTQ(w, "lblRowTQ", "Torque", {360, 6120, 735, 255}),
      lblScale700(w, "lblScale700", "700", {120, 809, 375, 255}),
      lblScale600(w, "lblScale600", "600", {120, 1587, 375, 255}),
      lblScale500(w, "lblScale500", "500", {120, 2365, 375, 255}),
      lblScale400(w, "lblScale400", "400", {120, 3143, 375, 255}),
      lblScale300(w, "lblScale300", "300", {120, 3922, 375, 255}),
      lblScale200(w, "lblScale200", "200", {120, 4700, 375, 255}),
      HP{&HP2000, &HP3000, &HP4000, &HP5000, &HP6000, &HP7000},
      T{&T2000, &T3000, &T4000, &T5000, &T6000, &T7000},
      OldHP{&OldHP2000, &OldHP3000, &oldHP4000, &OldHP5000, &OldHP6000, &OldHP7000},
      OldT{&OldT2000, &OldT3000, &OldT4000, &oldT5000, &oldT6000, &oldT7000},
      comparison{&lblHPprev, &lblTQprev, &OldHP2000, &OldHP3000, &oldHP4000, &OldHP5000, &OldHP6000,
                 &OldHP7000, &OldT2000, &OldT3000, &OldT4000, &oldT5000, &oldT6000, &oldT7000} {
  surface.setScale(kTwipsPerX, kTwipsPerY);
  surface.setBackColor(ui::kWhite);
  surface.setForeColor(ui::kGrey);  // the axes

  for (ui::Label* l : {&lblRPM, &lblHP, &lblTorque, &lblScaleRPM, &lblRowHP, &lblRowTQ, &lblHPprev, &lblTQprev})
    Bold(*l);
  for (ui::Label* l : {&lblRPM, &lblHP, &lblTorque, &txtTblRPM, &lblScale2000, &lblScale3000, &lblScale4000,
                       &lblScale5000, &lblScale6000, &lblScale7000, &lblScaleRPM, &lblScale700, &lblScale600,
                       &lblScale500, &lblScale400, &lblScale300, &lblScale200})
    Paint(*l, ui::kBlack);
  Paint(txtTblPower, ui::kRed);
  Paint(txtTblTorque, ui::kBlue);
  Paint(lblRowHP, ui::kRed);
  Paint(lblRowTQ, ui::kBlue);
  for (ui::Label* l : HP) Paint(*l, ui::kRed);
  for (ui::Label* l : T) Paint(*l, ui::kBlue);
  for (ui::Label* l : comparison) Paint(*l, ui::kDarkGrey);
  lblHPprev.setVisible(false);
  lblTQprev.setVisible(false);
  // Buttons stand above the labels that touch them.
  for (ui::Button* b : {&btnBase, &btnReturn, &btnPrint}) b->bringToFront();
}

// ---- Window ----------------------------------------------------------------------

AnalysisWindow::AnalysisWindow() : ui::Form("analysis", "Dyno Run", 9600, 6900, DynoStyle()) {
  setBackColor(ui::kWhite);
}

AnalysisWindow::~AnalysisWindow() {
  ui::printer().killDoc();
  c_.reset();
}

void AnalysisWindow::createControls() {
  c_ = std::make_unique<Controls>(*this);
  c_->btnBase.onClick = [this] { btnBase_Click(); };
  c_->btnReturn.onClick = [this] { btnReturn_Click(); };
  c_->btnPrint.onClick = [this] { btnPrint_Click(); };
}

// Every time the window becomes the active one: a new run on a clean surface.
void AnalysisWindow::onActivate() {
  auto& k = *c_;
  const bool locked = Form1().Baseline_Fixed;
  k.lblHPprev.setCaption(locked ? "Base HP" : "Prev HP");
  k.lblTQprev.setCaption(locked ? "Base TQ" : "Prev TQ");
  k.btnBase.setEnabled(true);
  k.surface.clear();
  Calc_and_Draw();
}

bool AnalysisWindow::onCloseRequest() {
  ui::printer().killDoc();
  return true;
}

void AnalysisWindow::btnReturn_Click() {
  ui::printer().killDoc();
  hide();
}

// Locks the baseline (the lock always ends on) and runs again over what is
// drawn: with no baseline stored, this run becomes the baseline.
void AnalysisWindow::btnBase_Click() {
  setBusy(true);
  MainWindow& main = Form1();
  main.mnuOptBase_Click();
  if (!main.Baseline_Fixed) main.mnuOptBase_Click();
  Calc_and_Draw();
  if (c_) c_->btnBase.setEnabled(false);
  setBusy(false);
}

void AnalysisWindow::drawSegment(ui::DrawSurface& s, const Segment& seg) {
  s.line(seg.x1, seg.y1, seg.x2, seg.y2, seg.color);
}

void AnalysisWindow::Calc_and_Draw() {
  if (!c_) load();
  auto& k = *c_;
  MainWindow& main = Form1();
  const bool locked = main.Baseline_Fixed;

  // Tables emptied; the sheet has nothing to print until this run completes.
  k.txtTblRPM.setCaption("");
  k.txtTblPower.setCaption("");
  k.txtTblTorque.setCaption("");
  sheet_ = SheetRun{};

  // Another engine type: the previous run no longer compares.
  if (main.enginetype != oldenginetype) {
    PrevX.fill(0);
    PrevHPY.fill(0);
    PrevTQY.fill(0);
  }

  // The comparison labels show the earlier run's texts, when there is one.
  const bool hideComparison = (locked && BaseHPY[kBaselineSlot] == 0) || (!locked && PrevHPY[kBaselineSlot] == 0);
  for (ui::Label* l : k.comparison) l->setVisible(!hideComparison);
  const TextArray& oldHP = locked ? BaseHP : PrevHP;
  const TextArray& oldTQ = locked ? BaseTQ : PrevTQ;
  for (int n = 2; n <= 7; ++n) {
    k.OldHP[n - 2]->setCaption(oldHP[n]);
    k.OldT[n - 2]->setCaption(oldTQ[n]);
  }

  oldenginetype = main.enginetype;

  const DynoInputs inputs = ReadDynoInputs(main);
  const DynoGuard guard = CheckDynoGuards(inputs);
  if (guard == DynoGuard::ShortBlock) {
    ui::MsgBox(kShortBlockMessage, ui::MsgButtons::OK, kDynoProblemTitle);
    btnReturn_Click();
    return;
  }

  if (guard == DynoGuard::Pass) {
    const DynoSetup setup = PrepareDynoModel(inputs);
    DynoRun run;
    std::string problem = CheckDynoModel(inputs, setup, main.Fuel);
    if (problem.empty()) {
      run = SweepDyno(setup, main.Exhaust, main.Fuel);
    } else {
      run.status = DynoRunStatus::Refused;
      run.message = std::move(problem);
    }
    // Inputs the model cannot compute end the run as a short block does:
    // the message, then the window goes away; nothing is drawn or listed.
    if (run.status != DynoRunStatus::Completed) {
      ui::MsgBox(run.message, ui::MsgButtons::OK, kDynoProblemTitle);
      btnReturn_Click();
      return;
    }

    ui::DrawSurface& s = k.surface;
    // Axes, then the grid: 200 ... 700 across, 2000 ... 7000 rpm up.
    s.line(40, 10, 40, 450);
    s.line(40, 450, 540, 450);
    for (float y : {75.0f, 137.5f, 200.0f, 262.5f, 325.0f, 387.5f}) s.line(40, y, 540, y, ui::kNavy);
    for (float x : {140.0f, 210.0f, 280.0f, 350.0f, 420.0f, 490.0f}) s.line(x, 450, x, 10, ui::kTeal);

    const PointArray& compX = locked ? BaseX : PrevX;
    const PointArray& compHPY = locked ? BaseHPY : PrevHPY;
    const PointArray& compTQY = locked ? BaseTQY : PrevTQY;
    const ui::Rgb compTQColor = locked ? ui::kTeal : ui::kGrey;

    std::string rpmTable, hpTable, tqTable;
    bool havePrevious = false;
    double lastX = 0, lastHPY = 0, lastTQY = 0;
    for (int i = 1; i <= kSlots; ++i) {
      const DynoPoint& p = run.points[i - 1];
      const int N = p.rpm;
      CurX[i] = CurHPY[i] = CurTQY[i] = 0;

      if (N % 200 == 0 && N <= 7400) {
        rpmTable += "\r" + Left(SignedText(N), 6);
        hpTable += "\r" + DynoValueText(p.HP);
        tqTable += "\r" + DynoValueText(p.TQ);
      }
      if (N % 1000 == 0 && N <= 7000) {
        const int n = N / 1000;
        const std::string hp = DynoValueText(p.HP);
        k.HP[n - 2]->setCaption(hp);
        PrevHP[n] = hp;
        if (locked && BaseHP[n].empty()) BaseHP[n] = hp;
        const std::string tq = DynoValueText(p.TQ);
        k.T[n - 2]->setCaption(tq);
        PrevTQ[n] = tq;
        if (locked && BaseTQ[n].empty()) BaseTQ[n] = tq;
      }

      if (p.HP < kLowestPlottedHP) continue;
      const double x = PlotX(N), hpY = PlotY(p.HP), tqY = PlotY(p.TQ);
      CurX[i] = x;
      CurHPY[i] = hpY;
      CurTQY[i] = tqY;
      if (havePrevious) {
        if (compX[i] != 0 && compX[i - 1] != 0) {
          const Segment hpSeg{static_cast<float>(compX[i - 1]), static_cast<float>(compHPY[i - 1]),
                              static_cast<float>(compX[i]), static_cast<float>(compHPY[i]), ui::kTeal};
          const Segment tqSeg{static_cast<float>(compX[i - 1]), static_cast<float>(compTQY[i - 1]),
                              static_cast<float>(compX[i]), static_cast<float>(compTQY[i]), compTQColor};
          drawSegment(s, hpSeg);
          drawSegment(s, tqSeg);
          sheet_.comparison.push_back(hpSeg);
          sheet_.comparison.push_back(tqSeg);
        }
        s.line(static_cast<float>(lastX), static_cast<float>(lastHPY), static_cast<float>(x),
               static_cast<float>(hpY), ui::kRed);
        s.line(static_cast<float>(lastX), static_cast<float>(lastTQY), static_cast<float>(x),
               static_cast<float>(tqY), ui::kBlue);
      }
      havePrevious = true;
      lastX = x;
      lastHPY = hpY;
      lastTQY = tqY;
    }
    k.txtTblRPM.setCaption(rpmTable);
    k.txtTblPower.setCaption(hpTable);
    k.txtTblTorque.setCaption(tqTable);

    sheet_.valid = true;
    sheet_.points = std::move(run.points);
  } else {
    // An incomplete combination: nothing drawn or listed, and no figures of
    // an earlier run left standing beside the empty tables.
    for (ui::Label* l : k.HP) l->setCaption("");
    for (ui::Label* l : k.T) l->setCaption("");
  }

  // The previous run is the last one that drew; the first locked run with no
  // baseline stored becomes the baseline.
  for (int i = 1; i <= kSlots; ++i) {
    PrevX[i] = CurX[i];
    PrevHPY[i] = CurHPY[i];
    PrevTQY[i] = CurTQY[i];
  }
  if (locked && BaseHPY[kBaselineSlot] == 0) {
    for (int i = 1; i <= kSlots; ++i) {
      BaseX[i] = CurX[i];
      BaseHPY[i] = CurHPY[i];
      BaseTQY[i] = CurTQY[i];
    }
  }
}

// ---- The dyno sheet ---------------------------------------------------------------

void AnalysisWindow::btnPrint_Click() {
  try {
    if (!CommonDialog1.showPrinter()) return;  // cancelled: nothing printed, nothing said
    if (!sheet_.valid) throw NothingToPrint{};
    for (int i = 0; i < kTableLines; ++i) {
      const DynoPoint& p = sheet_.points.at(static_cast<std::size_t>(2 * i));
      PrintRPM[i] = p.rpm;
      PrintHP[i] = ShownDynoValue(p.HP);
      PrintTQ[i] = ShownDynoValue(p.TQ);
    }
    setBusy(true);
    printSheet();
    setBusy(false);
  } catch (const std::exception&) {
    ui::MsgBox(kPrintProblem, ui::MsgButtons::OK, "Error");
    setBusy(false);
    ui::printer().killDoc();
  }
}

void AnalysisWindow::printSheet() {
  ui::Printer& p = ui::printer();
  auto at = [&p](double x, double y, const std::string& text) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(text);
  };

  p.setScale(640, 1024);

  // The table: rpm, horsepower and torque columns running down from y 580.
  p.setCurrentY(580);
  for (int i = 0; i < kTableLines; ++i) {
    p.setCurrentX(25);
    p.print(SignedText(PrintRPM[i]) + " ");
  }
  p.setCurrentY(580);
  for (int i = 0; i < kTableLines; ++i) {
    p.setCurrentX(100);
    p.print(SheetTableText(PrintHP[i]));
  }
  p.setCurrentX(175);
  p.setCurrentY(580);
  for (int i = 0; i < kTableLines; ++i) {
    p.setCurrentX(175);
    p.print(SheetTableText(PrintTQ[i]));
  }

  at(25, 560, "RPM");
  at(85, 560, "Horse Power");
  at(175, 560, "Torque");
  p.setCurrentX(0);
  p.setCurrentY(525);
  p.printPath("File: ", Form1().Lfile);
  at(0, 505, "Torque");
  at(0, 485, "Horse Power");

  // Axes, the grid and its scales, laid out in the screen's units.
  p.line(40, 10, 40, 450);
  p.line(40, 450, 600, 450);
  const struct {
    double y;
    const char* label;
  } rows[] = {{75, "700"}, {137.5, "600"}, {200, "500"}, {262.5, "400"}, {325, "300"}, {387.5, "200"}};
  for (const auto& r : rows) {
    p.line(40, r.y, 600, r.y, ui::kNavy);
    at(0, r.y, r.label);
  }
  at(0, 465, "RPM");
  const struct {
    double x;
    const char* label;
  } columns[] = {{140, "2000"}, {210, "3000"}, {280, "4000"}, {350, "5000"}, {420, "6000"}, {490, "7000"}};
  for (const auto& col : columns) {
    p.line(col.x, 450, col.x, 10, ui::kTeal);
    at(col.x - 10, 465, col.label);
  }

  // The comparison exactly as the screen drew it: the previous run, or the
  // locked baseline.
  for (const Segment& seg : sheet_.comparison) p.line(seg.x1, seg.y1, seg.x2, seg.y2, seg.color);

  // The run's curves, joining the plotted points in order.
  int last = 0;
  for (int i = 1; i <= kSlots; ++i) {
    if (CurX[i] == 0) continue;
    if (last != 0) {
      p.line(CurX[last], CurHPY[last], CurX[i], CurHPY[i], ui::kRed);
      p.line(CurX[last], CurTQY[last], CurX[i], CurTQY[i], ui::kBlue);
    }
    last = i;
  }

  // The value rows at 2000 ... 7000 rpm: all horsepower first, then torque.
  for (int n = 2; n <= 7; ++n)
    at(130 + 70 * (n - 2), 485, SheetValueText(ShownDynoValue(sheet_.points.at((n - 2) * 10).HP)));
  for (int n = 2; n <= 7; ++n)
    at(130 + 70 * (n - 2), 505, SheetValueText(ShownDynoValue(sheet_.points.at((n - 2) * 10).TQ)));

  p.endDoc();
}

}  // namespace plemvar
