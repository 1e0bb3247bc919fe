// The style every window of the program is drawn with: the platform's own,
// sharing what it draws and keeps between controls that look the same, and
// reading its pictures without asking every image plugin about them.
#pragma once

namespace ui {

// Puts the style in place once, before the first window is built.
void useProgramStyle();

}  // namespace ui
