#pragma once

#include "platform/ui/DisplayBackend.h"

#include <memory>
#include <string>

// The display backend on an X server: one X window for each visible top-level
// window (override-redirect for hints and drop-downs), showing the window's
// composed pixels; pointer and key events come back as injected input, the
// active form's window has the X input focus, the window manager's close button
// closes the form, and moving or resizing the X window moves or resizes the form.
struct TX11Options {
    // When not empty: once the first form's window is on the screen, its pixels are
    // read back from the X server and written here as a PNG, and then the window
    // asks to be closed as the window manager's close button would.
    std::string ScreenshotFile;
};

// Connects to the X server DisplayName names (empty: $DISPLAY); nullptr when
// it cannot be reached. The backend sets the display monitors to the X screen's
// size while it exists.
std::unique_ptr<TDisplayBackend> OpenX11Backend(const std::string& displayName, TX11Options options = {});
