/*
 * Checks the message queue using two popup log windows. SendMessage runs the handler at once and
 * returns its result. PostMessage queues messages, and PeekMessage reads them in post order,
 * optionally filtered by window and by message range. The fixture creates both windows before each
 * test and clears their logs, so only the test's own messages are counted. The quit message leaves
 * the queue only after all others, PumpMessages dispatches everything but the quit, and a handler
 * may delete its own window during SendMessage.
 */
#include "platform/ui/MessageQueue.h"

#include "platform/ui/CursorPos.h"
#include "platform/ui/Timers.h"

#include "CaseName.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both windows are fixture members with no owner, so each test gets two fresh windows.
class MessageQueueTest : public WindowSystemTest {
protected:
    void SetUp() override
    {
        WindowSystemTest::SetUp();
        // Making a window sends WM_NCCALCSIZE: the logs start after it.
        FFirst.GetHandle();
        FSecond.GetHandle();
        // Clearing only after both windows exist leaves each log empty at the start of every test,
        // so checks on Received see only the test's own messages.
        FFirst.Received.clear();
        FSecond.Received.clear();
    }

    TPopupLog FFirst { nullptr };
    TPopupLog FSecond { nullptr };
};

TEST_F(MessageQueueTest, SendMessageAnswersTheHandlersResultAtOnce)
{
    // The handler adds the two parameters: 40 + 2 gives the 42 that SendMessage must return.
    FFirst.OnMessage = [](TMessage& m) { m.Result = static_cast<LRESULT>(m.WParam + static_cast<WPARAM>(m.LParam)); };
    EXPECT_EQ(SendMessage(FFirst.GetHandle(), WM_USER, 40, 2), 42);
    // A null handle and a handle of no window both answer 0.
    EXPECT_EQ(SendMessage(0, WM_USER, 40, 2), 0);
    EXPECT_EQ(SendMessage(987654321, WM_USER), 0);
    TMsg msg;
    EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_NOREMOVE)) << "a sent message does not pass the queue";
}

TEST_F(MessageQueueTest, PostedMessagesWaitAndComeOutInOrder)
{
    const HWND first = FFirst.GetHandle();
    const HWND second = FSecond.GetHandle();
    // The cursor stays at 5,6 through the test, so each queued message's pt must be that point.
    SetCursorPos(5, 6);
    ASSERT_TRUE(PostMessage(first, WM_USER + 1, 7, 8));
    ASSERT_TRUE(PostMessage(second, WM_USER + 2));
    ASSERT_TRUE(PostMessage(first, WM_USER + 3));
    // Posting to a handle of no window is refused, so the queue still holds exactly three
    // messages.
    EXPECT_FALSE(PostMessage(987654321, WM_USER));
    // Posting does not dispatch: the log stays empty until DispatchMessage.
    EXPECT_TRUE(FFirst.Received.empty());

    TMsg msg;
    // PM_NOREMOVE only looks, so the next, removing call reads the same WM_USER + 1 again.
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, first);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(msg.lParam, 8);
    EXPECT_EQ(msg.pt, Point(5, 6));
    // The test clock is not advanced, so the message's time equals the current tick count.
    EXPECT_EQ(msg.time, GetTickCount());
    DispatchMessage(msg);
    EXPECT_EQ(FFirst.Received, std::vector<Cardinal> { WM_USER + 1 });
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3);
    // After three removals the queue is empty.
    EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
}

// One PeekMessage filter: a window, a message range First..Last where 0, 0 means any number, and
// the numbers expected out in queue order.
struct TFilterCase {
    const char* Name;
    bool ForSecond;   // filter on the second window's handle (else any)
    Cardinal First, Last;
    std::vector<Cardinal> Expected; // what comes out, in order
};

// Queue: first WM_MOUSEMOVE, second WM_LBUTTONDOWN, first WM_KEYDOWN, second WM_MOUSEMOVE.
const TFilterCase kFilterCases[] = {
    { "everything", false, 0, 0, { WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_KEYDOWN, WM_MOUSEMOVE } },
    { "one window", true, 0, 0, { WM_LBUTTONDOWN, WM_MOUSEMOVE } },
    { "one number", false, WM_MOUSEMOVE, WM_MOUSEMOVE, { WM_MOUSEMOVE, WM_MOUSEMOVE } },
    { "a range", false, WM_KEYDOWN, WM_MOUSEMOVE, { WM_MOUSEMOVE, WM_KEYDOWN, WM_MOUSEMOVE } },
    { "window and number", true, WM_MOUSEMOVE, WM_MOUSEMOVE, { WM_MOUSEMOVE } },
    { "nothing matches", false, WM_TIMER, WM_TIMER, {} },
};

