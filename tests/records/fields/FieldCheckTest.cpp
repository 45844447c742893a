/*
 * Tests a field's text checks. CheckText calls OnCheckText; the handler may hand the text to the
 * field's own check, or ask once for a retry with the field's text. The outcome goes into the
 * shared CheckResult. CheckRequiredText fails blank text without calling the handler, and
 * IsValidSilent judges the field's value. The fixture field has data type 7 and the value "12,5",
 * and each case first leaves an old failure in CheckResult to show that every check starts by
 * clearing it.
 */
#include "tests/records/fields/FieldEntryFixture.h"

#include <stdexcept>
#include <vector>

namespace {

class FieldCheckTest : public FieldEntryFixture {
protected:
    void SetUp() override
    {
        FieldEntryFixture::SetUp();
        // A failed check copies data type 7 into CheckResult, and a retry gets "12,5" as its text.
        Field->DataType = 7;
        Field->Value = u"12,5";
    }

    // Leaves a failure in the check result, as an earlier check would.
    static void LeaveEarlierFailure()
    {
        // Each check must reset all three of these values, whatever it concludes.
        CheckResult->SetKind(ckOutOfRange);
        CheckResult->EnteredText = u"stare";
        CheckResult->FieldName = u"Inne";
    }
};

// What the check handler does on one call.
struct TCheckStep {
    // The handler's Result, RetryWithFieldText and UseDefaultProc are handed back as given.
    // SetsKindItself also sets the kind and Min inside the handler.
    Byte Result;
    bool RetryWithFieldText;
    bool UseDefaultProc;
    bool SetsKindItself;
};

} // namespace

