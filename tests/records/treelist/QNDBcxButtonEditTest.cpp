/*
 * Tests the button editor that the field tree list opens in the Name column. Its ellipsis button
 * calls the field's OnPullDown with the editor, its text and its screen bounds, F1 calls OnHelp,
 * and the pick handler handed over with either request writes into the editor. SetUp records each
 * request together with that handler, and Pick calls the handler the way a pull-down list would,
 * then processes messages. Other buttons, and editors whose field is gone, go to the shared item's
 * OnButtonClick. The tests also cover reading an editor from a resource and take a picture of a
 * cell being edited.
 */
#include "tests/records/treelist/FieldTreeListFixture.h"

#include "platform/rtl/Utf.h"
#include "platform/ui/InputTypes.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tools/pick/PickEvents.h"

#include <optional>

namespace {

// A pull-down or help request of a field, and the pick handler it came with.
struct TRequest {
    TObject* Sender { nullptr };
    String Text;
    TRect Bounds;
    // The pick handler handed over with the request; Pick calls it later to write a choice into
    // the editor.
    TSetTextEvent OnSetText;
};

class ButtonEditTest : public FieldTreeListFixture {
protected:
    void SetUp() override
    {
        FieldTreeListFixture::SetUp();
        Name->OnPullDown = [this](TObject* sender, const TSetTextEvent& onSetText, const String& text, Integer x,
                               Integer y, Integer w, Integer h) {
            // Width and height become right and bottom here, so the bounds compare directly with a
            // Rect.
            PullDown = TRequest { sender, text, Rect(x, y, x + w, y + h), onSetText };
        };
        Name->OnHelp = [this](TObject* sender, const TSetTextEvent& onSetText, const String& text) {
            Help = TRequest { sender, text, {}, onSetText };
        };
    }

