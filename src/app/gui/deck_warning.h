// The deck-height warning: a borderless window above the main window that
// keeps the main window disabled until its OK. It has no close box, and a
// close request from the desktop (Alt+F4) is refused: only its OK takes the
// warning away and enables the main window again, so the main window is never
// left disabled without the warning on screen.
#pragma once

#include <memory>

#include "ui/controls.h"

namespace plemvar {

class DeckWarningWindow : public ui::Form {
 public:
  DeckWarningWindow();
  ~DeckWarningWindow() override;
  void btnWarnOK_Click();

  struct Controls {
    explicit Controls(ui::Form& w);
    ui::Frame frame;
    ui::Label lblText;
    ui::PictureBox picDeckWarn;
    ui::Button btnWarnOK;
  };
  Controls* c() { return c_.get(); }

 protected:
  void createControls() override;
  void discardControls() override { c_.reset(); }
  bool onCloseRequest() override { return false; }

 private:
  std::unique_ptr<Controls> c_;
};

DeckWarningWindow& warning();

}  // namespace plemvar
