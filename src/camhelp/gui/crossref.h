// The "Camshaft Cross Reference" window.
#pragma once

#include <string>

#include "ui/controls.h"

namespace plemvar {

class CrossRefWindow : public ui::Form {
 public:
  CrossRefWindow();
  std::string CrossRefEngineType;  // the engine type copied at each repaint

 protected:
  void onPaint() override;
};

CrossRefWindow& crossref();

}  // namespace plemvar
