/*
 * Checks popup menus and their items. The fixture gives a memo a TPopupMenu named PM that logs
 * "popup" from OnPopup. FMenus records each menu shown with its point, and answers each popup with
 * the next name in Picks. The tests cover when a right click or a context key pops a menu,
 * OnContextPopup's chance to stop it, the search up the parents for a menu, windowless controls,
 * which picked items click, clearing references when things are freed, and reading a menu from a
 * form resource.
 */
#include "platform/stdctrls/Menus.h"

#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/classes/ResourceText.h"
#include "platform/stdctrls/Bevels.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/stdctrls/Images.h"
#include "platform/stdctrls/Labels.h"
#include "platform/stdctrls/Panels.h"
#include "platform/stdctrls/SpeedButtons.h"
#include "platform/stdctrls/DialogControlsUnit.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/MessageQueue.h"

#include <gtest/gtest.h>

namespace {

class MenusTest : public ShownFormFixture {
protected:
    // The menu and the memo are owned by the form, and every test starts with the memo pointing at
    // FMenu.
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FMenu = new TPopupMenu(FForm);
        FMenu->SetName(u"PM");
        FEdit = Add<TMemo>(Bounds(10, 10, 120, 60));
        FEdit->SetPopupMenu(FMenu);
        FMenu->OnPopup = [this](TObject*) { FLog.push_back("popup"); };
    }

    // Caption and name are the same, so a pick by name matches the caption; OnClick logs "click
    // <name>". Without a parent the item joins the menu's root items.
    TMenuItem* AddItem(const String& name, TMenuItem* parent = nullptr)
    {
        auto* item = new TMenuItem(FForm);
        item->SetName(name);
        item->Caption = name;
        item->OnClick = [this, name](TObject*) { FLog.push_back("click " + StringToUtf8(name)); };
        (parent ? parent : FMenu->GetItems())->Add(item);
        return item;
    }

    // A full press and release with messages processed after each. Modifiers are cleared
    // afterwards so a Shift from one case does not carry into the next.
    void Key(Word key, TShiftState shift = {})
    {
        InjectKeyDown(key, shift);
        Application->ProcessMessages();
        InjectKeyUp(key, shift);
        Application->ProcessMessages();
        SetModifierKeys({});
    }

    // Shown grows by one entry per menu actually popped up; Picks is consumed one name per popup.
    TScriptedPopupMenus FMenus;
    TPopupMenu* FMenu { nullptr };
    TMemo* FEdit { nullptr };
};

// The menu pops up on release, at the click point in screen coordinates, with the memo as
// PopupComponent. The press that follows alone must not pop it again.
TEST_F(MenusTest, TheRightButtonReleasedOverTheControlPopsItsMenuUpThere)
{
    FForm->Show();
    ClickAt(*FEdit, { 30, 20 }, mbRight);
    ASSERT_EQ(FMenus.Shown.size(), 1u);
    EXPECT_EQ(FMenus.Shown[0].Point, FEdit->ClientToScreen({ 30, 20 }));
    EXPECT_EQ(FMenu->PopupComponent, FEdit);
    EXPECT_EQ(FMenu->PopupCount(), 1);
    EXPECT_EQ(FLog, (std::vector<std::string> { "popup" }));
    // The press alone pops nothing up.
    Press(*FEdit, { 30, 20 }, mbRight);
    EXPECT_EQ(FMenu->PopupCount(), 1);
    Release(*FEdit, { 30, 20 }, mbRight);
}

TEST_F(MenusTest, TheContextKeysPopTheMenuUpAtTheFocusedControl)
{
    struct TCase {
        const char* Name;
        Word Key;
        TShiftState Shift;
        bool PopsUp;
    };
    // The context key and Shift+F10 pop the menu at the focused control's client origin; F10
    // without Shift must not.
    const TCase cases[] = {
        { "the context key", VK_APPS, {}, true },
        { "Shift+F10", VK_F10, { ssShift }, true },
        { "F10 alone", VK_F10, {}, false },
    };
    FForm->Show();
    FEdit->SetFocus();
    for (const TCase& c : cases) {
        FMenus.Shown.clear();
        Key(c.Key, c.Shift);
        ASSERT_EQ(FMenus.Shown.size(), c.PopsUp ? 1u : 0u) << c.Name;
        if (c.PopsUp) {
            EXPECT_EQ(FMenus.Shown[0].Point, FEdit->ClientToScreen({ 0, 0 })) << c.Name;
        }
    }
}

