#include "records/dbcontrols/QNDBRadioGroup.h"

#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundControlState.h"
#include "records/dbcontrols/BoundFieldClass.h"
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
}

void TQNDBRadioGroup::SetItemsFormLookUp(bool value)
{
    if (value == FItemsFormLookUp) return;
    FItemsFormLookUp = value;
    if (value) ItemsFromLookUp();
}

void TQNDBRadioGroup::ItemsFromLookUp()
{
    const TCustomLookUpField* field = GetField();
    const auto* lookUp = field ? dynamic_cast<const TCustomLookUp*>(field->LookUpComponent()) : nullptr;
    if (!lookUp) return;
    TStrings& items = *GetItems();
    items.BeginUpdate();
    items.Clear();
    for (Integer i = 0; i < lookUp->GetCount(); ++i) {
        const TCustomLookUpItem* item = lookUp->GetItem(i);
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
        if (!IsDesigning()) return;
        HelpContext = 0;
        Repaint();
        return;
    }
    // The group limits the value to its buttons; only a user's choice is written
    // back, so a value past the last button survives being shown.
    SetItemIndex(field->GetAsInteger());
    FUserChose = false;
    ApplyFieldProperties();
}

void TQNDBRadioGroup::ApplyFieldProperties()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomLookUpField* field = GetField();
    if (!field) return;
    SetCaption(field->GetCaption());
    ShowFieldState(*this, *field);
    Invalidate();
}

void TQNDBRadioGroup::StoreToField()
{
    TCustomLookUpField* field = GetField();
    if (!FUserChose || !FLink.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        field->SetAsInteger(GetItemIndex());
        FUserChose = false;
    }
    if (FLink.ShowsDefaultOf(field)) ShowFieldValue();
}

void TQNDBRadioGroup::Click()
{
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
    Repaint();
    if (TCustomLookUpField* field = GetField()) field->DoControlExit(this);
}
