/*
 * Shows a form with one control carrying a marked-up hint, moves the injected mouse over the
 * control and lets the hint pause pass on the test clock, then checks the application's hint
 * window. The window must be the mark-up class the fixture installs, its caption must hold the
 * hint's short part with its codes, painting must write the text with the codes stripped, and the
 * composed screen must have pixels other than the info background inside its border. The fixture
 * saves the global hint text hook in SetUp and restores it in TearDown, so the hook set here does
 * not reach later tests.
 */
#include "controls/base/QNHint.h"

#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/Timers.h"
#include "tools/text/TextHook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The program's hint window on a shown form, reached by moving the mouse.
class QNHintScreenTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        // HintTextHook is global, so the value saved here is what TearDown puts back.
        FSavedHook = HintTextHook;
        HintTextHook = DefaultTextHook;
        // This must run before any hint shows, so that the hint window the application makes is a
        // TQNHintWindow, as the test asserts.
        Application->SetHintWindowClass(&TQNHintWindow::ClassInfo());
    }

    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the hook is restored before the base
        // fixture tears the form down.
        HintTextHook = FSavedHook;
        ShownFormFixture::TearDown();
    }

    THintTextHookProc FSavedHook;
};

// Pixels of the screen inside Rect that are not Background.
Integer PixelsOtherThan(const TSurface& screen, const TRect& rect, TColor background)
{
    // The rect is half-open, so Right and Bottom are not counted. The background is turned into
    // RGB for each comparison, so a system colour such as clInfoBk matches the pixel actually
    // drawn.
    Integer count = 0;
    for (Integer y = rect.Top; y < rect.Bottom; ++y)
        for (Integer x = rect.Left; x < rect.Right; ++x)
            if (screen.Pixel(x, y) != ColorToRGB(background)) ++count;
    return count;
}

TEST_F(QNHintScreenTest, AMarkedUpHintIsDrawnInTheHintWindowOnTheScreen)
{
    auto* diameter = Add<TWinControl>(Rect(10, 10, 110, 40));
    // Only the part before '|' is expected in the window, and it is checked as the caption below.
    diameter->Hint = u"!BŚrednica!b przewodu|Podaj średnicę w milimetrach";
    diameter->SetShowHint(true);
    FForm->SetCaption(u"Przewód");
    FForm->Show();

    InjectMouseMove(diameter->ClientToScreen({ 50, 15 }));
    Application->ProcessMessages();
    // The hint appears only after the hint pause, so advancing the test clock by exactly that
    // pause fires it without real waiting.
    AdvanceClock(Application->GetHintPause());

    THintWindow* window = Application->HintWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->GetVisible());
    EXPECT_TRUE(window->Is<TQNHintWindow>());
    EXPECT_EQ(window->GetCaption(), u"!BŚrednica!b przewodu");

    // The codes are applied, never shown.
    TCanvasRecorder recorder(window->Canvas());
    window->Repaint();
    EXPECT_EQ(recorder.DrawnText(), u"Średnica przewodu");

    const std::unique_ptr<TSurface> screen = ComposeScreen();
    TRect inside = window->GetBoundsRect();
    // Moving each side in by 3 leaves out the window's border, so only the filled inside is
    // counted.
    inside.Left += 3;
    inside.Top += 3;
    inside.Right -= 3;
    inside.Bottom -= 3;
    EXPECT_GT(PixelsOtherThan(*screen, inside, clInfoBk), 0) << "the text is drawn on the info colour";

    const std::filesystem::path file = TestOutputFile("markup-hint.png");
    // The screen image is written as a file for a person to inspect, and the test then checks that
    // the file exists.
    WriteScreenPng(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