class PeekMessageFilters : public MessageQueueTest, public ::testing::WithParamInterface<TFilterCase> {};

TEST_P(PeekMessageFilters, TakeOnlyTheMatchingMessagesAndLeaveTheRest)
{
    const TFilterCase& c = GetParam();
    const HWND first = FFirst.GetHandle();
    const HWND second = FSecond.GetHandle();
    PostMessage(first, WM_MOUSEMOVE);
    PostMessage(second, WM_LBUTTONDOWN);
    PostMessage(first, WM_KEYDOWN);
    PostMessage(second, WM_MOUSEMOVE);

    std::vector<Cardinal> taken;
    TMsg msg;
    while (PeekMessage(msg, c.ForSecond ? second : 0, c.First, c.Last, PM_REMOVE)) taken.push_back(msg.message);
    // The whole queue is drained with one filter, so Expected lists every match. For "a range",
    // WM_KEYDOWN..WM_MOUSEMOVE leaves WM_LBUTTONDOWN queued, because its number lies just above
    // WM_MOUSEMOVE.
    EXPECT_EQ(taken, c.Expected);

    Integer left = 0;
    while (PeekMessage(msg, 0, 0, 0, PM_REMOVE)) ++left;
    // The unfiltered drain must find exactly what the filter left: 4 posted minus those taken,
    // e.g. 2 for "one window".
    EXPECT_EQ(left, 4 - static_cast<Integer>(c.Expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PeekMessageFilters, ::testing::ValuesIn(kFilterCases), CaseName());

TEST_F(MessageQueueTest, QuitComesOnlyAfterEveryOtherMessage)
{
    // Quit is requested before the window message is posted, yet it comes out last.
    PostQuitMessage(3);
    PostMessage(FFirst.GetHandle(), WM_USER);
    TMsg msg;
    EXPECT_FALSE(PeekMessage(msg, FFirst.GetHandle(), WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "quit is for the thread";
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    // The quit message carries the exit code given to PostQuitMessage in wParam.
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, PumpMessagesDispatchesAllButLeavesTheQuitRequest)
{
    PostMessage(FFirst.GetHandle(), WM_USER);
    PostQuitMessage(0);
    // Queue order: WM_USER to the first window, then quit, then WM_USER + 1 to the second.
    PostMessage(FSecond.GetHandle(), WM_USER + 1);
    // A handler's own posting is handled in the same pump.
    FSecond.OnMessage = [this](TMessage& m) {
        // Posted while the pump runs; the first window's log shows it was still dispatched before
        // PumpMessages returned.
        if (m.Msg == WM_USER + 1) PostMessage(FFirst.GetHandle(), WM_USER + 2);
    };

    PumpMessages();

    EXPECT_EQ(FFirst.Received, (std::vector<Cardinal> { WM_USER, WM_USER + 2 }));
    TMsg msg;
    ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
    // The quit request stays in the queue for the caller's own loop to find.
    EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(MessageQueueTest, AHandlerCanFreeItsOwnWindow)
{
    // Made on the heap because the handler deletes it; the test never deletes it itself.
    auto* doomed = new TPopupLog(nullptr);
    // Kept in a local because the object is gone after the send, while IsWindow still needs the
    // handle.
    const HWND handle = doomed->GetHandle();
    bool afterwards = false;
    doomed->OnMessage = [&](TMessage& m) {
        delete doomed;
        m.Result = 5; // the message record is the caller's, not the window's
        afterwards = true;
    };
    // SendMessage returns the Result set after the delete, so the answer does not need the window
    // object to survive its handler.
    EXPECT_EQ(SendMessage(handle, WM_USER), 5);
    EXPECT_TRUE(afterwards);
    // Deleting the object destroys its window, so the handle no longer names a window.
    EXPECT_FALSE(IsWindow(handle));
}

} // namespace
