/*
 * Tests a multi-line memo: how its Lines list and its text stay in step, how line messages and the
 * caret position as column and line work, and how a form streams the lines. MemoLinesTest uses a
 * memo without a parent for the text rules. MemoFixture adds, on a shown form, the memo, an edit
 * and a default button that counts its clicks, for Enter and Tab handling, moves by line,
 * scrolling, word wrap and painting. Shown spells out CR, LF and tab so that expected texts read
 * as escapes.
 */
#include "platform/stdctrls/CustomMemo.h"

#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/WindowTestSupport.h"

#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/stdctrls/Buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// CR and LF spelled out, so a failure shows where the breaks are.
std::string Shown(const String& text)
{
    // ASCII stays, CR, LF and tab become the two-character escapes, and other units become '?';
    // "a\r\nb" shows as a\r\nb.
    std::string result;
    for (char16_t c : text) {
        if (c == u'\r') result += "\\r";
        else if (c == u'\n') result += "\\n";
        else if (c == u'\t') result += "\\t";
        else result += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return result;
}

std::vector<std::string> LinesOf(const TStrings& lines)
{
    std::vector<std::string> result;
    // Every line goes through Shown, so lines compare as readable strings.
    for (Integer i = 0; i < lines.Count(); ++i) result.push_back(Shown(lines.Strings(i)));
    return result;
}

// --- Lines and the text, without a window

class MemoLinesTest : public ::testing::Test {
protected:
    // Built with no owner or parent, so these tests run on the text alone.
    TMemo FMemo { nullptr };
};

struct TLinesTextCase {
    std::string Name;
    String Input;
    String ExpectedText;
    std::vector<std::string> ExpectedLines;
};

// Setting Lines.Text turns a lone LF or CR into CRLF. A single trailing break adds no empty line,
// but "a\r\n\r\n" gives the lines "a" and "". "\r\n" alone is one empty line, and an empty text
// has no lines.
const TLinesTextCase kLinesTextCases[] = {
    { "CrLf", u"one\r\ntwo", u"one\r\ntwo", { "one", "two" } },
    { "LfAndCrAlone", u"one\ntwo\rthree", u"one\r\ntwo\r\nthree", { "one", "two", "three" } },
    { "TrailingBreakAddsNoLine", u"one\r\n", u"one\r\n", { "one" } },
    { "TrailingLfBecomesCrLf", u"one\n", u"one\r\n", { "one" } },
    { "EmptyLinesInside", u"a\n\nb", u"a\r\n\r\nb", { "a", "", "b" } },
    { "TwoBreaksAtTheEnd", u"a\r\n\r\n", u"a\r\n\r\n", { "a", "" } },
    { "OnlyABreak", u"\r\n", u"\r\n", { "" } },
    { "Empty", u"", u"", {} },
};

class MemoLinesTextTest : public MemoLinesTest, public ::testing::WithParamInterface<TLinesTextCase> {};

TEST_P(MemoLinesTextTest, SettingLinesTextSetsTheMemoText)
{
    const TLinesTextCase& c = GetParam();
    FMemo.GetLines()->SetText(c.Input);
    EXPECT_EQ(Shown(FMemo.GetText()), Shown(c.ExpectedText));
    // Lines.Text must read back the same normalized text as the memo.
    EXPECT_EQ(Shown(FMemo.GetLines()->GetText()), Shown(c.ExpectedText)) << "Lines.Text is the memo's text";
    EXPECT_EQ(LinesOf(*FMemo.GetLines()), c.ExpectedLines);
}

INSTANTIATE_TEST_SUITE_P(Text, MemoLinesTextTest, ::testing::ValuesIn(kLinesTextCases), CaseName());

struct TLinesEditCase {
    std::string Name;
    String Text;
    std::function<void(TStrings&)> Edit;
    String ExpectedText;
};

// Add puts a break after the new line only when the text was empty or already ended in a break:
// "a" gives "a\r\nx". Deleting the last line keeps the break before it. The memo's own SetText
// keeps lone CR breaks, and replacing a line between them leaves them as they are.
const TLinesEditCase kLinesEditCases[] = {
    { "AddToAnEmptyMemoEndsWithABreak", u"", [](TStrings& l) { l.Add(u"x"); }, u"x\r\n" },
    { "AddAfterALastLineWithoutBreak", u"a", [](TStrings& l) { l.Add(u"x"); }, u"a\r\nx" },
    { "AddAfterATrailingBreak", u"a\r\n", [](TStrings& l) { l.Add(u"x"); }, u"a\r\nx\r\n" },
    { "InsertFirst", u"a\r\nb", [](TStrings& l) { l.Insert(0, u"x"); }, u"x\r\na\r\nb" },
    { "InsertBetween", u"a\r\nb", [](TStrings& l) { l.Insert(1, u"x"); }, u"a\r\nx\r\nb" },
    { "DeleteFirst", u"a\r\nb", [](TStrings& l) { l.Delete(0); }, u"b" },
    { "DeleteLastKeepsTheBreakBefore", u"a\r\nb", [](TStrings& l) { l.Delete(1); }, u"a\r\n" },
    { "DeleteALineEndedByLf", u"a\nb", [](TStrings& l) { l.Delete(0); }, u"b" },
    { "ReplaceALine", u"a\r\nb\r\n", [](TStrings& l) { l.SetStrings(1, u"yy"); }, u"a\r\nyy\r\n" },
    { "ReplaceBetweenCrBreaks", u"a\rb\rc", [](TStrings& l) { l.SetStrings(1, u"x"); }, u"a\rx\rc" },
    { "Clear", u"a\r\nb", [](TStrings& l) { l.Clear(); }, u"" },
};

class MemoLinesEditTest : public MemoLinesTest, public ::testing::WithParamInterface<TLinesEditCase> {};

TEST_P(MemoLinesEditTest, ChangesTheMemoText)
{
    const TLinesEditCase& c = GetParam();
    FMemo.SetText(c.Text);
    c.Edit(*FMemo.GetLines());
    EXPECT_EQ(Shown(FMemo.GetText()), Shown(c.ExpectedText));
}

INSTANTIATE_TEST_SUITE_P(Edits, MemoLinesEditTest, ::testing::ValuesIn(kLinesEditCases), CaseName());

// An edit made through Lines fires OnChange once but leaves Modified as it was: false after Add,
// still true after SetStrings.
TEST_F(MemoLinesTest, LinesEditsRunOnChangeAndLeaveModifiedAlone)
{
    Integer changes = 0;
    FMemo.OnChange = [&changes](TObject*) { ++changes; };
    FMemo.GetLines()->Add(u"one");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(FMemo.GetModified()) << "the program's edit is not the user's";

    FMemo.SetModified(true);
    FMemo.GetLines()->SetStrings(0, u"two");
    EXPECT_TRUE(FMemo.GetModified()) << "a user's edit stays marked";
}

TEST_F(MemoLinesTest, IndexesOutsideTheLinesRaise)
{
    // With two lines, index 2, index -1 and an insert at 3 are all out of range and throw
    // EStringListError, leaving the text as it was.
    FMemo.SetText(u"a\r\nb");
    EXPECT_THROW(FMemo.GetLines()->Strings(2), EStringListError);
    EXPECT_THROW(FMemo.GetLines()->Delete(-1), EStringListError);
    EXPECT_THROW(FMemo.GetLines()->Insert(3, u"x"), EStringListError);
    EXPECT_EQ(Shown(FMemo.GetText()), "a\\r\\nb") << "nothing changed";
}

TEST_F(MemoLinesTest, LineMessagesCountTheTextsLines)
{
    FMemo.SetText(u"ab\r\ncde\nf");
    EXPECT_EQ(FMemo.Perform(EM_GETLINECOUNT), 3);
    EXPECT_EQ(FMemo.Perform(EM_LINEINDEX, 1), 4);
    EXPECT_EQ(FMemo.Perform(EM_LINEINDEX, 2), 8);
    EXPECT_EQ(FMemo.Perform(EM_LINEINDEX, 3), -1) << "no such line";
    EXPECT_EQ(FMemo.Perform(EM_LINEFROMCHAR, 5), 1);
    EXPECT_EQ(FMemo.Perform(EM_LINEFROMCHAR, 8), 2);
    EXPECT_EQ(FMemo.Perform(EM_LINELENGTH, 5), 3) << "the length of the line that holds character 5";

    // The caret at (1,1) is character 5, and wParam -1 asks about the caret's line.
    FMemo.SetCaretPos(Point(1, 1));
    EXPECT_EQ(FMemo.Perform(EM_LINEINDEX, static_cast<WPARAM>(-1)), 4) << "-1: the caret's line";
    EXPECT_EQ(FMemo.Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 1);
    EXPECT_EQ(FMemo.Perform(EM_LINELENGTH, static_cast<WPARAM>(-1)), 3);
    // Selecting 5..9 covers "de", the LF and "f"; EM_LINELENGTH with -1 then counts the unselected
    // characters on the lines the selection touches: "c" only, so 1.
    FMemo.SetSelLength(4);
    EXPECT_EQ(FMemo.Perform(EM_LINELENGTH, static_cast<WPARAM>(-1)), 1) << "only what is not selected: c and nothing of f";
}

// CaretPos is (column, line): (2,1) is 4 + 2 = 6. A column past the line's end is cut to its
// length, 2, and a line past the text to the last line.
TEST_F(MemoLinesTest, CaretPosIsLineAndColumnAndStaysInTheText)
{
    FMemo.SetText(u"ab\r\ncde");
    FMemo.SetCaretPos(Point(2, 1));
    EXPECT_EQ(FMemo.GetSelStart(), 6);
    EXPECT_EQ(FMemo.GetCaretPos(), Point(2, 1));
    FMemo.SetCaretPos(Point(9, 0));
    EXPECT_EQ(FMemo.GetCaretPos(), Point(2, 0)) << "the column is cut to the line";
    FMemo.SetCaretPos(Point(0, 7));
    EXPECT_EQ(FMemo.GetCaretPos(), Point(0, 1)) << "the line is cut to the text";
}

// --- Streaming: a form keeps the lines as Lines.Strings

class TF_MemoForm : public TForm {
    KELVO_CLASS(TF_MemoForm, TForm)
    explicit TF_MemoForm(TComponent* owner) : TForm(owner) {}
};

KELVO_DEFINE_CLASS(TF_MemoForm, TForm)

std::vector<Byte> BytesOf(TMemoryStream& stream) { return { stream.Memory(), stream.Memory() + stream.GetSize() }; }

// TMemo is registered so the reader can create it by class name, and it is unregistered at the
// end.
TEST_F(MemoLinesTest, FormStreamsTheLinesAsAListOfStrings)
{
    RegisterClass(TMemo::ClassInfo());
    TF_MemoForm form { nullptr };
    auto* memo = new TMemo(&form);
    memo->SetName(u"Notes");
    memo->SetParent(&form);
    memo->GetLines()->SetText(u"one\r\ntwo");
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(form);
    const std::vector<Byte> written = BytesOf(stream);

    const std::vector<Byte> expected = {
        0x0D, 'L', 'i', 'n', 'e', 's', '.', 'S', 't', 'r', 'i', 'n', 'g', 's', // property name, length first
        0x01,                                                                  // vaList
        0x06, 0x03, 'o', 'n', 'e',                                             // vaString "one"
        0x06, 0x03, 't', 'w', 'o',                                             // vaString "two"
        0x00,                                                                  // end of the list
    };
    // The property bytes are searched for anywhere in the stream, so the form's other properties
    // around them do not matter.
    EXPECT_NE(std::search(written.begin(), written.end(), expected.begin(), expected.end()), written.end());
    const std::vector<Byte> text = { 0x04, 'T', 'e', 'x', 't' };
    // A length byte of 4 followed by "Text" would be a Text property; it must not occur.
    EXPECT_EQ(std::search(written.begin(), written.end(), text.begin(), text.end()), written.end()) << "the text is stored as Lines only";

    TF_MemoForm loaded { nullptr };
    stream.SetPosition(0);
    // Reads back into a fresh form, where the memo is found by its name "Notes".
    TReader(stream).ReadRootComponent(&loaded);
    auto* read = As<TMemo>(loaded.FindComponent(u"Notes"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Shown(read->GetText()), "one\\r\\ntwo") << "the lines joined by their breaks, as they were";
    UnRegisterClass(TMemo::ClassInfo());
}

// --- Typing, keys and painting in a shown form

class MemoFixture : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FMemo = Add<TMemo>({ 10, 10, 210, 110 });
        FOther = Add<TEdit>({ 10, 130, 150, 155 });
        FButton = Add<TButton>({ 220, 130, 290, 155 });
        FButton->SetDefault(true);
        // The count lets tests tell whether Enter reached the default button instead of the memo.
        FButton->OnClick = [this](TObject*) { ++FClicks; };
        FForm->Show();
        Application->ProcessMessages();
        FMemo->SetFocus();
        Application->ProcessMessages();
    }

    void Press(Word key, TShiftState shift = {}) { PressKey(key, shift); }

    void PressAll(const std::vector<std::pair<Word, TShiftState>>& keys)
    {
        for (const auto& [key, shift] : keys) Press(key, shift);
    }

    Integer RowHeight() const { return TextRenderer::Metrics(FMemo->GetFont()).Height(); }

    // Pixels that are not the memo's background in the band of a shown row.
    Integer InkInRow(Integer row)
    {
        const TPaintedView view(*FMemo);
        const Integer top = 1 + row * RowHeight();
        // Counts the pixels that differ from the memo colour between x=1 and ClientWidth-1 in the
        // row's band; with RowHeight 16, row 2 spans y 33 to 49.
        return view.CountUnlike({ 1, top, FMemo->ClientWidth() - 1, top + RowHeight() }, FMemo->GetColor());
    }

    TMemo* FMemo { nullptr };
    TEdit* FOther { nullptr };
    TButton* FButton { nullptr };
    Integer FClicks { 0 };
};

