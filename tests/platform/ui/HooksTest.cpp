#include "platform/ui/Hooks.h"

#include "platform/ui/CursorPos.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class HooksTest : public WindowSystemTest {
protected:
    void SetUp() override
    {
        WindowSystemTest::SetUp();
        // Making a window sends WM_NCCALCSIZE: the log starts after it.
        FWindow.GetHandle();
        FWindow.Received.clear();
    }

    TPopupLog FWindow { nullptr };
};

TEST_F(HooksTest, OnlyKnownKindsForTheCurrentThreadAreInstalled)
{
    auto proc = [](Integer, WPARAM, LPARAM) -> LRESULT { return 0; };
    EXPECT_EQ(SetWindowsHookExW(99, proc, 0, GetCurrentThreadId()), 0);
    EXPECT_EQ(SetWindowsHookExW(WH_MOUSE, HOOKPROC {}, 0, GetCurrentThreadId()), 0);
    EXPECT_EQ(SetWindowsHookExW(WH_MOUSE, proc, 0, GetCurrentThreadId() + 1), 0);
    EXPECT_EQ(SetWindowsHookExW(WH_MOUSE, proc, 0x400000, 0), 0);
    EXPECT_FALSE(HookInstalled(WH_MOUSE));
    EXPECT_FALSE(UnhookWindowsHookEx(12345678));
}

TEST_F(HooksTest, TheNewestHookRunsFirstAndDecidesWhetherTheOthersRun)
{
    std::string order;
    HHOOK olderHandle = 0;
    THookGuard older(WH_KEYBOARD, [&](Integer code, WPARAM w, LPARAM l) {
        order += "older ";
        return CallNextHookEx(olderHandle, code, w, l);
    });
    olderHandle = older.Handle();
    HHOOK newerHandle = 0;
    bool newerPasses = true;
    THookGuard newer(WH_KEYBOARD, [&](Integer code, WPARAM w, LPARAM l) -> LRESULT {
        order += "newer ";
        return newerPasses ? CallNextHookEx(newerHandle, code, w, l) : 1;
    });
    newerHandle = newer.Handle();

    PostMessage(FWindow.GetHandle(), WM_KEYDOWN, 0x41, 1);
    PumpMessages();
    EXPECT_EQ(order, "newer older ");
    EXPECT_TRUE(FWindow.Got(WM_KEYDOWN));

    order.clear();
    FWindow.Received.clear();
    newerPasses = false;
    PostMessage(FWindow.GetHandle(), WM_KEYDOWN, 0x1B, 1);
    PumpMessages();
    EXPECT_EQ(order, "newer ");
    EXPECT_FALSE(FWindow.Got(WM_KEYDOWN)) << "a hook that answers non-zero discards the key";
}

TEST_F(HooksTest, TheKeyboardHookGetsTheKeyAndOnlyLooksWhenNothingIsRemoved)
{
    std::vector<std::pair<Integer, WPARAM>> calls;
    THookGuard hook(WH_KEYBOARD, [&](Integer code, WPARAM key, LPARAM data) -> LRESULT {
        calls.push_back({ code, key });
        EXPECT_EQ(data, static_cast<LPARAM>(0x80000001u));
        return 1;
    });
    PostMessage(FWindow.GetHandle(), WM_KEYUP, 0x20, static_cast<LPARAM>(0x80000001u));
    PostMessage(FWindow.GetHandle(), WM_USER); // no key: the hook never sees it

    TMsg msg;
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_KEYUP) << "looking does not discard";
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER) << "the key was discarded on removal";
    EXPECT_EQ(calls, (std::vector<std::pair<Integer, WPARAM>> { { HC_NOREMOVE, 0x20 }, { HC_ACTION, 0x20 } }));
}