    void ClickButton(TQNDBcxButtonEdit& editor, Integer index)
    {
        const TRect button = editor.ButtonRect(index);
        // Centre of the button, in the editor's client coordinates.
        ClickAt(editor, { (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2 });
    }

    static void Pick(const TRequest& request, const String& newText, const String& prefix = {})
    {
        // The pick has no sender and, by default, an empty prefix.
        request.OnSetText(nullptr, newText, prefix);
        Application->ProcessMessages();
    }

    std::optional<TRequest> PullDown;
    std::optional<TRequest> Help;
};

TEST_F(ButtonEditTest, TheEllipsisOpensTheFieldsPullDownAndThePickBecomesTheCellsValue)
{
    TQNDBcxButtonEdit* editor = OpenNameEditor(2);
    ASSERT_NE(editor, nullptr);
    ClickButton(*editor, 0);
    ASSERT_TRUE(PullDown.has_value());
    EXPECT_EQ(PullDown->Sender, editor);
    // AddRow named row 2 "Row 2", and the editor shows the cell's text.
    EXPECT_EQ(PullDown->Text, u"Row 2");
    const TPoint origin = editor->ClientToScreen({ 0, 0 });
    // The bounds are the editor's whole client area, in screen coordinates.
    EXPECT_EQ(PullDown->Bounds, Rect(origin.X, origin.Y, origin.X + editor->GetWidth(), origin.Y + editor->GetHeight()));
    Pick(*PullDown, u"Picked");
    EXPECT_EQ(editor->GetEditText(), u"Picked");
    // Return ends editing, and the picked text becomes the column's value.
    Key(VK_RETURN);
    EXPECT_FALSE(Tree->IsEditing());
    EXPECT_EQ(VarToStr(NameColumn->GetValue(Node(2))), u"Picked");
}

TEST_F(ButtonEditTest, APickTakesItsPrefixWhenThePrefixIsInIt)
{
    struct TCase {
        const char16_t* NewText;
        const char16_t* Prefix;
        const char16_t* Shown;
    };
    // An empty prefix shows the text as picked; "bet" occurs in "alphabet", so the prefix goes in
    // front, giving "betalphabet"; "zeta" does not occur, so only the text is shown.
    const TCase cases[] = {
        { u"beta", u"", u"beta" },
        { u"alphabet", u"bet", u"betalphabet" },
        { u"alphabet", u"zeta", u"alphabet" },
    };
    TQNDBcxButtonEdit* editor = OpenNameEditor(0);
    ASSERT_NE(editor, nullptr);
    ClickButton(*editor, 0);
    ASSERT_TRUE(PullDown.has_value());
    // One pull-down request serves every pick, so its handler stays usable after each call.
    for (const TCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(String(c.NewText) + u" / " + c.Prefix));
        Pick(*PullDown, c.NewText, c.Prefix);
        EXPECT_EQ(editor->GetEditText(), c.Shown);
    }
}

TEST_F(ButtonEditTest, APickOfNothingLeavesTheText)
{
    TQNDBcxButtonEdit* editor = OpenNameEditor(0);
    ASSERT_NE(editor, nullptr);
    ClickButton(*editor, 0);
    ASSERT_TRUE(PullDown.has_value());
    // Picking KeepValueText leaves the editor's text as it was.
    Pick(*PullDown, String(KeepValueText));
    EXPECT_EQ(editor->GetEditText(), u"Row 0");
}

TEST_F(ButtonEditTest, ReleasingF1OpensTheFieldsHelp)
{
    TQNDBcxButtonEdit* editor = OpenNameEditor(1);
    ASSERT_NE(editor, nullptr);
    // Key sends both the key-down and the key-up.
    Key(VK_F1);
    ASSERT_TRUE(Help.has_value());
    EXPECT_EQ(Help->Sender, editor);
    EXPECT_EQ(Help->Text, u"Row 1");
    Pick(*Help, u"From help");
    EXPECT_EQ(editor->GetEditText(), u"From help");
    // F1 asks for help only, not for a pull-down.
    EXPECT_FALSE(PullDown.has_value());
}

TEST_F(ButtonEditTest, OtherButtonsGoToThePacksClick)
{
    std::vector<Integer> clicks;
    TQNDBcxEditProperties* shared = SharedButtonItem()->GetProperties();
    // The added button has index 1 on the shared properties, after the default ellipsis at 0.
    shared->Buttons().Add()->SetKind(bkDown);
    shared->OnButtonClick = [&clicks](TObject*, Integer index) { clicks.push_back(index); };
    TQNDBcxButtonEdit* editor = OpenNameEditor(0);
    ASSERT_NE(editor, nullptr);
    ClickButton(*editor, 1);
    EXPECT_EQ(clicks, std::vector<Integer> { 1 });
    EXPECT_FALSE(PullDown.has_value());
}

// The shared item follows every cell asked about; an open editor keeps the field it opened with.
TEST_F(ButtonEditTest, AnOpenEditorKeepsItsFieldWhileOtherRowsAreAsked)
{
    auto* other = MakeRecord(u"Other");
    auto* otherName = AddField<TDataStringField>(*other, u"Name");
    otherName->SetBtnStyle(btnsDots);
    bool otherPulledDown = false;
    otherName->OnPullDown = [&otherPulledDown](TObject*, const TSetTextEvent&, const String&, Integer, Integer, Integer, Integer) {
        otherPulledDown = true;
    };
    // Row 5 is linked to the other record, whose Name field has its own pull-down.
    Row(5).Record = other;
    TQNDBcxButtonEdit* editor = OpenNameEditor(0);
    ASSERT_NE(editor, nullptr);
    Tree->Repaint();
    // Asking for row 5's properties points the shared item at the other record's field.
    NameColumn->GetEditProperties(Node(5));
    ASSERT_EQ(SharedButtonItem()->GetProperties()->GetField(), otherName);
    ClickButton(*editor, 0);
    EXPECT_TRUE(PullDown.has_value());
    EXPECT_FALSE(otherPulledDown);
}

TEST_F(ButtonEditTest, AnEditorWhoseFieldWentFallsToThePacksClick)
{
    Integer clicks = 0;
    SharedButtonItem()->GetProperties()->OnButtonClick = [&clicks](TObject*, Integer) { ++clicks; };
    TQNDBcxButtonEdit* editor = OpenNameEditor(0);
    ASSERT_NE(editor, nullptr);
    // With its field freed, the editor's ellipsis click goes to OnButtonClick, once.
    delete Name;
    Name = nullptr;
    ClickButton(*editor, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonEditTest, APickAfterTheEditorClosedGoesNowhere)
{
    TQNDBcxButtonEdit* editor = OpenNameEditor(0);
    ASSERT_NE(editor, nullptr);
    ClickButton(*editor, 0);
    ASSERT_TRUE(PullDown.has_value());
    // Escape closes the editor without saving, so the late pick below has no editor to write into.
    Key(VK_ESCAPE);
    Application->ProcessMessages();
    Pick(*PullDown, u"Late");
    EXPECT_EQ(VarToStr(NameColumn->GetValue(Node(0))), u"Row 0");
}

TEST_F(ButtonEditTest, AnEditorReadFromAResourceKeepsOnlyItsStoredButtons)
{
    // The class is registered only while the resource text is read.
    RegisterClass(TQNDBcxButtonEdit::ClassInfo());
    auto* form = new TForm(Application);
    ReadResourceText(*form, R"(object Form2: TForm
  object Edit: TQNDBcxButtonEdit
    Left = 8
    Top = 8
    Width = 150
    Height = 21
    BeepOnEnter = False
    Text = 'Stored'
  end
end
)");
    UnRegisterClass(TQNDBcxButtonEdit::ClassInfo());
    auto* edit = As<TQNDBcxButtonEdit>(form->FindComponent(u"Edit"));
    ASSERT_NE(edit, nullptr);
    // The resource stores no buttons, so the editor's default button is cleared.
    EXPECT_TRUE(edit->DefaultButtonsCleared());
    EXPECT_EQ(edit->GetProperties()->Buttons().Count(), 0);
    EXPECT_EQ(edit->GetEditText(), u"Stored");
    EXPECT_FALSE(edit->BeepOnEnter);
    delete form;
    // Made in code, an editor keeps its default button.
    TQNDBcxButtonEdit made(nullptr);
    EXPECT_FALSE(made.DefaultButtonsCleared());
    EXPECT_EQ(made.GetProperties()->Buttons().Count(), 1);
}

TEST_F(ButtonEditTest, TheTreeListWithAFieldBeingEdited)
{
    // Focusing row 1 first means editing row 3 moves the focus, which shows in the picture.
    Tree->SetFocusedNode(Node(1));
    TQNDBcxButtonEdit* editor = OpenNameEditor(3);
    ASSERT_NE(editor, nullptr);
    // The typed character puts unsaved text into the editor before the picture is taken.
    InjectChar(u'!');
    Application->ProcessMessages();
    Form->Repaint();
    Application->ProcessMessages();
    WriteFormPicture(*Form, "field-tree-list-editing.png");
    EXPECT_TRUE(Tree->IsEditing());
}

} // namespace