using MemoInputTest = MemoFixture;

// Enter inserts CRLF at the caret, moves it to (0,1) and sets Modified, and the default button is
// not clicked.
TEST_F(MemoInputTest, EnterTypesALineBreakWhenWanted)
{
    FMemo->SetText(u"ab");
    FMemo->SetCaretPos(Point(1, 0));
    Press(VK_RETURN);
    EXPECT_EQ(Shown(FMemo->GetText()), "a\\r\\nb");
    EXPECT_EQ(FMemo->GetCaretPos(), Point(0, 1));
    EXPECT_TRUE(FMemo->GetModified());
    EXPECT_EQ(FClicks, 0) << "the default button does not get it";
}

TEST_F(MemoInputTest, EnterGoesToTheDefaultButtonWhenNotWanted)
{
    // With WantReturns off, Enter clicks the default button and leaves the text, while Ctrl+Enter
    // still inserts a break.
    FMemo->WantReturns = false;
    FMemo->SetText(u"ab");
    FMemo->SetCaretPos(Point(1, 0));
    Press(VK_RETURN);
    EXPECT_EQ(FClicks, 1);
    EXPECT_EQ(Shown(FMemo->GetText()), "ab");

    Press(VK_RETURN, { ssCtrl });
    EXPECT_EQ(Shown(FMemo->GetText()), "a\\r\\nb") << "Ctrl+Enter still types a line break";
    EXPECT_EQ(FClicks, 1);
}

