#pragma once

#include "tests/controls/ShownPixels.h"

#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "controls/tabs/QNTabs.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Painting.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/Timers.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/startup/ToolsUnit.h"

#include <filesystem>
#include <initializer_list>
#include <vector>

// A shown form for tab strips, with the shared image bitmap and the drag image
// list of the services unit. Strips made by NewStrip measure their tabs by a
// table of widths (owner-drawn), so layouts come out in whole known numbers.
class TabSetFixture : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        InitializeDrawingHelpersUnit();
        DragImageList = new TImageList(nullptr);
        FForm->SetColor(clBtnFace);
    }

    void TearDown() override
    {
        ShownFormFixture::TearDown();
        delete DragImageList;
        DragImageList = nullptr;
        FinalizeDrawingHelpersUnit();
    }

    // A strip of tabs "T0", "T1" ... whose widths are Widths.
    TQNTabSetExt* NewStrip(std::initializer_list<Integer> widths, TRect bounds = Rect(10, 10, 195, 31))
    {
        auto* strip = Add<TQNTabSetExt>(bounds);
        SetWidths(*strip, std::vector<Integer>(widths));
        return strip;
    }

    void SetWidths(TQNTabSetExt& strip, std::vector<Integer> widths)
    {
        FWidths = std::move(widths);
        strip.SetPaintStyle(psOwnerDraw);
        strip.OnMeasureTab = [this](TObject*, Integer index, Integer& width) {
            const auto i = static_cast<std::size_t>(index);
            width = i < FWidths.size() ? FWidths[i] : kAddedTabWidth;
        };
        strip.GetTabs()->BeginUpdate();
        for (std::size_t i = 0; i < FWidths.size(); ++i) strip.GetTabs()->Add(u"T" + IntToStr(static_cast<Integer>(i)));
        strip.GetTabs()->EndUpdate();
    }

    // A new form read from the fixture's form as the component writer stores it,
    // the tab unit's classes registered meanwhile. The caller frees it.
    TForm* StoredFormReadBack() const
    {
        InitializeQNTabsUnit();
        TMemoryStream stream;
        TWriter(stream).WriteDescendent(*FForm);
        stream.SetPosition(0);
        auto* copy = new TForm(Application);
        TReader(stream).ReadRootComponent(copy);
        FinalizeQNTabsUnit();
        return copy;
    }

    // Shows the form and paints everything that waits.
    void Paint()
    {
        if (!FForm->GetVisible()) FForm->Show();
        Application->ProcessMessages();
        UpdateAllWindows();
    }

    static std::vector<Integer> SlotXs(const TCustomQNTabSetExt& strip)
    {
        std::vector<Integer> xs;
        for (const TTabSlot& slot : strip.TabLayout()) xs.push_back(slot.X);
        return xs;
    }

    static TShownPixels PixelsOf(const TControl& control) { return ShownPixelsOf(control); }

    // Writes the form's part of the screen, each pixel Scale x Scale, into the
    // drawing tests' output folder; True when the file is there.
    bool WriteFormForViewing(const char* name, Integer scale = 3) const
    {
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        const TRect area = FForm->GetBoundsRect();
        TBitmap picture(area.Width() * scale, area.Height() * scale);
        for (Integer y = 0; y < picture.GetHeight(); ++y)
            for (Integer x = 0; x < picture.GetWidth(); ++x)
                picture.Canvas().SetPixel(x, y, screen->Pixel(area.Left + x / scale, area.Top + y / scale));
        const std::filesystem::path file = TestOutputFile(name);
        picture.SaveToPngFile(String(file.u16string()));
        return std::filesystem::exists(file);
    }

    // A 16 x 16 glyph: a square of Color on a clFuchsia ground (the transparent colour).
    static std::unique_ptr<TBitmap> SquareGlyph(TColor color, Integer width = 16)
    {
        auto glyph = std::make_unique<TBitmap>(width, 16);
        glyph->Canvas().Brush().SetColor(clFuchsia);
        glyph->Canvas().FillRect(TRect { 0, 0, width, 16 });
        glyph->Canvas().Brush().SetColor(color);
        glyph->Canvas().FillRect(TRect { 3, 3, 13, 13 });
        return glyph;
    }

    // The width of tabs added after NewStrip.
    static constexpr Integer kAddedTabWidth = 30;
    std::vector<Integer> FWidths;
};
