#include "camhelp/gui/cam_select.h"

#include <exception>

#include "camhelp/crossref_fill.h"
#include "camhelp/gui/crossref.h"
#include "app/gui/main_window.h"
#include "ui/responder.h"

namespace plemvar {

CamSelectWindow& CamSelect() { return ui::formInstance<CamSelectWindow>(); }

namespace {
ui::Form::Style SelectorStyle() {
  ui::Form::Style s;
  s.toolWindow = true;  // kept above the main window by the window manager
  s.minMaxBoxes = false;
  s.hasLeftTop = true;
  s.left = 180;
  s.top = 930;
  return s;
}
}  // namespace

// Places as designed; the options and the note below the suggestion are set a
// little wider (the note in smaller type) so the faces found here show them
// whole, and options at a pitch of 240 are 240 high.
CamSelectWindow::Controls::Controls(ui::Form& w)
    : frmType(w, "frmType", "Cam Type", {120, 0, 1935, 1335}),
      optSportPer(frmType, "optSportPer", "Sport Performance", {90, 240, 1815, 240}),
      optHighPer(frmType, "optHighPer", "High Performance", {90, 480, 1815, 240}),
      optFullRace(frmType, "optFullRace", "Full Race Only", {90, 720, 1815, 240}),
      frmLifter(w, "frmLifter", "Lifter Type", {2040, 0, 1695, 1335}),
      optH(frmLifter, "optH", "Hydraulic", {90, 240, 1590, 240}),
      optHR(frmLifter, "optHR", "Hydraulic Roller", {90, 480, 1590, 240}),
      optR(frmLifter, "optR", "Roller", {90, 720, 1590, 240}),
      optS(frmLifter, "optS", "Solid", {90, 960, 1590, 240}),
      frmRPM(w, "frmRPM", "RPM range", {3720, 0, 1815, 1335}),
      lblLRPM(frmRPM, "lblLRPM", "Low RPM", {120, 360, 915, 255}),
      txtLRPM(frmRPM, "txtLRPM", "", {1080, 360, 615, 285}),
      lblHRPM(frmRPM, "lblHRPM", "High RPM", {120, 720, 915, 255}),
      txtHRPM(frmRPM, "txtHRPM", "", {1080, 720, 615, 285}),
      lblCam1(w, "lblCam1", kCamHeadingWhat, {840, 1440, 3855, 255}),
      lblCam2(w, "lblCam2", kCamHeadingWhich, {840, 1800, 3855, 255}),
      Line1(w, "Line1", 720, 2040, 4800, 2040, ui::kBlack),
      lblCamSpecs(w, "lblCamSpecs", "", {840, 2160, 3855, 255}),
      lblInst(w, "lblInst", "This is a starting point only. Click on Cross Ref button to find an actual cam.",
              {60, 2640, 5535, 255}),
      btnCrossRef(w, "btnCrossRef", "Cross Ref", {1440, 3000, 975, 375}),
      btnCancel(w, "btnCancel", "Cancel", {3240, 3000, 975, 375}) {
  lblCamSpecs.setMonospace(true);
  // Each heading word over its column of the suggestion.
  lblCam1.headColumnsOf(lblCamSpecs);
  lblCam2.headColumnsOf(lblCamSpecs);
  lblInst.setForeColor(ui::kNavy);
  lblInst.setFont(7.5);
  // As designed: "Sport Performance" and "Hydraulic".
  optSportPer.setValue(true);
  optH.setValue(true);
}

CamType CamSelectWindow::Controls::camType() const {
  if (optHighPer.value()) return CamType::HighPerformance;
  if (optFullRace.value()) return CamType::FullRaceOnly;
  return CamType::SportPerformance;
}

LifterType CamSelectWindow::Controls::lifter() const {
  if (optHR.value()) return LifterType::HydraulicRoller;
  if (optR.value()) return LifterType::Roller;
  if (optS.value()) return LifterType::Solid;
  return LifterType::Hydraulic;
}

CamSelectWindow::CamSelectWindow() : ui::Form("CamSelect", "Camshaft Selector", 5655, 3540, SelectorStyle()) {}

CamSelectWindow::~CamSelectWindow() { c_.reset(); }

void CamSelectWindow::createControls() {
  c_ = std::make_unique<Controls>(*this);
  setOwner(&Form1());  // stays above the main window
  Controls& k = *c_;
  for (ui::OptionButton* o :
       {&k.optSportPer, &k.optHighPer, &k.optFullRace, &k.optH, &k.optHR, &k.optR, &k.optS})
    o->onClick = [this] { CalcSpecs(); };
  for (ui::EntryBox* box : {&k.txtLRPM, &k.txtHRPM}) {
    box->onEnter = [this] { CalcSpecs(); };
    box->onLeave = [this] { CalcSpecs(); };
  }
  k.btnCrossRef.onClick = [this] { btnCrossRef_Click(); };
  k.btnCancel.onClick = [this] { btnCancel_Click(); };
}

// The suggestion for the boxes and options as they stand: nothing with an
// RPM box empty, the range message for a range outside 0 to 9999 or upside
// down; otherwise the suggestion is shown and kept for the cross reference.
void CamSelectWindow::CalcSpecs() {
  if (!c_) return;
  const CamSuggestion s = SuggestCam(c_->txtLRPM.text(), c_->txtHRPM.text(), c_->camType(), c_->lifter());
  switch (s.outcome) {
    case CamSuggestion::Outcome::Nothing:
      return;
    case CamSuggestion::Outcome::InvalidRange:
      ui::MsgBox(std::string(kInvalidRpmText), ui::MsgButtons::OK, std::string(kInvalidRpmTitle), false);
      return;
    case CamSuggestion::Outcome::Suggested:
      InSelect = 1;
      CamSl = s.row;
      c_->lblCamSpecs.setCaption(CamSl);
      return;
  }
}

void CamSelectWindow::btnCrossRef_Click() {
  try {
    hide();
    crossref().show();
  } catch (const std::exception&) {
    ui::MsgBox(std::string(kCrossRefFailedText), ui::MsgButtons::OK, std::string(kCrossRefFailedTitle), true);
  }
}

void CamSelectWindow::btnCancel_Click() {
  InSelect = 0;
  hide();
}

}  // namespace plemvar
