/*
 * Tests a track bar bound to number fields. SetUp adds a TNumberField with a Double Value and
 * range, counts its OnChange in NumberChanges, and adds a bar that starts unbound. Binding copies
 * the field's range and rounded value into the bar's Integer range, and refreshes never write
 * back. Each user step first fires the bar's OnChange and then writes the field, unless writing is
 * moved to exit or switched off. Other tests cover text fields, an inverted range, the bar's look,
 * the drag tip, a handler that frees the bar, and themed painting.
 */
#include "records/dbcontrols/QNDBTrackBar.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatConversions.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Input.h"
#include "platform/ui/Themes.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"
#include "tests/records/dbcontrols/NumberField.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Bounds and values beyond Integer show at these limits.
constexpr Integer kIntegerMin = std::numeric_limits<Integer>::min();
constexpr Integer kIntegerMax = std::numeric_limits<Integer>::max();

class QNDBTrackBarTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        Number = new TNumberField(FData.get());
        Number->OnChange = [this](TCustomQNField*) { ++NumberChanges; };
        // Left unbound, so each test binds the field it needs.
        Bar = Add<TQNDBTrackBar>({ 10, 60, 160, 105 });
    }

    TNumberField* Number { nullptr };
    TQNDBTrackBar* Bar { nullptr };
    Integer NumberChanges { 0 };
};

// The range comes whole, in one step, and the value is shown in it after; none
// of it goes back into the field, even where the shown position differs.
TEST_F(QNDBTrackBarTest, ShowsTheFieldsRangeAndRoundedValueAndStoresNothing)
{
    struct TCase {
        const char* Name;
        Double Min, Max, Value;
        Integer ShownMin, ShownMax, Position;
    };
    // Values and bounds are rounded to the nearest whole number (7.6 to 8, 0.4 to 0, 9.6 to 10). A
    // value of 15 is clamped to the maximum 10, and anything beyond Integer goes to its limits.
    const TCase cases[] = {
        { "Rounded", 0, 10, 7.6, 0, 10, 8 },
        { "RoundedDown", 0, 10, 7.4, 0, 10, 7 },
        { "AboveTheRange", 0, 10, 15, 0, 10, 10 },
        { "RangeAboveTheOldOne", 20, 30, 25, 20, 30, 25 },
        { "RangeBelowTheOldOne", -30, -20, -25, -30, -20, -25 },
        { "FractionalBounds", 0.4, 9.6, 5, 0, 10, 5 },
        { "BaseFieldBounds", -1.1E17, 1.1E17, 3, kIntegerMin, kIntegerMax, 3 },
        { "ValueBeyondInteger", -1.1E17, 1.1E17, 5E15, kIntegerMin, kIntegerMax, kIntegerMax },
    };
    Integer barChanges = 0;
    Bar->OnChange = [&](TObject*) { ++barChanges; };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Unbinding first makes each case bind anew with its own range and value.
        Bar->SetQNField(nullptr);
        Number->SetRange(c.Min, c.Max);
        Number->Set(c.Value);
        NumberChanges = 0;
        Bar->SetQNField(Number);
        EXPECT_EQ(Bar->GetMin(), c.ShownMin);
        EXPECT_EQ(Bar->GetMax(), c.ShownMax);
        EXPECT_EQ(Bar->GetPosition(), c.Position);
        // The field keeps the exact value, even where the position was rounded or clamped.
        EXPECT_EQ(Number->Value, c.Value);
        EXPECT_EQ(NumberChanges, 0);
    }
    EXPECT_EQ(barChanges, 0) << "a refresh is no change of the user's";
}

TEST_F(QNDBTrackBarTest, ANewRangeKeepsTheFieldsValue)
{
    Number->Set(8);
    Bar->SetQNField(Number);
    NumberChanges = 0;
    // 8 lies below the new range, so it is shown as 20 while the field keeps 8.
    Number->SetRange(20, 30);
    EXPECT_EQ(Bar->GetPosition(), 20) << "shown in the new range";
    EXPECT_EQ(Number->Value, 8) << "the clamped position is not stored";
    Number->Set(25);
    EXPECT_EQ(Bar->GetPosition(), 25);
    // Only Set(25) counts, because SetRange wrote nothing.
    EXPECT_EQ(NumberChanges, 1);
}

