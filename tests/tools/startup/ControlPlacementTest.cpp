/*
 * Tests how SaveFormPlacement and RestoreFormPlacement keep a form's bounds and window state in
 * the user store under ControlSize and the form's name. It also tests how a restore clamps the
 * saved rectangle to the form's constraints and to the monitors. Each test starts with a fresh
 * fixture, a form F_Test centred at 640 x 480, and the headless single monitor. The clamp tests
 * write the stored values directly through SaveBounds, so damaged or off-screen rectangles can be
 * fed in.
 */
#include "tools/startup/ControlPlacement.h"

#include "ProgramFixture.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Forms.h"
#include "tools/startup/SettingsStores.h"
#include "tools/startup/Startup.h"

#include <memory>
#include <utility>

namespace {

class ControlPlacementTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitApplication(false);
        FForm = MakeForm();
    }

    void TearDown() override
    {
        // The form is released first, while the fixture's units are still initialised.
        FForm.reset();
        ResetDisplayMonitors();
        ProgramFixture::TearDown();
    }

    static std::unique_ptr<TForm> MakeForm()
    {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetName(u"F_Test");
        // Screen-centre positioning lets the tests see whether a restore switched the form to
        // poDesigned.
        form->SetPosition(poScreenCenter);
        form->SetBounds(100, 80, 640, 480);
        return form;
    }

    // The values a save of Saved leaves in the user store.
    static void SaveBounds(const TRect& saved)
    {
        // Width and Height are stored rather than Right and Bottom, so a rectangle of negative
        // size writes negative or zero values, which the damaged-size rows rely on.
        const String section = u"ControlSize\\F_Test";
        WriteSettingInteger(saved.Left, section, u"Left", UserStore);
        WriteSettingInteger(saved.Top, section, u"Top", UserStore);
        WriteSettingInteger(saved.Width(), section, u"Width", UserStore);
        WriteSettingInteger(saved.Height(), section, u"Height", UserStore);
    }

    static TRect BoundsOf(const TControl& control)
    {
        return Bounds(control.GetLeft(), control.GetTop(), control.GetWidth(), control.GetHeight());
    }

    std::unique_ptr<TForm> FForm;
};

TEST_F(ControlPlacementTest, FirstRunLeavesTheFormAlone)
{
    RestoreFormPlacement(FForm.get(), UserStore);
    EXPECT_EQ(BoundsOf(*FForm), Bounds(100, 80, 640, 480));
    EXPECT_EQ(FForm->GetWindowState(), wsNormal);
    EXPECT_EQ(FForm->GetPosition(), poScreenCenter);
}

TEST_F(ControlPlacementTest, RoundTripRestoresTheBounds)
{
    FForm->SetBounds(12, 34, 800, 600);
    SaveFormPlacement(FForm.get(), UserStore);

    auto restored = MakeForm();
    RestoreFormPlacement(restored.get(), UserStore);
    EXPECT_EQ(BoundsOf(*restored), Bounds(12, 34, 800, 600));
    EXPECT_EQ(restored->GetWindowState(), wsNormal);
    // Applying saved bounds also sets poDesigned; the first-run test shows that nothing changes
    // when nothing was saved.
    EXPECT_EQ(restored->GetPosition(), poDesigned);
}

TEST_F(ControlPlacementTest, MaximisedSaveKeepsTheEarlierBounds)
{
    FForm->SetBounds(10, 20, 300, 200);
    SaveFormPlacement(FForm.get(), UserStore);
    FForm->SetBounds(50, 60, 700, 500);
    FForm->SetWindowState(wsMaximized);
    // Because this second save happens while maximised, the stored Left and Width stay those of
    // the first save and only the Maximized flag is added.
    SaveFormPlacement(FForm.get(), UserStore);

    EXPECT_EQ(ReadSettingInteger(u"ControlSize\\F_Test", u"Left", UserStore, 0), 10);
    EXPECT_EQ(ReadSettingInteger(u"ControlSize\\F_Test", u"Width", UserStore, 0), 300);
    EXPECT_TRUE(ReadSettingBool(u"ControlSize\\F_Test", u"Maximized", UserStore, false));

    auto restored = MakeForm();
    RestoreFormPlacement(restored.get(), UserStore);
    // The maximised state comes back with the left and top of the last normal save, 10 and 20.
    EXPECT_EQ(restored->GetWindowState(), wsMaximized);
    EXPECT_EQ(restored->GetLeft(), 10);
    EXPECT_EQ(restored->GetTop(), 20);
    EXPECT_EQ(restored->GetWidth(), 640) << "size untouched while not normal";
}

