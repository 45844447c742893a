/*
 * Tests how PackDrawText chooses between an installed markup drawer and the canvas's own text
 * drawing. RecordingDrawer is installed through SetPackMarkupDrawer and adds each call to the
 * shared DrawerCalls vector. When asked to measure, it reports a text 10 pixels high. SetUp
 * empties the log and TearDown uninstalls the drawer, so no test sees another test's drawer or
 * calls.
 */
#include "platform/pack/PackDrawText.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the installed drawer was handed.
struct TDrawerCall {
    String Text;
    TRect Rect;
    Cardinal Flags;
};

std::vector<TDrawerCall> DrawerCalls;

// Draws nothing and measures every text 10 pixels high.
void RecordingDrawer(TCanvas&, const WideChar* text, Integer count, TRect& rect, Cardinal flags)
{
    DrawerCalls.push_back({ String(text, static_cast<std::size_t>(count)), rect, flags });
    // Only a measuring call changes the rectangle. That fixed 10-pixel height is what lets the
    // centring test predict the rectangle of the drawing call.
    if (flags & DT_CALCRECT) rect.Bottom = rect.Top + 10;
}

class PackDrawTextTest : public ::testing::Test {
protected:
    void SetUp() override { DrawerCalls.clear(); }
    void TearDown() override { SetPackMarkupDrawer(nullptr); }

    // The texts the canvas itself drew, as DrawTextW draws them.
    String DrawnPlainly(const String& text, Cardinal flags)
    {
        TCanvas canvas;
        TCanvasRecorder recorder(canvas);
        TRect rect = Rect(0, 0, 100, 30);
        PackDrawText(canvas, text, rect, flags);
        return recorder.DrawnText();
    }
};

TEST_F(PackDrawTextTest, OnlyMarkedUpTextsGoToTheInstalledDrawer)
{
    struct TCase {
        const char* Name;
        bool Installed;
        String Text;
        bool ToDrawer;
    } const cases[] = {
        { "marked up, with a drawer", true, u"!Bgruby!b", true },
        { "plain, with a drawer", true, u"zwykły", false },
        { "marked up, without a drawer", false, u"!Bgruby!b", false },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // SetUp runs once per test and not once per case, so each case installs or removes its own
        // drawer and then empties the log itself.
        SetPackMarkupDrawer(c.Installed ? &RecordingDrawer : nullptr);
        DrawerCalls.clear();
        const String plain = DrawnPlainly(c.Text, DT_LEFT | DT_NOPREFIX);
        EXPECT_EQ(!DrawerCalls.empty(), c.ToDrawer);
        EXPECT_EQ(plain, c.ToDrawer ? String() : c.Text) << "the canvas draws what the drawer does not";
    }
}

TEST_F(PackDrawTextTest, AMarkedUpSingleLineIsCentredDownAsTheDrawerAlignsOnlyAcross)
{
    SetPackMarkupDrawer(&RecordingDrawer);
    TCanvas canvas;
    TRect rect = Rect(5, 20, 105, 50);
    PackDrawText(canvas, u"!Bgruby!b", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Two calls are expected because a single-line text that is centred down needs its height
    // before it can be placed.
    ASSERT_EQ(DrawerCalls.size(), 2u) << "measured, then drawn";
    EXPECT_TRUE(DrawerCalls[0].Flags & DT_CALCRECT);
    EXPECT_EQ(DrawerCalls[1].Rect, Rect(5, 30, 105, 50)) << "30 high, the text 10: 10 above it";
    // The drawer still receives DT_VCENTER unchanged, even though the vertical placement has
    // already been done by moving the rectangle's top.
    EXPECT_EQ(DrawerCalls[1].Flags, Cardinal(DT_CENTER | DT_VCENTER | DT_SINGLELINE));

    DrawerCalls.clear();
    rect = Rect(5, 20, 105, 50);
    // Without DT_SINGLELINE there is no measuring pass: the drawer is called once, with the
    // rectangle it was given.
    PackDrawText(canvas, u"!Bgruby!b", rect, DT_LEFT | DT_WORDBREAK);
    ASSERT_EQ(DrawerCalls.size(), 1u);
    EXPECT_EQ(DrawerCalls[0].Rect, Rect(5, 20, 105, 50));
}

} // namespace