TEST_F(QNDBTrackBarTest, AFieldWithoutValueLeavesThePosition)
{
    Number->Set(4);
    Bar->SetQNField(Number);
    // A field without a value leaves the thumb at its last position, 4.
    Number->Set(NoDoubleValue);
    EXPECT_EQ(Bar->GetPosition(), 4);
}

// A text field's value that is no number cannot be shown: the thumb stays, and
// only a move of the user's writes over the text.
TEST_F(QNDBTrackBarTest, AFieldTextThatIsNoNumberLeavesThePositionAndIsKept)
{
    City->SetText(u"Kraków");
    EXPECT_NO_THROW(Bar->SetQNField(City));
    EXPECT_EQ(Bar->GetPosition(), 0);
    // Text that reads as a number moves the thumb.
    City->SetText(u"12");
    EXPECT_EQ(Bar->GetPosition(), 12);
    EXPECT_NO_THROW(City->SetText(u"Gdańsk"));
    EXPECT_EQ(Bar->GetPosition(), 12);
    ShowAndFocus(*Bar);
    Leave();
    EXPECT_EQ(City->GetText(), u"Gdańsk") << "tabbing through writes nothing";
    ShowAndFocus(*Bar);
    // One step right moves from 12 to 13 and writes "13" over the text.
    Press(VK_RIGHT);
    EXPECT_EQ(City->GetText(), u"13");
}

TEST_F(QNDBTrackBarTest, ARangeTurnedRoundRaises)
{
    Number->SetRange(10, 0);
    // Binding a field whose minimum lies above its maximum raises.
    EXPECT_THROW(Bar->SetQNField(Number), EInvalidOperation);
}

TEST_F(QNDBTrackBarTest, HiddenUntilBoundAndThenAsItsField)
{
    EXPECT_FALSE(Bar->GetVisible());
    Number->HelpContext = 77;
    Bar->SetQNField(Number);
    EXPECT_TRUE(Bar->GetVisible());
    EXPECT_EQ(Bar->HelpContext, 77);
    // Bound, the bar takes the hint that BoundControlHint gives for the field. Unbound, its hint
    // is empty.
    EXPECT_EQ(Bar->Hint, BoundControlHint(Number));
    Number->SetEnabled(false);
    EXPECT_FALSE(Bar->GetEnabled());
    Number->SetVisible(false);
    EXPECT_FALSE(Bar->GetVisible());
    Bar->SetQNField(nullptr);
    EXPECT_EQ(Bar->Hint, u"");
}

// Each step of the thumb is written at once, and OnChange hears it first. The
// bar reports a key's step and then the end of the step (at its release), so
// each key fires OnChange twice and writes once.
TEST_F(QNDBTrackBarTest, EachStepOfTheUserIsWrittenAfterOnChange)
{
    Number->Set(2);
    Bar->SetQNField(Number);
    std::vector<String> heard;
    Bar->OnChange = [&](TObject*) { heard.push_back(u"bar " + FloatToStr(Number->Value)); };
    Number->OnChange = [&](TCustomQNField*) { heard.push_back(u"field " + FloatToStr(Number->Value)); };
    ShowAndFocus(*Bar);
    Press(VK_RIGHT);
    Press(VK_HOME);
    // Going right from 2: OnChange hears 2 before the write, the field becomes 3, and the end of
    // the step fires OnChange with 3 without a second field change. Home repeats the pattern down
    // to 0.
    const std::vector<String> expected { u"bar 2", u"field 3", u"bar 3", u"bar 3", u"field 0", u"bar 0" };
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Bar->GetPosition(), 0);
}

