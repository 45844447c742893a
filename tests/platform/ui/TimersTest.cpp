#include "platform/ui/Timers.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Records (timer id, clock offset) for every WM_TIMER the window receives.
class TimersTest : public WindowSystemTest {
protected:
    void SetUp() override
    {
        WindowSystemTest::SetUp();
        FStart = GetTickCount();
        FWindow.OnMessage = [this](TMessage& m) {
            if (m.Msg != WM_TIMER) return;
            FTicks.push_back({ m.WParam, GetTickCount() - FStart });
            if (FOnTick) FOnTick(m.WParam);
        };
    }
    void TearDown() override
    {
        for (std::uintptr_t id : { 1, 2, 3 }) KillTimer(FWindow.GetHandle(), id);
        WindowSystemTest::TearDown();
    }

    using TTicks = std::vector<std::pair<std::uintptr_t, Cardinal>>;
    TPopupLog FWindow { nullptr };
    TTicks FTicks;
    std::function<void(std::uintptr_t)> FOnTick;
    Cardinal FStart { 0 };
};

TEST_F(TimersTest, DueTimersFireInTimeOrderAtTheirOwnMoment)
{
    const HWND window = FWindow.GetHandle();
    ASSERT_EQ(SetTimer(window, 1, 300), 1u);
    ASSERT_EQ(SetTimer(window, 2, 200), 2u);

    AdvanceClock(650);

    // At 600 both are due: the one set first goes first.
    EXPECT_EQ(FTicks, (TTicks { { 2, 200 }, { 1, 300 }, { 2, 400 }, { 1, 600 }, { 2, 600 } }));
    EXPECT_EQ(GetTickCount() - FStart, 650u);
    FTicks.clear();
    AdvanceClock(149);
    EXPECT_TRUE(FTicks.empty());
    AdvanceClock(1);
    EXPECT_EQ(FTicks, (TTicks { { 2, 800 } }));
}

TEST_F(TimersTest, KillingAndResettingTakeEffectAtOnceAlsoFromAHandler)
{
    const HWND window = FWindow.GetHandle();
    SetTimer(window, 1, 100);
    SetTimer(window, 2, 100);
    // Timer 1's first tick stops timer 2 before it fires, and slows itself down.
    FOnTick = [&](std::uintptr_t id) {
        if (id != 1 || FTicks.size() != 1) return;
        KillTimer(window, 2);
        SetTimer(window, 1, 250);
    };

    AdvanceClock(700);

    EXPECT_EQ(FTicks, (TTicks { { 1, 100 }, { 1, 350 }, { 1, 600 } }));
    EXPECT_FALSE(KillTimer(window, 2)) << "already gone";
    EXPECT_TRUE(KillTimer(window, 1));
}

TEST_F(TimersTest, SettingATimerAgainRestartsItsCount)
{
    const HWND window = FWindow.GetHandle();
    SetTimer(window, 1, 100);
    AdvanceClock(90);
    SetTimer(window, 1, 100);
    AdvanceClock(90);
    EXPECT_TRUE(FTicks.empty());
    AdvanceClock(10);
    EXPECT_EQ(FTicks, (TTicks { { 1, 190 } }));
}

TEST_F(TimersTest, ShortIntervalsAreRaisedToTheMinimum)
{
    SetTimer(FWindow.GetHandle(), 1, 0);
    AdvanceClock(25);
    EXPECT_EQ(FTicks, (TTicks { { 1, 10 }, { 1, 20 } }));
}

TEST_F(TimersTest, AWindowTakesItsTimersWithIt)
{
    EXPECT_EQ(SetTimer(0, 1, 100), 0u);
    EXPECT_EQ(SetTimer(987654321, 1, 100), 0u);
    auto* doomed = new TPopupLog(nullptr);
    const HWND handle = doomed->GetHandle();
    Integer ticks = 0;
    doomed->OnMessage = [&](TMessage& m) {
        if (m.Msg == WM_TIMER) ++ticks;
    };
    SetTimer(handle, 1, 100);
    AdvanceClock(100);
    delete doomed;
    AdvanceClock(500);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(KillTimer(handle, 1));
}

} // namespace
