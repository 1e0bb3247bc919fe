// The parts pickers: filling the longest catalog list into its list box, and
// one picker's OK with its follow-ups (the deck and clearance checks, the
// main window's re-derived state and the summary).
#include <benchmark/benchmark.h>

#include "window_bench_main.h"

#include <QApplication>
#include <string>
#include <vector>

#include "app/engine_types.h"
#include "app/gui/main_window.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/engine_type_keys.h"
#include "pickers/gui/parts_pickers.h"
#include "shop/gui/camtools.h"
#include "ui/form.h"
#include "ui/responder.h"

namespace {

using namespace plemvar;

// The program started with a 350 small-block Chevy chosen.
MainWindow& Program() {
  static bool started = false;
  if (!started) {
    camtools();
    MainWindow& w = Form1();
    w.enginetype = "SB Chevy - big journal";
    w.BORE = 4.0f;
    w.STROKE = 3.48f;
    ApplyEngineTypeDefaults(w);
    w.UpdateSum();
    w.frmEnable();
    started = true;
  }
  return Form1();
}

// The camshaft make and engine type with the longest list in the program.
struct Longest {
  std::string make, engineType;
  std::size_t rows = 0;
};
Longest LongestCamList() {
  Longest best;
  for (const CamMake& make : camMakes())
    for (std::string_view key : engine_keys::All) {
      std::size_t n = camRows(make.caption, key).size();
      if (n > best.rows) best = {std::string(make.caption), std::string(key), n};
    }
  return best;
}

// A make option's click: the list emptied and refilled with the make's rows.
void BM_FillLongestCamList(benchmark::State& state) {
  MainWindow& w = Program();
  const Longest longest = LongestCamList();
  w.enginetype = longest.engineType;
  for (auto _ : state) {
    w.pickers().loadCams(longest.make);
    benchmark::DoNotOptimize(w.pickers().cams().list.listCount());
  }
  state.counters["rows"] = static_cast<double>(longest.rows);
  state.SetLabel(longest.make + " / " + longest.engineType);
}
BENCHMARK(BM_FillLongestCamList)->Unit(benchmark::kMicrosecond);

// The whole "Competition Cams" catalog, its nine lists appended one after the
// other: 649 rows, more than any one option's click lists (170 at most), filled
// into the camshaft list box the same way.
void BM_Fill649CamRows(benchmark::State& state) {
  MainWindow& w = Program();
  std::vector<std::string> rows;
  for (CatalogEngineGroup group : kCatalogEngineGroups)
    for (std::string_view row : camRows("Competition Cams", group)) rows.emplace_back(row);
  ui::ListBox& list = w.pickers().cams().list;
  for (auto _ : state) {
    list.clear();
    for (const std::string& row : rows) list.addItem(row);
    benchmark::DoNotOptimize(list.listCount());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_Fill649CamRows)->Unit(benchmark::kMicrosecond);

// Opening the piston picker, highlighting a row and OK: bore, compression
// height, dome and displacement stored, then CheckDeck, frmEnable,
// Check_Clearance and UpdateSum.
void BM_PistonPickerOk(benchmark::State& state) {
  MainWindow& w = Program();
  w.enginetype = "SB Chevy - big journal";
  w.BORE = 4.0f;
  PartsPickers& p = w.pickers();
  for (auto _ : state) {
    w.btnPistons_Click();
    p.pistons().list.setListIndex(1);
    p.btnPistOK_Click();
  }
}
BENCHMARK(BM_PistonPickerOk)->Unit(benchmark::kMicrosecond);

// The OK step alone, on an open picker with a row highlighted.
void BM_PistonOkStepOnly(benchmark::State& state) {
  MainWindow& w = Program();
  w.enginetype = "SB Chevy - big journal";
  w.BORE = 4.0f;
  PartsPickers& p = w.pickers();
  for (auto _ : state) {
    state.PauseTiming();
    w.btnPistons_Click();
    p.pistons().list.setListIndex(1);
    state.ResumeTiming();
    p.btnPistOK_Click();
  }
}
BENCHMARK(BM_PistonOkStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
