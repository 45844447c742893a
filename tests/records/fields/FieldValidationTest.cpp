/*
 * Tests how a field's Validate family judges its text, what it leaves in CheckResult and which
 * error items reach the shared errors writer. SetUp makes the field type 7 and opens a write run
 * into validation.err under the registry folder. WrittenItems ends that run with true and reads
 * the file back, and TearDown ends any run still open with false. So WrittenItems comes after all
 * validations of a test. The cases cover required levels, which check judges which kind of field,
 * handlers that decide or hand over, item contents, context handling and the validating data of a
 * run.
 */
#include "tests/records/fields/FieldEntryFixture.h"

#include "objects/StrCrc.h"
#include "records/fields/ValidatingData.h"
#include "tools/errors/CalcErrorsWriter.h"
#include "tools/errors/ErrorItems.h"
#include "tools/errors/ErrorsFile.h"

#include <vector>

namespace {

// A required field of type 7; the errors writer keeps the run's items in a file.
class FieldValidationTest : public FieldEntryFixture {
protected:
    // The folder is created before BeginWrite so the run's file can be opened in it; every test
    // starts with a write run open.
    void SetUp() override
    {
        FieldEntryFixture::SetUp();
        Field->DataType = 7;
        std::filesystem::create_directories(FRegistryFolder);
        Writer().BeginWrite(FileName());
    }

    void TearDown() override
    {
        // WrittenItems has usually ended the run already, so only a run still open is ended here,
        // with false.
        if (Writer().Writing()) Writer().EndWrite(false);
        FieldEntryFixture::TearDown();
    }

    static TCalcErrorsWriter& Writer() { return *ErrorsWriter(); }
    String FileName() const { return (FRegistryFolder / "validation.err").u16string(); }

    // Ends the file run and reads what it kept.
    std::vector<std::unique_ptr<TErrorItem>> WrittenItems()
    {
        Writer().EndWrite(true);
        return ReadErrorsFile(FileName());
    }

    // Gathers every string parameter in order, so a whole item can be compared against one vector.
    static std::vector<String> StrParams(const TErrorItem& item)
    {
        std::vector<String> texts;
        for (Integer i = 0; i < item.StrParamCount(); ++i) texts.push_back(item.GetStrParam(i));
        return texts;
    }

    // The message ids the items take: two texts, and one text.
    static constexpr Integer kTwoTextsMsgId = 3181;
    static constexpr Integer kOneTextMsgId = 3506;
};

} // namespace

TEST_F(FieldValidationTest, RequiredEmptyFieldFailsWithKindOneAtTheRequiredLevel)
{
    // Each message level pairs with the Level byte the result must carry, rising from 5 to 8.
    const std::pair<TMsgLevel, Byte> levels[] = {
        { msglHelp, 5 }, { msglWarning, 6 }, { msglSeriousWarning, 7 }, { msglFatalError, 8 } };
    for (const auto& [msgLevel, level] : levels) {
        SCOPED_TRACE(level);
        Field->RequiredMsgLevel = msgLevel;
        // The field from SetUp is required and empty, so every run fails with ckNoValue.
        EXPECT_FALSE(Field->Validate(1, kTwoTextsMsgId, u""));
        EXPECT_EQ(CheckResult->Kind(), ckNoValue);
        EXPECT_EQ(CheckResult->Level, level);
    }
    const auto items = WrittenItems();
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items come back in validation order, so item i has level 5 + i.
        EXPECT_EQ(items[i]->Level, 5 + i);
        EXPECT_EQ(items[i]->DetailMsgId, 3174); // "no value" of a number
    }
}

