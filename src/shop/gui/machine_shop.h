// The "Machine Shop" window: custom heads, rods, stroke, pistons, bore,
// camshaft, deck, gasket and rocker ratio. Opened and filled from the engine
// combination by the main window's btnCustom; OK writes the boxes back with
// the checks that follow; four boxes show the engine type's stock values in
// the main window's "Note" frame while instructions are on.
#pragma once

#include <memory>

#include "shop/machine_shop.h"
#include "ui/controls.h"
#include "ui/entry_box.h"

namespace plemvar {

class MachineShopWindow : public ui::Form {
 public:
  MachineShopWindow();
  ~MachineShopWindow() override;

  // The window's values (the head row being edited and the four "Custom"
  // marks); they live as long as the program, closing the window keeps them.
  MachineShopFields fields;

  // The opener's fill (the window must be shown): the boxes from the
  // combination, then the marks cleared so only the user's changes count.
  void Fill();
  void btnCustOK_Click();
  void btnCustCancel_Click();

  struct Controls {
    explicit Controls(ui::Form& w);
    ui::Frame frmCustom;
    ui::Line linLeft;
    ui::Label lblHeads, lblStroke, lblRods, lblPistons, lblCam, lblMisc;
    ui::Line linHeads, linStroke, linRods, linPistons, linCam;
    // Heads
    ui::Label capHvol, capHInt, capHExh;
    ui::EntryBox txtCustHvol;
    ui::Label unitHvol;
    ui::EntryBox txtCustHInt;
    ui::Label unitHInt;
    ui::EntryBox txtCustHExh;
    ui::Label unitHExh;
    // Stroke
    ui::Label capStroke;
    ui::EntryBox txtCustStroke;
    ui::Label unitStroke;
    // Rods
    ui::Label capRod;
    ui::EntryBox txtCustRod;
    ui::Label unitRod;
    // Pistons
    ui::Label capDome, capCH, capBore;
    ui::EntryBox txtCustDome;
    ui::Label unitDome;
    ui::EntryBox txtCustCH;
    ui::Label unitCH;
    ui::EntryBox txtCustBore;
    // Cam
    ui::Label capDur, capLift, capCL, capDurInt, capDurExh, capLiftInt, capLiftExh, capCLInt, capCLExh;
    ui::EntryBox txtCustIDur, txtCustEDur, txtCustILift, txtCustELift, txtCustICL, txtCustECL;
    // Misc.
    ui::Label capDeck, capGask, capRatio;
    ui::EntryBox txtCustDeck;
    ui::EntryBox txtCustGask;
    ui::Label unitGask;
    ui::EntryBox txtCustRatio;
    ui::Label unitRatio;
    ui::Button btnCustOK, btnCustCancel;

    ui::EntryBox& box(ShopBox b);
  };
  // The controls; null while the window is closed.
  Controls* c() { return c_.get(); }

  // The texts of the seventeen boxes (all empty while the window is closed).
  ShopBoxes boxes() const;

 protected:
  void createControls() override;
  void discardControls() override { c_.reset(); }

 private:
  void setBoxes(const ShopBoxes& b);
  void showNote(ShopBox box);
  void hideNote();
  void runFollowUp(const ShopFollowUp& step);

  std::unique_ptr<Controls> c_;
};

MachineShopWindow& ms();

}  // namespace plemvar