// OnContextPopup runs before the menu. Setting handled to true keeps the menu down. From the
// keyboard it receives -1,-1 and, left unhandled, the popup follows.
TEST_F(MenusTest, OnContextPopupHearsTheRequestFirstAndMayKeepTheMenuDown)
{
    bool handle = true;
    FEdit->OnContextPopup = [this, &handle](TObject*, TPoint mousePos, bool& handled) {
        FLog.push_back("context " + std::to_string(mousePos.X) + "," + std::to_string(mousePos.Y));
        handled = handle;
    };
    FForm->Show();
    ClickAt(*FEdit, { 30, 20 }, mbRight);
    EXPECT_EQ(FLog, (std::vector<std::string> { "context 30,20" }));
    EXPECT_TRUE(FMenus.Shown.empty());

    handle = false;
    FLog.clear();
    FEdit->SetFocus();
    Key(VK_APPS);
    EXPECT_EQ(FLog, (std::vector<std::string> { "context -1,-1", "popup" })) << "from the keyboard: no point";
}

// The clicked memo has no menu and FEdit's is removed, so the request climbs to the form, which
// becomes PopupComponent.
TEST_F(MenusTest, ARequestGoesUpToTheNearestParentWithAMenu)
{
    auto* plain = Add<TMemo>(Bounds(10, 100, 120, 40));
    FEdit->SetPopupMenu(nullptr);
    FForm->SetPopupMenu(FMenu);
    FForm->Show();
    ClickAt(*plain, { 5, 5 }, mbRight);
    ASSERT_EQ(FMenus.Shown.size(), 1u);
    EXPECT_EQ(FMenu->PopupComponent, FForm);
}

// Each control without a window of its own, made on a form.
struct TWindowlessCase {
    const char* Name;
    // Builds the control with the form as owner; the test sets its parent and bounds.
    TControl* (*Make)(TComponent* owner);
};

template <typename T>
TControl* MakeControl(TComponent* owner) { return new T(owner); }

// The label's AutoSize is turned off so it keeps the bounds the test gives it.
const TWindowlessCase kWindowlessCases[] = {
    { "label", [](TComponent* owner) -> TControl* {
        auto* label = new TLabel(owner);
        label->SetAutoSize(false);
        return label;
    } }, { "image", &MakeControl<TImage> }, { "bevel", &MakeControl<TBevel> },
    { "speed button", &MakeControl<TSpeedButton> }, { "graphic control", &MakeControl<TGraphicControl> },
};

// Each windowless control on a panel pops its own menu at the click point. A left click pops
// nothing. Without a menu of its own, the panel's menu pops up with the panel as PopupComponent.
TEST_F(MenusTest, AWindowlessControlPopsItsMenuUpOrItsParentsAsAWindowedOneDoes)
{
    auto* panel = Add<TPanel>(Bounds(140, 10, 150, 150));
    FEdit->SetPopupMenu(nullptr);
    auto* parentMenu = new TPopupMenu(FForm);
    panel->SetPopupMenu(parentMenu);
    FForm->Show();
    for (const TWindowlessCase& c : kWindowlessCases) {
        SCOPED_TRACE(c.Name);
        FMenus.Shown.clear();
        FLog.clear();
        TControl* control = c.Make(FForm);
        control->SetBoundsRect(Bounds(10, 20, 60, 30));
        control->SetParent(panel);
        control->OnContextPopup = [this](TObject*, TPoint mousePos, bool&) {
            FLog.push_back("context " + std::to_string(mousePos.X) + "," + std::to_string(mousePos.Y));
        };
        control->SetPopupMenu(FMenu);
        ClickAt(*control, { 7, 9 }, mbRight);
        ASSERT_EQ(FMenus.Shown.size(), 1u);
        EXPECT_EQ(FMenus.Shown[0].Menu, FMenu);
        EXPECT_EQ(FMenus.Shown[0].Point, control->ClientToScreen({ 7, 9 }));
        EXPECT_EQ(FMenu->PopupComponent, control);
        EXPECT_EQ(FLog, (std::vector<std::string> { "context 7,9", "popup" }));
        // The left button pops nothing up.
        ClickAt(*control, { 7, 9 });
        EXPECT_EQ(FMenus.Shown.size(), 1u);

        control->SetPopupMenu(nullptr);
        ClickAt(*control, { 7, 9 }, mbRight);
        ASSERT_EQ(FMenus.Shown.size(), 2u) << "without a menu of its own, the parent's";
        EXPECT_EQ(FMenus.Shown[1].Menu, parentMenu);
        EXPECT_EQ(FMenus.Shown[1].Point, control->ClientToScreen({ 7, 9 }));
        EXPECT_EQ(parentMenu->PopupComponent, panel);
        // Deleted each round so the next kind starts on an empty panel.
        delete control;
    }
}

