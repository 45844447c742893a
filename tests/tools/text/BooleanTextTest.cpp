/*
 * Drives the text-to-boolean conversions against a Polish pair of texts and checks the returned
 * flag, the value, the shared CheckResult and the message boxes that ConversionFixture records.
 * Accepted texts include the words true and false in any case with blanks around, the numbers 1,
 * -1 and 0, a blank text as false, and any leading part of the False or True text in any case. A
 * rejected text leaves the value as it was, sets the wrong-type kind with data type 6 and the
 * trimmed entered text, and shows an error box unless messages are off. CheckBooleanText adds the
 * rule that a blank text is a missing value.
 */
#include "tools/text/BooleanText.h"

#include "tests/tools/numbers/ConversionFixture.h"
#include "tools/markup/MarkupPlainText.h"

#include "platform/rtl/StrUtils.h"

namespace {

// The False text comes first and the True text second; this order decides the result when both
// texts begin alike.
const TBooleanTexts kPolishTexts { u"Fałsz", u"Prawda" };

class BooleanTextTest : public ConversionFixture {};

} // namespace

TEST_F(BooleanTextTest, AcceptedTextsGiveTheirValueAndClearTheCheckResult)
{
    struct TCase {
        const char* Name;
        String Text;
        bool Expected;
    };
    const TCase cases[] = {
        { "word true in capitals, blanks around", u"  TRUE ", true },
        { "word false in mixed case", u"fAlSe", false },
        { "one", u"1", true },
        { "minus one", u"-1", true },
        { "zero", u"0", false },
        { "empty text", u"", false },
        { "blanks only", u" \t ", false },
        { "leading part of the False text", u"fa", false },
        { "whole False text, other case", u"FAŁSZ", false },
        { "one letter of the True text", u"P", true },
        { "True text in lower case", u"prawda", true },
    };
    for (const TCase& row : cases) {
        RecordEarlierFailure();
        // Starting from the opposite of the expected value proves that the call wrote the result
        // rather than leaving the value alone.
        bool value = !row.Expected;
        EXPECT_TRUE(TextToBoolean(row.Text, kPolishTexts, value)) << row.Name;
        EXPECT_EQ(value, row.Expected) << row.Name;
        EXPECT_EQ(CheckResult->Kind(), ckNone) << row.Name;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(BooleanTextTest, FalseTextWinsWhenBothTextsBeginAlike)
{
    bool value = true;
    // Both texts are the same, so "t" matches the False text, which is tried first, and the value
    // becomes false.
    EXPECT_TRUE(TextToBoolean(u"t", { u"Tak", u"Tak" }, value));
    EXPECT_FALSE(value);
}

TEST_F(BooleanTextTest, RejectedTextKeepsTheValueAndIsReported)
{
    // The three rejected texts are a letter with blanks around it, a word longer than the False
    // text, and a number other than 1, -1 and 0.
    for (const String text : { u" x ", u"Fałszywie", u"2" }) {
        bool value = true;
        EXPECT_FALSE(TextToBooleanPair(text, kPolishTexts, value));
        EXPECT_TRUE(value);
        EXPECT_EQ(CheckResult->Kind(), ckWrongType);
        EXPECT_EQ(CheckResult->DataType, 6);
        // The check result keeps the trimmed text, so " x " is stored as "x".
        EXPECT_EQ(CheckResult->EnteredText, Trim(text));
    }
    // One box is shown for each rejected text; the first shows the trimmed text inside the message
    // and uses the error icon.
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[0].Text, u"Wprowadzony tekst x nie jest wartością logiczną");
    EXPECT_EQ(Boxes()[0].Flags & MB_ICONMASK, MB_ICONERROR);
}

// What the user typed is echoed back as it was: no "¤" or "!" of it is read as mark-up.
TEST_F(BooleanTextTest, TheUsersTextIsShownAsTyped)
{
    struct TCase {
        String Typed;
        String Shown;
    };
    const TCase cases[] = {
        { u"12 \u00A4", u"Wprowadzony tekst 12 \u00A4 nie jest wartością logiczną" },
        { u"a\u00A4b\u00A4c", u"Wprowadzony tekst a\u00A4b\u00A4c nie jest wartością logiczną" },
        { u"!Bx!b", u"Wprowadzony tekst !Bx!b nie jest wartością logiczną" },
        { u"!Lcel\u00A4", u"Wprowadzony tekst !Lcel\u00A4 nie jest wartością logiczną" },
    };
    for (const TCase& row : cases) {
        bool value = false;
        EXPECT_FALSE(TextToBoolean(row.Typed, kPolishTexts, value));
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().Text, row.Shown);
        EXPECT_EQ(CheckResult->EnteredText, row.Typed) << "the check result keeps the text itself";
        // Turning the stored mark-up back into plain text gives the same words as the box, so the
        // typed ¤ and ! survive the mark-up unchanged.
        EXPECT_EQ(MarkupToPlainText(CheckResult->GetText(), false), row.Shown);
    }
}

TEST_F(BooleanTextTest, MessagesOffStillFillTheCheckResult)
{
    // With messages off no box is shown, but the check result is filled exactly as it is when
    // messages are on.
    MessagesEnabled = false;
    bool value = false;
    EXPECT_FALSE(TextToBoolean(u"x", kPolishTexts, value));
    EXPECT_EQ(CheckResult->Kind(), ckWrongType);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(BooleanTextTest, RequiredTextMustNotBeBlank)
{
    // An earlier failure of the same kind leaves nothing behind.
    CheckResult->SetKind(ckNoValue);
    CheckResult->SetEnteredText(u"earlier");
    bool value = true;
    // A blank text gives ckNoValue with an empty entered text and leaves the value unchanged.
    EXPECT_FALSE(CheckBooleanText(u"  ", kPolishTexts, value));
    EXPECT_TRUE(value);
    EXPECT_EQ(CheckResult->Kind(), ckNoValue);
    EXPECT_EQ(CheckResult->DataType, 6);
    EXPECT_EQ(CheckResult->EnteredText, u"");
    EXPECT_EQ(BoxTexts(), std::vector<String> { u"W polu nie została podana prawidłowa wartość logiczna." });

    // A leading part of the True text passes and clears the check result; a text that is neither
    // blank nor accepted gets the wrong-type report.
    EXPECT_TRUE(CheckBooleanText(u"pr", kPolishTexts, value));
    EXPECT_TRUE(value);
    EXPECT_EQ(CheckResult->Kind(), ckNone);
    EXPECT_FALSE(CheckBooleanText(u"x", kPolishTexts, value));
    EXPECT_EQ(CheckResult->Kind(), ckWrongType);
}
