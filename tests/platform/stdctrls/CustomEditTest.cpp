/*
 * Drives an edit control on a shown form with injected keyboard and mouse input and with direct
 * calls, then checks its text, selection, Modified flag, undo, clipboard, window styles and
 * painted pixels. EditFixture puts two edits on the form, focuses the first, and clears the
 * clipboard before and after each test, so clipboard checks start empty. Key sequences are kept as
 * TKeyStep lists and replayed by Do, which pumps messages after every step and releases the
 * modifiers at the end. Table-driven groups run as parameterized suites, and the painting tests
 * read the client surface after UpdateAllWindows.
 */
#include "platform/stdctrls/CustomEdit.h"

#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/stdctrls/Clipboard.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowSurface.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

std::string Utf8(const String& text)
{
    std::string result;
    for (char16_t c : text) result += c < 0x80 ? static_cast<char>(c) : '?';
    return result;
}

// One thing a person does at the keyboard: a key (with its modifiers) or a
// typed character.
struct TKeyStep {
    Word Key { 0 };
    TShiftState Shift;
    // A nonzero Character makes Do inject it as a typed character and ignore Key and Shift; zero
    // means Do sends a key down and up instead.
    WideChar Character { 0 };
};

// Makes one typed-character step per UTF-16 unit, so a surrogate pair becomes two steps and u"\b"
// becomes a typed backspace character, not a VK_BACK key press.
std::vector<TKeyStep> Chars(const String& text)
{
    std::vector<TKeyStep> steps;
    for (WideChar c : text) steps.push_back({ 0, {}, c });
    return steps;
}

// Character stays 0, so Do sends the key with its modifiers rather than a character.
TKeyStep Key(Word key, TShiftState shift = {}) { return { key, shift, 0 }; }

class EditFixture : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        // Clearing here and again in TearDown keeps one test's clipboard text from reaching
        // another, and it makes "nothing to paste" the starting state.
        Clipboard().Clear();
        FEdit = Add<TEdit>({ 10, 10, 150, 35 });
        FOther = Add<TEdit>({ 10, 50, 150, 75 });
        FForm->Show();
        // Messages are pumped after Show and before focusing, so the focus change starts from a
        // form whose show has been handled.
        Application->ProcessMessages();
        Focus(*FEdit);
    }

    void TearDown() override
    {
        Clipboard().Clear();
        ShownFormFixture::TearDown();
    }

    // Pumps messages after SetFocus so that the focus messages, and any select-all on entry, are
    // handled before the test looks at the selection.
    void Focus(TEdit& edit)
    {
        edit.SetFocus();
        Application->ProcessMessages();
    }

    void Do(const std::vector<TKeyStep>& steps)
    {
        // Each step is followed by ProcessMessages, so the edit has handled one key or character
        // before the next arrives and the order of steps is kept.
        for (const TKeyStep& step : steps) {
            if (step.Character != 0) {
                InjectChar(step.Character);
            } else {
                InjectKeyDown(step.Key, step.Shift);
                InjectKeyUp(step.Key, step.Shift);
            }
            Application->ProcessMessages();
        }
        // Releases every modifier after the sequence, so a Shift or Ctrl from the last step cannot
        // reach a later press or click.
        SetModifierKeys({});
    }

    void Type(const String& text) { Do(Chars(text)); }
    void Press(Word key, TShiftState shift = {}) { Do({ Key(key, shift) }); }

    // Text set programmatically, then the selection, as a starting point.
    void Prepare(TEdit& edit, const String& text, Integer selStart, Integer selLength)
    {
        // The text comes first because SetText resets the selection to 0,0; SelStart is set before
        // SelLength because the length counts from the start.
        edit.SetText(text);
        edit.SetSelStart(selStart);
        edit.SetSelLength(selLength);
    }

    TColor Pixel(TEdit& edit, Integer x, Integer y)
    {
        // Repaints pending windows first, so the pixel read reflects the state the test just set.
        UpdateAllWindows();
        return ClientSurface(edit.GetHandle())->Pixel(x, y);
    }

    TEdit* FEdit { nullptr };
    TEdit* FOther { nullptr };
};

// --- Typing and the editing keys

struct TKeyCase {
    std::string Name;
    String Text;
    Integer SelStart;
    Integer SelLength;
    std::vector<TKeyStep> Steps;
    String ExpectedText;
    Integer ExpectedSelStart;
    Integer ExpectedSelLength;
    // False for moves, selections and refused deletions; only steps that change the text mark the
    // edit as modified.
    bool ExpectedModified;
};

