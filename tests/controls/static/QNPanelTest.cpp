/*
 * Tests TQNPanel, a panel that can follow a TcxStyle. It copies the style's colour and font when
 * the style is set and again on each change to it. The panel stops listening when the style is
 * replaced, cleared or freed, or when the panel itself is deleted. Other tests check the bevels
 * and border pixel by pixel, the marked-up caption through a canvas recorder, the Style reference
 * streamed from a form resource, and a screenshot of eight panels. MakeStyle returns ownerless
 * styles in a unique_ptr, so each test frees them exactly when it means to.
 */
#include "controls/static/QNPanel.h"

#include "platform/graphics/CanvasRecorder.h"
#include "tests/controls/static/FormResource.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "tests/controls/ShownPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class QNPanelTest : public ShownFormFixture {
protected:
    // Makes a style with no owner and the given fill, font colour and font height. The tests pass
    // negative heights.
    std::unique_ptr<TcxStyle> MakeStyle(TColor color, TColor fontColor, Integer fontHeight)
    {
        auto style = std::make_unique<TcxStyle>(nullptr);
        style->SetColor(color);
        style->GetFont()->SetColor(fontColor);
        style->GetFont()->SetHeight(fontHeight);
        return style;
    }
};

TEST_F(QNPanelTest, AStyleGivesItsColourAndFontAtOnceAndAtEveryChange)
{
    auto* panel = Add<TQNPanel>(Rect(10, 10, 150, 50));
    std::unique_ptr<TcxStyle> style = MakeStyle(clInfoBk, clNavy, -16);
    panel->SetStyle(style.get());
    EXPECT_EQ(panel->GetColor(), clInfoBk);
    EXPECT_EQ(panel->GetFont().GetColor(), clNavy);
    EXPECT_EQ(panel->GetFont().GetHeight(), -16);

    style->SetColor(clMoneyGreen);
    style->GetFont()->SetStyle({ fsBold });
    EXPECT_EQ(panel->GetColor(), clMoneyGreen);
    EXPECT_TRUE(panel->GetFont().GetStyle().Contains(fsBold));

    // Freeing the style has to reach the panel so that GetStyle reads nullptr. The colour and font
    // last copied stay in place.
    style.reset();
    EXPECT_EQ(panel->GetStyle(), nullptr) << "a style that goes is forgotten";
    EXPECT_EQ(panel->GetColor(), clMoneyGreen) << "the last colour and font stay";
    EXPECT_TRUE(panel->GetFont().GetStyle().Contains(fsBold));
}

TEST_F(QNPanelTest, AnotherStyleOrNoneEndsTheListeningToTheOld)
{
    auto* panel = Add<TQNPanel>(Rect(10, 10, 150, 50));
    std::unique_ptr<TcxStyle> first = MakeStyle(clInfoBk, clNavy, -11);
    std::unique_ptr<TcxStyle> second = MakeStyle(clWhite, clMaroon, -13);
    panel->SetStyle(first.get());
    panel->SetStyle(second.get());
    // Once second has replaced first, changes to first must no longer reach the panel.
    first->SetColor(clRed);
    EXPECT_EQ(panel->GetColor(), clWhite);

    panel->SetStyle(nullptr);
    second->SetColor(clLime);
    EXPECT_EQ(panel->GetColor(), clWhite) << "nil leaves the colour as it was";

    // Attaching first again copies its current colour, red, which was set while it was detached.
    panel->SetStyle(first.get());
    EXPECT_EQ(panel->GetColor(), clRed);
    // first outlives the panel, so the panel has to stop listening when it is deleted. The
    // SetColor that follows has no expectation and only exercises that path.
    delete panel;
    first->SetColor(clBlue); // a panel that went no longer listens
}

