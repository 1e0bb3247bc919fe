// The program's process as it starts: how it meets the limits of the system
// it runs on, and the application on the desktop the environment names.
#pragma once

#include <memory>

class QApplication;

namespace ui {

// Sets the process up before anything else runs. A write past the file-size
// limit (a quota, `ulimit -f`) then fails like any other failed write, and the
// command that made it reports it, instead of ending the program and losing
// the work on screen.
void prepareProcess();

// The application on the desktop the environment names. When no display is
// named, or the one named cannot be opened or has no screen, says so plainly
// on the error output, followed by the toolkit's own reason (what it and the
// libraries under it said while opening the display), and ends the program
// with code 1 (the toolkit alone would abort). Should the process die while
// the display opens, what was said until then still reaches the error output.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace ui
