// The "Camshaft Timing Toolkit" window: converts between durations with
// centerlines, lobe separation with advance, and the four valve events, draws
// the timing figure, and "Use This Cam" writes the result into the current
// cam. It keeps no values of its own: its state is the text of its ten boxes,
// refilled from the current cam on every Paint (shown, activated, uncovered).
#pragma once

#include <memory>

#include "shop/cam_timing.h"
#include "ui/controls.h"
#include "ui/drawing.h"
#include "ui/entry_box.h"

namespace plemvar {

class CamToolsWindow : public ui::Form {
 public:
  CamToolsWindow();
  ~CamToolsWindow() override;

  // The window's procedures, each on the texts of its boxes.
  void CalcDur();
  void CalcEvents();
  void CalcCL();
  void CalcLSAdv();

  void btnUse_Click();
  void btnCancel_Click();

  struct Controls {
    explicit Controls(ui::Form& w);
    ui::DrawSurface surface;  // the window's own drawing: the timing figure
    ui::Label lblDur1, lblDur2;
    ui::EntryBox txtIntDur, txtExhDur, txtIntCL, txtExhCL, txtLobeSep, txtAdvance;
    ui::Label lblDurExp1, lblDurExp2;
    ui::Line Line1;
    ui::Label lblTimingExp, Label5, Label1;
    ui::EntryBox txtIntOpen, txtExhClose;
    ui::Label Label2;
    ui::Line Line2, Line3;
    ui::Label Label4;
    ui::EntryBox txtIntClose, txtExhOpen;
    ui::Label Label3, Label6;
    ui::Button btnUse, btnCancel;

    ui::EntryBox& box(CamToolBox b);
  };
  // The controls; null until the window is first shown, and while it is
  // closed.
  Controls* c() { return c_.get(); }

  // The texts of the ten boxes (all empty while the window is closed).
  CamToolBoxes boxes() const;

 protected:
  void createControls() override;
  void discardControls() override { c_.reset(); }
  void onLoad() override;
  void onActivate() override;
  void onPaint() override;

 private:
  void setBoxes(const CamToolBoxes& b);
  // Runs one step of the pure toolkit on the boxes' texts.
  template <typename Step>
  void onBoxes(Step step);
  void drawFigure();

  std::unique_ptr<Controls> c_;
};

CamToolsWindow& camtools();

}  // namespace plemvar
