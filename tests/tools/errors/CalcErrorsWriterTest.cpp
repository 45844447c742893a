/*
 * Tests TCalcErrorsWriter, the program's errors writer, together with the CheckResult that field
 * validation fills in. FailCheck sets the shared CheckResult before each AddFieldError call. The
 * writer then shows the item in an error box, which the scripted box service captures, or logs it
 * in silent mode. It also keeps the highest level it has met until Reset. BeginWrite and EndWrite
 * bracket a run written to a file, which reaches its final name only when the run ends with a
 * commit. The unit's initialise and finalise calls create and drop the writer that ErrorsWriter
 * returns.
 */
#include "tools/errors/CalcErrorsWriter.h"

#include "objects/ClassRegistry.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/FileUtils.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/errors/ErrorItems.h"
#include "tools/errors/ErrorsFile.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/startup/ProgramIdentity.h"

namespace {

// The program's units with the errors writer, a scripted box service and a scratch
// folder for errors files.
class CalcErrorsWriterTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitializeErrorsWriterUnit();
        // The scratch folder must exist before BeginWrite can create a file in it; one test relies
        // on a subfolder that is never made.
        std::filesystem::create_directories(FRegistryFolder);
    }

    void TearDown() override
    {
        // Finalised before the program fixture's teardown, the reverse of the SetUp order.
        FinalizeErrorsWriterUnit();
        ProgramFixture::TearDown();
    }

    TCalcErrorsWriter& Writer() { return *ErrorsWriter(); }

    // The entered text is always 12x, which is why the messages built from the check result show
    // it.
    void FailCheck(Integer kind, Byte dataType, Byte level = 0)
    {
        CheckResult->SetKind(kind);
        CheckResult->DataType = dataType;
        CheckResult->EnteredText = u"12x";
        CheckResult->Level = level;
    }

    // Builds a path in the scratch folder as the UTF-16 String the writer takes.
    String ErrorsFileName(const char* name) const { return (FRegistryFolder / name).u16string(); }

    // Records each box instead of showing it, so a test can read its text and flags.
    TScriptedMessageBoxes FBoxes;
};

// A main message with two "%S", as field validation gives its text and caption.
constexpr Integer TwoTextsMsgId = 3181; // "W polu !B%S!b podano nieprawidłową wartość !B%S!b."

} // namespace

TEST_F(CalcErrorsWriterTest, FieldErrorIsShownInAnErrorBoxWithTheCheckResultsMessage)
{
    FailCheck(ckNoValue, 7);
    // The first %S gets the empty text and the second gets the field caption, whose trailing "!_"
    // does not appear in the box; the check result's message follows.
    Writer().AddFieldError(0, 0, 0, 0, TwoTextsMsgId, u"", u"Długość!_");

    ASSERT_EQ(FBoxes.Boxes.size(), 1u);
    EXPECT_EQ(FBoxes.Boxes[0].Text,
        u"W polu  podano nieprawidłową wartość Długość. W polu nie została podana prawidłowa wartość liczbowa.");
    // MB_ICONMASK keeps only the icon bits of the flags.
    EXPECT_EQ(FBoxes.Boxes[0].Flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(Writer().HasWritten());
}

TEST_F(CalcErrorsWriterTest, EachFailureOfASetHasItsOwnBox)
{
    FailCheck(ckWrongType, 7);
    // Both items use one message id; the box text differs because each call sees a different check
    // result.
    Writer().AddFieldError(0, 0, 0, 0, 3506, u"Pierwsze:", u"~~");
    FailCheck(ckNotInList, 11);
    // The args variant takes its texts as a list; "~~" as the last text means no text.
    Writer().AddFieldErrorArgs(0, 0, 0, 0, 3506, { u"Drugie:" }, u"~~");

    ASSERT_EQ(FBoxes.Boxes.size(), 2u);
    EXPECT_EQ(FBoxes.Boxes[0].Text, u"Pierwsze: Wprowadzone wyrażenie 12x nie jest liczbą.");
    EXPECT_EQ(FBoxes.Boxes[1].Text, u"Drugie: Wprowadzony tekst 12x nie występuje w liście tekstów związanych z polem.");
}

TEST_F(CalcErrorsWriterTest, MaxLevelKeepsTheHighestLevelAndCountsFourAsEight)
{
    struct TLevelCase {
        const char* Name;
        Byte CheckLevel;
        Integer MsgId;
        Byte MaxLevelAfter;
    };
    // Each case runs after the ones above it: the level only grows.
    const TLevelCase cases[] = {
        { "nothing reported", 0, -1, 0 },
        { "level 6", 6, 3506, 6 },
        { "level 4 counts as 8", 4, 3506, 8 },
        { "a lower level later", 5, 3506, 8 },
    };
    for (const TLevelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.MsgId >= 0) {
            FailCheck(ckCustom, 0, c.CheckLevel);
            Writer().AddFieldError(0, 0, 0, 0, c.MsgId, u"x", u"~~");
        }
        EXPECT_EQ(Writer().GetMaxLevel(), c.MaxLevelAfter);
    }
    // A new validation run starts from nothing: an earlier failure must not make it look failed.
    Writer().Reset();
    EXPECT_EQ(Writer().GetMaxLevel(), 0);
    EXPECT_FALSE(Writer().HasWritten());
    FailCheck(ckCustom, 0, 5);
    Writer().AddFieldError(0, 0, 0, 0, 3506, u"x", u"~~");
    EXPECT_EQ(Writer().GetMaxLevel(), 5);
    EXPECT_TRUE(Writer().HasWritten());
}