TEST_F(MemoInputTest, ALineBreakIsNotCutInHalfByMaxLength)
{
    // "ab" leaves room for one character, and a CRLF needs two, so nothing is inserted.
    FMemo->SetMaxLength(3);
    FMemo->SetText(u"ab");
    FMemo->SetCaretPos(Point(2, 0));
    Press(VK_RETURN);
    EXPECT_EQ(Shown(FMemo->GetText()), "ab");
}

TEST_F(MemoInputTest, ReadOnlyTypesNoBreakOrTab)
{
    // Read-only, neither Enter, Tab nor Ctrl+Enter changes the text, and the plain Enter is not
    // passed on to the default button.
    FMemo->WantTabs = true;
    FMemo->SetReadOnly(true);
    FMemo->SetText(u"ab");
    PressAll({ { VK_RETURN, {} }, { VK_TAB, {} }, { VK_RETURN, { ssCtrl } } });
    EXPECT_EQ(Shown(FMemo->GetText()), "ab");
    EXPECT_EQ(FClicks, 0);
}

TEST_F(MemoInputTest, TabTypesATabWhenWantedAndMovesTheFocusOtherwise)
{
    FMemo->SetText(u"ab");
    FMemo->SetCaretPos(Point(1, 0));
    // With WantTabs on, Tab types a tab; with it off, Tab moves the focus to the next control, the
    // edit.
    FMemo->WantTabs = true;
    Press(VK_TAB);
    EXPECT_EQ(Shown(FMemo->GetText()), "a\\tb");
    EXPECT_TRUE(FMemo->Focused());

    FMemo->WantTabs = false;
    Press(VK_TAB);
    EXPECT_EQ(Shown(FMemo->GetText()), "a\\tb");
    EXPECT_FALSE(FMemo->Focused());
    EXPECT_TRUE(FOther->Focused());
}

