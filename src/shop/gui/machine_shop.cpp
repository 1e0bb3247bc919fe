/*
 * The Machine Shop window holds seventeen entry boxes for custom head, stroke, rod, piston, cam
 * and other measures, all inside one frame. MainWindow::btnCustom_Click opens it, and Fill copies
 * the combination into the boxes through FillMachineShop. Fill then clears the change marks so
 * that only later edits count. Marking boxes record each change of their text into `fields`, and
 * boxes with a stock-value note show it in the main window's info frame while focused. OK passes
 * the texts and marks to MachineShopWriteBack; on success it replaces the main window's
 * combination, the marks and the box texts, then runs the returned follow-up steps in order.
 */
#include "shop/gui/machine_shop.h"

#include "app/gui/main_window.h"
#include "shop/shop_notes.h"
#include "ui/responder.h"

namespace plemvar {

MachineShopWindow& ms() { return ui::formInstance<MachineShopWindow>(); }

namespace {
// Opens at the top left corner of the screen, left of the main window's
// "Note" frame.
ui::Form::Style ShopStyle() {
  ui::Form::Style s;
  s.toolWindow = true;  // kept above the main window by the window manager
  s.minMaxBoxes = false;
  s.hasLeftTop = true;
  s.left = 0;
  s.top = 0;
  return s;
}

constexpr int kWidth = 7500;
constexpr int kHeight = 5760;

// Columns of the boxes and the rows' horizontal rules (twips in the frame).
constexpr int kColA = 1200, kColB = 3120, kColC = 5040;
constexpr int kRuleLeft = 120, kRuleRight = 7140;
}  // namespace

// Every control is a child of frmCustom, so positions are relative to the frame. A unit caption
// sits just right of its box: the chamber box spans 1200 to 2055, and its " cc" caption starts at
// 2070.
MachineShopWindow::Controls::Controls(ui::Form& w)
    : frmCustom(w, "frmCustom", "Customize Parts", {120, 60, 7260, 5580}),
      linLeft(frmCustom, "linLeft", 1080, 240, 1080, 4860, ui::kBlack),
      lblHeads(frmCustom, "lblHeads", "Heads:", {120, 630, 900, 255}),
      lblStroke(frmCustom, "lblStroke", "Stroke", {120, 1140, 900, 255}),
      lblRods(frmCustom, "lblRods", "Rods:", {120, 1620, 900, 255}),
      lblPistons(frmCustom, "lblPistons", "Pistons:", {120, 2550, 900, 255}),
      lblCam(frmCustom, "lblCam", "Cam:", {120, 3540, 900, 255}),
      lblMisc(frmCustom, "lblMisc", "Misc.", {120, 4470, 900, 255}),
      linHeads(frmCustom, "linHeads", kRuleLeft, 1020, kRuleRight, 1020, ui::kBlack),
      linStroke(frmCustom, "linStroke", kRuleLeft, 1500, kRuleRight, 1500, ui::kBlack),
      linRods(frmCustom, "linRods", kRuleLeft, 1980, kRuleRight, 1980, ui::kBlack),
      linPistons(frmCustom, "linPistons", kRuleLeft, 2940, kRuleRight, 2940, ui::kBlack),
      linCam(frmCustom, "linCam", kRuleLeft, 3900, kRuleRight, 3900, ui::kBlack),
      capHvol(frmCustom, "capHvol", "Chamber Volume:", {kColA, 300, 1800, 255}),
      capHInt(frmCustom, "capHInt", "Intake Valve Diameter:", {kColB, 300, 1860, 255}),
      capHExh(frmCustom, "capHExh", "Exhaust Valve Diameter:", {kColC, 300, 2100, 255}),
      txtCustHvol(frmCustom, "txtCustHvol", "", {kColA, 600, 855, 285}),
      unitHvol(frmCustom, "unitHvol", " cc", {kColA + 870, 630, 420, 255}),
      txtCustHInt(frmCustom, "txtCustHInt", "", {kColB, 600, 615, 285}),
      unitHInt(frmCustom, "unitHInt", " In.", {kColB + 630, 630, 420, 255}),
      txtCustHExh(frmCustom, "txtCustHExh", "", {kColC, 600, 615, 285}),
      unitHExh(frmCustom, "unitHExh", " In.", {kColC + 630, 630, 420, 255}),
      capStroke(frmCustom, "capStroke", "Stroke =", {kColA, 1140, 855, 255}),
      txtCustStroke(frmCustom, "txtCustStroke", "", {2100, 1110, 735, 285}),
      unitStroke(frmCustom, "unitStroke", " In.", {2850, 1140, 420, 255}),
      capRod(frmCustom, "capRod", "Center to Center Length =", {kColA, 1620, 2100, 255}),
      txtCustRod(frmCustom, "txtCustRod", "", {3360, 1590, 735, 285}),
      unitRod(frmCustom, "unitRod", " In.", {4110, 1620, 420, 255}),
      capDome(frmCustom, "capDome", "Dome\rVolume", {kColA, 2040, 1500, 435}),
      capCH(frmCustom, "capCH", "Compression\rHeight", {kColB, 2040, 1500, 435}),
      capBore(frmCustom, "capBore", "Bore", {kColC, 2220, 1500, 255}),
      txtCustDome(frmCustom, "txtCustDome", "", {kColA, 2520, 735, 285}),
      unitDome(frmCustom, "unitDome", " cc", {kColA + 750, 2550, 420, 255}),
      txtCustCH(frmCustom, "txtCustCH", "", {kColB, 2520, 735, 285}),
      unitCH(frmCustom, "unitCH", " In.", {kColB + 750, 2550, 420, 255}),
      txtCustBore(frmCustom, "txtCustBore", "", {kColC, 2520, 735, 285}),
      capDur(frmCustom, "capDur", "Duration", {kColA, 3000, 1290, 255}),
      capLift(frmCustom, "capLift", "Lift", {kColB, 3000, 1290, 255}),
      capCL(frmCustom, "capCL", "Center Lines", {kColC, 3000, 1290, 255}),
      capDurInt(frmCustom, "capDurInt", "Int", {kColA, 3240, 615, 255}),
      capDurExh(frmCustom, "capDurExh", "Exh", {kColA + 675, 3240, 615, 255}),
      capLiftInt(frmCustom, "capLiftInt", "Int", {kColB, 3240, 615, 255}),
      capLiftExh(frmCustom, "capLiftExh", "Exh", {kColB + 675, 3240, 615, 255}),
      capCLInt(frmCustom, "capCLInt", "Int", {kColC, 3240, 615, 255}),
      capCLExh(frmCustom, "capCLExh", "Exh", {kColC + 675, 3240, 615, 255}),
      txtCustIDur(frmCustom, "txtCustIDur", "", {kColA, 3510, 615, 285}),
      txtCustEDur(frmCustom, "txtCustEDur", "", {kColA + 675, 3510, 615, 285}),
      txtCustILift(frmCustom, "txtCustILift", "", {kColB, 3510, 615, 285}),
      txtCustELift(frmCustom, "txtCustELift", "", {kColB + 675, 3510, 615, 285}),
      txtCustICL(frmCustom, "txtCustICL", "", {kColC, 3510, 615, 285}),
      txtCustECL(frmCustom, "txtCustECL", "", {kColC + 675, 3510, 615, 285}),
      capDeck(frmCustom, "capDeck", "Deck\rHeight", {kColA, 3960, 1500, 435}),
      capGask(frmCustom, "capGask", "Head Gasket\rThickness", {kColB, 3960, 1500, 435}),
      capRatio(frmCustom, "capRatio", "Rocker Arm\rRatio", {kColC, 3960, 1500, 435}),
      txtCustDeck(frmCustom, "txtCustDeck", "", {kColA, 4440, 735, 285}),
      txtCustGask(frmCustom, "txtCustGask", "", {kColB, 4440, 735, 285}),
      unitGask(frmCustom, "unitGask", " In.", {kColB + 750, 4470, 420, 255}),
      txtCustRatio(frmCustom, "txtCustRatio", "", {kColC, 4440, 735, 285}),
      unitRatio(frmCustom, "unitRatio", "  : 1", {kColC + 750, 4470, 480, 255}),
      btnCustOK(frmCustom, "btnCustOK", "OK", {2400, 5040, 975, 375}),
      btnCustCancel(frmCustom, "btnCustCancel", "Cancel", {3720, 5040, 975, 375}) {
  for (ui::Label* l : {&lblHeads, &lblStroke, &lblRods, &lblPistons, &lblCam, &lblMisc}) l->setFont(8.25, true);
  for (ui::Label* l : {&capDur, &capLift, &capCL, &capDurInt, &capDurExh, &capLiftInt, &capLiftExh, &capCLInt,
                       &capCLExh})
    l->setAlignment(ui::Label::Align::Center);
}

// The return after the switch is reached only for a value outside the enumeration.
ui::EntryBox& MachineShopWindow::Controls::box(ShopBox b) {
  switch (b) {
    case ShopBox::Hvol: return txtCustHvol;
    case ShopBox::HInt: return txtCustHInt;
    case ShopBox::HExh: return txtCustHExh;
    case ShopBox::Stroke: return txtCustStroke;
    case ShopBox::Rod: return txtCustRod;
    case ShopBox::Dome: return txtCustDome;
    case ShopBox::CH: return txtCustCH;
    case ShopBox::Bore: return txtCustBore;
    case ShopBox::IDur: return txtCustIDur;
    case ShopBox::EDur: return txtCustEDur;
    case ShopBox::ILift: return txtCustILift;
    case ShopBox::ELift: return txtCustELift;
    case ShopBox::ICL: return txtCustICL;
    case ShopBox::ECL: return txtCustECL;
    case ShopBox::Deck: return txtCustDeck;
    case ShopBox::Gask: return txtCustGask;
    case ShopBox::Ratio: return txtCustRatio;
  }
  return txtCustHvol;
}

MachineShopWindow::MachineShopWindow() : ui::Form("ms", "Machine Shop", kWidth, kHeight, ShopStyle()) {}

MachineShopWindow::~MachineShopWindow() { c_.reset(); }

void MachineShopWindow::createControls() {
  c_ = std::make_unique<Controls>(*this);
  setOwner(&Form1());  // stays above the main window
  for (ShopBox id : kShopBoxOrder) {
    ui::EntryBox& box = c_->box(id);
    // Every change of a marking box's text counts: typed, cleared by the
    // first key, or written by the opener or the write-back.
    if (ShopBoxMarks(id)) box.onChange = [this, id] { MarkShopBoxChanged(fields, id); };
    // showNote dereferences ShopNoteFor(box). For that reason the focus handlers are attached only
    // to boxes for which it gives a note.
    if (ShopNoteFor(id)) {
      box.onFocus = [this, id] { showNote(id); };
      box.onLeaving = [this] { hideNote(); };
    }
  }
  c_->btnCustOK.onClick = [this] { btnCustOK_Click(); };
  c_->btnCustCancel.onClick = [this] { btnCustCancel_Click(); };
}

ShopBoxes MachineShopWindow::boxes() const {
  ShopBoxes b;
  if (!c_) return b;
  for (ShopBox id : kShopBoxOrder) BoxText(b, id) = c_->box(id).text();
  return b;
}

void MachineShopWindow::setBoxes(const ShopBoxes& b) {
  if (!c_) return;
  // Every box is written, even one whose text is unchanged. Each write to a marking box fires its
  // onChange and marks it, which is why Fill clears the marks afterwards.
  for (ShopBox id : kShopBoxOrder) c_->box(id).setText(BoxText(b, id));
}

void MachineShopWindow::Fill() {
  if (!c_) return;
  ShopBoxes b = boxes();
  // FillMachineShop reads the main window's combination and fills both the texts and the marks.
  FillMachineShop(Form1(), b, fields);
  setBoxes(b);
  // Writing the texts raised the marks again: only the user's changes count.
  ClearShopMarks(fields);
}

// ---- Notes of the stock values ----------------------------------------------

void MachineShopWindow::showNote(ShopBox box) {
  MainWindow& main = Form1();
  // A note needs instructions turned on and the main window's controls in place. Otherwise
  // focusing the box shows nothing.
  if (!main.helpON || !main.hasControls()) return;
  const ShopNoteView v = MachineShopNote(*ShopNoteFor(box), main.enginetype);
  auto& k = main.c();
  // A rocker note uses the text-only label and hides the picture and the ordinary caption. Any
  // other note shows the picture with its caption and hides the rocker label. Either way, exactly
  // one caption is visible.
  if (v.rockerLabel) {
    k.imgInfo.setVisible(false);
    k.lblInfoRocker.setVisible(true);
    k.lblInfo.setVisible(false);
    k.lblInfoRocker.setCaption(v.caption);
  } else {
    k.imgInfo.setVisible(true);
    k.lblInfo.setVisible(true);
    k.lblInfoRocker.setVisible(false);
    k.imgInfo.setPicture(v.picture);
    k.lblInfo.setCaption(v.caption);
  }
  // The frame is raised only when the note view asks for it. Otherwise it keeps its place among
  // the main window's controls.
  if (v.bringToFront) k.frmInfo.bringToFront();
  k.frmInfo.setVisible(true);
}

// Leaving a note box hides the frame, whether or not it was shown.
void MachineShopWindow::hideNote() {
  MainWindow& main = Form1();
  if (main.hasControls()) main.c().frmInfo.setVisible(false);
}

// ---- OK and Cancel ----------------------------------------------------------

void MachineShopWindow::btnCustOK_Click() {
  MainWindow& main = Form1();
  // The result carries everything OK changes: the combination, the marks, the box texts and the
  // follow-up steps. The assignments below therefore apply it in one place.
  ShopWriteBackResult r = MachineShopWriteBack(main, boxes(), fields);
  if (!r.ok) {
    // Nothing was written; the window stays as it is.
    ui::MsgBox(std::string(kShopErrorText), ui::MsgButtons::OK, std::string(kShopErrorTitle), true);
    return;
  }
  // The whole new combination at once (the main window's own values, such as
  // its file name and states, are carried in it unchanged).
  static_cast<EngineCombination&>(main) = r.combination;
  fields = r.fields;
  // Lifts typed in inches now stand in thousandths.
  setBoxes(r.boxes);
  // The follow-ups run in the order MachineShopWriteBack returned them. Depending on that list,
  // the window may end up hidden, closed or left open.
  for (const ShopFollowUp& step : r.followUps) runFollowUp(step);
}

// Each step becomes one call on the main window or on this window. ShowMessage uses the step's own
// text and title rather than a fixed message.
void MachineShopWindow::runFollowUp(const ShopFollowUp& step) {
  MainWindow& main = Form1();
  switch (step.step) {
    case ShopStep::EnableMainWindow: main.setEnabled(true); break;
    case ShopStep::HideShop: hide(); break;
    case ShopStep::ShowMessage: ui::MsgBox(step.text, ui::MsgButtons::OK, step.title); break;
    case ShopStep::BtnManClick: main.btnMan_Click(); break;
    case ShopStep::CheckClearance: main.Check_Clearance(); break;
    case ShopStep::CheckDeck: main.CheckDeck(); break;
    case ShopStep::UpdateSum: main.UpdateSum(); break;
    case ShopStep::FrmEnable: main.frmEnable(); break;
    case ShopStep::DisableAndCloseShop:
      // The shop is disabled before it is closed, so it takes no further input while closing.
      setEnabled(false);
      close();
      break;
  }
}

void MachineShopWindow::btnCustCancel_Click() {
  // Nothing typed is written back and the combination keeps its values. The main window is enabled
  // and shown again once the shop is closed.
  setEnabled(false);
  hide();
  close();
  Form1().setEnabled(true);
  Form1().show();
}

// The opener: needs an engine; creates the window if needed, shows it and
// fills it from the combination (what was typed is replaced).
void MainWindow::btnCustom_Click() {
  // Without an engine only the notice appears, and the shop window is neither created nor shown.
  if (ShopNeedsEngine(*this)) {
    ui::MsgBox(std::string(kNoEngineText), ui::MsgButtons::OK, std::string(kNoEngineTitle));
    return;
  }
  MachineShopWindow& w = ms();
  // The window is re-enabled because Cancel and DisableAndCloseShop leave it disabled. Fill runs
  // after show because the controls exist only once the window is shown, and Fill does nothing
  // without them.
  w.setEnabled(true);
  w.show();
  w.Fill();
}

}  // namespace plemvar