TEST_F(CalcErrorsWriterTest, LevelZeroIsTakenFromTheKindOfTheMessageId)
{
    CheckResult->Clear();
    // Clear leaves the check result's level at 0, so the writer takes the level from the kind held
    // in the id's bits above 16.
    Writer().AddFieldError(0, 0, 0, 0, (6 << 16) | 3506, u"x", u"~~"); // kind 6: level 7
    EXPECT_EQ(Writer().GetMaxLevel(), 7);
    Writer().AddFieldError(0, 0, 0, 0, (3 << 16) | 3506, u"y", u"~~"); // kind 3: level 4, counted as 8
    EXPECT_EQ(Writer().GetMaxLevel(), 8);
}

TEST_F(CalcErrorsWriterTest, DisabledWriterDropsItemsWithoutABox)
{
    FailCheck(ckCustom, 0, 8);
    // While disabled, the writer neither shows, records nor counts the item.
    Writer().Enabled = false;
    Writer().AddFieldError(0, 0, 0, 0, 3506, u"x", u"~~");
    EXPECT_TRUE(FBoxes.Boxes.empty());
    EXPECT_FALSE(Writer().HasWritten());
    EXPECT_EQ(Writer().GetMaxLevel(), 0);
}

TEST_F(CalcErrorsWriterTest, SilentModeLogsTheErrorInsteadOfABox)
{
    // Silent mode replaces the box, but the item still counts toward HasWritten and the level.
    ProgramIdentity.SilentMode = true;
    FailCheck(ckCustom, 0, 6);
    Writer().AddFieldError(0, 0, 0, 0, 3506, u"x", u"~~");
    EXPECT_TRUE(FBoxes.Boxes.empty());
    EXPECT_TRUE(Writer().HasWritten());
    EXPECT_EQ(Writer().GetMaxLevel(), 6);
}

TEST_F(CalcErrorsWriterTest, OverridesAndContextReplaceTheItemsValues)
{
    const String fileName = ErrorsFileName("overrides.err");
    Writer().BeginWrite(fileName);
    Writer().SetContext(0x123);
    Writer().MsgIdOverride = 3506;
    Writer().Ref1Override = 1;
    Writer().TagOverride = 2;
    Writer().Ref2Override = 3;
    Writer().Ref3Override = 4;
    // The overrides replace the message id, the tag and the references, while FieldCrc 13 and the
    // context set above still come through.
    Writer().AddFieldError(10, 11, 12, 13, 3181, u"nadpisane", u"~~");
    // Overrides left at their "not set" values keep the given ones.
    Writer().MsgIdOverride = Writer().Ref1Override = Writer().Ref2Override = Writer().Ref3Override = -1;
    Writer().TagOverride = 0;
    Writer().AddFieldError(10, 11, 12, 13, 3506, u"własne", u"~~");
    Writer().EndWrite(true);

    const auto items = ReadErrorsFile(fileName);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetMsgId(), 3506);
    EXPECT_EQ(items[0]->Ref1, 1);
    EXPECT_EQ(items[0]->Tag, 2);
    EXPECT_EQ(items[0]->Ref2, 3);
    EXPECT_EQ(items[0]->Ref3, 4);
    EXPECT_EQ(items[0]->FieldCrc, 13);
    EXPECT_EQ(items[0]->GetContext(), 0x123);
    EXPECT_EQ(items[1]->Ref1, 11);
    EXPECT_EQ(items[1]->Tag, 10);
    EXPECT_EQ(items[1]->Ref2, 12);
    // AddFieldError has no Ref3 argument, so without an override Ref3 keeps -1.
    EXPECT_EQ(items[1]->Ref3, -1);
    // With no failed check set, the box for message 3506 is its first text alone.
    EXPECT_EQ(FBoxes.Boxes[0].Text, u"nadpisane");
}

