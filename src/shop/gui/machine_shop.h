// The "Machine Shop" window.
#pragma once

#include "ui/controls.h"

namespace plemvar {

class MachineShopWindow : public ui::Form {
 public:
  MachineShopWindow();
};

MachineShopWindow& ms();

}  // namespace plemvar
