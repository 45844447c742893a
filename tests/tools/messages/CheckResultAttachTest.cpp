/*
 * Tests AttachCheckResult, which copies the failure held in a check result onto an error item: the
 * detail message id, the parameters that fill the detail, and the level. The fixture uses the
 * program-wide CheckResult set up by ProgramFixture. Its error item has message id -1, so the
 * item's text is the detail alone and can be compared with message text that leaves out the field
 * name. Further tests cover how parameters are merged for out-of-range and message-id kinds, and
 * that user text in the detail comes through as written.
 */
#include "tools/messages/CheckResultAttach.h"

#include "tests/tools/startup/ProgramFixture.h"
#include "tools/errors/ErrorItemParams.h"
#include "tools/errors/ErrorItems.h"
#include "tools/markup/MarkupPlainText.h"
#include "tools/messages/CheckResult.h"

namespace {

// Rows with DetailMsgId 0 and empty Text are kinds for which no detail is attached.
struct TAttachCase {
    const char* Name;
    Integer Kind;
    Byte DataType;
    Integer DetailMsgId;
    // The item's whole text: with no main message it is the detail text alone.
    const char16_t* Text;
};

// The check result holds EnteredText "abc", VariableName "x1", ErrorText "ready",
// CustomText "own" and a field name, which the detail text never shows.
const TAttachCase kAttachCases[] = {
    { "no value, text", ckNoValue, 0, 3178, u"Pole nie może pozostać puste." },
    { "no value, list", ckNoValue, 11, 3178, u"Pole nie może pozostać puste." },
    { "no value, boolean", ckNoValue, 6, 3176, u"W polu nie została podana prawidłowa wartość logiczna." },
    { "no value, symbol", ckNoValue, 9, 3160, u"W polu nie został podany symbol." },
    { "no value, number", ckNoValue, 7, 3174, u"W polu nie została podana prawidłowa wartość liczbowa." },
    { "wrong symbol", ckWrongSymbol, 3, 3168, u"Wprowadzony tekst !Babc!b nie jest prawidłowym symbolem." },
    { "wrong type, text", ckWrongType, 1, 3180, u"W polu podano nieprawidłową wartość !Babc!b." },
    { "wrong type, boolean", ckWrongType, 6, 3164, u"Wprowadzony tekst !Babc!b nie jest wartością logiczną" },
    { "wrong type, symbol", ckWrongType, 8, 3168, u"Wprowadzony tekst !Babc!b nie jest prawidłowym symbolem." },
    { "wrong type, list", ckWrongType, 11, 3182,
        u"Wprowadzony tekst !Babc!b nie występuje w liście tekstów związanych z polem." },
    { "wrong type, number", ckWrongType, 4, 3162, u"Wprowadzone wyrażenie !Babc!b nie jest liczbą." },
    { "unknown variable", ckUnknownVariable, 4, 3221, u"W wyrażeniu podano nieistniejący symbol zmiennej !Bx1!b." },
    { "ready message", ckReadyMessage, 4, 3506, u"ready" },
    { "variable without value", ckVariableWithoutValue, 4, 3223,
        u"W wyrażeniu zmienna o symbolu !Bx1!b nie ma przypisanej wartości." },
    { "not in list", ckNotInList, 0, 3182,
        u"Wprowadzony tekst !Babc!b nie występuje w liście tekstów związanych z polem." },
    { "custom", ckCustom, 0, 3506, u"own" },
    { "none", ckNone, 0, 0, u"" },
    { "kind 2", 2, 0, 0, u"" },
    { "kind 3", 3, 0, 0, u"" },
    { "kind 12", 12, 0, 0, u"" },
    { "not a date", ckNotADate, 0, 0, u"" },
};

class CheckResultAttachTest : public ProgramFixture {
protected:
    // The table test replaces this item before each row, so parameters from one row never reach
    // the next.
    std::unique_ptr<TErrorItem> FItem = DetailOnlyItem();

    // SetKind comes first because a change of kind clears the fields set before it; returning the
    // shared object lets a test change one field afterwards.
    TCheckResult& Check(Integer kind, Byte dataType)
    {
        CheckResult->SetKind(kind);
        CheckResult->DataType = dataType;
        CheckResult->EnteredText = u"abc";
        CheckResult->VariableName = u"x1";
        CheckResult->ErrorText = u"ready";
        CheckResult->CustomText = u"own";
        CheckResult->FieldName = u"Długość";
        // Level 6 is checked on the item after attaching.
        CheckResult->Level = 6;
        return *CheckResult;
    }

