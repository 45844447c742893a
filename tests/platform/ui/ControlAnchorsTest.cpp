#include "platform/ui/Controls.h"

#include "FormsUnitFixture.h"

#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

namespace {

class ControlAnchorsTest : public FormsUnitFixture {};

TEST_F(ControlAnchorsTest, AnchoredControlsFollowTheirParentsSize)
{
    struct TCase {
        const char* Name;
        TAnchors Anchors;
        TRect After;
    };
    // A 100 x 50 control at (20, 10) in a parent that grows by 60 x 40.
    const TCase cases[] = {
        { "top left stays", { akLeft, akTop }, Bounds(20, 10, 100, 50) },
        { "right and bottom move", { akRight, akBottom }, Bounds(80, 50, 100, 50) },
        { "all four stretch", { akLeft, akTop, akRight, akBottom }, Bounds(20, 10, 160, 90) },
        { "neither side keeps the centre", {}, Bounds(50, 30, 100, 50) },
    };
    for (const TCase& c : cases) {
        TForm parent(nullptr);
        parent.SetBounds(0, 0, 300, 200);
        auto* control = new TWinControl(&parent);
        control->SetParent(&parent);
        control->SetBounds(20, 10, 100, 50);
        control->SetAnchors(c.Anchors);
        parent.SetBounds(0, 0, 330, 220);
        parent.SetBounds(0, 0, 360, 240);
        EXPECT_EQ(control->GetBoundsRect(), c.After) << c.Name;
        // Shrinking back gives the bounds it started from.
        parent.SetBounds(0, 0, 300, 200);
        EXPECT_EQ(control->GetBoundsRect(), Bounds(20, 10, 100, 50)) << c.Name;
    }
}

TEST_F(ControlAnchorsTest, BoundsSetInCodeBecomeTheNewReference)
{
    TForm parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    auto* control = new TWinControl(&parent);
    control->SetParent(&parent);
    control->SetAnchors({ akRight, akBottom });
    control->SetBounds(200, 150, 80, 30);
    parent.SetBounds(0, 0, 400, 300);
    control->SetBounds(10, 10, 80, 30);
    parent.SetBounds(0, 0, 420, 300);
    EXPECT_EQ(control->GetBoundsRect(), Bounds(30, 10, 80, 30));
}

} // namespace
