// Opening the program's windows again, as a user going back and forth, and
// the memory the windows keep over many openings. Run by run.sh (on Xvfb
// with openbox, and offscreen for the memory figures); nothing here is a test.
//
//   reopen_windows timing [cycles] [away-ms] [window...]
//       windows: dyno dyno-x selector crossref toolkit (all by default; dyno-x
//       on an X server with xdotool). Each window is opened from the main
//       window and closed again `cycles` times, staying away `away-ms`
//       between (default 300): by calling the button's or menu entry's click,
//       or for dyno-x ("Dyno Run" again) with clicks of the mouse sent through
//       the X server as a user's (the click then counts from the moment the
//       button gets the mouse's release; its CPU time and page faults include
//       the copying of pages the xdotool started just before costs). Per
//       window, the medians of: the program's time from the click to the
//       window's last drawing of the opening ("program"), the program
//       thread's CPU time and page faults meanwhile, the paint events its
//       widgets got ("paints"), and the number of openings in which its
//       client area was painted whole more than once ("twice"); and on an X
//       server, watched from a thread of its own: the click to the screen
//       showing the window as drawn ("screen"); how long, once the window
//       stood on the screen, a part of the rows watched in it still showed
//       what stood there before, the window under it ("foreign"), or showed
//       neither that nor the window as drawn, its ground say ("unfinish", and
//       the longest of these over the cycles: "worst"); and the number of
//       screen readings, over all cycles, that showed the window under it
//       ("readings"). (The machine shop is left out: its Cancel closes it,
//       and it is made anew at every opening.) REOPEN_TRACE=1 prints every
//       change the watch saw: V viewable, T title changed, b before, p part
//       of it as before, B drawn; and per opening the paint events and the
//       maps and sizes the X server gave the window.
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
#include <QPaintEvent>
#include <QProcess>
#include <QStandardPaths>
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
#include "size_watch.h"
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
  QWidget* watchedClient = nullptr;  // the watched window's client area
  Clock::time_point lastDrawn;
  int paints = 0, wholePaints = 0;
  // A button clicked through the X server, and when it got the release.
  QWidget* clicked = nullptr;
  Clock::time_point releasedAt;
  std::function<void()> notifyRelease;

  bool notify(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    const bool drawing = t == QEvent::Expose || t == QEvent::UpdateRequest || t == QEvent::Paint ||
                         t == QEvent::UpdateLater;
    if (t == QEvent::MouseButtonRelease && clicked && o == clicked) {
      releasedAt = Clock::now();
      if (notifyRelease) notifyRelease();
    }
    if (t == QEvent::Paint && watched && ours(o)) {
      ++paints;
      if (o == watchedClient && static_cast<QPaintEvent*>(e)->region().boundingRect() == watchedClient->rect())
        ++wholePaints;
    }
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
  std::function<ui::Form&()> form;
  // The button `open` clicks through the X server (none: open calls it).
  std::function<QWidget*()> button = nullptr;
};

