/*
 * Publishes and implements the radio group bound to a lookup field. Its buttons are its own items
 * or, with ItemsFormLookUp set, one per entry of the field's lookup list, each written as caption
 * and hint joined by "|". ShowFieldValue checks the button that the field's value names and clears
 * FUserChose; Click sets that flag, and StoreToField writes the checked position back only while
 * it is set, on a click or on exit as the options choose. The field hears of each enter and exit.
 */
#include "records/dbcontrols/QNDBRadioGroup.h"

#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundControlState.h"
#include "records/dbcontrols/BoundFieldClass.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUpField.h"

namespace {

const TPublishedProperties& QNDBRadioGroupProperties()
{
    using T = TQNDBRadioGroup;
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundControlProperties<T>({
            { u"SetFieldDataOnExit", &T::SetFieldDataOnExit, true },
            { u"SetFieldDataOnClick", &T::SetFieldDataOnClick, true },
        });
        // ItemsFormLookUp is published with 0 as its default.
        all.Properties.push_back(Property(u"ItemsFormLookUp", &T::GetItemsFormLookUp, &T::SetItemsFormLookUp).WithDefault(0));
        all.Properties.push_back(EventProperty<T>(u"OnClick", &TControl::OnClick, &T::OnClickMethod));
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBRadioGroup, TCustomQNRadioGroup, QNDBRadioGroupProperties)

void InitializeQNDBRadioGroupUnit() { RegisterClass(TQNDBRadioGroup::ClassInfo()); }
void FinalizeQNDBRadioGroupUnit() { UnRegisterClass(TQNDBRadioGroup::ClassInfo()); }

TCustomLookUpField* TQNDBRadioGroup::GetField() const { return dynamic_cast<TCustomLookUpField*>(FLink.QNField()); }

void TQNDBRadioGroup::SetQNField(TQNField0* value)
{
    BindFieldOfClass<TCustomLookUpField>(*this, FLink, value, NotLookUpFieldText);
    // A form read with the option on and no items binds the field only after
    // the option was set: the buttons are made now.
    if (FItemsFormLookUp && GetField() && ItemCount() == 0) ItemsFromLookUp();
}

const TCustomLookUp* TQNDBRadioGroup::FieldLookUp() const
{
    const TCustomLookUpField* field = GetField();
    // An unbound group, or one whose field is no lookup field, has no lookup list.
    return field ? FieldLookUpList(*field) : nullptr;
}

void TQNDBRadioGroup::SetItemsFormLookUp(bool value)
{
    if (value == FItemsFormLookUp) return;
    FItemsFormLookUp = value;
    // Turning the option off leaves the buttons already made from the lookup in place.
    if (value) ItemsFromLookUp();
}

void TQNDBRadioGroup::ItemsFromLookUp()
{
    const TCustomLookUp* lookUp = FieldLookUp();
    // Without a lookup list the existing buttons are left untouched.
    if (!lookUp) return;
    TStrings& items = *GetItems();
    // BeginUpdate and EndUpdate let the group rebuild its buttons once rather than after each Add.
    items.BeginUpdate();
    items.Clear();
    for (Integer i = 0; i < lookUp->GetCount(); ++i) {
        const TCustomLookUpItem* item = lookUp->GetItem(i);
        // For example, an entry with caption "Yes" and hint "Agreed" becomes the item
        // "Yes|Agreed".
        items.Add(item->GetCaption() + u"|" + item->GetHint());
    }
    items.EndUpdate();
    // The value may name one of the new buttons.
    ShowFieldValue();
}

void TQNDBRadioGroup::ShowFieldValue()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomLookUpField* field = GetField();
    if (!field) {
        // Unbound at run time the group is left as it is; only the designer resets the help
        // context and repaints.
        if (!IsDesigning()) return;
        HelpContext = 0;
        Repaint();
        return;
    }
    // The value names a button by the field's ValueMode, as in the list
    // controls; a value of no button checks none. Only a user's choice is
    // written back, so such a value survives being shown.
    SetItemIndex(ListPositionOfValue(*field, FieldLookUp(), ItemCount()));
    FUserChose = false;
    ApplyFieldProperties();
}

void TQNDBRadioGroup::ApplyFieldProperties()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomLookUpField* field = GetField();
    if (!field) return;
    ShowFieldCaption(*this, field->GetCaption());
    ShowFieldState(*this, *field);
    Invalidate();
}

void TQNDBRadioGroup::StoreToField()
{
    TCustomLookUpField* field = GetField();
    // Only a choice the user made since the last refresh is written back.
    if (!FUserChose || !FLink.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        StoreListPosition(*field, FieldLookUp(), GetItemIndex());
        FUserChose = false;
    }
    if (FLink.ShowsDefaultOf(field)) ShowFieldValue();
}

void TQNDBRadioGroup::Click()
{
    // The flag is set before the inherited Click, so a write-back started during OnClick already
    // counts the choice.
    FUserChose = true;
    inherited::Click();
    if (SetFieldDataOnClick) StoreToField();
}

void TQNDBRadioGroup::DoEnter()
{
    inherited::DoEnter();
    if (TCustomLookUpField* field = GetField()) field->DoControlEnter(this);
}

void TQNDBRadioGroup::DoExit()
{
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) {
        inherited::DoExit();
        return;
    }
    if (SetFieldDataOnExit) StoreToField();
    inherited::DoExit();
    // Repaints after the exit, before the field hears of it.
    Repaint();
    // The field hears of the exit only after any write-back has run.
    if (TCustomLookUpField* field = GetField()) field->DoControlExit(this);
}
