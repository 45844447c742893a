/*
 * Turns each line of a group box's Items into one child control and lays those controls out in
 * columns. This is shared by a group of check boxes, whose state is a 64-bit mask, and a radio
 * group, whose state is one item index. A change to Items made outside form loading calls Rebuild.
 * Rebuild adds or frees controls to match the line count, applies each line's caption, enabled
 * flag and hint, and lets the subclass set state through ItemRebuilt and RebuildDone before
 * arranging. Items send their clicks and keys back to their group and leave its list when
 * destroyed.
 */
#include "controls/checks/GroupBtn.h"

#include "controls/base/ControlConventions.h"
#include "controls/checks/GroupItems.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/DeferWindowPos.h"
#include "platform/ui/Deliveries.h"
#include "platform/ui/StyleFlags.h"
#include "tools/intset/IntSetBits.h"

#include <algorithm>

namespace {

// The field-bound groups publish these; the groups carry them so that every
// descendant streams them alike.
const TPublishedProperties& ItemGroupProperties()
{
    using T = TCustomQNItemGroup;
    // Columns defaults to MinGroupColumns, so a group with one column does not stream the value.
    static const TPublishedProperties properties { {
        Property(u"Columns", &T::GetColumns, &T::SetColumns).WithDefault(MinGroupColumns),
        ObjectProperty(u"Items", &T::GetItems),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& CheckBoxGroupProperties()
{
    static const TPublishedProperties properties { {
        Property(u"ItemIndex", &TCustomQNCheckBoxGroup::ItemIndex).WithDefault(-1),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& RadioGroupProperties()
{
    static const TPublishedProperties properties { {
        Property(u"ItemIndex", &TCustomQNRadioGroup::GetItemIndex, &TCustomQNRadioGroup::SetItemIndex).WithDefault(-1),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNItemGroup, TCustomGroupBox, ItemGroupProperties)

TCustomQNItemGroup::TCustomQNItemGroup(TComponent* owner)
    : TCustomGroupBox(owner), FItems(std::make_unique<TStringList>())
{
    SetControlStyle({ csSetCaption, csDoubleClicks });
    // Changes made while the form is loading are ignored here; Loaded then rebuilds once.
    FItems->OnChange = [this](TObject*) {
        if (!Reading()) ItemsChanged();
    };
}

TCustomQNItemGroup::~TCustomQNItemGroup()
{
    // Each freed item removes itself from FItemControls, so the loop in RemoveAllItems ends. The
    // subclass destructors already emptied the list while the group was still its full type, so
    // here the list is normally empty.
    RemoveAllItems();
    // After this the string list holds no callback into the group while the FItems member is being
    // destroyed.
    FItems->OnChange = nullptr;
}

const TMessageMap& TCustomQNItemGroup::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomQNItemGroup::CMEnabledChanged>(CM_ENABLEDCHANGED),
        On<&TCustomQNItemGroup::CMArrange>(WM_SIZE),
        On<&TCustomQNItemGroup::CMArrange>(CM_FONTCHANGED),
    } };
    return map;
}

void TCustomQNItemGroup::SetColumns(Integer value)
{
    // The value is clamped before comparing: SetColumns(0) stores 1, SetColumns(20) stores 16, and
    // an unchanged result does not re-lay out.
    value = std::clamp(value, MinGroupColumns, MaxGroupColumns);
    if (value == FColumns) return;
    FColumns = value;
    ColumnsChanged();
}

Integer TCustomQNItemGroup::IndexOfItem(const TWinControl* item) const
{
    const auto found = std::find(FItemControls.begin(), FItemControls.end(), item);
    // Returns -1 for a control that is not, or is no longer, in the list.
    return found == FItemControls.end() ? -1 : static_cast<Integer>(found - FItemControls.begin());
}

void TCustomQNItemGroup::ItemKeyPress(WideChar& key)
{
    KeyPress(key);
    // The group's own key handling runs first. When CanModify is false, Backspace and space are
    // then replaced by 0, so later handling sees no key.
    if ((key == u'\b' || key == u' ') && !CanModify()) key = 0;
}

void TCustomQNItemGroup::ForgetItem(const TWinControl* item)
{
    // Removing a control that is absent does nothing, so an item that already left before Release
    // may call this again from its destructor.
    std::erase(FItemControls, item);
}

void TCustomQNItemGroup::Loaded()
{
    inherited::Loaded();
    // Items changes during reading were skipped, so one rebuild here builds the controls.
    Rebuild();
}

namespace {

// An item whose own message is being handled (a click whose handler changed the
// items) leaves the group at once and is freed once that message is done.
void FreeGroupItem(TCustomQNItemGroup& group, TWinControl* item)
{
    // While the group is being destroyed, or when the item has no message in progress, the item is
    // deleted at once and its destructor removes it from the list. Otherwise it leaves the list
    // now and Release frees it later.
    if (group.ComponentState().Contains(TComponentStateFlag::csDestroying) || OpenDeliveries(*item) == 0) {
        delete item;
        return;
    }
    group.ForgetItem(item);
    item->Release();
}

} // namespace

// Each pass frees or releases the last control, and that control leaves the list either way, so
// the list shrinks by one each pass.
void TCustomQNItemGroup::RemoveAllItems()
{
    while (!FItemControls.empty()) FreeGroupItem(*this, FItemControls.back());
}

void TCustomQNItemGroup::Rebuild()
{
    // A nested Rebuild, for example from a handler run during ItemRebuilt, raises the counter. If
    // this pass took 5 and a nested one took 6 and finished, this pass sees 6 and stops, so stale
    // lines are not applied.
    const unsigned rebuild = ++FRebuilds;
    // Controls are added or freed at the end to match the lines: 3 controls and 5 lines add two, 5
    // controls and 2 lines free the last three.
    const Integer lines = FItems->Count();
    while (ItemCount() < lines) AddItem(CreateItem());
    while (ItemCount() > lines) FreeGroupItem(*this, FItemControls.back());
    for (Integer i = 0; i < lines; ++i) {
        const TGroupItemText text = ParseGroupItem(FItems->Strings(i));
        TWinControl& item = *FItemControls[static_cast<std::size_t>(i)];
        item.SetCaption(text.Caption);
        item.SetEnabled(text.Enabled);
        item.Hint = text.Hint;
        // The subclass sets the item's checked state here, which may run handlers that change
        // Items.
        ItemRebuilt(i, item);
        if (rebuild != FRebuilds) return;
    }
    // RebuildDone and the layout run only if no nested rebuild replaced this one.
    RebuildDone();
    if (rebuild != FRebuilds) return;
    ArrangeItems();
}

void TCustomQNItemGroup::ArrangeItems()
{
    // With no items there is nothing to place. While loading, the controls are laid out after
    // Loaded.
    if (FItemControls.empty() || Reading()) return;
    TCanvas measure;
    measure.Font().Assign(&GetFont());
    // Row height comes from the height of "0" in the group's font, measured on a separate canvas.
    std::vector<TRect> places = GroupItemRects(ItemCount(), FColumns, GetWidth(), GetHeight(), measure.TextHeight(u"0"));
    for (std::size_t i = 0; i < places.size(); ++i) {
        TWinControl& item = *FItemControls[i];
        item.SetBiDiMode(GetBiDiMode());
        if (!item.UseRightToLeftAlignment()) continue;
        // A right-to-left item stands at the mirror place of its column.
        TRect& place = places[i];
        // Example: ClientWidth 200, Left 8, Width 95 gives a new Left of 200 - 8 - 95 = 97.
        place = Bounds(ClientWidth() - place.Left - place.Width(), place.Top, place.Width(), place.Height());
    }
    PlaceItems(places);
}

void TCustomQNItemGroup::PlaceItems(const std::vector<TRect>& places)
{
    for (std::size_t i = 0; i < places.size(); ++i) {
        FItemControls[i]->SetBoundsRect(places[i]);
        // Items are created hidden and are first shown here, once they have a place.
        FItemControls[i]->SetVisible(true);
    }
}

void TCustomQNItemGroup::CMEnabledChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // After the inherited handling, every item takes the group's enabled state, which overrides
    // the per-line enabled flag until the next rebuild.
    for (TWinControl* item : FItemControls) item->SetEnabled(GetEnabled());
}

void TCustomQNItemGroup::CMArrange(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // A resize or font change recomputes the places from the new size and text height.
    ArrangeItems();
}

// --- the check-box group

namespace {

// The mask operations take a bit number of one byte; from 64 on they do nothing.
Byte MaskBit(Integer index) { return static_cast<Byte>(std::min(index, 255)); }

} // namespace

KELVO_DEFINE_CLASS(TGroupCheckBox, TQNExtCheckBox)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNCheckBoxGroup, TCustomQNItemGroup, CheckBoxGroupProperties)

TGroupCheckBox::TGroupCheckBox(TCustomQNCheckBoxGroup* group) : TQNExtCheckBox(group), FGroup(group)
{
    // The box stays hidden until PlaceItems gives it a place.
    SetVisible(false);
    SetParent(group);
    SetEnabled(group->GetEnabled());
    IncludeControlStyle(*this, { csDoubleClicks });
    // The box's OnClick goes to the group, which updates its mask and fires its own Click.
    OnClick = [group, this](TObject*) { group->ItemClicked(*this); };
}

TGroupCheckBox::~TGroupCheckBox() { FGroup->ForgetItem(this); }

void TGroupCheckBox::Click()
{
    // When the group refuses changes, the box only takes the focus and its state stays the same.
    if (FGroup->CanModify()) return inherited::Click();
    if (CanFocus()) SetFocus();
}

void TGroupCheckBox::KeyDown(Word& key, TShiftState shift)
{
    // F1 is checked before the inherited handler, which may change the key. The group does not
    // receive a help key.
    const bool help = key == VK_F1;
    inherited::KeyDown(key, shift);
    if (!help) FGroup->ItemKeyDown(key, shift);
}

void TGroupCheckBox::KeyPress(WideChar& key)
{
    inherited::KeyPress(key);
    FGroup->ItemKeyPress(key);
}

TCustomQNCheckBoxGroup::TCustomQNCheckBoxGroup(TComponent* owner) : TCustomQNItemGroup(owner) {}

// Items are freed here while the group is still a check-box group, before the base destructor
// runs.
TCustomQNCheckBoxGroup::~TCustomQNCheckBoxGroup() { RemoveAllItems(); }

void TCustomQNCheckBoxGroup::SetCheckedMask(Int64 value)
{
    if (value == FCheckedMask) return;
    FCheckedMask = value;
    // A new mask reaches the boxes through a full rebuild.
    Rebuild();
}

TWinControl* TCustomQNCheckBoxGroup::CreateItem() { return new TGroupCheckBox(this); }

void TCustomQNCheckBoxGroup::ItemRebuilt(Integer index, TWinControl& item)
{
    auto& box = static_cast<TGroupCheckBox&>(item);
    // A box is checked only when its bit is set and it is enabled, so a disabled line shows
    // unchecked while the mask keeps its bit. Example: mask 5 (binary 101) checks items 0 and 2.
    box.SetChecked(IsBitSet64(MaskBit(index), static_cast<UInt64>(FCheckedMask)) && box.GetEnabled());
}

void TCustomQNCheckBoxGroup::ItemClicked(TGroupCheckBox& item)
{
    ItemIndex = IndexOfItem(&item);
    auto mask = static_cast<UInt64>(FCheckedMask);
    if (item.GetChecked())
        SetBit64(mask, MaskBit(ItemIndex));
    else
        ClearBit64(mask, MaskBit(ItemIndex));
    // The mask is written directly, not through SetCheckedMask, so a click does not start a
    // rebuild.
    FCheckedMask = static_cast<Int64>(mask);
    // The group's OnClick sees the mask and ItemIndex already updated.
    Click();
}

// --- the radio group

KELVO_DEFINE_CLASS(TGroupButton, TRadioButton)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNRadioGroup, TCustomQNItemGroup, RadioGroupProperties)

TGroupButton::TGroupButton(TCustomQNRadioGroup* group) : TRadioButton(group), FGroup(group)
{
    SetVisible(false);
    SetParent(group);
    SetEnabled(group->GetEnabled());
    // The button does not take its ShowHint from the group.
    SetParentShowHint(false);
    OnClick = [group, this](TObject*) { group->ButtonClicked(*this); };
}

TGroupButton::~TGroupButton() { FGroup->ForgetItem(this); }

const TMessageMap& TGroupButton::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TGroupButton::GroupCommand>(CN_COMMAND),
    } };
    return map;
}

