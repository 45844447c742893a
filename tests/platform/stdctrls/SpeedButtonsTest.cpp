/*
 * Drives TSpeedButton on a borderless shown form by injecting mouse presses, moves and releases,
 * and by sending dialog characters. The tests cover clicks, groups held together by GroupIndex and
 * the shared AllowAllUp flag, accelerators, and the pixels of the up, pressed, held-down and glyph
 * states. AddButton places 23 by 22 buttons along y 10. DownPattern turns a row's Down flags into
 * a string such as "0110", so one comparison checks a whole group.
 */
#include "platform/stdctrls/SpeedButtons.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include <gtest/gtest.h>

namespace {

class SpeedButtonsTest : public ShownFormFixture {
protected:
    TSpeedButton* AddButton(Integer left, Integer groupIndex = 0)
    {
        // Buttons sit 30 apart in the tests (10, 40, 70, 100). A 23-pixel width leaves gaps, so a
        // press at (5, 5) hits only its own button.
        auto* button = Add<TSpeedButton>(Bounds(left, 10, 23, 22));
        button->SetGroupIndex(groupIndex);
        return button;
    }

    // Which buttons of a row are down, as "0110".
    static std::string DownPattern(std::initializer_list<TSpeedButton*> buttons)
    {
        std::string pattern;
        // One character per button, in the order given: '1' when down.
        for (const TSpeedButton* button : buttons) pattern += button->GetDown() ? '1' : '0';
        return pattern;
    }

    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FForm->SetBorderStyle(bsNone);
    }
};

