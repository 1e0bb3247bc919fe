// Fixture of the parts pickers' tests: the program started, an engine chosen
// through the engine picker or set directly, and short ways to a picker's
// parts.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/gui/main_window.h"
#include "gui_test.h"
#include "pickers/gui/parts_pickers.h"
#include "shop/gui/camtools.h"

namespace plemvar::test {

class PickersTest : public GuiTest {
 protected:
  MainWindow& w() { return Form1(); }
  MainWindow::Controls& k() { return Form1().c(); }
  PartsPickers& p() { return Form1().pickers(); }

  void SetUp() override {
    GuiTest::SetUp();
    camtools();  // start-up: opens the main window
  }

  // A family button, engine type option n, the bore/stroke row at `row`, OK.
  void chooseEngine(const char* family, int option, int row) {
    std::string f = family;
    ui::PictureButton& b = f == "Chevy" ? k().btnChevy : f == "Ford" ? k().btnFord : k().btnMopar;
    answers.answers.push_back(ui::MsgAnswer::Yes);  // abandon an engine chosen before
    b.click();
    k().optBS[static_cast<size_t>(option - 1)]->click();
    k().lstBS.setListIndex(row);
    k().btnBSok.click();
    answers.clear();
  }

  // Any engine type text with a bore and stroke, as a file could leave them.
  void setEngine(std::string_view key, float bore, float stroke = 3.48f) {
    w().enginetype = std::string(key);
    w().BORE = bore;
    w().STROKE = stroke;
    w().UpdateSum();
    w().frmEnable();
  }

  // Opens a picker with its button, clicks `make` (unless empty) and
  // highlights row `row` (-1: none).
  void choose(ui::PictureButton& opener, CatalogPicker& picker, const std::string& make, int row) {
    opener.click();
    if (!make.empty()) {
      ui::OptionButton* o = picker.option(make);
      ASSERT_NE(o, nullptr) << make;
      o->click();
    }
    picker.list.setListIndex(row);
  }

  static std::vector<std::string> Rows(std::span<const std::string_view> rows) {
    return {rows.begin(), rows.end()};
  }
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

// The twelve engine type keys, and texts that name no engine type.
inline const std::vector<std::string> kEngineTypes = {
    "SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron", "BB Chevy - Aluminum",
    "Ford 289-302",             "Ford 351W",              "Ford 351-400",         "Ford FE block",
    "Ford 429-460",             "Mopar A block",          "Mopar B block",        "Mopar RB Block",
};
inline const std::vector<std::string> kNoEngineTypes = {"", "sb chevy - small journal", "Mopar rb block"};

}  // namespace plemvar::test
