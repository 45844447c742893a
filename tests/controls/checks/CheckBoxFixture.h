#pragma once

#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/ScreenImage.h"
#include "tools/drawing/CheckBoxBitmaps.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

// A shown form with the shared check-box bitmaps of the services unit.
class CheckBoxFixture : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        CreateCheckBoxBitmaps();
        FForm->SetColor(clBtnFace);
    }

    void TearDown() override
    {
        ShownFormFixture::TearDown();
        FreeCheckBoxBitmaps();
    }

    // A new form read from what the fixture's form writes; the caller frees it.
    TForm* StreamedCopyOfForm() const
    {
        TMemoryStream stream;
        TWriter(stream).WriteDescendent(*FForm);
        stream.SetPosition(0);
        auto* copy = new TForm(Application);
        TReader(stream).ReadRootComponent(copy);
        return copy;
    }

    // Reads a form resource in the text form into Root.
    static void ReadFormText(TComponent& root, std::string_view text) { ReadResourceText(root, text); }

    // Writes the screen into the drawing tests' output folder.
    static void WriteScreen(const char* name)
    {
        const std::filesystem::path file = TestOutputFile(name);
        WriteScreenPng(String(file.u16string()));
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
};

// The number of pixels of Color in Rect of a surface.
inline Integer CountPixels(const TSurface& surface, const TRect& rect, TColor color)
{
    Integer count = 0;
    for (Integer y = rect.Top; y < rect.Bottom; ++y)
        for (Integer x = rect.Left; x < rect.Right; ++x) count += surface.Pixel(x, y) == ColorToRGB(color);
    return count;
}
