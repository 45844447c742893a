/*
 * Checks batched window positioning. BeginDeferWindowPos opens a batch, each DeferWindowPos adds a
 * move and returns the handle to use next, and EndDeferWindowPos applies every stored move at once
 * and closes the batch. An unknown batch or window makes DeferWindowPos return 0 and drops the
 * whole batch, while a window destroyed before the end is skipped.
 */
#include "platform/ui/DeferWindowPos.h"

#include "ShownFormFixture.h"

#include <gtest/gtest.h>

namespace {

class DeferWindowPosTest : public ShownFormFixture {};

TEST_F(DeferWindowPosTest, ThePositionsApplyAtTheEndOfTheBatch)
{
    auto* first = Add<TWinControl>(Rect(0, 0, 10, 10));
    auto* second = Add<TWinControl>(Rect(0, 0, 10, 10));
    FForm->Show();
    HDWP batch = BeginDeferWindowPos(2);
    ASSERT_NE(batch, 0u);
    // Worked: left 5, top 6, width 30 and height 20 give the rectangle 5,6 to 35,26 checked below.
    batch = DeferWindowPos(batch, first->GetHandle(), 0, 5, 6, 30, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    // SWP_NOSIZE keeps the 10 x 10 size, so moving to 40,50 gives 40,50 to 50,60.
    batch = DeferWindowPos(batch, second->GetHandle(), 0, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(first->GetBoundsRect(), Rect(0, 0, 10, 10)) << "nothing moves before the end";
    EXPECT_TRUE(EndDeferWindowPos(batch));
    EXPECT_EQ(first->GetBoundsRect(), Rect(5, 6, 35, 26));
    EXPECT_EQ(second->GetBoundsRect(), Rect(40, 50, 50, 60));
    EXPECT_FALSE(EndDeferWindowPos(batch)) << "a batch ends once";
}

TEST_F(DeferWindowPosTest, UnknownBatchesAndWindowsEndTheBatch)
{
    auto* control = Add<TWinControl>(Rect(0, 0, 10, 10));
    FForm->Show();
    // A negative count opens no batch.
    EXPECT_EQ(BeginDeferWindowPos(-1), 0u);
    EXPECT_EQ(DeferWindowPos(12345, control->GetHandle(), 0, 1, 1, 1, 1, 0), 0u);
    HDWP batch = BeginDeferWindowPos(1);
    batch = DeferWindowPos(batch, control->GetHandle(), 0, 7, 7, 10, 10, SWP_NOZORDER);
    // An unknown window returns 0 and also discards the batch, so the later End fails and the
    // control keeps its left of 0.
    EXPECT_EQ(DeferWindowPos(batch, 99999, 0, 1, 1, 1, 1, 0), 0u);
    EXPECT_FALSE(EndDeferWindowPos(batch));
    EXPECT_EQ(control->GetLeft(), 0) << "the batch was dropped unapplied";

    // A window that goes while the batch is open is skipped.
    auto* gone = Add<TWinControl>(Rect(0, 0, 10, 10));
    batch = BeginDeferWindowPos(2);
    batch = DeferWindowPos(batch, gone->GetHandle(), 0, 3, 3, 10, 10, SWP_NOZORDER);
    batch = DeferWindowPos(batch, control->GetHandle(), 0, 8, 9, 10, 10, SWP_NOZORDER);
    // The window is destroyed after its move was queued. End still succeeds and applies the other
    // control's move.
    delete gone;
    EXPECT_TRUE(EndDeferWindowPos(batch));
    EXPECT_EQ(control->GetBoundsRect(), Rect(8, 9, 18, 19));
}

} // namespace