// Takes the first list by value, appends the second and returns it, so fixed keys and typed
// characters can be mixed in one case.
std::vector<TKeyStep> Join(std::vector<TKeyStep> a, const std::vector<TKeyStep>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case starts from Text with the given selection and replays Steps. Worked examples: in "one
// two three" with the caret at 13, Ctrl+Left goes to 8, the start of "three", and a second press
// goes to 4. With the caret at 3, two Shift+Left presses give start 1 and length 2, and
// Shift+Right then gives 2 and 1. u"a\U0001F600b" is four units, so Left from 3 lands on 1. The
// capital in "ShiftedLettersTypeCapitals" comes from a Shift+A key press and not from a typed
// character.
const TKeyCase kKeyCases[] = {
    { "TypingInsertsAtTheCaret", u"ac", 1, 0, Chars(u"b"), u"abc", 2, 0, true },
    { "TypingReplacesTheSelection", u"hello", 0, 5, Chars(u"xy"), u"xy", 2, 0, true },
    { "BackspaceDeletesBeforeTheCaret", u"abc", 3, 0, Chars(u"\b"), u"ab", 2, 0, true },
    { "BackspaceAtTheStartChangesNothing", u"abc", 0, 0, Chars(u"\b"), u"abc", 0, 0, false },
    { "BackspaceDeletesTheSelection", u"abcdef", 1, 3, Chars(u"\b"), u"aef", 1, 0, true },
    { "DeleteRemovesAfterTheCaret", u"abc", 0, 0, { Key(VK_DELETE) }, u"bc", 0, 0, true },
    { "DeleteAtTheEndChangesNothing", u"abc", 3, 0, { Key(VK_DELETE) }, u"abc", 3, 0, false },
    { "DeleteRemovesTheSelection", u"abcdef", 1, 3, { Key(VK_DELETE) }, u"aef", 1, 0, true },
    { "ShiftLeftExtendsTheSelection", u"abc", 3, 0, { Key(VK_LEFT, { ssShift }), Key(VK_LEFT, { ssShift }) }, u"abc", 1, 2, false },
    { "ShiftRightShrinksItAgain", u"abc", 3, 0, { Key(VK_LEFT, { ssShift }), Key(VK_LEFT, { ssShift }), Key(VK_RIGHT, { ssShift }) }, u"abc", 2, 1, false },
    { "LeftCollapsesTheSelectionToItsStart", u"abcd", 1, 2, { Key(VK_LEFT) }, u"abcd", 1, 0, false },
    { "RightCollapsesTheSelectionToItsEnd", u"abcd", 1, 2, { Key(VK_RIGHT) }, u"abcd", 3, 0, false },
    { "RightAtTheEndStays", u"ab", 2, 0, { Key(VK_RIGHT) }, u"ab", 2, 0, false },
    { "LeftAtTheStartStays", u"ab", 0, 0, { Key(VK_LEFT) }, u"ab", 0, 0, false },
    { "EndGoesToTheEnd", u"abc", 1, 0, { Key(VK_END) }, u"abc", 3, 0, false },
    { "ShiftHomeSelectsToTheStart", u"abc", 2, 0, { Key(VK_HOME, { ssShift }) }, u"abc", 0, 2, false },
    { "ShiftEndSelectsToTheEnd", u"abc", 1, 0, { Key(VK_END, { ssShift }) }, u"abc", 1, 2, false },
    { "CtrlLeftGoesToTheWordBefore", u"one two three", 13, 0, { Key(VK_LEFT, { ssCtrl }) }, u"one two three", 8, 0, false },
    { "CtrlLeftTwiceSkipsAWord", u"one two three", 13, 0, { Key(VK_LEFT, { ssCtrl }), Key(VK_LEFT, { ssCtrl }) }, u"one two three", 4, 0, false },
    { "CtrlRightGoesToTheNextWord", u"one two three", 0, 0, { Key(VK_RIGHT, { ssCtrl }) }, u"one two three", 4, 0, false },
    { "CtrlShiftRightSelectsAWord", u"one two", 0, 0, { Key(VK_RIGHT, { ssCtrl, ssShift }) }, u"one two", 0, 4, false },
    { "CtrlASelectsAll", u"abc", 1, 0, { Key('A', { ssCtrl }) }, u"abc", 0, 3, false },
    { "ControlCharactersTypeNothing", u"ab", 2, 0, Chars(u"\x05\x1b\r"), u"ab", 2, 0, false },
    { "ShiftedLettersTypeCapitals", u"", 0, 0, { Key('A', { ssShift }), Key('B') }, u"Ab", 2, 0, true },
    { "TypingAfterMovingGoesToTheNewPlace", u"ad", 2, 0, Join({ Key(VK_LEFT) }, Chars(u"bc")), u"abcd", 3, 0, true },
    // U+1F600 is a surrogate pair; U+0301 a combining mark that belongs to the letter before it.
    { "LeftStepsOverASurrogatePair", u"a\U0001F600b", 3, 0, { Key(VK_LEFT) }, u"a\U0001F600b", 1, 0, false },
    { "RightStepsOverASurrogatePair", u"a\U0001F600b", 1, 0, { Key(VK_RIGHT) }, u"a\U0001F600b", 3, 0, false },
    { "ShiftLeftSelectsAWholePair", u"a\U0001F600", 3, 0, { Key(VK_LEFT, { ssShift }) }, u"a\U0001F600", 1, 2, false },
    { "BackspaceDeletesAWholePair", u"a\U0001F600b", 3, 0, Chars(u"\b"), u"ab", 1, 0, true },
    { "DeleteRemovesAWholePair", u"a\U0001F600b", 1, 0, { Key(VK_DELETE) }, u"ab", 1, 0, true },
    { "RightStepsOverALetterWithItsMark", u"e\u0301x", 0, 0, { Key(VK_RIGHT) }, u"e\u0301x", 2, 0, false },
    { "BackspaceDeletesALetterWithItsMark", u"xe\u0301", 3, 0, Chars(u"\b"), u"x", 1, 0, true },
};

class EditKeyTest : public EditFixture, public ::testing::WithParamInterface<TKeyCase> {};

// Every case checks the text, SelStart, SelLength and Modified after its steps have been replayed.
TEST_P(EditKeyTest, LeavesTextSelectionAndModified)
{
    const TKeyCase& c = GetParam();
    Prepare(*FEdit, c.Text, c.SelStart, c.SelLength);
    Do(c.Steps);
    // Compared through Utf8 so a failure prints readably; the surrogate and mark cases still
    // differ in length, which keeps them apart.
    EXPECT_EQ(Utf8(FEdit->GetText()), Utf8(c.ExpectedText));
    EXPECT_EQ(FEdit->GetSelStart(), c.ExpectedSelStart);
    EXPECT_EQ(FEdit->GetSelLength(), c.ExpectedSelLength);
    EXPECT_EQ(FEdit->GetModified(), c.ExpectedModified);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditKeyTest, ::testing::ValuesIn(kKeyCases), CaseName());

// --- Modified, MaxLength, ReadOnly

using EditTest = EditFixture;

// Typing sets Modified, SetText clears it and puts the caret at 0, and the EM_GETMODIFY and
// EM_SETMODIFY messages read and write the same flag.
TEST_F(EditTest, SettingTextClearsModifiedAndTheSelection)
{
    Type(u"abc");
    ASSERT_TRUE(FEdit->GetModified());
    FEdit->SetText(u"new");
    EXPECT_FALSE(FEdit->GetModified());
    EXPECT_EQ(FEdit->GetSelStart(), 0);
    EXPECT_EQ(FEdit->GetSelLength(), 0);
    EXPECT_EQ(FEdit->Perform(EM_GETMODIFY), 0);
    FEdit->Perform(EM_SETMODIFY, 1);
    EXPECT_TRUE(FEdit->GetModified());
}

// With a limit of 3: typing "abcd" keeps "abc". Pasting "xyz" after "a" has room for 2, which
// gives "axy" with the caret at 3. Pasting over the selected "b" of "abc" frees one place, which
// gives "axc". SetText is not limited, so "abcdef" stays whole while EM_GETLIMITTEXT still reports
// 3.
TEST_F(EditTest, MaxLengthCutsTypingAndPastingButNotSettingText)
{
    FEdit->SetMaxLength(3);
    Type(u"abcd");
    EXPECT_EQ(FEdit->GetText(), u"abc") << "the fourth character does not fit";

    Prepare(*FEdit, u"a", 1, 0);
    Clipboard().SetAsText(u"xyz");
    FEdit->PasteFromClipboard();
    EXPECT_EQ(FEdit->GetText(), u"axy") << "the paste is cut to what fits";
    EXPECT_EQ(FEdit->GetSelStart(), 3);

    Prepare(*FEdit, u"abc", 1, 1);
    FEdit->PasteFromClipboard();
    EXPECT_EQ(FEdit->GetText(), u"axc") << "the replaced selection makes room";

    FEdit->SetText(u"abcdef");
    EXPECT_EQ(FEdit->GetText(), u"abcdef");
    EXPECT_EQ(FEdit->Perform(EM_GETLIMITTEXT), 3);
}

// A refused character neither changes the text nor sets Modified, and the caret stays at 1, so the
// later SetSelLength(1) selects "b".
TEST_F(EditTest, AFullEditRefusesAKeyAndKeepsItsSelection)
{
    FEdit->SetMaxLength(3);
    Prepare(*FEdit, u"abc", 1, 0);
    Type(u"x");
    EXPECT_EQ(FEdit->GetText(), u"abc");
    EXPECT_FALSE(FEdit->GetModified());
    FEdit->SetSelLength(1);
    Type(u"x");
    EXPECT_EQ(FEdit->GetText(), u"axc") << "typing over a selection fits";
}

// Setting the limit to 0 after 2 removes it, so eight typed characters all stay.
TEST_F(EditTest, ZeroMaxLengthIsNoLimit)
{
    FEdit->SetMaxLength(2);
    FEdit->SetMaxLength(0);
    Type(u"abcdefgh");
    EXPECT_EQ(FEdit->GetText(), u"abcdefgh");
}

// The selection is "bc" (start 1, length 2) and the clipboard holds "clip" beforehand, so an
// unchanged text, zero OnChange calls and an unchanged clipboard together show that each editing
// path was refused.
TEST_F(EditTest, ReadOnlyRefusesEveryChangeButCopies)
{
    FEdit->SetReadOnly(true);
    Prepare(*FEdit, u"abcd", 1, 2);
    Clipboard().SetAsText(u"clip");
    Integer changes = 0;
    FEdit->OnChange = [&changes](TObject*) { ++changes; };

    // Typing, Backspace, Delete, Ctrl+X/V/Z, Shift+Delete (cut) and Shift+Insert (paste) are all
    // sent in one sequence.
    Do(Join(Chars(u"x\b"), { Key(VK_DELETE), Key('X', { ssCtrl }), Key('V', { ssCtrl }), Key('Z', { ssCtrl }),
                             Key(VK_DELETE, { ssShift }), Key(VK_INSERT, { ssShift }) }));
    // The programmatic ClearSelection is refused as well as the keys.
    FEdit->ClearSelection();
    EXPECT_EQ(FEdit->GetText(), u"abcd");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(FEdit->GetModified());
    EXPECT_EQ(Clipboard().GetAsText(), u"clip") << "cut copied nothing";

    Press('C', { ssCtrl });
    // Copying still works when read-only: the selection 1..3 gives "bc".
    EXPECT_EQ(Clipboard().GetAsText(), u"bc");
    Press(VK_END, { ssShift });
    // From the selection 1..3, Shift+End extends it to the end of "abcd", which gives a length of
    // 3.
    EXPECT_EQ(FEdit->GetSelLength(), 3) << "the selection still moves";
}

// EM_SETREADONLY updates the ReadOnly property, and a window created again afterwards carries
// ES_READONLY in its style.
TEST_F(EditTest, ReadOnlyFollowsTheMessageAndTheStyle)
{
    FEdit->Perform(EM_SETREADONLY, 1);
    EXPECT_TRUE(FEdit->GetReadOnly());
    FEdit->RecreateWnd();
    EXPECT_NE(GetWindowLongW(FEdit->GetHandle(), GWL_STYLE) & ES_READONLY, 0);
    FEdit->SetReadOnly(false);
    EXPECT_FALSE(FEdit->GetReadOnly());
}

// Values are set from strings by property name; "maxlength" shows that names match regardless of
// case. Setting CharCase runs its setter, so "abc" becomes "ABC". Color reads back as an integer
// variant and CharCase as its identifier. An unknown enum name or colour name throws and leaves
// the old value. The last loop copies values read from one edit into the other.
TEST_F(EditTest, PublishedPropertiesByName)
{
    FEdit->SetText(u"abc");
    SetPropValue(*FEdit, u"ReadOnly", Variant(u"True"));
    SetPropValue(*FEdit, u"maxlength", Variant(u"12"));
    SetPropValue(*FEdit, u"CharCase", Variant(u"ecUpperCase"));
    SetPropValue(*FEdit, u"Color", Variant(u"clRed"));
    EXPECT_TRUE(FEdit->GetReadOnly());
    EXPECT_EQ(FEdit->GetMaxLength(), 12);
    EXPECT_EQ(FEdit->GetCharCase(), ecUpperCase);
    EXPECT_EQ(FEdit->GetText(), u"ABC") << "the setter ran";
    EXPECT_EQ(FEdit->GetColor(), clRed);
    EXPECT_EQ(VarType(GetPropValue(*FEdit, u"Color")), varInteger);
    EXPECT_EQ(GetPropValue(*FEdit, u"CharCase"), Variant(u"ecUpperCase"));

    EXPECT_THROW(SetPropValue(*FEdit, u"CharCase", Variant(u"ecTitle")), EPropertyConvertError);
    EXPECT_THROW(SetPropValue(*FEdit, u"Color", Variant(u"clPink")), EVariantTypeCastError);
    EXPECT_EQ(FEdit->GetCharCase(), ecUpperCase);
    EXPECT_EQ(FEdit->GetColor(), clRed);

    // One edit's values handed to another by name, as a copy between components does.
    for (const char16_t* name : { u"ReadOnly", u"MaxLength", u"CharCase", u"Color" })
        SetPropValue(*FOther, name, GetPropValue(*FEdit, name));
    EXPECT_TRUE(FOther->GetReadOnly());
    EXPECT_EQ(FOther->GetMaxLength(), 12);
    EXPECT_EQ(FOther->GetCharCase(), ecUpperCase);
    EXPECT_EQ(FOther->GetColor(), clRed);
}

// SetSelText ignores ReadOnly: "cd" at 2..4 becomes "XYZ", the caret goes to 2+3=5 and Modified is
// set, but nothing can be undone.
TEST_F(EditTest, SelTextReplacesTheSelectionEvenWhenReadOnly)
{
    FEdit->SetReadOnly(true);
    Prepare(*FEdit, u"abcdef", 2, 2);
    EXPECT_EQ(FEdit->GetSelText(), u"cd");
    FEdit->SetSelText(u"XYZ");
    EXPECT_EQ(FEdit->GetText(), u"abXYZef");
    EXPECT_EQ(FEdit->GetSelStart(), 5);
    EXPECT_TRUE(FEdit->GetModified());
    EXPECT_FALSE(FEdit->CanUndo()) << "SelText passes no undo permission";
}

// --- CharCase

struct TCharCaseCase {
    std::string Name;
    TEditCharCase CharCase;
    String Typed;
    String Set;
    String ExpectedTyped;
    String ExpectedSet;
};

// The set text has non-ASCII letters, so its case change can only be seen by comparing the strings
// directly.
const TCharCaseCase kCharCaseCases[] = {
    { "Normal", ecNormal, u"aB", u"Żółw", u"aB", u"Żółw" },
    { "Upper", ecUpperCase, u"aB", u"Żółw", u"AB", u"ŻÓŁW" },
    { "Lower", ecLowerCase, u"aB", u"Żółw", u"ab", u"żółw" },
};

class EditCharCaseTest : public EditFixture, public ::testing::WithParamInterface<TCharCaseCase> {};

TEST_P(EditCharCaseTest, AppliesToTypedSetAndPastedText)
{
    const TCharCaseCase& c = GetParam();
    FEdit->SetCharCase(c.CharCase);
    Focus(*FEdit);
    Type(c.Typed);
    // The typed text is ASCII, so Utf8 shows the case change; the set and pasted texts below are
    // compared directly, because Utf8 would turn each Polish letter into '?'.
    EXPECT_EQ(Utf8(FEdit->GetText()), Utf8(c.ExpectedTyped));
    FEdit->SetText(c.Set);
    EXPECT_EQ(FEdit->GetText(), c.ExpectedSet);
    // Emptied first so that after the paste the text is only what came from the clipboard.
    FEdit->SetText(u"");
    Clipboard().SetAsText(c.Set);
    FEdit->PasteFromClipboard();
    EXPECT_EQ(FEdit->GetText(), c.ExpectedSet);
}

INSTANTIATE_TEST_SUITE_P(CharCase, EditCharCaseTest, ::testing::ValuesIn(kCharCaseCases), CaseName());

// Changing CharCase converts the text that is already there and also sets ES_UPPERCASE in the
// window style.
TEST_F(EditTest, ChangingCharCaseConvertsTheTextThereIs)
{
    FEdit->SetText(u"Mixed");
    FEdit->SetCharCase(ecUpperCase);
    EXPECT_EQ(FEdit->GetText(), u"MIXED");
    EXPECT_NE(GetWindowLongW(FEdit->GetHandle(), GWL_STYLE) & ES_UPPERCASE, 0);
}

// --- OnChange

// Type types into the edit through injected input.
using TTyping = std::function<void(const String&)>;

struct TChangeCase {
    std::string Name;
    // Receives the typing helper, because the table is static and has no fixture to inject input
    // through.
    std::function<void(TEdit&, const TTyping& type)> Action;
    Integer ExpectedChanges;
};

// Each action starts from "start" with the caret at 5. Setting "start" again counts 0. The
// CharCase case counts 2: one for converting "start", one for setting "lower". Type then Undo
// counts 2, and Backspace at 0 counts none. PastingNothing relies on the clipboard that SetUp
// cleared.
const TChangeCase kChangeCases[] = {
    { "EachTypedCharacter", [](TEdit&, const TTyping& type) { type(u"abc"); }, 3 },
    { "SettingText", [](TEdit& e, const TTyping&) { e.SetText(u"other"); }, 1 },
    { "SettingTheSameText", [](TEdit& e, const TTyping&) { e.SetText(u"start"); }, 0 },
    { "EachCharCaseConversionOnce", [](TEdit& e, const TTyping&) {
          e.SetCharCase(ecUpperCase);
          e.SetText(u"lower");
      }, 2 },
    { "MovingTheSelection", [](TEdit& e, const TTyping&) {
          e.SelectAll();
          e.SetSelStart(2);
      }, 0 },
    { "Pasting", [](TEdit& e, const TTyping&) {
          Clipboard().SetAsText(u"x");
          e.PasteFromClipboard();
      }, 1 },
    { "PastingNothing", [](TEdit& e, const TTyping&) { e.PasteFromClipboard(); }, 0 },
    { "Cutting", [](TEdit& e, const TTyping&) {
          e.SelectAll();
          e.CutToClipboard();
      }, 1 },
    { "Undoing", [](TEdit& e, const TTyping& type) {
          type(u"x");
          e.Undo();
      }, 2 },
    { "BackspaceAtTheStart", [](TEdit& e, const TTyping& type) {
          e.SetSelStart(0);
          type(u"\b");
      }, 0 },
};

class EditChangeTest : public EditFixture, public ::testing::WithParamInterface<TChangeCase> {};

// The handler is installed after the text and caret are prepared, so only the action's changes are
// counted.
TEST_P(EditChangeTest, FiresOnChangeOncePerChange)
{
    FEdit->SetText(u"start");
    FEdit->SetSelStart(5);
    Integer changes = 0;
    FEdit->OnChange = [&changes](TObject*) { ++changes; };
    // The lambda captures the fixture, so the static action can call Type.
    GetParam().Action(*FEdit, [this](const String& text) { Type(text); });
    EXPECT_EQ(changes, GetParam().ExpectedChanges);
}

INSTANTIATE_TEST_SUITE_P(Changes, EditChangeTest, ::testing::ValuesIn(kChangeCases), CaseName());

// The handler reads GetText, so each call must already see the changed text: "a", then "ab" for
// the typing, then "z".
TEST_F(EditTest, OnChangeSeesTheNewText)
{
    std::vector<String> seen;
    FEdit->OnChange = [this, &seen](TObject*) { seen.push_back(FEdit->GetText()); };
    Type(u"ab");
    FEdit->SetText(u"z");
    EXPECT_EQ(seen, (std::vector<String> { u"a", u"ab", u"z" }));
}

// --- Undo

TEST_F(EditTest, ATypedRunIsUndoneInOneStepAndUndoingAgainRedoes)
{
    // The three typed characters are undone as one step, and a second Ctrl+Z redoes them.
    Type(u"abc");
    ASSERT_TRUE(FEdit->CanUndo());
    Press('Z', { ssCtrl });
    EXPECT_EQ(FEdit->GetText(), u"");
    Press('Z', { ssCtrl });
    EXPECT_EQ(FEdit->GetText(), u"abc");
}

// Undo through EM_UNDO restores both the deleted "bcd" and its selection, start 1 and length 3;
// EM_CANUNDO and EM_UNDO answer 1.
TEST_F(EditTest, UndoBringsBackADeletedSelection)
{
    Prepare(*FEdit, u"abcdef", 1, 3);
    Press(VK_DELETE);
    ASSERT_EQ(FEdit->GetText(), u"aef");
    EXPECT_EQ(FEdit->Perform(EM_CANUNDO), 1);
    EXPECT_EQ(FEdit->Perform(EM_UNDO), 1);
    EXPECT_EQ(FEdit->GetText(), u"abcdef");
    EXPECT_EQ(FEdit->GetSelStart(), 1);
    EXPECT_EQ(FEdit->GetSelLength(), 3);
}

// Home ends the typed run, so Undo removes only the "x" typed after the move.
TEST_F(EditTest, MovingTheCaretEndsATypedRun)
{
    Type(u"ab");
    Press(VK_HOME);
    Type(u"x");
    FEdit->Undo();
    EXPECT_EQ(FEdit->GetText(), u"ab") << "only the typing after the move is undone";
}

// SetText empties the undo history, so WM_UNDO answers 0 and changes nothing; ClearUndo does the
// same after new typing.
TEST_F(EditTest, SettingTextAndClearUndoLeaveNothingToUndo)
{
    Type(u"ab");
    FEdit->SetText(u"set");
    EXPECT_FALSE(FEdit->CanUndo());
    EXPECT_EQ(FEdit->Perform(WM_UNDO), 0);
    EXPECT_EQ(FEdit->GetText(), u"set");
    Type(u"x");
    FEdit->ClearUndo();
    EXPECT_FALSE(FEdit->CanUndo());
}

// --- The clipboard between two edits

TEST_F(EditTest, CopyAndPasteCarryTextBetweenEdits)
{
    // Selects "world" (start 6, length 5) for Ctrl+C.
    Prepare(*FEdit, u"hello world", 6, 5);
    Press('C', { ssCtrl });
    EXPECT_EQ(Clipboard().GetAsText(), u"world");
    Focus(*FOther);
    FOther->SetSelStart(0);
    Press('V', { ssCtrl });
    EXPECT_EQ(FOther->GetText(), u"world");
    EXPECT_TRUE(FOther->GetModified());
    EXPECT_EQ(FEdit->GetText(), u"hello world") << "copying leaves the source";
}

TEST_F(EditTest, CutMovesTextBetweenEdits)
{
    // Start 5 and length 6 select " world", so the cut leaves "hello" and Shift+Insert after "say"
    // gives "say world".
    Prepare(*FEdit, u"hello world", 5, 6);
    Press('X', { ssCtrl });
    EXPECT_EQ(FEdit->GetText(), u"hello");
    Focus(*FOther);
    Prepare(*FOther, u"say", 3, 0);
    Press(VK_INSERT, { ssShift });
    EXPECT_EQ(FOther->GetText(), u"say world");
}

// Ctrl+Insert copies "ab" (0..2); Shift+Delete cuts "cd" (2..4) onto the clipboard and out of the
// text.
TEST_F(EditTest, ShiftDeleteCutsAndCtrlInsertCopies)
{
    Prepare(*FEdit, u"abcd", 0, 2);
    Press(VK_INSERT, { ssCtrl });
    EXPECT_EQ(Clipboard().GetAsText(), u"ab");
    FEdit->SetSelStart(2);
    FEdit->SetSelLength(2);
    Press(VK_DELETE, { ssShift });
    EXPECT_EQ(Clipboard().GetAsText(), u"cd");
    EXPECT_EQ(FEdit->GetText(), u"ab");
}

// With an empty selection, both copy and cut leave the clipboard and the text as they were.
TEST_F(EditTest, CopyingNothingLeavesTheClipboard)
{
    Clipboard().SetAsText(u"kept");
    Prepare(*FEdit, u"abc", 1, 0);
    FEdit->CopyToClipboard();
    FEdit->CutToClipboard();
    EXPECT_EQ(Clipboard().GetAsText(), u"kept");
    EXPECT_EQ(FEdit->GetText(), u"abc");
}

// With a password character, Ctrl+C and Ctrl+X put nothing on the clipboard, which SetUp cleared,
// and the cut removes no text.
TEST_F(EditTest, APasswordNeverReachesTheClipboard)
{
    FEdit->SetPasswordChar(u'*');
    Prepare(*FEdit, u"secret", 0, 6);
    Press('C', { ssCtrl });
    Press('X', { ssCtrl });
    EXPECT_FALSE(Clipboard().HasFormat(CF_UNICODETEXT));
    EXPECT_EQ(FEdit->GetText(), u"secret");
}

// A pasted LF stays in the single-line text unchanged.
TEST_F(EditTest, PastingKeepsLineBreaksForTheOwnerToHandle)
{
    Clipboard().SetAsText(u"a\nb");
    FEdit->PasteFromClipboard();
    EXPECT_EQ(FEdit->GetText(), u"a\nb");
}

// --- Entering

TEST_F(EditTest, EnteringByTabSelectsTheWholeText)
{
    FOther->SetText(u"other text");
    Press(VK_TAB);
    ASSERT_TRUE(FOther->Focused());
    EXPECT_EQ(FOther->GetSelStart(), 0);
    EXPECT_EQ(FOther->GetSelLength(), 10);
}

// With AutoSelect off, entry by Tab leaves the caret at 3 with nothing selected.
TEST_F(EditTest, WithoutAutoSelectTabEntryKeepsTheSelection)
{
    FOther->AutoSelect = false;
    FOther->SetText(u"other text");
    FOther->SetSelStart(3);
    Press(VK_TAB);
    ASSERT_TRUE(FOther->Focused());
    EXPECT_EQ(FOther->GetSelStart(), 3);
    EXPECT_EQ(FOther->GetSelLength(), 0);
}

// MaxLength 4 leaves room for 2 after "ab". "c" takes one place; the pair needs two and only one
// is left, so it is dropped whole, and so is the "d" after it. That gives "abc" with the caret at
// 3.
TEST_F(EditTest, APasteCutByMaxLengthKeepsNoHalfCharacter)
{
    FEdit->SetMaxLength(4);
    Prepare(*FEdit, u"ab", 2, 0);
    Clipboard().SetAsText(u"c\U0001F600d");
    FEdit->PasteFromClipboard();
    EXPECT_EQ(Utf8(FEdit->GetText()), "abc") << "room for two: the pair does not fit whole";
    EXPECT_EQ(FEdit->GetSelStart(), 3);
}

// A click right of "e" plus its combining mark puts the caret at 2, after the mark, never at 1
// between the letter and its mark.
TEST_F(EditTest, AClickAfterALetterWithAMarkPutsTheCaretAfterTheMark)
{
    FEdit->SetText(u"e\u0301");
    ClickAt(*FEdit, { FEdit->ClientWidth() - 2, 5 });
    EXPECT_EQ(FEdit->GetSelStart(), 2);
}

// Entering by a click does not select all; a click right of the text puts the caret at its end,
// 10.
TEST_F(EditTest, EnteringByAClickPlacesTheCaretInstead)
{
    FOther->SetText(u"other text");
    ClickAt(*FOther, { FOther->ClientWidth() - 2, 5 });
    ASSERT_TRUE(FOther->Focused());
    EXPECT_EQ(FOther->GetSelStart(), 10);
    EXPECT_EQ(FOther->GetSelLength(), 0);
}

// A click at x=1 puts the caret at 0; a Shift+click right of the text extends to all 7 characters
// of "abc def".
TEST_F(EditTest, ClicksPlaceTheCaretAndShiftClickExtends)
{
    FEdit->SetText(u"abc def");
    ClickAt(*FEdit, { 1, 5 });
    EXPECT_EQ(FEdit->GetSelStart(), 0);
    InjectMouseDown(mbLeft, FEdit->ClientToScreen({ FEdit->ClientWidth() - 2, 5 }), { ssShift });
    InjectMouseUp(mbLeft, FEdit->ClientToScreen({ FEdit->ClientWidth() - 2, 5 }), { ssShift });
    Application->ProcessMessages();
    // The raw mouse injections do not release Shift, so it is released here.
    SetModifierKeys({});
    EXPECT_EQ(FEdit->GetSelStart(), 0);
    EXPECT_EQ(FEdit->GetSelLength(), 7);
}

TEST_F(EditTest, ADoubleClickSelectsTheWordUnderTheMouse)
{
    FEdit->SetText(u"abc def");
    const TPoint nearTheEnd { FEdit->ClientWidth() - 2, 5 };
    // Two clicks at the same point make a double click, which selects the word "def" under the
    // mouse.
    ClickAt(*FEdit, nearTheEnd);
    ClickAt(*FEdit, nearTheEnd);
    EXPECT_EQ(FEdit->GetSelText(), u"def");
}

// --- The EM_ messages

TEST_F(EditTest, GetSelAnswersThroughResultAndPointers)
{
    // Start 2 and length 3 give the ends 2 and 5. EM_GETSEL writes them through both pointers and
    // also packs them into the result: the low word is the start and the high word the end.
    Prepare(*FEdit, u"abcdef", 2, 3);
    Cardinal start = 0;
    Cardinal end = 0;
    const LRESULT packed = FEdit->Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 5u);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(packed)), 2);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(packed)), 5);
}

