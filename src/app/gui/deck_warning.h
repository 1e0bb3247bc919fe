// The deck-height warning: a borderless window above the main window that
// keeps the main window disabled until its OK. It has no close box, but the
// desktop can still ask it to close (Alt+F4): that does what OK does, so the
// main window is never left disabled without the warning.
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
  bool onCloseRequest() override;

 private:
  std::unique_ptr<Controls> c_;
};

DeckWarningWindow& warning();

}  // namespace plemvar
