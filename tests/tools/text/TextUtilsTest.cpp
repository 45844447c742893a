/*
 * Tests small text helpers: splitting caption|hint texts and bar-separated lists, blank checks and
 * trimming, fixed-width alignment, removing & hotkey marks, counting non-overlapping occurrences
 * and stripping a single leading caret. Most tests are tables whose rows carry a name or input
 * that is printed on failure.
 */
#include "tools/text/TextUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One row: a helper of the shape text -> text, its input and its result.
struct TTextCase {
    const char* Name;
    // Any helper that takes a view and returns a string can fill a row.
    String (*Apply)(StringView);
    String Input;
    String Expected;
};

void ExpectCases(std::initializer_list<TTextCase> cases)
{
    for (const TTextCase& row : cases)
        EXPECT_EQ(row.Apply(row.Input), row.Expected) << row.Name;
}

} // namespace

TEST(BarTexts, ShortAndLongPartsOfACaptionHintText)
{
    ExpectCases({
        { "short: part before the bar, not trimmed", GetShortText, u" Zapisz |Zapisuje plik", u" Zapisz " },
        { "short: whole text without a bar", GetShortText, u" Zapisz ", u" Zapisz " },
        { "short: only the first bar counts", GetShortText, u"a|b|c", u"a" },
        { "short: empty before a leading bar", GetShortText, u"|hint", u"" },
        { "long: part after the bar, trimmed", GetLongText, u"Zapisz|  Zapisuje plik\t", u"Zapisuje plik" },
        { "long: whole text trimmed without a bar", GetLongText, u"  Zapisz ", u"Zapisz" },
        { "long: later bars stay in the long part", GetLongText, u"a| b|c ", u"b|c" },
        { "long: empty after a trailing bar", GetLongText, u"a|", u"" },
    });
}

TEST(BarTexts, ItemsOfABarSeparatedList)
{
    struct TCase {
        String List;
        Integer Index;
        String Expected;
    };
    // An index past the end gives an empty text, a negative index gives the first item, and an
    // empty item between two bars stays empty.
    const TCase cases[] = {
        { u"one|two|three", 0, u"one" },
        { u"one|two|three", 2, u"three" },
        { u"one|two|three", 3, u"" },
        { u"one|two|three", -5, u"one" },
        { u"one||three", 1, u"" },
        { u" one | two ", 1, u" two " },
        { u"", 0, u"" },
        { u"|", 1, u"" },
    };
    for (const TCase& row : cases)
        EXPECT_EQ(GetBarSeparatedItem(row.List, row.Index), row.Expected) << "index " << row.Index;
}

TEST(Blanks, BlankTextsAndTrimming)
{
    EXPECT_TRUE(IsBlank(u""));
    // Control characters such as \x01 count as blanks, along with the space, tab and line breaks.
    EXPECT_TRUE(IsBlank(u" \t\r\n\x01"));
    EXPECT_FALSE(IsBlank(u" x "));
    EXPECT_FALSE(IsBlank(u"\u00A0")) << "a no-break space is above #32";

    String text = u"\t Ala ma kota \r\n";
    TrimInPlace(text);
    EXPECT_EQ(text, u"Ala ma kota");

    EXPECT_EQ(TrimRightBlanks(u"  ab \t  "), u"  ab \t") << "only #32 goes";
    // A text made only of spaces becomes empty.
    EXPECT_EQ(TrimRightBlanks(u"   "), u"");

    EXPECT_EQ(BlankText(3), u"   ");
    EXPECT_EQ(BlankText(0), u"");
    // A negative count gives an empty text.
    EXPECT_EQ(BlankText(-2), u"");
}

namespace {

// These wrappers fix the cut flag, so the left and right aligners fit the two-argument shape of a
// row.
String LeftPadded(StringView text, Integer n) { return AlignTextLeft(text, n, false); }
String LeftCut(StringView text, Integer n) { return AlignTextLeft(text, n, true); }
String RightPadded(StringView text, Integer n) { return AlignTextRight(text, n, false); }
String RightCut(StringView text, Integer n) { return AlignTextRight(text, n, true); }

struct TAlignCase {
    const char* Name;
    String (*Align)(StringView, Integer);
    String Text;
    Integer Width;
    String Expected;
};

} // namespace

