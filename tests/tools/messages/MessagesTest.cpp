/*
 * Tests the message-box layer. Each box function takes a text, either given directly or read from
 * the string table by the low word of an id, and formats it with any arguments. It turns bars into
 * CR LF, strips mark-up from caption and text, and shows the box with its kind's caption and flags
 * through a scripted box service. Shared global state decides the answer: a suppressed
 * don't-show-again id answers first, then MessagesEnabled off answers IDOK unseen, then silent
 * mode answers 0 and appends a line to a log file. Focus restoring after a box, MessageLevel,
 * ShowCheckResult's choice of box and the program's error caption are checked too.
 */
#include "tools/messages/Messages.h"

#include "tools/markup/MarkupQuote.h"

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "resources/ProgramResources.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/MsgCaptions.h"
#include "tools/startup/ProgramIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr Integer PlainId = 5001;      // "Plik !B%s!b nie istnieje."
constexpr Integer LinesId = 5002;      // "Pierwsza|druga %s"
constexpr Integer QuestionId = 5003;   // "Usunąć %d pozycji?"
constexpr Integer MissingId = 5009;    // no entry
constexpr Integer KindId = 0x00030000 | PlainId; // kind 3: only the low word selects the text

// Installed by SetUp in place of the program's table and put back by TearDown.
constexpr const char* kMessagesTable = R"(STRINGTABLE
BEGIN
    5001, "Plik !B%s!b nie istnieje."
    5002, "Pierwsza|druga %s"
    5003, "Usunąć %d pozycji?"
END
)";

// Captions, string table, identity and answerer of the message layer's own.
class MessagesTest : public ::testing::Test {
protected:
    // The globals are reset here so that each test starts with boxes enabled, not silent and
    // nothing suppressed, whatever the last test left.
    void SetUp() override
    {
        InstallStringTable(kMessagesTable);
        InfoCaption = u"Info";
        HelpCaption = u"Help";
        ErrorCaption = u"Error";
        WarningCaption = u"Warning";
        SeriousWarningCaption = u"Serious";
        ConfirmationCaption = u"Confirm";
        ProgramIdentity = TProgramIdentity {};
        MessagesEnabled = true;
        ClearDontShowAgainIds();
        // The process id in the folder name keeps test processes running side by side from sharing
        // one log.
        FLogFolder = std::filesystem::temp_directory_path() / ("kelvo-messages-" + std::to_string(::getpid()));
        std::filesystem::remove_all(FLogFolder);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(FLogFolder);
        ClearDontShowAgainIds();
        MessagesEnabled = true;
        ProgramIdentity = TProgramIdentity {};
        InstallStringTable(StringTableSource());
    }

    void EnterSilentMode(bool withLog)
    {
        ProgramIdentity.SilentMode = true;
        ProgramIdentity.SilentLogEnabled = withLog;
        ProgramIdentity.SilentLogFileName = Utf8ToString((FLogFolder / "silent.log").string());
    }

