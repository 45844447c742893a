/*
 * Tests the shared field-error logic of TCustomErrorsWriter through a subclass that only keeps a
 * copy of each item it is asked to write. The Add methods build a TErrorItem from their arguments
 * and stamp it with the writer's flags, extra value and context. When the program has a
 * CheckResult, its details are attached; the item then goes to WriteItem. The context is a 12-bit
 * value that PushContext and PopContext save and restore on a stack of at most MaxContextDepth
 * entries.
 */
#include "tools/errors/CustomErrorsWriter.h"

#include "tests/tools/startup/ProgramFixture.h"
#include "tools/errors/ErrorItemParams.h"
#include "tools/errors/ErrorItems.h"
#include "tools/messages/CheckResult.h"

#include <vector>

namespace {

// Keeps a copy of every item it is given.
class TRecordingErrorsWriter : public TCustomErrorsWriter {
public:
    void WriteItem(TErrorItem& item) override
    {
        // Copies the item through AssignTo rather than keeping the reference passed in.
        std::unique_ptr<TErrorItem> copy;
        item.AssignTo(copy);
        Items.push_back(std::move(copy));
        // Records AttachCheckResult as it stands during WriteItem, so a test can check it was
        // already cleared.
        AttachFlagWhileWriting.push_back(AttachCheckResult);
    }

    std::vector<std::unique_ptr<TErrorItem>> Items;
    std::vector<bool> AttachFlagWhileWriting;
};

class CustomErrorsWriterTest : public ProgramFixture {
protected:
    // Valid only after at least one item has been written.
    const TErrorItem& Last() const { return *FWriter.Items.back(); }

    TRecordingErrorsWriter FWriter;
};

} // namespace

TEST_F(CustomErrorsWriterTest, FieldErrorTakesTheGivenValuesAndBothTexts)
{
    FWriter.AddFieldError(0x0102, 11, 22, 0x1234, 3181, u"abc", u"Długość!_");
    ASSERT_EQ(FWriter.Items.size(), 1u);
    const TErrorItem& item = Last();
    EXPECT_EQ(item.Tag, 0x0102);
    EXPECT_EQ(item.Ref1, 11);
    EXPECT_EQ(item.Ref2, 22);
    EXPECT_EQ(item.FieldCrc, 0x1234);
    EXPECT_EQ(item.GetMsgId(), 3181);
    // Ref3 and Ref4 get no arguments here and take -1 and 0.
    EXPECT_EQ(item.Ref3, -1);
    EXPECT_EQ(item.Ref4, 0);
    EXPECT_EQ(item.GetStrParam(0), u"abc");
    EXPECT_EQ(item.GetStrParam(1), u"Długość!_");
}

TEST_F(CustomErrorsWriterTest, DoubleTildeStandsForNoText)
{
    struct TTextCase {
        const char* Name;
        const char16_t* Text1;
        const char16_t* Text2;
        std::vector<String> Expected;
    };
    const TTextCase cases[] = {
        { "second", u"abc", u"~~", { u"abc" } },
        { "first", u"~~", u"def", { u"def" } },
        { "both", u"~~", u"~~", {} },
        { "empty texts are texts", u"", u"~", { u"", u"~" } },
    };
    for (const TTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FWriter.AddFieldError(0, 0, 0, 0, 3506, c.Text1, c.Text2);
        const TErrorItem& item = Last();
        ASSERT_EQ(item.StrParamCount(), static_cast<Integer>(c.Expected.size()));
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_EQ(item.GetStrParam(static_cast<Integer>(i)), c.Expected[i]);
    }
}

TEST_F(CustomErrorsWriterTest, ArgumentsGoToTheListOfTheirTypeBeforeTheText)
{
    const String text = u"tekst";
    FWriter.AddFieldErrorArgs(0, 0, 0, 0, 3506,
        { 7, Int64(1) << 40, 2.5, u'Z', text, u"~~", true, static_cast<const void*>(nullptr) }, u"koniec");
    const TErrorItem& item = Last();
    EXPECT_EQ(CountParams(item), (TParamCounts { 3, 1, 2, 0 }));
    EXPECT_EQ(item.GetIntParam(0), 7);
    EXPECT_EQ(item.GetDoubleParam(0), 1099511627776.0);
    EXPECT_EQ(item.GetDoubleParam(1), 2.5);
    EXPECT_EQ(item.GetStrParam(0), u"Z");
    EXPECT_EQ(item.GetStrParam(1), u"tekst");
    EXPECT_EQ(item.GetStrParam(2), u"koniec");
}