// On this 100-pixel-wide panel each bevel is one pixel wide. Along row 20, column 0 is the raised
// outer bevel and columns 1 and 2 are the two-pixel border in the panel's colour. Column 3 is the
// lowered inner bevel. Mirrored on the right, the outer bevel is at 99, the border at 98 and 97,
// and the inner bevel at 96.
TEST_F(QNPanelTest, TheBevelsFrameABorderInThePanelsColour)
{
    auto* panel = Add<TQNPanel>(Rect(10, 10, 110, 50));
    panel->SetColor(clWhite);
    panel->SetBevelOuter(bvRaised);
    panel->SetBevelInner(bvLowered);
    panel->SetBorderWidth(2);
    FForm->Show();
    const TPaintedView view(*panel);
    struct TSpot {
        const char* Name;
        TPoint At;
        TColor Expected;
    };
    const TSpot spots[] = {
        { "raised outer bevel: lit at the top left", { 0, 20 }, clBtnHighlight },
        { "raised outer bevel: shadowed at the bottom right", { 99, 20 }, clBtnShadow },
        { "the border in the panel's colour", { 1, 20 }, clWhite },
        { "the border is two pixels wide", { 2, 20 }, clWhite },
        { "lowered inner bevel: shadowed at the top left", { 3, 20 }, clBtnShadow },
        { "lowered inner bevel: lit at the bottom right", { 96, 20 }, clBtnHighlight },
        { "the inside", { 4, 4 }, clWhite },
    };
    for (const TSpot& s : spots) EXPECT_EQ(view.At(s.At.X, s.At.Y), ColorToRGB(s.Expected)) << s.Name;
}

TEST_F(QNPanelTest, TheCaptionIsMarkedUpTextCentredOnOneLine)
{
    auto* panel = Add<TQNPanel>(Rect(10, 10, 210, 50));
    // The markers are not drawn, so "Moc !Bczynna!b" draws the text "Moc czynna".
    panel->SetCaption(u"Moc !Bczynna!b");
    FForm->Show();
    TCanvasRecorder recorder(panel->Canvas());
    panel->Repaint();
    EXPECT_EQ(recorder.DrawnText(), u"Moc czynna");
    const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_FALSE(runs.empty());
    const Integer textHeight = TextSize(panel->GetFont(), u"W").cy;
    // The panel is 40 high, so the first run's top is (40 − h) / 2, where h is the height of "W"
    // in the panel's font. The x check only shows the text does not start at the left edge.
    EXPECT_EQ(runs[0].Point.Y, (40 - textHeight) / 2);
    EXPECT_GT(runs[0].Point.X, 20) << "centred";
}

TEST_F(QNPanelTest, APanelFindsItsStyleInTheFormResource)
{
    // TcxStyle is registered only while the resource is read, so that the reader can create Warm.
    RegisterClass(TcxStyle::ClassInfo());
    constexpr std::string_view text = R"(object Form: TForm
  object Header: TQNPanel
    Left = 8
    Top = 8
    Width = 120
    Height = 30
    Caption = 'Nagłówek'
    Style = Warm
  end
  object Warm: TcxStyle
    Color = 12640511
  end
end
)";
    ReadFormResource(*FForm, text);
    UnRegisterClass(TcxStyle::ClassInfo());

    auto* header = As<TQNPanel>(FForm->FindComponent(u"Header"));
    auto* warm = As<TcxStyle>(FForm->FindComponent(u"Warm"));
    ASSERT_TRUE(header && warm);
    // Header names Warm before Warm is defined, so the reference can only resolve once the whole
    // form is read. After that the panel follows the style just as one set in code.
    EXPECT_EQ(header->GetStyle(), warm);
    EXPECT_EQ(header->GetColor(), 12640511);
    warm->SetColor(clWhite);
    EXPECT_EQ(header->GetColor(), clWhite);
}

