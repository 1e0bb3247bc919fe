// The program's process as it starts: how it meets the limits of the system
// it runs on, and the application on the desktop the environment names.
#pragma once

#include <memory>

class QApplication;

namespace ui {

// Sets the process up before anything else runs. A standard input, output or
// error output it was started without is the null device from then on (or,
// where there is none, an empty memory file that cannot be written), so
// that no file or connection the program opens takes its place; should
// neither be had, the program says so and ends with code 1. A write past
// the file-size limit (a quota, `ulimit -f`) then fails like any other failed
// write, and the command that made it reports it, instead of ending the
// program and losing the work on screen.
void prepareProcess();

// The application on the desktop the environment names. What the toolkit and
// the libraries under it say while opening the display reaches the error
// output as it comes. When no display is named, or the one named cannot be
// opened or has no screen, says so plainly on the error output after it,
// followed by the toolkit's last word when it has one (its reason, without
// its advice), and ends the program with code 1 (the toolkit alone would
// abort).
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace ui
