// The cross reference's searches over the longest camshaft list: the pure
// duration and lift searches, and the same searches as the window runs them
// (the list's rows read back from the list box, the highlight set).
#include <benchmark/benchmark.h>

#include "window_bench_main.h"

#include <QApplication>
#include <string>
#include <vector>

#include "app/gui/main_window.h"
#include "camhelp/cam_search.h"
#include "camhelp/gui/crossref.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/engine_type_keys.h"
#include "shop/gui/camtools.h"
#include "ui/form.h"
#include "ui/responder.h"

namespace {

using namespace plemvar;

// The camshaft make and engine type with the longest list in the program, and
// the lifter type with most rows in it.
struct Longest {
  std::string make, engineType;
  CamList rows;
  LifterType lifter = LifterType::Hydraulic;
  std::string last;  // the group's last row: every search visits the whole group
};
const Longest& LongestCamList() {
  static const Longest best = [] {
    Longest b;
    for (const CamMake& make : camMakes())
      for (std::string_view key : engine_keys::All) {
        CamList rows = camRows(make.caption, key);
        if (rows.size() > b.rows.size()) b = {std::string(make.caption), std::string(key), rows};
      }
    std::size_t most = 0;
    for (LifterType l : {LifterType::Hydraulic, LifterType::Solid, LifterType::Roller, LifterType::HydraulicRoller}) {
      const std::vector<int> group = FindLifterGroup(b.rows, l);
      if (group.size() > most) {
        most = group.size();
        b.lifter = l;
        b.last = std::string(b.rows[group.back()]);
      }
    }
    return b;
  }();
  return best;
}

void Label(benchmark::State& state, const Longest& l) {
  state.counters["rows"] = static_cast<double>(l.rows.size());
  state.SetLabel(l.make + " / " + l.engineType);
}

void BM_DurationSearch(benchmark::State& state) {
  const Longest& l = LongestCamList();
  const std::string d = l.last.substr(1, 3), e = l.last.substr(5, 3);
  for (auto _ : state) benchmark::DoNotOptimize(DurSearch(l.rows, l.lifter, d, e));
  Label(state, l);
}
BENCHMARK(BM_DurationSearch)->Unit(benchmark::kMicrosecond);

void BM_LiftSearch(benchmark::State& state) {
  const Longest& l = LongestCamList();
  const std::string t = l.last.substr(11, 3), x = l.last.substr(15, 3);
  for (auto _ : state) benchmark::DoNotOptimize(LiftSearch(l.rows, l.lifter, t, x));
  Label(state, l);
}
BENCHMARK(BM_LiftSearch)->Unit(benchmark::kMicrosecond);

// The cross reference showing the longest list's last row of its largest
// lifter group, with the make's list loaded by its repaint.
CrossRefWindow& Window() {
  static bool started = false;
  const Longest& l = LongestCamList();
  if (!started) {
    camtools();
    MainWindow& w = Form1();
    w.enginetype = l.engineType;
    w.BORE = 4.0f;
    w.STROKE = 3.48f;
    w.CAM = l.last;
    w.CamMfg = l.make;
    crossref().show();
    QCoreApplication::processEvents();
    started = true;
  }
  return crossref();
}

void BM_WindowDurationSearch(benchmark::State& state) {
  CrossRefWindow& x = Window();
  for (auto _ : state) {
    x.DurSearch();
    benchmark::DoNotOptimize(x.c()->lstCam.listIndex());
  }
  Label(state, LongestCamList());
}
BENCHMARK(BM_WindowDurationSearch)->Unit(benchmark::kMicrosecond);

void BM_WindowLiftSearch(benchmark::State& state) {
  CrossRefWindow& x = Window();
  for (auto _ : state) {
    x.LiftSearch();
    benchmark::DoNotOptimize(x.c()->lstCam.listIndex());
  }
  Label(state, LongestCamList());
}
BENCHMARK(BM_WindowLiftSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
