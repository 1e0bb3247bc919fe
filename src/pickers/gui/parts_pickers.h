// The six parts pickers: frames of the main window.
#pragma once

namespace plemvar {

class MainWindow;

class PartsPickers {
 public:
  explicit PartsPickers(MainWindow& w) : w_(w) {}

 private:
  MainWindow& w_;
};

}  // namespace plemvar
