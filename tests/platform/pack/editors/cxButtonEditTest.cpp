/*
 * Tests TcxButtonEdit. Its buttons stand at the right of the inner text part, and a click on one
 * reports the button's index through OnButtonClick. The tests also cover hidden buttons, settings
 * passed on to the inner edit, keys reaching the editor's own events, and a stored editor binding
 * its events to a form's published methods. TEditEventsForm exposes its handlers through
 * EditEventsFormProperties, so the reader can resolve names such as EditClick.
 */
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/pack/editors/cxButtonEdit.h"

#include <gtest/gtest.h>

namespace {

// A form whose published methods a stored editor's entry events are bound to.
class TEditEventsForm : public TForm {
    KELVO_CLASS(TEditEventsForm, TForm)
    explicit TEditEventsForm(TComponent* owner) : TForm(owner) {}

    void EditEnter(TObject*) { Log.push_back("enter"); }
    void EditKeyUp(TObject*, Word& key, TShiftState) { Log.push_back("up " + std::to_string(key)); }
    void EditClick(TObject*) { Log.push_back("click"); }
    void EditMouseDown(TObject*, TMouseButton, TShiftState, Integer x, Integer y)
    {
        Log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    }

    std::vector<std::string> Log;
};

const TPublishedProperties& EditEventsFormProperties()
{
    using F = TEditEventsForm;
    // The handlers that take more than a sender are listed through TypedPublishedMethod, and the
    // others through PublishedMethod.
    static const TPublishedProperties properties { {},
        { PublishedMethod(u"EditEnter", &F::EditEnter), TypedPublishedMethod(u"EditKeyUp", &F::EditKeyUp),
            PublishedMethod(u"EditClick", &F::EditClick), TypedPublishedMethod(u"EditMouseDown", &F::EditMouseDown) },
        {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TEditEventsForm, TForm, EditEventsFormProperties)

namespace {

class cxButtonEditTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FEdit = Add<TcxButtonEdit>(Rect(10, 10, 160, 31));
        // The editor already has a button at index 0, so the down button added here becomes index
        // 1.
        FEdit->GetProperties()->Buttons().Add()->SetKind(bkDown);
        FEdit->GetProperties()->OnButtonClick = [this](TObject* sender, Integer index) {
            EXPECT_EQ(sender, FEdit);
            FLog.push_back("button " + std::to_string(index));
        };
        FForm->Show();
        Application->ProcessMessages();
    }

    TPoint Centre(const TRect& rect) const { return { (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2 }; }

    TcxButtonEdit* FEdit { nullptr };
};

TEST_F(cxButtonEditTest, TheButtonsStandAtTheRightAndAClickReportsWhichOne)
{
    const TRect ellipsis = FEdit->ButtonRect(0);
    const TRect down = FEdit->ButtonRect(1);
    // The down button is flush with the right edge, the first button sits directly to its left,
    // and the inner edit ends where the buttons begin.
    EXPECT_EQ(down.Right, FEdit->ClientWidth());
    EXPECT_EQ(ellipsis.Right, down.Left);
    EXPECT_EQ(FEdit->InnerEdit().GetBoundsRect().Right, ellipsis.Left) << "the text part ends at the buttons";

    ClickAt(*FEdit, Centre(down));
    ClickAt(*FEdit, Centre(ellipsis));
    // A press that leaves the button before the release is no click.
    Press(*FEdit, Centre(down));
    EXPECT_EQ(FEdit->PressedButton(), 1);
    // The release at (5,5) falls over the text part, so the log keeps only the two full clicks.
    Release(*FEdit, { 5, 5 });
    EXPECT_EQ(FLog, (std::vector<std::string> { "button 1", "button 0" }));
}

TEST_F(cxButtonEditTest, AHiddenButtonTakesNoRoomAndNoClick)
{
    FEdit->GetProperties()->Buttons().Items(0)->SetVisible(false);
    EXPECT_TRUE(FEdit->ButtonRect(0).IsEmpty());
    // With button 0 hidden, button 1 takes exactly ButtonWidth at the right, and the text part
    // grows up to it.
    EXPECT_EQ(FEdit->ButtonRect(1).Left, FEdit->ClientWidth() - TcxCustomButtonEdit::ButtonWidth);
    EXPECT_EQ(FEdit->InnerEdit().GetBoundsRect().Right, FEdit->ButtonRect(1).Left);
    // (3,3) lies in the text part, and -1 means no button is there.
    EXPECT_EQ(FEdit->ButtonAt({ 3, 3 }), -1);
}

TEST_F(cxButtonEditTest, ThePropertiesSettingsReachTheTextPart)
{
    FEdit->GetProperties()->SetMaxLength(3);
    FEdit->GetProperties()->SetCharCase(ecUpperCase);
    FEdit->SetFocus();
    // Four letters are typed. MaxLength 3 keeps "abc", and the character case turns them into
    // "ABC".
    for (const char16_t c : String(u"abcd")) InjectChar(c);
    Application->ProcessMessages();
    EXPECT_EQ(FEdit->GetEditText(), u"ABC");
    EXPECT_TRUE(FEdit->GetModified());

    FEdit->SetEditValue(Variant(u"set"));
    EXPECT_EQ(FEdit->GetEditText(), u"SET") << "the case holds for set values too";
    EXPECT_FALSE(FEdit->GetModified()) << "a value set in code is no user edit";
    FEdit->GetProperties()->SetReadOnly(true);
    EXPECT_TRUE(FEdit->InnerEdit().GetReadOnly());
}

TEST_F(cxButtonEditTest, KeysReachTheEditorsOwnKeyEvents)
{
    FEdit->OnKeyUp = [this](TObject*, Word& key, TShiftState) { FLog.push_back("up " + std::to_string(key)); };
    FEdit->SetFocus();
    InjectKeyDown(VK_F1);
    InjectKeyUp(VK_F1);
    Application->ProcessMessages();
    // 112 is the value of VK_F1.
    EXPECT_EQ(FLog, (std::vector<std::string> { "up 112" }));
}

// A click on the text part is the editor's click, at the editor's coordinates.
TEST_F(cxButtonEditTest, AStoredEditorBindsItsControlEventsToTheFormsMethods)
{
    // TcxButtonEdit is registered only while the text is read, so the reader can create the editor
    // by its class name.
    RegisterClass(TcxButtonEdit::ClassInfo());
    auto* form = new TEditEventsForm(Application);
    ReadResourceText(*form, R"(object EditEvents: TEditEventsForm
  object Stored: TcxButtonEdit
    Left = 8
    Top = 8
    Width = 150
    Height = 21
    OnClick = EditClick
    OnEnter = EditEnter
    OnKeyUp = EditKeyUp
    OnMouseDown = EditMouseDown
  end
end
)");
    UnRegisterClass(TcxButtonEdit::ClassInfo());
    auto* stored = As<TcxButtonEdit>(form->FindComponent(u"Stored"));
    ASSERT_NE(stored, nullptr);
    form->Show();
    Application->ProcessMessages();
    stored->SetFocus();
    InjectKeyDown(VK_F2);
    InjectKeyUp(VK_F2);
    Application->ProcessMessages();
    EXPECT_EQ(form->Log, (std::vector<std::string> { "enter", "up 113" }));

    form->Log.clear();
    const TRect text = stored->InnerEdit().GetBoundsRect();
    ClickAt(stored->InnerEdit(), { 5, 4 });
    // The click at (5,4) in the inner edit is reported at the editor's coordinates, found by
    // adding the inner edit's left and top.
    EXPECT_EQ(form->Log, (std::vector<std::string> { "down " + std::to_string(text.Left + 5) + "," +
                                                       std::to_string(text.Top + 4), "click" }));
    delete form;
}

} // namespace
