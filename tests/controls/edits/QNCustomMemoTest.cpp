/*
 * Drives TQNMemo on a live form. The fixture builds a form holding a field-like memo and a plain
 * one, and collects the message boxes they show in FBoxes. Tests do one of three things: set text
 * and call the memo's checks and pull-down handler directly, inject keys and focus changes through
 * the message loop, or read a memo from a textual form resource through LoadMemo. TearDown undoes
 * the platform-id override, held modifier keys, the loaded form and the memo unit's global state.
 * The last tests write the memo's stream properties out and read them back.
 */
#include "controls/edits/QNCustomMemo.h"

#include "tests/controls/ShownPixels.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/ui/FormsUnitFixture.h"
#include "tests/platform/ui/TestOutput.h"
#include "tests/tools/startup/ProgramFixture.h"

#include "controls/base/dxBarForm.h"
#include "platform/classes/ResourceText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/Menus.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/ScreenImage.h"
#include "tools/startup/Startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A memo that answers as a field-bound one would.
class TFieldLikeMemo : public TQNMemo {
public:
    explicit TFieldLikeMemo(TComponent* owner) : TQNMemo(owner) {}
    // Returned by GetSetTextMode; the insert test switches it to stmInsert so that a pick lands at
    // the caret instead of replacing the text.
    TSetTextMode Mode { stmReplace };
    // Returned by GetErrorMsg, which the error-state test expects ShowErrorState to move into the
    // hint.
    String ErrorMsg;
    TSetTextMode GetSetTextMode() override { return Mode; }
    String GetErrorMsg() override { return ErrorMsg; }
};

// Fixture that puts FMemo above FOther on one 300x200 form, so that focus can be moved between two
// memos.
class QNCustomMemoTest : public ProgramFixture {
protected:
    // The application and the memo unit are initialised before any memo is created; both memos are
    // owned by the form.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitApplication(false);
        InitializeQNMemoUnit();
        FForm = new TdxBar_Form(Application);
        FForm->SetName(u"F_Memo");
        FForm->SetBounds(100, 100, 300, 200);
        FMemo = new TFieldLikeMemo(FForm);
        FMemo->SetParent(FForm);
        FMemo->SetBounds(10, 10, 200, 80);
        FOther = new TQNMemo(FForm);
        FOther->SetParent(FForm);
        FOther->SetBounds(10, 100, 200, 40);
    }

    void TearDown() override
    {
        // The loaded form and its memo are freed before FinalizeQNMemoUnit runs. The platform-id
        // variable is also unset here, so a failing font case cannot leak into later tests.
        FLoaded.reset();
        SetModifierKeys({});
        ::unsetenv("KELVO_OS_PLATFORM_ID");
        FinalizeQNMemoUnit();
        ResetDisplayMonitors();
        ProgramFixture::TearDown();
    }

    // Pumps the message queue after the down and again after the up, so each reaches the focused
    // control's handlers before the next is sent.
    void Key(Word key)
    {
        InjectKeyDown(key);
        Application->ProcessMessages();
        InjectKeyUp(key);
        Application->ProcessMessages();
    }

    // A form resource with one memo of these properties, read into a new form.
    TQNMemo* LoadMemo(const std::string& properties, TPopupMenu** menu = nullptr)
    {
        // The properties must be indented four spaces and end in a newline. Every loaded memo gets
        // PopupMenu = PM_Loaded, so the loading code that links the menu to the memo always runs.
        const std::string text = "object F_Loaded: TForm\n  object M_Loaded: TQNMemo\n" + properties +
            "    PopupMenu = PM_Loaded\n  end\n  object PM_Loaded: TPopupMenu\n  end\nend\n";
        // The resource is registered only for this read and removed right after, so a later
        // LoadMemo can register the same name again.
        RegisterComponentResource(u"F_Loaded", text);
        FLoaded = std::make_unique<TForm>(nullptr);
        const bool read = ReadComponentResource(*FLoaded, u"F_Loaded");
        UnregisterComponentResource(u"F_Loaded");
        // A failed read is reported but not fatal; FindComponent may then return null, which the
        // callers assert on.
        EXPECT_TRUE(read);
        // The menu is looked up only when the caller asks for it.
        if (menu) *menu = As<TPopupMenu>(FLoaded->FindComponent(u"PM_Loaded"));
        return As<TQNMemo>(FLoaded->FindComponent(u"M_Loaded"));
    }

    TdxBar_Form* FForm { nullptr };
    TFieldLikeMemo* FMemo { nullptr };
    TQNMemo* FOther { nullptr };
    // Holds the form from LoadMemo; replacing it frees the previous one, and TearDown frees the
    // last.
    std::unique_ptr<TForm> FLoaded;
    // Collects every message box the memos show during a test, so the tests can count and read
    // them.
    TScriptedMessageBoxes FBoxes;
};

