/*
 * Tests the single-part pull-down button: a press held for PullDownDelay (200 ms), a quick press,
 * or a double click calls OnPullDown, and a short click only clicks. SetUp adds two buttons, each
 * with the recording handler and a click logger, then shows the form. The tests drive the mouse at
 * the first button's centre or at a point away from every button while advancing a virtual clock.
 * They also cover the fallback to the drop-down menu, the hand-over of the current control when a
 * held press moves onto another button, freeing a button during its press, and drawing and sizing
 * the triangle.
 */
#include "tests/records/toolbar/ToolbarFixture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Input.h"
#include "tools/startup/ToolsUnit.h"

#include <gtest/gtest.h>

namespace {

class dxPullDownBarButtonTest : public ToolbarFixture {
protected:
    void SetUp() override
    {
        ToolbarFixture::SetUp();
        FButton = AddPullDown(u"Wstaw");
        // A second button gives the hand-over and freeing tests something to move to; its
        // non-ASCII caption is later checked after conversion to UTF-8.
        FOther = AddPullDown(u"Usuń");
        ShowForm();
    }

    TdxPullDownBarButton* AddPullDown(const String& caption)
    {
        auto* button = AddItem<TdxPullDownBarButton>(caption);
        button->OnPullDown = PullDownRecorder();
        button->OnClick = [this](TObject*) { FLog.push_back("click"); };
        return button;
    }

    TdxPullDownBarButtonControl* Control(const TdxPullDownBarButton& button) const
    {
        return ControlOf<TdxPullDownBarButtonControl>(button);
    }

    // Centre of the first button, in bar client coordinates, as Press, Release and ClickAt take
    // them.
    TPoint Over() const { return Centre(RectOf(*FButton)); }
    // A point on the bar beside every button.
    static constexpr TPoint kAway { 390, 13 };

    void MoveTo(TPoint point)
    {
        // The injected move takes a screen point, and processing messages lets the bar act on the
        // move before the next step.
        InjectMouseMove(FBar->ClientToScreen(point));
        Application->ProcessMessages();
    }

