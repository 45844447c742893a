#include "platform/os/SystemMetrics.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

class SystemMetricsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetDisplayMonitors(); }
};

TMonitorInfo Monitor(TRect bounds, bool primary = false)
{
    return TMonitorInfo { bounds, bounds, primary, 96 };
}

struct MetricCase {
    const char* Name;
    Integer Index;
    Integer Expected;
};

void ExpectMetrics(std::initializer_list<MetricCase> cases)
{
    for (const MetricCase& c : cases)
        EXPECT_EQ(GetSystemMetrics(c.Index), c.Expected) << c.Name;
}

TEST_F(SystemMetricsTest, HeadlessDefaultIsOneFullHdMonitor)
{
    ASSERT_EQ(DisplayMonitors().size(), 1u);
    const TMonitorInfo& monitor = DisplayMonitors().front();
    EXPECT_EQ(monitor.BoundsRect, Rect(0, 0, 1920, 1080));
    EXPECT_EQ(monitor.WorkareaRect, monitor.BoundsRect);
    EXPECT_TRUE(monitor.Primary);
    EXPECT_EQ(monitor.PixelsPerInch, 96);

    ExpectMetrics({
        { "SM_CXSCREEN", SM_CXSCREEN, 1920 },
        { "SM_CYSCREEN", SM_CYSCREEN, 1080 },
        { "SM_XVIRTUALSCREEN", SM_XVIRTUALSCREEN, 0 },
        { "SM_YVIRTUALSCREEN", SM_YVIRTUALSCREEN, 0 },
        { "SM_CXVIRTUALSCREEN", SM_CXVIRTUALSCREEN, 1920 },
        { "SM_CYVIRTUALSCREEN", SM_CYVIRTUALSCREEN, 1080 },
        { "SM_CMONITORS", SM_CMONITORS, 1 },
        { "an index without a value", 9999, 0 },
    });
}

TEST_F(SystemMetricsTest, ScrollBarPartsHaveThePlatformsWidthAt96Dpi)
{
    ExpectMetrics({
        { "SM_CXVSCROLL", SM_CXVSCROLL, 17 },
        { "SM_CXHTHUMB", SM_CXHTHUMB, 17 },
    });
}

TEST_F(SystemMetricsTest, VirtualScreenIsTheUnionAndScreenIsThePrimaryMonitor)
{
    // The second monitor stands left of the primary one and higher up.
    SetDisplayMonitors({ Monitor(Bounds(-1280, -200, 1280, 1024)), Monitor(Bounds(0, 0, 1920, 1080), true),
        Monitor(Bounds(1920, 100, 800, 600)) });

    ExpectMetrics({
        { "SM_CXSCREEN", SM_CXSCREEN, 1920 },
        { "SM_CYSCREEN", SM_CYSCREEN, 1080 },
        { "SM_XVIRTUALSCREEN", SM_XVIRTUALSCREEN, -1280 },
        { "SM_YVIRTUALSCREEN", SM_YVIRTUALSCREEN, -200 },
        { "SM_CXVIRTUALSCREEN", SM_CXVIRTUALSCREEN, 1280 + 1920 + 800 },
        { "SM_CYVIRTUALSCREEN", SM_CYVIRTUALSCREEN, 1080 + 200 },
        { "SM_CMONITORS", SM_CMONITORS, 3 },
    });
}

TEST_F(SystemMetricsTest, ExactlyOneMonitorStaysPrimary)
{
    SetDisplayMonitors({ Monitor(Bounds(0, 0, 1024, 768)), Monitor(Bounds(1024, 0, 800, 600)) });
    EXPECT_TRUE(DisplayMonitors()[0].Primary) << "none marked: the first one";
    EXPECT_FALSE(DisplayMonitors()[1].Primary);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);

    SetDisplayMonitors({ Monitor(Bounds(0, 0, 1024, 768)), Monitor(Bounds(1024, 0, 800, 600), true),
        Monitor(Bounds(1824, 0, 640, 480), true) });
    EXPECT_FALSE(DisplayMonitors()[0].Primary);
    EXPECT_TRUE(DisplayMonitors()[1].Primary) << "several marked: the first of them";
    EXPECT_FALSE(DisplayMonitors()[2].Primary);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
}

TEST_F(SystemMetricsTest, EmptyConfigurationIsRefusedAndTheOldOneStays)
{
    SetDisplayMonitors({ Monitor(Bounds(0, 0, 1024, 768), true) });

    EXPECT_THROW(SetDisplayMonitors({}), EInvalidOperation);
    ASSERT_EQ(DisplayMonitors().size(), 1u);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

TEST_F(SystemMetricsTest, ResetRestoresTheHeadlessDefault)
{
    SetDisplayMonitors({ Monitor(Bounds(0, 0, 1024, 768)), Monitor(Bounds(1024, 0, 800, 600)) });

    ResetDisplayMonitors();

    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1920);
}

TEST_F(SystemMetricsTest, MonitorFunctionsFallBackAsTheirFlagsSay)
{
    // Left: a primary monitor; right: a second one that stands lower.
    SetDisplayMonitors({ Monitor(Bounds(0, 0, 1024, 768), true), Monitor(Bounds(1024, 300, 800, 600)) });
    struct TCase {
        const char* Name;
        TPoint Point;
        HMONITOR Null, Primary, Nearest;
    };
    const TCase cases[] = {
        { "on the second", { 1100, 400 }, 2, 2, 2 },
        { "above the second, nearer to it", { 1700, 100 }, 0, 1, 2 },
        { "left of everything", { -50, 100 }, 0, 1, 1 },
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MonitorFromPoint(c.Point, MONITOR_DEFAULTTONULL), c.Null) << c.Name;
        EXPECT_EQ(MonitorFromPoint(c.Point, MONITOR_DEFAULTTOPRIMARY), c.Primary) << c.Name;
        EXPECT_EQ(MonitorFromPoint(c.Point, MONITOR_DEFAULTTONEAREST), c.Nearest) << c.Name;
    }
    EXPECT_EQ(MonitorFromRect(Bounds(1700, 0, 100, 100), MONITOR_DEFAULTTONULL), 0);
    EXPECT_EQ(MonitorFromRect(Bounds(1700, 0, 100, 100), MONITOR_DEFAULTTONEAREST), 2);

    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfoW(1, info));
    EXPECT_EQ(info.rcMonitor, Bounds(0, 0, 1024, 768));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    EXPECT_FALSE(GetMonitorInfoW(0, info));
    EXPECT_FALSE(GetMonitorInfoW(3, info));
}

} // namespace
