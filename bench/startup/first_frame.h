// Shared by the two start-up programs of the comparison: ends the program
// right after its first painted frame, or reports the resident memory once
// it has settled. Both programs do exactly the same here, so the figures
// differ only by what the programs themselves do.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "../resident.h"

namespace startbench {

// What a run measures, from the first argument.
enum class Mode {
  Frame,   // end right after the first painted frame
  Idle,    // settle after the first frame, then report resident memory
  Opened,  // open the program's windows once, settle, report resident memory
};

inline Mode ModeOf(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "idle") == 0) return Mode::Idle;
  if (argc > 1 && std::strcmp(argv[1], "opened") == 0) return Mode::Opened;
  return Mode::Frame;
}

using benchmem::ResidentKb;

// Prints the figures and ends the process at once: no window is torn down,
// so the count stops at the frame.
[[noreturn]] inline void Report() {
  std::printf("rss_kb %ld\n", ResidentKb());
  std::fflush(stdout);
  std::_Exit(0);
}

// Lets the event loop run for `ms` milliseconds, then runs `then`.
inline void Settle(int ms, std::function<void()> then) { QTimer::singleShot(ms, qApp, std::move(then)); }

// Sees the first paint of a top-level window and, once that frame is done
// (the event loop comes back), runs `then`.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(std::function<void()> then) : then_(std::move(then)) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!seen_ && e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
      seen_ = true;
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, qApp, then_);
    }
    return false;
  }

 private:
  std::function<void()> then_;
  bool seen_ = false;
};

// Time the program's windows get to settle before memory is read.
inline constexpr int kSettleMs = 600;

}  // namespace startbench
