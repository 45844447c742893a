/*
 * Runs the number edit's CheckText and CheckRequiredText over a table of value kinds, texts and
 * own messages. SetUp attaches a one-entry fake lookup list and parks focus on FOther.
 * CheckText(false) must only answer, while CheckRequiredText(true) shows its boxes, and an edit
 * that fails it takes the focus. The remaining tests read the global CheckResult that a failed
 * lookup check fills.
 */
#include "controls/edits/QNCustomNumEdit.h"

#include "tests/controls/EditFixture.h"

#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"

#include <gtest/gtest.h>

namespace {

class QNCustomNumEditChecksTest : public NumEditFixture {
protected:
    void SetUp() override
    {
        NumEditFixture::SetUp();
        FEdit->SetLookUpList(&FLookUp);
        FForm->Show();
        // Focus starts on FOther so that a failing check can be seen moving it to the edit.
        FOther->SetFocus();
        Application->ProcessMessages();
    }

    // The list holds only "Czerwony", so "Niebieski" and "jeden" fail the lookup.
    TFakeLookUp FLookUp { { { 1, u"Czerwony", u"", u"R", clRed } } };
};

struct TCheckCase {
    const char* Name;
    Byte ValueType;
    bool Required;
    const char16_t* Text;
    const char16_t* ErrorMsg;
    bool Valid;         // CheckText
    bool RequiredValid; // CheckRequiredText
    std::vector<String> Boxes; // of CheckRequiredText
};

// Min 1 and Max 10 apply to every case. An own ErrorMsg with %G replaces the standard message and
// is filled with the value, min and max, so "Od %G: %G do %G" with 0 gives "Od 0: 1 do 10". One
// that is no pattern is shown as written. A required blank number keeps the standard box even when
// it has its own message.
const TCheckCase kCheckCases[] = {
    { "a text", 1, false, u"", u"", true, true, {} },
    { "a required text", 1, true, u"", u"", true, false, { u"Pole nie może pozostać puste." } },
    { "a boolean", 6, false, u"tak", u"", false, false, { u"Wprowadzony tekst tak nie jest wartością logiczną" } },
    { "a blank boolean", 6, false, u"", u"", true, true, {} },
    { "a lookup caption", 11, false, u"Czerwony", u"", true, true, {} },
    { "a number in range", 7, false, u"5", u"", true, true, {} },
    { "a number out of range", 7, false, u"11", u"", false, false,
        { u"Wprowadzona wartość 11 nie mieści się w przedziale 1 .. 10." } },
    { "a missing number", 7, false, u"", u"", true, true, {} },
    { "a required missing number", 7, true, u"", u"", true, false,
        { u"W polu nie została podana prawidłowa wartość liczbowa." } },
    { "only the edit's own message", 7, false, u"0", u"Od %G: %G do %G", false, false, { u"Od 0: 1 do 10" } },
    { "an own message that is no pattern", 7, false, u"0", u"Do 100%", false, false, { u"Do 100%" } },
    { "a required missing number keeps its own box", 7, true, u"", u"Od %G", true, false,
        { u"W polu nie została podana prawidłowa wartość liczbowa." } },
};

TEST_F(QNCustomNumEditChecksTest, TheChecksAnswerAndShowTheirBoxes)
{
    for (const TCheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.Name);
        // Setup is assigned whole on each pass, so no field carries over from the case before.
        FEdit->Setup = { .ValueType = c.ValueType, .ErrorMsg = c.ErrorMsg, .Required = c.Required, .Min = 1, .Max = 10 };
        FEdit->SetText(c.Text);
        {
            // These boxes are collected in a scope of their own, so CheckText's count stays apart
            // from CheckRequiredText's.
            TScriptedMessageBoxes boxes;
            EXPECT_EQ(FEdit->CheckText(false), c.Valid);
            EXPECT_TRUE(boxes.Boxes.empty());
        }
        TScriptedMessageBoxes boxes;
        EXPECT_EQ(FEdit->CheckRequiredText(true), c.RequiredValid);
        std::vector<String> texts;
        for (const TMessageBoxRequest& box : boxes.Boxes) texts.push_back(box.Text);
        EXPECT_EQ(texts, c.Boxes);
        // Pumped so that any focus change the check asked for happens before Focused is read.
        Application->ProcessMessages();
        EXPECT_EQ(FEdit->Focused(), !c.RequiredValid) << "a failing edit with boxes is focused";
        // Messages must be enabled again once the boxes are gone.
        EXPECT_TRUE(MessagesEnabled);
        FOther->SetFocus();
        Application->ProcessMessages();
    }
}

// A text the lookup does not hold fails by every kind of return text, as the
// edit's own exit check finds.
TEST_F(QNCustomNumEditChecksTest, ALookUpTextNotInTheListFails)
{
    // Each return-string kind is tried with the same text that is not in the list.
    for (const TReturnStr returned : { rsCaption, rsHint, rsIdStr, rsId }) {
        SCOPED_TRACE(static_cast<int>(returned));
        FEdit->Setup = { .ValueType = 11, .ReturnStr = returned };
        FEdit->SetText(u"Niebieski");
        EXPECT_FALSE(FEdit->CheckText(false));
        EXPECT_FALSE(FEdit->CheckRequiredText(false));
        // Only the low 16 bits of the kind are compared.
        EXPECT_EQ(CheckResult->Kind() & 0xFFFF, 3182);
    }
}

TEST_F(QNCustomNumEditChecksTest, ALookUpFailureIsRecordedInTheCheckResult)
{
    FEdit->Setup = { .ValueType = 11, .Required = true };
    FEdit->SetText(u"");
    EXPECT_FALSE(FEdit->CheckText(false));
    // A required blank lookup records ckNoValue together with data type 11.
    EXPECT_EQ(CheckResult->Kind(), ckNoValue);
    EXPECT_EQ(CheckResult->DataType, 11);

    // With rsId, a text that is not in the list is kept as EnteredText.
    FEdit->Setup.ReturnStr = rsId;
    FEdit->SetText(u"jeden");
    EXPECT_FALSE(FEdit->CheckText(false));
    EXPECT_EQ(CheckResult->Kind() & 0xFFFF, 3182);
    EXPECT_EQ(CheckResult->EnteredText, u"jeden");
}

// A failure of the same kind left by an earlier check keeps none of its texts or range.
TEST_F(QNCustomNumEditChecksTest, ALookUpFailureReplacesAnEarlierOneOfItsKind)
{
    const struct {
        const char* Name;
        bool Required;
        const char16_t* Text;
    } cases[] = { { "no value", true, u"" }, { "not in the list", false, u"Niebieski" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FEdit->Setup = { .ValueType = 11, .Required = c.Required };
        FEdit->SetText(c.Text);
        ASSERT_FALSE(FEdit->CheckRequiredText(false));
        const Integer kind = CheckResult->Kind();
        // The result's fields are filled in after the first failure; the second failure of the
        // same kind must clear them again, with Max back at -1E17.
        CheckResult->FieldName = u"Inne pole";
        CheckResult->Units = u"zł";
        CheckResult->Max = 10;
        EXPECT_FALSE(FEdit->CheckRequiredText(false));
        EXPECT_EQ(CheckResult->Kind(), kind);
        EXPECT_EQ(CheckResult->FieldName, u"");
        EXPECT_EQ(CheckResult->Units, u"");
        EXPECT_EQ(CheckResult->Max, -1E17);
    }
}

} // namespace