TEST_F(MemoInputTest, EnteringKeepsTheCaretInsteadOfSelectingAll)
{
    // Unlike an edit with AutoSelect, entering the memo keeps the caret at (1,1) with no
    // selection.
    FMemo->SetText(u"one\r\ntwo");
    FMemo->SetCaretPos(Point(1, 1));
    FOther->SetFocus();
    FMemo->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(FMemo->GetSelLength(), 0);
    EXPECT_EQ(FMemo->GetCaretPos(), Point(1, 1));
}

// Lines of one letter, so a column stands at the same X on every line.
const String kUnevenLines = u"aaaaaa\r\naa\r\naaaaaaaa";

struct TCaretCase {
    std::string Name;
    TPoint Start;
    std::vector<std::pair<Word, TShiftState>> Keys;
    TPoint Expected;
    Integer ExpectedSelLength { 0 };
    // Most cases change no text, so the expected text defaults to the starting lines.
    String ExpectedText { kUnevenLines };
};

const TCaretCase kCaretCases[] = {
    { "DownToAShorterLineStopsAtItsEnd", Point(5, 0), { { VK_DOWN, {} } }, Point(2, 1) },
    { "DownFromTheShortLineKeepsItsColumn", Point(5, 0), { { VK_DOWN, {} }, { VK_DOWN, {} } }, Point(2, 2) },
    { "UpToALongerLineKeepsTheColumn", Point(1, 1), { { VK_UP, {} } }, Point(1, 0) },
    { "UpOnTheFirstLineStays", Point(3, 0), { { VK_UP, {} } }, Point(3, 0) },
    { "DownOnTheLastLineStays", Point(3, 2), { { VK_DOWN, {} } }, Point(3, 2) },
    { "HomeGoesToTheLineStart", Point(1, 1), { { VK_HOME, {} } }, Point(0, 1) },
    { "EndGoesToTheLineEnd", Point(0, 1), { { VK_END, {} } }, Point(2, 1) },
    { "CtrlEndGoesToTheTextEnd", Point(1, 0), { { VK_END, { ssCtrl } } }, Point(8, 2) },
    { "CtrlHomeGoesToTheTextStart", Point(4, 2), { { VK_HOME, { ssCtrl } } }, Point(0, 0) },
    { "RightAtALineEndStepsOverTheBreak", Point(6, 0), { { VK_RIGHT, {} } }, Point(0, 1) },
    { "LeftAtALineStartStepsOverTheBreak", Point(0, 1), { { VK_LEFT, {} } }, Point(6, 0) },
    { "ShiftDownSelectsToTheSameColumn", Point(1, 0), { { VK_DOWN, { ssShift } } }, Point(1, 1), 8 },
    { "BackspaceAtALineStartJoinsTheLines", Point(0, 1), { { VK_BACK, {} } }, Point(6, 0), 0, u"aaaaaaaa\r\naaaaaaaa" },
    { "DeleteAtALineEndJoinsTheLines", Point(2, 1), { { VK_DELETE, {} } }, Point(2, 1), 0, u"aaaaaa\r\naaaaaaaaaa" },
};

