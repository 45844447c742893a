#pragma once

#include "tests/platform/ui/TestOutput.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/SurfaceCopy.h"

#include <filesystem>
#include <memory>

// Leaves what the screen shows of the form as a PNG where the drawing tests
// leave theirs.
inline std::filesystem::path WriteFormPicture(const TForm& form, const char* name)
{
    const std::filesystem::path file = TestOutputFile(name);
    std::filesystem::remove(file);
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    const TRect bounds = form.GetBoundsRect();
    TSurface picture(bounds.Width(), bounds.Height());
    CopySurfaceRect(*screen, bounds, picture, {});
    cairo_surface_write_to_png(picture.Handle(), file.string().c_str());
    return file;
}
