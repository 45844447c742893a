/*
 * Tests bar combos through a WideningCombo item registered with a WatchingComboControl. The
 * control's combo box window follows the item's entries and index. Dropping the list down calls
 * the item's DropDown hook and uses the width it sets and the manager's font. A stored combo keeps
 * its index, and the control's window procedure sees the window's messages. SetUp registers the
 * pair before adding the item so that its link gets the watching control, and TearDown removes
 * that registration before the fixture is torn down.
 */
#include "tests/platform/pack/BarFixture.h"

#include "tests/platform/classes/ReadResourceText.h"

#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/Input.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Records the hook before the list drops down and widens the list there.
class WideningCombo : public TdxBarCombo {
    KELVO_CLASS(WideningCombo, TdxBarCombo)
public:
    explicit WideningCombo(TComponent* owner) : TdxBarCombo(owner) {}
    void DropDown() override
    {
        ++DropDowns;
        // The test that drops the list down expects this width of 260 on the list.
        DropDownWidth = 260;
        // The name of the canvas's font is recorded while the hook runs. This shows that the
        // canvas exists then and already carries the manager's font.
        MeasuredInFont = Canvas()->Font().GetName();
    }
    Integer DropDowns { 0 };
    String MeasuredInFont;
};
KELVO_DEFINE_CLASS(WideningCombo, TdxBarCombo)

// Sees every message of its combo box window before the window does.
class WatchingComboControl : public TdxBarComboControl {
    KELVO_CLASS(WatchingComboControl, TdxBarComboControl)
public:
    explicit WatchingComboControl(TdxBarItemLink& link) : TdxBarComboControl(link) {}
    // The count is static because the bar creates the control itself, and the test that reads it
    // resets it first.
    static Integer KillFocusCount;

protected:
    void WndProc(TMessage& message) override
    {
        // The message is counted and then always passed on, so the combo's own handling still
        // runs.
        if (message.Msg == WM_KILLFOCUS) ++KillFocusCount;
        TdxBarComboControl::WndProc(message);
    }
};
KELVO_DEFINE_CLASS(WatchingComboControl, TdxBarComboControl)
Integer WatchingComboControl::KillFocusCount = 0;

class dxBarComboTest : public BarFixture {
protected:
    void SetUp() override
    {
        BarFixture::SetUp();
        TdxBarManager::RegisterItem(WideningCombo::ClassInfo(), BarItemControlClass<WatchingComboControl>(), false);
        FCombo = AddItem<WideningCombo>(u"Zoom");
        // Each entry carries the address of its own FObjects element, so the test can check that
        // each object stays with its entry.
        for (Integer i = 0; i < 3; ++i) FCombo->Items().AddObject(kEntries[i], &FObjects[i]);
        FOther = Add<TEdit>(Rect(10, 60, 100, 81));
        ShowForm();
    }

    void TearDown() override
    {
        TdxBarManager::UnregisterItem(WideningCombo::ClassInfo());
        BarFixture::TearDown();
    }

    TCustomComboBox& Box() const { return As<TdxBarComboControl>(FCombo->Links(0)->Control())->ComboBox(); }

    TComboDropDown* DropDownList() const
    {
        // The drop-down list is searched for among the combo box's owned components. The result is
        // null until a list exists.
        for (Integer i = 0; i < Box().ComponentCount(); ++i)
            if (auto* list = As<TComboDropDown>(Box().Components(i))) return list;
        return nullptr;
    }

    static constexpr const char16_t* kEntries[] = { u"Small", u"Medium", u"Large" };
    TObject FObjects[3];
    WideningCombo* FCombo { nullptr };
    TEdit* FOther { nullptr };
};

TEST_F(dxBarComboTest, TheControlsWindowShowsTheItemsEntriesWithTheirObjects)
{
    TCustomComboBox& box = Box();
    EXPECT_EQ(box.GetParent(), FBar);
    EXPECT_EQ(box.GetBoundsRect(), RectOf(*FCombo));
    ASSERT_EQ(box.Items().Count(), 3);
    EXPECT_EQ(box.Items().Objects(2), &FObjects[2]);

    FCombo->SetItemIndex(1);
    EXPECT_EQ(FCombo->GetText(), u"Medium");
    EXPECT_EQ(box.GetItemIndex(), 1);
    FCombo->Items().Delete(1);
    EXPECT_EQ(box.Items().Count(), 2) << "the window follows the item's entries";
    // After the delete only two entries remain, so index 7 is out of range. It leaves the index at
    // -1 and the text empty.
    FCombo->SetItemIndex(7);
    EXPECT_EQ(FCombo->GetItemIndex(), -1);
    EXPECT_EQ(FCombo->GetText(), u"");
}

