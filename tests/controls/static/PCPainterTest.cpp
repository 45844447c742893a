/*
 * Tests the ultra-flat page-control painter that the control units register in place of the pack's
 * own. HostModulesFixture supplies the page control FPages with its tabs and the host's style
 * module, and SetUp builds one painter of each kind on that control so that their answers can be
 * compared. Once CreateStyles has made the module, the painter takes its colours from the module's
 * styles. It falls back to the pack's ultra-flat answers while the module or its line style is
 * absent. Tests that call FinalizeControlUnits to watch the registry swap painters call
 * InitializeControlUnits again before they end.
 */
#include "tests/controls/HostModulesFixture.h"
#include "tests/platform/pack/PainterLines.h"

#include "controls/static/PCPainter.h"
#include "platform/pack/pagecontrol/cxStyles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The colour the host's styles give unselected tabs and the display area. Tests compare it with
// shown pixels without ColorToRGB.
constexpr TColor kTabColor = 15132390;
// The colour the host's line style gives every frame, border and tab line. Like kTabColor, it is
// compared with shown pixels as it stands.
constexpr TColor kLineColor = 13816530;

// The fixture's control in the ultra-flat style, white, so that the control's
// colour, the button face and the host's colours all tell apart. Tab 0 is selected.
class PCPainterTest : public HostModulesFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first because it creates FPages. The style is set before the
        // painters are built, so the control already paints with this file's painter, as the first
        // test checks.
        HostModulesFixture::SetUp();
        FPages->SetColor(clWhite);
        FPages->GetProperties()->SetStyle(cxPCUltraFlatStyle);
        // Both painters are built on the same control but held outside it. FPainter is asked
        // directly for colours and rectangles, and FPackPainter gives the pack's answers to
        // compare with.
        FPainter = std::make_unique<TMyPCUltraFlatPainter>(*FPages);
        FPackPainter = std::make_unique<TcxPCUltraFlatPainter>(*FPages);
    }

    std::unique_ptr<TMyPCUltraFlatPainter> FPainter;
    std::unique_ptr<TcxPCUltraFlatPainter> FPackPainter;
};

// Registration replaces only the ultra-flat entry, and the tabs style keeps the pack's painter.
// Finalizing restores the pack's class. Re-initializing must also switch a control that already
// exists, without its style being set again.
TEST_F(PCPainterTest, TheUltraFlatStyleGetsThisPainterAndTheOthersKeepThePacks)
{
    EXPECT_EQ(PCPainterRegistry().GetPainterClass(cxPCUltraFlatStyle), &TMyPCUltraFlatPainter::PainterClass());
    EXPECT_EQ(PCPainterRegistry().GetPainterClass(cxPCTabsStyle), &TcxPCTabsPainter::PainterClass());
    EXPECT_EQ(&FPages->Painter().ClassType(), &TMyPCUltraFlatPainter::ClassInfo());
    FPages->GetProperties()->SetStyle(cxPCTabsStyle);
    EXPECT_EQ(&FPages->Painter().ClassType(), &TcxPCTabsPainter::ClassInfo());

    FinalizeControlUnits();
    EXPECT_EQ(PCPainterRegistry().GetPainterClass(cxPCUltraFlatStyle), &TcxPCUltraFlatPainter::PainterClass());
    FPages->GetProperties()->SetStyle(cxPCUltraFlatStyle);
    EXPECT_EQ(&FPages->Painter().ClassType(), &TcxPCUltraFlatPainter::ClassInfo());
    // The style is not set again here, so the control has to take up the re-registered painter on
    // its own.
    InitializeControlUnits();
    EXPECT_EQ(&FPages->Painter().ClassType(), &TMyPCUltraFlatPainter::ClassInfo())
        << "a control that exists already paints with the new painter";
}

