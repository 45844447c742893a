#include "platform/ui/Screen.h"

#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/WindowPos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScreenTest : public FormsUnitFixture {};

TEST_F(ScreenTest, HeadlessDefaultIsOneFullHdMonitor)
{
    ASSERT_EQ(Screen->MonitorCount(), 1);
    const TMonitor monitor = Screen->Monitors(0);
    EXPECT_TRUE(monitor.Primary());
    EXPECT_EQ(monitor.BoundsRect(), Bounds(0, 0, 1920, 1080));
    EXPECT_EQ(Screen->Width(), 1920);
    EXPECT_EQ(Screen->Height(), 1080);
    EXPECT_EQ(Screen->DesktopRect(), Bounds(0, 0, 1920, 1080));
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
}

TEST_F(ScreenTest, FollowsAChangedDisplayConfiguration)
{
    // A laptop panel on the left of a primary monitor that stands higher.
    const TMonitorInfo left { Bounds(-1280, 200, 1280, 800), Bounds(-1280, 200, 1280, 760), false, 96 };
    const TMonitorInfo primary { Bounds(0, 0, 2560, 1440), Bounds(0, 0, 2560, 1400), true, 144 };
    SetDisplayMonitors({ left, primary });

    ASSERT_EQ(Screen->MonitorCount(), 2);
    const TMonitor second = Screen->Monitors(1);
    EXPECT_TRUE(second.Primary());
    EXPECT_EQ(second.MonitorNum(), 1);
    EXPECT_EQ(second.WorkareaRect(), Bounds(0, 0, 2560, 1400));
    EXPECT_EQ(second.PixelsPerInch(), 144);

    const TMonitor first = Screen->Monitors(0);
    EXPECT_FALSE(first.Primary());
    EXPECT_EQ(first.Left(), -1280);
    EXPECT_EQ(first.Top(), 200);
    EXPECT_EQ(first.Width(), 1280);
    EXPECT_EQ(first.Height(), 800);

    EXPECT_EQ(Screen->PrimaryMonitor().MonitorNum(), 1);
    EXPECT_EQ(Screen->Width(), 2560);
    EXPECT_EQ(Screen->Height(), 1440);
    EXPECT_EQ(Screen->PixelsPerInch(), 144);
    EXPECT_EQ(Screen->DesktopLeft(), -1280);
    EXPECT_EQ(Screen->DesktopTop(), 0);
    EXPECT_EQ(Screen->DesktopWidth(), 3840);
    EXPECT_EQ(Screen->DesktopHeight(), 1440);
}

TEST_F(ScreenTest, MonitorIndexOutOfRangeRaisesListError)
{
    EXPECT_THROW(Screen->Monitors(1), EListError);
    EXPECT_THROW(Screen->Monitors(-1), EListError);
    EXPECT_THROW(Screen->Forms(0), EListError);
}

TEST_F(ScreenTest, FormsAreListedFromCreationToDestruction)
{
    auto* first = new TForm(nullptr);
    TForm second(nullptr);
    ASSERT_EQ(Screen->FormCount(), 2);
    EXPECT_EQ(Screen->Forms(0), first);
    EXPECT_EQ(Screen->Forms(1), &second);

    delete first;
    ASSERT_EQ(Screen->FormCount(), 1);
    EXPECT_EQ(Screen->Forms(0), &second);
}

TEST_F(ScreenTest, ActiveFormIsTheVisibleFormShownLast)
{
    TForm a(nullptr), b(nullptr);
    EXPECT_EQ(Screen->ActiveForm(), nullptr);

    a.Show();
    b.Show();
    EXPECT_EQ(Screen->ActiveForm(), &b);

    a.Show(); // brought forward again while visible
    EXPECT_EQ(Screen->ActiveForm(), &a);

    a.Hide();
    EXPECT_EQ(Screen->ActiveForm(), &b);

    {
        TForm temporary(nullptr);
        temporary.Show();
        EXPECT_EQ(Screen->ActiveForm(), &temporary);
    }
    EXPECT_EQ(Screen->ActiveForm(), &b);

    b.Hide();
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

TEST_F(ScreenTest, EveryChangeOfTheActiveFormIsSentAsWmActivate)
{
    std::vector<std::string> log;
    TForm a(nullptr), b(nullptr);
    const auto name = [&](LPARAM handle) -> std::string {
        if (handle == 0) return "none";
        return handle == static_cast<LPARAM>(a.GetHandle()) ? "a" : handle == static_cast<LPARAM>(b.GetHandle()) ? "b" : "other";
    };
    // Through the call-window-procedure hook, where a pop-up list watches for it.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, [&](Integer code, WPARAM wParam, LPARAM lParam) {
        const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call.message == WM_ACTIVATE)
            log.push_back(name(static_cast<LPARAM>(call.hwnd)) + (call.wParam == WA_INACTIVE ? " inactive, " : " active, ") + name(call.lParam));
        return CallNextHookEx(0, code, wParam, lParam);
    }, 0, GetCurrentThreadId());

    a.Show();
    b.Show();
    b.Show(); // already active
    TPopupLog popup(nullptr);
    ShowWindow(popup.GetHandle(), SW_SHOWNOACTIVATE);
    b.Hide();
    {
        TForm temporary(nullptr);
        temporary.Show();
    }
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(log, (std::vector<std::string> {
        "a active, none",
        "a inactive, b", "b active, a",
        "b inactive, a", "a active, b",
        "a inactive, other", "other active, a",
        "a active, none", // the form being freed hears nothing more
    }));
}