struct TSetSelCase {
    std::string Name;
    WPARAM Start;
    LPARAM End;
    Integer ExpectedSelStart;
    Integer ExpectedSelLength;
};

// Each case starts from "abcdef" with 2..4 selected. 0 to -1 selects all 6. A start of -1
// deselects and leaves the caret at 4, the end of the old selection. An end of 100 is cut to 6,
// giving length 4. 4 to 1 selects the same as 1 to 4.
const TSetSelCase kSetSelCases[] = {
    { "ZeroToMinusOneSelectsAll", 0, -1, 0, 6 },
    { "MinusOneStartDeselects", static_cast<WPARAM>(-1), 0, 4, 0 },
    { "EndPastTheTextIsCut", 2, 100, 2, 4 },
    { "ReversedEndsSelectTheSame", 4, 1, 1, 3 },
};

class EditSetSelTest : public EditFixture, public ::testing::WithParamInterface<TSetSelCase> {};

TEST_P(EditSetSelTest, SelectsAsThePlatformDoes)
{
    const TSetSelCase& c = GetParam();
    Prepare(*FEdit, u"abcdef", 2, 2);
    FEdit->Perform(EM_SETSEL, c.Start, c.End);
    EXPECT_EQ(FEdit->GetSelStart(), c.ExpectedSelStart);
    EXPECT_EQ(FEdit->GetSelLength(), c.ExpectedSelLength);
}