// Each case sets the selected style's colour and the tab's own colour and highlight, then reads
// the colour and resets the tab so the next case starts clean. The table fixes the precedence. A
// highlighted tab gets kTabColor whatever its own colour. Otherwise the tab's own colour wins.
// Failing that, the selected tab takes the selected-tab style and any other tab takes kTabColor.
TEST_F(PCPainterTest, TabColourByKindAndStateInTheHostsColours)
{
    CreateStyles();
    TcxStyle& selectedStyle = *DM_Styles->SelectedTabStyle();
    struct TCase {
        const char* Name;
        Integer Index;
        TColor OwnColor;
        bool Highlighted;
        TColor SelectedStyleColor; // the resource holds the button face
        TColor Expected;
    };
    // The pack answers the button face for the selected tab too, so the style is
    // also recoloured to tell the two apart.
    const TCase cases[] = {
        { "other tab", 1, clDefault, false, clBtnFace, kTabColor },
        { "selected tab", 0, clDefault, false, clBtnFace, clBtnFace },
        { "selected tab, its style recoloured", 0, clDefault, false, clAqua, clAqua },
        { "other tab, the selected style recoloured", 1, clDefault, false, clAqua, kTabColor },
        { "other tab with its own colour", 1, clRed, false, clBtnFace, clRed },
        { "selected tab with its own colour", 0, clRed, false, clAqua, clRed },
        { "highlighted tab with its own colour", 1, clRed, true, clBtnFace, kTabColor },
        { "highlighted selected tab", 0, clDefault, true, clAqua, kTabColor },
    };
    // This is the premise of the first two cases. The style starts at the button face, which is
    // also the pack's answer, so later cases recolour it to clAqua to tell which one the painter
    // used.
    ASSERT_EQ(selectedStyle.GetColor(), clBtnFace);
    for (const TCase& c : cases) {
        selectedStyle.SetColor(c.SelectedStyleColor);
        Tab(c.Index).SetColor(c.OwnColor);
        Tab(c.Index).SetHighlighted(c.Highlighted);
        EXPECT_EQ(FPainter->GetTabColor(c.Index), c.Expected) << c.Name;
        Tab(c.Index).SetColor(clDefault);
        Tab(c.Index).SetHighlighted(false);
    }
    EXPECT_EQ(FPainter->GetDisplayAreaColor(), kTabColor);
}

// DrawnBy gives the six lines drawn for one tab. All six must be in the line colour for the
// selected tab and an unselected one alike.
TEST_F(PCPainterTest, EveryLineInTheLineColour)
{
    CreateStyles();
    for (const Integer tab : { 0, 1 })
        ExpectLines(DrawnBy(*FPainter, tab), { kLineColor, kLineColor, kLineColor, kLineColor, kLineColor, kLineColor },
            tab == 0 ? "selected tab" : "other tab");
}

TEST_F(PCPainterTest, WithoutTheStylesItAnswersAsThePacksUltraFlatPainter)
{
    // The check runs three times. Each time the tab colours, the six drawn lines and the
    // display-area colour must equal the pack painter's for both tabs.
    const auto expectPackAnswers = [this](const char* when) {
        for (const Integer tab : { 0, 1 }) {
            EXPECT_EQ(FPainter->GetTabColor(tab), FPackPainter->GetTabColor(tab)) << when << ", tab " << tab;
            const TDrawnLines pack = DrawnBy(*FPackPainter, tab);
            ExpectLines(DrawnBy(*FPainter, tab), { pack.FrameTopLeft, pack.FrameBottomRight, pack.BorderLine,
                pack.TabLeft, pack.TabTop, pack.TabRight }, when);
        }
        EXPECT_EQ(FPainter->GetDisplayAreaColor(), FPackPainter->GetDisplayAreaColor()) << when;
    };
    expectPackAnswers("no style module");
    CreateStyles();
    delete DM_Styles->TabLineStyle();
    expectPackAnswers("a module without the line style");
    delete DM_Styles;
    // The last round depends on this: freeing the module must reset the global DM_Styles to
    // nullptr.
    EXPECT_EQ(DM_Styles, nullptr) << "the module forgets itself";
    expectPackAnswers("the module freed");
}

