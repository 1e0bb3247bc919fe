// The "Camshaft Selector" window.
#pragma once

#include "ui/controls.h"

namespace plemvar {

class CamSelectWindow : public ui::Form {
 public:
  CamSelectWindow();
};

CamSelectWindow& CamSelect();

}  // namespace plemvar
