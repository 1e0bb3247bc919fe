// The main window "Form1": the engine combination (its public values), the
// launcher frames with their picture buttons, the summary panel, the
// instructions, the pop-up frames and the menu bar.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/engine_combination.h"
#include "ui/controls.h"
#include "ui/printer.h"

namespace plemvar {

class PartsPickers;

class MainWindow : public ui::Form, public EngineCombination {
 public:
  MainWindow();
  ~MainWindow() override;

  // ---- Engine combination and summary
  void UpdateSum();
  void clear();

  // ---- States, instructions, balloon tips
  void frmDisable();
  void frmEnable();
  void ShowPartsIns();
  void mnuOptInsOn_Click();
  void mnuOptInsOff_Click();
  void btnInstHide_Click();
  void btnHelpOK_Click();
  // The balloon's request: the tip for the control named `control`.
  void BalloonRequest(const std::string& control, bool& show, std::string& text);

  // ---- Engine family, type and bore/stroke
  void btnChevy_Click();
  void btnFord_Click();
  void btnMopar_Click();
  void optBS_Click(int n);  // n = 1..5
  void btnBSok_Click();
  void btnBSCancel_Click();

  // ---- Geometry warnings
  void CheckDeck();
  void Check_Clearance();
  void btnWarnCollide_Click();

  // ---- File commands and the combination sheet
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuDelete_Click();
  void mnuExit_Click();
  void btnPrint_Click();

  // ---- Menus
  void mnuExhCast_Click();
  void mnuExhStreet_Click();
  void mnuExhRace_Click();
  void mnuFuelGas_Click();
  void mnuFuelMeth_Click();
  void mnuOptBase_Click();
  void mnuCamSel_Click();
  void mnuCrossRef_Click();
  void mnuHelp_Click();

  // ---- Launchers
  void btnAnalGraph_Click();
  void btnCustom_Click();
  void btnCamTime_Click();
  void btnCarbs_Click();
  void btnCams_Click();
  void btnPistons_Click();
  void btnMan_Click();
  void btnRods_Click();
  void btnHeads_Click();

  // ---- Intake port work ("Modify Ports")
  void btnCustInt_Click();
  void btnIntOK_Click();
  void optPortStock_Click();
  void optPortClean_Click();
  void optPortProf_Click();

  // The main window's controls, as designed. Other windows reach the ones
  // they use ("Note" frame, instructions) through here.
  struct Controls;
  Controls& c() { return *c_; }
  bool hasControls() const { return c_ != nullptr; }
  PartsPickers& pickers() { return *pickers_; }

  // The file dialog (open, save, delete) and the printer dialog.
  ui::CommonDialog CommonDialog1;
  ui::CommonDialog CommonDialog2;

 protected:
  void createControls() override;
  void discardControls() override;
  void onLoad() override;
  bool onCloseRequest() override;

 private:
  void setLook(ui::PictureButton& b, bool lit, const char* litPic, const char* unlitPic);
  std::unique_ptr<Controls> c_;
  std::unique_ptr<PartsPickers> pickers_;
};

// The main window (created on first touch).
MainWindow& Form1();

// The texts the main window shows.
inline constexpr const char* kInsBegin = "Begin by selecting an Engine Family";
inline constexpr const char* kInsEngineTypeFamily =
    "First select your Engine Type.  Then highlight a bore and stroke, and click OK.";
inline constexpr const char* kInsEngineTypeFrame =
    "First select your Engine Type.  Then highlight a bore and stroke, and click OK";
inline constexpr const char* kInsBuild =
    "You can build your engine with parts from the Parts Catalogs, or make custom parts at the Machine Shop.";
inline constexpr const char* kInsDyno =
    "You can go to the Dyno Room to analyze your engine's performance, change your parts selections, or "
    "modify parts at the Machine Shop.";
inline constexpr const char* kInsParts = "First select a manufacturer.  Then highlight a part, and click OK.";

struct MainWindow::Controls {
  explicit Controls(MainWindow& w);

  // Launcher frames
  ui::Frame frmEngine, frmDyno, frmParts, frmMach;
  ui::PictureButton btnChevy, btnFord, btnMopar;
  ui::PictureButton btnAnalGraph;
  ui::PictureButton btnCarbs, btnCams, btnPistons, btnMan, btnRods, btnHeads;
  ui::PictureButton btnCustom, btnCamTime, btnCustInt;

  // Summary panel "Your Engine Combination"
  ui::Frame Frame1;
  ui::Label capFile, sumFile, sumEngType, capCID, sumCID, capBore, sumBore, capStroke, sumStroke, capCR, sumCR,
      capCarb, sumCarbCFM, capCfm, sumCarbMFG, capMan, sumManData, capCam, sumCamMFG, capCamHead, sumCamData,
      capRods, sumRodL, SumRodMFG, capPist, sumPistMFG, sumPistCH, sumPistVol, capHeads, sumHeadMFG, sumHeadData;
  ui::Button btnPrint;

  // Instructions
  ui::Frame frmInst;
  ui::Label lblInst;
  ui::Button btnInstHide;

  // Engine type picker
  ui::Frame frmEngineType;
  std::array<std::unique_ptr<ui::OptionButton>, 5> optBS;
  ui::Label lblBSHead;
  ui::ListBox lstBS;
  ui::Label lblBSHelp;
  ui::Button btnBSok, btnBSCancel;

  // "Modify Ports"
  ui::Frame frmCustInt;
  ui::Panel Picture1;
  ui::OptionButton optPortStock, optPortClean, optPortProf;
  ui::Button btnIntOK;

  // "Engine Help"
  ui::Frame frmHelp;
  ui::ListBox lstHelp;
  ui::Button btnHelpOK;

  // Valve-clearance warning
  ui::Frame frmWarnCollide;
  ui::Label lblWarnCollide;
  ui::Button btnWarnCollide;

  // "Note"
  ui::Frame frmInfo;
  ui::PictureButton imgInfo;
  ui::Label lblInfoRocker, lblInfo;

  // Menus
  ui::MenuBar menuBar;
  ui::MenuItem *mnuNew, *mnuOpen, *mnuSave, *mnuDelete, *mnuExit;
  ui::Menu* mnuCamHelp;
  ui::MenuItem *mnuCrossRef, *mnuCamSel;
  ui::MenuItem *mnuExhCast, *mnuExhStreet, *mnuExhRace, *mnuFuelGas, *mnuFuelMeth;
  ui::MenuItem *mnuOptInsOn, *mnuOptInsOff, *mnuOptBase;
  ui::MenuItem* mnuHelp;
};

}  // namespace plemvar