TEST_F(FieldValidationTest, FieldKindDecidesWhichCheckJudgesIt)
{
    // Strict lists the validateStric flag of each OnCheckText call, so its length shows how many
    // checks ran. An optional field is checked loosely and a required one strictly. A required,
    // non-calculated empty field fails with kind 1 after one call. A calculated field and the
    // type-6 row pass when required and empty, and a calculated read-only field's second call is
    // loose. Four rows fail, hence four items.
    struct TJudgeCase {
        const char* Name;
        bool Required;
        bool Calculated;
        bool ReadOnly;
        Byte DataType;
        String Value;
        bool Valid;
        Integer Kind;
        std::vector<bool> Strict; // ValidateStric of each handler call
    };
    // The handler always hands over; the class's check rejects "12x" with kind 5.
    const TJudgeCase cases[] = {
        { "optional and empty", false, false, false, 7, u"", true, 0, { false, false } },
        { "optional with a bad text", false, false, false, 7, u"12x", false, 5, { false, false } },
        { "calculated required and empty", true, true, false, 7, u"", true, 0, { true, true } },
        { "calculated read-only checks loosely", true, true, true, 7, u"12x", false, 5, { true, false } },
        { "boolean required and empty", true, false, false, 6, u"", true, 0, { true, true } },
        { "required and empty", true, false, false, 7, u"", false, 1, { true } },
        { "required with a bad text", true, false, false, 7, u"12x", false, 5, { true, true } },
        { "required with a good text", true, false, false, 7, u"12", true, 0, { true, true } },
    };
    // Only for "12x" does the check set ckWrongType on CheckResult itself and return it; every
    // other text passes with 0.
    Field->DefaultCheck = [](const String& text) -> Byte {
        if (text != u"12x") return 0;
        CheckResult->SetKind(ckWrongType);
        return ckWrongType;
    };
    for (const TJudgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Field->SetRequired(c.Required);
        Field->SetCalculated(c.Calculated);
        Field->SetReadOnly(c.ReadOnly);
        Field->DataType = c.DataType;
        Field->Value = c.Value;
        std::vector<bool> strict;
        // A fresh handler for each case records its strictness and always hands over to the
        // field's own check.
        Field->OnCheckText = [&](TCustomQNField*, bool, bool validateStric, const String&, Byte&,
                                 bool& useDefaultProc) {
            strict.push_back(validateStric);
            useDefaultProc = true;
        };
        EXPECT_EQ(Field->Validate(1, kTwoTextsMsgId, u""), c.Valid);
        EXPECT_EQ(CheckResult->Kind(), c.Kind);
        EXPECT_EQ(strict, c.Strict);
    }
    EXPECT_EQ(WrittenItems().size(), 4u);
}

TEST_F(FieldValidationTest, HandlerThatDecidesEndsTheRunWithoutTheLevel)
{
    // Each handler here decides, since it leaves useDefaultProc false. A result of 0 passes even
    // an empty required field; any other result fails with that value as the kind, unless the
    // handler set a kind itself. The text it gets is trimmed, and when TextOf gives only blanks
    // the trimmed value is used. Level stays 0, and the three failures give three items.
    struct THandlerCase {
        const char* Name;
        String Value;
        std::function<String(const String& value, bool display)> TextOf;
        Byte Result;
        bool SetsKindItself;
        bool Valid;
        Integer Kind;
        String Text;
    };
    const auto blankText = [](const String&, bool) { return String(u"  "); };
    const THandlerCase cases[] = {
        { "accepts an empty required field", u"", nullptr, 0, false, true, 0, u"" },
        { "rejects its trimmed text", u"  12x ", nullptr, 6, false, false, 6, u"12x" },
        { "its own kind stays", u"12x", nullptr, 6, true, false, ckCustom, u"12x" },
        { "a blank text gives the value", u" 12 ", blankText, 4, false, false, 4, u"12" },
    };
    for (const THandlerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Field->Value = c.Value;
        Field->TextOf = c.TextOf;
        std::vector<String> texts;
        Field->OnCheckText = [&](TCustomQNField*, bool showErrMsg, bool validateStric, const String& text,
                                 Byte& result, bool& useDefaultProc) {
            // On entry the handler sees no error box asked for, a strict check, result 0 and
            // useDefaultProc false.
            EXPECT_FALSE(showErrMsg);
            EXPECT_TRUE(validateStric);
            EXPECT_EQ(result, 0);
            EXPECT_FALSE(useDefaultProc);
            texts.push_back(text);
            if (c.SetsKindItself) CheckResult->SetKind(ckCustom);
            result = c.Result;
        };
        EXPECT_EQ(Field->Validate(1, kTwoTextsMsgId, u""), c.Valid);
        EXPECT_EQ(texts, std::vector<String> { c.Text });
        EXPECT_EQ(CheckResult->Kind(), c.Kind);
        EXPECT_EQ(CheckResult->Level, 0);
    }
    const auto items = WrittenItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Level, 0);
}