// Off the screen, a minimised form comes back onto it too.
TEST_F(ControlPlacementTest, MinimisedRestoresPositionOnly)
{
    // In both rows the designed 640 x 480 size is kept; only the position is restored or pulled
    // onto the screen.
    const std::pair<TRect, TPoint> cases[] = {
        { Bounds(30, 40, 500, 400), Point(30, 40) },
        { Bounds(-5000, -3000, 500, 400), Point(0, 0) },
    };
    for (const auto& [saved, expected] : cases) {
        // Each pass returns to normal before setting the bounds, so they are applied to the normal
        // window before it is minimised for the save.
        FForm->SetWindowState(wsNormal);
        FForm->SetBoundsRect(saved);
        FForm->SetWindowState(wsMinimized);
        SaveFormPlacement(FForm.get(), UserStore);

        auto restored = MakeForm();
        RestoreFormPlacement(restored.get(), UserStore);
        EXPECT_EQ(restored->GetWindowState(), wsMinimized);
        EXPECT_EQ(BoundsOf(*restored), Bounds(expected.X, expected.Y, 640, 480));
    }
}

TEST_F(ControlPlacementTest, WithoutSizeMovesOnly)
{
    FForm->SetBounds(5, 6, 900, 700);
    SaveFormPlacement(FForm.get(), UserStore);

    auto restored = MakeForm();
    // With false as the second argument, only the saved left and top, 5 and 6, are applied, and
    // the saved 900 x 700 is ignored.
    RestoreFormPlacementEx(restored.get(), false, UserStore);
    EXPECT_EQ(BoundsOf(*restored), Bounds(5, 6, 640, 480));
}

// One clamp row: the raw saved rectangle, the MinHeight and MaxWidth set before the restore (0
// leaves that constraint off), and the bounds the restore must give.
struct ClampCase {
    const char* Name;
    TRect Saved;
    Integer MinHeight;
    Integer MaxWidth;
    TRect Expected;
};

// The headless desktop is one monitor of 1920 x 1080.
const ClampCase kClampCases[] = {
    { "width beyond the desktop is cut", Bounds(0, 0, 2500, 400), 0, 0, Bounds(0, 0, 1920, 400) },
    { "height below MinHeight is raised", Bounds(0, 0, 400, 100), 300, 0, Bounds(0, 0, 400, 300) },
    { "width above MaxWidth is cut", Bounds(0, 0, 900, 400), 0, 700, Bounds(0, 0, 700, 400) },
    { "position past the right edge pulled back", Bounds(2000, 50, 400, 300), 0, 0, Bounds(1520, 50, 400, 300) },
    { "position past the lower edge pulled back", Bounds(50, 1200, 400, 300), 0, 0, Bounds(50, 780, 400, 300) },
    { "partly visible position kept", Bounds(1800, 1000, 400, 300), 0, 0, Bounds(1800, 1000, 400, 300) },
    { "left part off the screen kept", Bounds(-300, 20, 400, 300), 0, 0, Bounds(-300, 20, 400, 300) },
    // A form whose caption bar is on no monitor comes whole onto the screen.
    { "far off the screen", Bounds(-5000, -3000, 400, 300), 0, 0, Bounds(0, 0, 400, 300) },
    { "just beyond the right edge", Bounds(1920, 50, 400, 300), 0, 0, Bounds(1520, 50, 400, 300) },
    { "two by two pixels visible", Bounds(1918, 1078, 400, 300), 0, 0, Bounds(1520, 780, 400, 300) },
    { "caption above the screen", Bounds(-50, -20, 400, 300), 0, 0, Bounds(0, 0, 400, 300) },
    { "caption below the screen", Bounds(300, 1065, 400, 300), 0, 0, Bounds(300, 780, 400, 300) },
    { "too little of the caption on the left", Bounds(-350, 20, 400, 300), 0, 0, Bounds(0, 20, 400, 300) },
    // Damaged sizes: the form keeps its own, and its constraints hold.
    { "no size at all", Bounds(10, 10, -50, 0), 0, 0, Bounds(10, 10, 640, 480) },
    { "no size, below MinHeight", Bounds(10, 10, 0, -1), 500, 0, Bounds(10, 10, 640, 500) },
};

