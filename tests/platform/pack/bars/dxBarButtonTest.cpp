/*
 * Tests bar buttons on the bar that BarFixture builds. The tests cover side-by-side layout,
 * clicks, presses dragged off a button, checked and drop-down styles, new layout after a change, a
 * button freed by its own click, the item-to-control registry and a picture of a full bar. SetUp
 * adds the buttons Open and Save and gives each an OnClick that appends "<caption> click" to FLog,
 * and the tests compare that log. RecordingControl, together with the RecordedButton classes
 * registered to it, logs the roles the bar calls on a control.
 */
#include "tests/platform/pack/BarFixture.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

namespace {

class dxBarButtonTest : public BarFixture {
protected:
    void SetUp() override
    {
        BarFixture::SetUp();
        FOpen = AddItem<TdxBarButton>(u"Open");
        FSave = AddItem<TdxBarButton>(u"Save");
        for (TdxBarButton* button : { FOpen, FSave }) {
            const std::string name = StringToUtf8(button->GetCaption());
            // The caption is turned to UTF-8 once, at this point, and captured by value. A caption
            // changed later therefore does not change the log text.
            button->OnClick = [this, name](TObject*) { FLog.push_back(name + " click"); };
        }
        ShowForm();
    }

    TdxBarButtonControl* ControlOf(const TdxBarButton& button) const
    {
        return As<TdxBarButtonControl>(button.Links(0)->Control());
    }

