/*
 * Checks how the number edit steps its value on the Up and Down keys and through the UpClick and
 * DownClick methods. SetUp sets the spin button style and counts each call of OnAfterUpDownClick.
 */
#include "controls/edits/QNCustomNumEdit.h"

#include "tests/controls/EditFixture.h"

#include <gtest/gtest.h>

namespace {

class QNCustomNumEditStepTest : public NumEditFixture {
protected:
    void SetUp() override
    {
        NumEditFixture::SetUp();
        FEdit->Setup.BtnStyle = btnsSpin;
        FEdit->OnAfterUpDownClick = [this](TObject*) { ++FAfterClicks; };
    }

    Integer FAfterClicks { 0 };
};

struct TStepCase {
    const char* Name;
    Byte ValueType;
    const char16_t* Text;
    Double Increment;
    Byte Decimals;
    Double Min, Max;
    bool Up;
    const char16_t* TextAfter;
};

// Bounds wide enough that the unbounded cases never reach them.
constexpr Double kNoMin = -1.1E17;
constexpr Double kNoMax = 1.1E17;

// A step divides the value by Increment, rounds the quotient to a whole number with ties going to
// even, adds or takes one, and multiplies back. So 2,3 gives 2 and then 3 or 1; 3,5 gives 4 and
// then 5; 0,2 / 0,25 gives 1 and then 2, shown as 0,50. A blank goes to Min, or to 0 when the
// range is inverted. Bounds clamp the result unless they are inverted.
const TStepCase kStepCases[] = {
    { "up to the next step", 7, u"2,3", 1, 1, kNoMin, kNoMax, true, u"3,0" },
    { "down to the step below", 7, u"2,3", 1, 1, kNoMin, kNoMax, false, u"1,0" },
    { "a tie rounds the quotient to even", 7, u"3,5", 1, 1, kNoMin, kNoMax, true, u"5,0" },
    { "a tie down", 7, u"2,5", 1, 1, kNoMin, kNoMax, false, u"1,0" },
    { "a fractional step", 10, u"0,2", 0.25, 2, kNoMin, kNoMax, true, u"0,50" },
    { "a whole number", 3, u"41", 1, 0, kNoMin, kNoMax, true, u"42" },
    { "a formula is its value", 2, u"6*7", 2, 0, kNoMin, kNoMax, false, u"40" },
    { "blank goes to the minimum", 7, u"", 1, 1, 3, 9, true, u"3,0" },
    { "blank goes to the minimum down too", 7, u"", 1, 1, 3, 9, false, u"3,0" },
    { "blank goes to 0 in an inverted range", 7, u"", 1, 1, 9, 3, true, u"0,0" },
    { "stops at the maximum", 7, u"8,6", 1, 1, 3, 9, true, u"9,0" },
    { "stops at the minimum", 7, u"3,4", 1, 1, 3, 9, false, u"3,0" },
    { "an inverted range does not stop", 7, u"9", 1, 1, 9, 3, true, u"10,0" },
    { "no step of a zero increment", 7, u"4", 0, 1, kNoMin, kNoMax, true, u"4" },
    { "no step of a missing increment", 7, u"4", NoFloatValue, 1, kNoMin, kNoMax, true, u"4" },
    { "no step beyond the 32-bit quotient", 7, u"1E12", 1, 1, kNoMin, kNoMax, true, u"1E12" },
    { "no step of a boolean", 6, u"4", 1, 1, kNoMin, kNoMax, true, u"4" },
    { "no step of a text", 1, u"4", 1, 1, kNoMin, kNoMax, true, u"4" },
    { "no step of a number kind that is only tested", 8, u"4", 1, 1, kNoMin, kNoMax, true, u"4" },
};

TEST_F(QNCustomNumEditStepTest, TheUpAndDownKeysStepByTheRules)
{
    ShowAndFocus(*FEdit);
    for (const TStepCase& c : kStepCases) {
        SCOPED_TRACE(c.Name);
        FEdit->Setup = { .ValueType = c.ValueType, .BtnStyle = btnsSpin, .Min = c.Min, .Max = c.Max,
            .Increment = c.Increment, .Decimals = c.Decimals };
        FEdit->SetText(c.Text);
        FEdit->SetModified(false);
        Press(c.Up ? VK_UP : VK_DOWN);
        EXPECT_EQ(FEdit->GetText(), c.TextAfter);
        // Modified must be set exactly when the text changed.
        EXPECT_EQ(FEdit->GetModified(), FEdit->GetText() != c.Text);
    }
}

TEST_F(QNCustomNumEditStepTest, TheClickEventsReplaceTheStepAndReadOnlyRefusesIt)
{
    FEdit->SetValue(4);
    std::vector<std::string> log;
    FEdit->OnUpClick = [&](TObject*) { log.push_back("up"); };
    // OnUpClick replaces the up step, so only the down click moves the value, from 4 to 3,0.
    // OnAfterUpDownClick fires after both clicks.
    FEdit->UpClick();
    FEdit->DownClick();
    EXPECT_EQ(log, (std::vector<std::string> { "up" }));
    EXPECT_EQ(FEdit->GetText(), u"3,0") << "only the up click has an event of its own";
    EXPECT_EQ(FAfterClicks, 2);

    // ReadOnly blocks the step, but the after-click event still fires.
    FEdit->SetReadOnly(true);
    FEdit->DownClick();
    EXPECT_EQ(FEdit->GetText(), u"3,0");
    EXPECT_EQ(FAfterClicks, 3);

    // Value type 1, a plain text, makes UpClick fire neither event.
    FEdit->Setup.ValueType = 1;
    FEdit->UpClick();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(FAfterClicks, 3) << "a plain text fires nothing";
}

} // namespace
