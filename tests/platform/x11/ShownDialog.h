#pragma once

class TMessageDialog;

// The message box the screen shows now; nullptr for none. A file of its own:
// Xlib, which the X11 tests include, names a type of its own Screen.
TMessageDialog* ShownMessageDialog();
