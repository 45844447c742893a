/*
 * Tests TTrackBar and the TTrackBarWindow under it on a shown form. The tests cover the window's
 * TBM_ messages, properties handed to each new window and kept when a style change recreates it,
 * clamping of range and position, keys, thumb drags and held presses with their scroll
 * notifications, custom-draw stages, painting of channel, ticks, selection and thumb, and the
 * position tip. The fixture's SetUp adds a 150 by 45 bar and records each OnChange position in
 * FChanges. It also wraps WindowProc to log every CN_HSCROLL or CN_VSCROLL as the code's name and
 * the window's position at that moment. Show focuses the bar and empties both records.
 */
#include "platform/stdctrls/TrackBars.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Timers.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

// Opens the protected members the tests reach for.
class TOpenTrackBar : public TTrackBar {
public:
    using TTrackBar::SetParams;
    using TTrackBar::TTrackBar;
};

// A code indexes the table, so codes 0 to 8 get a name and any other code gives "?".
std::string CodeName(Word code)
{
    static const char* const kNames[] = { "lineup", "linedown", "pageup", "pagedown", "thumbposition",
        "thumbtrack", "top", "bottom", "endtrack" };
    return code < std::size(kNames) ? kNames[code] : "?";
}

class TrackBarsTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FBar = Add<TOpenTrackBar>(Bounds(10, 10, 150, 45));
        // Every OnChange must come from this bar. It records the position the control reports at
        // that moment, so repeats of one position appear repeatedly.
        FBar->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, FBar);
            FChanges.push_back(FBar->GetPosition());
        };
        // The scroll notifications, as "code position" in the order they came.
        const TWndMethod old = FBar->WindowProc;
        // The log entry is made before the previous handler runs, so its position is the window's
        // when the notification arrives. The message is then passed on unchanged.
        FBar->WindowProc = [this, old](TMessage& message) {
            if (message.Msg == CN_HSCROLL || message.Msg == CN_VSCROLL)
                FLog.push_back(CodeName(LOWORD(message.WParam)) + " " + std::to_string(Window(TBM_GETPOS)));
            old(message);
        };
    }

    void Show()
    {
        FForm->Show();
        // Focus lets injected keys reach the bar. Pending messages from showing are processed
        // before the records are cleared, so each test starts with no changes and no
        // notifications.
        FBar->SetFocus();
        Application->ProcessMessages();
        FChanges.clear();
        FLog.clear();
    }

    LRESULT Window(Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        // Asks the bar's window directly by message, which lets tests compare the window's state
        // with the control's properties.
        return SendMessage(FBar->GetHandle(), msg, wParam, lParam);
    }

    // A key down and up, then processing, so the bar has handled the whole key press before Key
    // returns.
    void Key(Word key)
    {
        InjectKeyDown(key);
        InjectKeyUp(key);
        Application->ProcessMessages();
    }

    // The thumb's centre for a position, from where the window puts the thumb.
    TPoint ThumbCentreAt(Integer position)
    {
        // The window is moved to the position just long enough to read ThumbRect, then put back.
        // The drag test's FChanges show that these round trips report no change.
        const Integer old = static_cast<Integer>(Window(TBM_GETPOS));
        Window(TBM_SETPOS, 0, position);
        const TRect thumb = FBar->ThumbRect();
        Window(TBM_SETPOS, 0, old);
        return Point((thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2);
    }

    TOpenTrackBar* FBar { nullptr };
    std::vector<Integer> FChanges;
};

// --- The window ------------------------------------------------------------------