TEST_F(SpeedButtonsTest, ClickRunsOnAReleaseInsideAfterAPressInside)
{
    TSpeedButton* button = AddButton(10);
    Integer clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    FForm->Show();

    Press(*button, Point(5, 5));
    EXPECT_EQ(button->GetState(), bsDown) << "pressed look while held";
    Release(*button, Point(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->GetState(), bsUp);
    EXPECT_FALSE(button->GetDown()) << "a button outside any group never stays down";

    Press(*button, Point(5, 5));
    // The drag goes 40 pixels right in screen terms, past the button's 23-pixel width, so the held
    // button pops up.
    InjectMouseMove(button->ClientToScreen(Point(40, 5)));
    Application->ProcessMessages();
    EXPECT_EQ(button->GetState(), bsUp) << "dragged off, the button comes up";
    Release(*button, Point(40, 5));
    EXPECT_EQ(clicks, 1) << "released outside: no click";

    button->SetEnabled(false);
    // ClickAt on a disabled button leaves the count at 1.
    ClickAt(*button, Point(5, 5));
    EXPECT_EQ(clicks, 1) << "a disabled button does not click";
}

TEST_F(SpeedButtonsTest, AGroupHoldsOneButtonDown)
{
    TSpeedButton* a = AddButton(10, 1);
    TSpeedButton* b = AddButton(40, 1);
    TSpeedButton* c = AddButton(70, 1);
    // loner is in group 2 and stays down throughout, which shows that clicks in group 1 touch only
    // group 1.
    TSpeedButton* loner = AddButton(100, 2);
    loner->SetDown(true);
    FForm->Show();

    ClickAt(*a, Point(5, 5));
    EXPECT_EQ(DownPattern({ a, b, c, loner }), "1001");
    ClickAt(*c, Point(5, 5));
    EXPECT_EQ(DownPattern({ a, b, c, loner }), "0011") << "another group is not touched";
    // Clicking c while it is down leaves it down, because AllowAllUp is off.
    ClickAt(*c, Point(5, 5));
    EXPECT_EQ(DownPattern({ a, b, c, loner }), "0011") << "without AllowAllUp the down button stays down";
    // Setting Down from code lifts c the way a click would, and c's state returns to bsUp.
    b->SetDown(true);
    EXPECT_EQ(DownPattern({ a, b, c, loner }), "0101") << "Down set in code lets the others up too";
    EXPECT_EQ(c->GetState(), bsUp);
}

TEST_F(SpeedButtonsTest, AllowAllUpIsSharedByTheGroupAndLetsTheDownButtonUp)
{
    TSpeedButton* a = AddButton(10, 1);
    TSpeedButton* b = AddButton(40, 1);
    FForm->Show();
    // Set on a only, after showing; b reads it back as true.
    a->SetAllowAllUp(true);
    EXPECT_TRUE(b->GetAllowAllUp()) << "the group shares the setting";

    // With AllowAllUp, a second click on the down button lets it up, leaving no button down.
    ClickAt(*b, Point(5, 5));
    EXPECT_EQ(DownPattern({ a, b }), "01");
    ClickAt(*b, Point(5, 5));
    EXPECT_EQ(DownPattern({ a, b }), "00");
}

TEST_F(SpeedButtonsTest, TheAcceleratorClicksTheButton)
{
    TSpeedButton* button = AddButton(10);
    button->SetCaption(u"&Dodaj");
    Integer clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    FForm->Show();
    // 'd' matches the marked D of "&Dodaj". The form reports the character as handled (nonzero)
    // and the button clicks once. 'o' is not the marked letter, so the result is 0 and no click.
    EXPECT_NE(FForm->Perform(CM_DIALOGCHAR, u'd'), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FForm->Perform(CM_DIALOGCHAR, u'o'), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonsTest, PaintsRaisedPressedAndHeldDown)
{
    TSpeedButton* button = AddButton(10, 1);
    button->SetAllowAllUp(true);
    FForm->Show();
    // (1, 1) lies on the lit top-left edge; (11, 11) is inside the 23 by 22 face.
    EXPECT_EQ(TPaintedView(*button).At(1, 1), ColorToRGB(clBtnHighlight)) << "raised: lit at the top left";
    EXPECT_EQ(TPaintedView(*button).At(11, 11), ColorToRGB(clBtnFace));

    Press(*button, Point(5, 5));
    // While held, the top-left edge is no longer lit.
    EXPECT_NE(TPaintedView(*button).At(1, 1), ColorToRGB(clBtnHighlight)) << "pressed: sunken";
    Release(*button, Point(5, 5));
    ASSERT_TRUE(button->GetDown());
    const TPaintedView held(*button);
    EXPECT_NE(held.At(1, 1), ColorToRGB(clBtnHighlight));
    // Down in a group with AllowAllUp, the button keeps a sunken edge, and its inner 14 by 14 area
    // shows more than 50 highlight pixels of the checked face.
    EXPECT_GT(held.Count(Rect(4, 4, 18, 18), clBtnHighlight), 50) << "held down: the checked face";
}

TEST_F(SpeedButtonsTest, DrawsTheGlyphPictureOfItsState)
{
    // Two pictures side by side on a white ground: red for up, blue for disabled.
    TBitmap glyph(16, 8);
    // A 16 by 8 strip holds two 8 by 8 pictures. Each has a 4 by 4 square of 16 pixels: red at x
    // 2..6, blue at x 10..14.
    glyph.Canvas().Brush().SetColor(clWhite);
    glyph.Canvas().FillRect(Rect(0, 0, 16, 8));
    glyph.Canvas().Brush().SetColor(clRed);
    glyph.Canvas().FillRect(Rect(2, 2, 6, 6));
    glyph.Canvas().Brush().SetColor(clBlue);
    glyph.Canvas().FillRect(Rect(10, 2, 14, 6));
    TSpeedButton* button = AddButton(10);
    // Resized to 30 by 30 so the 8 by 8 picture sits well inside the face rectangle 2..28 checked
    // below.
    button->SetBounds(10, 10, 30, 30);
    button->SetGlyph(&glyph);
    // A strip twice as wide as it is high counts as two square pictures.
    EXPECT_EQ(button->GetNumGlyphs(), 2) << "a strip of square pictures counts itself";
    FForm->Show();

    const TRect face = Rect(2, 2, 28, 28);
    // The up picture gives exactly its 16 red pixels. The white ground is not drawn, so white
    // counts 0.
    EXPECT_EQ(TPaintedView(*button).Count(face, clRed), 16);
    EXPECT_EQ(TPaintedView(*button).Count(face, clWhite), 0) << "the glyph's ground is left out";
    button->SetEnabled(false);
    // Disabled, the second picture (blue) is drawn instead of the first.
    EXPECT_EQ(TPaintedView(*button).Count(face, clBlue), 16);
    EXPECT_EQ(TPaintedView(*button).Count(face, clRed), 0);
}

} // namespace