TEST_F(CalcErrorsWriterTest, ReportedSetIsKeptInAFileThatReadsBack)
{
    const String fileName = ErrorsFileName("run.err");
    Writer().BeginWrite(fileName);
    // Writing stays true from BeginWrite until EndWrite.
    EXPECT_TRUE(Writer().Writing());
    FailCheck(ckWrongType, 7, 6);
    Writer().AddFieldError(1, 0, 0, 0x55, TwoTextsMsgId, u"12x", u"Wysokość!_");
    FailCheck(ckNoValue, 0, 8);
    Writer().AddFieldError(2, 0, 0, 0x66, TwoTextsMsgId, u"", u"Nazwa!_");
    // Not in place before the run ends.
    EXPECT_FALSE(FileExists(fileName));
    Writer().EndWrite(true);
    EXPECT_FALSE(Writer().Writing());

    const auto items = ReadErrorsFile(fileName);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_EQ(FBoxes.Boxes.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        bool dontShowAgain = false;
        // Shows each item read back from the file in a new box; it must match the box shown when
        // that item was first added.
        ShowMessageBox(items[i]->GetText(), u"", MB_OK, dontShowAgain);
        EXPECT_EQ(FBoxes.Boxes.back().Text, FBoxes.Boxes[i].Text);
    }
    EXPECT_EQ(items[0]->Level, 6);
    // The second failure was ckNoValue, and its detail message id is kept in the file.
    EXPECT_EQ(items[1]->DetailMsgId, 3178);
    EXPECT_EQ(items[1]->Tag, 2);
    // A committed run leaves no temporary file beside the result.
    EXPECT_FALSE(FileExists(fileName + u".tmp"));
}

TEST_F(CalcErrorsWriterTest, RunThatEndsWithoutCommitKeepsTheEarlierFile)
{
    const String fileName = ErrorsFileName("kept.err");
    Writer().BeginWrite(fileName);
    Writer().AddFieldError(0, 0, 0, 0, 3506, u"stary", u"~~");
    Writer().EndWrite(true);

    Writer().BeginWrite(fileName);
    Writer().AddFieldError(0, 0, 0, 0, 3506, u"nowy", u"~~");
    // EndWrite(false) drops the new run, so the file of the committed run is what reads back.
    Writer().EndWrite(false);

    const auto items = ReadErrorsFile(fileName);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetStrParam(0), u"stary");
    EXPECT_FALSE(FileExists(fileName + u".tmp"));
}

TEST_F(CalcErrorsWriterTest, FileThatCannotBeCreatedIsReportedAndTheWriterGoesOnWithoutOne)
{
    // BeginWrite throws EStreamError when the file cannot be created, and the writer is not left
    // writing.
    EXPECT_THROW(Writer().BeginWrite(ErrorsFileName("missing-folder/run.err")), EStreamError);
    EXPECT_FALSE(Writer().Writing());
    Writer().AddFieldError(0, 0, 0, 0, 3506, u"x", u"~~");
    // Boxes still appear without a file, and the EndWrite that follows must not fail.
    EXPECT_EQ(FBoxes.Boxes.size(), 1u);
    Writer().EndWrite(true);
}

TEST_F(CalcErrorsWriterTest, UnitCreatesOneWriterWithTheStartValues)
{
    TCalcErrorsWriter* writer = ErrorsWriter();
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->GetContext(), 0);
    EXPECT_EQ(writer->Extra, 0);
    EXPECT_TRUE(writer->ItemFlag1);
    EXPECT_TRUE(writer->ItemFlag2);
    EXPECT_TRUE(writer->Enabled);
    EXPECT_FALSE(writer->HasWritten());
    EXPECT_EQ(writer->GetMaxLevel(), 0);
    EXPECT_FALSE(writer->AttachCheckResult);
    EXPECT_EQ(writer->TagOverride, 0);
    EXPECT_EQ(writer->MsgIdOverride, -1);
    // The unit registers the error item's stream record, which reading items back from files
    // needs.
    EXPECT_NE(FindStreamRec(TErrorItem::RegCode()), nullptr);

    // A file left open at exit is dropped.
    const String fileName = ErrorsFileName("open.err");
    writer->BeginWrite(fileName);
    FinalizeErrorsWriterUnit();
    EXPECT_EQ(ErrorsWriter(), nullptr);
    // Neither the final file nor its .tmp is left behind.
    EXPECT_FALSE(FileExists(fileName));
    EXPECT_FALSE(FileExists(fileName + u".tmp"));
    // Initialised again so that TearDown's finalise has a writer to drop.
    InitializeErrorsWriterUnit();
}