TEST(Alignment, FixedWidthFields)
{
    // Trace of the first centre row: "ab" in a width of 5 leaves a surplus of 3, which becomes one
    // blank before and two after, " ab  ". Left and right alignment trim first, but FitTextToWidth
    // does not, so " abcdef" cut to 4 keeps its blank as " abc".
    const TAlignCase cases[] = {
        { "left pads the trimmed text", LeftPadded, u"  ab ", 5, u"ab   " },
        { "left without cut keeps a long text", LeftPadded, u"abcdef", 4, u"abcdef" },
        { "left with cut takes the first characters", LeftCut, u" abcdef", 4, u"abcd" },
        { "left with cut of an exact fit", LeftCut, u"abcd", 4, u"abcd" },
        { "left with width 0 only trims", LeftCut, u" ab ", 0, u"ab" },
        { "left of a blank text fills the field", LeftPadded, u" \t ", 3, u"   " },
        { "left of a blank text in no field", LeftPadded, u"  ", 0, u"" },
        { "right pads before the trimmed text", RightPadded, u"ab ", 5, u"   ab" },
        { "right with cut takes the first characters", RightCut, u"abcdef", 4, u"abcd" },
        { "right without cut keeps a long text", RightPadded, u"abcdef", 4, u"abcdef" },
        { "right of a blank text fills the field", RightCut, u"\t", 2, u"  " },
        { "center puts the odd blank after", AlignTextCenter, u"ab", 5, u" ab  " },
        { "center of an even surplus", AlignTextCenter, u" ab ", 6, u"  ab  " },
        { "center cuts a long text", AlignTextCenter, u"abcdef", 4, u"abcd" },
        { "center of a blank text fills the field", AlignTextCenter, u"", 3, u"   " },
        { "center with a negative surplus adds nothing", AlignTextCenter, u" abc ", -1, u"abc" },
        { "fit keeps leading blanks", FitTextToWidth, u" ab", 5, u" ab  " },
        { "fit cuts without trimming", FitTextToWidth, u" abcdef", 4, u" abc" },
        { "fit of a blank text fills the field", FitTextToWidth, u"\t", 3, u"   " },
        { "fit with width 0 leaves the text", FitTextToWidth, u"ab ", 0, u"ab " },
    };
    for (const TAlignCase& row : cases)
        EXPECT_EQ(row.Align(row.Text, row.Width), row.Expected) << row.Name;
}

// The integer no-value as a width: "width - length" must not wrap around to a
// field of two thousand million blanks.
TEST(Alignment, TheNoValueWidthAddsNothing)
{
    // One above the lowest 32-bit value; the last row also uses the lowest value itself.
    constexpr Integer noValueWidth = -2147483647;
    const TAlignCase cases[] = {
        { "left", LeftPadded, u" abc ", noValueWidth, u"abc" },
        { "left with cut", LeftCut, u"abc", noValueWidth, u"abc" },
        { "right", RightPadded, u"abc", noValueWidth, u"abc" },
        { "right with cut", RightCut, u" abc", noValueWidth, u"abc" },
        { "center", AlignTextCenter, u"abc", noValueWidth, u"abc" },
        { "fit", FitTextToWidth, u" abc", noValueWidth, u" abc" },
        { "fit of one character", FitTextToWidth, u"a", noValueWidth, u"a" },
        { "the lowest width", LeftPadded, u"ab", std::numeric_limits<Integer>::min(), u"ab" },
    };
    for (const TAlignCase& row : cases)
        EXPECT_EQ(row.Align(row.Text, row.Width), row.Expected) << row.Name;
}

TEST(HotkeyMarks, SingleMarksGoAndDoubledOnesBecomeOne)
{
    struct TCase {
        String Text;
        String Expected;
    };
    // Trace of "&&&x": the doubled mark becomes one &, and the single mark before x becomes
    // nothing, giving "&x"; a trailing single & is dropped.
    const TCase cases[] = {
        { u"&Plik", u"Plik" },
        { u"Zapisz &jako", u"Zapisz jako" },
        { u"B&&R", u"B&R" },
        { u"&&&x", u"&x" },
        { u"&&&&", u"&&" },
        { u"&a&b", u"ab" },
        { u"koniec&", u"koniec" },
        { u"", u"" },
    };
    for (const TCase& row : cases) {
        String text = row.Text;
        StripHotkeyMarks(text);
        EXPECT_EQ(text, row.Expected) << "from " << ::testing::PrintToString(row.Text);
    }
    // RemoveAmpersands drops every &, doubled or not, unlike StripHotkeyMarks.
    EXPECT_EQ(RemoveAmpersands(u"B&&R &x&"), u"BR x");
}

TEST(SmallTextOperations, CountOccurrencesIsNonOverlapping)
{
    struct TCase {
        String SubText;
        String Text;
        Integer Expected;
    };
    // Matching is case sensitive and resumes after each match, so "aa" occurs twice in "aaaa" and
    // once in "aaa"; an empty subtext counts as 0.
    const TCase cases[] = {
        { u"aa", u"aaaa", 2 },
        { u"aa", u"aaa", 1 },
        { u"ab", u"xabyab", 2 },
        { u"abc", u"ab", 0 },
        { u"", u"abc", 0 },
        { u"A", u"aaa", 0 },
    };
    for (const TCase& row : cases)
        EXPECT_EQ(CountOccurrences(row.SubText, row.Text), row.Expected)
            << ::testing::PrintToString(row.SubText) << " in " << ::testing::PrintToString(row.Text);
}

TEST(SmallTextOperations, OnlyOneCaretPrefixIsStripped)
{
    // Only the first caret is removed, and only when it is at the start.
    EXPECT_EQ(StripCaretPrefix(u"^^Nazwa"), u"^Nazwa");
    EXPECT_EQ(StripCaretPrefix(u"^Nazwa"), u"Nazwa");
    EXPECT_EQ(StripCaretPrefix(u"Na^zwa"), u"Na^zwa");
    EXPECT_EQ(StripCaretPrefix(u""), u"");
    // IfThenText gives the second text when the condition is false.
    EXPECT_EQ(IfThenText(false, u"tak", u"nie"), u"nie");
}
