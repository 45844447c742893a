/*
 * Checks the control style flags that TGraphicControl and TWinControl start with, and what
 * removing one flag does to mouse handling. ShownFormFixture supplies the form, the Press, Release
 * and ClickAt helpers and a log of mouse events. Each case removes one flag, presses and releases
 * the left button, then clicks again, and compares the log and the capture state with the case's
 * expectations.
 */
#include "platform/ui/ControlStyle.h"

#include "ShownFormFixture.h"

#include "CaseName.h"

#include "platform/ui/Focus.h"
#include "platform/ui/GraphicControl.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

TEST(ControlStyleDefaults, AreThePlatformsForEveryControl)
{
    const TControlStyle expected { csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks };
    TGraphicControl graphic(nullptr);
    TWinControl window(nullptr);
    EXPECT_EQ(graphic.GetControlStyle(), expected);
    EXPECT_EQ(window.GetControlStyle(), expected) << "a windowed control adds nothing";
    // A fresh control has no state flags set.
    EXPECT_EQ(window.GetControlState(), TControlState {});
}

// A click, then a second one at once: what each style leaves of them.
struct TStyleCase {
    const char* Name;
    TControlStyleItem Removed;
    bool Captures;
    Log Expected;
};

class StyleGates : public ShownFormFixture, public ::testing::WithParamInterface<TStyleCase> {};

TEST_P(StyleGates, TheMouseBehaviourFollowsTheControlStyle)
{
    const TStyleCase& c = GetParam();
    auto* control = Add<TWinControl>(Rect(10, 10, 110, 60));
    // Only the one flag is taken out; the others keep their defaults.
    control->SetControlStyle(control->GetControlStyle() - TControlStyle { c.Removed });
    LogMouseEvents(*control, "C", FLog);
    FForm->Show();

    Press(*control, { 5, 5 });
    EXPECT_EQ(GetCapture() == control->GetHandle(), c.Captures);
    // csLButtonDown is set by the press whether or not the mouse was captured, and the release
    // clears it.
    EXPECT_TRUE(control->GetControlState().Contains(csLButtonDown));
    Release(*control, { 5, 5 });
    EXPECT_FALSE(control->GetControlState().Contains(csLButtonDown));
    ClickAt(*control, { 5, 5 });

    EXPECT_EQ(FLog, c.Expected);
    // No capture is left after the final release, in any case.
    EXPECT_EQ(GetCapture(), 0);
}

const TStyleCase kStyleCases[] = {
    { "AllDefaults", csOpaque, true, { "C down 5,5", "C click", "C up 5,5", "C dblclick", "C double 5,5", "C up 5,5" } },
    { "NoCapture", csCaptureMouse, false, { "C down 5,5", "C click", "C up 5,5", "C dblclick", "C double 5,5", "C up 5,5" } },
    { "NoClickEvents", csClickEvents, true, { "C down 5,5", "C up 5,5", "C double 5,5", "C up 5,5" } },
    // The second press of a double click is an ordinary one, and clicks again.
    { "NoDoubleClicks", csDoubleClicks, true, { "C down 5,5", "C click", "C up 5,5", "C down 5,5", "C click", "C up 5,5" } },
};

INSTANTIATE_TEST_SUITE_P(Cases, StyleGates, ::testing::ValuesIn(kStyleCases), CaseName());

} // namespace