class MemoCaretTest : public MemoFixture, public ::testing::WithParamInterface<TCaretCase> {};

TEST_P(MemoCaretTest, MovesByLine)
{
    const TCaretCase& c = GetParam();
    FMemo->SetText(kUnevenLines);
    FMemo->SetCaretPos(c.Start);
    PressAll(c.Keys);
    EXPECT_EQ(FMemo->GetCaretPos(), c.Expected);
    EXPECT_EQ(FMemo->GetSelLength(), c.ExpectedSelLength);
    EXPECT_EQ(Shown(FMemo->GetText()), Shown(c.ExpectedText));
}

INSTANTIATE_TEST_SUITE_P(Keys, MemoCaretTest, ::testing::ValuesIn(kCaretCases), CaseName());

class MemoScrollTest : public MemoFixture {
protected:
    void SetUp() override
    {
        MemoFixture::SetUp();
        String text;
        for (Integer i = 0; i < 40; ++i) text += u"line " + IntToStr(i) + u"\r\n";
        FMemo->SetText(text);
        // Counts whole rows below the 1-pixel top offset: a client height of 97 with rows of 16
        // gives 96 / 16 = 6.
        FVisible = (FMemo->ClientHeight() - 1) / RowHeight();
        ASSERT_GT(FVisible, 1);
        ASSERT_LT(FVisible, 40);
    }

