// One press of a key acts once, in the window it was pressed in.
#pragma once

namespace ui {

// Puts in place, once for the whole program, the watch over held keys: a
// key's repeats and its release reach only the control that had the key
// pressed. When that press closed a window, opened a dialog or moved the
// focus, the key does nothing more until it is released and pressed again,
// so a held Return, Enter, Space or Escape never goes on to press the next
// button, answer the next message box or accept the next dialog. The repeats
// of Return and the keypad's Enter do nothing at all (one press, one act),
// and Return or Enter with Ctrl, Shift, Alt or Meta never presses a button.
void guardHeldKeys();

}  // namespace ui