// SetRects moves the left edge of the tab row to 52 in the rectangle the caller passes, so tabs
// 0..280 become 52..280. It leaves the client rectangle as given and keeps both, and the control
// lays out tab 0 from 52 as well.
TEST_F(PCPainterTest, TheTabRowStartsAt52InTheCallersRectangleToo)
{
    TRect client = Rect(0, 0, 280, 170);
    TRect tabs = Rect(0, 0, 280, 20);
    FPainter->SetRects(client, tabs);
    EXPECT_EQ(tabs, Rect(52, 0, 280, 20));
    EXPECT_EQ(client, Rect(0, 0, 280, 170));
    EXPECT_EQ(FPainter->ClientRect(), client);
    EXPECT_EQ(FPainter->TabsRect(), tabs);
    EXPECT_EQ(FPages->TabRect(0).Left, 52) << "the control lays its tabs out from there";
}

TEST_F(PCPainterTest, ClickingThroughTheTabsOfTheFrameworkPainter)
{
    CreateStyles();
    // The tabs are clicked in reverse order, so each click changes the active page.
    for (const Integer index : { 2, 1, 0 }) {
        ClickTab(index);
        EXPECT_EQ(FPages->GetActivePageIndex(), index);
    }
    // The click at x 20 lies left of the 52-pixel offset, so it must hit no tab and leave page 0
    // active.
    ClickAt(*FPages, { 20, 10 });
    EXPECT_EQ(FPages->GetActivePageIndex(), 0) << "left of 52 the tab row holds no tab";
}

// Before CreateStyles the page shows the button face and the bottom-left pixel shows a black frame
// line. With the module, the page and lines take kTabColor and kLineColor, while the selected tab
// keeps its style's button face. Freeing the module brings the pack's page colour back.
TEST_F(PCPainterTest, PaintsInThePacksColoursUntilTheHostMadeItsModule)
{
    FPages->SetColor(clBtnFace);
    const TRect display = FPages->DisplayRect();
    const TPoint page { display.Left + 20, display.Top + 20 };
    const TPoint frame { 0, FPages->ClientHeight() - 1 };
    const TRect selected = FPages->TabRect(0);
    // This point is mid-width and two pixels below tab 0's top, so it falls in the tab's fill
    // rather than on its top line.
    const TPoint selectedTab { (selected.Left + selected.Right) / 2, selected.Top + 2 };
    EXPECT_EQ(ShownPixel(page), ColorToRGB(clBtnFace));
    EXPECT_EQ(ShownPixel(frame), ColorToRGB(clBlack));

    CreateStyles();
    EXPECT_EQ(ShownPixel(page), kTabColor);
    EXPECT_EQ(ShownPixel(frame), kLineColor);
    EXPECT_EQ(ShownPixel(selectedTab), ColorToRGB(clBtnFace));

    // Beside it the pack's own ultra-flat painter, painted while the framework's is
    // out of the registry, for the person looking at the picture.
    FForm->SetBounds(100, 100, 600, 220);
    auto* pack = Add<TcxPageControl>(Rect(300, 10, 580, 180));
    pack->GetProperties()->SetStyle(cxPCUltraFlatStyle);
    for (const char16_t* caption : { u"Ogólne", u"Szczegóły", u"Uwagi" }) {
        auto* sheet = new TcxTabSheet(FForm);
        sheet->SetCaption(caption);
        sheet->SetPageControl(pack);
    }
    pack->SetActivePage(pack->Pages(1));
    ClickTab(1);
    Application->ProcessMessages();
    // The pack control is repainted while only the pack's painter is registered. Re-initializing
    // afterwards restores this file's painter for the checks that follow.
    FinalizeControlUnits();
    pack->Repaint();
    pack->GetActivePage()->Repaint();
    InitializeControlUnits();
    EXPECT_TRUE(std::filesystem::exists(WriteFormPng("framework-page-control.png")));

    delete DM_Styles;
    EXPECT_EQ(ShownPixel(page), ColorToRGB(clBtnFace)) << "a module that went leaves the pack's colours";
}

} // namespace