// Panels in several styles and bevels, for a person to look at.
TEST_F(QNPanelTest, PanelsShowOnTheScreen)
{
    FForm->SetBounds(20, 20, 420, 260);
    FForm->SetCaption(u"Panele");
    std::unique_ptr<TcxStyle> styles[] = { MakeStyle(0xE6E6E6, clBlack, -11), MakeStyle(clInfoBk, clNavy, -13),
                                           MakeStyle(0xD2F0D2, clGreen, -16) };
    styles[1]->GetFont()->SetStyle({ fsBold });
    const char16_t* styleCaptions[] = { u"Styl: kolor zakładki", u"Styl: pogrubiony", u"Styl: duża zieleń" };
    TQNPanel* styled[3] {};
    // The left column holds three 190 by 34 panels at 40-pixel steps, one per style. The right
    // column at x 206 holds five panels that vary in bevels, border width and alignment.
    for (Integer i = 0; i < 3; ++i) {
        auto* panel = styled[i] = Add<TQNPanel>(Bounds(8, 8 + i * 40, 190, 34));
        panel->SetStyle(styles[i].get());
        panel->SetCaption(styleCaptions[i]);
    }
    struct TLook {
        const char16_t* Caption;
        TBevelCut Outer, Inner;
        Integer Border;
        TAlignment Alignment;
    };
    const TLook looks[] = {
        { u"Wypukły", bvRaised, bvNone, 0, taCenter },
        { u"Wklęsły", bvLowered, bvNone, 0, taCenter },
        { u"Rama z obwódką", bvRaised, bvLowered, 3, taCenter },
        { u"Bez krawędzi, do lewej", bvNone, bvNone, 0, taLeftJustify },
        { u"!BPogrubiony!b do prawej", bvLowered, bvRaised, 1, taRightJustify },
    };
    TQNPanel* looked[5] {};
    for (Integer i = 0; i < 5; ++i) {
        auto* panel = looked[i] = Add<TQNPanel>(Bounds(206, 8 + i * 40, 190, 34));
        panel->SetBevelOuter(looks[i].Outer);
        panel->SetBevelInner(looks[i].Inner);
        panel->SetBorderWidth(looks[i].Border);
        panel->SetAlignment(looks[i].Alignment);
        panel->SetCaption(looks[i].Caption);
    }
    FForm->Show();
    EXPECT_TRUE(WriteScreenForViewing("qn-panels.png"));

    // This is the panel less six pixels on each side, 6..184 by 6..28. Captions are looked for
    // there.
    const TRect inside = Rect(6, 6, 184, 28);
    const TColor fills[] = { 0xE6E6E6, clInfoBk, 0xD2F0D2 };
    const TColor inks[] = { clBlack, clNavy, clGreen };
    for (Integer i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TShownPixels shown = ShownPixelsOf(*styled[i]);
        EXPECT_EQ(shown.At(3, 3), ColorToRGB(fills[i])) << "the style's colour";
        EXPECT_GT(shown.Count(inside, inks[i]), 0) << "the caption in the style's font colour";
        const TRect text = shown.ExtentOnTop(inside, { fills[i] });
        // Left + Right is twice the text's centre. Against the width 190, this keeps the centre
        // within 4 pixels of 95.
        EXPECT_LT(std::abs((text.Left + text.Right) - 190), 8) << "centred";
    }
    struct TEdges {
        TColor TopLeft, BottomRight;
        Integer TextLeft, TextRight; // the caption's extent lies within
    };
    // Each row gives the expected corner colours and the bounds for the caption's extent. A raised
    // outer bevel lights the top left and a lowered one shadows it. With no bevels, both corners
    // show the button face.
    const TEdges edges[] = {
        { clBtnHighlight, clBtnShadow, 10, 180 },
        { clBtnShadow, clBtnHighlight, 10, 180 },
        { clBtnHighlight, clBtnShadow, 10, 180 },
        { clBtnFace, clBtnFace, 6, 160 },
        { clBtnShadow, clBtnHighlight, 30, 190 },
    };
    for (Integer i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TShownPixels shown = ShownPixelsOf(*looked[i]);
        EXPECT_EQ(shown.At(0, 0), ColorToRGB(edges[i].TopLeft));
        EXPECT_EQ(shown.At(189, 33), ColorToRGB(edges[i].BottomRight));
        const TRect text = shown.ExtentOnTop(inside, { clBtnFace });
        ASSERT_FALSE(text.IsEmpty());
        EXPECT_GE(text.Left, edges[i].TextLeft);
        EXPECT_LE(text.Right, edges[i].TextRight);
    }
    // Left-aligned text starts at the inside's left edge, 6, and right-aligned text ends at its
    // right edge, 184.
    EXPECT_EQ(ShownPixelsOf(*looked[3]).ExtentOnTop(inside, { clBtnFace }).Left, 6) << "left-aligned";
    EXPECT_EQ(ShownPixelsOf(*looked[4]).ExtentOnTop(inside, { clBtnFace }).Right, 184) << "right-aligned";
}

} // namespace
