// Opening the program's windows again, as a user going back and forth, and
// the memory the windows keep over many openings. Run by run.sh (on Xvfb
// with openbox, and offscreen for the memory figures); nothing here is a test.
//
//   reopen_windows timing [cycles] [away-ms] [window...]
//       windows: dyno selector crossref toolkit (all by default). Each
//       window is opened from the main window and closed again `cycles`
//       times, staying away `away-ms` between (default 300). Per window, the
//       medians of: the program's time from the click to the window's last
//       drawing of the opening ("program"), the program thread's CPU time
//       and page faults meanwhile, and on an X server, watched from a thread
//       of its own: the click to the screen showing the window as drawn
//       ("screen"); how long, once the window stood on the screen, a part of
//       the rows watched in it still showed what stood there before, the
//       window under it ("foreign"), or showed neither that nor the window
//       as drawn, its ground say ("unfinish"); and the number of screen
//       readings, over all cycles, that showed the window under it
//       ("readings"). (The machine shop is left out: its Cancel closes it,
//       and it is made anew at every opening.) REOPEN_TRACE=1 prints every change
//       the watch saw: V viewable, T title changed, b before, p part of it as
//       before, B drawn.
//   reopen_windows memory [cycles] [settle-ms]
//       Opens every window and frame of the program once per cycle (the six
//       parts pickers, the selector, the cross reference, the toolkit,
//       "Dyno Run", the machine shop, the port-work frame), `cycles` times
//       (default 200), printing the resident memory along the way and once
//       more after `settle-ms` with every window closed (default 5000).
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../every_window.h"
#include "../resident.h"
#include "app/gui/main_window.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "reference_engine.h"
#include "screen_watch.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/responder.h"

namespace {

using screenwatch::Clock;
using plemvar::Form1;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The end of the last event that drew the watched window: its exposure, its
// update requests and the painting of any of its widgets.
class WatchingApp : public QApplication {
 public:
  using QApplication::QApplication;
  QWidget* watched = nullptr;
  Clock::time_point lastDrawn;

  bool notify(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    const bool drawing = t == QEvent::Expose || t == QEvent::UpdateRequest || t == QEvent::Paint ||
                         t == QEvent::UpdateLater;
    const bool r = QApplication::notify(o, e);
    if (drawing && watched && ours(o)) lastDrawn = Clock::now();
    return r;
  }

 private:
  bool ours(QObject* o) const {
    if (o == watched->windowHandle()) return true;
    return o->isWidgetType() && static_cast<QWidget*>(o)->window() == watched;
  }
};

WatchingApp* App() { return static_cast<WatchingApp*>(qApp); }

// Runs the event loop for `ms`, sleeping while nothing happens.
void Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until `done` holds or `ms` have passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    Pause(2);
  }
  return true;
}

// Runs the event loop until nothing of `w` was drawn for `quietMs`.
void WaitDrawn(QWidget* w, int quietMs) {
  WaitUntil([&] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); });
  while (Ms(Clock::now() - App()->lastDrawn) < quietMs) Pause(20);
}

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long MinorFaults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

using benchmem::ResidentKb;

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The program as started, with a combination the Dyno Room runs.
void StartWithAFullCombination() {
  plemvar::camtools();  // the program's start-up: the main window opens
  benchwindows::ChooseAFullCombination(Form1());
  WaitDrawn(Form1().window(), 300);
}

struct Window {
  const char* name;
  std::function<void()> open, close;
  std::function<QWidget*()> widget;
};

std::vector<Window> Windows() {
  return {
      {"dyno", [] { Form1().c().btnAnalGraph.click(); }, [] { plemvar::analysis().c().btnReturn.click(); },
       [] { return plemvar::analysis().window(); }},
      {"selector", [] { Form1().mnuCamSel_Click(); }, [] { plemvar::CamSelect().btnCancel_Click(); },
       [] { return plemvar::CamSelect().window(); }},
      {"crossref", [] { Form1().mnuCrossRef_Click(); }, [] { plemvar::crossref().btnCancel_Click(); },
       [] { return plemvar::crossref().window(); }},
      {"toolkit", [] { Form1().c().btnCamTime.click(); }, [] { plemvar::camtools().btnCancel_Click(); },
       [] { return plemvar::camtools().window(); }},
  };
}

