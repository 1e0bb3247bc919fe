// The dyno window "Dyno Run".
#pragma once

#include <string>

#include "ui/controls.h"

namespace plemvar {

class AnalysisWindow : public ui::Form {
 public:
  AnalysisWindow();
  std::string oldenginetype;  // the engine type of the last run
  void Calc_and_Draw();
  int runs = 0;

 protected:
  void onActivate() override { Calc_and_Draw(); }
};

AnalysisWindow& analysis();

}  // namespace plemvar
