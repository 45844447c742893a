/*
 * Tests how a string field checks an entered text. Without a handler, the default check rejects a
 * blank or empty text only in strict mode. With an OnCheckText handler, THandlerScript answers
 * from a script and the field retries with the field's text or a newly entered text. After each
 * call the test compares the result code and the fixture's CheckResult. It also checks that the
 * checking depth is back at zero and that boxes appear only when showing errors is asked for.
 */
#include "tests/records/fields/StringFieldFixture.h"

#include <vector>

namespace {

TEST_F(StringFieldFixture, DefaultCheckTextRejectsABlankTextOnlyWhenStrict)
{
    struct TCase {
        const char* Name;
        String Text;
        bool Strict;
        Byte Result;
    };
    // Blank means spaces only: strict makes it fail with 1, not strict accepts it. The kind is
    // preset to ckWrongType, so each row shows that the check overwrites it.
    const TCase cases[] = {
        { "blank, strict", u"  ", true, 1 },
        { "empty, strict", u"", true, 1 },
        { "blank, not strict", u"  ", false, 0 },
        { "text, strict", u"a", true, 0 },
    };
    for (const TCase& row : cases) {
        CheckResult->SetKind(ckWrongType);
        EXPECT_EQ(Field->DefaultCheckText(row.Text, row.Strict, false), row.Result) << row.Name;
        EXPECT_EQ(CheckResult->Kind(), row.Result) << row.Name;
        // DataType is set to 1 on failure and back to 0 on success.
        EXPECT_EQ(CheckResult->DataType, row.Result ? 1 : 0) << row.Name;
        EXPECT_EQ(Field->CheckingDepth(), 0) << row.Name;
    }
    EXPECT_TRUE(Boxes.Boxes.empty());
}

TEST_F(StringFieldFixture, AStrictFailureShowsTheCheckResultOnRequest)
{
    // The last argument asks for a box, and the strict failure shows one.
    EXPECT_EQ(Field->DefaultCheckText(u"", true, true), 1);
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
    Integer value = 7;
    // CheckTextValue fails the same way and sets the output integer from 7 to 0; with showing off
    // it adds no box.
    EXPECT_EQ(Field->CheckTextValue(u"", true, false, value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
}

TEST_F(StringFieldFixture, WithoutHandlerABlankTextIsCheckedAsTheDisplayText)
{
    // Without a handler a blank text is checked as the display text. An empty field fails strict,
    // after Opole is set it passes, and an empty text passes when not strict.
    EXPECT_EQ(Field->CheckText(u" ", true, false), 1);
    Field->SetAsString(u"Opole");
    EXPECT_EQ(Field->CheckText(u" ", true, false), 0);
    EXPECT_EQ(Field->CheckText(u"", false, false), 0);
}

// A handler that records every text it is given and answers from a script.
struct THandlerScript {
    struct TStep {
        Byte Result;
        bool RetryWithFieldText { false };
        bool RetryWithEnteredText { false };
        String EnteredText {};
        bool UseDefaultProc { false };
    };
    std::vector<TStep> Steps;
    std::vector<String> Texts;
    std::vector<bool> ShowErrMsgs;

    TQNFieldCehckTextEvent Handler()
    {
        // The answer is picked from Steps by the number of earlier calls, so a call beyond the
        // script throws from at. Each call also checks that the field passes a zeroed result,
        // useDefaultProc false and no pending retry.
        return [this](TCustomQNField*, bool showErrMsg, bool, const String& text, Byte& result, bool& useDefaultProc) {
            const TStep& step = Steps.at(Texts.size());
            Texts.push_back(text);
            ShowErrMsgs.push_back(showErrMsg);
            EXPECT_EQ(result, 0);
            EXPECT_FALSE(useDefaultProc);
            EXPECT_FALSE(CheckResult->RetryWithFieldText);
            result = step.Result;
            useDefaultProc = step.UseDefaultProc;
            // For ckCustom the handler sets its own kind and text, which the field must leave as
            // they are.
            if (step.Result == ckCustom) {
                CheckResult->SetKind(ckReadyMessage);
                CheckResult->CustomText = u"własny";
            }
            CheckResult->RetryWithFieldText = step.RetryWithFieldText;
            CheckResult->RetryWithEnteredText = step.RetryWithEnteredText;
            if (!step.EnteredText.empty()) CheckResult->SetEnteredText(step.EnteredText);
        };
    }
};

TEST_F(StringFieldFixture, TheHandlerIsRetriedWithTheFieldAndTheEnteredText)
{
    Field->SetAsString(u"pole");
    struct TCase {
        const char* Name;
        std::vector<THandlerScript::TStep> Steps;
        std::vector<String> Texts;
        Byte Result;
    };
    // A handler's failure comes back with 0x40 added, so 6 gives 0x46. A retry with the field's
    // text passes pole, and a retry with the entered text passes the text the handler set. A step
    // without a retry ends the chain with its own result.
    const TCase cases[] = {
        { "valid at once", { { 0 } }, { u"wpis" }, 0 },
        { "failure without retry", { { 6 } }, { u"wpis" }, 0x46 },
        { "failure retried with the field's text", { { 6, true }, { 0 } }, { u"wpis", u"pole" }, 0 },
        { "retry with the field's text fails too", { { 6, true }, { 5, true } }, { u"wpis", u"pole" }, 0x45 },
        { "valid, then the entered text", { { 0, false, true, u"inny" }, { 0 } }, { u"wpis", u"inny" }, 0 },
        { "entered text fails, then the field's text",
            { { 0, false, true, u"inny" }, { 4, true }, { 0 } }, { u"wpis", u"inny", u"pole" }, 0 },
        { "entered text fails without retry", { { 0, false, true, u"inny" }, { 4 } }, { u"wpis", u"inny" }, 0x44 },
    };
    for (const TCase& row : cases) {
        THandlerScript script { row.Steps, {}, {} };
        Field->OnCheckText = script.Handler();
        EXPECT_EQ(Field->CheckText(u"wpis", true, true), row.Result) << row.Name;
        EXPECT_EQ(script.Texts, row.Texts) << row.Name;
        // CheckText is asked to show errors, yet every handler call receives showErrMsg false.
        EXPECT_EQ(script.ShowErrMsgs, std::vector<bool>(row.Texts.size(), false)) << row.Name;
        EXPECT_EQ(Field->CheckingDepth(), 0) << row.Name;
    }
}

TEST_F(StringFieldFixture, AHandlersFailureNamesTheTextAndIsShown)
{
    THandlerScript script { { { 6 } }, {}, {} };
    Field->OnCheckText = script.Handler();
    // With showing on, the failure leaves kind 6 and DataType 1, stores the entered text as the
    // single string parameter, and shows one box.
    EXPECT_EQ(Field->CheckText(u"abc", false, true), 0x46);
    EXPECT_EQ(CheckResult->Kind(), 6);
    EXPECT_EQ(CheckResult->DataType, 1);
    EXPECT_EQ(CheckResult->EnteredText, u"abc");
    EXPECT_EQ(CheckResult->StrParamCount(), 1);
    EXPECT_EQ(CheckResult->GetStrParam(0), u"abc");
    EXPECT_EQ(Boxes.Boxes.size(), 1u);

    THandlerScript silent { { { 6 } }, {}, {} };
    Field->OnCheckText = silent.Handler();
    // The same failure with showing off returns the same code but adds no box.
    EXPECT_EQ(Field->CheckText(u"abc", false, false), 0x46);
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
}

TEST_F(StringFieldFixture, AHandlerResultOf11KeepsTheKindTheHandlerSet)
{
    THandlerScript script { { { ckCustom } }, {}, {} };
    Field->OnCheckText = script.Handler();
    // The handler's ckCustom comes back with 0x40 added, and the ckReadyMessage kind it set is
    // kept.
    EXPECT_EQ(Field->CheckText(u"abc", false, false), ckCustom | 0x40);
    EXPECT_EQ(CheckResult->Kind(), ckReadyMessage);
    EXPECT_EQ(CheckResult->EnteredText, u"abc");
}

TEST_F(StringFieldFixture, AHandlerCanHandTheDecisionToTheDefaultCheck)
{
    THandlerScript script { { { 0, false, false, {}, true } }, {}, {} };
    Field->OnCheckText = script.Handler();
    // With useDefaultProc set, the handler's result is ignored and the default strict check
    // decides: empty fails with 1, x passes.
    EXPECT_EQ(Field->CheckText(u"", true, false), 1);
    EXPECT_EQ(CheckResult->Kind(), 1);
    THandlerScript valid { { { 0, false, false, {}, true } }, {}, {} };
    Field->OnCheckText = valid.Handler();
    EXPECT_EQ(Field->CheckText(u"x", true, false), 0);
}

TEST_F(StringFieldFixture, TheHandlerGetsTheDisplayTextForABlankText)
{
    Field->SetAsString(u"  Nysa ");
    THandlerScript script { { { 0 } }, {}, {} };
    Field->OnCheckText = script.Handler();
    // A blank text reaches the handler as the trimmed display text Nysa, not as the blanks.
    Field->CheckText(u"   ", false, false);
    EXPECT_EQ(script.Texts, std::vector<String> { u"Nysa" });
}

} // namespace