// Once the handler hands over, its result of 6 is ignored: the field's own check judges the empty
// required field, giving ckNoValue at level 8.
TEST_F(FieldValidationTest, HandlerThatHandsOverLeavesTheJudgementToTheField)
{
    Integer calls = 0;
    Field->OnCheckText = [&](TCustomQNField*, bool, bool, const String&, Byte& result, bool& useDefaultProc) {
        ++calls;
        result = 6;
        useDefaultProc = true;
    };
    EXPECT_FALSE(Field->Validate(1, kTwoTextsMsgId, u""));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CheckResult->Kind(), ckNoValue);
    EXPECT_EQ(CheckResult->Level, 8);
}

TEST_F(FieldValidationTest, ErrorItemCarriesTheCallersIdsTheFieldsCrcAndTheCaption)
{
    // Each case calls one Validate member on the empty required field, so all fail with detail
    // 3174 at level 8. Each item keeps the caller's tag and message id, zero references and the
    // CRC of the name string. Validate adds its text and then the caption. ValidateArgs keeps its
    // arguments, split into strings and integers, without the caption. ValidateValue stores the
    // value, and ValidateRange both bounds, as ident parameters, with the caption among the texts.
    struct TItemCase {
        const char* Name;
        std::function<bool(TCustomQNField& field)> Validate;
        Word Tag;
        Integer MsgId;
        std::vector<String> Texts;
        std::vector<Integer> Integers;
        std::vector<TIdentParam> Idents;
    };
    const String caption = u"Długość!_";
    const TItemCase cases[] = {
        { "text", [](TCustomQNField& f) { return f.Validate(11, kTwoTextsMsgId, u"12x"); }, 11, kTwoTextsMsgId,
          { u"12x", caption }, {}, {} },
        { "arguments",
          [](TCustomQNField& f) { return f.ValidateArgs(12, kOneTextMsgId, { u"Pole:", Integer(7) }); }, 12,
          kOneTextMsgId, { u"Pole:" }, { 7 }, {} },
        { "value", [](TCustomQNField& f) { return f.ValidateValue(13, kOneTextMsgId, 2.5L, { u"a" }); }, 13,
          kOneTextMsgId, { u"a", caption }, {}, { ExtendedToIdent(2.5L) } },
        { "range", [](TCustomQNField& f) { return f.ValidateRange(14, kOneTextMsgId, 1.0L, 10.0L, {}); }, 14,
          kOneTextMsgId, { caption }, {}, { ExtendedToIdent(1.0L), ExtendedToIdent(10.0L) } },
    };
    for (const TItemCase& c : cases) EXPECT_FALSE(c.Validate(*Field));

    const auto items = WrittenItems();
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemCase& c = cases[i];
        const TErrorItem& item = *items[i];
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(item.Tag, c.Tag);
        EXPECT_EQ(item.GetMsgId(), c.MsgId);
        EXPECT_EQ(item.Ref1, 0);
        EXPECT_EQ(item.Ref2, 0);
        EXPECT_EQ(item.FieldCrc, StrCrc32(u"TTestRecordFormFieldLength"));
        EXPECT_EQ(StrParams(item), c.Texts);
        ASSERT_EQ(item.IntParamCount(), static_cast<Integer>(c.Integers.size()));
        for (std::size_t k = 0; k < c.Integers.size(); ++k) EXPECT_EQ(item.GetIntParam(k), c.Integers[k]);
        ASSERT_EQ(item.IdentParamCount(), static_cast<Integer>(c.Idents.size()));
        for (std::size_t k = 0; k < c.Idents.size(); ++k) EXPECT_EQ(item.GetIdentParam(k), c.Idents[k]);
        EXPECT_EQ(item.DetailMsgId, 3174);
        EXPECT_EQ(item.Level, 8);
    }
}

