/*
 * Paints tab strips on a shown form and checks chosen screen pixels. It covers base lines, the
 * selected tab's outline and joint, caption colours of enabled and disabled tabs, glyphs, the
 * dithered background, hot tracking and the scroll arrows. Strips are either the fixture's
 * owner-drawn NewStrip or CaptionStrip with real captions. SlotRect turns a tab's laid-out slot
 * into the area whose pixels are counted, so the checks follow the layout instead of fixed x
 * values. Two tests also save an enlarged picture of the form through WriteFormForViewing so it
 * can be looked at by eye.
 */
#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "tools/drawing/ColorUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class TabSetPaintTest : public TabSetFixture {
protected:
    // A strip of real captions: "Dane", "Wyniki", a separator, "Wykres" (disabled), "Opis".
    TQNTabSetExt* CaptionStrip(TRect bounds, TTabStyle style, TQNTabPosition position)
    {
        auto* strip = Add<TQNTabSetExt>(bounds);
        strip->SetStyle(style);
        strip->SetTabPosition(position);
        TTabs& tabs = *strip->GetTabs();
        for (const char16_t* entry : { u"Dane", u"Wyniki|Wyniki obliczeń", u"|-", u"Wykres", u"!BOpis!b" })
            tabs.Add(entry);
        // The separator tab gets "-" as its second text and is disabled, so it can neither be
        // selected nor show a caption.
        tabs.TabObject(2)->SecondText = u"-";
        tabs.TabObject(2)->SetEnabled(false);
        tabs.TabObject(3)->SetEnabled(false);
        // Tab 1 is selected, so the tests look for the selected outline and joint in tab 1's slot.
        strip->SetTabIndex(1);
        return strip;
    }

    // Plain yellow background, so that what the tabs draw stands out.
    static void PlainBackground(TQNTabSetExt& strip)
    {
        strip.SetDitherBackground(false);
        strip.SetBackgroundColor(clYellow);
    }

    void Hover(const TControl& control, TPoint point)
    {
        // Unlike the input tests' Move, this also repaints every window, so the hot look is on
        // screen before pixels are read.
        InjectMouseMove(control.ClientToScreen(point));
        Application->ProcessMessages();
        UpdateAllWindows();
    }

    // The laid-out tab's columns, widened by Extra on both sides, from Top to Bottom.
    static TRect SlotRect(const TQNTabSetExt& strip, Integer position, Integer top, Integer bottom, Integer extra = 0)
    {
        // TabLayout holds only the tabs from FirstIndex on, so the position is made relative; it
        // must name a tab that is laid out.
        const TTabSlot& slot = strip.TabLayout()[static_cast<std::size_t>(position - strip.FirstIndex())];
        return TRect { slot.X - extra, top, slot.X + slot.Width + extra, bottom };
    }
};