    Integer FirstVisible() { return static_cast<Integer>(FMemo->Perform(EM_GETFIRSTVISIBLELINE)); }

    void ExpectCaretInView()
    {
        const Integer line = FMemo->GetCaretPos().Y;
        EXPECT_GE(line, FirstVisible());
        // The caret's line must lie among the FVisible rows from the first shown line.
        EXPECT_LT(line, FirstVisible() + FVisible);
    }

    Integer FVisible { 0 };
};

TEST_F(MemoScrollTest, TheViewFollowsTheCaret)
{
    Press(VK_END, { ssCtrl });
    EXPECT_EQ(FMemo->GetCaretPos().Y, 40);
    EXPECT_EQ(FirstVisible(), 40 - FVisible + 1);
    ExpectCaretInView();

    Press(VK_HOME, { ssCtrl });
    EXPECT_EQ(FirstVisible(), 0);

    // Moving down FVisible times puts the caret one line below the last row shown, which scrolls
    // the view by one line.
    for (Integer i = 0; i < FVisible; ++i) Press(VK_DOWN);
    EXPECT_EQ(FirstVisible(), 1) << "one line down past the last one shown";
    ExpectCaretInView();
}

TEST_F(MemoScrollTest, PageKeysMoveAPageOfLines)
{
    // PageDown moves both the caret and the first shown line down by FVisible, and PageUp after a
    // second PageDown brings the caret back to line FVisible.
    Press(VK_NEXT);
    EXPECT_EQ(FMemo->GetCaretPos().Y, FVisible);
    EXPECT_EQ(FirstVisible(), FVisible);
    Press(VK_NEXT);
    Press(VK_PRIOR);
    EXPECT_EQ(FMemo->GetCaretPos().Y, FVisible);
    ExpectCaretInView();
}

TEST_F(MemoScrollTest, LineScrollAndScrollCaret)
{
    FMemo->Perform(EM_LINESCROLL, 0, 5);
    EXPECT_EQ(FirstVisible(), 5);
    FMemo->Perform(EM_LINESCROLL, 0, -100);
    EXPECT_EQ(FirstVisible(), 0) << "not above the first line";
    FMemo->SetCaretPos(Point(0, 30));
    FMemo->Perform(EM_LINESCROLL, 0, -30);
    FMemo->Perform(EM_SCROLLCARET);
    ExpectCaretInView();
}

TEST_F(MemoScrollTest, TheWheelScrollsThreeLinesANotch)
{
    // One notch toward the user scrolls three lines and leaves the caret where it was.
    InjectMouseWheel(-WHEEL_DELTA, FMemo->ClientToScreen(Point(20, 20)));
    Application->ProcessMessages();
    EXPECT_EQ(FirstVisible(), 3);
    EXPECT_EQ(FMemo->GetCaretPos().Y, 0) << "the caret stays where it was";
}