TEST_F(FieldCheckTest, CheckTextResultByteAndCheckResult)
{
    struct TCheckTextCase {
        const char* Name;
        bool WithHandler;
        std::vector<TCheckStep> Steps; // the handler's calls; a missing one fails
        Integer DefaultResult;         // -1: the class's own check is not expected
        std::vector<String> Texts;     // the handler's texts, then the class check's
        Byte Expected;
        Integer Kind;
        String EnteredText;
        Byte DataType;
    };
    // A handler failure of kind k returns 0x40 plus k, so 6 gives 0x46, and records k, the text
    // checked and type 7. A retry calls the handler once more with "12,5", and a second retry
    // request is not followed, giving 0x45. Handing to the field's own check returns that check's
    // result unchanged, with no kind. This holds even when the handler had failed the text.
    const TCheckTextCase cases[] = {
        { "no handler", false, {}, -1, {}, 0, 0, u"", 0 },
        { "valid", true, { { 0, false, false, false } }, -1, { u"12x" }, 0, 0, u"", 0 },
        { "kind 6", true, { { 6, false, false, false } }, -1, { u"12x" }, 0x46, 6, u"12x", 7 },
        { "kind set by the handler", true, { { 6, false, false, true } }, -1, { u"12x" }, 0x46, 6, u"12x", 7 },
        { "retry flag on a valid text", true, { { 0, true, false, false } }, -1, { u"12x" }, 0, 0, u"", 0 },
        { "retry succeeds", true, { { 5, true, false, false }, { 0, false, false, false } }, -1,
          { u"12x", u"12,5" }, 0, 0, u"", 0 },
        { "retry fails", true, { { 5, true, false, false }, { 4, false, false, false } }, -1,
          { u"12x", u"12,5" }, 0x44, 4, u"12,5", 7 },
        { "retry only once", true, { { 5, true, false, false }, { 5, true, false, false } }, -1,
          { u"12x", u"12,5" }, 0x45, 5, u"12,5", 7 },
        { "handed to the class", true, { { 0, false, true, false } }, 5, { u"12x", u"12x" }, 5, 0, u"", 0 },
        { "failure handed to the class", true, { { 6, false, true, false } }, 0, { u"12x", u"12x" }, 0, 0, u"", 0 },
        { "retry handed to the class", true, { { 5, true, false, false }, { 0, false, true, false } }, 0,
          { u"12x", u"12,5", u"12,5" }, 0, 0, u"", 0 },
    };
    for (const TCheckTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LeaveEarlierFailure();
        std::vector<String> texts;
        std::size_t call = 0;
        // Cleared for every case, so a case without a handler really has none.
        Field->OnCheckText = nullptr;
        if (c.WithHandler)
            Field->OnCheckText = [&](TCustomQNField* sender, bool showErrMsg, bool validateStric, const String& text,
                                     Byte& result, bool& useDefaultProc) {
                ASSERT_LT(call, c.Steps.size());
                const TCheckStep& step = c.Steps[call++];
                EXPECT_EQ(sender, Field);
                EXPECT_FALSE(showErrMsg);
                EXPECT_TRUE(validateStric);
                // Every call starts afresh.
                EXPECT_EQ(result, 0);
                EXPECT_FALSE(useDefaultProc);
                EXPECT_EQ(CheckResult->Kind(), ckNone);
                EXPECT_FALSE(CheckResult->RetryWithFieldText);
                texts.push_back(text);
                if (step.SetsKindItself) {
                    CheckResult->SetKind(step.Result);
                    CheckResult->Min = 1;
                }
                CheckResult->RetryWithFieldText = step.RetryWithFieldText;
                result = step.Result;
                useDefaultProc = step.UseDefaultProc;
            };
        // With no own check set, reaching it would leave no trace in texts, so a DefaultResult of
        // -1 checks that nothing went that way.
        Field->DefaultCheck = nullptr;
        if (c.DefaultResult >= 0)
            Field->DefaultCheck = [&](const String& text) {
                texts.push_back(text);
                return static_cast<Byte>(c.DefaultResult);
            };

        EXPECT_EQ(Field->CheckText(u"12x", true, false), c.Expected);
        EXPECT_EQ(call, c.Steps.size());
        EXPECT_EQ(texts, c.Texts);
        EXPECT_EQ(CheckResult->Kind(), c.Kind);
        EXPECT_EQ(CheckResult->EnteredText, c.EnteredText);
        EXPECT_EQ(CheckResult->DataType, c.DataType);
        // The old "Inne" is cleared in every case, even on failure.
        EXPECT_EQ(CheckResult->FieldName, u"");
        if (c.Name == std::string("kind set by the handler")) { EXPECT_EQ(CheckResult->Min, 1); }
        // The depth is back to 0 after every call.
        EXPECT_EQ(Field->CheckingDepth(), 0);
    }
}

TEST_F(FieldCheckTest, CheckingDepthIsRaisedWhileAHandlerRunsAndLoweredWhenItThrows)
{
    std::vector<Integer> depths;
    Field->OnCheckText = [&](TCustomQNField*, bool, bool, const String& text, Byte&, bool&) {
        depths.push_back(Field->CheckingDepth());
        if (text == u"boom") throw std::runtime_error("handler");
    };
    Field->CheckText(u"12", false, false);
    Field->CheckRequiredText(u"12", false);
    // The handler sees depth 1 under CheckText and 2 under CheckRequiredText, one level deeper.
    EXPECT_EQ(depths, (std::vector<Integer> { 1, 2 }));
    // The throw passes out of CheckText, but the depth is still lowered.
    EXPECT_THROW(Field->CheckText(u"boom", false, false), std::runtime_error);
    EXPECT_EQ(Field->CheckingDepth(), 0);
}