// A click of the mouse's left button in the middle of `w`, sent through the
// X server (without waiting for it).
void XClick(QWidget* w) {
  const QPoint at = w->mapToGlobal(w->rect().center());
  QProcess::startDetached("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

std::vector<Window> Windows() {
  std::vector<Window> all = {
      {"dyno", [] { Form1().c().btnAnalGraph.click(); }, [] { plemvar::analysis().c().btnReturn.click(); },
       [] { return std::ref<ui::Form>(plemvar::analysis()); }},
      {"selector", [] { Form1().mnuCamSel_Click(); }, [] { plemvar::CamSelect().btnCancel_Click(); },
       [] { return std::ref<ui::Form>(plemvar::CamSelect()); }},
      {"crossref", [] { Form1().mnuCrossRef_Click(); }, [] { plemvar::crossref().btnCancel_Click(); },
       [] { return std::ref<ui::Form>(plemvar::crossref()); }},
      {"toolkit", [] { Form1().c().btnCamTime.click(); }, [] { plemvar::camtools().btnCancel_Click(); },
       [] { return std::ref<ui::Form>(plemvar::camtools()); }},
  };
  if (QGuiApplication::platformName() == "xcb" && !QStandardPaths::findExecutable("xdotool").isEmpty())
    all.insert(all.begin() + 1, {"dyno-x", [] { XClick(Form1().c().btnAnalGraph.widget()); },
                                 [] { XClick(plemvar::analysis().c().btnReturn.widget()); },
                                 [] { return std::ref<ui::Form>(plemvar::analysis()); },
                                 [] { return Form1().c().btnAnalGraph.widget(); }});
  return all;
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
  std::vector<double> program, cpu, faults, paints, screen, foreign, unfinished;
  int twice = 0, foreignFrames = 0, cycles = 0;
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
  std::printf("%-9s %6s %9s %9s %9s %7s %6s %9s %9s %9s %9s %8s\n", "window", "cycles", "program", "cpu", "faults",
              "paints", "twice", "screen", "foreign", "unfinish", "worst", "readings");
  for (const Window& w : Windows()) {
    if (!names.empty() && std::find(names.begin(), names.end(), w.name) == names.end()) continue;
    const auto widget = [&] { return w.form().window(); };
    // A first opening makes the window; two more show where it stands.
    for (int i = 0; i < 2; ++i) {
      w.open();
      WaitUntil([&] { return widget() && widget()->isVisible(); });
      WaitDrawn(widget(), 300);
      w.close();
      WaitUntil([&] { return !widget()->isVisible(); });
      Pause(awayMs);
    }
    App()->watched = widget();
    App()->watchedClient = w.form().containerWidget();
    App()->clicked = w.button ? w.button() : nullptr;
    const bool trace = std::getenv("REOPEN_TRACE") != nullptr;
    sizewatch::SizeWatch sizes;
    const bool traceSizes = trace && onX && sizes.watch(static_cast<xcb_window_t>(widget()->winId()));
    Figures f;
    for (int c = 0; c < cycles; ++c) {
      screenwatch::Look before;
      if (onX && watch.ok()) {
        WatchBands(watch, widget());
        before = watch.look();
        watch.start();
      }
      long faults0 = MinorFaults();
      double cpu0 = ThreadCpuMs();
      Clock::time_point click = Clock::now();
      App()->lastDrawn = click;
      App()->paints = App()->wholePaints = 0;
      App()->releasedAt = {};
      if (w.button) {
        // The click counts from the release, which runs the button's click.
        App()->notifyRelease = [&] {
          faults0 = MinorFaults();
          cpu0 = ThreadCpuMs();
        };
      }
      w.open();
      if (w.button) {
        WaitUntil([&] { return App()->releasedAt != Clock::time_point{}; });
        click = App()->releasedAt;
        App()->notifyRelease = nullptr;
      }
      WaitDrawn(widget(), 300);
      f.program.push_back(Ms(App()->lastDrawn - click));
      f.cpu.push_back(ThreadCpuMs() - cpu0);
      f.faults.push_back(static_cast<double>(MinorFaults() - faults0));
      f.paints.push_back(App()->paints);
      if (App()->wholePaints > 1) ++f.twice;
      if (trace) std::fprintf(stderr, "%d paints, %d whole; ", App()->paints, App()->wholePaints);
      if (traceSizes) std::fprintf(stderr, "X: %s; ", sizewatch::SizeWatch::Text(sizes.read()).c_str());
      if (onX && watch.ok()) {
        std::vector<screenwatch::Sample> samples = watch.stop();
        if (!samples.empty()) ReadSamples(samples, click, before, samples.back().look, f);
      }
      ++f.cycles;
      w.close();
      WaitUntil([&] { return !widget()->isVisible(); });
      Pause(awayMs);
    }
    App()->watched = App()->watchedClient = App()->clicked = nullptr;
    const double worst = f.unfinished.empty() ? 0 : *std::max_element(f.unfinished.begin(), f.unfinished.end());
    std::printf("%-9s %6d %9.1f %9.1f %9.0f %7.0f %6d %9.1f %9.1f %9.1f %9.1f %8d\n", w.name, f.cycles,
                Median(f.program), Median(f.cpu), Median(f.faults), Median(f.paints), f.twice, Median(f.screen),
                Median(f.foreign), Median(f.unfinished), worst, f.foreignFrames);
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