TEST_F(MenusTest, OnlyAnEnabledVisibleItemThatWasChosenClicks)
{
    AddItem(u"Open");
    AddItem(u"Save")->Enabled = false;
    TMenuItem* more = AddItem(u"More");
    AddItem(u"Hidden", more)->Visible = false;
    AddItem(u"Deep", more);
    // One pick per popup: "Save" is disabled and "Hidden" invisible, so neither clicks. "" picks
    // nothing. Nested "Deep" and root "Open" click. "popup" is logged before any click.
    FMenus.Picks = { u"Save", u"Hidden", u"", u"Deep", u"Open" };
    for (int i = 0; i < 5; ++i) FMenu->Popup(1, 2);
    EXPECT_EQ(FLog, (std::vector<std::string> { "popup", "popup", "popup", "popup", "click Deep", "popup", "click Open" }));
    EXPECT_EQ(FMenu->LastPopupPoint(), (TPoint { 1, 2 }));
}

// Freeing a child item removes it from its parent. Freeing the menu clears the memo's PopupMenu,
// so the second right click shows nothing and Shown keeps its one entry.
TEST_F(MenusTest, ItemsAndMenusLeaveWhatHoldsThemWhenFreed)
{
    TMenuItem* parent = AddItem(u"Parent");
    TMenuItem* child = AddItem(u"Child", parent);
    EXPECT_EQ(parent->Count(), 1);
    EXPECT_EQ(parent->IndexOf(child), 0);
    delete child;
    EXPECT_EQ(parent->Count(), 0);
    FForm->Show();
    ClickAt(*FEdit, { 5, 5 }, mbRight);
    delete FMenu;
    EXPECT_EQ(FEdit->GetPopupMenu(), nullptr);
    ClickAt(*FEdit, { 5, 5 }, mbRight);
    EXPECT_EQ(FMenus.Shown.size(), 1u);
}

// After the memo that popped the menu is freed, PopupComponent no longer points to it.
TEST_F(MenusTest, APopupComponentThatIsFreedIsForgotten)
{
    FForm->Show();
    ClickAt(*FEdit, { 5, 5 }, mbRight);
    delete FEdit;
    EXPECT_EQ(FMenu->PopupComponent, nullptr);
}

// Each test starts from the dialog controls unit initialized and ends with it finalized, inside
// the forms unit's own setup and teardown.
class MenuResourceTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        InitializeDialogControlsUnit();
    }
    void TearDown() override
    {
        FinalizeDialogControlsUnit();
        FormsUnitFixture::TearDown();
    }
};

TEST_F(MenuResourceTest, AFormResourceHoldsAMenuWithItemsAndAControlThatUsesIt)
{
    // The caption literal joins 'Otw', character code 243 and 'rz'; the check below expects U+00F3
    // in its place.
    constexpr std::string_view text = R"(object F_Menu: TForm
  object M_Notes: TMemo
    PopupMenu = PM_Notes
  end
  object PM_Notes: TPopupMenu
    HelpContext = 77
    object MI_Open: TMenuItem
      Caption = 'Otw'#243'rz'
      object MI_Recent: TMenuItem
        Caption = 'Ostatnie'
        Enabled = False
      end
    end
    object MI_Save: TMenuItem
      Caption = 'Zapisz'
      Visible = False
    end
  end
end
)";
    TForm form(nullptr);
    // Registered only for the read and unregistered straight after.
    RegisterComponentResource(u"F_Menu", text);
    ASSERT_TRUE(ReadComponentResource(form, u"F_Menu"));
    UnregisterComponentResource(u"F_Menu");
    auto* menu = As<TPopupMenu>(form.FindComponent(u"PM_Notes"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->HelpContext, 77);
    EXPECT_EQ(As<TControl>(form.FindComponent(u"M_Notes"))->GetPopupMenu(), menu);
    TMenuItem* items = menu->GetItems();
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Items(0)->Caption, u"Otw\u00F3rz");
    ASSERT_EQ(items->Items(0)->Count(), 1);
    EXPECT_FALSE(items->Items(0)->Items(0)->Enabled);
    EXPECT_FALSE(items->Items(1)->Visible);
    // Top-level items report the menu as their parent component, and nested items report the item
    // that holds them.
    EXPECT_EQ(items->Items(1)->GetParentComponent(), menu);
    EXPECT_EQ(items->Items(0)->Items(0)->GetParentComponent(), items->Items(0));
}

} // namespace