TEST_F(FieldValidationTest, RunPushesTheContextTakesTheProjectPartsAndPopsIt)
{
    // The outer context is 5. A run with no project parts keeps it; one with pp_BC and pp_Zone
    // runs under 0xC. Each run pushes one level, seen as depth 1 inside the handler, then pops it,
    // leaving context 5, depth 0 and checking depth 0. Each item carries the context of its run.
    Writer().SetContext(5);
    std::vector<std::pair<Word, Integer>> seen; // context and depth inside the run
    Field->OnCheckText = [&](TCustomQNField*, bool, bool, const String&, Byte& result, bool&) {
        seen.emplace_back(Writer().GetContext(), Writer().ContextDepth());
        result = 6;
    };
    EXPECT_FALSE(Field->Validate(1, kTwoTextsMsgId, u"")); // no parts: the outer context
    Field->SetProjectParts({ pp_BC, pp_Zone });
    EXPECT_FALSE(Field->Validate(1, kTwoTextsMsgId, u""));
    EXPECT_EQ(Writer().GetContext(), 5);
    EXPECT_EQ(Writer().ContextDepth(), 0);
    EXPECT_EQ(Field->CheckingDepth(), 0);
    EXPECT_EQ(seen, (std::vector<std::pair<Word, Integer>> { { 5, 1 }, { 0xC, 1 } }));

    const auto items = WrittenItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetContext(), 5);
    EXPECT_EQ(items[1]->GetContext(), 0xC);
}

TEST_F(FieldValidationTest, EachRunHasItsOwnValidatingDataWithClearedFacts)
{
    // The handler checks that the run's data is in use with its facts cleared, then sets every
    // fact, which the second run must find cleared again. It returns 0 without handing over, so
    // both runs pass.
    std::vector<TValidatingData*> held;
    Field->OnCheckText = [&](TCustomQNField*, bool, bool, const String&, Byte&, bool&) {
        TValidatingData* data = Field->ValidatingData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->InUse);
        EXPECT_FALSE(data->DefaultKnown);
        for (bool flag : data->Flags) EXPECT_FALSE(flag);
        held.push_back(data);
        // Facts that the next run must not see.
        data->DefaultKnown = data->DefaultValue = true;
        for (bool& flag : data->Flags) flag = true;
    };
    EXPECT_TRUE(Field->Validate(1, kTwoTextsMsgId, u""));
    EXPECT_TRUE(Field->ValidateArgs(1, kOneTextMsgId, {}));
    EXPECT_EQ(Field->ValidatingData(), nullptr);
    ASSERT_EQ(held.size(), 2u);
    // Runs one after another share the unit's instance.
    EXPECT_EQ(held[0], held[1]);
    EXPECT_TRUE(TValidatingDataLease().IsShared());
}

// A check handler that validates its own field again, as screens do that judge
// one field through another's rules.
TEST_F(FieldValidationTest, NestedRunOnTheSameFieldLeavesTheOuterRunsData)
{
    // The outer run sets facts, then validates the same field again from its handler. The inner
    // run must get other data. When it returns, the field must point at the outer data again with
    // its facts intact.
    TValidatingData* outer = nullptr;
    TValidatingData* inner = nullptr;
    TValidatingData* afterInner = nullptr;
    bool outerKept = false;
    Field->OnCheckText = [&](TCustomQNField*, bool, bool, const String&, Byte&, bool&) {
        if (outer) {
            inner = Field->ValidatingData();
            return;
        }
        outer = Field->ValidatingData();
        outer->DefaultKnown = outer->DefaultValue = true;
        EXPECT_TRUE(Field->Validate(2, kTwoTextsMsgId, u""));
        afterInner = Field->ValidatingData();
        outerKept = afterInner == outer && outer->InUse && outer->DefaultKnown && outer->DefaultValue;
    };
    EXPECT_TRUE(Field->Validate(1, kTwoTextsMsgId, u""));

    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, outer);
    EXPECT_EQ(afterInner, outer);
    EXPECT_TRUE(outerKept);
    EXPECT_EQ(Field->ValidatingData(), nullptr);
    // The outer run took the unit's instance and gave it back.
    EXPECT_TRUE(TValidatingDataLease().IsShared());
}
