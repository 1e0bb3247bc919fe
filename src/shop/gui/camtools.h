// The "Camshaft Timing Toolkit" window.
#pragma once

#include "ui/controls.h"

namespace plemvar {

class CamToolsWindow : public ui::Form {
 public:
  CamToolsWindow();

 protected:
  void onLoad() override;
};

CamToolsWindow& camtools();

}  // namespace plemvar