TEST_F(ControlPlacementTest, RestoreClampsToConstraintsAndDesktop)
{
    // Each row rewrites all four stored values, so no row depends on the one before. For example,
    // a left of 2000 with width 400 is pulled back to 1920 - 400 = 1520, and a top of 1200 with
    // height 300 goes to 1080 - 300 = 780.
    for (const ClampCase& c : kClampCases) {
        SaveBounds(c.Saved);

        auto form = MakeForm();
        form->Constraints().SetMinHeight(c.MinHeight);
        form->Constraints().SetMaxWidth(c.MaxWidth);
        // At left -300 a 400-wide form still shows 100 pixels of its caption and stays put. At
        // -350 only 50 show, so it moves to 0.
        RestoreFormPlacement(form.get(), UserStore);
        EXPECT_EQ(BoundsOf(*form), c.Expected) << c.Name;
    }
}

// The monitors of the saved session are not all there any more, or a task bar
// covers the screen's edge.
TEST_F(ControlPlacementTest, AFormOnNoMonitorComesOntoTheNearestOne)
{
    struct TCase {
        const char* Name;
        bool TwoMonitors; // else the one monitor of 1920 x 1080
        TRect Saved;
        TRect Expected;
    };
    const TCase cases[] = {
        { "was on a removed left monitor", false, Bounds(-1500, 100, 600, 400), Bounds(0, 100, 600, 400) },
        { "was on a removed right monitor", false, Bounds(2500, 100, 600, 400), Bounds(1320, 100, 600, 400) },
        { "caption under the task bar", true, Bounds(200, 1030, 600, 400), Bounds(200, 640, 600, 400) },
        { "on the second monitor's work area", true, Bounds(1950, 900, 600, 400), Bounds(1950, 900, 600, 400) },
        { "below the second monitor", true, Bounds(2100, 1200, 600, 400), Bounds(2100, 680, 600, 400) },
        { "larger than the work area", true, Bounds(-900, -900, 2500, 1500), Bounds(0, 0, 2500, 1080) },
    };
    for (const TCase& c : cases) {
        // The pair is a 1920 x 1080 primary whose work area ends at 1040, beside a 1280 x 1024
        // monitor starting at x 1920.
        if (c.TwoMonitors)
            SetDisplayMonitors({
                { Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040), true, 96 },
                { Bounds(1920, 0, 1280, 1024), Bounds(1920, 0, 1280, 1024), false, 96 },
            });
        else
            ResetDisplayMonitors();
        // On one monitor a left of 2500 with width 600 becomes 1920 - 600 = 1320. Under the task
        // bar a top of 1030 with height 400 becomes 1040 - 400 = 640. A 2500-wide form fits the
        // 3200-pixel-wide pair and keeps its width, but its height is cut to 1080.
        SaveBounds(c.Saved);
        auto form = MakeForm();
        RestoreFormPlacement(form.get(), UserStore);
        EXPECT_EQ(BoundsOf(*form), c.Expected) << c.Name;
    }
}

TEST_F(ControlPlacementTest, VirtualDesktopSpansAllMonitors)
{
    SetDisplayMonitors({
        { Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040), true, 96 },
        { Bounds(1920, 0, 1280, 1024), Bounds(1920, 0, 1280, 1024), false, 96 },
    });
    FForm->SetBounds(2500, 100, 600, 400);
    SaveFormPlacement(FForm.get(), UserStore);

    auto restored = MakeForm();
    RestoreFormPlacement(restored.get(), UserStore);
    // With both monitors present x 2500 lies on the second one, so the bounds come back unchanged
    // rather than moved to 1320.
    EXPECT_EQ(BoundsOf(*restored), Bounds(2500, 100, 600, 400));
}

} // namespace