TEST_F(dxBarComboTest, DroppingDownRunsTheItemsHookAndTakesItsWidth)
{
    std::vector<Integer> drawn;
    FCombo->OnDrawItem = [&](TdxBarCustomCombo* sender, Integer index, TRect, TOwnerDrawState) {
        EXPECT_EQ(sender, FCombo);
        EXPECT_NE(FCombo->Canvas(), nullptr) << "the canvas is there while an entry is drawn";
        drawn.push_back(index);
    };
    AdvanceClock(1000);
    // A point 5 pixels in from the right of the client area hits the arrow, which drops the list
    // down.
    ClickAt(Box(), { Box().ClientWidth() - 5, 5 });
    ASSERT_TRUE(Box().GetDroppedDown());
    EXPECT_EQ(FCombo->DropDowns, 1);
    ASSERT_NE(DropDownList(), nullptr);
    EXPECT_EQ(DropDownList()->GetWidth(), 260);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 2), drawn.end()) << "the list's entries are drawn by the item";
    // The canvas is null again once dropping down is done, so it exists only while the hook and
    // the drawing run.
    EXPECT_EQ(FCombo->Canvas(), nullptr);

    // Rows start at 0, so item height × 2 + 4 lies 4 pixels into the third row, which is index 2
    // ("Large").
    ClickAt(*DropDownList(), { 10, FCombo->GetItemHeight() * 2 + 4 });
    EXPECT_FALSE(Box().GetDroppedDown());
    EXPECT_EQ(FCombo->GetItemIndex(), 2);
    EXPECT_EQ(FCombo->GetText(), u"Large");
    EXPECT_EQ(FCombo->Links(0)->ClickCount(), 1) << "a pick is the link's use";
}

TEST_F(dxBarComboTest, TheListTakesTheBarManagersFontBeforeTheItemMeasuresIt)
{
    // The font is set before the list first drops down, so both the hook's measure and the list
    // must see it.
    FManager->GetFont()->SetName(u"Courier New");
    FManager->GetFont()->SetStyle(TFontStyles { fsBold });
    AdvanceClock(1000);
    ClickAt(Box(), { Box().ClientWidth() - 5, 5 });
    ASSERT_TRUE(Box().GetDroppedDown());
    EXPECT_EQ(FCombo->MeasuredInFont, u"Courier New");
    ASSERT_NE(DropDownList(), nullptr);
    EXPECT_EQ(DropDownList()->GetFont().GetName(), u"Courier New");
    EXPECT_TRUE(DropDownList()->GetFont().GetStyle().Contains(fsBold));
}

TEST_F(dxBarComboTest, AStoredComboKeepsTheIndexItWasReadWithBeforeItsEntries)
{
    auto* form = new TForm(Application);
    // ItemIndex is written before Items, yet the combo still ends at index 2 once the entries are
    // read.
    ReadResourceText(*form, R"(object Form: TForm
  object Manager: TdxBarManager
    Font.Name = 'Courier New'
    object Zoom: TdxBarCombo
      ItemIndex = 2
      Items.Strings = (
        'Small'
        'Medium'
        'Large')
    end
  end
end
)");
    auto* zoom = As<TdxBarCombo>(form->FindComponent(u"Zoom"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->GetItemIndex(), 2);
    EXPECT_EQ(zoom->GetText(), u"Large");
    EXPECT_EQ(As<TdxBarManager>(form->FindComponent(u"Manager"))->GetFont()->GetName(), u"Courier New");

    auto* outside = new TForm(Application);
    // A combo stored outside a bar manager fails to read with EReadError.
    EXPECT_THROW(ReadResourceText(*outside, "object Form: TForm\n  object Zoom: TdxBarCombo\n  end\nend\n"), EReadError)
        << "a bar item lies in a bar manager";
}

TEST_F(dxBarComboTest, TheControlsWindowProcedureSeesTheWindowsMessages)
{
    WatchingComboControl::KillFocusCount = 0;
    // Moving the focus to the edit must deliver exactly one WM_KILLFOCUS through the control's
    // WndProc.
    Box().SetFocus();
    FOther->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(WatchingComboControl::KillFocusCount, 1);
    EXPECT_FALSE(Box().Focused());
}

} // namespace