TEST_F(CustomErrorsWriterTest, ValueAndRangeComeFirstAsIdents)
{
    FWriter.AddFieldErrorValue(0, 0, 0, 0, 3506, 12.5L, { 3 }, u"t");
    // The value becomes the one ident, while 3 goes to the integers and "t" to the strings.
    EXPECT_EQ(CountParams(Last()), (TParamCounts { 1, 1, 0, 1 }));
    EXPECT_EQ(IdentToExtended(Last().GetIdentParam(0)), 12.5L);

    // With "~~" as the text, the range's two idents are the only parameters.
    FWriter.AddFieldErrorRange(0, 0, 0, 0, 3506, -1.25L, 99.0L, {}, u"~~");
    EXPECT_EQ(CountParams(Last()), (TParamCounts { 0, 0, 0, 2 }));
    EXPECT_EQ(IdentToExtended(Last().GetIdentParam(0)), -1.25L);
    EXPECT_EQ(IdentToExtended(Last().GetIdentParam(1)), 99.0L);
}

TEST_F(CustomErrorsWriterTest, FinishingStampsTheWritersFlagsAndExtraAndAttachesOnce)
{
    CheckResult->SetKind(ckNoValue);
    CheckResult->DataType = 7;
    CheckResult->Level = 7;
    FWriter.ItemFlag1 = false;
    FWriter.Extra = 0x4242;
    FWriter.AddFieldError(0, 0, 0, 0, 3506, u"a", u"b");

    const TErrorItem& item = Last();
    EXPECT_EQ(item.Flags & 0x000F, 0x9); // bit 2 off, bits 0 and 3 on
    EXPECT_EQ(item.Extra, 0x4242);
    // The detail message id comes from the check result's ckNoValue kind, the same id the calc
    // writer's file reads back.
    EXPECT_EQ(item.DetailMsgId, 3174);
    EXPECT_EQ(item.Level, 7);
    // The flag is cleared before the item is written.
    EXPECT_FALSE(FWriter.AttachFlagWhileWriting.back());
    // AttachCheckResult stays cleared after the call, so a later item does not get the check
    // result again.
    EXPECT_FALSE(FWriter.AttachCheckResult);
}

TEST_F(CustomErrorsWriterTest, WithoutAProgramCheckResultOnlyTheItemIsWritten)
{
    // Without a program CheckResult no detail id is attached; it is created again so later tests
    // find one.
    FreeCheckResult();
    FWriter.AddFieldError(0, 0, 0, 0, 3506, u"a", u"~~");
    EXPECT_EQ(Last().DetailMsgId, 0);
    CreateCheckResult();
}

TEST_F(CustomErrorsWriterTest, PopRestoresTheContextOfThePush)
{
    FWriter.SetContext(3);
    FWriter.PushContext();
    FWriter.SetContext(5);
    EXPECT_EQ(FWriter.GetContext(), 5);
    FWriter.PopContext();
    EXPECT_EQ(FWriter.GetContext(), 3);
    // The pop takes the stack back to empty.
    EXPECT_EQ(FWriter.ContextDepth(), 0);

    // Nothing saved: the context stays.
    FWriter.SetContext(9);
    FWriter.PopContext();
    EXPECT_EQ(FWriter.GetContext(), 9);
}

TEST_F(CustomErrorsWriterTest, NestingDeeperThanTenForgetsTheOldestContexts)
{
    for (Word context = 1; context <= 12; ++context) {
        FWriter.SetContext(context);
        FWriter.PushContext();
    }
    // Twelve pushes leave MaxContextDepth entries, and the two oldest are lost.
    EXPECT_EQ(FWriter.ContextDepth(), TCustomErrorsWriter::MaxContextDepth);
    for (Word expected = 12; expected >= 3; --expected) {
        FWriter.PopContext();
        EXPECT_EQ(FWriter.GetContext(), expected);
    }
    // Contexts 1 and 2 were dropped: a further pop changes nothing.
    FWriter.PopContext();
    EXPECT_EQ(FWriter.GetContext(), 3);
}

TEST_F(CustomErrorsWriterTest, ContextThatDoesNotFitTwelveBitsIsRefused)
{
    FWriter.SetContext(0xFFF);
    // ErrorContextLimit is the first value out of range; the refused call leaves the context
    // unchanged.
    EXPECT_THROW(FWriter.SetContext(ErrorContextLimit), ERangeError);
    EXPECT_EQ(FWriter.GetContext(), 0xFFF);
}