    TdxBarButton* FOpen { nullptr };
    TdxBarButton* FSave { nullptr };
};

TEST_F(dxBarButtonTest, ButtonsStandSideBySideAndAClickClicksTheOneUnderTheMouse)
{
    // Open must end no more than one pixel past where Save starts.
    EXPECT_LT(RectOf(*FOpen).Right, RectOf(*FSave).Left + 2);
    ASSERT_NE(ControlOf(*FOpen), nullptr) << "the registry names the button's control class";

    ClickItem(*FSave);
    ClickItem(*FOpen);
    EXPECT_EQ(FLog, (std::vector<std::string> { "Save click", "Open click" }));
    EXPECT_EQ(FSave->Links(0)->ClickCount(), 1);

    // A press taken off the button before the release is no click.
    FLog.clear();
    AdvanceClock(1000);
    Press(*FBar, Centre(RectOf(*FOpen)));
    EXPECT_TRUE(ControlOf(*FOpen)->GetPressed());
    EXPECT_TRUE(ControlOf(*FOpen)->IsActive());
    EXPECT_TRUE(FBar->IsActive());
    // The bar is 26 pixels high, so (390,40) lies below it and off every button.
    InjectMouseMove(FBar->ClientToScreen({ 390, 40 }));
    Application->ProcessMessages();
    EXPECT_FALSE(ControlOf(*FOpen)->IsPressed()) << "pressed, but the mouse is away";
    Release(*FBar, { 390, 40 });
    EXPECT_TRUE(FLog.empty());
    // A release away from every button also leaves the bar inactive.
    EXPECT_FALSE(FBar->IsActive());

    FOpen->SetEnabled(false);
    ClickItem(*FOpen);
    EXPECT_TRUE(FLog.empty()) << "a disabled button takes no click";
}

TEST_F(dxBarButtonTest, APressMovedOntoAnotherButtonEndsWithoutAClick)
{
    AdvanceClock(1000);
    Press(*FBar, Centre(RectOf(*FOpen)));
    InjectMouseMove(FBar->ClientToScreen(Centre(RectOf(*FSave))));
    Application->ProcessMessages();
    EXPECT_FALSE(ControlOf(*FOpen)->GetPressed()) << "the press left the first button";
    EXPECT_TRUE(ControlOf(*FSave)->IsActive());
    InjectMouseMove(FBar->ClientToScreen(Centre(RectOf(*FOpen))));
    Application->ProcessMessages();
    Release(*FBar, Centre(RectOf(*FOpen)));
    EXPECT_TRUE(FLog.empty());
}

TEST_F(dxBarButtonTest, ACheckedButtonTurnsDownOverAtEachClick)
{
    // In the checked style, each click both toggles Down and still fires OnClick.
    FOpen->SetButtonStyle(bsChecked);
    ClickItem(*FOpen);
    EXPECT_TRUE(FOpen->GetDown());
    EXPECT_TRUE(ControlOf(*FOpen)->IsPressed()) << "a checked button that is down tests pressed";
    ClickItem(*FOpen);
    EXPECT_FALSE(FOpen->GetDown());
    EXPECT_EQ(FLog, (std::vector<std::string> { "Open click", "Open click" }));
}

TEST_F(dxBarButtonTest, TheArrowPartDropsTheMenuDownBelowTheButton)
{
    TScriptedPopupMenus menus;
    auto* menu = new TPopupMenu(FForm);
    const Integer plainWidth = RectOf(*FOpen).Width();
    FOpen->SetButtonStyle(bsDropDown);
    FOpen->SetDropDownMenu(menu);
    const TRect rect = RectOf(*FOpen);
    // Open is measured before and after the style change, which shows that the arrow part adds
    // exactly 11 pixels.
    ASSERT_EQ(rect.Width(), plainWidth + 11) << "the arrow part widens the button";

    AdvanceClock(1000);
    // A point 4 pixels in from the right edge falls inside the 11-pixel arrow part and not in the
    // button's body.
    ClickAt(*FBar, { rect.Right - 4, rect.Top + 5 });
    ASSERT_EQ(menus.Shown.size(), 1u);
    EXPECT_EQ(menus.Shown[0].Menu, menu);
    // The menu drops at the button's bottom-left corner, given in screen coordinates.
    EXPECT_EQ(menus.Shown[0].Point, FBar->ClientToScreen({ rect.Left, rect.Bottom }));
    EXPECT_TRUE(FLog.empty()) << "the arrow part is no click";
    ClickItem(*FOpen);
    EXPECT_EQ(FLog, (std::vector<std::string> { "Open click" }));

    // While drop-down is disabled, DoDropDown shows no menu. Once the menu is deleted, the button
    // no longer holds it, so the second DoDropDown shows nothing either and the count stays at 1.
    FOpen->SetDropDownEnabled(false);
    ControlOf(*FOpen)->DoDropDown(true);
    FOpen->SetDropDownEnabled(true);
    delete menu;
    EXPECT_EQ(FOpen->GetDropDownMenu(), nullptr) << "a freed menu is forgotten";
    ControlOf(*FOpen)->DoDropDown(true);
    EXPECT_EQ(menus.Shown.size(), 1u);
}

TEST_F(dxBarButtonTest, AChangedItemIsLaidOutAndDrawnAnewOnEveryBar)
{
    // The second bar sits below the first. Adding Save there gives it a second link, and Links(1)
    // belongs to that bar.
    auto* second = Add<TdxBarControl>(Rect(0, 40, 400, 66));
    second->AddItem(FSave);
    ASSERT_EQ(FSave->LinkCount(), 2);
    const Integer before = FBar->ItemRect(*FSave->Links(0)).Width();
    FSave->SetCaption(u"Save everything");
    EXPECT_GT(FBar->ItemRect(*FSave->Links(0)).Width(), before);
    EXPECT_EQ(second->ItemRect(*FSave->Links(1)).Width(), FBar->ItemRect(*FSave->Links(0)).Width());

    // FBar keeps only Open's link, and the second bar, which held only Save, is left with none.
    delete FSave;
    EXPECT_EQ(FBar->ItemLinkCount(), 1) << "a freed item leaves its bars";
    EXPECT_EQ(second->ItemLinkCount(), 0);
}

TEST_F(dxBarButtonTest, AButtonFreedByItsOwnClickLeavesTheBarWhole)
{
    // This handler replaces the one set in SetUp and deletes the very button being clicked. The
    // bar must drop that link and its active control, and must still handle a click on Open
    // afterwards.
    FSave->OnClick = [this](TObject*) { delete FSave; };
    ClickItem(*FSave);
    EXPECT_EQ(FBar->ItemLinkCount(), 1);
    EXPECT_EQ(FBar->ActiveControl(), nullptr);
    ClickItem(*FOpen);
    EXPECT_EQ(FLog, (std::vector<std::string> { "Open click" }));
}

// Records the roles the bar calls on it.
class RecordingControl : public TdxBarButtonControl {
    KELVO_CLASS(RecordingControl, TdxBarButtonControl)
public:
    explicit RecordingControl(TdxBarItemLink& link) : TdxBarButtonControl(link) {}
    // The bar creates the controls itself through the registry, so the log is reached through a
    // static pointer that the test sets before any item is added.
    static std::vector<std::string>* Log;
    void ControlActivate(bool immediately, bool byMouse) override
    {
        Note(std::string("activate") + (immediately ? " at once" : "") + (byMouse ? " by mouse" : ""));
        TdxBarButtonControl::ControlActivate(immediately, byMouse);
    }
    void ControlClick(bool byMouse) override
    {
        Note("click start");
        TdxBarButtonControl::ControlClick(byMouse);
    }
    void ControlUnclick(bool byMouse) override
    {
        Note("click end");
        TdxBarButtonControl::ControlUnclick(byMouse);
    }
    // Asking for double clicks makes a second quick click arrive only as DoDblClick, with no
    // activate, click start or click end, as the expected log shows.
    bool WantsDblClick() const override { return true; }
    void DoDblClick() override { Note("double click"); }

private:
    // Each note is prefixed with the item's caption, so the log tells A and B apart.
    void Note(const std::string& what) const { Log->push_back(StringToUtf8(ItemLink().GetCaption()) + " " + what); }
};
KELVO_DEFINE_CLASS(RecordingControl, TdxBarButtonControl)
std::vector<std::string>* RecordingControl::Log = nullptr;

class RecordedButton : public TdxBarButton {
    KELVO_CLASS(RecordedButton, TdxBarButton)
public:
    explicit RecordedButton(TComponent* owner) : TdxBarButton(owner) {}
};
KELVO_DEFINE_CLASS(RecordedButton, TdxBarButton)

class RecordedSubButton : public RecordedButton {
    KELVO_CLASS(RecordedSubButton, RecordedButton)
public:
    explicit RecordedSubButton(TComponent* owner) : RecordedButton(owner) {}
};
KELVO_DEFINE_CLASS(RecordedSubButton, RecordedButton)

TEST_F(dxBarButtonTest, TheBarCallsTheControlsRolesForPressesDragsAndDoubleClicks)
{
    RecordingControl::Log = &FLog;
    // Only RecordedButton is registered. RecordedSubButton gets RecordingControl through its
    // ancestor, and RecordedButton does not appear in the designer list checked below.
    TdxBarManager::RegisterItem(RecordedButton::ClassInfo(), BarItemControlClass<RecordingControl>(), false);
    auto* first = AddItem<RecordedButton>(u"A");
    auto* second = AddItem<RecordedSubButton>(u"B");
    ASSERT_TRUE(second->Links(0)->Control()->Is<RecordingControl>()) << "a subclass takes its ancestor's control";
    EXPECT_EQ(TdxBarManager::DesignerItemClasses(),
        (std::vector<const TClassInfo*> { &TdxBarButton::ClassInfo(), &TdxBarCombo::ClassInfo() }));

    AdvanceClock(1000);
    Press(*FBar, Centre(RectOf(*first)));
    InjectMouseMove(FBar->ClientToScreen(Centre(RectOf(*second))));
    Application->ProcessMessages();
    Release(*FBar, Centre(RectOf(*second)));
    AdvanceClock(1000);
    ClickAt(*FBar, Centre(RectOf(*second)));
    ClickAt(*FBar, Centre(RectOf(*second)));
    // The order traced here is as follows. The press on A logs activate and click start. The drag
    // onto B activates B at once. The release on B ends the click there, with no OnClick because
    // these buttons have none. After the pause, the first ClickAt is a full activate, start and
    // end, and the second ClickAt is the double click.
    EXPECT_EQ(FLog, (std::vector<std::string> { "A activate by mouse", "A click start", "B activate at once by mouse",
                        "B click end", "B activate by mouse", "B click start", "B click end", "B double click" }));
    // Once the registration is removed, the subclass falls back to the control class registered
    // for TdxBarButton.
    TdxBarManager::UnregisterItem(RecordedButton::ClassInfo());
    EXPECT_EQ(TdxBarManager::ControlClassOf(RecordedSubButton::ClassInfo())->Info, &TdxBarButtonControl::ClassInfo());
}

TEST_F(dxBarButtonTest, ABarWithButtonsAndAnOpenComboLooksRight)
{
    FSave->SetButtonStyle(bsDropDown);
    auto* disabled = AddItem<TdxBarButton>(u"Print");
    disabled->SetEnabled(false);
    auto* combo = AddItem<TdxBarCombo>(u"Zoom");
    for (const char16_t* entry : { u"50 %", u"100 %", u"200 %" }) combo->Items().Add(entry);
    combo->SetItemIndex(1);
    FOpen->SetButtonStyle(bsChecked);
    FOpen->SetDown(true);
    FForm->Repaint();
    Application->ProcessMessages();
    // The combo box gets the focus before it is dropped down. The test then checks only that it is
    // open and that the picture file was written.
    TCustomComboBox& box = As<TdxBarComboControl>(combo->Links(0)->Control())->ComboBox();
    box.SetFocus();
    box.SetDroppedDown(true);
    Application->ProcessMessages();
    EXPECT_TRUE(box.GetDroppedDown());
    EXPECT_TRUE(std::filesystem::exists(WriteFormPng("pack-bar-buttons-combo.png")));
}

} // namespace