TEST_F(QNCustomMemoTest, BlanksAndLineBreaksAloneAreABlankText)
{
    struct TCase {
        const char16_t* Text;
        bool Valid;
    };
    // Only spaces, tabs and CR/LF count as blank. Any other character anywhere, even one after a
    // line break, makes the text valid.
    const TCase cases[] = {
        { u"", false }, { u"   ", false }, { u" \r\n\t\r\n ", false }, { u"\r\nx", true }, { u"Ala ma kota", true },
    };
    for (const TCase& c : cases) {
        FMemo->SetText(c.Text);
        // With false the check only answers, so no case may show a box; this is checked after the
        // loop.
        EXPECT_EQ(FMemo->CheckNotBlank(false), c.Valid) << StringToUtf8(c.Text);
    }
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

TEST_F(QNCustomMemoTest, ABlankTextAskedToShowTheMessageBoxesAndTakesTheFocus)
{
    // The form must be shown for focus to move. Focus starts on FOther so that the check's move to
    // FMemo can be seen.
    FForm->Show();
    FOther->SetFocus();
    // A lone line break is blank.
    FMemo->SetText(u"\r\n");
    EXPECT_FALSE(FMemo->CheckNotBlank(true));
    ASSERT_EQ(FBoxes.Boxes.size(), 1u);
    EXPECT_EQ(FBoxes.Boxes[0].Text, u"Pole nie mo\u017Ce pozosta\u0107 puste.");
    // Only the icon bits are compared; button and other flags are masked out.
    EXPECT_EQ(FBoxes.Boxes[0].Flags & MB_ICONMASK, MB_ICONHAND);
    EXPECT_EQ(GetFocus(), FMemo->GetHandle());
    // A valid text answers true and adds no box.
    FMemo->SetText(u"tekst");
    EXPECT_TRUE(FMemo->CheckNotBlank(true));
    EXPECT_EQ(FBoxes.Boxes.size(), 1u);
}

TEST_F(QNCustomMemoTest, ABoldSansSerifBecomesArialOnTheNtFamilyOnly)
{
    struct TCase {
        const char* Name;
        const char* PlatformId;
        const char* Style;
        const char16_t* Font;
    };
    // The font swap needs both the bold style and a platform id of 2. With the variable unset, the
    // system running the test is expected to report the NT family.
    const TCase cases[] = {
        { "bold on the NT family", "2", "[fsBold]", u"Arial" },
        { "bold on the older family", "1", "[fsBold]", u"MS Sans Serif" },
        { "regular on the NT family", "2", "[]", u"MS Sans Serif" },
        { "bold on this system", nullptr, "[fsBold]", u"Arial" },
    };
    for (const TCase& c : cases) {
        // The variable is set before loading because the font is checked right after the resource
        // is read.
        if (c.PlatformId)
            ::setenv("KELVO_OS_PLATFORM_ID", c.PlatformId, 1);
        else
            ::unsetenv("KELVO_OS_PLATFORM_ID");
        // ParentFont = False keeps the resource's own font instead of the form's.
        TQNMemo* memo = LoadMemo(std::string("    Font.Name = 'MS Sans Serif'\n    Font.Style = ") + c.Style +
            "\n    ParentFont = False\n");
        ASSERT_NE(memo, nullptr) << c.Name;
        EXPECT_EQ(memo->GetFont().GetName(), c.Font) << c.Name;
    }
}

TEST_F(QNCustomMemoTest, LoadingTakesTheNormalLookAndGivesTheMenuTheMemosId)
{
    TPopupMenu* menu = nullptr;
    // The loaded Color, Hint and ShowHint must become the normal values that the memo restores
    // after an error look.
    TQNMemo* memo = LoadMemo("    Color = 65535\n    Hint = 'Opis'\n    ShowHint = True\n", &menu);
    ASSERT_TRUE(memo && menu);
    EXPECT_EQ(memo->GetNormalColor(), 65535);
    EXPECT_EQ(memo->GetNormalHint(), u"Opis");
    EXPECT_TRUE(memo->GetNormalShowHint());
    // The number leads back to the memo, and to nothing once it is gone.
    ASSERT_NE(menu->HelpContext, 0);
    // The menu's HelpContext carries the memo's live id, so for an id in range it is nonzero and
    // unchanged.
    EXPECT_EQ(static_cast<TLiveObjectId>(menu->HelpContext), memo->LiveId());
    EXPECT_EQ(FindLiveObject(static_cast<TLiveObjectId>(menu->HelpContext)), memo);
    const Integer context = menu->HelpContext;
    // Deleting the memo must remove it from the live-object registry; the stale number the menu
    // still holds then finds nothing.
    delete memo;
    EXPECT_EQ(FindLiveObject(static_cast<TLiveObjectId>(context)), nullptr);
}

TEST_F(QNCustomMemoTest, APickBecomesOneLineWithBlanksForItsLineBreaks)
{
    FMemo->SetText(u"stary");
    // The handler is called directly, as a picker would call it, with the picked text and an empty
    // prefix.
    FMemo->GetPullDownHandler()(FMemo, u"pierwsza\r\ndruga", u"");
    // CR and LF each become one blank, so "pierwsza\r\ndruga" (8 + 2 + 5 characters) becomes 15
    // characters on one line, all of them selected.
    EXPECT_EQ(FMemo->GetText(), u"pierwsza  druga");
    EXPECT_EQ(FMemo->GetLines()->Count(), 1);
    EXPECT_EQ(FMemo->GetSelLength(), 15) << "the whole pick is selected";
    EXPECT_TRUE(FMemo->GetModified());

    // "Nothing chosen" and a ReadOnly memo keep the text.
    FMemo->GetPullDownHandler()(FMemo, String(KeepValueText), u"");
    EXPECT_EQ(FMemo->GetText(), u"pierwsza  druga");
    FMemo->SetReadOnly(true);
    FMemo->GetPullDownHandler()(FMemo, u"inny", u"");
    EXPECT_EQ(FMemo->GetText(), u"pierwsza  druga");
}

TEST_F(QNCustomMemoTest, InsertModePutsThePickAtTheCaretAcrossLines)
{
    FForm->Show();
    // stmInsert makes the pick go in at the caret instead of replacing the text.
    FMemo->Mode = stmInsert;
    FMemo->SetText(u"ab\r\ncd");
    // Caret 5 in "ab\r\ncd" sits after the "c" (a, b, CR, LF, c). "X\nY" goes in as "X Y", which
    // leaves the caret after it at 5 + 3 = 8, and the memo's own CRLF stays as it is.
    FMemo->SetSelStart(5);
    FMemo->GetPullDownHandler()(FMemo, u"X\nY", u"");
    EXPECT_EQ(FMemo->GetText(), u"ab\r\ncX Yd");
    EXPECT_EQ(FMemo->GetSelStart(), 8);
    EXPECT_EQ(GetFocus(), FMemo->GetHandle());
    // A prefix missing from the text hands the whole text to the replace
    // handler, which blanks the memo's own line break too.
    FMemo->GetPullDownHandler()(FMemo, u"!", u"Re:");
    EXPECT_EQ(FMemo->GetText(), u"ab  cX Y!d");
}

TEST_F(QNCustomMemoTest, F1WithAHintGoesToTheHelpHandlerAndWithoutOneToOnKeyDown)
{
    struct TCase {
        const char16_t* Hint;
        bool ReachesOnKeyDown;
    };
    // A hint that is empty or only spaces has no help text, so F1 falls through to OnKeyDown. A
    // hint with a part after "|" shows that part in a box and keeps the key from OnKeyDown.
    const TCase cases[] = { { u"", true }, { u"  ", true }, { u"Opis|Pomoc do pola", false } };
    FForm->Show();
    FMemo->SetFocus();
    for (const TCase& c : cases) {
        FMemo->Hint = c.Hint;
        bool reached = false;
        // Once reached is true it stays true, and only F1 sets it.
        FMemo->OnKeyDown = [&reached](TObject*, Word& key, TShiftState) { reached = reached || key == VK_F1; };
        Key(VK_F1);
        EXPECT_EQ(reached, c.ReachesOnKeyDown) << StringToUtf8(c.Hint);
    }
    ASSERT_EQ(FBoxes.Boxes.size(), 1u) << "the hint's help shows once";
    EXPECT_EQ(FBoxes.Boxes[0].Text, u"Pomoc do pola");
}

TEST_F(QNCustomMemoTest, PullDownAsksOnPullDownElseTheHelpHookAndNothingWhenReadOnly)
{
    FForm->Show();
    FMemo->SetText(u"ala");
    std::vector<std::string> log;
    // With no OnPullDown set, the help hook is used. It receives the current text and a setter,
    // which it calls here to replace the text.
    FMemo->OnHelp = [&log](TObject*, const TSetTextEvent& onSetText, const String& text) {
        log.push_back("help " + StringToUtf8(text));
        onSetText(nullptr, u"z pomocy", u"");
    };
    FMemo->DoPullDown(1, 2, 3, 4);
    EXPECT_EQ(FMemo->GetText(), u"z pomocy");
    // Once OnPullDown is set, it takes over from the help hook and receives the pull-down
    // rectangle; 1 + 2 + 3 + 4 is logged as 10.
    FMemo->OnPullDown = [&log](TObject*, const TSetTextEvent&, const String& text, Integer x, Integer y, Integer w,
                            Integer h) {
        log.push_back("pull " + StringToUtf8(text) + " " + std::to_string(x + y + w + h));
    };
    FMemo->DoPullDown(1, 2, 3, 4);
    FMemo->SetReadOnly(true);
    // ReadOnly keeps DoPullDown from calling either hook, so the log holds only two entries.
    FMemo->DoPullDown(1, 2, 3, 4);
    EXPECT_EQ(log, (std::vector<std::string> { "help ala", "pull z pomocy 10" }));
}

TEST_F(QNCustomMemoTest, EnteringRestoresTheNormalLookThatAnErrorCovered)
{
    FMemo->SetNormalHint(u"Opis");
    FMemo->SetNormalColor(clWindow);
    FMemo->ErrorMsg = u"Za długi tekst";
    // The error colour is clRed here. ShowErrorState moves ErrorMsg into the hint.
    FMemo->SetColor(FMemo->GetErrorColor());
    FMemo->ShowErrorState();
    EXPECT_EQ(FMemo->Hint, u"Za długi tekst");
    EXPECT_EQ(FMemo->GetColor(), clRed);
    // Entering the memo puts back the saved normal hint and colour and marks the normal state.
    FForm->Show();
    FMemo->SetFocus();
    EXPECT_EQ(FMemo->Hint, u"Opis");
    EXPECT_EQ(FMemo->GetColor(), clWindow);
    EXPECT_TRUE(FMemo->GetNormalState());
}

TEST_F(QNCustomMemoTest, TheNormalLookIsWhatTheProgramLastSet)
{
    // Values the program sets outside an error become the normal look, so a round of focus changes
    // leaves them as they were.
    FOther->SetColor(clYellow);
    FOther->Hint = u"Uwagi|Uwagi do zamówienia";
    FOther->SetShowHint(true);
    FForm->Show();
    FOther->SetFocus();
    FMemo->SetFocus();
    FOther->SetFocus();
    EXPECT_EQ(FOther->GetColor(), clYellow);
    EXPECT_EQ(FOther->Hint, u"Uwagi|Uwagi do zamówienia");
    EXPECT_TRUE(FOther->GetShowHint());
}

TEST_F(QNCustomMemoTest, TheHintShowsOnlyWhileControlHintsAreOn)
{
    // CM_HINTSHOW answers 0 to let the hint show and 1 to stop it, following the global
    // ShowControlHints, which the test sets back to true at the end.
    EXPECT_EQ(FMemo->Perform(CM_HINTSHOW), 0);
    ShowControlHints = false;
    EXPECT_EQ(FMemo->Perform(CM_HINTSHOW), 1);
    ShowControlHints = true;
}

TEST_F(QNCustomMemoTest, TheDisplayStyleIsKeptForTheFieldBoundMemo)
{
    // The display style is only stored and returned. The value text stays the plain text, the
    // value type is 0, and the memo is not required.
    FMemo->SetDisplayStyle(dsIdStr);
    EXPECT_EQ(FMemo->GetDisplayStyle(), dsIdStr);
    String text;
    FMemo->SetText(u"wartość");
    FMemo->GetValueText(text);
    EXPECT_EQ(text, u"wartość");
    EXPECT_EQ(FMemo->GetValueType(), 0);
    EXPECT_FALSE(FMemo->IsRequired());
}

// Normal, in the error colour and focused, written out for a person to look at
// (KELVO_TEST_OUTPUT names the folder).
TEST_F(QNCustomMemoTest, TheMemoShowsOnTheScreen)
{
    FForm->SetCaption(u"Notatki");
    FForm->SetBounds(100, 100, 460, 180);
    // All three memos are 140 wide and 120 tall, side by side at lefts 8, 156 and 304, which are
    // steps of 148.
    const auto place = [](TQNMemo* memo, Integer left, const char16_t* text) {
        memo->SetBounds(left, 10, 140, 120);
        memo->SetText(text);
    };
    place(FMemo, 8, u"Zwyk\u0142y stan\r\ndruga linia");
    place(FOther, 156, u"Stan b\u0142\u0119du");
    // FOther shows the error look.
    FOther->SetColor(FOther->GetErrorColor());
    auto* focused = new TQNMemo(FForm);
    focused->SetParent(FForm);
    place(focused, 304, u"Z fokusem\r\ni kursorem");
    FForm->Show();
    focused->SetFocus();
    // Caret 9 is just after "Z fokusem", at the end of the first line.
    focused->SetSelStart(9);
    // Messages are pumped so that the focus and the caret are painted before the screen is
    // captured.
    Application->ProcessMessages();
    const std::filesystem::path file = TestOutputFile("qn-memo.png");
    WriteScreenPng(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));

    struct TShown {
        const char* Name;
        TQNMemo* Memo;
        TColor Background;
        Integer Lines;
    };
    // The first and third texts hold one line break each and the second none, which gives two, one
    // and two lines.
    const TShown memos[] = { { "normal", FMemo, clWindow, 2 }, { "error", FOther, clRed, 1 }, { "focused", focused, clWindow, 2 } };
    for (const TShown& m : memos) {
        TBitmap measure(1, 1);
        measure.Canvas().Font().Assign(&m.Memo->GetFont());
        // The line height is measured with the memo's own font on a 1x1 bitmap; it bounds the
        // painted text's height.
        const Integer lineHeight = measure.Canvas().TextHeight(u"Wg");
        const TShownPixels shown = ShownPixelsOf(*m.Memo);
        const TRect client = m.Memo->GetClientRect();
        // A point at mid-width, 4 pixels above the bottom, lies below the text and must show the
        // plain background.
        EXPECT_EQ(shown.At(client.Width() / 2, client.Height() - 4), ColorToRGB(m.Background)) << m.Name;
        EXPECT_GT(shown.Count(client, clWindowText), 0) << m.Name << ": the text";
        // The text's extent is whatever differs from the background. It must start within 4 pixels
        // of the client's top-left corner and be taller than Lines - 1 line heights but no taller
        // than Lines of them: with two lines of height 16, 16 < height <= 32.
        const TRect text = shown.ExtentOnTop(client, { m.Background });
        EXPECT_LE(text.Left, 4) << m.Name;
        EXPECT_LE(text.Top, 4) << m.Name;
        EXPECT_GT(text.Height(), (m.Lines - 1) * lineHeight) << m.Name << ": lines";
        EXPECT_LE(text.Height(), m.Lines * lineHeight) << m.Name << ": lines";
    }
}

} // namespace