TEST_F(FieldCheckTest, RequiredTextFailsWhenBlankAndShowsTheBoxOnRequest)
{
    struct TRequiredCase {
        const char* Name;
        String Text;
        bool ShowErrMsg;
        Byte Result;
        Integer Kind;
        String FieldName;
        std::size_t Boxes;
        Integer HandlerCalls;
    };
    // Spaces and tabs count as blank. Blank text gives result 1 and kind 1 without calling the
    // handler. Only with showErrMsg does "Długość" go into FieldName, and one box naming it
    // appears. Other text goes to the handler with the strict check, where kind 6 gives 0x46.
    const TRequiredCase cases[] = {
        { "empty", u"", false, 1, 1, u"", 0, 0 },
        { "blanks and a tab", u" \t ", false, 1, 1, u"", 0, 0 },
        { "empty with the box", u"", true, 1, 1, u"Długość", 1, 0 },
        { "a text goes to the strict check", u"12x", true, 0x46, 6, u"", 0, 1 },
    };
    for (const TRequiredCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LeaveEarlierFailure();
        Boxes.Boxes.clear();
        Integer handlerCalls = 0;
        Field->OnCheckText = [&](TCustomQNField*, bool showErrMsg, bool validateStric, const String&, Byte& result,
                                 bool&) {
            ++handlerCalls;
            EXPECT_EQ(showErrMsg, c.ShowErrMsg);
            EXPECT_TRUE(validateStric);
            result = 6;
        };
        EXPECT_EQ(Field->CheckRequiredText(c.Text, c.ShowErrMsg), c.Result);
        EXPECT_EQ(handlerCalls, c.HandlerCalls);
        EXPECT_EQ(CheckResult->Kind(), c.Kind);
        // Blank text records data type 7 just as a failed handler check does.
        EXPECT_EQ(CheckResult->DataType, 7);
        EXPECT_EQ(CheckResult->FieldName, c.FieldName);
        ASSERT_EQ(Boxes.Boxes.size(), c.Boxes);
        if (c.Boxes) { EXPECT_NE(Boxes.Boxes[0].Text.find(u"Długość"), String::npos); }
    }
}

TEST_F(FieldCheckTest, IsValidJudgesTheTextAndFallsBackToTheDefaultValuesDisplayText)
{
    struct TIsValidCase {
        const char* Name;
        Byte DataType;
        String Value;
        bool HoldsDefault;
        String DisplayText;
        bool Valid;
        Integer Kind;
    };
    // The handler rejects "zły" with kind 6.
    const TIsValidCase cases[] = {
        { "boolean is always valid", 6, u"", false, u"", true, 0 },
        { "a good text", 1, u"dobry", false, u"dobry", true, 0 },
        { "a bad text", 1, u"zły", false, u"zły", false, 6 },
        { "a bad text for a default shown well", 1, u"zły", true, u"domyślny", true, 0 },
        { "a bad text for a default shown badly", 1, u"zły", true, u"zły", false, 6 },
        { "no text", 1, u"", false, u"", false, 1 },
        { "no text for a default shown", 1, u"", true, u"domyślny", true, 0 },
        { "no text for a default not shown", 1, u"", true, u"", false, 1 },
    };
    // A boolean is valid even with no text. Otherwise an empty value fails with kind 1. A field
    // holding its default is judged by the default's display text instead, so a good display text
    // passes even when the value is bad.
    Field->OnCheckText = [](TCustomQNField*, bool, bool, const String& text, Byte& result, bool&) {
        if (text == u"zły") result = 6;
    };
    for (const TIsValidCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Field->DataType = c.DataType;
        Field->Value = c.Value;
        Field->HoldsDefault = c.HoldsDefault;
        // TextOf gives the case's display text when asked for display, and otherwise the value
        // unchanged.
        Field->TextOf = [&](const String& value, bool display) { return display ? c.DisplayText : value; };
        EXPECT_EQ(Field->IsValidSilent(), c.Valid);
        // The kind is not checked for the boolean row, whose validity is fixed.
        if (c.DataType != 6) { EXPECT_EQ(CheckResult->Kind(), c.Kind); }
        // IsValidSilent shows no box, even on failure.
        EXPECT_TRUE(Boxes.Boxes.empty());
    }
}
