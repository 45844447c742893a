#pragma once

// Which display backend the program runs on.
enum class TDisplayKind { Headless, X11 };

// KELVO_HEADLESS set to anything but "" or "0" forces headless; otherwise a
// non-empty DISPLAY asks for X11. Null stands for an unset variable.
TDisplayKind ChooseDisplayKind(const char* display, const char* headless);

// Chooses from the environment and installs the X11 backend (with
// KELVO_X11_SCREENSHOT as its screenshot file) when X11 is chosen and its
// server answers; otherwise the headless backend stays. Answers what runs.
TDisplayKind InstallDisplayBackend();