TEST_F(HooksTest, TheMouseHookSeesWhereAndForWhomAndMaySendInstead)
{
    TPopupLog popup(nullptr);
    const HWND popupHandle = popup.GetHandle();
    popup.Received.clear();
    MOUSEHOOKSTRUCT seen;
    WPARAM seenMessage = 0;
    THookGuard hook(WH_MOUSE, [&](Integer, WPARAM msg, LPARAM data) -> LRESULT {
        seenMessage = msg;
        seen = *reinterpret_cast<const MOUSEHOOKSTRUCT*>(data);
        // Like an open popup list: the click goes to the popup instead.
        SendMessage(popupHandle, static_cast<Cardinal>(msg), 0, MAKELPARAM(1, 2));
        return 1;
    });
    SetCursorPos(300, 400);
    PostMessage(FWindow.GetHandle(), WM_LBUTTONDOWN, 1, MAKELPARAM(3, 4));
    PostMessage(FWindow.GetHandle(), WM_NCMOUSEMOVE);

    PumpMessages();

    EXPECT_EQ(seenMessage, WM_NCMOUSEMOVE);
    EXPECT_EQ(seen.pt, Point(300, 400));
    EXPECT_EQ(seen.hwnd, FWindow.GetHandle());
    EXPECT_TRUE(FWindow.Received.empty());
    EXPECT_EQ(popup.Received, (std::vector<Cardinal> { WM_LBUTTONDOWN, WM_NCMOUSEMOVE }));
}

TEST_F(HooksTest, ACallWndProcHookCanTurnASentMessageIntoNothing)
{
    FWindow.OnMessage = [](TMessage& m) { m.Result = m.Msg == WM_HELP ? 9 : 1; };
    THookGuard hook(WH_CALLWNDPROC, [](Integer code, WPARAM, LPARAM data) -> LRESULT {
        auto* call = reinterpret_cast<CWPSTRUCT*>(data);
        if (code >= 0 && call->message == WM_HELP) call->message = WM_NULL;
        return 0;
    });

    EXPECT_EQ(SendMessage(FWindow.GetHandle(), WM_HELP), 1);
    EXPECT_EQ(FWindow.Received, std::vector<Cardinal> { WM_NULL });
    FWindow.Perform(WM_HELP);
    EXPECT_EQ(FWindow.Received.back(), WM_HELP) << "Perform goes past the hooks";
}

// The one-shot pattern: the hook handles exactly one call and removes itself.
TEST_F(HooksTest, AHookMayRemoveItselfWhileItRuns)
{
    static HHOOK oneShot = 0;
    static Integer calls = 0;
    calls = 0;
    oneShot = SetWindowsHookExW(WH_CALLWNDPROC, [](Integer code, WPARAM w, LPARAM l) -> LRESULT {
        ++calls;
        const LRESULT result = CallNextHookEx(oneShot, code, w, l);
        UnhookWindowsHookEx(oneShot);
        oneShot = 0;
        return result;
    }, 0, GetCurrentThreadId());
    ASSERT_NE(oneShot, 0);

    SendMessage(FWindow.GetHandle(), WM_USER);
    SendMessage(FWindow.GetHandle(), WM_USER);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(HookInstalled(WH_CALLWNDPROC));
    EXPECT_EQ(FWindow.Received.size(), 2u);
}

TEST_F(HooksTest, AHookThatFreesTheTargetWindowStopsTheDelivery)
{
    auto* popup = new TPopupLog(nullptr);
    const HWND handle = popup->GetHandle();
    THookGuard hook(WH_CALLWNDPROC, [&](Integer, WPARAM, LPARAM data) -> LRESULT {
        if (reinterpret_cast<CWPSTRUCT*>(data)->message == WM_ACTIVATE) {
            delete popup;
            popup = nullptr;
        }
        return 0;
    });

    EXPECT_EQ(SendMessage(handle, WM_ACTIVATE, WA_INACTIVE), 0);
    EXPECT_EQ(popup, nullptr);
    EXPECT_FALSE(IsWindow(handle));
}

} // namespace
