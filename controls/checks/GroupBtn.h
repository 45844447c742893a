#pragma once

#include "controls/checks/QNCheckBox.h"
#include "platform/classes/Strings.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/GroupBoxes.h"

#include <memory>
#include <vector>

// What the check-box and radio groups share: one item control a line of Items
// ("caption|hint", "%-" before the caption for a disabled item), laid out in
// Columns below the caption. The item controls are owned by the group.
class TCustomQNItemGroup : public TCustomGroupBox {
    KELVO_CLASS(TCustomQNItemGroup, TCustomGroupBox)
    KELVO_MESSAGE_MAP()

    explicit TCustomQNItemGroup(TComponent* owner);
    ~TCustomQNItemGroup() override;

    TStrings* GetItems() const { return FItems.get(); }
    // Copies the lines.
    void SetItems(const TStrings* value) { FItems->Assign(value); }
    // 1 .. 16.
    Integer GetColumns() const { return FColumns; }
    void SetColumns(Integer value);

    Integer ItemCount() const { return static_cast<Integer>(FItemControls.size()); }
    TWinControl* ItemControl(Integer index) const { return FItemControls.at(static_cast<std::size_t>(index)); }
    Integer IndexOfItem(const TWinControl* item) const;

    // The items ask it before a click or a Backspace or space key may change them.
    virtual bool CanModify() { return true; }

    // An item's keys, after the item handled them.
    void ItemKeyDown(Word& key, TShiftState shift) { KeyDown(key, shift); }
    void ItemKeyPress(WideChar& key);
    // An item going away leaves the list.
    void ForgetItem(const TWinControl* item);

protected:
    // While the group is read from a form resource nothing is rebuilt.
    bool Reading() const { return IsLoading(); }
    void Loaded() override;

    // Items changed (not while reading).
    virtual void ItemsChanged() { Rebuild(); }
    // Columns changed: the items move.
    virtual void ColumnsChanged() { ArrangeItems(); }
    // Makes one item control per line, each with its text, then lays them out.
    void Rebuild();
    virtual TWinControl* CreateItem() = 0;
    // Item Index took the text of its line; a group sets its state.
    virtual void ItemRebuilt(Integer index, TWinControl& item) = 0;
    virtual void RebuildDone() {}
    void ArrangeItems();
    // Moves the items to their places.
    virtual void PlaceItems(const std::vector<TRect>& places);
    void RemoveAllItems();
    void AddItem(TWinControl* item) { FItemControls.push_back(item); }

private:
    void CMEnabledChanged(TMessage& message);
    void CMArrange(TMessage& message);

    std::vector<TWinControl*> FItemControls;
    std::unique_ptr<TStringList> FItems;
    // Counts rebuilds: an item's click handler that changed Items has rebuilt
    // the group anew, and the rebuild it interrupted stops.
    unsigned FRebuilds { 0 };
    Integer FColumns { 1 };
};

class TCustomQNCheckBoxGroup;

// An item of the check-box group: an owner-drawn check box that the group's
// CanModify guards.
class TGroupCheckBox : public TQNExtCheckBox {
    KELVO_CLASS(TGroupCheckBox, TQNExtCheckBox)

    explicit TGroupCheckBox(TCustomQNCheckBoxGroup* group);
    ~TGroupCheckBox() override;

protected:
    // Nothing changes while the group's CanModify is False; the box only takes the focus.
    void Click() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;

private:
    TCustomQNCheckBoxGroup* FGroup;
};

// A group of owner-drawn check boxes whose state is a 64-bit mask: bit i set,
// item i checked.
class TCustomQNCheckBoxGroup : public TCustomQNItemGroup {
    KELVO_CLASS(TCustomQNCheckBoxGroup, TCustomQNItemGroup)

    explicit TCustomQNCheckBoxGroup(TComponent* owner);
    ~TCustomQNCheckBoxGroup() override;

    Int64 GetCheckedMask() const { return FCheckedMask; }
    // A new value is stored and pushed to the items.
    void SetCheckedMask(Int64 value);
    // The item clicked last; -1 at creation.
    Integer ItemIndex { -1 };

    TGroupCheckBox* Item(Integer index) const { return static_cast<TGroupCheckBox*>(ItemControl(index)); }

protected:
    TWinControl* CreateItem() override;
    void ItemRebuilt(Integer index, TWinControl& item) override;

private:
    friend class TGroupCheckBox;
    // Every change of an item's Checked: the mask follows, then OnClick.
    void ItemClicked(TGroupCheckBox& item);

    Int64 FCheckedMask { 0 };
};

class TCustomQNRadioGroup;

// An item of the radio group: a radio button whose clicks reach it only while
// the group's CanModify is True.
class TGroupButton : public TRadioButton {
    KELVO_CLASS(TGroupButton, TRadioButton)
    KELVO_MESSAGE_MAP()

    explicit TGroupButton(TCustomQNRadioGroup* group);
    ~TGroupButton() override;

protected:
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;

private:
    void GroupCommand(TMessage& message);

    TCustomQNRadioGroup* FGroup;
    bool FInClick { false };
};

// A group of radio buttons whose state is the index of the chosen one.
class TCustomQNRadioGroup : public TCustomQNItemGroup {
    KELVO_CLASS(TCustomQNRadioGroup, TCustomQNItemGroup)

    explicit TCustomQNRadioGroup(TComponent* owner);
    ~TCustomQNRadioGroup() override;

    Integer GetItemIndex() const { return FItemIndex; }
    // -1 .. item count - 1; while reading only stored.
    void SetItemIndex(Integer value);

    TGroupButton* Button(Integer index) const { return static_cast<TGroupButton*>(ItemControl(index)); }
    // The children are the group's own: nothing is mirrored and the buttons are not
    // written to the form.
    void FlipChildren(bool) {}
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

protected:
    void Loaded() override;
    void ItemsChanged() override;
    void ColumnsChanged() override;
    TWinControl* CreateItem() override;
    void ItemRebuilt(Integer index, TWinControl& item) override;
    void RebuildDone() override;
    void PlaceItems(const std::vector<TRect>& places) override;
    // The group's change notification: CM_CHANGED to itself.
    virtual void Changed();

private:
    friend class TGroupButton;
    void ButtonClicked(TGroupButton& button);
    // Checks or unchecks a button without treating it as a click.
    void SetButtonChecked(TGroupButton& button, bool checked);

    Integer FItemIndex { -1 };
    bool FUpdating { false };
};

// The groups' classes become known by name.
void InitializeGroupBtnUnit();
void FinalizeGroupBtnUnit();
