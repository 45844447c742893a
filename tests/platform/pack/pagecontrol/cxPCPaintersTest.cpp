/*
 * Asks the tabs and ultra-flat painters directly, on the fixture's page control, for tab colours,
 * the page area colour and rectangles, then checks what they draw, both as line colours and as
 * pixels of a real form. The two painters are built in SetUp on the same control, so each test
 * compares their answers side by side.
 */
#include "tests/platform/pack/PageControlFixture.h"
#include "tests/platform/pack/PainterLines.h"

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The painters' answers on the fixture's control, whose colour is white so that the
// control's colour and the button face tell apart. Tab 0 is the selected one.
class cxPCPaintersTest : public PageControlFixture {
protected:
    void SetUp() override
    {
        PageControlFixture::SetUp();
        FPages->SetColor(clWhite);
        // Both painters refer to FPages, which the fixture must keep alive for as long as they
        // exist.
        FTabs = std::make_unique<TcxPCTabsPainter>(*FPages);
        FFlat = std::make_unique<TcxPCUltraFlatPainter>(*FPages);
    }

    std::unique_ptr<TcxPCTabsPainter> FTabs;
    std::unique_ptr<TcxPCUltraFlatPainter> FFlat;
};

TEST_F(cxPCPaintersTest, TabColourByKindAndState)
{
    struct TCase {
        const char* Name;
        Integer Index;
        TColor OwnColor;
        bool Highlighted;
        TColor Tabs;
        TColor UltraFlat;
    };
    // An ordinary tab takes the control's white in both painters; the selected tab is white for
    // tabs and clBtnFace for ultra-flat; a tab's own colour wins over both; highlighting wins over
    // a tab's own colour and over selection.
    const TCase cases[] = {
        { "other tab", 1, clDefault, false, clWhite, clWhite },
        { "selected tab", 0, clDefault, false, clWhite, clBtnFace },
        { "other tab with its own colour", 1, clRed, false, clRed, clRed },
        { "selected tab with its own colour", 0, clRed, false, clRed, clRed },
        { "highlighted tab with its own colour", 1, clRed, true, TcxPCCustomPainter::HighlightedTabColor,
          TcxPCCustomPainter::HighlightedTabColor },
        { "highlighted selected tab", 0, clDefault, true, TcxPCCustomPainter::HighlightedTabColor,
          TcxPCCustomPainter::HighlightedTabColor },
    };
    for (const TCase& c : cases) {
        Tab(c.Index).SetColor(c.OwnColor);
        Tab(c.Index).SetHighlighted(c.Highlighted);
        EXPECT_EQ(FTabs->GetTabColor(c.Index), c.Tabs) << c.Name;
        EXPECT_EQ(FFlat->GetTabColor(c.Index), c.UltraFlat) << c.Name;
        // Each case resets the tab's colour and highlight so the next case starts from the
        // defaults.
        Tab(c.Index).SetColor(clDefault);
        Tab(c.Index).SetHighlighted(false);
    }
}

TEST_F(cxPCPaintersTest, ThePageAreaTakesTheControlsColourOrTheButtonFace)
{
    EXPECT_EQ(FFlat->GetDisplayAreaColor(), clWhite);
    // With the control colour at clDefault, both painters use clBtnFace for the page area, and an
    // ultra-flat ordinary tab takes clBtnFace as well.
    FPages->SetColor(clDefault);
    EXPECT_EQ(FFlat->GetDisplayAreaColor(), clBtnFace);
    EXPECT_EQ(FTabs->GetDisplayAreaColor(), clBtnFace);
    EXPECT_EQ(FFlat->GetTabColor(1), clBtnFace);
}

TEST_F(cxPCPaintersTest, BothRectanglesAreKeptUnchanged)
{
    TRect client = Rect(0, 0, 200, 100);
    TRect tabs = Rect(0, 0, 200, 20);
    // Both rectangles are non-const locals; the check on tabs afterwards shows SetRects leaves the
    // caller's value as it was.
    FFlat->SetRects(client, tabs);
    EXPECT_EQ(FFlat->ClientRect(), Rect(0, 0, 200, 100));
    EXPECT_EQ(FFlat->TabsRect(), Rect(0, 0, 200, 20));
    EXPECT_EQ(tabs, Rect(0, 0, 200, 20));
    EXPECT_EQ(FFlat->TabRect(0).Left, 0) << "the selected tab starts at the row's left edge";
}

