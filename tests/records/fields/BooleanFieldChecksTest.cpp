/*
 * Tests how the fixture's boolean field Heating checks entered text. DefaultCheckText accepts
 * empty or blank text, numbers, words and prefixes of the true and false texts, and rejects
 * anything else as ckWrongType. Each check leaves CheckResult set, CheckingDepth back at 0 and
 * messages enabled again. A box naming the field is shown only on request. CheckText judges the
 * text itself unless an OnCheckText handler decides instead, and the handler may hand the case
 * back or ask for a retry with the field's own text.
 */
#include "tests/records/fields/BooleanFieldFixture.h"

#include "platform/rtl/Utf.h"

#include <string>
#include <vector>

namespace {

using BooleanFieldChecks = BooleanFieldFixture;

TEST_F(BooleanFieldChecks, DefaultCheckTextTakesNumbersWordsAndPrefixes)
{
    struct TCase {
        const char* Name;
        String Text;
        Byte Result;
    };
    const TCase cases[] = {
        { "empty", u"", 0 },
        { "blank", u"   ", 0 },
        { "prefix of the true text", u" Pr ", 0 },
        { "prefix of the false text", u"f", 0 },
        { "zero", u"0", 0 },
        { "word", u"false", 0 },
        { "neither", u"może", ckWrongType },
    };
    for (const TCase& row : cases) {
        // Strict and lenient checks give the same result for each row.
        for (bool strict : { false, true }) {
            EXPECT_EQ(Heating().DefaultCheckText(row.Text, strict, false), row.Result) << row.Name << strict;
            // CheckResult records the same kind the call returned.
            EXPECT_EQ(CheckResult->Kind(), row.Result) << row.Name;
            // The nesting depth returns to 0 after each check.
            EXPECT_EQ(Heating().CheckingDepth(), 0) << row.Name;
        }
    }
    // Messages are off while the text is read, and on again after.
    EXPECT_TRUE(Boxes.Boxes.empty());
    // MessagesEnabled is on again after the check.
    EXPECT_TRUE(MessagesEnabled);
}

TEST_F(BooleanFieldChecks, AFailureShownOnRequestNamesTheField)
{
    // The last argument asks for a message: one box, quoting the rejected text, with the field's
    // name in CheckResult.
    EXPECT_EQ(Heating().DefaultCheckText(u"może", false, true), ckWrongType);
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(CheckResult->FieldName, u"Grzanie");
    EXPECT_NE(Boxes.Boxes[0].Text.find(u"może"), String::npos) << StringToUtf8(Boxes.Boxes[0].Text);
    EXPECT_TRUE(MessagesEnabled);
}

// Without a handler the texts are judged, where the base field takes any text.
TEST_F(BooleanFieldChecks, WithoutHandlerCheckTextJudgesTheText)
{
    EXPECT_EQ(Heating().CheckText(u"może", true, false), ckWrongType);
    // "tak" is rejected until SetDisplayValues makes "Tak" one of the field's texts. After that it
    // is taken despite the different case.
    EXPECT_EQ(Heating().CheckText(u"tak", true, false), ckWrongType);
    Heating().SetDisplayValues(u"Tak;Nie");
    EXPECT_EQ(Heating().CheckText(u"tak", true, false), 0);
}

TEST_F(BooleanFieldChecks, TheHandlerDecidesOnTheTrimmedText)
{
    struct TCase {
        const char* Name;
        Byte HandlerResult;
        bool UseDefaultProc;
        bool RetryWithFieldText;
        Byte Result;
        std::vector<String> Texts;
    };
    // Makes the field's own text the true text "Prawda", which the retry case receives.
    Heating().SetAsBoolean(true);
    // A rejection from the handler comes back with 0x40 added. Handing back to the default check
    // gives ckWrongType. A retry calls the handler again with "Prawda".
    const TCase cases[] = {
        { "valid", 0, false, false, 0, { u"może" } },
        { "rejected", ckCustom, false, false, ckCustom | 0x40, { u"może" } },
        { "handed back", 0, true, false, ckWrongType, { u"może" } },
        // A retry on the field's own text: its text is the true text.
        { "retried", ckWrongType, false, true, ckWrongType | 0x40, { u"może", u"Prawda" } },
    };
    for (const TCase& row : cases) {
        std::vector<String> texts;
        std::vector<bool> shown;
        Heating().OnCheckText = [&](TCustomQNField*, bool showErrMsg, bool, const String& text, Byte& result,
                                    bool& useDefaultProc) {
            texts.push_back(text);
            shown.push_back(showErrMsg);
            result = row.HandlerResult;
            useDefaultProc = row.UseDefaultProc;
            // Set only on the first call, so the retry happens once.
            CheckResult->RetryWithFieldText = row.RetryWithFieldText && texts.size() == 1;
        };
        // The handler gets the trimmed text, and the call's last argument reaches it as
        // showErrMsg.
        EXPECT_EQ(Heating().CheckText(u" może ", false, true), row.Result) << row.Name;
        EXPECT_EQ(texts, row.Texts) << row.Name;
        EXPECT_EQ(shown.front(), true) << row.Name;
        if (row.HandlerResult != 0) {
            // On a failure CheckResult keeps DataType 6 and the entered text: the untrimmed text,
            // or the field's text after a retry.
            EXPECT_EQ(CheckResult->DataType, 6) << row.Name;
            EXPECT_EQ(CheckResult->EnteredText, row.Texts.back() == u"Prawda" ? u"Prawda" : u" może ") << row.Name;
        }
        // Boxes are cleared so each row starts with none.
        Boxes.Boxes.clear();
    }
}

} // namespace