TEST_F(MemoScrollTest, SettingTheTextShowsItsStart)
{
    Press(VK_END, { ssCtrl });
    ASSERT_GT(FirstVisible(), 0);
    // Setting the text through Lines scrolls back to the first line.
    FMemo->GetLines()->SetText(u"short");
    EXPECT_EQ(FirstVisible(), 0);
}

// --- Wrapping and painting

class MemoPaintTest : public MemoFixture {
protected:
    // A line about two and a half times the memo's width.
    void SetLongLine()
    {
        String line;
        while (TextRenderer::Advance(FMemo->GetFont(), line) < FMemo->ClientWidth() * 5 / 2) line += u"word ";
        FMemo->SetText(line + u"end");
    }
};

TEST_F(MemoPaintTest, WordWrapShowsALongLineOnSeveralRows)
{
    SetLongLine();
    ASSERT_TRUE(FMemo->GetWordWrap());
    // Word wrap is on by default: one logical line fills three rows, while the Lines count and
    // EM_GETLINECOUNT both stay at 1.
    EXPECT_GT(InkInRow(0), 0);
    EXPECT_GT(InkInRow(1), 0) << "the line goes on below";
    EXPECT_GT(InkInRow(2), 0);
    EXPECT_EQ(FMemo->GetLines()->Count(), 1) << "wrapping does not split the text";
    EXPECT_EQ(FMemo->Perform(EM_GETLINECOUNT), 1);

    FMemo->SetWordWrap(false);
    EXPECT_GT(InkInRow(0), 0);
    EXPECT_EQ(InkInRow(1), 0) << "one row when not wrapping";
}

TEST_F(MemoPaintTest, DownMovesThroughTheRowsOfAWrappedLine)
{
    SetLongLine();
    FMemo->SetCaretPos(Point(0, 0));
    // Down moves to the next row of the same wrapped line, so Y stays 0 and X grows; End stops at
    // that row's end, before the end of the text.
    Press(VK_DOWN);
    EXPECT_EQ(FMemo->GetCaretPos().Y, 0);
    EXPECT_GT(FMemo->GetCaretPos().X, 0);
    Press(VK_END);
    EXPECT_LT(FMemo->GetCaretPos().X, static_cast<Integer>(FMemo->GetText().size())) << "End stops at the row's end";
}

TEST_F(MemoPaintTest, EndOnARowOfABrokenWordGoesToTheRowsEnd)
{
    // A hundred w's with no blank must be broken inside the word; Down from the start lands on the
    // second row's first offset.
    FMemo->SetText(String(100, u'w'));
    Press(VK_DOWN);
    const Integer secondRowStart = FMemo->GetCaretPos().X;
    ASSERT_GT(secondRowStart, 0) << "the word is broken";
    Press(VK_HOME, { ssCtrl });
    // End on the first row gives the same offset as the second row's start, yet Home then returns
    // to 0, so the caret stayed on the first row.
    Press(VK_END);
    EXPECT_EQ(FMemo->GetCaretPos().X, secondRowStart) << "after the row's last letter";
    Press(VK_HOME);
    EXPECT_EQ(FMemo->GetCaretPos().X, 0) << "the caret stayed on the first row";
    Press(VK_END);
    Press(VK_DOWN);
    EXPECT_GT(FMemo->GetCaretPos().X, secondRowStart) << "Down goes on from the first row";
    Press(VK_UP);
    Press(VK_END);
    // A click at the second row's start puts the caret on that row, so End there moves past
    // secondRowStart.
    ClickAt(*FMemo, Point(2, 1 + RowHeight() + RowHeight() / 2));
    Press(VK_END);
    EXPECT_GT(FMemo->GetCaretPos().X, secondRowStart) << "a click at the second row's start stands on that row";
}

