/*
 * Exercises the button edit on a live form: reading it from a text form resource, choosing its
 * colours by focus and enabled state, and asking OnEditing before the text changes. FirstReadEdit
 * records what it sees in ReadingFirstTime, and the fixture registers that class so the resource
 * reader can build it by name, removing it again in TearDown so later tests start without it.
 */
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/pack/PackFormFixture.h"

#include "platform/pack/editors/cxButtonEdit.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Counts its first readings and what its buttons were at that moment.
class FirstReadEdit : public TcxButtonEdit {
    KELVO_CLASS(FirstReadEdit, TcxButtonEdit)
public:
    explicit FirstReadEdit(TComponent* owner) : TcxButtonEdit(owner) {}
    Integer FirstReadings { 0 };
    String TextAtFirstReading { u"unread" };

protected:
    // Called while the resource is read, before the stored properties are applied; the text saved
    // here is therefore still empty, and clearing the buttons here is why the test finds none
    // afterwards.
    void ReadingFirstTime() override
    {
        ++FirstReadings;
        TextAtFirstReading = GetEditText();
        GetProperties()->Buttons().Clear();
    }
};
KELVO_DEFINE_CLASS(FirstReadEdit, TcxButtonEdit)

class cxEditTest : public PackFormFixture {
protected:
    void SetUp() override
    {
        PackFormFixture::SetUp();
        // The resource text names FirstReadEdit, so the class must be registered before
        // ReadResourceText runs.
        RegisterClass(FirstReadEdit::ClassInfo());
    }

    void TearDown() override
    {
        UnRegisterClass(FirstReadEdit::ClassInfo());
        PackFormFixture::TearDown();
    }
};

// BeepOnEnter, the two style sub-properties and Text are all expected on the editor after reading,
// so the first-reading hook must not stop the rest of the stream from being applied.
constexpr std::string_view kEditForm = R"(object Form: TForm
  Left = 100
  Top = 100
  Width = 300
  Height = 200
  object Edit: FirstReadEdit
    Left = 8
    Top = 8
    Width = 150
    Height = 21
    BeepOnEnter = False
    Style.Color = clYellow
    StyleFocused.TextColor = clRed
    Text = 'Stored'
  end
end
)";

TEST_F(cxEditTest, AnEditorReadFromAResourceIsToldOnceBeforeItsPropertiesAreRead)
{
    auto* form = new TForm(Application);
    ReadResourceText(*form, kEditForm);
    auto* edit = As<FirstReadEdit>(form->FindComponent(u"Edit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->FirstReadings, 1);
    EXPECT_EQ(edit->TextAtFirstReading, u"") << "before the stored text";
    EXPECT_EQ(edit->GetProperties()->Buttons().Count(), 0);
    EXPECT_EQ(edit->GetEditText(), u"Stored");
    EXPECT_FALSE(edit->BeepOnEnter);
    EXPECT_EQ(edit->GetStyle()->GetColor(), clYellow);
    EXPECT_EQ(edit->GetStyleFocused()->GetTextColor(), clRed);

    FirstReadEdit plain(nullptr);
    EXPECT_EQ(plain.FirstReadings, 0) << "made in code, it is never told";
}

TEST_F(cxEditTest, TheStyleOfTheEditorsStateGivesItsColoursWithThePlainStyleBehind)
{
    auto* edit = Add<TcxButtonEdit>(Rect(10, 10, 160, 31));
    auto* other = Add<TcxButtonEdit>(Rect(10, 50, 160, 71));
    FForm->Show();
    Application->ProcessMessages();
    // Before any style colour is set, the editor shows clWindow.
    EXPECT_EQ(edit->ShownColor(), clWindow);
    edit->GetStyle()->SetColor(clYellow);
    edit->GetStyleFocused()->SetColor(clAqua);
    edit->GetStyleDisabled()->SetTextColor(clMaroon);
    struct Case {
        const char* Name;
        std::function<void()> Make;
        TcxEditStyleState State;
        TColor Color;
        TColor TextColor;
    };
    // The cases run in order on one editor, each starting where the last ended. The focused style
    // sets only a background, so the text stays clWindowText; the disabled style sets only a text
    // colour, so the background falls back to the plain style's clYellow.
    const Case cases[] = {
        { "plain", [&] { other->SetFocus(); }, essNormal, clYellow, clWindowText },
        { "focused", [&] { edit->SetFocus(); }, essFocused, clAqua, clWindowText },
        { "left", [&] { other->SetFocus(); }, essNormal, clYellow, clWindowText },
        { "disabled", [&] { edit->SetEnabled(false); }, essDisabled, clYellow, clMaroon },
    };
    for (const Case& c : cases) {
        c.Make();
        Application->ProcessMessages();
        EXPECT_EQ(edit->StyleState(), c.State) << c.Name;
        EXPECT_EQ(edit->ShownColor(), c.Color) << c.Name;
        EXPECT_EQ(edit->ShownTextColor(), c.TextColor) << c.Name;
        // The inner edit control must carry the same background as the style of the current state.
        EXPECT_EQ(edit->InnerEdit().GetColor(), c.Color) << c.Name;
    }
}

TEST_F(cxEditTest, OnEditingIsAskedOnceAfterEachValueAndCanKeepTheText)
{
    auto* edit = Add<TcxButtonEdit>(Rect(10, 10, 160, 31));
    FForm->Show();
    Application->ProcessMessages();
    Integer asked = 0;
    bool allow = false;
    // The handler is asked before an edit; refusing it leaves the typed characters and the Delete
    // key without effect, so the text stays "kept".
    edit->OnEditing = [&](TObject* sender, bool& canEdit) {
        EXPECT_EQ(sender, edit);
        ++asked;
        canEdit = allow;
    };
    edit->SetEditValue(Variant(u"kept"));
    edit->SetFocus();
    for (const char16_t c : String(u"ab")) InjectChar(c);
    InjectKeyDown(VK_DELETE);
    // Only one question is asked for the three keystrokes, because the answer holds until a new
    // value is set.
    Application->ProcessMessages();
    EXPECT_EQ(edit->GetEditText(), u"kept");
    EXPECT_EQ(asked, 1);

    allow = true;
    // Setting a new edit value asks again at the next keystroke, which brings the count to 2.
    edit->SetEditValue(Variant(u""));
    for (const char16_t c : String(u"ab")) InjectChar(c);
    Application->ProcessMessages();
    EXPECT_EQ(edit->GetEditText(), u"ab");
    EXPECT_EQ(asked, 2);
}

} // namespace
