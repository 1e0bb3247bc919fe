// The "Camshaft Selector" window: suggests a starting-point cam from an RPM
// range, a cam type and a lifter type, shows it as a cam row and hands it to
// the cross reference, which searches a make's list for a real cam near it.
// The suggestion never goes into the engine combination itself.
#pragma once

#include <memory>
#include <string>

#include "camhelp/cam_selector.h"
#include "ui/controls.h"
#include "ui/entry_box.h"

namespace plemvar {

class CamSelectWindow : public ui::Form {
 public:
  CamSelectWindow();
  ~CamSelectWindow() override;

  // The suggestion for the cross reference: InSelect is 1 while CamSl holds a
  // suggestion the cross reference has not yet taken. Both outlive the
  // window's controls.
  int InSelect = 0;
  std::string CamSl;

  void CalcSpecs();
  void btnCrossRef_Click();
  void btnCancel_Click();

  struct Controls {
    explicit Controls(ui::Form& w);
    ui::Frame frmType;
    ui::OptionButton optSportPer, optHighPer, optFullRace;
    ui::Frame frmLifter;
    ui::OptionButton optH, optHR, optR, optS;
    ui::Frame frmRPM;
    ui::Label lblLRPM;
    ui::EntryBox txtLRPM;
    ui::Label lblHRPM;
    ui::EntryBox txtHRPM;
    ui::Label lblCam1, lblCam2;
    ui::Line Line1;
    ui::Label lblCamSpecs, lblInst;
    ui::Button btnCrossRef, btnCancel;

    CamType camType() const;
    LifterType lifter() const;
  };
  // The controls; null while the window is closed.
  Controls* c() { return c_.get(); }

 protected:
  void createControls() override;
  void discardControls() override { c_.reset(); }

 private:
  std::unique_ptr<Controls> c_;
};

CamSelectWindow& CamSelect();

}  // namespace plemvar