void TGroupButton::GroupCommand(TMessage& message)
{
    const Word code = HIWORD(message.WParam);
    // Only click and double-click notifications are handled, and not while one is already being
    // handled. Nothing happens when the group refuses changes, so the button's check does not
    // move.
    if (FInClick || (code != BN_CLICKED && code != BN_DOUBLECLICKED) || !FGroup->CanModify()) return;
    FInClick = true;
    try {
        CNCommand(message);
    } catch (const Exception& error) {
        // An Exception from the click handling goes to the application instead of leaving the
        // message handler, and the guard is cleared after it.
        if (Application) Application->HandleException(this, error);
    }
    FInClick = false;
}

void TGroupButton::KeyDown(Word& key, TShiftState shift)
{
    // A key that TakeHelpKey claims reaches neither the button nor the group.
    if (TakeHelpKey(*this, key)) return;
    inherited::KeyDown(key, shift);
    FGroup->ItemKeyDown(key, shift);
}

void TGroupButton::KeyPress(WideChar& key)
{
    inherited::KeyPress(key);
    FGroup->ItemKeyPress(key);
}

TCustomQNRadioGroup::TCustomQNRadioGroup(TComponent* owner) : TCustomQNItemGroup(owner) {}

TCustomQNRadioGroup::~TCustomQNRadioGroup() { RemoveAllItems(); }

