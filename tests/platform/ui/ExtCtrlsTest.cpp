#include "platform/ui/ExtCtrls.h"

#include "platform/ui/Timers.h"

#include "CaseName.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TimerTest : public WindowSystemTest {
protected:
    Cardinal Elapsed() const { return GetTickCount() - FStart; }
    Cardinal FStart { GetTickCount() };
};

TEST_F(TimerTest, ANewTimerRunsEverySecondOnceItHasAHandler)
{
    TTimer timer(nullptr);
    EXPECT_EQ(timer.GetInterval(), 1000u);
    EXPECT_TRUE(timer.GetEnabled());
    std::vector<Cardinal> ticks;
    AdvanceClock(1000);
    timer.SetOnTimer([&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        ticks.push_back(Elapsed());
    });
    AdvanceClock(2500);
    EXPECT_EQ(ticks, (std::vector<Cardinal> { 2000, 3000 })) << "the count starts with the handler";
}

struct TIdleCase {
    const char* Name;
    bool Enabled;
    Cardinal Interval;
};

const TIdleCase kIdleCases[] = {
    { "disabled", false, 100 },
    { "zero interval", true, 0 },
};

class TimerIdle : public TimerTest, public ::testing::WithParamInterface<TIdleCase> {};

TEST_P(TimerIdle, DoesNotFire)
{
    TTimer timer(nullptr);
    Integer ticks = 0;
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    timer.SetEnabled(GetParam().Enabled);
    timer.SetInterval(GetParam().Interval);
    AdvanceClock(1000);
    EXPECT_EQ(ticks, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerIdle, ::testing::ValuesIn(kIdleCases), CaseName());

// The spin buttons' auto-repeat: 200 ms to the first repeat, then every 100 ms,
// the handler disabling the timer and changing the interval at each tick.
TEST_F(TimerTest, AnAutoRepeatSpeedsUpAfterTheFirstTickAndStopsOnRelease)
{
    TTimer repeat(nullptr);
    repeat.SetInterval(200);
    std::vector<Cardinal> steps;
    repeat.SetOnTimer([&](TObject*) {
        repeat.SetEnabled(false);
        repeat.SetInterval(100);
        steps.push_back(Elapsed());
        repeat.SetEnabled(true);
    });

    AdvanceClock(450);
    repeat.SetEnabled(false); // the button is released
    AdvanceClock(1000);

    EXPECT_EQ(steps, (std::vector<Cardinal> { 200, 300, 400 }));
}

TEST_F(TimerTest, ATimerMayFreeItselfFromItsOwnHandler)
{
    auto* timer = new TTimer(nullptr);
    timer->SetInterval(400);
    Integer ticks = 0;
    timer->SetOnTimer([&](TObject* sender) {
        ++ticks;
        delete sender;
    });
    AdvanceClock(2000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, AnOwnedTimerGoesWithItsOwner)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* timer = new TTimer(owner.get());
    Integer ticks = 0;
    timer->SetInterval(100);
    timer->SetOnTimer([&](TObject*) { ++ticks; });
    AdvanceClock(100);
    owner.reset();
    AdvanceClock(500);
    EXPECT_EQ(ticks, 1);
}

} // namespace
