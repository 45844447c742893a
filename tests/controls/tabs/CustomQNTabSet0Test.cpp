/*
 * Checks the strip's settings on construction, the margin rule each style applies, the floors on
 * small numeric values, and how clNone resolves to effective colours. It also covers copying a tab
 * list, keyboard accelerators, and dropping a freed image list. Each test builds its own strip,
 * either on the stack with a null owner or through the fixture's NewStrip, so no state carries
 * between tests. The margin rule is checked both when the margin is set and when the style changes
 * afterwards.
 */
#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include "platform/ui/InputTypes.h"
#include "tools/drawing/ColorUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CustomQNTabSet0Test : public TabSetFixture {};

TEST_F(CustomQNTabSet0Test, ANewStripHasItsInitialValues)
{
    // With a null owner the strip lives on the stack and is destroyed at the end of the test, so
    // only values set by the constructor are checked.
    TQNTabSetExt strip(nullptr);
    EXPECT_EQ(strip.GetWidth(), 185);
    EXPECT_EQ(strip.GetHeight(), 21);
    EXPECT_EQ(strip.GetUnselectedColor(), cl3DLight);
    EXPECT_EQ(strip.GetHotTextColor(), clBlack);
    EXPECT_EQ(strip.GetStyle(), tsEnhanced);
    EXPECT_EQ(strip.GetTabPosition(), tpBottom);
    EXPECT_EQ(strip.GetMargin(), 5);
    EXPECT_EQ(strip.GetTabIndex(), -1);
    EXPECT_FALSE(strip.GetParentFont());
    EXPECT_TRUE(strip.GetControlStyle().Contains(csOpaque));
    EXPECT_FALSE(strip.GetControlStyle().Contains(csSetCaption));
}

struct MarginCase {
    std::string Name;
    TTabStyle Style;
    Integer Margin;
    Integer Expected;
};