// Each 22-pixel strip with its base lines right of the tabs, the selected tab's
// outline on its far edge (none in tsStandard) and its joint with the base line
// in the selected colour, and the captions of an enabled and a disabled tab.
TEST_F(TabSetPaintTest, TheThreeStylesOnBothEdges)
{
    // The form is enlarged so that all six strips fit on it.
    FForm->SetBounds(100, 100, 330, 230);
    struct TStripCase {
        const char* Name;
        TTabStyle Style;
        TQNTabPosition Position;
        std::vector<std::pair<Integer, TColor>> BaseLines; // y and colour
        TColor Outline;                                    // clNone for none
        // Rows in strip coordinates where the selected tab's outline and its joint with the base
        // line are read.
        Integer OutlineY, JointY;
    };
    const TStripCase cases[] = {
        { "standard, top", tsStandard, tpTop, { { 0, clBtnShadow }, { 1, clWindowFrame } }, clNone, 2, 21 },
        { "standard, bottom", tsStandard, tpBottom, { { 0, clBtnShadow }, { 1, clWindowFrame } }, clNone, 20, 0 },
        { "enhanced, top", tsEnhanced, tpTop, { { 21, clBtnShadow }, { 20, clBlack } }, clBlack, 2, 21 },
        { "enhanced, bottom", tsEnhanced, tpBottom, { { 0, clBtnShadow }, { 1, clBlack } }, clBlack, 20, 0 },
        { "flat, top", tsFlat, tpTop, { { 21, clBtnShadow } }, clBtnShadow, 2, 21 },
        { "flat, bottom", tsFlat, tpBottom, { { 0, clBtnShadow } }, clBtnShadow, 20, 0 },
    };
    std::vector<TQNTabSetExt*> strips;
    for (Integer i = 0; i < 6; ++i) {
        // Pairs of strips 25 apart, pairs 60 apart: tops at 5, 30, 65, 90, 125 and 150, each strip
        // 22 high.
        const Integer top = 5 + i / 2 * 60 + i % 2 * 25;
        strips.push_back(CaptionStrip(Rect(5, top, 305, top + 22), cases[i].Style, cases[i].Position));
    }
    Paint();
    EXPECT_TRUE(WriteFormForViewing("tabstrip-styles.png"));

    for (std::size_t i = 0; i < strips.size(); ++i) {
        const TStripCase& c = cases[i];
        const TShownPixels pixels = PixelsOf(*strips[i]);
        // x 295 lies right of the last caption in the 300-wide strip, where only the base lines
        // are drawn.
        for (const auto& [y, color] : c.BaseLines) EXPECT_EQ(pixels.At(295, y), ColorToRGB(color)) << c.Name << ", y " << y;
        const TRect selected = SlotRect(*strips[i], 1, 0, 22);
        const Integer middle = (selected.Left + selected.Right) / 2;
        // The joint, where the selected tab meets the base line, is read in the middle of its slot
        // and must have the face colour.
        EXPECT_EQ(pixels.At(middle, c.JointY), ColorToRGB(clBtnFace)) << c.Name << ": the joint";
        const TColor outline = pixels.At(middle, c.OutlineY);
        // With no outline, the pixel may be anything but the two outline colours, so both are
        // ruled out.
        if (c.Outline == clNone)
            EXPECT_TRUE(outline != ColorToRGB(clBlack) && outline != ColorToRGB(clBtnShadow)) << c.Name << ": no outline";
        else
            EXPECT_EQ(outline, ColorToRGB(c.Outline)) << c.Name << ": the outline";
        EXPECT_GT(pixels.Count(SlotRect(*strips[i], 3, 2, 20), clGrayText), 0) << c.Name << ": disabled caption";
        EXPECT_GT(pixels.Count(SlotRect(*strips[i], 0, 2, 20), clWindowText), 0) << c.Name << ": enabled caption";
        EXPECT_EQ(pixels.Count(SlotRect(*strips[i], 0, 2, 20), clGrayText), 0) << c.Name;
    }
}

TEST_F(TabSetPaintTest, GlyphsDisabledGlyphsAndArrows)
{
    FForm->SetBounds(100, 100, 330, 230);
    auto* images = new TImageList(FForm);
    images->Add(*SquareGlyph(clGreen));
    // A 32-wide bitmap holding two 16-pixel images: SquareGlyph paints red at 3 to 13, and the
    // blue square at 19 to 29 fills the second image.
    auto twoImages = SquareGlyph(clRed, 32);
    twoImages->Canvas().Brush().SetColor(clBlue);
    twoImages->Canvas().FillRect(TRect { 19, 3, 29, 13 });

    for (Integer row = 0; row < 2; ++row) {
        auto* strip = CaptionStrip(Rect(5, 5 + row * 30, 305, 28 + row * 30), row == 0 ? tsEnhanced : tsFlat, tpBottom);
        strip->SetPaintStyle(psCaptionGlyph);
        strip->SetGlyphHMargin(3);
        strip->SetImages(images);
        strip->GetTabs()->TabObject(0)->SetGlyph(SquareGlyph(clRed).get());
        // Tab 1 takes its glyph from the shared image list instead of its own bitmap.
        strip->GetTabs()->TabObject(1)->SetImageIndex(0);
        strip->GetTabs()->TabObject(3)->SetGlyph(SquareGlyph(clRed).get());
    }
    auto* twoFaces = CaptionStrip(Rect(5, 65, 305, 88), tsEnhanced, tpBottom);
    twoFaces->SetPaintStyle(psGlyph);
    // Each tab's bitmap holds two images; the disabled tab 3 must show the second one.
    twoFaces->SetNumGlyphs(2);
    for (Integer i = 0; i < 5; ++i) twoFaces->GetTabs()->TabObject(i)->SetGlyph(twoImages.get());

    for (Integer row = 0; row < 3; ++row) {
        // 160-wide strips in each of the three styles, with three more tabs and one scroll, so the
        // arrows are drawn on both sides.
        auto* scrolling = CaptionStrip(Rect(5, 100 + row * 30, 165, 122 + row * 30),
            row == 0 ? tsEnhanced : row == 1 ? tsFlat : tsStandard, row == 1 ? tpTop : tpBottom);
        for (const char16_t* more : { u"Szósta", u"Siódma", u"Ósma" }) scrolling->GetTabs()->Add(more);
        scrolling->ScrollRight();
    }
    Paint();
    EXPECT_TRUE(WriteFormForViewing("tabstrip-glyphs.png"));

    const TShownPixels pixels = PixelsOf(*twoFaces);
    const TRect disabled = SlotRect(*twoFaces, 3, 0, 22);
    // In the disabled tab's slot the blue second image shows and the red first one does not.
    EXPECT_GT(pixels.Count(disabled, clBlue), 0) << "a disabled tab shows the second image";
    EXPECT_EQ(pixels.Count(disabled, clRed), 0);
    EXPECT_GT(pixels.Count(SlotRect(*twoFaces, 0, 0, 22), clRed), 0);
}