// The bands watched for a window placed at `frame` (its client area at
// `client`, both on the screen): a row through its title bar, and three rows
// across its client area.
void WatchBands(screenwatch::ScreenWatch& watch, QWidget* window) {
  const QRect frame = window->frameGeometry(), client(window->mapToGlobal(QPoint(0, 0)), window->size());
  const int titleY = frame.top() + std::max(1, (client.top() - frame.top()) / 2);
  std::vector<screenwatch::Band> body;
  for (int q = 1; q <= 3; ++q)
    body.push_back({client.left(), client.top() + client.height() * q / 4, client.width(), 2});
  watch.setBands(static_cast<xcb_window_t>(window->winId()), {frame.left(), titleY, frame.width(), 2}, body);
}

struct Figures {
  std::vector<double> program, cpu, faults, screen, foreign, unfinished;
  int foreignFrames = 0, cycles = 0;
};

// What the screen showed from the click on: when it first showed the window
// as finally drawn (for good), and for how long, after the window's frame
// came, its client area showed the content that stood there before (another
// window's) or anything else not yet the window's.
void ReadSamples(const std::vector<screenwatch::Sample>& samples, Clock::time_point click, screenwatch::Look before,
                 screenwatch::Look after, Figures& f) {
  std::size_t drawn = samples.size();
  while (drawn > 0 && samples[drawn - 1].look.body == after.body) --drawn;
  if (drawn == samples.size()) return;  // the watch never saw it drawn
  f.screen.push_back(Ms(samples[drawn].at - click));
  // The window came on the screen when it first was viewable.
  std::size_t framed = 0;
  while (framed < drawn && !samples[framed].look.viewable) ++framed;
  double foreign = 0, unfinished = 0;
  for (std::size_t i = framed; i < drawn; ++i) {
    const double span = Ms(samples[i + 1].at - samples[i].at);
    if (samples[i].look.sharesABandWith(before)) {
      foreign += span;
      ++f.foreignFrames;
    } else {
      unfinished += span;
    }
  }
  if (std::getenv("REOPEN_TRACE")) {
    std::fprintf(stderr, "%zu samples, framed %.1f drawn %.1f:", samples.size(),
                 framed < samples.size() ? Ms(samples[framed].at - click) : -1.0, Ms(samples[drawn].at - click));
    for (std::size_t i = 1; i < samples.size(); ++i)
      if (!(samples[i].look == samples[i - 1].look))
        std::fprintf(stderr, " %.1f:%s%s%s", Ms(samples[i].at - click),
                     samples[i].look.viewable ? "V" : "v", samples[i].look.title == before.title ? "t" : "T",
                     samples[i].look.body == before.body          ? "b"
                     : samples[i].look.sharesABandWith(before) ? "p"
                     : samples[i].look.body == after.body      ? "B"
                                                               : "?");
    std::fprintf(stderr, "\n");
  }
  f.foreign.push_back(foreign);
  f.unfinished.push_back(unfinished);
}