// Each case sets the style first and the margin second. Expected is that style's rule applied to
// the margin: enhanced raises values below 4 to 4, standard always gives 9, and flat raises 0 to
// 1.
class TabMarginTest : public TabSetFixture, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(TabMarginTest, FollowsTheStylesRules)
{
    TQNTabSetExt strip(nullptr);
    strip.SetStyle(GetParam().Style);
    strip.SetMargin(GetParam().Margin);
    EXPECT_EQ(strip.GetMargin(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, TabMarginTest,
    ::testing::Values(MarginCase { "EnhancedRaisesToFour", tsEnhanced, 2, 4 },
        MarginCase { "EnhancedKeepsMore", tsEnhanced, 7, 7 },
        MarginCase { "StandardIsAlwaysNine", tsStandard, 3, 9 },
        MarginCase { "StandardIsNineAbove", tsStandard, 20, 9 },
        MarginCase { "FlatTakesOne", tsFlat, 1, 1 },
        MarginCase { "FlatRaisesZeroToOne", tsFlat, 0, 1 }),
    [](const auto& info) { return info.param.Name; });

// Margin 2 is kept under flat. Enhanced raises it to 4 and standard forces 9. Back under flat the
// 9 stays, because flat only raises values below 1 and does not restore the earlier margin.
TEST_F(CustomQNTabSet0Test, ChangingTheStyleAppliesItsMarginRule)
{
    TQNTabSetExt strip(nullptr);
    strip.SetStyle(tsFlat);
    strip.SetMargin(2);
    strip.SetStyle(tsEnhanced);
    EXPECT_EQ(strip.GetMargin(), 4);
    strip.SetStyle(tsStandard);
    EXPECT_EQ(strip.GetMargin(), 9);
    strip.SetStyle(tsFlat);
    EXPECT_EQ(strip.GetMargin(), 9);
}

// NumGlyphs has a floor of 1, and GlyphHMargin and PictureWidth have a floor of 0. A selected
// height of 20, the height the test's name calls like the others, reads back as 0, while 24 is
// kept and reported by SelectedTabHeight.
TEST_F(CustomQNTabSet0Test, SmallValuesAreRaisedAndASelectedHeightLikeTheOthersIsZero)
{
    TQNTabSetExt strip(nullptr);
    strip.SetNumGlyphs(0);
    strip.SetGlyphHMargin(-3);
    strip.SetPictureWidth(-1);
    strip.SetSelTabHeight(20);
    EXPECT_EQ(strip.GetNumGlyphs(), 1);
    EXPECT_EQ(strip.GetGlyphHMargin(), 0);
    EXPECT_EQ(strip.GetPictureWidth(), 0);
    EXPECT_EQ(strip.GetSelTabHeight(), 0);
    strip.SetSelTabHeight(24);
    EXPECT_EQ(strip.SelectedTabHeight(), 24);
}

TEST_F(CustomQNTabSet0Test, NoneStandsForTheLightenedButtonFace)
{
    TQNTabSetExt strip(nullptr);
    strip.SetBackgroundColor(clNone);
    strip.SetUnselectedColor(clNone);
    strip.SetHotSelectedColor(clNone);
    strip.SetHotUnselectedColor(clNone);
    // The expected shade is built the same way for every clNone property: the button face shifted
    // by 10 in each channel, then mapped to the nearest screen colour. The test therefore holds
    // under any system colour scheme.
    const TColor lightened = NearestScreenColor(ShiftSysColor(COLOR_BTNFACE, 10, 10, 10));
    EXPECT_EQ(strip.EffectiveBackgroundColor(), lightened);
    EXPECT_EQ(strip.EffectiveUnselectedColor(), lightened);
    // Unlike the other three properties, a hot selected colour of clNone falls back to the
    // selected colour, not to the lightened face.
    EXPECT_EQ(strip.EffectiveHotSelectedColor(), strip.GetSelectedColor());
    EXPECT_EQ(strip.EffectiveHotUnselectedColor(), lightened);
}

TEST_F(CustomQNTabSet0Test, SettingTabsCopiesTheStringsAndSelectsTheFirst)
{
    auto* strip = NewStrip({});
    TTabs other;
    other.Add(u"A");
    other.Add(u"B");
    other.TabObject(1)->SetEnabled(false);
    strip->SetTabs(&other);
    ASSERT_EQ(strip->GetTabs()->Count(), 2);
    // The tab objects differ, so SetTabs builds new objects from the copied strings. The disabled
    // state of B lives on the object, not in its text, so it is not carried over.
    EXPECT_NE(strip->GetTabs()->Objects(1), other.Objects(1));
    EXPECT_TRUE(strip->GetTabs()->TabObject(1)->GetEnabled()) << "the strings only";
    EXPECT_EQ(strip->CurrentPosition(), 0);

    // Handing the strip its own list must not empty it before the copy is made.
    strip->SetTabs(strip->GetTabs());
    EXPECT_EQ(strip->GetTabs()->Count(), 2) << "its own strings";
}

TEST_F(CustomQNTabSet0Test, WantsAllKeysAndSelectsByAccelerator)
{
    auto* strip = NewStrip({});
    // Two captions share the accelerator W. The text after the bar is a hint and plays no part in
    // matching.
    for (const char16_t* entry : { u"&Dane", u"&Wyniki|hint", u"&Wykres" }) strip->GetTabs()->Add(entry);
    EXPECT_EQ(strip->Perform(WM_GETDLGCODE), DLGC_WANTALLKEYS);
    // A lowercase w matches the &W accelerator, and the answer 1 tells the dialog the key was
    // taken.
    EXPECT_EQ(strip->Perform(CM_DIALOGCHAR, u'w'), 1);
    EXPECT_EQ(strip->CurrentPosition(), 1) << "the first tab with the key";
    EXPECT_EQ(strip->Perform(CM_DIALOGCHAR, u'w'), 1) << "the current tab's key is still taken";
    EXPECT_EQ(strip->CurrentPosition(), 1);
    // No tab has an X accelerator, so 0 lets the dialog pass the key on.
    EXPECT_EQ(strip->Perform(CM_DIALOGCHAR, u'x'), 0);
}

TEST_F(CustomQNTabSet0Test, ATypedKeyReachesTheStripAsADialogCharacter)
{
    auto* strip = NewStrip({});
    for (const char16_t* entry : { u"&Dane", u"&Wyniki" }) strip->GetTabs()->Add(entry);
    // The form is shown and the strip focused so that the injected keystroke travels through the
    // message loop to the strip.
    FForm->Show();
    strip->SetFocus();
    PressKey(u'W');
    EXPECT_EQ(strip->CurrentPosition(), 1);
    PressKey(u'D');
    EXPECT_EQ(strip->CurrentPosition(), 0);
}

TEST_F(CustomQNTabSet0Test, FreeingTheImagesLeavesTheStripWithout)
{
    auto* strip = NewStrip({ 30 });
    auto* images = new TImageList(FForm);
    strip->SetImages(images);
    // Deleting the image list must clear the strip's reference, which GetImages then reports as
    // null.
    delete images;
    EXPECT_EQ(strip->GetImages(), nullptr);
}

} // namespace