TEST_F(TabSetPaintTest, TheBackgroundIsCheckeredWithWhite)
{
    auto* strip = NewStrip({ 30 });
    Paint();
    TShownPixels pixels = PixelsOf(*strip);
    // x 180 and 181 lie past the single tab; the default dithered background alternates white and
    // the face colour from one pixel to the next.
    EXPECT_EQ(pixels.At(180, 10), clWhite);
    EXPECT_EQ(pixels.At(181, 10), ColorToRGB(clBtnFace));

    strip->SetDitherBackground(false);
    Paint();
    pixels = PixelsOf(*strip);
    EXPECT_EQ(pixels.At(180, 10), ColorToRGB(clBtnFace));

    strip->SetDitherBackground(true);
    // With clNone as the background colour, the dither's second colour is the button face shifted
    // by 10 per channel, rounded to the nearest screen colour.
    strip->SetBackgroundColor(clNone);
    Paint();
    pixels = PixelsOf(*strip);
    EXPECT_EQ(pixels.At(181, 10), NearestScreenColor(ShiftSysColor(COLOR_BTNFACE, 10, 10, 10)));
}

struct BaseLineCase {
    std::string Name;
    TTabStyle Style;
    TQNTabPosition Position;
    std::vector<std::pair<Integer, TColor>> Lines; // y and colour
};

class TabSetBaseLineTest : public TabSetPaintTest, public ::testing::WithParamInterface<BaseLineCase> {};

TEST_P(TabSetBaseLineTest, RunAcrossTheStrip)
{
    auto* strip = NewStrip({ 30 });
    strip->SetStyle(GetParam().Style);
    strip->SetTabPosition(GetParam().Position);
    PlainBackground(*strip);
    Paint();
    const TShownPixels pixels = PixelsOf(*strip);
    for (const auto& [y, color] : GetParam().Lines) {
        // x 184 is the strip's last column and x 100 lies past the tab at 13 to 43, so both read
        // the line and not a tab.
        EXPECT_EQ(pixels.At(184, y), ColorToRGB(color)) << "y " << y;
        EXPECT_EQ(pixels.At(100, y), ColorToRGB(color)) << "y " << y;
    }
}

// StandardIsAlwaysAtTheTop expects the tsStandard lines at y 0 and 1 even on a top strip, with y
// 20 left as background; the yellow rows mark where the lines stop.
INSTANTIATE_TEST_SUITE_P(Styles, TabSetBaseLineTest,
    ::testing::Values(BaseLineCase { "EnhancedBottom", tsEnhanced, tpBottom, { { 0, clBtnShadow }, { 1, clBlack }, { 2, clYellow } } },
        BaseLineCase { "EnhancedTop", tsEnhanced, tpTop, { { 20, clBtnShadow }, { 19, clBlack }, { 18, clYellow } } },
        BaseLineCase { "FlatTop", tsFlat, tpTop, { { 20, clBtnShadow }, { 19, clYellow } } },
        BaseLineCase { "StandardIsAlwaysAtTheTop", tsStandard, tpTop,
            { { 0, clBtnShadow }, { 1, clWindowFrame }, { 20, clYellow } } }),
    [](const auto& info) { return info.param.Name; });

