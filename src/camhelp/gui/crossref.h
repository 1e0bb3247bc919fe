// The "Camshaft Cross Reference" window: shows the current cam (or, right
// after the camshaft selector's hand-over, its suggestion) in seven search
// boxes, lists one make's camshafts for the engine, searches that list by
// duration or by lift within one lifter type, and hands the highlighted cam
// to the engine combination.
//
// Every repaint (shown, activated, uncovered by one of the program's own
// message boxes) copies the engine type, refills the boxes from the source
// row, enables the makes that serve the engine, selects the row's lifter type
// and reloads the list of the cam's make; typed values and a search's
// highlight last until then.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camhelp/cam_search.h"
#include "ui/controls.h"
#include "ui/entry_box.h"

namespace plemvar {

class CrossRefWindow : public ui::Form {
 public:
  CrossRefWindow();
  ~CrossRefWindow() override;

  // The window's values: they outlive its controls.
  bool data_is_there = false;      // all seven search boxes held text at the last check
  std::string CrossRefEngineType;  // the engine type copied at each repaint
  std::vector<int> LiftCandidates; // the last lift search's candidates (list indices)

  // The window's procedures.
  void DurSearch();
  void LiftSearch();
  void datafull();
  void SearchByPriority();
  void btnSelect_Click();
  void btnCancel_Click();
  // A make option's loader: empties the list and adds the make's rows for
  // CrossRefEngineType.
  void LoadMake(std::string_view make);

  struct Controls {
    explicit Controls(ui::Form& w);
    ui::Label lblSearch, lblDur1, lblDur2;
    ui::EntryBox txtIntDur, txtExhDur, txtIntLift, txtExhLift, txtIntCL, txtExhCL, txtLobeSep;
    ui::OptionButton optLiftHyd, optLiftSolid, optLiftRoller, optLiftHR;
    ui::Line Line1;
    ui::Label lblPriority;
    ui::Panel picPriority;
    ui::OptionButton optDuration, optLift;
    ui::Frame frmCams;
    std::vector<std::unique_ptr<ui::OptionButton>> makes;  // in the order of camMakes()
    ui::Label lblCam1, lblCam2;
    ui::ListBox lstCam;
    ui::Button btnSelect, btnCancel;

    // The seven search boxes, left to right.
    std::vector<ui::EntryBox*> boxes();
    ui::OptionButton* make(std::string_view caption);
    // The lifter type of the selected lifter option (Hydraulic, Solid, Roller,
    // otherwise Hydraulic Roller).
    LifterType lifter() const;
    ui::OptionButton& lifterOption(LifterType lifter);
  };
  // The controls; null while the window is closed.
  Controls* c() { return c_.get(); }

 protected:
  void createControls() override;
  void discardControls() override { c_.reset(); }
  void onPaint() override;

 private:
  void lifterClicked();
  // Highlights as a search answered and shows its message.
  void showOutcome(const SearchOutcome& outcome);
  std::vector<std::string_view> listRows(std::vector<std::string>& store) const;

  std::unique_ptr<Controls> c_;
  bool reloading_ = false;  // the repaint is about to replace the list
};

CrossRefWindow& crossref();

}  // namespace plemvar
