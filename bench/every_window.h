// Every window and frame of the program, opened once and closed again, for
// the benchmarks that measure what the windows cost: the six parts pickers,
// the cam selector, the cross reference, the toolkit, "Dyno Run" with a full
// combination, the machine shop and the port-work frame.
#pragma once

#include <QAbstractButton>
#include <functional>
#include <utility>
#include <vector>

#include "app/gui/main_window.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "reference_engine.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"

namespace benchwindows {

// Every part the Dyno Room asks for, chosen in the main window.
inline void ChooseAFullCombination(plemvar::MainWindow& w) {
  plemvar::reference::SetRunInputs(w);
  plemvar::reference::SetMakers(w);
  w.UpdateSum();
  w.frmEnable();
}

// The steps, one window or frame opened or closed each, for a main window
// with an engine chosen.
inline std::vector<std::function<void()>> OpenAndCloseEveryWindow(plemvar::MainWindow& w) {
  std::vector<std::function<void()>> steps;
  const std::pair<void (plemvar::MainWindow::*)(), const char*> pickers[] = {
      {&plemvar::MainWindow::btnCams_Click, "btnCamCancel"},   {&plemvar::MainWindow::btnPistons_Click, "btnPistCancel"},
      {&plemvar::MainWindow::btnRods_Click, "btnRodCancel"},   {&plemvar::MainWindow::btnHeads_Click, "btnHeadCancel"},
      {&plemvar::MainWindow::btnMan_Click, "btnManCancel"},    {&plemvar::MainWindow::btnCarbs_Click, "btnCarbCancel"},
  };
  for (const auto& [open, cancel] : pickers) {
    steps.push_back([&w, open] { (w.*open)(); });
    steps.push_back([&w, cancel] {
      if (auto* button = w.window()->findChild<QAbstractButton*>(cancel)) button->click();
    });
  }
  steps.push_back([&w] { w.mnuCamSel_Click(); });
  steps.push_back([] { plemvar::CamSelect().btnCancel_Click(); });
  steps.push_back([&w] { w.mnuCrossRef_Click(); });
  steps.push_back([] { plemvar::crossref().btnCancel_Click(); });
  steps.push_back([&w] { w.c().btnCamTime.click(); });
  steps.push_back([] { plemvar::camtools().btnCancel_Click(); });
  steps.push_back([&w] {
    ChooseAFullCombination(w);
    w.c().btnAnalGraph.click();
  });
  steps.push_back([] { plemvar::analysis().c().btnReturn.click(); });
  steps.push_back([&w] { w.c().btnCustom.click(); });
  steps.push_back([] { plemvar::ms().btnCustCancel_Click(); });
  steps.push_back([&w] { w.btnCustInt_Click(); });
  steps.push_back([&w] { w.btnIntOK_Click(); });
  return steps;
}

}  // namespace benchwindows