    std::string LogBytes() const
    {
        std::ifstream file(FLogFolder / "silent.log", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // Records every box and gives its scripted answers in order. With no answers scripted it
    // answers IDOK, as BoxShowsAQuotedValueAsItWas relies on.
    TScriptedMessageBoxes FBoxes;
    std::filesystem::path FLogFolder;
};

// Every box function, with the box it must show.
struct TBoxCase {
    const char* Name;
    std::function<Integer()> Call;
    const char16_t* Caption;
    Cardinal Flags;
    const char16_t* Text;
};

// KindId shows that the high word does not change the text chosen. The ErrorBoxIdNoArgs case shows
// that a text read by id without arguments keeps its %d unformatted.
const TBoxCase kBoxCases[] = {
    { "InfoBox", [] { return InfoBox(u"a|b"); }, u"Info", 0x2040, u"a\r\nb" },
    { "InfoBoxId", [] { return InfoBoxId(PlainId, { u"x.txt" }); }, u"Info", 0x2040, u"Plik x.txt nie istnieje." },
    { "HelpBox", [] { return HelpBox(u"pomoc"); }, u"Help", 0x2040, u"pomoc" },
    { "ErrorBox", [] { return ErrorBox(u"!Bzły!b znak"); }, u"Error", 0x2010, u"zły znak" },
    { "ErrorBoxFmt", [] { return ErrorBoxFmt(u"%d|%s", { 7, u"z" }); }, u"Error", 0x2010, u"7\r\nz" },
    { "ErrorBoxId", [] { return ErrorBoxId(KindId, { u"y" }); }, u"Error", 0x2010, u"Plik y nie istnieje." },
    { "ErrorBoxIdNoArgs", [] { return ErrorBoxIdNoArgs(QuestionId); }, u"Error", 0x2010, u"Usunąć %d pozycji?" },
    { "WarningBox", [] { return WarningBox(u"uwaga"); }, u"Warning", 0x2031, u"uwaga" },
    // The framework's serious bit 0x80 is shown as MB_ICONWARNING.
    { "SeriousWarningBox", [] { return SeriousWarningBox(u"groźne"); }, u"Serious", 0x2031, u"groźne" },
    { "ConfirmBox", [] { return ConfirmBox(u"na pewno?"); }, u"Confirm", 0x2034, u"na pewno?" },
    { "ConfirmBoxId", [] { return ConfirmBoxId(QuestionId, { 3 }, IDNO); }, u"Confirm", 0x2034, u"Usunąć 3 pozycji?" },
};

TEST_F(MessagesTest, EveryBoxFunctionShowsItsCaptionFlagsAndText)
{
    for (const TBoxCase& c : kBoxCases) {
        FBoxes.Boxes.clear();
        // The odd answer 42 proves each function returns the box's answer unchanged rather than a
        // fixed value.
        FBoxes.Answers = { 42 };
        EXPECT_EQ(c.Call(), 42) << c.Name << ": the button pressed is the answer";
        ASSERT_EQ(FBoxes.Boxes.size(), 1u) << c.Name;
        const TMessageBoxRequest& box = FBoxes.Boxes.front();
        EXPECT_EQ(box.Caption, c.Caption) << c.Name;
        EXPECT_EQ(box.Flags, c.Flags) << c.Name;
        EXPECT_EQ(box.Text, c.Text) << c.Name;
    }
}

// Switching boxes off wins over silent mode: every function answers IDOK, and no log file is even
// created.
TEST_F(MessagesTest, BoxesSwitchedOffAnswerOkUnseen)
{
    MessagesEnabled = false;
    EnterSilentMode(true); // not even logged
    for (const TBoxCase& c : kBoxCases)
        EXPECT_EQ(c.Call(), IDOK) << c.Name;
    EXPECT_TRUE(FBoxes.Boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(FLogFolder / "silent.log"));
}

TEST_F(MessagesTest, SilentModeAnswersZeroAndLogsEveryBox)
{
    EnterSilentMode(true);
    for (const TBoxCase& c : kBoxCases)
        EXPECT_EQ(c.Call(), 0) << c.Name;
    EXPECT_TRUE(FBoxes.Boxes.empty());
    std::istringstream log(LogBytes());
    Integer lines = 0;
    for (std::string line; std::getline(log, line);)
        if (line.rfind("   G7105791!! ", 0) == 0) ++lines;
    EXPECT_EQ(lines, static_cast<Integer>(std::size(kBoxCases)));
}

TEST_F(MessagesTest, SilentErrorBoxWritesTheLogLineByteForByte)
{
    EnterSilentMode(true);
    // A caption outside ASCII shows that the log is written as UTF-8.
    ErrorCaption = u"Kelvo - Błąd";
    EXPECT_EQ(ErrorBox(u"Zły !Bplik!b|koniec"), 0);
    // Three blanks, the mark, "!!", a blank, caption ": " text; mark-up removed;
    // the "|" became CR LF, so the line spans two lines of the file.
    EXPECT_EQ(LogBytes(), "   G7105791!! Kelvo - B\xC5\x82\xC4\x85" "d: Z\xC5\x82y plik\r\nkoniec\r\n");
}

// A "¤" of the message (a price, or a value the program put in) must not take
// the caption, the "!!" or the text with it.
TEST_F(MessagesTest, SilentLogKeepsATextWithArgumentEnds)
{
    EnterSilentMode(true);
    ErrorCaption = u"Kelvo - Błąd";
    // The quoted argument keeps its ¤ as plain text. The "!¤" of a direct text and a lone trailing
    // "!" also come out as plain characters, and each entry ends with its own CR LF.
    EXPECT_EQ(ErrorBoxId(KindId, { QuoteMarkup(u"12 \u00A4") }), 0);
    EXPECT_EQ(ErrorBox(u"Cena !B12!b !\u00A4"), 0);
    EXPECT_EQ(InfoBox(u"!Bkoniec!"), 0);
    EXPECT_EQ(LogBytes(), "   G7105791!! Kelvo - B\xC5\x82\xC4\x85" "d: Plik 12 \xC2\xA4 nie istnieje.\r\n"
                          "   G7105791!! Kelvo - B\xC5\x82\xC4\x85" "d: Cena 12 \xC2\xA4\r\n"
                          "   G7105791!! Info: koniec!\r\n");
}

TEST_F(MessagesTest, BoxShowsAQuotedValueAsItWas)
{
    // QuoteMarkup makes a value's "!B" and "¤" show exactly as written, instead of being read as
    // mark-up.
    EXPECT_EQ(ErrorBoxId(KindId, { QuoteMarkup(u"/tmp/!Boss \u00A4a\u00A4.txt") }), IDOK);
    EXPECT_EQ(FBoxes.Boxes.back().Text, u"Plik /tmp/!Boss \u00A4a\u00A4.txt nie istnieje.");
}

TEST_F(MessagesTest, SilentModeWithoutLogWritesNothing)
{
    EnterSilentMode(false);
    EXPECT_EQ(ErrorBox(u"x"), 0);
    EXPECT_FALSE(std::filesystem::exists(FLogFolder / "silent.log"));
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

TEST_F(MessagesTest, SilentLogThatCannotBeOpenedStillAnswersZero)
{
    EnterSilentMode(true);
    // With a folder where the file should be, opening the log fails. Both box functions must still
    // answer 0 without raising.
    std::filesystem::create_directories(FLogFolder / "silent.log"); // a folder where the file should be
    EXPECT_EQ(ErrorBox(u"x"), 0);
    EXPECT_EQ(ConfirmBoxId(QuestionId, { 1 }, IDYES), 0);
}

TEST_F(MessagesTest, BarsBecomeLineBreaksBeforeOrAfterFormatting)
{
    InfoBoxId(LinesId, { u"a|b" });
    // By id: the template is formatted first, so the argument's "|" breaks too.
    EXPECT_EQ(FBoxes.Boxes.back().Text, u"Pierwsza\r\ndruga a\r\nb");
    MsgBoxText(u"c", u"Pierwsza|druga %s", MB_OK, { u"a|b" });
    // By text: the bars of the text only; the argument's stays.
    EXPECT_EQ(FBoxes.Boxes.back().Text, u"Pierwsza\r\ndruga a|b");
}

TEST_F(MessagesTest, TextsWithoutArgumentsAreNotFormatted)
{
    // With no arguments the text is not formatted, so a lone "%" is shown as it is.
    InfoBox(u"100% gotowe");
    EXPECT_EQ(FBoxes.Boxes.back().Text, u"100% gotowe");
}

TEST_F(MessagesTest, ArgumentOfTheWrongTypeRaisesOutOfTheBoxFunction)
{
    // The conversion error escapes the box function before any box is shown.
    EXPECT_THROW(ErrorBoxId(QuestionId, { u"tekst" }), EConvertError);
    EXPECT_THROW(ErrorBoxFmt(u"%d", { u"tekst" }), EConvertError);
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

TEST_F(MessagesTest, MarkupIsRemovedFromCaptionAndText)
{
    // "!!" leaves a single "!", and the caption is stripped the same way as the text.
    MsgBoxText(u"!BProgram!b", u"!Ipochyłe!i i !!", MB_OK, {});
    EXPECT_EQ(FBoxes.Boxes.back().Caption, u"Program");
    EXPECT_EQ(FBoxes.Boxes.back().Text, u"pochyłe i !");
}

TEST_F(MessagesTest, IdWithoutEntryShowsTheCaptionOnly)
{
    // A missing entry gives an empty text, but the box is still shown with its caption.
    ErrorBoxId(MissingId);
    ASSERT_EQ(FBoxes.Boxes.size(), 1u);
    EXPECT_EQ(FBoxes.Boxes.back().Text, u"");
    EXPECT_EQ(FBoxes.Boxes.back().Caption, u"Error");
}

// Suppression is checked first: -1 comes back in normal, silent and switched-off states alike,
// with no box and no log line.
TEST_F(MessagesTest, SuppressedIdAnswersMinusOneWithoutBoxOrLog)
{
    AddDontShowAgainId(PlainId);
    EXPECT_EQ(ErrorBoxId(PlainId, { u"x" }, true), -1);
    EXPECT_EQ(InfoBoxId(PlainId, { u"x" }, true), -1);
    EnterSilentMode(true);
    EXPECT_EQ(ErrorBoxId(PlainId, { u"x" }, true), -1);
    MessagesEnabled = false;
    EXPECT_EQ(ErrorBoxIdNoArgs(PlainId, true), -1) << "suppression comes before the switch";
    EXPECT_TRUE(FBoxes.Boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(FLogFolder / "silent.log"));
}

TEST_F(MessagesTest, SuppressionNeedsTheRequestAndTheId)
{
    AddDontShowAgainId(PlainId);
    FBoxes.Answers = { IDOK, IDNO };
    EXPECT_EQ(ErrorBoxId(PlainId, { u"x" }, false), IDOK) << "not asked to suppress";
    // QuestionId is not in the list, so the box shows and its scripted IDNO comes back.
    EXPECT_EQ(ConfirmBoxId(QuestionId, { 2 }, IDYES, true), IDNO) << "id not suppressed: the box answers";
    EXPECT_EQ(FBoxes.Boxes.size(), 2u);
}

// A suppressed confirmation answers whatever default the caller passed, never -1.
TEST_F(MessagesTest, SuppressedConfirmationAnswersItsDefault)
{
    AddDontShowAgainId(QuestionId);
    EXPECT_EQ(ConfirmBoxId(QuestionId, { 2 }, IDYES, true), IDYES);
    EXPECT_EQ(ConfirmBoxId(QuestionId, { 2 }, IDNO, true), IDNO);
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

TEST_F(MessagesTest, ShowMessageBoxNeverReportsDontShowAgain)
{
    bool checked = true;
    // Whatever the caller put in checked, the core sets it to false. So passing true to ErrorBoxId
    // never adds the id to the suppression list.
    EXPECT_EQ(ShowMessageBox(u"t", u"c", MB_OK, checked), IDOK);
    EXPECT_FALSE(checked);
    EXPECT_EQ(FBoxes.Boxes.back().Flags, MB_OK) << "the core adds no modality of its own";
    ErrorBoxId(PlainId, { u"x" }, true);
    EXPECT_FALSE(IsDontShowAgainId(PlainId));
}

// A form with two edits, the first one focused, for boxes that move the focus.
class MessagesFocusTest : public MessagesTest {
protected:
    void SetUp() override
    {
        MessagesTest::SetUp();
        // The forms unit is set up here because these tests move real focus; TearDown finalizes it
        // before the base cleanup.
        InitializeFormsUnit();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        FFirst = AddEdit(10);
        FSecond = AddEdit(40);
        FForm->Show();
        FFirst->SetFocus();
    }
    void TearDown() override
    {
        FinalizeFormsUnit();
        MessagesTest::TearDown();
    }

    TEdit* AddEdit(Integer top)
    {
        auto* edit = new TEdit(FForm);
        edit->SetBounds(10, top, 200, 22);
        edit->SetParent(FForm);
        return edit;
    }

    TForm* FForm { nullptr };
    TEdit* FFirst { nullptr };
    TEdit* FSecond { nullptr };
};

// OnShow moves the focus while each box is up. Afterwards both the window focus and the form's
// active control must be back on the first edit.
TEST_F(MessagesFocusTest, TheFocusComesBackAfterABoxThatMovedIt)
{
    ASSERT_EQ(GetFocus(), FFirst->GetHandle());
    FBoxes.OnShow = [this](const TMessageBoxRequest&) { FSecond->SetFocus(); };
    for (const TBoxCase& c : kBoxCases) {
        FFirst->SetFocus();
        c.Call();
        EXPECT_EQ(GetFocus(), FFirst->GetHandle()) << c.Name;
        EXPECT_EQ(FForm->GetActiveControl(), FFirst) << c.Name;
    }
}

TEST_F(MessagesFocusTest, WithoutAFocusBeforeTheBoxNoneIsTakenAfterIt)
{
    // With no focus before the box, nothing is restored, so the focus the box gave the second edit
    // stays.
    SetFocus(0);
    FBoxes.OnShow = [this](const TMessageBoxRequest&) { FSecond->SetFocus(); };
    ErrorBox(u"x");
    EXPECT_EQ(GetFocus(), FSecond->GetHandle());
}

TEST_F(MessagesFocusTest, AFocusedControlFreedByTheBoxLeavesTheFocusWhereTheBoxPutIt)
{
    // The control focused before the box is freed while the box is up. Restoring must skip it and
    // leave the focus on the second edit.
    FBoxes.OnShow = [this](const TMessageBoxRequest&) {
        FSecond->SetFocus();
        delete FFirst;
    };
    ErrorBox(u"x");
    EXPECT_EQ(GetFocus(), FSecond->GetHandle());
}

struct TLevelCase {
    Integer MessageId;
    Byte Level;
};

TEST(MessageLevel, FollowsTheKindInTheHighWord)
{
    // 0x00080C80 gives the same level as 0x00080000, so only the high word counts. Kinds from
    // 0x0009 upward, and -1, give 0.
    const TLevelCase cases[] = {
        { 0x00000C80, 0 }, { 0x00010000, 1 }, { 0x00020000, 2 }, { 0x00030000, 4 },
        { 0x00040000, 5 }, { 0x00050000, 6 }, { 0x00060000, 7 }, { 0x00070000, 8 },
        { 0x00080000, 3 }, { 0x00080C80, 3 }, { 0x00090000, 0 }, { 0x7FFF0000, 0 },
        { -1, 0 },
    };
    for (const TLevelCase& c : cases)
        EXPECT_EQ(MessageLevel(c.MessageId), c.Level) << std::hex << "id 0x" << c.MessageId;
}

class ShowCheckResultTest : public MessagesTest {
protected:
    void SetUp() override
    {
        MessagesTest::SetUp();
        // CheckResult is a global created here and freed in TearDown. Its custom text is what
        // every box below must show.
        CreateCheckResult();
        CheckResult->SetKind(ckCustom);
        CheckResult->CustomText = u"Zła wartość";
    }
    void TearDown() override
    {
        FreeCheckResult();
        MessagesTest::TearDown();
    }
};

struct TLevelBoxCase {
    Byte Level;
    const char16_t* Caption; // nullptr: no box
    Cardinal Flags;
};

TEST_F(ShowCheckResultTest, LevelSelectsTheBox)
{
    // Levels 0 to 8 each choose a box. Any higher level, such as 9 or 255, shows nothing.
    const TLevelBoxCase cases[] = {
        { 0, u"Error", 0x2010 },   { 1, u"Info", 0x2040 },    { 2, u"Help", 0x2040 },
        { 3, u"Warning", 0x2031 }, { 4, u"Error", 0x2010 },   { 5, u"Info", 0x2040 },
        { 6, u"Warning", 0x2031 }, { 7, u"Serious", 0x2031 }, { 8, u"Error", 0x2010 },
        { 9, nullptr, 0 },         { 255, nullptr, 0 },
    };
    for (const TLevelBoxCase& c : cases) {
        FBoxes.Boxes.clear();
        CheckResult->Level = c.Level;
        ShowCheckResult();
        if (!c.Caption) {
            EXPECT_TRUE(FBoxes.Boxes.empty()) << "level " << int(c.Level);
            continue;
        }
        ASSERT_EQ(FBoxes.Boxes.size(), 1u) << "level " << int(c.Level);
        EXPECT_EQ(FBoxes.Boxes[0].Caption, c.Caption) << "level " << int(c.Level);
        EXPECT_EQ(FBoxes.Boxes[0].Flags, c.Flags) << "level " << int(c.Level);
        EXPECT_EQ(FBoxes.Boxes[0].Text, u"Zła wartość");
    }
}

TEST_F(ShowCheckResultTest, NothingWhileBoxesAreSwitchedOff)
{
    // Level 7 would show a box when boxes are enabled; switched off, nothing is shown.
    MessagesEnabled = false;
    CheckResult->Level = 7;
    ShowCheckResult();
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

// With the program's units: the box goes through the application object and
// carries the caption built at start-up.
class MessagesProgramTest : public ProgramFixture {};

TEST_F(MessagesProgramTest, ErrorBoxShowsTheProgramsErrorCaption)
{
    ASSERT_NE(Application, nullptr);
    TScriptedMessageBoxes boxes;
    EXPECT_EQ(ErrorBox(u"x"), IDOK);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Caption, ErrorCaption);
    // The caption must have been filled in at start-up, so the match above is not two empty
    // strings being compared.
    EXPECT_FALSE(ErrorCaption.empty());
}

} // namespace