    // An item without a main text, so that its text is the detail text.
    static std::unique_ptr<TErrorItem> DetailOnlyItem()
    {
        auto item = std::make_unique<TErrorItem>();
        item->SetMsgId(-1);
        return item;
    }
};

} // namespace

TEST_F(CheckResultAttachTest, DetailIsTheCheckMessageWithoutTheFieldName)
{
    for (const TAttachCase& c : kAttachCases) {
        SCOPED_TRACE(c.Name);
        // A new item for each row; the previous row's parameters would otherwise remain.
        FItem = DetailOnlyItem();
        TErrorItem& item = *FItem;
        AttachCheckResult(item, Check(c.Kind, c.DataType));
        EXPECT_EQ(item.DetailMsgId, c.DetailMsgId);
        EXPECT_EQ(item.GetText(), c.Text);
        EXPECT_EQ(item.Level, 6);
    }
}

TEST_F(CheckResultAttachTest, OutOfRangeAddsTheValueTheRangeAndTheUnits)
{
    TCheckResult& check = Check(ckOutOfRange, 7);
    check.Value = 12.5;
    check.Min = 0;
    check.Max = 10;
    check.Units = u"m";
    TErrorItem& item = *FItem;
    // The item already holds one string, so the units become string parameter 1. The counts read
    // strings, ints, doubles, identifiers: 2 strings and 3 doubles, in the order value, minimum,
    // maximum.
    item.AddStrParam(u"main");
    AttachCheckResult(item, check);

    EXPECT_EQ(item.DetailMsgId, 3172);
    EXPECT_EQ(CountParams(item), (TParamCounts { 2, 0, 3, 0 }));
    EXPECT_EQ(item.GetStrParam(1), u"m");
    EXPECT_EQ(item.GetDoubleParam(0), 12.5);
    EXPECT_EQ(item.GetDoubleParam(1), 0);
    EXPECT_EQ(item.GetDoubleParam(2), 10);
}

TEST_F(CheckResultAttachTest, MessageIdKindTakesEveryParameterOfTheCheckResult)
{
    // Kind 3506 is itself a message id: the check's parameters are appended after the item's own,
    // so the item's 9 stays int 0 and the check's 3 becomes int 1.
    TCheckResult& check = Check(3506, 0);
    check.AddStrParam(u"gotowe");
    check.AddIntParam(3);
    check.AddDoubleParam(2.5);
    check.AddIdentParam({ 1, 2, 3 });
    TErrorItem& item = *FItem;
    item.AddIntParam(9);
    AttachCheckResult(item, check);

    EXPECT_EQ(item.DetailMsgId, 3506);
    EXPECT_EQ(item.GetText(), u"gotowe");
    EXPECT_EQ(CountParams(item), (TParamCounts { 1, 2, 1, 1 }));
    EXPECT_EQ(item.GetIntParam(0), 9);
    EXPECT_EQ(item.GetIntParam(1), 3);
    EXPECT_EQ(item.GetDoubleParam(0), 2.5);
    EXPECT_EQ(item.GetIdentParam(0), (TIdentParam { 1, 2, 3 }));
}

// The entered text and the variable go into the marked-up detail as values.
TEST_F(CheckResultAttachTest, TheUsersTextIsNoMarkup)
{
    // Entered text containing an argument end and a bold mark must come out of the plain-text form
    // unchanged, so it went into the detail escaped.
    Check(ckWrongType, 4).EnteredText = u"12 \u00A4!B";
    AttachCheckResult(*FItem, *CheckResult);
    EXPECT_EQ(MarkupToPlainText(FItem->GetText(), false), u"Wprowadzone wyrażenie 12 \u00A4!B nie jest liczbą.");

    FItem = DetailOnlyItem();
    // Unescaped, the piece between the two argument ends would be stripped from the name.
    Check(ckUnknownVariable, 4).VariableName = u"a\u00A4b\u00A4";
    AttachCheckResult(*FItem, *CheckResult);
    EXPECT_EQ(MarkupToPlainText(FItem->GetText(), false), u"W wyrażeniu podano nieistniejący symbol zmiennej a\u00A4b\u00A4.");
}
