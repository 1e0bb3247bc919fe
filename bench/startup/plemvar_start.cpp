// Plemvar as the program starts it (the toolkit window first, whose load step
// opens the maximized main window), for the start-up comparison. "opened"
// also chooses an engine and opens every window and frame of the program once
// (every parts picker, the cam selector, the cross reference, the toolkit,
// "Dyno Run" with a full combination, the machine shop and the port-work
// frame), closing each again, and reads memory once it has settled (the
// windows hidden keep their drawings, as they do for a user going back).
#include "../every_window.h"
#include "app/gui/main_window.h"
#include "first_frame.h"
#include "shop/gui/camtools.h"
#include "ui/form.h"
#include "ui/controls.h"
#include "ui/responder.h"

namespace {

using plemvar::Form1;

// Runs the steps one after another, with the event loop running between
// them so every window opened is also painted.
void RunSteps(std::vector<std::function<void()>> steps, std::size_t i, std::function<void()> done) {
  if (i == steps.size()) {
    done();
    return;
  }
  steps[i]();
  startbench::Settle(50, [steps = std::move(steps), i, done = std::move(done)]() mutable {
    RunSteps(std::move(steps), i + 1, std::move(done));
  });
}

std::vector<std::function<void()>> OpenEverything() {
  plemvar::MainWindow& w = Form1();
  std::vector<std::function<void()>> steps;
  steps.push_back([&w] {
    w.c().btnChevy.click();
    w.c().optBS[0]->click();
    w.c().lstBS.setListIndex(0);
    w.c().btnBSok.click();
  });
  for (auto& step : benchwindows::OpenAndCloseEveryWindow(w)) steps.push_back(std::move(step));
  return steps;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Plemvar");
  QApplication::setQuitOnLastWindowClosed(false);
  ui::setProgramFolder(PLEMVAR_SOURCE_DIR);  // the pictures of the source tree
  ui::setProgramIcon();
  // Questions are answered at once: nothing may wait for a user.
  ui::ScriptedResponder answers;
  answers.defaultQuestionAnswer = ui::MsgAnswer::Yes;
  ui::setResponder(&answers);
  const startbench::Mode mode = startbench::ModeOf(argc, argv);
  startbench::FirstFrame frame([mode] {
    if (mode == startbench::Mode::Frame) startbench::Report();
    if (mode == startbench::Mode::Idle) {
      startbench::Settle(startbench::kSettleMs, [] { startbench::Report(); });
      return;
    }
    RunSteps(OpenEverything(), 0, [] {
      startbench::Settle(startbench::kSettleMs, [] { startbench::Report(); });
    });
  });
  plemvar::camtools();
  return QApplication::exec();
}
