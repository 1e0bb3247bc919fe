/*
 * The toolkit window runs the timing steps on the texts of its boxes. Enter and Leave copy all ten
 * texts into a CamToolBoxes, run one step and write back only the texts that changed. Every paint
 * refills the boxes from the main window's CAM and redraws the fixed figure, so typed values last
 * only until the next repaint. "Use This Cam" passes the texts and CAM to UseThisCam and stores
 * the row it returns. The controls exist only between createControls and discardControls, and the
 * box readers and writers do nothing while they are absent.
 */
#include "shop/gui/camtools.h"

#include "app/gui/main_window.h"
#include "ui/responder.h"

namespace plemvar {

CamToolsWindow& camtools() { return ui::formInstance<CamToolsWindow>(); }

namespace {
ui::Form::Style ToolStyle() {
  ui::Form::Style s;
  s.toolWindow = true;  // kept above the main window by the window manager
  s.minMaxBoxes = false;
  s.hasLeftTop = true;
  s.left = 1590;
  s.top = 1275;
  return s;
}

ui::Rgb ToRgb(FigureColor c) { return ui::Rgb{c.red, c.green, c.blue}; }
}  // namespace

// Places as designed; four captions are a little wider than designed so the
// faces found here show them whole.
CamToolsWindow::Controls::Controls(ui::Form& w)
    : surface(w, "surface", {0, 0, 5940, 5610}),
      lblDur1(w, "lblDur1",
              "      Duration            Lobe Centers          Lobe Separation      Advance",
              {240, 0, 5415, 255}),
      lblDur2(w, "lblDur2", " Intake/Exhaust     Intake/Exhaust", {240, 240, 4215, 255}),
      txtIntDur(w, "txtIntDur", "", {240, 480, 495, 285}),
      txtExhDur(w, "txtExhDur", "", {840, 480, 495, 285}),
      txtIntCL(w, "txtIntCL", "", {1560, 480, 495, 285}),
      txtExhCL(w, "txtExhCL", "", {2160, 480, 495, 285}),
      txtLobeSep(w, "txtLobeSep", "", {3360, 480, 495, 285}),
      txtAdvance(w, "txtAdvance", "", {4560, 480, 495, 285}),
      lblDurExp1(w, "lblDurExp1",
                 "You must enter      You may enter        or     You may enter your Separation",
                 {240, 840, 5700, 255}),
      lblDurExp2(w, "lblDurExp2",
                 "    Durations             Centerlines                       and Advance information",
                 {240, 1080, 5415, 255}),
      Line1(w, "Line1", 0, 1440, 6000, 1440, ui::kBlack),
      lblTimingExp(w, "lblTimingExp", "Or you can enter valve event information instead",
                   {960, 1560, 3900, 255}),
      Label5(w, "Label5", "  TDC", {2520, 1920, 495, 255}),
      Label1(w, "Label1", "Intake Opens", {840, 2040, 1095, 255}),
      txtIntOpen(w, "txtIntOpen", "", {1920, 2040, 495, 285}),
      txtExhClose(w, "txtExhClose", "", {3120, 2040, 495, 285}),
      Label2(w, "Label2", "Exhaust Closes", {3720, 2040, 1215, 255}),
      Line2(w, "Line2", 2760, 2160, 2760, 4440, ui::kWhite),
      Line3(w, "Line3", 1440, 3360, 4200, 3360, ui::kWhite),
      Label4(w, "Label4", "Intake Closes", {480, 4200, 1095, 255}),
      txtIntClose(w, "txtIntClose", "", {1680, 4200, 495, 285}),
      txtExhOpen(w, "txtExhOpen", "", {3360, 4200, 495, 285}),
      Label3(w, "Label3", "Exhaust Opens", {3960, 4200, 1335, 255}),
      Label6(w, "Label6", "  BDC", {2520, 4560, 495, 255}),
      btnUse(w, "btnUse", "Use This Cam", {2880, 5040, 1575, 375}),
      btnCancel(w, "btnCancel", "Cancel", {4800, 5040, 855, 375}) {
  surface.setBackColor(ui::kGrey);
  surface.setScale(1, 1);  // the figure is given in the window's twips
  for (ui::Label* l : {&lblDur1, &lblDur2, &lblDurExp1, &lblDurExp2, &lblTimingExp, &Label5, &Label1, &Label2,
                       &Label4, &Label3, &Label6})
    l->setBackColor(ui::kGrey);
  for (ui::Label* l : {&Label1, &Label4}) l->setForeColor(ui::kBlue);
  for (ui::Label* l : {&Label2, &Label3}) l->setForeColor(ui::kRed);
}

// The return after the switch is reached only for a value outside the enumeration.
ui::EntryBox& CamToolsWindow::Controls::box(CamToolBox b) {
  switch (b) {
    case CamToolBox::IntDur: return txtIntDur;
    case CamToolBox::ExhDur: return txtExhDur;
    case CamToolBox::IntCL: return txtIntCL;
    case CamToolBox::ExhCL: return txtExhCL;
    case CamToolBox::LobeSep: return txtLobeSep;
    case CamToolBox::Advance: return txtAdvance;
    case CamToolBox::IntOpen: return txtIntOpen;
    case CamToolBox::IntClose: return txtIntClose;
    case CamToolBox::ExhOpen: return txtExhOpen;
    case CamToolBox::ExhClose: return txtExhClose;
  }
  return txtIntDur;
}

CamToolsWindow::CamToolsWindow()
    : ui::Form("camtools", "Camshaft Timing Toolkit", 5940, 5610, ToolStyle()) {
  setRefillsOnPaint(true);
}

CamToolsWindow::~CamToolsWindow() { c_.reset(); }

void CamToolsWindow::createControls() {
  c_ = std::make_unique<Controls>(*this);
  // Each box's handlers capture that box's id, so one pure step serves all ten boxes. For example,
  // leaving txtAdvance with "12" clamps it to "8", then recomputes both centerlines and the four
  // events.
  for (CamToolBox id : kCamToolBoxOrder) {
    ui::EntryBox& box = c_->box(id);
    box.onEnter = [this, id] { onBoxes([id](CamToolBoxes& b) { CamToolEnter(b, id); }); };
    box.onLeave = [this, id] { onBoxes([id](CamToolBoxes& b) { CamToolLeave(b, id); }); };
  }
  c_->btnUse.onClick = [this] { btnUse_Click(); };
  c_->btnCancel.onClick = [this] { btnCancel_Click(); };
}

// The program starts here: the toolkit is the first window created; its load
// step shows the main window and then hides the toolkit again.
void CamToolsWindow::onLoad() {
  Form1().show();
  // The toolkit is hidden right after the main window appears. It stays unseen until
  // btnCamTime_Click shows it.
  hide();
  setOwner(&Form1());  // from now on it stays above the main window
}

CamToolBoxes CamToolsWindow::boxes() const {
  CamToolBoxes b;
  if (!c_) return b;
  for (CamToolBox id : kCamToolBoxOrder) BoxText(b, id) = c_->box(id).text();
  return b;
}

void CamToolsWindow::setBoxes(const CamToolBoxes& b) {
  if (!c_) return;
  for (CamToolBox id : kCamToolBoxOrder) {
    ui::EntryBox& box = c_->box(id);
    if (box.text() != BoxText(b, id)) box.setText(BoxText(b, id));
  }
}

template <typename Step>
void CamToolsWindow::onBoxes(Step step) {
  if (!c_) return;
  // The step works on a copy of the texts as the user left them. Its results reach the window only
  // after it finishes.
  CamToolBoxes b = boxes();
  step(b);
  setBoxes(b);
}

// Each procedure applies the free function of the same name through onBoxes. The namespace
// qualifier picks that function rather than this member.
void CamToolsWindow::CalcDur() { onBoxes([](CamToolBoxes& b) { plemvar::CalcDur(b); }); }
void CamToolsWindow::CalcEvents() { onBoxes([](CamToolBoxes& b) { plemvar::CalcEvents(b); }); }
void CamToolsWindow::CalcCL() { onBoxes([](CamToolBoxes& b) { plemvar::CalcCL(b); }); }
void CamToolsWindow::CalcLSAdv() { onBoxes([](CamToolBoxes& b) { plemvar::CalcLSAdv(b); }); }

// Becoming the active window repaints at once.
void CamToolsWindow::onActivate() { firePaint(); }

// Every repaint refills the boxes from the current cam (typed values are
// replaced) and draws the timing figure.
void CamToolsWindow::onPaint() {
  if (!c_) return;
  const std::string cam = Form1().CAM;
  // The refill replaces every typed value. With an empty CAM the six upper boxes are emptied, and
  // CalcEvents then empties the four event boxes too.
  onBoxes([&cam](CamToolBoxes& b) { CamToolPaintFill(b, cam); });
  drawFigure();
}

// The fixed figure: each arc counter-clockwise with its radius drawn to both
// ends (negative angles), then the event lines of the same colour.
void CamToolsWindow::drawFigure() {
  // This is called only from onPaint, after its check that the controls exist.
  ui::DrawSurface& s = c_->surface;
  s.clear();
  const CamToolFigure fig = TimingFigure();
  auto arc = [&s](const FigureArc& a) {
    s.arc(static_cast<float>(a.cx), static_cast<float>(a.cy), static_cast<float>(a.radius), ToRgb(a.color),
          -static_cast<float>(a.start), -static_cast<float>(a.end));
  };
  auto line = [&s](const FigureLine& l) {
    s.line(static_cast<float>(l.x1), static_cast<float>(l.y1), static_cast<float>(l.x2), static_cast<float>(l.y2),
           ToRgb(l.color));
  };
  arc(fig.arcs[0]);
  line(fig.lines[0]);
  line(fig.lines[1]);
  arc(fig.arcs[1]);
  line(fig.lines[2]);
  line(fig.lines[3]);
}

void CamToolsWindow::btnUse_Click() {
  MainWindow& main = Form1();
  // For example, centerlines 106 and 114 give a lobe separation of 110, written into columns 32-34
  // of the new row. An empty CAM or one shorter than 32 characters fails.
  const UseCamResult r = UseThisCam(boxes(), main.CAM);
  switch (r.outcome) {
    case UseCamOutcome::NothingToDo:
      return;
    case UseCamOutcome::Failed:
      // CAM keeps its old row; the window stays open.
      ui::MsgBox(std::string(kCamProfileErrorText), ui::MsgButtons::OK, std::string(kCamProfileErrorTitle), true);
      return;
    case UseCamOutcome::Stored:
      main.CAM = r.cam;
      // The summary is updated only after CAM holds the new row, so it shows that row.
      main.UpdateSum();
      hide();
      return;
  }
}

// Cancel only hides the window: CAM is untouched, and typed texts are replaced at the next paint's
// refill.
void CamToolsWindow::btnCancel_Click() { hide(); }

// Showing the toolkit paints it, and the paint fills the boxes from the current CAM.
void MainWindow::btnCamTime_Click() { camtools().show(); }

}  // namespace plemvar
