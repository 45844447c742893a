#include "platform/ui/Themes.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class ThemesTest : public ::testing::Test {
protected:
    TThemedScope FOff { false };
    TBitmap FBitmap { 40, 40 };
};

} // namespace

TEST_F(ThemesTest, OffByDefaultAndSpinAndButtonOnlyWhenOn)
{
    EXPECT_EQ(ThemeServices().OpenThemeData(u"Spin"), 0u);
    EXPECT_EQ(ThemeServices().OpenThemeData(u"Button"), 0u);
    TThemedScope themed;
    for (const StringView name : { u"Spin", u"SPIN", u"spin", u"Button", u"BUTTON" }) {
        const HTHEME theme = ThemeServices().OpenThemeData(name);
        EXPECT_NE(theme, 0u);
        ThemeServices().CloseThemeData(theme);
    }
    EXPECT_EQ(ThemeServices().OpenThemeData(u"Spin2"), 0u);
    EXPECT_EQ(ThemeServices().OpenThemeData(u"Edit"), 0u);
    EXPECT_EQ(ThemeServices().OpenThemeCount(), 0);
}

TEST_F(ThemesTest, EachClassDrawsOnlyItsOwnParts)
{
    TThemedScope themed;
    const TOpenTheme button(u"Button");
    const TRect rect { 0, 0, 18, 18 };
    EXPECT_TRUE(ThemeServices().DrawThemeBackground(button.Handle(), FBitmap.Canvas(), BP_CHECKBOX, CBS_MIXEDDISABLED, rect));
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(button.Handle(), FBitmap.Canvas(), BP_CHECKBOX, CBS_MIXEDDISABLED + 1, rect));
    EXPECT_TRUE(ThemeServices().DrawThemeBackground(button.Handle(), FBitmap.Canvas(), BP_GROUPBOX, GBS_DISABLED, rect));
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(button.Handle(), FBitmap.Canvas(), BP_GROUPBOX, GBS_DISABLED + 1, rect));
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(button.Handle(), FBitmap.Canvas(), 1, 1, rect)) << "push buttons are not drawn";
}

// Twelve states: unchecked, checked and mixed, each normal, hot, pressed and disabled.
TEST_F(ThemesTest, CheckBoxStatesDifferInFaceAndMark)
{
    TThemedScope themed;
    const TOpenTheme theme(u"Button");
    std::set<std::pair<TColor, TColor>> looks;
    for (Integer state = CBS_UNCHECKEDNORMAL; state <= CBS_MIXEDDISABLED; ++state) {
        TCanvasRecorder recorder(FBitmap.Canvas());
        ThemeServices().DrawThemeBackground(theme.Handle(), FBitmap.Canvas(), BP_CHECKBOX, state, Rect(2, 2, 20, 20));
        const auto boxes = recorder.Of(TCanvasOperation::Rectangle);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Rect, Rect(4, 4, 17, 17)) << "13 x 13 in the middle";
        const bool checked = state >= CBS_CHECKEDNORMAL && state <= CBS_CHECKEDDISABLED;
        const bool mixed = state >= CBS_MIXEDNORMAL;
        EXPECT_EQ(!recorder.Of(TCanvasOperation::LineTo).empty(), checked) << state;
        EXPECT_EQ(!recorder.Of(TCanvasOperation::FillRect).empty(), mixed) << state;
        looks.insert({ boxes[0].BrushColor, boxes[0].PenColor });
    }
    EXPECT_EQ(looks.size(), 4u) << "normal, hot, pressed and disabled look different";
}

TEST_F(ThemesTest, ScopeRestoresTheSetting)
{
    {
        TThemedScope themed;
        EXPECT_TRUE(ThemeServices().GetThemesEnabled());
        {
            TThemedScope off(false);
            EXPECT_FALSE(ThemeServices().GetThemesEnabled());
        }
        EXPECT_TRUE(ThemeServices().GetThemesEnabled());
    }
    EXPECT_FALSE(ThemeServices().GetThemesEnabled());
}

TEST_F(ThemesTest, DrawsOnlyWithAnOpenHandleAndKnownPartAndState)
{
    TThemedScope themed;
    TCanvasRecorder recorder(FBitmap.Canvas());
    const HTHEME theme = ThemeServices().OpenThemeData(u"Spin");
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(theme, FBitmap.Canvas(), 0, 1, Rect(0, 0, 16, 16)));
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(theme, FBitmap.Canvas(), SPNP_DOWNHORZ + 1, 1, Rect(0, 0, 16, 16)));
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(theme, FBitmap.Canvas(), SPNP_UP, 5, Rect(0, 0, 16, 16)));
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(theme + 1, FBitmap.Canvas(), SPNP_UP, 1, Rect(0, 0, 16, 16)));
    EXPECT_TRUE(recorder.Records().empty());

    EXPECT_TRUE(ThemeServices().DrawThemeBackground(theme, FBitmap.Canvas(), SPNP_UP, 1, Rect(2, 2, 18, 18)));
    ThemeServices().CloseThemeData(theme);
    EXPECT_FALSE(ThemeServices().DrawThemeBackground(theme, FBitmap.Canvas(), SPNP_UP, 1, Rect(0, 0, 16, 16)));
}

TEST_F(ThemesTest, PartIsAFramedFaceWithItsArrowInside)
{
    TThemedScope themed;
    const TColor penBefore = FBitmap.Canvas().Pen().GetColor();
    const TColor brushBefore = FBitmap.Canvas().Brush().GetColor();
    std::set<TColor> faces;
    const HTHEME theme = ThemeServices().OpenThemeData(u"Spin");
    for (Integer part = SPNP_UP; part <= SPNP_DOWNHORZ; ++part)
        for (Integer state = THEME_STATE_NORMAL; state <= THEME_STATE_DISABLED; ++state) {
            TCanvasRecorder recorder(FBitmap.Canvas());
            const TRect rect { 3, 4, 20, 21 };
            ThemeServices().DrawThemeBackground(theme, FBitmap.Canvas(), part, state, rect);
            const auto frames = recorder.Of(TCanvasOperation::Rectangle);
            const auto arrows = recorder.Of(TCanvasOperation::Polygon);
            ASSERT_EQ(frames.size(), 1u);
            ASSERT_EQ(arrows.size(), 1u);
            EXPECT_EQ(frames[0].Rect, rect);
            for (const TPoint& p : arrows[0].Points) EXPECT_TRUE(rect.Contains(p)) << part << "/" << state;
            if (part == SPNP_DOWN) faces.insert(frames[0].BrushColor);
        }
    ThemeServices().CloseThemeData(theme);
    EXPECT_EQ(faces.size(), 4u) << "every state has its own face";
    EXPECT_EQ(FBitmap.Canvas().Pen().GetColor(), penBefore);
    EXPECT_EQ(FBitmap.Canvas().Brush().GetColor(), brushBefore);
}