    TdxPullDownBarButton* FButton { nullptr };
    TdxPullDownBarButton* FOther { nullptr };
};

// What the mouse does to the button, step by step.
enum class TAct { Press, Release, Wait, MoveAway, ReleaseAway, Click };

// One row of the hold table: Style and Quick are set on the button before the acts run, the number
// of each act is used only by Wait, as milliseconds, and Log is the expected log.
struct THoldCase {
    const char* Name;
    TdxBarButtonStyle Style;
    bool Quick;
    std::vector<std::pair<TAct, Cardinal>> Acts;
    std::vector<std::string> Log;
};

TEST_F(dxPullDownBarButtonTest, APressHeldForTheDelayOrADoubleClickPullsDownAndAShortClickOnlyClicks)
{
    // The waits in the table are written against this delay: 200 ms reaches it, 199 ms falls
    // short.
    ASSERT_EQ(PullDownDelay, 200);
    // Reading the cases: a release over the button still clicks after a pull-down, while a release
    // away from it does not click at all; with a double click the first click clicks and the
    // second pulls down without clicking again; a checked button moved off while pressed counts as
    // not held.
    const THoldCase cases[] = {
        { "held for the delay: one pull-down, and the release still clicks", bsDefault, false,
          { { TAct::Press, 0 }, { TAct::Wait, 200 }, { TAct::Wait, 500 }, { TAct::Release, 0 } },
          { "pull-down", "click" } },
        { "released a moment sooner", bsDefault, false,
          { { TAct::Press, 0 }, { TAct::Wait, 199 }, { TAct::Release, 0 }, { TAct::Wait, 500 } }, { "click" } },
        { "quick: the pull-down follows at the timer's shortest", bsDefault, true,
          { { TAct::Press, 0 }, { TAct::Wait, 10 }, { TAct::Release, 0 } }, { "pull-down", "click" } },
        { "a double click", bsDefault, false,
          { { TAct::Click, 0 }, { TAct::Click, 0 }, { TAct::Wait, 500 } }, { "click", "pull-down" } },
        { "moved off while held: the press goes on", bsDefault, false,
          { { TAct::Press, 0 }, { TAct::MoveAway, 0 }, { TAct::Wait, 200 }, { TAct::ReleaseAway, 0 } },
          { "pull-down" } },
        { "checked and moved off: not held", bsChecked, false,
          { { TAct::Press, 0 }, { TAct::MoveAway, 0 }, { TAct::Wait, 200 }, { TAct::ReleaseAway, 0 } }, {} },
        { "checked and held over it", bsChecked, false,
          { { TAct::Press, 0 }, { TAct::Wait, 200 }, { TAct::Release, 0 } }, { "pull-down", "click" } },
    };
    for (const THoldCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FButton->SetButtonStyle(c.Style);
        FButton->QuickPullDown = c.Quick;
        FLog.clear();
        // Keeps each case's first press from pairing with the previous case's last click.
        AdvanceClock(1000);
        for (const auto& [act, ms] : c.Acts) {
            switch (act) {
            case TAct::Press: Press(*FBar, Over()); break;
            case TAct::Release: Release(*FBar, Over()); break;
            case TAct::Wait: AdvanceClock(ms); break;
            case TAct::MoveAway: MoveTo(kAway); break;
            case TAct::ReleaseAway: Release(*FBar, kAway); break;
            case TAct::Click: ClickAt(*FBar, Over()); break;
            }
        }
        EXPECT_EQ(FLog, c.Log);
        EXPECT_EQ(PullDownTimer(), nullptr) << "the timer is gone after every press";
        // Leaves the mouse off the button so the next case starts away from it.
        MoveTo(kAway);
    }
}

TEST_F(dxPullDownBarButtonTest, ThePullDownIsHandedTheItemItsCaptionAndTheButtonsScreenRectangle)
{
    AdvanceClock(1000);
    Press(*FBar, Over());
    ASSERT_NE(PullDownTimer(), nullptr);
    // The timer runs at PullDownDelay, not at the quick interval.
    EXPECT_EQ(PullDownTimer()->GetInterval(), 200u);
    EXPECT_EQ(CurrentPullDownControl(), Control(*FButton));
    AdvanceClock(200);
    Release(*FBar, Over());
    ASSERT_EQ(PullDowns.size(), 1u);
    EXPECT_EQ(PullDowns[0].Sender, FButton) << "the item, not its control";
    // The button hands no pick handler, unlike a field's pull-down.
    EXPECT_FALSE(PullDowns[0].HasOnSetText);
    EXPECT_EQ(PullDowns[0].Text, u"Wstaw");
    EXPECT_EQ(PullDowns[0].Rect, ScreenRectOf(*FButton));
    EXPECT_EQ(CurrentPullDownControl(), Control(*FButton)) << "the control stays current after the press";
}

TEST_F(dxPullDownBarButtonTest, WithoutAHandlerTheHeldButtonDropsItsMenuDown)
{
    // Collects the menus popped up only while this test runs.
    TScriptedPopupMenus menus;
    FButton->OnPullDown = nullptr;
    AdvanceClock(1000);
    Press(*FBar, Over());
    AdvanceClock(200);
    Release(*FBar, Over());
    // With no handler and no menu, the held press ends as a plain click.
    EXPECT_TRUE(menus.Shown.empty()) << "no menu, nothing to drop down";
    EXPECT_EQ(FLog, (std::vector<std::string> { "click" }));

    auto* menu = new TPopupMenu(FForm);
    FButton->SetDropDownMenu(menu);
    FLog.clear();
    AdvanceClock(1000);
    Press(*FBar, Over());
    AdvanceClock(200);
    Release(*FBar, Over());
    ASSERT_EQ(menus.Shown.size(), 1u);
    EXPECT_EQ(menus.Shown[0].Menu, menu);
    // The menu drops at the button's bottom-left corner, in screen coordinates.
    EXPECT_EQ(menus.Shown[0].Point, FBar->ClientToScreen({ RectOf(*FButton).Left, RectOf(*FButton).Bottom }));
    EXPECT_TRUE(FLog.empty()) << "the menu took the press: no click";
}

TEST_F(dxPullDownBarButtonTest, AnImmediateActivationTakesOverFromTheCurrentButton)
{
    TScriptedPopupMenus menus;
    auto* menu = new TPopupMenu(FForm);
    // FOther gets a menu and no handler, so taking over the press must open its menu.
    FOther->OnPullDown = nullptr;
    FOther->SetDropDownMenu(menu);
    AdvanceClock(1000);
    Press(*FBar, Over());
    // The press is still held on FButton while the mouse moves onto FOther.
    MoveTo(Centre(RectOf(*FOther)));
    EXPECT_EQ(CurrentPullDownControl(), Control(*FOther));
    // The checked style moves with the current control: the button it leaves goes back to
    // bsDefault.
    EXPECT_EQ(FButton->GetButtonStyle(), bsDefault);
    EXPECT_EQ(FOther->GetButtonStyle(), bsChecked);
    ASSERT_EQ(menus.Shown.size(), 1u) << "without a handler its menu drops down at once";

    // Back onto the first one, which has a handler: no menu, the styles swap.
    MoveTo(Over());
    EXPECT_EQ(CurrentPullDownControl(), Control(*FButton));
    EXPECT_EQ(FButton->GetButtonStyle(), bsChecked);
    EXPECT_EQ(FOther->GetButtonStyle(), bsDefault);
    EXPECT_EQ(menus.Shown.size(), 1u);
    // Although the delay passes before the release, the handler never runs.
    AdvanceClock(200);
    Release(*FBar, Over());
    EXPECT_TRUE(PullDowns.empty()) << "the press moved on: the first button's press ended";
}

TEST_F(dxPullDownBarButtonTest, AButtonFreedWhileItsTimerRunsTakesTheTimerAndTheCurrentControlWithIt)
{
    const TPoint over = Over();
    AdvanceClock(1000);
    Press(*FBar, over);
    ASSERT_NE(PullDownTimer(), nullptr);
    // Freed while the press is held, before its timer fires.
    delete FButton;
    EXPECT_EQ(PullDownTimer(), nullptr);
    EXPECT_EQ(CurrentPullDownControl(), nullptr);
    AdvanceClock(500);
    // Releasing where the freed button used to be neither clicks nor pulls down.
    Release(*FBar, over);
    EXPECT_TRUE(FLog.empty());

    // A handler that frees its own button.
    FOther->OnPullDown = [this](TObject*, const TSetTextEvent&, const String& text, Integer, Integer, Integer, Integer) {
        // The log entry is written after the delete and from the text argument, which shows that
        // the caption still reached the handler after its button was freed.
        delete FOther;
        FLog.push_back("pull-down " + StringToUtf8(text));
    };
    AdvanceClock(1000);
    Press(*FBar, Centre(RectOf(*FOther)));
    AdvanceClock(200);
    Release(*FBar, { 20, 13 });
    EXPECT_EQ(FLog, (std::vector<std::string> { "pull-down Usuń" }));
    // Both items are gone, so the bar has no links left.
    EXPECT_EQ(FBar->ItemLinkCount(), 0);
}

TEST(PullDownTriangle, ItsSideIsTheHeightOver4Point5RoundedHalfToEven)
{
    // Each side is the height divided by 4.5 and rounded, e.g. 20 / 4.5 ≈ 4.44 gives 4, 22 / 4.5 ≈
    // 4.89 gives 5, and 27 / 4.5 gives exactly 6.
    const std::pair<Integer, Integer> cases[] = { { 9, 2 }, { 18, 4 }, { 20, 4 }, { 22, 5 }, { 27, 6 }, { 0, 0 } };
    for (const auto& [height, side] : cases) EXPECT_EQ(PullDownTriangleSize(height), side) << "height " << height;
}

TEST_F(dxPullDownBarButtonTest, TheTriangleIsDrawnInTheButtonTextOrShadowColourAndTheCanvasToolsComeBack)
{
    struct TCase {
        const char* Name;
        bool Enabled;
        bool Draw;
        TColor Corner;
    };
    // A height of 18 gives a side of 4 (18 / 4.5), and the width of 40 puts the triangle's right
    // edge at x = 39.
    const TRect rect = Rect(0, 0, 40, 18);
    const TCase cases[] = {
        { "enabled", true, true, GetSysColor(COLOR_BTNTEXT) },
        { "disabled", false, true, GetSysColor(COLOR_BTNSHADOW) },
        { "no triangle", true, false, GetSysColor(COLOR_BTNFACE) },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FButton->SetEnabled(c.Enabled);
        FButton->SetDrawBlackTriangle(c.Draw);
        // A fresh bitmap with a red pen and a lime brush shows whether Paint restores the pen and
        // what brush it leaves behind.
        TBitmap bitmap(rect.Width(), rect.Height());
        TCanvas& canvas = bitmap.Canvas();
        canvas.Pen().SetColor(clRed);
        canvas.Brush().SetColor(clLime);
        Control(*FButton)->Paint(canvas, rect);
        // S = 4: the corners (36, 17), (39, 17) and (39, 14).
        EXPECT_EQ(canvas.GetPixel(39, 17), c.Corner);
        EXPECT_EQ(canvas.GetPixel(36, 17), c.Corner);
        EXPECT_EQ(canvas.GetPixel(39, 14), c.Corner);
        EXPECT_EQ(canvas.GetPixel(35, 17), GetSysColor(COLOR_BTNFACE)) << "one pixel beyond the triangle";
        EXPECT_EQ(canvas.Pen().GetColor(), clRed);
        EXPECT_EQ(canvas.Brush().GetColor(), clBtnFace) << "the brush the button's face left";
    }

    TBitmap untouched(4, 4);
    untouched.Canvas().Brush().SetColor(clLime);
    untouched.Canvas().FillRect({ 0, 0, 4, 4 });
    // A rectangle of zero width must leave the canvas untouched.
    Control(*FButton)->Paint(untouched.Canvas(), Rect(2, 0, 2, 4));
    EXPECT_EQ(untouched.Canvas().GetPixel(2, 3), clLime) << "an empty rectangle draws nothing";
}

TEST_F(dxPullDownBarButtonTest, TheButtonHasNoArrowPartAndTakesDoubleClicks)
{
    // Even in the drop-down style the control has no arrow part.
    FButton->SetButtonStyle(bsDropDown);
    EXPECT_EQ(Control(*FButton)->GetArrowWidth(), 0);
    // The double-click case of the hold table needs the control to take double clicks.
    EXPECT_TRUE(Control(*FButton)->WantsDblClick());
    // The control registry maps the item class to this control class, so ControlOf finds the right
    // type.
    ASSERT_NE(TdxBarManager::ControlClassOf(TdxPullDownBarButton::ClassInfo()), nullptr);
    EXPECT_EQ(TdxBarManager::ControlClassOf(TdxPullDownBarButton::ClassInfo())->Info,
        &TdxPullDownBarButtonControl::ClassInfo());
}

} // namespace
