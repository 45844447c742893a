/*
 * Tests radio buttons bound to boolean fields. SetUp adds a second boolean field on the same
 * record, puts one button for each field on a shared panel, counts each button's clicks and shows
 * the form. Clicking or focusing a button checks it and writes only its own field. Sharing the
 * panel makes checking one button uncheck the other without writing the other's field. A refresh
 * from the field checks its button and fires its click, but writes nothing back. Other tests cover
 * binding rules, the field's look, the window style and F1 help.
 */
#include "records/dbcontrols/QNDBRadioButton.h"

#include "platform/os/HtmlHelp.h"
#include "platform/stdctrls/Panels.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

// Two bound radio buttons on one panel, one on Flag and one on a second
// boolean field of the record.
class QNDBRadioButtonTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        // Owned by FData, like the fixture's own fields.
        Second = new TDataBooleanField(FData.get());
        Second->SetName(u"Klima");
        Second->SetCaption(u"Klimatyzacja");
        // Joins the record the fixture's fields use, found by its component name.
        Second->SetRecord(As<TQNDBRecord0>(FData->FindComponent(u"Rec")));
        // Counted in the same Changes map as the fixture's fields.
        Second->OnChange = [this](TCustomQNField* sender) { ++Changes[sender]; };
        Panel = Add<TPanel>({ 5, 5, 290, 100 });
        First = OnPanel(Flag, 10);
        Other = OnPanel(Second, 40);
        // Each handler captures its own button, so Clicks is keyed by the button that fired.
        for (TQNDBRadioButton* button : { First, Other })
            button->OnClick = [this, button](TObject*) { Clicks[button] += 1; };
        FForm->Show();
        // Lets the windows be created and shown before any test clicks.
        Application->ProcessMessages();
    }

    TQNDBRadioButton* OnPanel(TCustomQNField* field, Integer top)
    {
        auto* button = new TQNDBRadioButton(FForm);
        // Both buttons share this parent, which is what makes checking one uncheck the other.
        button->SetParent(Panel);
        button->SetBounds(10, top, 150, 20);
        button->SetQNField(field);
        return button;
    }

    // Clicks 6 pixels in from the left edge, halfway down the button.
    void ClickButton(TQNDBRadioButton& button) { ClickAt(button, { 6, button.GetHeight() / 2 }); }

    TDataBooleanField* Second { nullptr };
    TPanel* Panel { nullptr };
    TQNDBRadioButton* First { nullptr };
    TQNDBRadioButton* Other { nullptr };
    std::map<TQNDBRadioButton*, Integer> Clicks;
};

TEST_F(QNDBRadioButtonTest, ClickingTheSecondUnchecksTheFirstAndWritesOnlyItsOwnField)
{
    ClickButton(*First);
    ASSERT_TRUE(First->GetChecked());
    EXPECT_TRUE(Flag->GetAsBoolean());
    ClickButton(*Other);
    EXPECT_TRUE(Other->GetChecked());
    EXPECT_FALSE(First->GetChecked());
    EXPECT_TRUE(Second->GetAsBoolean());
    // First lost its check through Other, yet Flag stays true: a field is written only by its own
    // button's click.
    EXPECT_TRUE(Flag->GetAsBoolean());
    EXPECT_EQ(Changes[Flag], 1);
    EXPECT_EQ(Changes[Second], 1);
    EXPECT_EQ(Clicks[Other], 1);
}

// A refresh that checks a button clicks it, as checking in code does; unchecking
// fires nothing, and the refresh writes no field back.
TEST_F(QNDBRadioButtonTest, ARefreshThatChecksClicksWithoutWritingBack)
{
    // Setting true checks and clicks (1). False unchecks and fires nothing (still 1). True again
    // clicks once more (2).
    const struct {
        bool value;
        Integer clicks;
    } cases[] = { { true, 1 }, { false, 1 }, { true, 2 } };
    for (const auto& c : cases) {
        Flag->SetAsBoolean(c.value);
        EXPECT_EQ(First->GetChecked(), c.value);
        EXPECT_EQ(Clicks[First], c.clicks);
    }
    // Other's check unchecks First through the panel, but Flag is not written. Its three changes
    // are the three sets above.
    Second->SetAsBoolean(true);
    EXPECT_TRUE(Other->GetChecked());
    EXPECT_FALSE(First->GetChecked());
    EXPECT_TRUE(Flag->GetAsBoolean());
    EXPECT_EQ(Changes[Flag], 3);
    EXPECT_EQ(Changes[Second], 1);
    EXPECT_EQ(Clicks[First], 2);
    EXPECT_EQ(Clicks[Other], 1);
}