TEST_F(cxPCPaintersTest, FramesBorderLinesAndTabFrames)
{
    ExpectLines(DrawnBy(*FTabs, 0), { clRed, clBlue, clBtnHighlight, clRed, clLime, clBlue }, "tabs");
    // The two ultra-flat lists share their first three colours and differ in the rest, according
    // to whether the selected tab 0 or tab 1 is drawn.
    ExpectLines(DrawnBy(*FFlat, 0), { clBlack, clBlack, clBtnShadow, clBtnShadow, clBtnShadow, cl3DDkShadow },
        "ultra-flat, selected tab");
    ExpectLines(DrawnBy(*FFlat, 1), { clBlack, clBlack, clBtnShadow, clBtnFace, clBtnFace, clBtnShadow },
        "ultra-flat, other tab");
}

TEST_F(cxPCPaintersTest, ThePacksPaintersDrawARealPageControl)
{
    FForm->SetBounds(100, 100, 600, 220);
    auto* flat = Add<TcxPageControl>(Rect(300, 10, 580, 180));
    flat->GetProperties()->SetStyle(cxPCUltraFlatStyle);
    // Three sheets with non-ASCII captions; page 1 is made active below, so the selected tab has a
    // tab on each side.
    for (const char16_t* caption : { u"Ogólne", u"Szczegóły", u"Uwagi" }) {
        auto* sheet = new TcxTabSheet(FForm);
        sheet->SetCaption(caption);
        sheet->SetPageControl(flat);
    }
    flat->SetActivePage(flat->Pages(1));
    FPages->SetColor(clBtnFace);
    Application->ProcessMessages();

    // The fixture's control keeps the tabs style, so its display rect's corner and top edge show
    // that painter's raised frame.
    const TRect display = FPages->DisplayRect();
    EXPECT_EQ(ShownPixel({ display.Right, display.Bottom }), ColorToRGB(cl3DDkShadow)) << "tabs: raised frame";
    EXPECT_EQ(ShownPixel({ 0, display.Top }), ColorToRGB(clBtnHighlight));
    const TRect selected = flat->TabRect(1);
    // Repainting and processing messages before composing the screen makes the ultra-flat
    // control's pixels current.
    flat->Repaint();
    Application->ProcessMessages();
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    const TPoint frameCorner = flat->ClientToScreen({ 0, flat->ClientHeight() - 1 });
    EXPECT_EQ(screen->Pixel(frameCorner.X, frameCorner.Y), ColorToRGB(clBlack)) << "ultra-flat: dark frame";
    const TPoint tabLeft = flat->ClientToScreen({ selected.Left, (selected.Top + selected.Bottom) / 2 });
    EXPECT_EQ(screen->Pixel(tabLeft.X, tabLeft.Y), ColorToRGB(clBtnShadow)) << "ultra-flat: the selected tab's side";
    // Just below the middle of the selected tab the pixel must be the page colour, while the same
    // row further right shows the border line.
    const TPoint underSelected = flat->ClientToScreen({ (selected.Left + selected.Right) / 2, selected.Bottom });
    EXPECT_EQ(screen->Pixel(underSelected.X, underSelected.Y), ColorToRGB(clBtnFace))
        << "the selected tab opens into the page";
    const TPoint borderLine = flat->ClientToScreen({ flat->ClientWidth() - 10, selected.Bottom });
    EXPECT_EQ(screen->Pixel(borderLine.X, borderLine.Y), ColorToRGB(clBtnShadow)) << "the border line";

    // The test only checks that the PNG file was written.
    EXPECT_TRUE(std::filesystem::exists(WriteFormPng("pack-page-controls.png")));
}

} // namespace
