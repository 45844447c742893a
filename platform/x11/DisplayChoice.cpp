/*
 * Picks the display backend from the environment. ChooseDisplayKind decides from DISPLAY and
 * KELVO_HEADLESS, and InstallDisplayBackend then tries to open X11, falling back to headless when
 * the server cannot be opened.
 */
#include "platform/x11/DisplayChoice.h"

#include "platform/x11/X11Backend.h"

#include <cstdlib>
#include <string_view>

namespace {

bool IsSet(const char* value) { return value && *value; }

} // namespace

TDisplayKind ChooseDisplayKind(const char* display, const char* headless)
{
    // Example: KELVO_HEADLESS set to "0" or "" falls through to DISPLAY, while "1" or "no" forces
    // headless.
    if (IsSet(headless) && std::string_view(headless) != "0") return TDisplayKind::Headless;
    return IsSet(display) ? TDisplayKind::X11 : TDisplayKind::Headless;
}

TDisplayKind InstallDisplayBackend()
{
    const char* display = std::getenv("DISPLAY");
    if (ChooseDisplayKind(display, std::getenv("KELVO_HEADLESS")) == TDisplayKind::Headless) return TDisplayKind::Headless;
    TX11Options options;
    if (const char* screenshot = std::getenv("KELVO_X11_SCREENSHOT")) options.ScreenshotFile = screenshot;
    std::unique_ptr<TDisplayBackend> backend = OpenX11Backend(display, std::move(options));
    if (!backend) return TDisplayKind::Headless;
    SetDisplayBackend(std::move(backend));
    return TDisplayKind::X11;
}