TEST_F(TabSetPaintTest, TheSelectedTabStandsTaller)
{
    auto* strip = NewStrip({ 30, 30 }, Rect(10, 10, 195, 40));
    PlainBackground(*strip);
    strip->SetSelTabHeight(24);
    strip->SetTabIndex(0);
    Paint();
    const TShownPixels pixels = PixelsOf(*strip);
    // x 28 lies in tab 0 (13 to 43) and x 68 in tab 1 (53 to 83); at y 22 only the 24-high
    // selected tab still covers the strip.
    EXPECT_EQ(pixels.At(28, 22), ColorToRGB(clBtnFace)) << "the selected tab at y 22";
    EXPECT_EQ(pixels.At(68, 22), ColorToRGB(clYellow)) << "the other ends at 20";
    EXPECT_EQ(pixels.At(68, 10), ColorToRGB(cl3DLight));
}

TEST_F(TabSetPaintTest, DisabledCaptionsAreGreyAndSeparatorsAreNotDrawn)
{
    auto* strip = CaptionStrip(Rect(10, 10, 310, 32), tsEnhanced, tpBottom);
    PlainBackground(*strip);
    Paint();
    const TShownPixels pixels = PixelsOf(*strip);
    EXPECT_GT(pixels.Count(SlotRect(*strip, 3, 2, 20), clGrayText), 0);
    EXPECT_EQ(pixels.Count(SlotRect(*strip, 0, 2, 20), clGrayText), 0);
    // The 2-wide separator slot over rows 2 to 19 is 2 x 17 pixels, and every one of them must
    // keep the background's yellow.
    const TRect separator = SlotRect(*strip, 2, 2, 19);
    ASSERT_EQ(separator.Width(), 2);
    EXPECT_EQ(pixels.Count(separator, clYellow), 2 * 17) << "nothing but the background";
}

TEST_F(TabSetPaintTest, AHotUnselectedFlatTabIsOutlinedInHotLight)
{
    auto* strip = NewStrip({ 30, 30, 30 });
    strip->SetStyle(tsFlat);
    strip->SetTabIndex(0);
    Paint();
    Hover(*strip, { 60, 5 });
    const TShownPixels pixels = PixelsOf(*strip);
    // Each slot is widened by Margin on both sides, so pixels in the margins around the tab are
    // counted too.
    const Integer m = strip->GetMargin();
    EXPECT_GT(pixels.Count(SlotRect(*strip, 1, 0, 21, m), clHotLight), 0);
    EXPECT_EQ(pixels.Count(SlotRect(*strip, 2, 0, 21, m), clHotLight), 0);
}

TEST_F(TabSetPaintTest, TheArrowsShowWhichWayTheStripCanScroll)
{
    auto* strip = NewStrip({ 40, 40, 40, 40, 40, 40 });
    PlainBackground(*strip);
    Paint();
    ASSERT_TRUE(strip->ArrowsShown());
    TShownPixels pixels = PixelsOf(*strip);
    // x 2 to 10 is the left arrow; at FirstIndex 0 it is drawn in clGrayText, and the right arrow
    // at 175 to 183 is drawn in black.
    EXPECT_GT(pixels.Count(TRect { 2, 2, 10, 19 }, clGrayText), 0) << "nothing before the first tab";
    EXPECT_GT(pixels.Count(TRect { 175, 2, 183, 19 }, clBlack), 0);
    EXPECT_EQ(pixels.Count(TRect { 175, 2, 183, 19 }, clGrayText), 0);
}

// Too narrow for anything between the arrows: the paint stops before the copy.
TEST_F(TabSetPaintTest, AStripWithNoRoomBetweenItsArrowsCopiesNothing)
{
    // A strip only 20 wide, with no room between its arrows for any tab.
    auto* strip = NewStrip({ 30, 30 }, Rect(10, 10, 30, 31));
    PlainBackground(*strip);
    Paint();
    EXPECT_EQ(strip->GetVisibleOnScreenTabs(), 0);
    // Not one yellow pixel over the strip's 20 x 21 area: the background drawn with
    // PlainBackground never reaches the screen.
    EXPECT_EQ(PixelsOf(*strip).Count(TRect { 0, 0, 20, 21 }, clYellow), 0);
}

} // namespace