int Timing(int cycles, int awayMs, std::vector<std::string> names) {
  StartWithAFullCombination();
  QApplication::setCursorFlashTime(0);  // a steady caret: the screen changes only by the windows
  const bool onX = QGuiApplication::platformName() == "xcb";
  screenwatch::ScreenWatch watch;
  if (onX && !watch.ok()) std::fprintf(stderr, "no X connection for the screen watch\n");
  std::printf("%-9s %6s %9s %9s %9s %9s %9s %9s %8s\n", "window", "cycles", "program", "cpu", "faults", "screen",
              "foreign", "unfinish", "readings");
  for (const Window& w : Windows()) {
    if (!names.empty() && std::find(names.begin(), names.end(), w.name) == names.end()) continue;
    // A first opening makes the window; two more show where it stands.
    for (int i = 0; i < 2; ++i) {
      w.open();
      WaitDrawn(w.widget(), 300);
      w.close();
      WaitUntil([&] { return !w.widget()->isVisible(); });
      Pause(awayMs);
    }
    QWidget* widget = w.widget();
    App()->watched = widget;
    Figures f;
    for (int c = 0; c < cycles; ++c) {
      screenwatch::Look before;
      if (onX && watch.ok()) {
        WatchBands(watch, widget);
        before = watch.look();
        watch.start();
      }
      const long faults0 = MinorFaults();
      const double cpu0 = ThreadCpuMs();
      const Clock::time_point click = Clock::now();
      App()->lastDrawn = click;
      w.open();
      WaitDrawn(widget, 300);
      f.program.push_back(Ms(App()->lastDrawn - click));
      f.cpu.push_back(ThreadCpuMs() - cpu0);
      f.faults.push_back(static_cast<double>(MinorFaults() - faults0));
      if (onX && watch.ok()) {
        std::vector<screenwatch::Sample> samples = watch.stop();
        if (!samples.empty()) ReadSamples(samples, click, before, samples.back().look, f);
      }
      ++f.cycles;
      w.close();
      WaitUntil([&] { return !widget->isVisible(); });
      Pause(awayMs);
    }
    App()->watched = nullptr;
    std::printf("%-9s %6d %9.1f %9.1f %9.0f %9.1f %9.1f %9.1f %8d\n", w.name, f.cycles, Median(f.program),
                Median(f.cpu), Median(f.faults), Median(f.screen), Median(f.foreign), Median(f.unfinished),
                f.foreignFrames);
    std::fflush(stdout);
  }
  return 0;
}

int Memory(int cycles, int settleMs) {
  StartWithAFullCombination();
  const std::vector<std::function<void()>> steps = benchwindows::OpenAndCloseEveryWindow(Form1());
  const long start = ResidentKb();
  long peak = start;
  std::printf("%-22s %10s\n", "after", "RSS (KiB)");
  std::printf("%-22s %10ld\n", "start-up", start);
  for (int c = 1; c <= cycles; ++c) {
    for (const auto& step : steps) {
      step();
      Pause(10);
    }
    peak = std::max(peak, ResidentKb());
    if (c == 1 || c == 10 || c % 50 == 0 || c == cycles)
      std::printf("%-22s %10ld\n", ("cycle " + std::to_string(c)).c_str(), ResidentKb());
    std::fflush(stdout);
  }
  Pause(settleMs);
  std::printf("%-22s %10ld\n", ("settled " + std::to_string(settleMs) + " ms").c_str(), ResidentKb());
  std::printf("%-22s %10ld\n", "peak", peak);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  WatchingApp app(argc, argv);
  QApplication::setApplicationName("Plemvar");
  QApplication::setQuitOnLastWindowClosed(false);
  ui::setProgramFolder(PLEMVAR_SOURCE_DIR);
  ui::ScriptedResponder answers;
  answers.defaultQuestionAnswer = ui::MsgAnswer::Yes;
  ui::setResponder(&answers);
  const std::string mode = argc > 1 ? argv[1] : "timing";
  int code = 1;
  if (mode == "timing") {
    std::vector<std::string> names;
    for (int i = 4; i < argc; ++i) names.emplace_back(argv[i]);
    code = Timing(argc > 2 ? std::atoi(argv[2]) : 15, argc > 3 ? std::atoi(argv[3]) : 300, names);
  } else if (mode == "memory") {
    code = Memory(argc > 2 ? std::atoi(argv[2]) : 200, argc > 3 ? std::atoi(argv[3]) : 5000);
  } else {
    std::fprintf(stderr, "usage: reopen_windows timing [cycles] [away-ms] [window...] | memory [cycles] [settle-ms]\n");
  }
  std::fflush(stdout);
  std::_Exit(code);
}