void TCustomQNRadioGroup::SetItemIndex(Integer value)
{
    // While loading, the buttons may not exist yet, so the index is only stored and RebuildDone
    // applies it.
    if (Reading()) {
        FItemIndex = value;
        return;
    }
    // Example: with 3 buttons, 7 becomes 2 and -5 becomes -1. With no buttons every value becomes
    // -1.
    value = std::clamp(value, -1, ItemCount() - 1);
    if (value == FItemIndex) return;
    if (FItemIndex >= 0 && FItemIndex < ItemCount()) SetButtonChecked(*Button(FItemIndex), false);
    FItemIndex = value;
    if (FItemIndex >= 0) SetButtonChecked(*Button(FItemIndex), true);
}

void TCustomQNRadioGroup::SetButtonChecked(TGroupButton& button, bool checked)
{
    // ButtonClicked sees FUpdating and ignores the click this check change may cause, so ItemIndex
    // is not overwritten and no OnClick fires.
    FUpdating = true;
    button.SetChecked(checked);
    FUpdating = false;
}

// The buttons are not written to the form; they are rebuilt from Items.
void TCustomQNRadioGroup::GetChildren(const TGetChildProc&, TComponent*) {}

void TCustomQNRadioGroup::Loaded()
{
    inherited::Loaded();
    // After the inherited Loaded has rebuilt the buttons, they are laid out once more.
    ArrangeItems();
}