TEST_F(ScreenTest, MonitorsAnswerForPointsRectanglesAndWindows)
{
    const TMonitorInfo primary { Bounds(0, 0, 1600, 900), Bounds(0, 0, 1600, 860), true, 96 };
    const TMonitorInfo right { Bounds(1600, 100, 1280, 1024), Bounds(1640, 100, 1240, 1024), false, 96 };
    SetDisplayMonitors({ primary, right });

    struct TCase {
        const char* Name;
        TRect Rect;
        Integer Monitor;
    };
    const TCase cases[] = {
        { "inside the right one", Bounds(2000, 500, 50, 50), 1 },
        { "mostly on the right one", Bounds(1500, 300, 300, 50), 1 },
        { "mostly on the primary", Bounds(1400, 300, 300, 50), 0 },
        { "on neither", Bounds(-500, -500, 20, 20), 0 },
        { "empty, at a corner on the right one", Bounds(1700, 200, 0, 0), 1 },
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Screen->MonitorFromRect(c.Rect).MonitorNum(), c.Monitor) << c.Name;
        EXPECT_EQ(MonitorFromRect(c.Rect, MONITOR_DEFAULTTOPRIMARY), c.Monitor + 1) << c.Name;
    }
    EXPECT_EQ(Screen->MonitorFromPoint({ 1700, 200 }).MonitorNum(), 1);
    EXPECT_EQ(Screen->MonitorFromPoint({ 1700, 50 }).MonitorNum(), 0) << "above the right one: on none";

    TForm form(nullptr);
    form.SetBounds(1900, 400, 300, 200);
    EXPECT_EQ(Screen->MonitorFromWindow(form.GetHandle()).MonitorNum(), 1);
    EXPECT_EQ(Screen->MonitorFromWindow(form.GetHandle()).WorkareaRect(), Bounds(1640, 100, 1240, 1024));
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(form.GetHandle(), MONITOR_DEFAULTTONULL), info));
    EXPECT_EQ(info.rcMonitor, right.BoundsRect);
    EXPECT_EQ(info.rcWork, right.WorkareaRect);
    EXPECT_EQ(info.dwFlags, 0u);
    EXPECT_EQ(MonitorFromWindow(987654321, MONITOR_DEFAULTTONULL), 0);
    EXPECT_EQ(MonitorFromWindow(987654321, MONITOR_DEFAULTTONEAREST), 1) << "an unknown window: the primary monitor";
}

TEST_F(ScreenTest, TheMenuFontIsTheSystemsAndCanBeChanged)
{
    EXPECT_EQ(Screen->MenuFont().GetName(), u"Tahoma");
    EXPECT_EQ(Screen->MenuFont().GetSize(), 8);
    Screen->MenuFont().SetSize(10);
    EXPECT_EQ(Screen->MenuFont().GetSize(), 10);
}

} // namespace

namespace {

class ScreenCursorTest : public FormsUnitFixture {};

TEST_F(ScreenCursorTest, ScreenCursorOverridesTheControlsCursor)
{
    TForm form(nullptr);
    auto* control = new TWinControl(&form);
    control->SetParent(&form);
    control->SetCursor(crHandPoint);

    EXPECT_EQ(Screen->CursorOver(control), Screen->Cursors(crHandPoint));
    EXPECT_EQ(Screen->CursorOver(&form), Screen->Cursors(crArrow)) << "crDefault shows the arrow";
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(Screen->CursorOver(control), Screen->Cursors(crHourGlass));
    EXPECT_EQ(GetCursor(), Screen->Cursors(crHourGlass)) << "shown at once";
    Screen->SetCursor(crDefault);
}

TEST_F(ScreenCursorTest, CursorsKeepsStockAndOwnHandles)
{
    EXPECT_EQ(crHourGlass, -11);
    EXPECT_EQ(crHandPoint, -21);
    EXPECT_EQ(Screen->Cursors(crNone), 0);
    EXPECT_NE(Screen->Cursors(crIBeam), Screen->Cursors(crArrow));
    EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crDefault)) << "an unknown number gives the arrow";

    Screen->SetCursors(5, 0x4242);
    EXPECT_EQ(Screen->Cursors(5), 0x4242);
    Screen->SetCursors(5, 0);
    EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crDefault));
}

TEST_F(ScreenCursorTest, ActiveControlFollowsTheFocus)
{
    TForm form(nullptr);
    auto* first = new TWinControl(&form);
    auto* second = new TWinControl(&form);
    for (TWinControl* c : { first, second }) {
        c->SetParent(&form);
        c->SetTabStop(true);
    }
    form.Show();
    EXPECT_EQ(Screen->ActiveControl(), first);
    second->SetFocus();
    EXPECT_EQ(Screen->ActiveControl(), second);
}

} // namespace