struct TWindowState {
    // Read in this order by the message test. The defaulted == lets one EXPECT_EQ compare all
    // seven values.
    LRESULT Position, Min, Max, LineSize, PageSize, SelStart, SelEnd;
    bool operator==(const TWindowState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TWindowState& s)
{
    return out << "pos " << s.Position << " range " << s.Min << ".." << s.Max << " line " << s.LineSize << " page "
               << s.PageSize << " sel " << s.SelStart << ".." << s.SelEnd;
}

struct TMessageCase {
    const char* Name;
    Cardinal Msg;
    WPARAM WParam;
    LPARAM LParam;
    TWindowState Expected;
};

// Each message on a window at range 0..100, position 50, selection 0..0.
const TMessageCase kMessageCases[] = {
    { "position", TBM_SETPOS, 1, 70, { 70, 0, 100, 1, 20, 0, 0 } },
    { "position below the range", TBM_SETPOS, 1, -5, { 0, 0, 100, 1, 20, 0, 0 } },
    { "position above the range", TBM_SETPOS, 1, 500, { 100, 0, 100, 1, 20, 0, 0 } },
    { "minimum past the position", TBM_SETRANGEMIN, 1, 60, { 60, 60, 100, 1, 20, 0, 0 } },
    { "maximum below the position", TBM_SETRANGEMAX, 1, 30, { 30, 0, 30, 1, 20, 0, 0 } },
    { "range in one message", TBM_SETRANGE, 1, MAKELPARAM(-10, 40), { 40, -10, 40, 1, 20, 0, 0 } },
    { "line size", TBM_SETLINESIZE, 0, 7, { 50, 0, 100, 7, 20, 0, 0 } },
    { "page size", TBM_SETPAGESIZE, 0, 33, { 50, 0, 100, 1, 33, 0, 0 } },
    { "selection in one message", TBM_SETSEL, 1, MAKELPARAM(10, 20), { 50, 0, 100, 1, 20, 10, 20 } },
    { "selection start", TBM_SETSELSTART, 1, 40000, { 50, 0, 100, 1, 20, 40000, 0 } },
    { "selection end", TBM_SETSELEND, 1, 40000, { 50, 0, 100, 1, 20, 0, 40000 } },
};

class TrackBarWindowMessages : public TrackBarsTest, public ::testing::WithParamInterface<TMessageCase> {};

TEST_P(TrackBarWindowMessages, ChangeTheWindowsStateAndNoOther)
{
    const TMessageCase& c = GetParam();
    // The bare window, without a TTrackBar, gets a parent so it can have a handle. It is
    // unparented before it leaves scope.
    TTrackBarWindow window(nullptr);
    window.SetParent(FForm);
    const HWND handle = window.GetHandle();
    SendMessage(handle, TBM_SETPOS, 0, 50);
    SendMessage(handle, c.Msg, c.WParam, c.LParam);
    const auto ask = [&](Cardinal msg) { return SendMessage(handle, msg); };
    const TWindowState state { ask(TBM_GETPOS), ask(TBM_GETRANGEMIN), ask(TBM_GETRANGEMAX), ask(TBM_GETLINESIZE),
        ask(TBM_GETPAGESIZE), ask(TBM_GETSELSTART), ask(TBM_GETSELEND) };
    EXPECT_EQ(state, c.Expected) << c.Name;
    window.SetParent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackBarWindowMessages, ::testing::ValuesIn(kMessageCases),
    [](const auto& info) {
        std::string name = info.param.Name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(TrackBarsTest, TheControlHandsItsPropertiesToANewWindow)
{
    // Everything is set before Show and read back from the window afterward. The maximum is set
    // first, so 120 fits the range when the position is set.
    FBar->SetMax(200);
    FBar->SetMin(-20);
    FBar->SetPosition(120);
    FBar->SetLineSize(3);
    FBar->SetPageSize(25);
    FBar->SetThumbLength(16);
    FBar->SetSelStart(5);
    FBar->SetSelEnd(60);
    Show();
    EXPECT_EQ(Window(TBM_GETRANGEMIN), -20);
    EXPECT_EQ(Window(TBM_GETRANGEMAX), 200);
    EXPECT_EQ(Window(TBM_GETPOS), 120);
    EXPECT_EQ(Window(TBM_GETLINESIZE), 3);
    EXPECT_EQ(Window(TBM_GETPAGESIZE), 25);
    EXPECT_EQ(Window(TBM_GETTHUMBLENGTH), 16);
    EXPECT_EQ(Window(TBM_GETSELSTART), 5);
    EXPECT_EQ(Window(TBM_GETSELEND), 60);

    FBar->SetSelStart(40000);
    FBar->SetSelEnd(50000);
    EXPECT_EQ(Window(TBM_GETSELSTART), 40000) << "ends past 16 bits go in two messages";
    EXPECT_EQ(Window(TBM_GETSELEND), 50000);
    FBar->SetSelStart(0);
    FBar->SetSelEnd(0);
    EXPECT_EQ(Window(TBM_GETSELEND), 0) << "both 0 clear the selection";
    EXPECT_TRUE(FChanges.empty()) << "a property set in code is no scroll";
}

// --- Styles and recreation -------------------------------------------------------

struct TStyleCase {
    // Apply changes one property. Afterward every Present bit must be set and every Absent bit
    // clear in WindowParams' style.
    const char* Name;
    void (*Apply)(TTrackBar&);
    Cardinal Present;
    Cardinal Absent;
};

// By default the bar has automatic ticks, a fixed-length thumb and selection drawing, and is
// horizontal with ticks on one side. Each other case flips one of these.
const TStyleCase kStyleCases[] = {
    { "defaults", [](TTrackBar&) {}, TBS_FIXEDLENGTH | TBS_AUTOTICKS | TBS_ENABLESELRANGE,
        TBS_VERT | TBS_TOP | TBS_BOTH | TBS_NOTICKS | TBS_NOTHUMB },
    { "vertical", [](TTrackBar& b) { b.SetOrientation(trVertical); }, TBS_VERT, 0 },
    { "no ticks", [](TTrackBar& b) { b.SetTickStyle(tsNone); }, TBS_NOTICKS, TBS_AUTOTICKS },
    { "manual ticks", [](TTrackBar& b) { b.SetTickStyle(tsManual); }, 0, TBS_AUTOTICKS | TBS_NOTICKS },
    { "ticks top", [](TTrackBar& b) { b.SetTickMarks(tmTopLeft); }, TBS_TOP, TBS_BOTH },
    { "ticks both", [](TTrackBar& b) { b.SetTickMarks(tmBoth); }, TBS_BOTH, TBS_TOP },
    { "no selection", [](TTrackBar& b) { b.SetShowSelRange(false); }, 0, TBS_ENABLESELRANGE },
    { "no thumb", [](TTrackBar& b) { b.SetSliderVisible(false); }, TBS_NOTHUMB, 0 },
};

class TrackBarStyles : public TrackBarsTest, public ::testing::WithParamInterface<TStyleCase> {};

TEST_P(TrackBarStyles, RecreateTheWindowKeepingItsState)
{
    const TStyleCase& c = GetParam();
    FBar->SetMax(40);
    FBar->SetPosition(12);
    FBar->SetSelEnd(30);
    Show();
    Key(VK_RIGHT); // a position that only the window knew until it reported it
    const HWND before = FBar->GetHandle();

    // Applied after the window has moved on its own, so the check below shows the recreated window
    // starts from that reported position rather than the one last set in code.
    c.Apply(*FBar);

    const Cardinal style = FBar->WindowParams().Style;
    EXPECT_EQ(style & c.Present, c.Present) << c.Name;
    EXPECT_EQ(style & c.Absent, 0u) << c.Name;
    EXPECT_EQ(FBar->WindowParams().WindowClass.lpszClassName, String(TRACKBAR_CLASS));
    // Only a real style change is expected to build a new window; "defaults" applies nothing.
    if (std::string(c.Name) != "defaults") {
        EXPECT_NE(FBar->GetHandle(), before) << "a new window";
    }
    // 12 plus one line step from VK_RIGHT gives 13. It is kept through the recreation, both in the
    // new window and in the property.
    EXPECT_EQ(Window(TBM_GETPOS), 13);
    EXPECT_EQ(Window(TBM_GETRANGEMAX), 40);
    EXPECT_EQ(Window(TBM_GETSELEND), 30);
    EXPECT_EQ(FBar->GetPosition(), 13);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackBarStyles, ::testing::ValuesIn(kStyleCases), [](const auto& info) {
    std::string name = info.param.Name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

// --- Range and position in code --------------------------------------------------

TEST_F(TrackBarsTest, PositionIsClampedToTheRangeAndEveryChangeIsReported)
{
    // On the default range 0..10: 7 is taken, 25 clamps to 10, -4 clamps to 0, and the second 0 is
    // no change. That makes three reports, and no scroll notification, because these come from
    // code.
    Show();
    FBar->SetPosition(7);
    FBar->SetPosition(25);
    FBar->SetPosition(-4);
    FBar->SetPosition(0);
    EXPECT_EQ(FChanges, (std::vector<Integer> { 7, 10, 0 })) << "no report without a change";
    EXPECT_TRUE(FLog.empty()) << "no scroll notification either";

    FBar->SetPosition(8);
    FChanges.clear();
    // Position 8 under a new maximum of 5 is pulled down to 5, both in the property and in the
    // window, and reported once.
    FBar->SetMax(5);
    EXPECT_EQ(FBar->GetPosition(), 5) << "a narrower range takes the position with it";
    EXPECT_EQ(Window(TBM_GETPOS), 5);
    EXPECT_EQ(FChanges, (std::vector<Integer> { 5 }));
    FBar->SetMin(9);
    // Setting a minimum above the maximum, or a maximum below the minimum, is ignored rather than
    // clamped.
    EXPECT_EQ(FBar->GetMin(), 0) << "a minimum above the maximum is ignored";
    FBar->SetMax(-1);
    EXPECT_EQ(FBar->GetMax(), 5) << "so is a maximum below the minimum";
}

TEST_F(TrackBarsTest, ARangeTurnedAroundIsRefused)
{
    // A handle first, so the window and not only the properties goes through the refused call and
    // the call that follows.
    FBar->HandleNeeded();
    FBar->SetPosition(3);
    // SetParams takes position, minimum and maximum. A minimum of 10 over a maximum of 2 throws
    // EInvalidOperation and leaves 0..10 at 3 untouched.
    EXPECT_THROW(FBar->SetParams(3, 10, 2), EInvalidOperation);
    EXPECT_EQ(FBar->GetMin(), 0);
    EXPECT_EQ(FBar->GetMax(), 10);
    EXPECT_EQ(FBar->GetPosition(), 3);

    // The new minimum 100 lies above the old maximum 10, and position -5 lies below it. In one
    // call the range becomes 100..300 and the position clamps to 100.
    FBar->SetParams(-5, 100, 300);
    EXPECT_EQ(FBar->GetPosition(), 100) << "one step sets a range past the old one";
    EXPECT_EQ(FBar->GetMin(), 100);
    EXPECT_EQ(Window(TBM_GETRANGEMIN), 100) << "the window took it through a turned-round moment";
    EXPECT_EQ(Window(TBM_GETRANGEMAX), 300);
    EXPECT_EQ(Window(TBM_GETPOS), 100);
}

// --- Keys and mouse --------------------------------------------------------------

TEST_F(TrackBarsTest, KeysStepTheWindowAndReportEachStepWithItsCode)
{
    FBar->SetMax(20);
    FBar->SetLineSize(2);
    FBar->SetPageSize(5);
    Show();
    struct TCase {
        Word Key;
        Integer Expected;
        const char* Code;
    };
    const TCase cases[] = {
        { VK_RIGHT, 2, "linedown" }, { VK_DOWN, 4, "linedown" }, { VK_NEXT, 9, "pagedown" }, { VK_LEFT, 7, "lineup" },
        { VK_UP, 5, "lineup" }, { VK_PRIOR, 0, "pageup" }, { VK_LEFT, 0, "lineup" }, { VK_END, 20, "bottom" },
        { VK_NEXT, 20, "pagedown" }, { VK_HOME, 0, "top" },
    };
    for (const TCase& c : cases) {
        FLog.clear();
        FChanges.clear();
        Key(c.Key);
        EXPECT_EQ(FBar->GetPosition(), c.Expected) << "key " << c.Key;
        const std::string position = std::to_string(c.Expected);
        // Each key gives two notifications, its own code then endtrack, both logged at the new
        // position.
        EXPECT_EQ(FLog, (std::vector<std::string> { c.Code + (" " + position), "endtrack " + position }))
            << "key " << c.Key;
        EXPECT_EQ(FChanges, (std::vector<Integer> { c.Expected, c.Expected })) << "each notification fires OnChange";
    }
}

TEST_F(TrackBarsTest, DraggingTheThumbTracksEachPositionAndEndsAtTheRelease)
{
    Show();
    Press(*FBar, ThumbCentreAt(0));
    // Moving to 3 twice yields only one thumbtrack 3. The release adds thumbposition and endtrack.
    // Each of the four notifications fires OnChange, giving 3, 6, 6, 6.
    for (Integer position : { 3, 3, 6 }) {
        InjectMouseMove(FBar->ClientToScreen(ThumbCentreAt(position)));
        Application->ProcessMessages();
    }
    Release(*FBar, ThumbCentreAt(6));
    EXPECT_EQ(FLog, (std::vector<std::string> { "thumbtrack 3", "thumbtrack 6", "thumbposition 6", "endtrack 6" }));
    EXPECT_EQ(FChanges, (std::vector<Integer> { 3, 6, 6, 6 }));
    // After the release, mouse moves no longer drag the thumb.
    InjectMouseMove(FBar->ClientToScreen(ThumbCentreAt(9)));
    Application->ProcessMessages();
    EXPECT_EQ(FBar->GetPosition(), 6) << "released, the thumb stays";
}

TEST_F(TrackBarsTest, PressingBesideTheThumbPagesTowardThePressWhileHeld)
{
    Show();
    // A press on 9's spot while the thumb is at 0 pages once right away, to 2. 100 ms later the
    // repeat gives 4. A further second gives 6, 8 and then 10, the first page past the press,
    // where paging stops. The release adds endtrack.
    Press(*FBar, ThumbCentreAt(9));
    EXPECT_EQ(FBar->GetPosition(), 2);
    AdvanceClock(100);
    EXPECT_EQ(FBar->GetPosition(), 4);
    AdvanceClock(1000);
    EXPECT_EQ(FBar->GetPosition(), 10) << "the last page passes the press and stops";
    Release(*FBar, ThumbCentreAt(9));
    EXPECT_EQ(FLog, (std::vector<std::string> { "pagedown 2", "pagedown 4", "pagedown 6", "pagedown 8", "pagedown 10",
                        "endtrack 10" }));
}

TEST_F(TrackBarsTest, AVerticalBarReportsAsVerticalScrollWithItsMinimumAtTheTop)
{
    // Turning the bar vertical swaps its size: 150 by 45 becomes 45 by 150.
    FBar->SetOrientation(trVertical);
    EXPECT_EQ(FBar->GetWidth(), 45);
    EXPECT_EQ(FBar->GetHeight(), 150);
    Integer vertical = 0;
    const TWndMethod old = FBar->WindowProc;
    FBar->WindowProc = [&](TMessage& message) {
        if (message.Msg == CN_VSCROLL) ++vertical;
        old(message);
    };
    Show();
    Key(VK_DOWN);
    EXPECT_EQ(FBar->GetPosition(), 1);
    // Down gives two vertical notifications, the step and its end, and the position moves from 0
    // to 1.
    EXPECT_EQ(vertical, 2);
    // The minimum's thumb lies above the maximum's.
    EXPECT_LT(ThumbCentreAt(0).Y, ThumbCentreAt(10).Y);
}

// --- Painting --------------------------------------------------------------------

// Answers the custom-draw stages as a themed owner does: per item, with the
// channel left to it entirely, and logs each stage.
class TCustomDrawnTrackBar : public TTrackBar {
    // Declares the MessageMap defined below, which adds CNNotify for CN_NOTIFY to TTrackBar's map.
    KELVO_MESSAGE_MAP()

public:
    using TTrackBar::TTrackBar;
    // Each stage in the order asked: "pre " or "post " for the whole control, and "item pre" or
    // "item post" with the part's name for one part.
    std::vector<std::string> Stages;

private:
    void CNNotify(TMessage& message)
    {
        // LParam carries the custom-draw record. Its hdc is used here as a canvas, with Brush and
        // FillRect.
        auto& draw = *reinterpret_cast<NMCUSTOMDRAW*>(message.LParam);
        ASSERT_EQ(draw.hdr.code, NM_CUSTOMDRAW);
        // Indexed by dwItemSpec: TBCD_TICS, TBCD_THUMB and TBCD_CHANNEL are 1, 2 and 3 in the
        // Win32 headers.
        static const char* const kParts[] = { "", "tics", "thumb", "channel" };
        const bool item = (draw.dwDrawStage & CDDS_ITEM) != 0;
        const bool pre = (draw.dwDrawStage & CDDS_PREPAINT) != 0;
        Stages.push_back(std::string(item ? "item " : "") + (pre ? "pre " : "post ") + (item ? kParts[draw.dwItemSpec] : ""));
        message.Result = CDRF_DODEFAULT;
        // The whole-control pre-paint stage asks for item and post-paint notifications; without
        // them no item stage would be logged.
        if (draw.dwDrawStage == CDDS_PREPAINT) message.Result = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        // The owner paints the channel lime itself and skips the default drawing, but still asks
        // for that item's post stage.
        if (draw.dwDrawStage == CDDS_ITEMPREPAINT && draw.dwItemSpec == TBCD_CHANNEL) {
            draw.hdc->Brush().SetStyle(bsSolid);
            draw.hdc->Brush().SetColor(clLime);
            draw.hdc->FillRect(draw.rc);
            message.Result = CDRF_SKIPDEFAULT | CDRF_NOTIFYPOSTPAINT;
        }
    }
};

const TMessageMap& TCustomDrawnTrackBar::MessageMap()
{
    // Built once, with TTrackBar's map as its base entry.
    static const TMessageMap map { &TTrackBar::MessageMap(), { On<&TCustomDrawnTrackBar::CNNotify>(CN_NOTIFY) } };
    return map;
}

TEST_F(TrackBarsTest, CustomDrawingIsAskedAtEachStageAndMayTakeAPartOver)
{
    auto* bar = Add<TCustomDrawnTrackBar>(Bounds(10, 70, 150, 45));
    FForm->Show();
    const TPaintedView view(*bar);
    // Only the channel asked for an item post stage, so tics and thumb have none. The control-wide
    // post stage comes last.
    EXPECT_EQ(bar->Stages, (std::vector<std::string> { "pre ", "item pre tics", "item pre channel", "item post channel",
                               "item pre thumb", "post " }));
    const TRect channel = bar->ChannelRect();
    // The thumb lies over the channel's left end.
    EXPECT_EQ(view.At(channel.Right - 1, channel.Top), ColorToRGB(clLime)) << "the owner's channel, no sunken edge";
    EXPECT_EQ(view.At(channel.Right - 1, channel.Bottom - 1), ColorToRGB(clLime));
    const TRect thumb = bar->ThumbRect();
    EXPECT_EQ(view.At((thumb.Left + thumb.Right) / 2, thumb.Top + 5), ColorToRGB(clBtnFace)) << "the default thumb";
}

TEST_F(TrackBarsTest, PaintsChannelTicksSelectionAndThumb)
{
    // Position 5 with a selection of 2..4 on 0..10.
    FBar->SetPosition(5);
    FBar->SetSelStart(2);
    FBar->SetSelEnd(4);
    Show();
    const TPaintedView view(*FBar);
    const TRect thumb = FBar->ThumbRect();
    const TRect channel = FBar->ChannelRect();
    // The sunken channel has a shadow at its top-left corner and the window colour just inside it.
    EXPECT_EQ(view.At(channel.Left, channel.Top), ColorToRGB(clBtnShadow)) << "a sunken channel";
    EXPECT_EQ(view.At(channel.Left + 2, channel.Top + 1), ColorToRGB(clWindow));
    EXPECT_GT(view.Count(channel, clHighlight), 0) << "the selection";
    EXPECT_EQ(view.At((thumb.Left + thumb.Right) / 2, thumb.Top + 5), ColorToRGB(clBtnFace)) << "the thumb's face";
    Integer ticks = 0;
    // Inside the dotted focus frame.
    for (Integer x = 1; x < FBar->ClientWidth() - 1; ++x)
        if (view.At(x, thumb.Bottom + 3) == ColorToRGB(clBtnText)) ++ticks;
    // Automatic ticks on the default range 0..10 give 11 ticks, one per value.
    EXPECT_EQ(ticks, 11) << "a tick for every value";
    const TRect aboveChannel = Rect(thumb.Left, thumb.Top, thumb.Right, channel.Top);
    EXPECT_GT(view.Count(aboveChannel, clBtnHighlight), 0) << "the thumb's lit edge";

    // Each style change makes a new window, read anew.
    FBar->SetTickStyle(tsManual);
    const TPaintedView manual(*FBar);
    // Manual ticks leave only the two ends, each three rows long, so 2 * 3 ink pixels.
    EXPECT_EQ(manual.Count(Rect(1, thumb.Bottom + 2, FBar->ClientWidth() - 1, thumb.Bottom + 5), clBtnText), 2 * 3)
        << "manual ticks: the two ends";
    FBar->SetSliderVisible(false);
    const TPaintedView bare(*FBar);
    // Without the slider, the area above the channel where the thumb was has no highlight.
    EXPECT_EQ(bare.Count(aboveChannel, clBtnHighlight), 0) << "no thumb";
}

// More ticks than pixels: the ticks are spaced a whole number of tick
// distances apart, about one a pixel, instead of one for each of billions of
// values.
TEST_F(TrackBarsTest, AHugeRangeTicksAboutEachPixel)
{
    // Position 0 on the full Integer range: one tick per value would be billions. The test counts
    // the channel's columns with no tick ink and wants fewer than a tenth of its width.
    FBar->SetParams(0, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    Show();
    const TPaintedView view(*FBar);
    const TRect thumb = FBar->ThumbRect();
    const TRect channel = FBar->ChannelRect();
    Integer gaps = 0;
    for (Integer x = channel.Left + 1; x < channel.Right - 1; ++x)
        if (view.At(x, thumb.Bottom + 3) != ColorToRGB(clBtnText)) ++gaps;
    EXPECT_LT(gaps, channel.Width() / 10) << "a tick for nearly every pixel";
}

// --- Ticks one by one --------------------------------------------------------------

struct TTickCase {
    TTrackBarOrientation Orientation;
    TTickMark Marks;
    TTickStyle Style;
    // The positions with a tick, on the bottom (right) and top (left) side.
    std::vector<Integer> FarSide, NearSide;
};

// With Frequency 5 on 0..10, automatic ticks fall at 0, 5 and 10, plus the set tick at 3. Manual
// ticks are only the ends and the set tick.
const std::vector<Integer> kAutoTicks { 0, 3, 5, 10 };
const std::vector<Integer> kManualTicks { 0, 3, 10 };

// Range 0..10, Frequency 5 and a tick set at 3.
const TTickCase kTickCases[] = {
    { trHorizontal, tmBottomRight, tsNone, {}, {} },
    { trHorizontal, tmBottomRight, tsAuto, kAutoTicks, {} },
    { trHorizontal, tmBottomRight, tsManual, kManualTicks, {} },
    { trHorizontal, tmTopLeft, tsNone, {}, {} },
    { trHorizontal, tmTopLeft, tsAuto, {}, kAutoTicks },
    { trHorizontal, tmTopLeft, tsManual, {}, kManualTicks },
    { trHorizontal, tmBoth, tsNone, {}, {} },
    { trHorizontal, tmBoth, tsAuto, kAutoTicks, kAutoTicks },
    { trHorizontal, tmBoth, tsManual, kManualTicks, kManualTicks },
    { trVertical, tmBottomRight, tsNone, {}, {} },
    { trVertical, tmBottomRight, tsAuto, kAutoTicks, {} },
    { trVertical, tmBottomRight, tsManual, kManualTicks, {} },
    { trVertical, tmTopLeft, tsNone, {}, {} },
    { trVertical, tmTopLeft, tsAuto, {}, kAutoTicks },
    { trVertical, tmTopLeft, tsManual, {}, kManualTicks },
    { trVertical, tmBoth, tsNone, {}, {} },
    { trVertical, tmBoth, tsAuto, kAutoTicks, kAutoTicks },
    { trVertical, tmBoth, tsManual, kManualTicks, kManualTicks },
};

class TrackBarTicks : public TrackBarsTest, public ::testing::WithParamInterface<TTickCase> {};

TEST_P(TrackBarTicks, AreDrawnOneByOneOnTheSidesTheMarksName)
{
    const TTickCase& c = GetParam();
    FBar->SetOrientation(c.Orientation);
    FBar->SetTickMarks(c.Marks);
    FBar->SetTickStyle(c.Style);
    FBar->SetFrequency(5);
    FBar->SetTick(3);
    // Outside the range: no tick.
    FBar->SetTick(11);
    Show();
    const bool vertical = c.Orientation == trVertical;
    std::vector<Integer> pixels;
    // Each position's centre along the bar is found from where the window puts the thumb, so the
    // ticks are checked against real pixels.
    for (Integer position = 0; position <= 10; ++position) {
        const TPoint centre = ThumbCentreAt(position);
        pixels.push_back(vertical ? centre.Y : centre.X);
    }
    const TPaintedView view(*FBar);
    // The ticks lie two pixels off the thumb, three long.
    const TRect thumb = FBar->ThumbRect();
    const Integer farRow = (vertical ? thumb.Right : thumb.Bottom) + 2;
    // farRow starts 2 past the thumb. nearRow is the thumb's edge less 5, so its three rows end 2
    // before the thumb, which mirrors farRow.
    const Integer nearRow = (vertical ? thumb.Left : thumb.Top) - 5;
    const auto tickAt = [&](Integer position, Integer row) {
        const Integer along = pixels[static_cast<size_t>(position)];
        Integer ink = 0;
        for (Integer across = row; across < row + 3; ++across)
            if ((vertical ? view.At(across, along) : view.At(along, across)) == ColorToRGB(clBtnText)) ++ink;
        return ink;
    };
    for (Integer position = 0; position <= 10; ++position) {
        const bool onFar = std::ranges::find(c.FarSide, position) != c.FarSide.end();
        const bool onNear = std::ranges::find(c.NearSide, position) != c.NearSide.end();
        // A tick is three ink pixels across at its position's centre. Positions without a tick
        // must show none on that side.
        EXPECT_EQ(tickAt(position, farRow), onFar ? 3 : 0) << "bottom/right, position " << position;
        EXPECT_EQ(tickAt(position, nearRow), onNear ? 3 : 0) << "top/left, position " << position;
    }
    const size_t ticks = c.Style == tsNone ? 0 : c.Style == tsAuto ? kAutoTicks.size() : kManualTicks.size();
    EXPECT_EQ(Window(TBM_GETNUMTICS), static_cast<LRESULT>(ticks));
}

std::string TickCaseName(const ::testing::TestParamInfo<TTickCase>& info)
{
    static const char* const kOrientations[] = { "Horizontal", "Vertical" };
    static const char* const kMarks[] = { "BottomRight", "TopLeft", "Both" };
    static const char* const kStyles[] = { "None", "Auto", "Manual" };
    // The enum values index the name tables, so the tables follow their order: Horizontal,
    // Vertical; BottomRight, TopLeft, Both; None, Auto, Manual.
    return std::string(kOrientations[info.param.Orientation]) + kMarks[info.param.Marks] + kStyles[info.param.Style];
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackBarTicks, ::testing::ValuesIn(kTickCases), TickCaseName);

TEST_F(TrackBarsTest, TicksSetOneByOneOutliveANewWindowAndGoWhenTheWindowClearsThem)
{
    FBar->SetTickStyle(tsManual);
    FBar->SetTick(4);
    FBar->SetTick(7);
    // Setting 4 again adds no second tick. With the two ends, the count is 4.
    FBar->SetTick(4);
    Show();
    EXPECT_EQ(Window(TBM_GETNUMTICS), 4) << "the ends, 4 and 7 once each";
    FBar->SetTickMarks(tmBoth);
    EXPECT_EQ(Window(TBM_GETNUMTICS), 4) << "the new window has them again";
    // TBM_CLEARTICS removes the set ticks but keeps the ends. A tick at 11, outside 0..10, is
    // refused with 0.
    Window(TBM_CLEARTICS, 1);
    EXPECT_EQ(Window(TBM_GETNUMTICS), 2) << "the ends stay";
    EXPECT_EQ(Window(TBM_SETTIC, 0, 11), 0) << "beyond the range";
}

// --- The position tip ---------------------------------------------------------------

struct TTipCase {
    TPositionToolTip Side;
    const char* Name;
};

const TTipCase kTipCases[] = { { ptTop, "Top" }, { ptBottom, "Bottom" }, { ptLeft, "Left" }, { ptRight, "Right" } };

class TrackBarPositionTip : public TrackBarsTest, public ::testing::WithParamInterface<TTipCase> {
protected:
    // The tip window the bar shows, if any.
    THintWindow* Tip() const
    {
        // The tip is sought among the components the bar owns. It counts only once its window
        // exists and is visible.
        for (Integer i = 0; i < FBar->ComponentCount(); ++i)
            if (auto* tip = As<THintWindow>(FBar->Components(i)); tip && tip->HandleAllocated() && IsWindowVisible(tip->GetHandle()))
                return tip;
        return nullptr;
    }
};

TEST_P(TrackBarPositionTip, ShowsThePositionBesideTheThumbWhileDraggedAndGoesOnRelease)
{
    const TTipCase& c = GetParam();
    // Form and bar are moved well inside the screen, leaving room for a tip on any side of the
    // thumb.
    FForm->SetBounds(100, 100, 400, 300);
    FBar->SetBounds(100, 100, 150, 45);
    FBar->SetPositionToolTip(c.Side);
    Show();
    EXPECT_EQ(Tip(), nullptr);
    // A press on the thumb shows the tip at once with the current position, "0"; the drag updates
    // it to "6".
    Press(*FBar, ThumbCentreAt(0));
    ASSERT_NE(Tip(), nullptr) << "the press on the thumb shows it";
    EXPECT_EQ(Tip()->GetCaption(), u"0");
    InjectMouseMove(FBar->ClientToScreen(ThumbCentreAt(6)));
    Application->ProcessMessages();
    THintWindow* tip = Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetCaption(), u"6");

    TRect box;
    GetWindowRect(tip->GetHandle(), box);
    const TRect thumbInClient = FBar->ThumbRect();
    const TPoint thumbTopLeft = FBar->ClientToScreen(thumbInClient.TopLeft());
    // The thumb is turned into screen coordinates to compare with the tip's window rectangle.
    const TRect thumb = Bounds(thumbTopLeft.X, thumbTopLeft.Y, thumbInClient.Width(), thumbInClient.Height());
    const Integer middleX = (thumb.Left + thumb.Right) / 2;
    const Integer middleY = (thumb.Top + thumb.Bottom) / 2;
    switch (c.Side) {
    case ptTop: EXPECT_LE(box.Bottom, thumb.Top); break;
    case ptBottom: EXPECT_GE(box.Top, thumb.Bottom); break;
    case ptLeft: EXPECT_LE(box.Right, thumb.Left); break;
    default: EXPECT_GE(box.Left, thumb.Right); break;
    }
    if (c.Side == ptTop || c.Side == ptBottom) {
        EXPECT_LE(std::abs((box.Left + box.Right) / 2 - middleX), 1) << "centred on the thumb";
        // The tip must be centred on the thumb within a pixel and leave a gap of at most 6 pixels
        // on its side.
        EXPECT_LE(std::abs(box.Top < thumb.Top ? thumb.Top - box.Bottom : box.Top - thumb.Bottom), 6) << "next to it";
    } else {
        EXPECT_LE(std::abs((box.Top + box.Bottom) / 2 - middleY), 1) << "centred on the thumb";
        EXPECT_LE(std::abs(box.Left < thumb.Left ? thumb.Left - box.Right : box.Left - thumb.Right), 6) << "next to it";
    }
    // On the screen: the info colour inside a border, with the digit on it.
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    // inner leaves out the tip's one-pixel border. More than half of it must be the info
    // background, and more than 5 pixels ink.
    const TRect inner = Rect(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1);
    Integer ground = 0;
    Integer ink = 0;
    for (Integer y = inner.Top; y < inner.Bottom; ++y)
        for (Integer x = inner.Left; x < inner.Right; ++x)
            ++(screen->Pixel(x, y) == ColorToRGB(clInfoBk) ? ground : ink);
    EXPECT_GT(ground, inner.Width() * inner.Height() / 2);
    EXPECT_GT(ink, 5) << "the position's text";
    // The screen is written out for viewing with the side in the file name.
    WriteScreenForViewing((std::string("track-bar-tip-") + c.Name + ".png").c_str());

    Release(*FBar, ThumbCentreAt(6));
    EXPECT_EQ(Tip(), nullptr) << "the release takes it away";
    const std::unique_ptr<TSurface> after = ComposeScreen();
    // Once the tip has gone, the middle of where it was no longer shows its background.
    EXPECT_NE(after->Pixel((inner.Left + inner.Right) / 2, (inner.Top + inner.Bottom) / 2), ColorToRGB(clInfoBk));
}

INSTANTIATE_TEST_SUITE_P(Sides, TrackBarPositionTip, ::testing::ValuesIn(kTipCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TrackBarsTest, NoTipWithoutThePositionToolTipAndNoneForPaging)
{
    Show();
    // With no position tip set, a drag creates no tip window. With one set, a press beside the
    // thumb at 9 pages instead, and still creates none.
    Press(*FBar, ThumbCentreAt(0));
    InjectMouseMove(FBar->ClientToScreen(ThumbCentreAt(4)));
    Application->ProcessMessages();
    for (Integer i = 0; i < FBar->ComponentCount(); ++i) EXPECT_EQ(As<THintWindow>(FBar->Components(i)), nullptr);
    Release(*FBar, ThumbCentreAt(4));
    FBar->SetPositionToolTip(ptTop);
    Press(*FBar, ThumbCentreAt(9));
    for (Integer i = 0; i < FBar->ComponentCount(); ++i) EXPECT_EQ(As<THintWindow>(FBar->Components(i)), nullptr);
    Release(*FBar, ThumbCentreAt(9));
}

// --- Border and thumb ----------------------------------------------------------------

TEST_F(TrackBarsTest, TheBorderWidthInsetsAllItDraws)
{
    // The thumb's place without a border, for the comparison in client coordinates below.
    const TRect plainThumb = [this] {
        Show();
        return FBar->ThumbRect();
    }();
    FBar->SetBorderWidth(6);
    // A border of 6 on each side: 150 - 12 by 45 - 12.
    EXPECT_EQ(FBar->ClientWidth(), 150 - 12);
    EXPECT_EQ(FBar->ClientHeight(), 45 - 12);
    Application->ProcessMessages();
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    // The window's origin lies 6 up and left of the client's origin.
    const TPoint window = FBar->ClientToScreen({ -6, -6 });
    const auto at = [&](Integer x, Integer y) { return screen->Pixel(window.X + x, window.Y + y); };
    for (Integer i = 0; i < 6; ++i) {
        EXPECT_EQ(at(i, 20), ColorToRGB(clBtnFace)) << "the border, x " << i;
        EXPECT_EQ(at(70, i), ColorToRGB(clBtnFace)) << "the border, y " << i;
    }
    // The focus frame's dots and the first tick lie inside the border.
    EXPECT_EQ(at(6, 6), ColorToRGB(clBtnText));
    const TRect thumb = FBar->ThumbRect();
    EXPECT_EQ(thumb.Left, plainThumb.Left) << "in client coordinates the bar is the same, only smaller";
    // The minimum's tick is checked 5 right of the thumb's left edge and 2 below its bottom,
    // shifted by the 6-pixel border.
    EXPECT_EQ(at(6 + thumb.Left + 5, 6 + thumb.Bottom + 2), ColorToRGB(clBtnText)) << "the tick at the minimum";
    EXPECT_EQ(at(6 + thumb.Left, 6 + thumb.Top), ColorToRGB(clBtnHighlight)) << "the thumb's corner";
    // A negative border width is clamped to 0, and the full 150 comes back.
    FBar->SetBorderWidth(-3);
    EXPECT_EQ(FBar->GetBorderWidth(), 0);
    EXPECT_EQ(FBar->ClientWidth(), 150);
}

struct TThumbCase {
    const char* Name;
    TTrackBarOrientation Orientation;
    TTickMark Marks;
    // The thumb's pixel at the tip's end (mid of the pointed side) and at the
    // corner on that side: face or edge for a rectangle, the bar's colour
    // beside a point.
    bool Pointed;
};

// A single tick side makes the thumb point toward it; tmBoth makes a rectangle.
const TThumbCase kThumbCases[] = {
    { "down", trHorizontal, tmBottomRight, true }, { "up", trHorizontal, tmTopLeft, true },
    { "square across", trHorizontal, tmBoth, false }, { "right", trVertical, tmBottomRight, true },
    { "left", trVertical, tmTopLeft, true }, { "square along", trVertical, tmBoth, false },
};

TEST_F(TrackBarsTest, TheThumbPointsAtItsTicksWithRaisedEdges)
{
    // All cases run in turn on the same bar. SCOPED_TRACE names the case of any failure.
    for (const TThumbCase& c : kThumbCases) {
        SCOPED_TRACE(c.Name);
        FBar->SetOrientation(c.Orientation);
        FBar->SetTickMarks(c.Marks);
        FBar->SetPosition(5);
        Show();
        const TPaintedView view(*FBar);
        const TRect t = FBar->ThumbRect();
        const bool vertical = c.Orientation == trVertical;
        const bool low = c.Marks == tmTopLeft;
        // In (along, across) terms, across counted from the pointed side's edge.
        const auto pixel = [&](Integer along, Integer fromPointedEdge) {
            const Integer alongFrom = vertical ? t.Top : t.Left;
            // across is counted from the pointed side: forward from Top or Left when ticks are
            // top-left, back from the last row or column otherwise.
            const Integer across = low ? (vertical ? t.Left : t.Top) + fromPointedEdge
                                       : (vertical ? t.Right : t.Bottom) - 1 - fromPointedEdge;
            return vertical ? view.At(across, alongFrom + along) : view.At(alongFrom + along, across);
        };
        const Integer width = vertical ? t.Height() : t.Width();
        const Integer middle = width / 2;
        // The corner beside the point shows the face colour of the bar's ground only for a pointed
        // thumb. A rectangle has its edge there.
        EXPECT_EQ(pixel(0, 0) == ColorToRGB(clBtnFace), c.Pointed) << "the corner beside the point is the ground";
        EXPECT_NE(pixel(middle, 0), ColorToRGB(clBtnFace)) << "the tip or the edge";
        EXPECT_EQ(pixel(middle, width), ColorToRGB(clBtnFace)) << "the face";
        // Lit on the top and left, dark on the bottom and right.
        const Integer alongFrom = vertical ? t.Top : t.Left;
        const Integer across = (vertical ? t.Left + t.Right : t.Top + t.Bottom) / 2;
        const auto atAlong = [&](Integer along) { return vertical ? view.At(across, along) : view.At(along, across); };
        EXPECT_EQ(atAlong(alongFrom), ColorToRGB(clBtnHighlight));
        // Along the thumb's middle: the first pixel is highlight, the last is the dark shadow, and
        // the one before it is shadow.
        EXPECT_EQ(atAlong(alongFrom + width - 1), ColorToRGB(cl3DDkShadow));
        EXPECT_EQ(atAlong(alongFrom + width - 2), ColorToRGB(clBtnShadow));
    }
}

// A gallery of bars shown together and written out for viewing. Only the ticked bar is measured:
// manual ticks at the two ends plus 2 and 3 give 4 ink columns under the thumb.
TEST_F(TrackBarsTest, LooksLikeThePlatformsTrackBars)
{
    FForm->SetBounds(100, 100, 400, 220);
    FBar->SetPosition(3);
    FBar->SetSelStart(2);
    FBar->SetSelEnd(6);
    auto* both = Add<TTrackBar>(Bounds(10, 70, 150, 45));
    both->SetTickMarks(tmBoth);
    both->SetPosition(8);
    auto* manual = Add<TTrackBar>(Bounds(10, 130, 150, 45));
    manual->SetTickStyle(tsManual);
    manual->SetEnabled(false);
    auto* vertical = Add<TTrackBar>(Bounds(180, 10, 45, 150));
    vertical->SetOrientation(trVertical);
    // SetOrientation swaps width and height, so the bounds are set again afterward to keep 45 by
    // 150.
    vertical->SetBounds(180, 10, 45, 150);
    vertical->SetTickMarks(tmTopLeft);
    vertical->SetPosition(4);
    auto* thin = Add<TTrackBar>(Bounds(240, 10, 140, 30));
    thin->SetThumbLength(12);
    thin->SetTickStyle(tsNone);
    auto* ticked = Add<TTrackBar>(Bounds(240, 50, 140, 45));
    ticked->SetTickStyle(tsManual);
    ticked->SetTick(2);
    ticked->SetTick(3);
    ticked->SetBorderWidth(4);
    auto* right = Add<TTrackBar>(Bounds(240, 100, 45, 90));
    right->SetOrientation(trVertical);
    right->SetBounds(240, 100, 45, 90);
    right->SetFrequency(2);
    auto* rectangle = Add<TTrackBar>(Bounds(300, 100, 45, 90));
    rectangle->SetOrientation(trVertical);
    rectangle->SetBounds(300, 100, 45, 90);
    rectangle->SetTickMarks(tmBoth);
    Show();
    const TPaintedView view(*ticked);
    const TRect thumb = ticked->ThumbRect();
    Integer ticks = 0;
    for (Integer x = 0; x < ticked->ClientWidth(); ++x)
        if (view.At(x, thumb.Bottom + 3) == ColorToRGB(clBtnText)) ++ticks;
    EXPECT_EQ(ticks, 4) << "the ends and the two set";

    EXPECT_TRUE(WriteScreenForViewing("track-bars.png"));
}

} // namespace