void TCustomQNRadioGroup::ItemsChanged()
{
    // An index past the new lines moves to the last line: index 4 with 3 lines becomes 2, and with
    // no lines it becomes -1.
    if (FItemIndex >= GetItems()->Count()) FItemIndex = GetItems()->Count() - 1;
    inherited::ItemsChanged();
}

void TCustomQNRadioGroup::ColumnsChanged()
{
    inherited::ColumnsChanged();
    Invalidate();
}

TWinControl* TCustomQNRadioGroup::CreateItem() { return new TGroupButton(this); }

void TCustomQNRadioGroup::ItemRebuilt(Integer, TWinControl& item)
{
    // A disabled line's button is unchecked even if it is the chosen one. ItemIndex is kept.
    if (!item.GetEnabled()) SetButtonChecked(static_cast<TGroupButton&>(item), false);
}

void TCustomQNRadioGroup::RebuildDone()
{
    // The chosen button is checked only after all lines are applied, and only if it exists and is
    // enabled.
    if (FItemIndex >= 0 && FItemIndex < ItemCount() && Button(FItemIndex)->GetEnabled())
        SetButtonChecked(*Button(FItemIndex), true);
    Invalidate();
}

void TCustomQNRadioGroup::PlaceItems(const std::vector<TRect>& places)
{
    // Buttons that have window handles are moved together in one deferred batch. Buttons without a
    // handle just take their bounds.
    HDWP batch = BeginDeferWindowPos(ItemCount());
    for (std::size_t i = 0; i < places.size(); ++i) {
        TGroupButton& button = *Button(static_cast<Integer>(i));
        const TRect& place = places[i];
        if (button.HandleAllocated())
            batch = DeferWindowPos(batch, button.GetHandle(), 0, place.Left, place.Top, place.Width(), place.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
        else
            button.SetBoundsRect(place);
        button.SetVisible(true);
    }
    EndDeferWindowPos(batch);
}

// The change notification carries the group itself in LParam.
void TCustomQNRadioGroup::Changed() { Perform(CM_CHANGED, 0, reinterpret_cast<LPARAM>(this)); }

void TCustomQNRadioGroup::ButtonClicked(TGroupButton& button)
{
    if (FUpdating) return;
    // The index comes from the button's position in the list. Changed goes out before the group's
    // OnClick.
    FItemIndex = IndexOfItem(&button);
    Changed();
    Click();
}

// --- unit

namespace {

// Both group classes are registered and unregistered by name from this table.
const TClassInfo* const kGroupClasses[] = { &TCustomQNCheckBoxGroup::ClassInfo(), &TCustomQNRadioGroup::ClassInfo() };

} // namespace

void InitializeGroupBtnUnit()
{
    for (const TClassInfo* info : kGroupClasses) RegisterClass(*info);
}

void FinalizeGroupBtnUnit()
{
    for (const TClassInfo* info : kGroupClasses) UnRegisterClass(*info);
}
