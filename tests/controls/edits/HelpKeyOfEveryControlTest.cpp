// One F1 gives one help on every control of the library: the help box of the
// hint, and no platform help for the same press.
#include "tests/controls/EditFixture.h"

#include "controls/checks/GroupBtn.h"
#include "controls/checks/QNCheckBox.h"
#include "controls/edits/QNCustomMemo.h"
#include "controls/lists/QNCustomComboBox.h"
#include "controls/lists/QNCustomListBox.h"
#include "platform/os/HtmlHelp.h"
#include "tools/messages/HelpKey.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class HelpKeyOfEveryControlTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // Setting a form context lets each case check that F1 leaves it at 120.
        FForm->HelpContext = 120;
        RouteHelpToViewer(u"Kelvo_Test.chm");
    }

    void TearDown() override
    {
        if (HelpMessageHook() != 0) SendMessage(FForm->GetHandle(), WM_NULL);
        ClearHelpRequests();
        EditFixture::TearDown();
    }
};

TEST_F(HelpKeyOfEveryControlTest, OneF1GivesTheHintsHelpOnceAndNoPlatformHelp)
{
    struct TCase {
        const char* Name;
        std::function<TWinControl*(TForm*)> Make;
    };
    // Gives every control the same bounds on the form before returning it.
    const auto placed = [](TWinControl* control, TForm* form) {
        control->SetBoundsRect(Rect(10, 10, 160, 60));
        control->SetParent(form);
        return control;
    };
    const TCase cases[] = {
        { "edit", [&](TForm* f) { return placed(new TTestEdit(f), f); } },
        { "memo", [&](TForm* f) { return placed(new TQNMemo(f), f); } },
        { "check box", [&](TForm* f) { return placed(new TQNExtCheckBox(f), f); } },
        { "list box", [&](TForm* f) { return placed(new TQNCustomListBox(f), f); } },
        { "combo box", [&](TForm* f) { return placed(new TQNCustomComboBox(f), f); } },
        { "check-box group item", [&](TForm* f) {
             auto* group = new TCustomQNCheckBoxGroup(f);
             placed(group, f);
             group->GetItems()->Add(u"Jeden");
             // For groups the case returns the item control, so F1 is pressed on the item rather
             // than on the group.
             return group->ItemControl(0);
         } },
        { "radio group item", [&](TForm* f) {
             auto* group = new TCustomQNRadioGroup(f);
             placed(group, f);
             group->GetItems()->Add(u"Jeden");
             return group->ItemControl(0);
         } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWinControl* control = c.Make(FForm);
        // The box is expected to show the part of the hint after the bar.
        control->Hint = u"Pole|Opis pola";
        ShowAndFocus(*control);
        // Cleared after focusing, so only the F1 press counts.
        ClearHelpRequests();
        // The scripted box answers OK and records each box shown.
        TScriptedMessageBoxes boxes { IDOK };
        Press(VK_F1);
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_EQ(boxes.Boxes[0].Text, u"Opis pola");
        EXPECT_TRUE(HelpRequests().empty()) << "the platform's help answered the same press";
        EXPECT_EQ(FForm->HelpContext, 120);
        // An item is freed through its group, the control placed on the form, which removes the
        // item with it.
        delete (control->GetParent() == FForm ? control : control->GetParent());
    }
}

} // namespace