// The thumb dragged with a position tip: the tip shows each position that is
// written to the field, and goes at the release.
TEST_F(QNDBTrackBarTest, TheDraggedThumbsTipShowsThePositionTheFieldGets)
{
    Number->Set(2);
    Bar->SetQNField(Number);
    Bar->SetPositionToolTip(ptBottom);
    Bar->SetBorderWidth(3);
    ShowAndFocus(*Bar);
    // Finds the visible hint window among the bar's components, if there is one.
    const auto tip = [this]() -> THintWindow* {
        for (Integer i = 0; i < Bar->ComponentCount(); ++i)
            if (auto* hint = As<THintWindow>(Bar->Components(i)); hint && hint->GetVisible()) return hint;
        return nullptr;
    };
    const auto centre = [this] {
        const TRect thumb = Bar->ThumbRect();
        // The thumb's centre in screen coordinates, where the drag starts.
        return Bar->ClientToScreen({ (thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2 });
    };
    const TPoint from = centre();
    InjectMouseDown(mbLeft, from);
    Application->ProcessMessages();
    // Dragging 40 pixels right moves the thumb up from 2.
    InjectMouseMove({ from.X + 40, from.Y });
    Application->ProcessMessages();
    ASSERT_NE(tip(), nullptr);
    EXPECT_GT(Number->Value, 2);
    // The tip shows the written value as FloatToStr formats it.
    EXPECT_EQ(tip()->GetCaption(), FloatToStr(Number->Value));
    // ptBottom places the tip's top at or below the thumb's bottom.
    EXPECT_GE(tip()->GetTop(), Bar->ClientToScreen({ 0, Bar->ThumbRect().Bottom }).Y) << "below the thumb";
    InjectMouseUp(mbLeft, { from.X + 40, from.Y });
    Application->ProcessMessages();
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(QNDBTrackBarTest, WithoutChangeWritesTheExitWrites)
{
    struct TCase {
        const char* Name;
        bool OnExit;
        Double AfterStep, AfterExit;
    };
    // With OnExit, the step is shown but not written (5), and Leave writes 6. With neither, the
    // field stays at 5.
    const TCase cases[] = {
        { "OnExit", true, 5, 6 },
        { "Neither", false, 5, 5 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Number->Set(5);
        Bar->SetFieldDataOnChange = false;
        Bar->SetFieldDataOnExit = c.OnExit;
        Bar->SetQNField(Number);
        ShowAndFocus(*Bar);
        Press(VK_RIGHT);
        EXPECT_EQ(Number->Value, c.AfterStep);
        Leave();
        EXPECT_EQ(Number->Value, c.AfterExit);
        // Unbinding lets the next case bind afresh with its own settings.
        Bar->SetQNField(nullptr);
    }
}

TEST_F(QNDBTrackBarTest, AChangeHandlerThatFreesTheBarEndsTheStep)
{
    Number->Set(2);
    Bar->SetQNField(Number);
    // The handler frees the bar during the step's first OnChange, which comes before the write.
    Bar->OnChange = [this](TObject*) {
        Bar->OnChange = nullptr;
        delete Bar;
        Bar = nullptr;
    };
    ShowAndFocus(*Bar);
    Press(VK_RIGHT);
    EXPECT_EQ(Bar, nullptr);
    // The field stays 2, so the freed bar's step is never written.
    EXPECT_EQ(Number->Value, 2) << "nothing of the freed bar is written";
}

// With visual styles the parent's colour shows behind ticks and channel instead
// of the bar's own.
TEST_F(QNDBTrackBarTest, WithThemesTheParentsBackgroundShowsThrough)
{
    FForm->SetColor(clYellow);
    Bar->SetColor(clWhite);
    Number->Set(3);
    Bar->SetQNField(Number);
    // A band of the bar's client area where the ticks are painted.
    const TRect ticks { 0, 35, 150, 45 };
    ShowAndFocus(*FOther);
    // Without themes the bar paints its own white there, so no yellow shows.
    EXPECT_EQ(TPaintedView(*Bar).Count(ticks, clYellow), 0);
    {
        // Themes stay on only inside this block. Invalidate makes the bar repaint under them.
        const TThemedScope themed;
        Bar->Invalidate();
        EXPECT_GT(TPaintedView(*Bar).Count(ticks, clYellow), 0);
        EXPECT_EQ(TPaintedView(*Bar).Count(ticks, clWhite), 0);
        // Saves the themed screen to a file for viewing and expects the write to succeed.
        EXPECT_TRUE(WriteScreenForViewing("bound_track_bar_themed.png"));
    }
}

} // namespace
