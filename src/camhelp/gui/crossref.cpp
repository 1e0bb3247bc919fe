#include "camhelp/gui/crossref.h"

#include <exception>

#include "app/gui/main_window.h"
#include "camhelp/crossref_fill.h"
#include "camhelp/gui/cam_select.h"
#include "catalogs/cams/cam_catalog.h"
#include "ui/responder.h"

namespace plemvar {

CrossRefWindow& crossref() { return ui::formInstance<CrossRefWindow>(); }

namespace {

ui::Form::Style CrossRefStyle() {
  ui::Form::Style s;
  s.toolWindow = true;  // kept above the main window by the window manager
  s.minMaxBoxes = false;
  s.hasLeftTop = true;
  s.left = 1140;
  s.top = 360;
  return s;
}

// The make options' control names, in the order of camMakes().
constexpr const char* kMakeOptionNames[] = {
    "optCamOEM",  "optCamCamM",  "optCamCamT",  "optCamComp", "optCamCrane", "optCamCrower", "optCamEdle",
    "optCamIsky", "optCamLunati", "optCamSchn", "optCamSSI",  "optCamTRW",   "optCamUltra",  "optCamWolv",
};
constexpr int kMakesPerColumn = 7;

void Show(std::string_view text, std::string_view title) {
  ui::MsgBox(std::string(text), ui::MsgButtons::OK, std::string(title), false);
}

}  // namespace

// Places as designed, except that the list and its column heads reach across
// the frame, so that a whole cam row, lifter code included, shows in the
// list's fixed-pitch type beside its scroll bar.
CrossRefWindow::Controls::Controls(ui::Form& w)
    : lblSearch(w, "lblSearch", "Cam Specs to Seach For and Match:", {720, 120, 3855, 255}),
      lblDur1(w, "lblDur1",
              "      Duration                    Lift                   Centerline           Lobe  ",
              {360, 360, 4815, 255}),
      lblDur2(w, "lblDur2", " Intake/Exhaust     Intake/Exhaust     Intake/Exhaust      Sep", {360, 600, 4815, 255}),
      txtIntDur(w, "txtIntDur", "", {360, 960, 495, 285}),
      txtExhDur(w, "txtExhDur", "", {960, 960, 495, 285}),
      txtIntLift(w, "txtIntLift", "", {1680, 960, 495, 285}),
      txtExhLift(w, "txtExhLift", "", {2280, 960, 495, 285}),
      txtIntCL(w, "txtIntCL", "", {3000, 960, 495, 285}),
      txtExhCL(w, "txtExhCL", "", {3600, 960, 495, 285}),
      txtLobeSep(w, "txtLobeSep", "", {4320, 960, 495, 285}),
      optLiftHyd(w, "optLiftHyd", "Hydraulic", {120, 1440, 1140, 255}),
      optLiftSolid(w, "optLiftSolid", "Solid", {1320, 1440, 900, 255}),
      optLiftRoller(w, "optLiftRoller", "Roller", {2280, 1440, 1020, 255}),
      optLiftHR(w, "optLiftHR", "Hydraulic Roller", {3360, 1440, 1740, 255}),
      Line1(w, "Line1", 0, 1920, 5160, 1920, ui::kDarkGrey),
      lblPriority(w, "lblPriority", "Search Priority:", {120, 2040, 1455, 255}),
      picPriority(w, "picPriority", {1680, 2040, 3015, 255}),
      optDuration(picPriority, "optDuration", "Duration", {0, 0, 1140, 255}),
      optLift(picPriority, "optLift", "Lift", {1200, 0, 1140, 255}),
      frmCams(w, "frmCams", "Camshaft Cross Reference", {0, 2520, 5175, 4215}),
      lblCam1(frmCams, "lblCam1", kCamHeadingWhat, {120, 2040, 4935, 255}),
      lblCam2(frmCams, "lblCam2", kCamHeadingWhich, {120, 2280, 4935, 255}),
      lstCam(frmCams, "lstCam", {120, 2520, 4935, 840}),
      btnSelect(frmCams, "btnSelect", "Select Highlighted Cam", {600, 3600, 2535, 375}),
      btnCancel(frmCams, "btnCancel", "Cancel", {3960, 3600, 1095, 375}) {
  lblSearch.setForeColor(ui::kNavy);
  lblSearch.setFont(9.75, true);
  lblPriority.setFont(8.25, true);
  // Two columns of makes: seven on the left, seven on the right.
  int i = 0;
  for (const CamMake& m : camMakes()) {
    const int column = i / kMakesPerColumn, row = i % kMakesPerColumn;
    const ui::Twips place = column == 0 ? ui::Twips{120, 240 + 240 * row, 1860, 240}
                                        : ui::Twips{2040, 240 + 240 * row, 3015, 240};
    makes.push_back(std::make_unique<ui::OptionButton>(frmCams, kMakeOptionNames[i], std::string(m.caption), place));
    ++i;
  }
  lstCam.setBackColor(ui::kWhite);
  lstCam.setMonospace(true);
  // Each heading word over its column of the rows.
  lblCam1.headColumnsOf(lstCam);
  lblCam2.headColumnsOf(lstCam);
  // As designed: "Hydraulic", "Duration" and "OEM" selected; only "OEM"
  // enabled among the makes.
  optLiftHyd.setValue(true);
  optDuration.setValue(true);
  makes.front()->setValue(true);
  for (std::size_t k = 1; k < makes.size(); ++k) makes[k]->setEnabled(false);
}

std::vector<ui::EntryBox*> CrossRefWindow::Controls::boxes() {
  return {&txtIntDur, &txtExhDur, &txtIntLift, &txtExhLift, &txtIntCL, &txtExhCL, &txtLobeSep};
}

ui::OptionButton* CrossRefWindow::Controls::make(std::string_view caption) {
  for (const auto& o : makes)
    if (o->caption() == caption) return o.get();
  return nullptr;
}

LifterType CrossRefWindow::Controls::lifter() const {
  if (optLiftHyd.value()) return LifterType::Hydraulic;
  if (optLiftSolid.value()) return LifterType::Solid;
  if (optLiftRoller.value()) return LifterType::Roller;
  return LifterType::HydraulicRoller;
}

ui::OptionButton& CrossRefWindow::Controls::lifterOption(LifterType lifter) {
  switch (lifter) {
    case LifterType::Hydraulic: return optLiftHyd;
    case LifterType::Solid: return optLiftSolid;
    case LifterType::Roller: return optLiftRoller;
    case LifterType::HydraulicRoller: return optLiftHR;
  }
  return optLiftHyd;
}

CrossRefWindow::CrossRefWindow() : ui::Form("crossref", "Camshaft Cross Reference", 5190, 6765, CrossRefStyle()) {
  setRefillsOnPaint(true);
}

CrossRefWindow::~CrossRefWindow() { c_.reset(); }

void CrossRefWindow::createControls() {
  c_ = std::make_unique<Controls>(*this);
  setOwner(&Form1());  // stays above the main window
  Controls& k = *c_;
  for (ui::EntryBox* box : k.boxes()) {
    box->onEnter = [this] {
      datafull();
      if (data_is_there) SearchByPriority();
    };
    // Every key typed into a box checks the boxes afresh.
    box->onChange = [this, box] {
      if (box->focused()) datafull();
    };
  }
  for (ui::OptionButton* o : {&k.optLiftHyd, &k.optLiftSolid, &k.optLiftRoller, &k.optLiftHR})
    o->onClick = [this] { lifterClicked(); };
  k.optDuration.onClick = [this] { DurSearch(); };
  k.optLift.onClick = [this] { LiftSearch(); };
  for (const auto& o : k.makes) o->onClick = [this, caption = o->caption()] { LoadMake(caption); };
  k.btnSelect.onClick = [this] { btnSelect_Click(); };
  k.btnCancel.onClick = [this] { btnCancel_Click(); };
}

void CrossRefWindow::LoadMake(std::string_view make) {
  if (!c_) return;
  ui::ListBox& list = c_->lstCam;
  list.clear();
  for (std::string_view row : camRows(make, CrossRefEngineType)) list.addItem(std::string(row));
}

// The repaint, in this order: the engine type; the source row (the selector's
// suggestion once, else the current cam); the boxes; the makes that serve the
// engine; the row's lifter type; the list of the cam's make.
void CrossRefWindow::onPaint() {
  MainWindow& main = Form1();
  CrossRefEngineType = main.enginetype;
  CamSelectWindow& selector = CamSelect();
  const std::string source = selector.InSelect == 1 ? selector.CamSl : main.CAM;
  selector.InSelect = 0;

  if (CrossRefEngineType.empty()) {
    Show(kNoEngineText, kNoEngineTitle);
    hide();
  }
  if (!c_) return;
  Controls& k = *c_;

  if (!source.empty()) {
    const CrossRefBoxes b = CrossRefBoxesFromRow(source);
    k.txtIntDur.setText(b.IntDur);
    k.txtExhDur.setText(b.ExhDur);
    k.txtIntCL.setText(b.IntCL);
    k.txtExhCL.setText(b.ExhCL);
    k.txtLobeSep.setText(b.LobeSep);
    k.txtIntLift.setText(b.IntLift);
    k.txtExhLift.setText(b.ExhLift);
  }

  // Only ever enables: a make enabled for an earlier engine stays so.
  for (const auto& o : k.makes)
    if (camMakeServes(o->caption(), CrossRefEngineType)) o->setEnabled(true);

  // Selecting another lifter type searches the list when it has rows; a list
  // that is about to be replaced is not searched (its answer, and any message
  // about it, would concern rows the user no longer sees).
  reloading_ = !source.empty();
  k.lifterOption(LifterTypeOfRow(source)).setValue(true);
  reloading_ = false;
  if (source.empty() || !c_) return;

  const std::string_view make = CrossRefMakeFor(main.CamMfg);
  LoadMake(make);
  if (ui::OptionButton* o = c_->make(make)) o->setValue(true);
}

void CrossRefWindow::lifterClicked() {
  if (!c_ || reloading_) return;
  if (c_->lstCam.listCount() > 0) SearchByPriority();
}

void CrossRefWindow::datafull() {
  if (!c_) return;
  data_is_there = true;
  for (ui::EntryBox* box : c_->boxes())
    if (box->text().empty()) data_is_there = false;
}

void CrossRefWindow::SearchByPriority() {
  if (!c_) return;
  if (c_->optDuration.value()) DurSearch();
  else LiftSearch();
}

std::vector<std::string_view> CrossRefWindow::listRows(std::vector<std::string>& store) const {
  store = c_->lstCam.items();
  return std::vector<std::string_view>(store.begin(), store.end());
}

void CrossRefWindow::showOutcome(const SearchOutcome& outcome) {
  if (!c_) return;
  if (!outcome.keepHighlight) c_->lstCam.setListIndex(outcome.row);
  if (outcome.note == SearchNote::None) return;
  const SearchMessage m = MessageOf(outcome.note);
  Show(m.text, m.title);
  if (outcome.clearAfterNote && c_) c_->lstCam.setListIndex(-1);
}

void CrossRefWindow::DurSearch() {
  if (!c_) return;
  std::vector<std::string> store;
  const std::vector<std::string_view> rows = listRows(store);
  showOutcome(plemvar::DurSearch(rows, c_->lifter(), c_->txtIntDur.text(), c_->txtExhDur.text()));
}

// A failure anywhere in the search ends it with its own message; the
// highlight stays where the search had put it.
void CrossRefWindow::LiftSearch() {
  if (!c_) return;
  LiftSearchOutcome outcome;
  try {
    std::vector<std::string> store;
    const std::vector<std::string_view> rows = listRows(store);
    outcome = plemvar::LiftSearch(rows, c_->lifter(), c_->txtIntLift.text(), c_->txtExhLift.text());
  } catch (const std::exception&) {
    Show(kSearchFailedText, kSearchFailedTitle);
    return;
  }
  LiftCandidates = outcome.candidates;
  showOutcome(outcome);
}

// "Select Highlighted Cam": the highlighted row becomes the current cam, the
// selected make its maker; the window hides and the summary follows.
void CrossRefWindow::btnSelect_Click() {
  if (!c_) return;
  const std::string row = c_->lstCam.text();
  if (row.empty()) {
    Show(kNoCamHighlightedText, kNoCamHighlightedTitle);
    return;
  }
  MainWindow& main = Form1();
  main.CAM = row;
  for (const auto& o : c_->makes)
    if (o->value()) {
      main.CamMfg = o->caption();
      break;
    }
  hide();
  main.UpdateSum();
}

void CrossRefWindow::btnCancel_Click() { hide(); }

}  // namespace plemvar