TEST_F(QNDBRadioButtonTest, TheKeyboardFocusChoosesAndADoubleClickReportsOnce)
{
    Integer doubleClicks = 0;
    Other->OnDblClick = [&](TObject*) { ++doubleClicks; };
    // Focus alone checks First and writes Flag.
    First->SetFocus();
    Application->ProcessMessages();
    EXPECT_TRUE(Flag->GetAsBoolean());
    ClickButton(*Other);
    // The two quick clicks form a double click. It is reported once, and Second is written once.
    ClickButton(*Other);
    EXPECT_TRUE(Second->GetAsBoolean());
    EXPECT_FALSE(First->GetChecked());
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(Changes[Second], 1);
}

TEST_F(QNDBRadioButtonTest, WithoutWriteAfterClickTheClickOnlyChecks)
{
    // The click still checks the button and fires OnClick, but Flag keeps false.
    First->SetFieldDataAfterClick = false;
    ClickButton(*First);
    EXPECT_TRUE(First->GetChecked());
    EXPECT_FALSE(Flag->GetAsBoolean());
    EXPECT_EQ(Clicks[First], 1);
}

TEST_F(QNDBRadioButtonTest, OnlyABooleanFieldBindsAndUnboundItHides)
{
    // City is no boolean field: a "Wrong field type" box is shown, and the button stays bound to
    // Flag with its caption.
    First->SetQNField(City);
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(Boxes.Boxes[0].Text, u"Wrong field type");
    EXPECT_EQ(First->GetQNField(), Flag);
    EXPECT_EQ(First->GetCaption(), u"Ogrzewanie");
    EXPECT_TRUE(First->GetVisible());
    // Unbinding hides the button and clears its hint.
    First->SetQNField(nullptr);
    EXPECT_FALSE(First->GetVisible());
    EXPECT_TRUE(First->Hint.empty());
}

TEST_F(QNDBRadioButtonTest, TheStateSurvivesANewWindowAndAlignmentMovesTheCaption)
{
    Flag->SetAsBoolean(true);
    // taLeftJustify puts BS_LEFTTEXT in the window style. The check must then hold both in the
    // control and in the native button asked through BM_GETCHECK.
    First->SetAlignment(taLeftJustify);
    EXPECT_NE(First->WindowParams().Style & BS_LEFTTEXT, 0u);
    EXPECT_TRUE(First->GetChecked());
    EXPECT_EQ(SendMessage(First->GetHandle(), BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
}

TEST_F(QNDBRadioButtonTest, TheFieldsLookIsTheButtons)
{
    // HelpContext, enabled state and visibility all follow the field.
    Flag->HelpContext = 17;
    Flag->SetEnabled(false);
    EXPECT_FALSE(First->GetEnabled());
    EXPECT_EQ(First->HelpContext, 17);
    Flag->SetVisible(false);
    EXPECT_FALSE(First->GetVisible());
}

// F1 shows the help part of the field's hint through the shared handler; the
// key goes no further.
TEST_F(QNDBRadioButtonTest, F1GoesToTheSharedHelpAndIsSwallowed)
{
    // The part after the bar is the help text that F1 shows in a box.
    Flag->SetHint(u"Ogrzewanie|Czy budynek jest ogrzewany");
    Integer keysSeen = 0;
    // Stays 0, because the F1 press never reaches OnKeyDown.
    First->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++keysSeen; };
    First->SetFocus();
    // Clears earlier help requests and boxes, so only the F1 press is counted.
    ClearHelpRequests();
    Boxes.Boxes.clear();
    Press(VK_F1);
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_NE(Boxes.Boxes[0].Text.find(u"Czy budynek jest ogrzewany"), String::npos);
    EXPECT_EQ(keysSeen, 0);
    EXPECT_TRUE(HelpRequests().empty()) << "the platform's help request for the press is swallowed";
}

} // namespace
