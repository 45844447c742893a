#include "platform/ui/Controls.h"

#include "platform/rtl/Exceptions.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A top-level window that counts its CreateParams calls and takes extra styles.
class TTopWindow : public TPopupLog {
public:
    explicit TTopWindow(TComponent* owner) : TPopupLog(owner) {}
    Integer CreateParamsCalls { 0 };
    Cardinal ExtraStyle { 0 };

    using TWinControl::DestroyHandle;

protected:
    void CreateParams(TCreateParams& params) override
    {
        TPopupLog::CreateParams(params);
        params.Style |= ExtraStyle;
        ++CreateParamsCalls;
    }
};

class WinControlTest : public WindowSystemTest {};

TEST_F(WinControlTest, AWindowIsMadeOnDemandWithItsVisibleChildren)
{
    TTopWindow top(nullptr);
    auto* shown = new TMessageLog(nullptr);
    auto* hidden = new TMessageLog(nullptr);
    hidden->SetVisible(false);
    shown->SetParent(&top);
    hidden->SetParent(&top);
    EXPECT_FALSE(top.HandleAllocated());
    EXPECT_FALSE(shown->HandleAllocated());

    const HWND handle = top.GetHandle();

    EXPECT_NE(handle, 0);
    EXPECT_EQ(FindControl(handle), &top);
    EXPECT_TRUE(shown->HandleAllocated());
    EXPECT_EQ(FindControl(shown->GetHandle()), shown);
    EXPECT_FALSE(hidden->HandleAllocated()) << "a hidden child gets its window when it is needed";
    EXPECT_EQ(shown->WindowParams().WndParent, handle);

    hidden->Show();
    EXPECT_TRUE(hidden->HandleAllocated()) << "shown under a parent with a window";
}

TEST_F(WinControlTest, AChildNeedsItsParentsWindowFirst)
{
    TTopWindow top(nullptr);
    auto* panel = new TMessageLog(nullptr);
    auto* inner = new TMessageLog(nullptr);
    panel->SetParent(&top);
    inner->SetParent(panel);

    inner->HandleNeeded();

    EXPECT_TRUE(top.HandleAllocated());
    EXPECT_TRUE(panel->HandleAllocated());
    EXPECT_EQ(inner->WindowParams().WndParent, panel->GetHandle());
}

TEST_F(WinControlTest, AChildWithoutAParentWindowCannotBeMade)
{
    TMessageLog orphan(nullptr);
    orphan.SetName(u"Orphan");
    try {
        orphan.HandleNeeded();
        FAIL() << "expected EInvalidOperation";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), u"Control 'Orphan' has no parent window");
    }
    EXPECT_FALSE(orphan.HandleAllocated());
}

TEST_F(WinControlTest, AFreedWindowsHandleFindsNothingAndIsNeverGivenOutAgain)
{
    auto top = std::make_unique<TTopWindow>(nullptr);
    auto* child = new TMessageLog(nullptr);
    child->SetParent(top.get());
    const HWND topHandle = top->GetHandle();
    const HWND childHandle = child->GetHandle();
    ASSERT_TRUE(PostMessage(childHandle, WM_USER));

    top.reset();

    EXPECT_FALSE(IsWindow(topHandle));
    EXPECT_EQ(FindControl(childHandle), nullptr);
    EXPECT_EQ(SendMessage(childHandle, WM_NCHITTEST), 0);
    TMsg msg;
    EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_REMOVE)) << "messages for a freed window are dropped";
    TTopWindow next(nullptr);
    EXPECT_GT(next.GetHandle(), childHandle);
}

TEST_F(WinControlTest, RecreateWndMakesANewWindowFromFreshParams)
{
    TTopWindow top(nullptr);
    auto* child = new TMessageLog(nullptr);
    child->SetParent(&top);
    top.RecreateWnd();
    EXPECT_FALSE(top.HandleAllocated()) << "nothing to recreate without a window";

    const HWND oldTop = top.GetHandle();
    const HWND oldChild = child->GetHandle();
    top.ExtraStyle = WS_BORDER;
    top.RecreateWnd();

    EXPECT_TRUE(top.Got(CM_RECREATEWND));
    EXPECT_EQ(top.CreateParamsCalls, 2);
    EXPECT_NE(top.GetHandle(), oldTop);
    EXPECT_FALSE(IsWindow(oldTop));
    EXPECT_FALSE(IsWindow(oldChild));
    EXPECT_TRUE(child->HandleAllocated()) << "the visible child comes back with the parent";
    EXPECT_EQ(child->WindowParams().WndParent, top.GetHandle());
    EXPECT_NE(GetWindowLongW(top.GetHandle(), GWL_STYLE) & static_cast<Integer>(WS_BORDER), 0);
}

TEST_F(WinControlTest, MovingToAnotherParentMakesTheWindowThere)
{
    TTopWindow first(nullptr);
    TTopWindow second(nullptr);
    auto* child = new TMessageLog(nullptr);
    child->SetParent(&first);
    const HWND old = child->GetHandle();
    second.HandleNeeded();

    child->SetParent(&second);

    EXPECT_FALSE(IsWindow(old));
    ASSERT_TRUE(child->HandleAllocated());
    EXPECT_EQ(child->WindowParams().WndParent, second.GetHandle());
    EXPECT_EQ(first.ControlCount(), 0);

    child->SetParent(nullptr);
    EXPECT_FALSE(child->HandleAllocated());
    delete child;
}

