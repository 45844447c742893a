#include "platform/ui/WindowPos.h"

#include "platform/ui/Forms.h"

#include "FormsUnitFixture.h"

#include <gtest/gtest.h>

namespace {

class WindowPosTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        FForm = new TForm(Application);
        FForm->Show();
        for (TWinControl*& child : FChildren) {
            child = new TWinControl(FForm);
            child->SetBounds(10, 10, 50, 20);
            child->SetParent(FForm);
        }
    }

    TForm* FForm { nullptr };
    TWinControl* FChildren[2] {};
};

TEST_F(WindowPosTest, FlagsSayWhatIsLeftAlone)
{
    struct TCase {
        const char* Name;
        Cardinal Flags;
        TRect Expected;
    };
    const TCase cases[] = {
        { "move and size", SWP_NOZORDER, Bounds(5, 6, 70, 80) },
        { "size only", SWP_NOZORDER | SWP_NOMOVE, Bounds(10, 10, 70, 80) },
        { "move only", SWP_NOZORDER | SWP_NOSIZE, Bounds(5, 6, 50, 20) },
        { "neither", SWP_NOZORDER | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE, Bounds(10, 10, 50, 20) },
    };
    for (const TCase& c : cases) {
        FChildren[0]->SetBounds(10, 10, 50, 20);
        ASSERT_TRUE(SetWindowPos(FChildren[0]->GetHandle(), 0, 5, 6, 70, 80, c.Flags));
        EXPECT_EQ(FChildren[0]->GetBoundsRect(), c.Expected) << c.Name;
        EXPECT_EQ(FForm->Controls(0), FChildren[0]) << c.Name << ": the z-order is left alone";
    }
    EXPECT_FALSE(SetWindowPos(987654321, 0, 0, 0, 0, 0, SWP_NOZORDER));
}

TEST_F(WindowPosTest, TheZOrderShowingAndHidingFollowTheFlags)
{
    const Cardinal keep = SWP_NOMOVE | SWP_NOSIZE;
    SetWindowPos(FChildren[0]->GetHandle(), HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_EQ(FForm->Controls(FForm->ControlCount() - 1), FChildren[0]);
    SetWindowPos(FChildren[0]->GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_EQ(FForm->Controls(0), FChildren[0]);

    SetWindowPos(FChildren[1]->GetHandle(), 0, 0, 0, 0, 0, keep | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_FALSE(FChildren[1]->GetVisible());
    SetWindowPos(FChildren[1]->GetHandle(), 0, 0, 0, 0, 0, keep | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(FChildren[1]->GetVisible());
}

TEST_F(WindowPosTest, FrameChangedSendsCalcSizeAgain)
{
    Integer calcs = 0;
    bool framed = false;
    TWinControl& child = *FChildren[0];
    const TWndMethod inherited = child.WindowProc;
    child.WindowProc = [&](TMessage& message) {
        inherited(message);
        if (message.Msg != WM_NCCALCSIZE) return;
        ++calcs;
        if (framed) reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0].Top += 5;
    };
    framed = true;
    EXPECT_EQ(child.ClientHeight(), 20) << "nothing asked for the frame yet";
    SetWindowPos(child.GetHandle(), 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(child.ClientHeight(), 15);
    EXPECT_EQ(child.ClientOrigin(), FForm->ClientToScreen(Point(10, 15)));
    child.WindowProc = inherited;
}

} // namespace
