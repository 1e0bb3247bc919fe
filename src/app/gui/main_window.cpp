/*
 * Builds and runs the main window: its controls, menus and click steps, the summary of the current
 * engine combination, and the enabled and lit state of its frames and tool buttons. The window is
 * itself the combination (BORE, STROKE, the makers and so on), which the click steps edit and
 * UpdateSum shows through UpdateSummary. frmDisable and frmEnable bracket each pop-up frame and
 * dialog; frmEnable re-derives what may be used from the combination, mainly from BORE being above
 * 0 and from ReadyForDyno. Choosing an engine runs FamilyClick, then optBS_Click fills the
 * bore/stroke list, then btnBSok_Click sets bore, stroke, CID and the stock values.
 */
#include "app/gui/main_window.h"

#include <QCoreApplication>

#include "app/engine_types.h"
#include "app/geometry_checks.h"
#include "app/gui/deck_warning.h"
#include "base/numtext.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "pickers/gui/parts_pickers.h"
#include "ui/responder.h"

namespace plemvar {

using ui::Twips;

// The one main window instance; the deck warning and other windows reach it through this.
MainWindow& Form1() { return ui::formInstance<MainWindow>(); }

namespace {
// Maximized with a fixed border; the Twips rectangles in Controls are given in the 9600 by 6555
// design size passed to ui::Form in the constructor.
ui::Form::Style MainStyle() {
  ui::Form::Style s;
  s.maximized = true;
  s.fixedBorder = true;
  s.scaling = ui::Form::Scaling::FitWindow;
  return s;
}

// The ten part and tool buttons with their lit and unlit pictures, in the
// order their looks change.
struct LookButton {
  // A pointer to member, so one table serves whichever Controls object c_ holds after the controls
  // are recreated.
  ui::PictureButton MainWindow::Controls::*button;
  const char* lit;
  const char* unlit;
};
// frmEnable lights only the first nine entries by index; btnAnalGraph is lit and unlit on its own
// by ReadyForDyno and the maker check, so it must stay last.
constexpr LookButton kToolButtons[] = {
    {&MainWindow::Controls::btnCustInt, "die.bmp", "disdie.bmp"},
    {&MainWindow::Controls::btnCustom, "cal.bmp", "discal.bmp"},
    {&MainWindow::Controls::btnCarbs, "carb.bmp", "discarb.bmp"},
    {&MainWindow::Controls::btnHeads, "head.bmp", "dishead.bmp"},
    {&MainWindow::Controls::btnCams, "cam.bmp", "discam.bmp"},
    {&MainWindow::Controls::btnPistons, "piston.bmp", "dispist.bmp"},
    {&MainWindow::Controls::btnRods, "rod.bmp", "disrod.bmp"},
    {&MainWindow::Controls::btnMan, "man.bmp", "disman.bmp"},
    {&MainWindow::Controls::btnCamTime, "timing1.bmp", "distime.bmp"},
    {&MainWindow::Controls::btnAnalGraph, "analysis.bmp", "disanal.bmp"},
};

struct Tip {
  const char* control;
  const char* text;
};
// Looked up by control name in BalloonRequest; a control not named here gets no tip.
constexpr Tip kTips[] = {
    {"btnChevy", "Chevy engines"},   {"btnFord", "Ford engines"},   {"btnMopar", "Mopar engines"},
    {"btnCarbs", "carburetors"},     {"btnCams", "camshafts"},      {"btnPistons", "pistons"},
    {"btnMan", "manifolds"},         {"btnRods", "rods"},           {"btnHeads", "heads"},
    {"btnCustom", "customize parts"}, {"btnCamTime", "cam timing"}, {"btnCustInt", "modify intake ports"},
    {"btnAnalGraph", "graph performance"},
};

// Shown line by line in lstHelp, which neither scrolls sideways nor shortens text, so each line
// must fit the list's width.
const char* const kEngineHelp[] = {
    "383 Chevy:",
    "  This engine combination is a 350",
    "  block bored .030 over with a 400",
    "  crank.  To build this engine, ",
    "  first select the 377 CID",
    "  combination then select the over",
    "  sized pistons.",
    "",
    "BORE Size:",
    "  When you select over-sized",
    "  pistons, the program automatically",
    "  adjusts the engine's bore size.",
    "",
    "Camshafts:",
    "  Be aware that if you select a ",
    "  radical cam shaft, your engine ",
    "  may not idle well and may have ",
    "  poor vacuum so accessories like",
    "  power brakes may not work very ",
    "  efficently.",
    "",
    "Flat Top Pistons:",
    "  The programs lists flat top pistons",
    "  as having a small dish (eg. 4 cc)",
    "  to account for the valve reliefs.",
    "",
    "Stroker Engines:",
    "  To build a stroker engine, select a",
    "  bore/stroke combination from the",
    "  Engine Familes frame.  Then you",
    "  can change the stroke at the",
    "  Machine Shop.  You can also ",
    "  simply start off with an engine ",
    "  with a different stroke",
};

// Red bold 8.25 point is the look of every summary value; the Controls constructor applies it to
// each sum label.
ui::Label* ValueLabel(ui::Label& l) {
  l.setForeColor(ui::kRed);
  l.setFont(8.25, true);
  return &l;
}
}  // namespace

// Each control is built with its parent and a Twips rectangle relative to that parent; members are
// constructed in declaration order, so a parent must be declared before its children.
MainWindow::Controls::Controls(MainWindow& w)
    : frmEngine(w, "frmEngine", "Engine Families", {0, 0, 4455, 1215}),
      frmDyno(w, "frmDyno", "Dyno Room", {4680, 0, 1695, 1215}),
      frmParts(w, "frmParts", "Parts Catalogs", {0, 1560, 3495, 4215}),
      frmMach(w, "frmMach", "Machine Shop", {3480, 1560, 2895, 3495}),
      btnChevy(frmEngine, "btnChevy", {240, 240, 1095, 855}),
      btnFord(frmEngine, "btnFord", {1680, 240, 1095, 855}),
      btnMopar(frmEngine, "btnMopar", {3120, 240, 1095, 855}),
      btnAnalGraph(frmDyno, "btnAnalGraph", {240, 240, 1215, 855}),
      btnCarbs(frmParts, "btnCarbs", {240, 360, 1335, 1215}),
      btnCams(frmParts, "btnCams", {240, 1680, 1335, 1215}),
      btnPistons(frmParts, "btnPistons", {240, 3000, 1335, 1095}),
      btnMan(frmParts, "btnMan", {1920, 360, 1335, 1215}),
      btnRods(frmParts, "btnRods", {1920, 1680, 1335, 1215}),
      btnHeads(frmParts, "btnHeads", {1920, 3000, 1335, 1095}),
      btnCustom(frmMach, "btnCustom", {120, 240, 1335, 855}),
      btnCamTime(frmMach, "btnCamTime", {120, 1200, 1335, 1335}),
      btnCustInt(frmMach, "btnCustInt", {1560, 240, 1215, 855}),
      Frame1(w, "Frame1", "Your Engine Combination", {6360, 0, 3255, 6135}),
      capFile(Frame1, "capFile", "File Name:", {120, 240, 1215, 255}),
      sumFile(Frame1, "sumFile", "", {120, 480, 3015, 495}),
      sumEngType(Frame1, "sumEngType", "", {120, 1020, 3015, 255}),
      capCID(Frame1, "capCID", "CID:", {120, 1320, 615, 255}),
      sumCID(Frame1, "sumCID", "", {720, 1320, 855, 255}),
      capBore(Frame1, "capBore", "Bore:", {120, 1560, 615, 255}),
      sumBore(Frame1, "sumBore", "", {720, 1560, 855, 255}),
      capStroke(Frame1, "capStroke", "Stroke:", {1680, 1560, 735, 255}),
      sumStroke(Frame1, "sumStroke", "", {2400, 1560, 735, 255}),
      capCR(Frame1, "capCR", "Compression Ratio:", {120, 1860, 1575, 255}),
      sumCR(Frame1, "sumCR", "", {1680, 1860, 1335, 255}),
      capCarb(Frame1, "capCarb", "Carb:", {120, 2220, 615, 255}),
      sumCarbCFM(Frame1, "sumCarbCFM", "", {720, 2220, 615, 255}),
      capCfm(Frame1, "capCfm", " cfm", {1320, 2220, 495, 255}),
      sumCarbMFG(Frame1, "sumCarbMFG", "", {1800, 2220, 1335, 255}),
      capMan(Frame1, "capMan", "Manifold:", {120, 2520, 855, 255}),
      sumManData(Frame1, "sumManData", "", {960, 2520, 2175, 255}),
      capCam(Frame1, "capCam", "Cam:", {120, 2880, 615, 255}),
      sumCamMFG(Frame1, "sumCamMFG", "", {720, 2880, 2415, 255}),
      capCamHead(Frame1, "capCamHead", "      Dur               Lift            Centers      Sep",
                 {120, 3120, 3015, 255}),
      sumCamData(Frame1, "sumCamData", "", {120, 3360, 3015, 255}),
      capRods(Frame1, "capRods", "Rods:", {120, 3720, 615, 255}),
      sumRodL(Frame1, "sumRodL", "", {720, 3720, 855, 255}),
      SumRodMFG(Frame1, "SumRodMFG", "", {1680, 3720, 1455, 255}),
      capPist(Frame1, "capPist", "Pistons:", {120, 4080, 855, 255}),
      sumPistMFG(Frame1, "sumPistMFG", "", {960, 4080, 2175, 255}),
      sumPistCH(Frame1, "sumPistCH", "", {960, 4320, 975, 255}),
      sumPistVol(Frame1, "sumPistVol", "", {1980, 4320, 1155, 255}),
      capHeads(Frame1, "capHeads", "Heads:", {120, 4680, 855, 255}),
      sumHeadMFG(Frame1, "sumHeadMFG", "", {960, 4680, 2175, 255}),
      sumHeadData(Frame1, "sumHeadData", "", {960, 4920, 2175, 255}),
      btnPrint(Frame1, "btnPrint", "Print", {1080, 5520, 1095, 375}),
      frmInst(w, "frmInst", "Instructions", {3480, 5040, 2895, 1575}),
      lblInst(frmInst, "lblInst", "", {120, 240, 2655, 915}),
      btnInstHide(frmInst, "btnInstHide", "Hide Instructions", {720, 1170, 1455, 315}),
      // The heading is two characters longer than the rows: list and heading
      // leave room for it in the rows' fixed-pitch type.
      frmEngineType(w, "frmEngineType", "Engine Type", {480, 840, 5175, 2775}),
      lblBSHead(frmEngineType, "lblBSHead", " CID    Bore       Stroke", {2520, 240, 2535, 255}),
      lstBS(frmEngineType, "lstBS", {2520, 480, 2535, 1575}),
      lblBSHelp(frmEngineType, "lblBSHelp", "See instructions below.", {120, 2220, 2175, 255}),
      btnBSok(frmEngineType, "btnBSok", "OK", {2520, 2160, 975, 375}),
      btnBSCancel(frmEngineType, "btnBSCancel", "Cancel", {3720, 2160, 975, 375}),
      frmCustInt(w, "frmCustInt", "Modify Ports", {3720, 1920, 4455, 1095}),
      Picture1(frmCustInt, "Picture1", {120, 240, 3135, 795}),
      optPortStock(Picture1, "optPortStock", "Stock Casting", {0, 0, 3135, 255}),
      optPortClean(Picture1, "optPortClean", "Ports Cleaned Up  + 3 Angle VJ ", {0, 270, 3135, 255}),
      optPortProf(Picture1, "optPortProf", "Professional Flow Work", {0, 540, 3135, 255}),
      btnIntOK(frmCustInt, "btnIntOK", "OK", {3420, 360, 855, 375}),
      frmHelp(w, "frmHelp", "Engine Help", {4680, 600, 3135, 3255}),
      lstHelp(frmHelp, "lstHelp", {120, 240, 2895, 2205}),
      btnHelpOK(frmHelp, "btnHelpOK", "OK", {1800, 2760, 615, 375}),
      frmWarnCollide(w, "frmWarnCollide", "WARNING", {2040, 1680, 3015, 2055}),
      lblWarnCollide(frmWarnCollide, "lblWarnCollide",
                     "You are using a very aggressive engine combination.  You may have valve clearance problems.  "
                     "Be sure to check your valve clearances.  An improper combination could result in a "
                     "valve/piston collision.",
                     {120, 240, 2775, 1335}),
      btnWarnCollide(frmWarnCollide, "btnWarnCollide", "OK", {1080, 1620, 855, 315}),
      frmInfo(w, "frmInfo", "Note", {5760, 0, 2775, 4095}),
      imgInfo(frmInfo, "imgInfo", {120, 240, 2535, 2055}),
      lblInfoRocker(frmInfo, "lblInfoRocker", "", {120, 240, 2535, 2055}),
      lblInfo(frmInfo, "lblInfo", "", {120, 2940, 2535, 1035}),
      menuBar(w) {
  // Five option buttons, enough for the largest family (Ford's five types); FamilyClick captions,
  // enables and shows only as many as the family has.
  for (int i = 0; i < 5; ++i) {
    optBS[static_cast<size_t>(i)] = std::make_unique<ui::OptionButton>(
        frmEngineType, "optBS" + std::to_string(i + 1), "", Twips{120, 300 + i * 360, 2370, 315});
    // A little smaller than the frame's type, so the longest family caption
    // ("Small Block - small rod journal") shows whole beside the list.
    optBS[static_cast<size_t>(i)]->setFont(7.5);
    optBS[static_cast<size_t>(i)]->setEnabled(false);
    optBS[static_cast<size_t>(i)]->setVisible(false);
  }
  // Fixed-pitch so the rows' columns line up under lblBSHead.
  lstBS.setMonospace(true);
  lstBS.setBackColor(ui::kWhite);  // the lists' white ground, not the frame's grey
  // "CID", "Bore" and "Stroke" stand over their figures in the rows' type.
  lblBSHead.headColumnsOf(lstBS);
  // The help's lines are prose: they are shown in the frame's own type and
  // cut at the list's edge, never shortened with an ellipsis.
  lstHelp.setHorizontalScroll(false);
  lblInst.setWordWrap(true);
  lblWarnCollide.setWordWrap(true);
  lblInfo.setWordWrap(true);
  lblInfoRocker.setWordWrap(true);
  imgInfo.setDisplayOnly(true);
  for (ui::Label* l : {&sumFile, &sumEngType, &sumCID, &sumBore, &sumStroke, &sumCR, &sumCarbCFM, &sumCarbMFG,
                       &sumManData, &sumCamMFG, &sumCamData, &sumRodL, &SumRodMFG, &sumPistMFG, &sumPistCH,
                       &sumPistVol, &sumHeadMFG, &sumHeadData})
    ValueLabel(*l);
  // Cam data is laid out in columns under capCamHead, so both take the smaller 7.5 point type and
  // the data is fixed-pitch.
  sumCamData.setMonospace(true);
  sumCamData.setFont(7.5, true);
  capCamHead.setFont(7.5);
  sumFile.setWordWrap(true);
  // A long path keeps the file's own name in sight.
  sumFile.showPath(true);
  Frame1.setBackColor(ui::kGrey);
  frmInst.setBackColor(ui::kYellow);
  frmEngineType.setBackColor(ui::kGrey);
  frmWarnCollide.setBackColor(ui::kYellow);
  Picture1.setBackColor(ui::kGrey);
  // Pop-up frames cover what lies beneath them.
  for (ui::Frame* f : {&frmCustInt, &frmHelp, &frmInfo}) f->setBackColor(ui::kGrey);
  lstHelp.setBackColor(ui::kWhite);
  // Stock is marked at start to match Intake, which onLoad sets to stock.
  optPortStock.setValue(true);
  // Clicking the marked port-work option writes nothing: after a reset the
  // marked option and the port work may differ until another one is clicked.
  for (ui::OptionButton* o : {&optPortStock, &optPortClean, &optPortProf}) o->setClickWhenSelected(false);
  // Every pop-up frame starts hidden; each click step that shows one first turns the other frames
  // off with frmDisable.
  for (ui::Frame* f : {&frmEngineType, &frmCustInt, &frmHelp, &frmWarnCollide, &frmInfo}) f->setVisible(false);
  // The frames a click pops up take the focus and give it back when they go;
  // it never comes back to a button that would throw the engine away or
  // print (the note frame only shows while a box of the Machine Shop has it).
  for (ui::Frame* f : {&frmEngineType, &frmCustInt, &frmHelp, &frmWarnCollide}) f->setPopUp();
  // After a pop-up closes, focus never returns to the family buttons, which offer to abandon the
  // engine, or to Print.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&btnChevy, &btnFord, &btnMopar, &btnPrint})
    c->setNoFocusBack();

  // Menus
  auto& file = menuBar.addMenu("mnuFile", "&File");
  mnuNew = &file.addItem("mnuNew", "&New");
  mnuOpen = &file.addItem("mnuOpen", "&Open");
  mnuSave = &file.addItem("mnuSave", "&Save");
  mnuDelete = &file.addItem("mnuDelete", "&Delete");
  file.addSeparator("mnublank");
  mnuExit = &file.addItem("mnuExit", "E&xit");
  mnuCamHelp = &menuBar.addMenu("mnuCamHelp", "&Cam-help");
  mnuCrossRef = &mnuCamHelp->addItem("mnuCrossRef", "&Cross Reference");
  mnuCamSel = &mnuCamHelp->addItem("mnuCamSel", "Cam &Select");
  auto& access = menuBar.addMenu("mnuAccess", "&Accessories");
  auto& exh = access.addSubmenu("mnuExh", "&Exhaust");
  mnuExhCast = &exh.addItem("mnuExhCast", "&Cast Iron Manifolds w/mufflers");
  mnuExhStreet = &exh.addItem("mnuExhStreet", "&Street Headers w/mufflers");
  mnuExhRace = &exh.addItem("mnuExhRace", "&Open Race Headers");
  auto& fuel = access.addSubmenu("mnuFuel", "&Fuel");
  mnuFuelGas = &fuel.addItem("mnuFuelGas", "&Gasoline");
  mnuFuelMeth = &fuel.addItem("mnuFuelMeth", "&Methanol");
  auto& options = menuBar.addMenu("mnuOptions", "&Options");
  mnuOptInsOn = &options.addItem("mnuOptInsOn", "Instructions &On");
  mnuOptInsOff = &options.addItem("mnuOptInsOff", "Instructions O&ff");
  mnuOptBase = &options.addItem("mnuOptBase", "&Lock Baseline");
  mnuHelp = &menuBar.addItem("mnuHelp", "Engine &Help");
  // These checks match the Fuel and Exhaust defaults onLoad sets; clear() restores both through
  // their click steps.
  mnuExhStreet->setChecked(true);
  mnuFuelGas->setChecked(true);
}

MainWindow::MainWindow() : ui::Form("Form1", "Plemvar", 9600, 6555, MainStyle()) {
  CommonDialog1.filter = "Plemvar Data Files|*.plm";
}

MainWindow::~MainWindow() {
  pickers_.reset();
  c_.reset();
}

void MainWindow::createControls() {
  c_ = std::make_unique<Controls>(*this);
  // The pickers are built after the controls, and discardControls and the destructor tear them
  // down before the controls.
  pickers_ = std::make_unique<PartsPickers>(*this);
  auto& k = *c_;
  // Click steps
  k.btnChevy.onClick = [this] { btnChevy_Click(); };
  k.btnFord.onClick = [this] { btnFord_Click(); };
  k.btnMopar.onClick = [this] { btnMopar_Click(); };
  k.btnAnalGraph.onClick = [this] { btnAnalGraph_Click(); };
  k.btnCarbs.onClick = [this] { btnCarbs_Click(); };
  k.btnCams.onClick = [this] { btnCams_Click(); };
  k.btnPistons.onClick = [this] { btnPistons_Click(); };
  k.btnMan.onClick = [this] { btnMan_Click(); };
  k.btnRods.onClick = [this] { btnRods_Click(); };
  k.btnHeads.onClick = [this] { btnHeads_Click(); };
  k.btnCustom.onClick = [this] { btnCustom_Click(); };
  k.btnCamTime.onClick = [this] { btnCamTime_Click(); };
  k.btnCustInt.onClick = [this] { btnCustInt_Click(); };
  k.btnPrint.onClick = [this] { btnPrint_Click(); };
  k.btnInstHide.onClick = [this] { btnInstHide_Click(); };
  // i is captured by value, so each option passes its own 1-based number.
  for (int i = 0; i < 5; ++i) k.optBS[static_cast<size_t>(i)]->onClick = [this, i] { optBS_Click(i + 1); };
  k.btnBSok.onClick = [this] { btnBSok_Click(); };
  k.btnBSCancel.onClick = [this] { btnBSCancel_Click(); };
  k.optPortStock.onClick = [this] { optPortStock_Click(); };
  k.optPortClean.onClick = [this] { optPortClean_Click(); };
  k.optPortProf.onClick = [this] { optPortProf_Click(); };
  k.btnIntOK.onClick = [this] { btnIntOK_Click(); };
  k.btnHelpOK.onClick = [this] { btnHelpOK_Click(); };
  k.btnWarnCollide.onClick = [this] { btnWarnCollide_Click(); };
  k.mnuNew->onClick = [this] { mnuNew_Click(); };
  k.mnuOpen->onClick = [this] { mnuOpen_Click(); };
  k.mnuSave->onClick = [this] { mnuSave_Click(); };
  k.mnuDelete->onClick = [this] { mnuDelete_Click(); };
  k.mnuExit->onClick = [this] { mnuExit_Click(); };
  k.mnuCrossRef->onClick = [this] { mnuCrossRef_Click(); };
  k.mnuCamSel->onClick = [this] { mnuCamSel_Click(); };
  k.mnuExhCast->onClick = [this] { mnuExhCast_Click(); };
  k.mnuExhStreet->onClick = [this] { mnuExhStreet_Click(); };
  k.mnuExhRace->onClick = [this] { mnuExhRace_Click(); };
  k.mnuFuelGas->onClick = [this] { mnuFuelGas_Click(); };
  k.mnuFuelMeth->onClick = [this] { mnuFuelMeth_Click(); };
  k.mnuOptInsOn->onClick = [this] { mnuOptInsOn_Click(); };
  k.mnuOptInsOff->onClick = [this] { mnuOptInsOff_Click(); };
  k.mnuOptBase->onClick = [this] { mnuOptBase_Click(); };
  k.mnuHelp->onClick = [this] { mnuHelp_Click(); };
  // Tips are asked for by control name; the handler's return value decides whether a tip shows.
  setBalloonHandler([this](const std::string& control, std::string& text) {
    bool show = false;
    BalloonRequest(control, show, text);
    return show;
  });
}

void MainWindow::discardControls() {
  pickers_.reset();
  c_.reset();
}

// Runs with the controls built. Instructions are switched on before the first frmDisable/frmEnable
// pair, so frmEnable's instructions step picks the text for the current bore.
void MainWindow::onLoad() {
  auto& k = *c_;
  mnuOptInsOn_Click();
  frmDisable();
  frmEnable();
  Fuel = "gasoline";
  Exhaust = "street";
  Intake = "stock";
  k.mnuOptBase->setChecked(false);
  Baseline_Fixed = false;
  // The cam menus stay off until a bore is set; frmEnable then turns them on.
  k.mnuCrossRef->setEnabled(false);
  k.mnuCamSel->setEnabled(false);
  for (ui::PictureButton* b : {&k.btnChevy, &k.btnFord, &k.btnMopar}) b->setText("");
  for (const auto& t : kToolButtons) (k.*t.button).setText("");
  // Tool buttons start unlit in colour and picture, the state frmEnable tests through btnCarbs
  // before lighting them.
  for (const auto& t : kToolButtons) (k.*t.button).setBackColor(ui::kUnlit);
  k.imgInfo.setPicture("help.bmp");
  for (const auto& t : kToolButtons) (k.*t.button).setPicture(t.unlit);
  k.btnChevy.setPicture("bowtie.bmp");
  k.btnFord.setPicture("ford.bmp");
  k.btnMopar.setPicture("mopar.bmp");
}

// ---- Engine combination and summary ------------------------------------------

void MainWindow::UpdateSum() {
  // The texts are computed before the controls check, so a call after the controls are gone still
  // runs UpdateSummary and only skips showing the result.
  SummaryTexts s = UpdateSummary(*this);
  if (!c_) return;
  auto& k = *c_;
  k.sumFile.setCaption(s.sumFile);
  k.sumCR.setCaption(s.sumCR);
  k.sumEngType.setCaption(s.sumEngType);
  k.sumCID.setCaption(s.sumCID);
  k.sumBore.setCaption(s.sumBore);
  k.sumStroke.setCaption(s.sumStroke);
  k.sumCarbCFM.setCaption(s.sumCarbCFM);
  k.sumCarbMFG.setCaption(s.sumCarbMFG);
  k.sumCamMFG.setCaption(s.sumCamMFG);
  k.sumCamData.setCaption(s.sumCamData);
  k.sumPistMFG.setCaption(s.sumPistMFG);
  k.sumPistVol.setCaption(s.sumPistVol);
  k.sumPistCH.setCaption(s.sumPistCH);
  k.sumManData.setCaption(s.sumManData);
  k.sumRodL.setCaption(s.sumRodL);
  k.SumRodMFG.setCaption(s.SumRodMFG);
  k.sumHeadMFG.setCaption(s.sumHeadMFG);
  k.sumHeadData.setCaption(s.sumHeadData);
}

// Clears the analysis window's remembered engine type and every combination field, then runs the
// three click steps so Intake, Fuel and Exhaust and their menu checks return to stock, gasoline
// and street. The port option marked on screen is left as it is.
void MainWindow::clear() {
  analysis().oldenginetype.clear();
  ResetCombinationFields(*this);
  optPortStock_Click();
  mnuFuelGas_Click();
  mnuExhStreet_Click();
}

// ---- States ------------------------------------------------------------------

void MainWindow::setLook(ui::PictureButton& b, bool lit, const char* litPic, const char* unlitPic) {
  b.setBackColor(lit ? ui::kLit : ui::kUnlit);
  b.setPicture(lit ? litPic : unlitPic);
}

void MainWindow::frmDisable() {
  auto& k = *c_;
  // Disabled also silences every tip in BalloonRequest until frmEnable clears it.
  Disabled = true;
  k.frmEngine.setEnabled(false);
  k.frmMach.setEnabled(false);
  k.frmParts.setEnabled(false);
  k.frmDyno.setEnabled(false);
  // btnCarbs stands for all the tool buttons: once the bore is back to 0 while they are still lit,
  // every one is unlit and the cam menus are turned off.
  if (BORE == 0 && k.btnCarbs.backColor() == ui::kLit) {
    for (const auto& t : kToolButtons) (k.*t.button).setBackColor(ui::kUnlit);
    for (const auto& t : kToolButtons) (k.*t.button).setPicture(t.unlit);
    k.mnuCamSel->setEnabled(false);
    k.mnuCrossRef->setEnabled(false);
  }
  // The dyno button is unlit as soon as any of the six makers is missing, even while the other
  // buttons stay lit.
  if (k.btnAnalGraph.backColor() == ui::kLit &&
      (ManMfg.empty() || RodMfg.empty() || HeadMfg.empty() || PistonMfg.empty() || CamMfg.empty() ||
       CarbMfg.empty()))
    setLook(k.btnAnalGraph, false, "analysis.bmp", "disanal.bmp");
  // While the engine type frame is up, its own instructions replace whatever lblInst showed.
  if (k.frmEngineType.visible() && helpON) {
    k.frmInst.setVisible(true);
    k.lblInst.setCaption(kInsEngineTypeFrame);
  }
}

void MainWindow::frmEnable() {
  auto& k = *c_;
  // The family frame is always enabled; the parts and machine frames only once BORE is above 0,
  // and the dyno frame only when ReadyForDyno holds.
  Disabled = false;
  k.frmEngine.setEnabled(true);
  if (BORE > 0) {
    k.frmParts.setEnabled(true);
    k.frmMach.setEnabled(true);
  }
  if (ReadyForDyno(*this)) {
    if (k.btnAnalGraph.backColor() == ui::kUnlit) setLook(k.btnAnalGraph, true, "analysis.bmp", "disanal.bmp");
    k.frmDyno.setEnabled(true);
  }
  if (BORE > 0 && !k.mnuCamSel->enabled()) {
    k.mnuCamSel->setEnabled(true);
    k.mnuCrossRef->setEnabled(true);
  }
  // Lights the first nine buttons once, when a bore first appears after they were unlit;
  // btnAnalGraph is left to the ReadyForDyno step above.
  if (BORE > 0 && k.btnCarbs.backColor() == ui::kUnlit) {
    for (size_t i = 0; i < 9; ++i) (k.*kToolButtons[i].button).setBackColor(ui::kLit);
    for (size_t i = 0; i < 9; ++i) (k.*kToolButtons[i].button).setPicture(kToolButtons[i].lit);
    k.frmParts.setEnabled(true);
    k.frmMach.setEnabled(true);
  }
  // With instructions on: the start text while there is no bore, then the build text until all six
  // makers are set, then the dyno text.
  if (helpON) {
    if (BORE == 0) {
      k.lblInst.setCaption(kInsBegin);
    } else {
      k.frmInst.setVisible(true);
      k.lblInst.setCaption(AllMakersSet(*this) ? kInsDyno : kInsBuild);
    }
  }
}

void MainWindow::ShowPartsIns() { c_->lblInst.setCaption(kInsParts); }

void MainWindow::mnuOptInsOn_Click() {
  helpON = true;
  c_->frmInst.setVisible(true);
  c_->mnuOptInsOn->setChecked(true);
  c_->mnuOptInsOff->setChecked(false);
}

void MainWindow::mnuOptInsOff_Click() {
  // Hides the instructions the same way as their Hide button and also closes the note frame.
  btnInstHide_Click();
  c_->frmInfo.setVisible(false);
}

void MainWindow::btnInstHide_Click() {
  helpON = false;
  c_->frmInst.setVisible(false);
  c_->mnuOptInsOn->setChecked(false);
  c_->mnuOptInsOff->setChecked(true);
  // The bore/stroke help points to the instructions below, so it goes away with them.
  c_->lblBSHelp.setVisible(false);
}

void MainWindow::btnHelpOK_Click() {
  c_->frmHelp.setVisible(false);
  frmEnable();
}

void MainWindow::BalloonRequest(const std::string& control, bool& show, std::string& text) {
  // No tips while the window is in its disabled state; otherwise the first table entry with the
  // control's name supplies the text.
  if (Disabled) {
    show = false;
    return;
  }
  for (const auto& t : kTips) {
    if (control == t.control) {
      text = t.text;
      show = true;
      return;
    }
  }
  show = false;
}

// ---- Engine family, type and bore/stroke ---------------------------------------

namespace {
void FamilyClick(MainWindow& w, const char* family) {
  auto& k = w.c();
  // With a bore or stroke set the user must agree to abandon the engine; No returns with
  // everything as it was, Yes clears the combination before the family is shown.
  if (w.BORE != 0 || w.STROKE != 0) {
    if (ui::MsgBox("Do you wish to abandon the current engine combination?", ui::MsgButtons::YesNo, "Warning") !=
        ui::MsgAnswer::Yes)
      return;
    w.clear();
    w.UpdateSum();
  }
  w.frmDisable();
  k.lblInst.setCaption(kInsEngineTypeFamily);
  w.engine = family;
  // Example: Mopar has three options, so buttons 1-3 take its captions and 4-5 are hidden and
  // disabled.
  auto options = EngineTypeOptions(family);
  for (size_t i = 0; i < 5; ++i) {
    auto& opt = *k.optBS[i];
    if (i < options.size()) {
      opt.setCaption(std::string(options[i].caption));
      opt.setEnabled(true);
      opt.setVisible(true);
    } else {
      opt.setEnabled(false);
      opt.setVisible(false);
    }
  }
  // Selects the first type so the list is already filled when the frame shows.
  w.optBS_Click(1);
  k.frmEngineType.bringToFront();
  k.frmEngineType.setVisible(true);
  // Run again now that the frame is visible, so frmDisable's engine type step sets the
  // instructions for it.
  w.frmDisable();
}
}  // namespace

void MainWindow::btnChevy_Click() { FamilyClick(*this, "Chevy"); }
void MainWindow::btnFord_Click() { FamilyClick(*this, "Ford"); }
void MainWindow::btnMopar_Click() { FamilyClick(*this, "Mopar"); }

void MainWindow::optBS_Click(int n) {
  auto& k = *c_;
  if (n == 1 && !k.optBS[0]->value()) {
    // Selecting option 1 raises its click again; this step finishes the job.
    k.optBS[0]->setValue(true);
    return;
  }
  // The list is emptied before the range check, so an n outside the family's options leaves it
  // empty and enginetype unchanged.
  k.lstBS.clear();
  auto options = EngineTypeOptions(engine);
  if (n < 1 || static_cast<size_t>(n) > options.size()) return;
  // Example: Ford with n = 2 gives the key "Ford 351W" and its single row.
  enginetype = std::string(options[static_cast<size_t>(n - 1)].key);
  for (std::string_view row : BoreStrokeRows(enginetype)) k.lstBS.addItem(std::string(row));
}

void MainWindow::btnBSok_Click() {
  auto& k = *c_;
  std::string row = k.lstBS.text();
  if (row.empty()) ui::MsgBox("An engine was not selected", "");
  // A bore already set is kept; the stroke is always taken from the row.
  if (BORE == 0) BORE = static_cast<float>(ColumnValue(row, 9, 13));
  STROKE = static_cast<float>(LeadingValue(Mid(row, 20, 5)));
  // CID comes from the bore and stroke just set.
  CID = ComputeCID(BORE, STROKE);
  k.frmEngineType.setVisible(false);
  // Runs after bore and stroke are set, since the SB Chevy gasket, the Ford 289 and FE rockers and
  // the 351-400 deck depend on them.
  ApplyEngineTypeDefaults(*this);
  // Only the two SB Chevy types set a journal code, by which option is marked: the first gives B,
  // the second S; other types leave JOUR as it is.
  if (enginetype == "SB Chevy - small journal" || enginetype == "SB Chevy - big journal") {
    if (k.optBS[0]->value()) JOUR = "B";
    else if (k.optBS[1]->value()) JOUR = "S";
  }
  // The options stay hidden until the next family click captions them again.
  for (auto& o : k.optBS) {
    o->setEnabled(false);
    o->setVisible(false);
  }
  UpdateSum();
  frmEnable();
}

void MainWindow::btnBSCancel_Click() {
  // Nothing is undone: engine and enginetype keep what FamilyClick and optBS_Click set.
  frmEnable();
  c_->frmEngineType.setVisible(false);
}

// ---- Geometry warnings ---------------------------------------------------------

void MainWindow::CheckDeck() {
  if (!ShortBlockTooTall(*this)) return;
  // Unlike the other warnings this disables the whole main window, not just its frames; only the
  // warning's OK enables it again.
  setEnabled(false);
  auto& w = warning();
  w.setEnabled(true);
  w.show();
  // Its OK has the focus: Enter takes the warning away at once.
  w.c()->btnWarnOK.setFocus();
}

void MainWindow::Check_Clearance() {
  if (!ValveClearanceAtRisk(*this)) return;
  // Frames off first, then the warning frame on top; its OK runs frmEnable.
  frmDisable();
  c_->frmWarnCollide.bringToFront();
  c_->frmWarnCollide.setVisible(true);
}

void MainWindow::btnWarnCollide_Click() {
  c_->frmWarnCollide.setVisible(false);
  frmEnable();
}

// ---- Menus -----------------------------------------------------------------------

namespace {
// One entry of a group checked, the others unchecked.
void CheckOnly(ui::MenuItem* on, std::initializer_list<ui::MenuItem*> group) {
  // Compares pointers, so on must be one of the group for any entry to stay checked.
  for (ui::MenuItem* m : group) m->setChecked(m == on);
}
}  // namespace

void MainWindow::mnuExhCast_Click() {
  CheckOnly(c_->mnuExhCast, {c_->mnuExhCast, c_->mnuExhStreet, c_->mnuExhRace});
  Exhaust = "cast";
}

void MainWindow::mnuExhStreet_Click() {
  CheckOnly(c_->mnuExhStreet, {c_->mnuExhCast, c_->mnuExhStreet, c_->mnuExhRace});
  Exhaust = "street";
}

void MainWindow::mnuExhRace_Click() {
  CheckOnly(c_->mnuExhRace, {c_->mnuExhCast, c_->mnuExhStreet, c_->mnuExhRace});
  Exhaust = "race";
}

void MainWindow::mnuFuelGas_Click() {
  CheckOnly(c_->mnuFuelGas, {c_->mnuFuelMeth, c_->mnuFuelGas});
  Fuel = "gasoline";
}

void MainWindow::mnuFuelMeth_Click() {
  CheckOnly(c_->mnuFuelMeth, {c_->mnuFuelMeth, c_->mnuFuelGas});
  Fuel = "methanol";
}

void MainWindow::mnuOptBase_Click() {
  // Toggles the check and Baseline_Fixed together, so the two always agree.
  if (c_->mnuOptBase->checked()) {
    c_->mnuOptBase->setChecked(false);
    Baseline_Fixed = false;
  } else {
    c_->mnuOptBase->setChecked(true);
    Baseline_Fixed = true;
  }
}

void MainWindow::mnuCamSel_Click() {
  // Without a bore and stroke there is no engine to choose a cam for; frmEnable restores the frame
  // state after the message.
  if (BORE == 0 || STROKE == 0) {
    ui::MsgBox("You must first select an engine", "Error");
    frmEnable();
    return;
  }
  CamSelect().show();
}

void MainWindow::mnuCrossRef_Click() { crossref().show(); }

void MainWindow::mnuHelp_Click() {
  auto& k = *c_;
  // Cleared first so opening the help again does not repeat its lines.
  k.lstHelp.clear();
  for (const char* item : kEngineHelp) k.lstHelp.addItem(item);
  frmDisable();
  k.frmHelp.bringToFront();
  k.frmHelp.setVisible(true);
}

// ---- Dyno Room button ------------------------------------------------------------

void MainWindow::btnAnalGraph_Click() {
  // The full parts check names each part still needed; the analysis window opens only when none
  // is.
  std::string missing = MissingPartsMessage(*this);
  if (!missing.empty()) {
    ui::MsgBox(missing, "Select more parts");
    return;
  }
  analysis().show();
}

// ---- Intake port work ------------------------------------------------------------

void MainWindow::btnCustInt_Click() {
  // The port frame pops up over disabled frames; its OK enables them again.
  frmDisable();
  c_->frmCustInt.bringToFront();
  c_->frmCustInt.setVisible(true);
}

void MainWindow::btnIntOK_Click() {
  c_->frmCustInt.setVisible(false);
  frmEnable();
}

// These set only Intake; the marked option follows the user's click, or is set by the caller as
// mnuOpen_Click does.
void MainWindow::optPortStock_Click() { Intake = "stock"; }
void MainWindow::optPortClean_Click() { Intake = "clean"; }
void MainWindow::optPortProf_Click() { Intake = "prof"; }

}  // namespace plemvar