TEST_F(MemoPaintTest, AScrolledMemoMadeWiderOrGivenASmallerFontStillShowsRows)
{
    // Both changes start from the same state, width 200, font size 10, three long lines and the
    // view scrolled to the end; either change means fewer rows are needed, and row 0 must still
    // show ink.
    const std::vector<std::pair<const char*, std::function<void()>>> changes {
        { "wider", [this] { FMemo->SetWidth(FMemo->GetWidth() * 4); } },
        { "smaller font", [this] { FMemo->GetFont().SetSize(FMemo->GetFont().GetSize() / 3); } },
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        FMemo->SetWidth(200);
        FMemo->GetFont().SetSize(10);
        SetLongLine();
        FMemo->SetText(FMemo->GetText() + FMemo->GetText() + FMemo->GetText());
        Press(VK_END, { ssCtrl });
        ASSERT_GT(FMemo->Perform(EM_GETFIRSTVISIBLELINE), 0);
        change();
        EXPECT_GT(InkInRow(0), 0);
    }
}

// The caret at (3,0) stands after the pair; Left goes to (1,0) and Delete removes both units. A
// click just left of the end of "e" on the second row puts the caret at (2,1), after the mark.
TEST_F(MemoPaintTest, TheCaretMovesAndDeletesByWholeCharacters)
{
    FMemo->SetText(u"a\U0001F600b\r\ne\u0301x");
    FMemo->SetCaretPos(Point(3, 0));
    Press(VK_LEFT);
    EXPECT_EQ(FMemo->GetCaretPos(), Point(1, 0));
    Press(VK_DELETE);
    EXPECT_EQ(FMemo->GetLines()->Strings(0), u"ab");
    // Just left of the end of "e": the nearer end of the letter with its mark.
    const Integer x = 1 + TextRenderer::Advance(FMemo->GetFont(), u"e") - 1;
    ClickAt(*FMemo, Point(x, 1 + RowHeight() + RowHeight() / 2));
    EXPECT_EQ(FMemo->GetCaretPos(), Point(2, 1));
}

TEST_F(MemoPaintTest, EachLineHasItsRowAndTheSelectionIsHighlighted)
{
    // Three lines fill rows 0 to 2 and leave row 3 empty; selecting "second" (6 characters from
    // (0,1)) highlights only row 1.
    FMemo->SetText(u"first\r\nsecond\r\nthird");
    EXPECT_GT(InkInRow(0), 0);
    EXPECT_GT(InkInRow(1), 0);
    EXPECT_GT(InkInRow(2), 0);
    EXPECT_EQ(InkInRow(3), 0);

    FMemo->SetCaretPos(Point(0, 1));
    FMemo->SetSelLength(6);
    const TPaintedView view(*FMemo);
    const Integer top = 1 + RowHeight();
    EXPECT_GT(view.Count({ 1, top, 100, top + RowHeight() }, clHighlight), 0) << "the selected second line";
    EXPECT_EQ(view.Count({ 1, 1, 100, 1 + RowHeight() }, clHighlight), 0) << "nothing selected on the first";
}

TEST_F(MemoPaintTest, RightAlignedRowsEndAtTheRightEdge)
{
    // Right-aligned, each row's left half stays background and its right half holds the ink.
    FMemo->SetAlignment(taRightJustify);
    FMemo->SetText(u"ab\r\ncd");
    const TPaintedView view(*FMemo);
    const Integer half = FMemo->ClientWidth() / 2;
    for (Integer row = 0; row < 2; ++row) {
        const Integer top = 1 + row * RowHeight();
        EXPECT_EQ(view.CountUnlike({ 1, top, half, top + RowHeight() }, clWindow), 0) << "row " << row;
        EXPECT_GT(view.CountUnlike({ half, top, FMemo->ClientWidth() - 1, top + RowHeight() }, clWindow), 0) << "row " << row;
    }
}

TEST_F(MemoPaintTest, AClickPlacesTheCaretOnTheLineUnderTheMouse)
{
    FMemo->SetText(u"first\r\nsecond\r\nthird");
    ClickAt(*FMemo, Point(2, 1 + RowHeight() * 2 + RowHeight() / 2));
    EXPECT_EQ(FMemo->GetCaretPos(), Point(0, 2));
}

} // namespace