namespace {

TEST_F(QNCustomMemoTest, AlignDragDockAndInputMethodSettingsComeFromTheResource)
{
    // Ctl3D = False set on its own must also switch ParentCtl3D off.
    TQNMemo* memo = LoadMemo("    Align = alClient\n    DragCursor = crHandPoint\n    DragKind = dkDock\n"
                             "    DragMode = dmAutomatic\n    ImeMode = imSAlpha\n    ImeName = 'Polski (214)'\n"
                             "    Ctl3D = False\n");
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->GetAlign(), alClient);
    // alClient takes effect once loading ends, so the memo fills the form's client area.
    EXPECT_EQ(memo->GetBoundsRect(), FLoaded->GetClientRect()) << "aligned once loaded";
    EXPECT_EQ(memo->DragCursor, crHandPoint);
    EXPECT_EQ(memo->DragKind, dkDock);
    EXPECT_EQ(memo->DragMode, dmAutomatic);
    EXPECT_EQ(memo->ImeMode, imSAlpha);
    EXPECT_EQ(memo->ImeName, u"Polski (214)");
    EXPECT_FALSE(memo->GetCtl3D());
    EXPECT_FALSE(memo->GetParentCtl3D()) << "a Ctl3D of its own";
}

TEST_F(QNCustomMemoTest, AlignDragDockAndInputMethodSettingsAreWrittenAndReadBack)
{
    // The memo needs a name to be written as an object of its own and found again.
    FOther->SetName(u"M_Other");
    FOther->SetAlign(alBottom);
    FOther->DragCursor = crHandPoint;
    FOther->DragKind = dkDock;
    FOther->DragMode = dmAutomatic;
    FOther->ImeMode = imHira;
    FOther->ImeName = u"Polski";
    const std::string written = StringToUtf8(WrittenResourceText(*FForm));
    // The cursor goes out as its number (crHandPoint -21), as colours do.
    for (const char* line : { "    Align = alBottom\n", "    DragCursor = -21\n", "    DragKind = dkDock\n",
             "    DragMode = dmAutomatic\n", "    ImeMode = imHira\n", "    ImeName = 'Polski'\n" })
        EXPECT_NE(written.find(line), std::string::npos) << line << written;
    // The text before M_Other holds the form and FMemo, whose settings are all at their defaults;
    // none of them may be written there.
    const std::string defaults = written.substr(0, written.find("M_Other"));
    for (const char* name : { "Align =", "Drag", "Ime", "ParentCtl3D" })
        EXPECT_EQ(defaults.find(name), std::string::npos) << name << " of the memo left at its default";

    // A new form of the same name reads the text back, so each changed setting must survive the
    // round trip.
    TdxBar_Form copy(nullptr);
    copy.SetName(u"F_Memo");
    ReadResourceText(copy, written);
    auto* read = As<TQNMemo>(copy.FindComponent(u"M_Other"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetAlign(), alBottom);
    EXPECT_EQ(read->DragCursor, crHandPoint);
    EXPECT_EQ(read->DragKind, dkDock);
    EXPECT_EQ(read->DragMode, dmAutomatic);
    EXPECT_EQ(read->ImeMode, imHira);
    EXPECT_EQ(read->ImeName, u"Polski");
}

} // namespace