TEST_F(WinControlTest, WindowFunctionsFollowTheControlsState)
{
    TTopWindow top(nullptr);
    auto* child = new TMessageLog(nullptr);
    child->SetParent(&top);
    child->SetBounds(10, 20, 30, 40);
    top.SetBounds(100, 200, 300, 400);
    const HWND handle = child->GetHandle();

    const Integer style = GetWindowLongW(handle, GWL_STYLE);
    EXPECT_EQ(style & static_cast<Integer>(WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE),
        static_cast<Integer>(WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE));
    EXPECT_TRUE(IsWindowVisible(handle));
    top.Hide();
    EXPECT_FALSE(IsWindowVisible(handle)) << "a hidden parent hides the child";
    EXPECT_NE(GetWindowLongW(handle, GWL_STYLE) & static_cast<Integer>(WS_VISIBLE), 0) << "the child itself is visible";
    child->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(handle));
    EXPECT_NE(GetWindowLongW(handle, GWL_STYLE) & static_cast<Integer>(WS_DISABLED), 0);

    TRect rect;
    ASSERT_TRUE(GetWindowRect(handle, rect));
    EXPECT_EQ(rect, Bounds(110, 220, 30, 40));
    EXPECT_FALSE(GetWindowRect(0, rect));
    EXPECT_FALSE(IsWindowVisible(0));
    EXPECT_EQ(GetWindowLongW(0, GWL_STYLE), 0);
}

TEST_F(WinControlTest, AWindowHearsOfItsMovesAndSizesBeforeOnResize)
{
    TTopWindow top(nullptr);
    std::vector<String> order;
    TPoint moved, sized;
    top.OnMessage = [&](TMessage& m) {
        if (m.Msg == WM_MOVE) order.push_back(u"move");
        if (m.Msg == WM_MOVE) moved = PointFromLParam(m.LParam);
        if (m.Msg == WM_SIZE) order.push_back(u"size");
        if (m.Msg == WM_SIZE) sized = PointFromLParam(m.LParam);
    };
    top.OnResize = [&](TObject*) { order.push_back(u"resize"); };
    top.SetBounds(0, 0, 50, 50);
    EXPECT_EQ(order, std::vector<String> { u"resize" }) << "no window, no messages";

    order.clear();
    top.HandleNeeded();
    top.SetBounds(-30, 5, 60, 50);
    EXPECT_EQ(order, (std::vector<String> { u"move", u"size", u"resize" }));
    EXPECT_EQ(moved, Point(-30, 5)) << "coordinates are signed 16-bit halves";
    EXPECT_EQ(sized, Point(60, 50));

    order.clear();
    top.SetBounds(-30, 5, 60, 50);
    EXPECT_TRUE(order.empty());
}

TEST_F(WinControlTest, BroadcastStopsAtTheFirstChildThatAnswers)
{
    TTopWindow top(nullptr);
    TMessageLog* children[3];
    for (auto*& child : children) {
        child = new TMessageLog(nullptr);
        child->SetParent(&top);
    }
    children[1]->OnMessage = [](TMessage& m) { m.Result = 7; };
    TMessage message { CM_BUTTONPRESSED, 1, 0, 0 };

    top.Broadcast(message);

    EXPECT_EQ(message.Result, 7);
    EXPECT_TRUE(children[0]->Got(CM_BUTTONPRESSED));
    EXPECT_FALSE(children[2]->Got(CM_BUTTONPRESSED));
}

TEST_F(WinControlTest, FreeingAChildFromABroadcastLeavesTheOthersReached)
{
    TTopWindow top(nullptr);
    auto* first = new TMessageLog(nullptr);
    auto* second = new TMessageLog(nullptr);
    first->SetParent(&top);
    second->SetParent(&top);
    first->OnMessage = [first](TMessage&) { delete first; };
    TMessage message { CM_BUTTONPRESSED, 0, 0, 0 };

    top.Broadcast(message);

    EXPECT_EQ(top.ControlCount(), 1);
    EXPECT_TRUE(second->Got(CM_BUTTONPRESSED));
}

TEST_F(WinControlTest, DestroyHandleTakesTheChildWindowsFirst)
{
    TTopWindow top(nullptr);
    auto* child = new TMessageLog(nullptr);
    child->SetParent(&top);
    const HWND childHandle = child->GetHandle();

    top.DestroyHandle();

    EXPECT_FALSE(top.HandleAllocated());
    EXPECT_FALSE(child->HandleAllocated());
    EXPECT_FALSE(IsWindow(childHandle));
}

} // namespace

namespace {

// A pop-up that frees itself from its own click, as a pop-up list does when an item is picked.
TEST_F(WinControlTest, AReleasedWindowGoesWhenTheQueueComesToItsRelease)
{
    bool freed = false;
    struct TWatched : TPopupLog {
        explicit TWatched(bool& freed) : TPopupLog(nullptr), Freed(freed) {}
        ~TWatched() override { Freed = true; }
        bool& Freed;
    };
    auto* popup = new TWatched(freed);
    popup->Show();
    const HWND handle = popup->GetHandle();
    popup->OnMessage = [popup](TMessage& message) {
        if (message.Msg != WM_LBUTTONUP) return;
        popup->Release();
        popup->Release();
        // Still whole while its own handler runs.
        EXPECT_FALSE(popup->GetVisible());
        EXPECT_TRUE(IsWindow(popup->GetHandle()));
        popup->OnMessage = nullptr;
    };
    SendMessage(handle, WM_LBUTTONUP);
    EXPECT_FALSE(freed);

    PumpMessages();
    EXPECT_TRUE(freed);
    EXPECT_FALSE(IsWindow(handle));
}

} // namespace
