/*
 * Tests TScreenCursorScope, which sets Screen's cursor when made and puts back the previous one
 * when it ends, whether it ends normally, inside a nested scope or through an exception, and does
 * nothing when there is no Screen.
 */
#include "platform/ui/ScreenCursorScope.h"

#include "FormsUnitFixture.h"

#include <stdexcept>

namespace {

using ScreenCursorScopeTest = FormsUnitFixture;

TEST_F(ScreenCursorScopeTest, ShowsItsCursorAndPutsBackThePreviousOne)
{
    Screen->SetCursor(crHandPoint);
    {
        // Made with no argument, the scope shows the hourglass, and GetCursor shows it takes
        // effect at once.
        TScreenCursorScope wait;
        EXPECT_EQ(Screen->GetCursor(), crHourGlass);
        EXPECT_EQ(GetCursor(), Screen->Cursors(crHourGlass)) << "shown at once";
        {
            TScreenCursorScope arrow(crDefault);
            EXPECT_EQ(Screen->GetCursor(), crDefault);
        }
        EXPECT_EQ(Screen->GetCursor(), crHourGlass) << "an inner scope puts back the outer one's";
    }
    EXPECT_EQ(Screen->GetCursor(), crHandPoint);
    EXPECT_EQ(GetCursor(), Screen->Cursors(crHandPoint));
}

TEST_F(ScreenCursorScopeTest, AnExceptionLeavingTheScopeRestoresTheCursor)
{
    EXPECT_THROW(
        {
            TScreenCursorScope wait;
            throw std::runtime_error("handler failed");
        },
        std::runtime_error);
    // The cursor before this scope was crDefault, and the exception must not keep the hourglass.
    EXPECT_EQ(Screen->GetCursor(), crDefault);
}

TEST(ScreenCursorScopeWithoutScreen, DoesNothing)
{
    // A plain TEST without the fixture, so Screen is null here.
    ASSERT_EQ(Screen, nullptr);
    EXPECT_NO_THROW({ TScreenCursorScope wait; });
}

} // namespace
