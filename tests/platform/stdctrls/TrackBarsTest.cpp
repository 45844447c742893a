#include "platform/stdctrls/TrackBars.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Timers.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TrackBarsTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FBar = Add<TTrackBar>(Bounds(10, 10, 150, 45));
        FBar->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, FBar);
            FChanges.push_back(FBar->GetPosition());
        };
    }

    void Show()
    {
        FForm->Show();
        FBar->SetFocus();
        Application->ProcessMessages();
        FChanges.clear();
    }

    void Key(Word key)
    {
        InjectKeyDown(key);
        InjectKeyUp(key);
        Application->ProcessMessages();
    }

    // The thumb's centre for a position, from where the thumb is drawn.
    TPoint ThumbCentreAt(Integer position)
    {
        const Integer old = FBar->GetPosition();
        const auto handler = FBar->OnChange;
        FBar->OnChange = nullptr;
        FBar->SetPosition(position);
        const TRect thumb = FBar->ThumbRect();
        FBar->SetPosition(old);
        FBar->OnChange = handler;
        return Point((thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2);
    }

    TTrackBar* FBar { nullptr };
    std::vector<Integer> FChanges;
};

TEST_F(TrackBarsTest, PositionIsClampedToTheRangeAndEveryChangeIsReported)
{
    EXPECT_EQ(FBar->GetMin(), 0);
    EXPECT_EQ(FBar->GetMax(), 10);
    FBar->SetPosition(7);
    FBar->SetPosition(25);
    FBar->SetPosition(-4);
    FBar->SetPosition(0);
    EXPECT_EQ(FChanges, (std::vector<Integer> { 7, 10, 0 })) << "no report without a change";

    FBar->SetPosition(8);
    FChanges.clear();
    FBar->SetMax(5);
    EXPECT_EQ(FBar->GetPosition(), 5) << "a narrower range takes the position with it";
    EXPECT_EQ(FChanges, (std::vector<Integer> { 5 }));
    FBar->SetMin(9);
    EXPECT_EQ(FBar->GetMin(), 0) << "a minimum above the maximum is ignored";
    FBar->SetMax(-1);
    EXPECT_EQ(FBar->GetMax(), 5) << "so is a maximum below the minimum";
}

TEST_F(TrackBarsTest, ARangeTurnedAroundIsRefused)
{
    class TOpenTrackBar : public TTrackBar {
    public:
        using TTrackBar::SetParams;
        using TTrackBar::TTrackBar;
    };
    TOpenTrackBar bar(nullptr);
    bar.SetPosition(3);
    EXPECT_THROW(bar.SetParams(3, 10, 2), EInvalidOperation);
    EXPECT_EQ(bar.GetMin(), 0);
    EXPECT_EQ(bar.GetMax(), 10);
    EXPECT_EQ(bar.GetPosition(), 3);
}

TEST_F(TrackBarsTest, KeysMoveByLineAndPageAndToTheEnds)
{
    FBar->SetMax(20);
    FBar->SetLineSize(2);
    FBar->SetPageSize(5);
    Show();
    struct TCase {
        Word Key;
        Integer Expected;
    };
    const TCase cases[] = {
        { VK_RIGHT, 2 }, { VK_DOWN, 4 }, { VK_NEXT, 9 }, { VK_LEFT, 7 }, { VK_UP, 5 },
        { VK_PRIOR, 0 }, { VK_LEFT, 0 }, { VK_END, 20 }, { VK_NEXT, 20 }, { VK_HOME, 0 },
    };
    for (const TCase& c : cases) {
        Key(c.Key);
        EXPECT_EQ(FBar->GetPosition(), c.Expected) << "key " << c.Key;
    }
    EXPECT_EQ(FChanges, (std::vector<Integer> { 2, 4, 9, 7, 5, 0, 20, 0 }));
}

TEST_F(TrackBarsTest, DraggingTheThumbReportsEachPosition)
{
    Show();
    const TPoint start = ThumbCentreAt(0);
    Press(*FBar, start);
    for (Integer position : { 3, 6 }) {
        InjectMouseMove(FBar->ClientToScreen(ThumbCentreAt(position)));
        Application->ProcessMessages();
    }
    Release(*FBar, ThumbCentreAt(6));
    EXPECT_EQ(FChanges, (std::vector<Integer> { 3, 6 }));
    InjectMouseMove(FBar->ClientToScreen(ThumbCentreAt(9)));
    Application->ProcessMessages();
    EXPECT_EQ(FBar->GetPosition(), 6) << "released, the thumb stays";
}

TEST_F(TrackBarsTest, PressingBesideTheThumbPagesTowardThePressWhileHeld)
{
    Show();
    Press(*FBar, ThumbCentreAt(9));
    EXPECT_EQ(FBar->GetPosition(), 2);
    AdvanceClock(100);
    EXPECT_EQ(FBar->GetPosition(), 4);
    AdvanceClock(1000);
    EXPECT_EQ(FBar->GetPosition(), 10) << "the last page passes the press and stops";
    Release(*FBar, ThumbCentreAt(9));
    EXPECT_EQ(FChanges, (std::vector<Integer> { 2, 4, 6, 8, 10 }));
}

TEST_F(TrackBarsTest, TurningTheBarSwapsItsSize)
{
    FBar->SetOrientation(trVertical);
    EXPECT_EQ(FBar->GetWidth(), 45);
    EXPECT_EQ(FBar->GetHeight(), 150);
    Show();
    Key(VK_DOWN);
    EXPECT_EQ(FBar->GetPosition(), 1);
    EXPECT_LT(ThumbCentreAt(0).Y, ThumbCentreAt(10).Y) << "the minimum at the top";
}

TEST_F(TrackBarsTest, PaintsChannelTicksAndThumb)
{
    FBar->SetPosition(5);
    Show();
    const TPaintedView view(*FBar);
    const TRect thumb = FBar->ThumbRect();
    const TRect channel = FBar->ChannelRect();
    EXPECT_EQ(view.At(channel.Left, channel.Top), ColorToRGB(clBtnShadow)) << "a sunken channel";
    EXPECT_EQ(view.At(channel.Left + 2, channel.Top + 1), ColorToRGB(clWindow));
    EXPECT_EQ(view.At((thumb.Left + thumb.Right) / 2, thumb.Top + 5), ColorToRGB(clBtnFace)) << "the thumb's face";
    Integer ticks = 0;
    // Inside the dotted focus frame.
    for (Integer x = 1; x < FBar->ClientWidth() - 1; ++x)
        if (view.At(x, thumb.Bottom + 3) == ColorToRGB(clBtnText)) ++ticks;
    EXPECT_EQ(ticks, 11) << "a tick for every value";

    FBar->SetTickStyle(tsNone);
    const TPaintedView bare(*FBar);
    EXPECT_EQ(bare.Count(Rect(0, thumb.Bottom + 2, FBar->ClientWidth(), thumb.Bottom + 5), clBtnText), 0);
}

} // namespace