INSTANTIATE_TEST_SUITE_P(SetSel, EditSetSelTest, ::testing::ValuesIn(kSetSelCases), CaseName());

// EM_SETSEL(4, 1) puts the anchor at 4 and the caret at 1, so Shift+Right moves the caret to 2 and
// leaves 2..4 selected.
TEST_F(EditTest, ReversedSelectionKeepsItsCaretAtTheStart)
{
    Prepare(*FEdit, u"abcdef", 0, 0);
    FEdit->Perform(EM_SETSEL, 4, 1);
    Press(VK_RIGHT, { ssShift });
    EXPECT_EQ(FEdit->GetSelStart(), 2) << "the caret end moved, the anchor stayed at 4";
    EXPECT_EQ(FEdit->GetSelLength(), 2);
}

TEST_F(EditTest, SelLengthOfMaxIntSelectsToTheEnd)
{
    // A length of Integer max is cut to the text's end: 6 - 2 = 4.
    Prepare(*FEdit, u"abcdef", 2, std::numeric_limits<Integer>::max());
    EXPECT_EQ(FEdit->GetSelLength(), 4);
}

TEST_F(EditTest, ReplaceSelIsUndoableOnlyWhenAsked)
{
    Prepare(*FEdit, u"abc", 1, 1);
    const String text = u"XY";
    // wParam 1 asks for an undoable replace; the selected "b" becomes "XY", and Undo brings back
    // "abc".
    FEdit->Perform(EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_EQ(FEdit->GetText(), u"aXYc");
    ASSERT_TRUE(FEdit->CanUndo());
    FEdit->Undo();
    EXPECT_EQ(FEdit->GetText(), u"abc");
}

// --- Styles and size

struct TStyleCase {
    std::string Name;
    std::function<void(TEdit&)> Setup;
    Cardinal Mask;
    // Mask picks the style bits under test, and they must equal Expected exactly.
    Cardinal Expected;
};

// ES_LEFT is zero, so the default case expects neither ES_CENTER nor ES_RIGHT. The Password and
// ReadOnly setups recreate the window before the style is read.
const TStyleCase kStyleCases[] = {
    { "LeftJustify", [](TEdit&) {}, ES_CENTER | ES_RIGHT, ES_LEFT },
    { "RightJustify", [](TEdit& e) { e.SetAlignment(taRightJustify); }, ES_CENTER | ES_RIGHT, ES_RIGHT },
    { "Center", [](TEdit& e) { e.SetAlignment(taCenter); }, ES_CENTER | ES_RIGHT, ES_CENTER },
    { "AlwaysScrollsHorizontally", [](TEdit&) {}, ES_AUTOHSCROLL, ES_AUTOHSCROLL },
    { "Password", [](TEdit& e) { e.SetPasswordChar(u'*'); e.RecreateWnd(); }, ES_PASSWORD, ES_PASSWORD },
    { "LowerCase", [](TEdit& e) { e.SetCharCase(ecLowerCase); }, ES_UPPERCASE | ES_LOWERCASE, ES_LOWERCASE },
    { "NoHideSelection", [](TEdit& e) { e.SetHideSelection(false); }, ES_NOHIDESEL, ES_NOHIDESEL },
    { "ReadOnly", [](TEdit& e) { e.SetReadOnly(true); e.RecreateWnd(); }, ES_READONLY, ES_READONLY },
};

class EditStyleTest : public EditFixture, public ::testing::WithParamInterface<TStyleCase> {};

TEST_P(EditStyleTest, CreateParamsFollowTheProperties)
{
    GetParam().Setup(*FEdit);
    // The style is read from the live window, not from the properties.
    const auto style = static_cast<Cardinal>(GetWindowLongW(FEdit->GetHandle(), GWL_STYLE));
    EXPECT_EQ(style & GetParam().Mask, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, EditStyleTest, ::testing::ValuesIn(kStyleCases), CaseName());

// A single border is the WS_EX_CLIENTEDGE extended style, and AutoSize sets the height to the font
// height plus 8; with no border the height is the font height alone.
TEST_F(EditTest, BorderStyleSingleIsAClientEdgeAndAutoSizeFollowsIt)
{
    const Integer fontHeight = TextRenderer::Metrics(FEdit->GetFont()).Height();
    EXPECT_NE(GetWindowLongW(FEdit->GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(FEdit->GetHeight(), fontHeight + 8);
    FEdit->SetBorderStyle(bsNone);
    EXPECT_EQ(GetWindowLongW(FEdit->GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(FEdit->GetHeight(), fontHeight);
    FEdit->SetAutoSize(false);
    FEdit->SetHeight(40);
    // A size-20 font would change the height if AutoSize were still on, so an unchanged 40 shows
    // it is off.
    FEdit->GetFont().SetSize(20);
    EXPECT_EQ(FEdit->GetHeight(), 40) << "without AutoSize the height stays";
}

// --- Painting

class EditPaintTest : public EditFixture {
protected:
    // Inside the first character's cell. The texts are blanks, so the pixel shows
    // the fill alone, without ink.
    TColor SelectionPixel(TEdit& edit) { return Pixel(edit, 2, 2 + TextRenderer::Metrics(edit.GetFont()).Height() / 2); }
};

// With HideSelection at its default, the blank selected text shows the highlight while focused and
// the window colour once focus leaves.
TEST_F(EditPaintTest, TheSelectionIsHighlightedWhileFocused)
{
    FEdit->SetText(u"    ");
    FEdit->SelectAll();
    EXPECT_EQ(SelectionPixel(*FEdit), ColorToRGB(clHighlight));
    Focus(*FOther);
    EXPECT_EQ(SelectionPixel(*FEdit), ColorToRGB(clWindow)) << "HideSelection hides it without the focus";
}

TEST_F(EditPaintTest, WithoutHideSelectionItShowsUnfocused)
{
    // FOther is never focused, so the highlight shows only because HideSelection is off.
    FOther->SetHideSelection(false);
    FOther->SetText(u"    ");
    FOther->SelectAll();
    EXPECT_EQ(SelectionPixel(*FOther), ColorToRGB(clHighlight));
}

TEST_F(EditPaintTest, TheCaretIsALineWhileFocused)
{
    // A text of blanks paints nothing but the caret.
    FEdit->SetText(String(4, u' '));
    // Rows start at y=1, so this is the middle of the first row.
    const Integer middle = 1 + TextRenderer::Metrics(FEdit->GetFont()).Height() / 2;
    // After SetText the caret stands at 0, which is drawn at x=1 in the font colour; x=2 is
    // already background, so the caret is one pixel wide.
    EXPECT_EQ(Pixel(*FEdit, 1, middle), ColorToRGB(FEdit->GetFont().GetColor()));
    EXPECT_EQ(Pixel(*FEdit, 2, middle), ColorToRGB(clWindow)) << "one pixel wide";
    Focus(*FOther);
    EXPECT_EQ(Pixel(*FEdit, 1, middle), ColorToRGB(clWindow));
}

TEST_F(EditPaintTest, ALongTextScrollsSoTheCaretStaysVisible)
{
    // Two hundred blanks are wider than the edit, so End must scroll until the caret lands in the
    // last column, ClientWidth-2, and Home scrolls back until it is at x=1.
    FEdit->SetText(String(200, u' '));
    Press(VK_END);
    const Integer middle = 1 + TextRenderer::Metrics(FEdit->GetFont()).Height() / 2;
    const Integer lastColumn = FEdit->ClientWidth() - 2;
    EXPECT_EQ(Pixel(*FEdit, lastColumn, middle), ColorToRGB(FEdit->GetFont().GetColor()));
    Press(VK_HOME);
    EXPECT_EQ(Pixel(*FEdit, 1, middle), ColorToRGB(FEdit->GetFont().GetColor()));
}

TEST_F(EditPaintTest, AScrolledEditGivenASmallerFontStillShowsItsEnd)
{
    // Blanks paint nothing but the caret, which stands at the text's end.
    FEdit->GetFont().SetSize(20);
    // Scrolled at font size 20 and then shrunk to 6; the assertion makes sure the text still
    // overflows, so the caret must still be in the last column rather than at a scroll kept from
    // the larger font.
    FEdit->SetText(String(200, u' '));
    Press(VK_END);
    FEdit->GetFont().SetSize(6);
    ASSERT_GT(TextRenderer::Advance(FEdit->GetFont(), FEdit->GetText()), FEdit->ClientWidth()) << "it still scrolls";
    const Integer middle = 1 + TextRenderer::Metrics(FEdit->GetFont()).Height() / 2;
    EXPECT_EQ(Pixel(*FEdit, FEdit->ClientWidth() - 2, middle), ColorToRGB(FEdit->GetFont().GetColor()));
}

TEST_F(EditPaintTest, ARightAlignedTextEndsAtTheRightEdge)
{
    // Two blanks, right-aligned: the caret at the end stands at the right edge, and the left
    // column stays background.
    FEdit->SetText(u"  ");
    FEdit->SetAlignment(taRightJustify);
    Focus(*FEdit);
    Press(VK_END);
    const Integer middle = 1 + TextRenderer::Metrics(FEdit->GetFont()).Height() / 2;
    EXPECT_EQ(Pixel(*FEdit, FEdit->ClientWidth() - 2, middle), ColorToRGB(FEdit->GetFont().GetColor()));
    EXPECT_EQ(Pixel(*FEdit, 1, middle), ColorToRGB(clWindow));
}

TEST_F(EditPaintTest, APasswordShowsItsCharacterInPlaceOfTheText)
{
    FOther->SetText(u"....");
    FOther->SetPasswordChar(u'W');
    bool inked = false;
    UpdateAllWindows();
    const TSurface& surface = *ClientSurface(FOther->GetHandle());
    // Scans the first 20 columns of each row from y=1 and stops at the first pixel that is not the
    // window colour.
    for (Integer y = 1; y < surface.Height() && !inked; ++y)
        for (Integer x = 1; x < 20 && !inked; ++x) inked = surface.Pixel(x, y) != ColorToRGB(clWindow);
    EXPECT_TRUE(inked) << "the W's are drawn";
    EXPECT_EQ(FOther->GetText(), u"....") << "the text itself stays";
}

// Only the characters in sight are drawn; the pixels must be those of the whole
// text drawn at its scrolled place, also for slanted glyphs that reach past
// their advance, and with a selection that runs out of sight on both sides.
TEST_F(EditPaintTest, ALongScrolledTextDrawsAsTheWholeTextWould)
{
    // Italic glyphs lean past their advance, so drawing only the visible characters could
    // otherwise miss or cut their ink at the edges.
    FEdit->GetFont().SetStyle(TFontStyles { fsItalic });
    String text;
    // 3000 characters: every ninth is a blank and the rest cycle through the six letters.
    for (Integer i = 0; i < 3000; ++i) text += static_cast<char16_t>(i % 9 == 8 ? u' ' : u"WfjąŁg"[i % 6]);
    FEdit->SetText(text);
    Press(VK_END);
    // Setting SelStart after End puts the caret at 1400; the one plus forty Shift+Right presses
    // then select 1400..1441 with the caret at 1441.
    FEdit->SetSelStart(1400);
    Do({ Key(VK_RIGHT, TShiftState { ssShift }) });
    for (Integer i = 0; i < 40; ++i) Do({ Key(VK_RIGHT, TShiftState { ssShift }) });
    UpdateAllWindows();
    const TSurface& shown = *ClientSurface(FEdit->GetHandle());

    // The caret at 1441 stands in the last column at most; the text scrolled so.
    const TFont& font = FEdit->GetFont();
    // The text area is inset by EditTextMargin on the left, top and right and runs to the client
    // bottom.
    const TRect area { EditTextMargin, EditTextMargin, FEdit->ClientWidth() - EditTextMargin, FEdit->ClientHeight() };
    TSurface expected(shown.Width(), shown.Height(), clWindow);
    TCanvas dc(&expected);
    // Clipping to the area lets the whole text be drawn at once, with only its visible part
    // landing.
    dc.IntersectClipRect(area);
    dc.Font().Assign(&font);
    dc.Brush().SetStyle(bsClear);
    const Integer caretX = TextRenderer::MeasuredAdvance(font, text.substr(0, 1441));
    const Integer startX = TextRenderer::MeasuredAdvance(font, text.substr(0, 1400));
    // Scrolled right just far enough to show the caret, which moved right.
    const Integer left = area.Left - (caretX - area.Width() + 1);
    dc.TextOut(left, area.Top, text);
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(clHighlight);
    const Integer height = TextRenderer::Metrics(font).Height();
    // The reference draws the highlight band under the selection, then the selected 41 characters
    // again in the highlight text colour, then the one-pixel caret.
    dc.FillRect({ left + startX, area.Top, left + caretX, area.Top + height });
    dc.Brush().SetStyle(bsClear);
    dc.Font().SetColor(clHighlightText);
    dc.TextOut(left + startX, area.Top, text.substr(1400, 41));
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(font.GetColor());
    dc.FillRect({ left + caretX, area.Top, left + caretX + 1, area.Top + height });

    Integer differing = 0;
    for (Integer y = area.Top; y < area.Bottom; ++y)
        for (Integer x = area.Left; x < area.Right; ++x) differing += shown.Pixel(x, y) != expected.Pixel(x, y);
    EXPECT_EQ(differing, 0);
    // Ensures the comparison did not pass merely because nothing was drawn: a pixel 5 in from the
    // left must not be background.
    EXPECT_NE(shown.Pixel(area.Left + 5, area.Top + height / 2), ColorToRGB(clWindow)) << "the selection shows";
}

} // namespace
