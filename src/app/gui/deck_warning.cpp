/*
 * Builds the borderless deck-height warning, a single shared window owned by the main window, and
 * the OK step that hands control back to the main window.
 */
#include "app/gui/deck_warning.h"

#include "app/gui/main_window.h"

namespace plemvar {

// One shared instance, so CheckDeck and the OK step act on the same window.
DeckWarningWindow& warning() { return ui::formInstance<DeckWarningWindow>(); }

namespace {
ui::Form::Style WarningStyle() {
  ui::Form::Style s;
  s.borderless = true;
  s.toolWindow = true;
  return s;
}
}  // namespace

DeckWarningWindow::Controls::Controls(ui::Form& w)
    : frame(w, "Frame1", "WARNING", {0, 0, 3360, 5505}),
      lblText(frame, "lblText",
              "Your engine's stroke/2, plus its rod length, plus its piston's compression height is greater than "
              "your engine's deck height.  You will need to select other parts or extensively modify the current "
              "parts for the engine to run properly.",
              {120, 240, 3120, 1215}),
      picDeckWarn(frame, "picDeckWarn", {135, 1500, 3090, 3375}),
      btnWarnOK(frame, "btnWarnOK", "OK", {1260, 4980, 855, 375}) {
  frame.setBackColor(ui::kYellow);
  lblText.setWordWrap(true);
  picDeckWarn.setPicture("deckwarn.bmp");
}

DeckWarningWindow::DeckWarningWindow() : ui::Form("warning", "", 3360, 5505, WarningStyle()) {}
DeckWarningWindow::~DeckWarningWindow() { c_.reset(); }

void DeckWarningWindow::createControls() {
  c_ = std::make_unique<Controls>(*this);
  c_->btnWarnOK.onClick = [this] { btnWarnOK_Click(); };
  // Owned by the main window, so it stays above it while the main window is disabled.
  setOwner(&Form1());
}

void DeckWarningWindow::btnWarnOK_Click() {
  // The main window is enabled before this one is disabled and hidden, so at no moment are both
  // disabled with nothing on screen to click.
  Form1().setEnabled(true);
  setEnabled(false);
  hide();
  close();
}

}  // namespace plemvar
