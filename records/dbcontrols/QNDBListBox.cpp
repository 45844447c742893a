#include "records/dbcontrols/QNDBComboBox.h"

#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Messages.h"
#include "records/dbcontrols/BoundChoiceBoxProperties.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/fields/CustomQNField.h"
#include "tools/text/TextUtils.h"

namespace {

const TPublishedProperties& QNDBListBoxProperties()
{
    using C = TQNDBListBox;
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundChoiceBoxProperties<C>();
        auto& list = all.Properties;
        list.push_back(Property(u"Sorted", &C::GetSorted, &C::SetSorted).WithDefault(0));
        list.push_back(Property(u"Style", &C::GetStyle, &C::SetStyle)
                           .WithNames({ u"lbStandard", u"lbOwnerDrawFixed", u"lbOwnerDrawVariable" })
                           .WithDefault(lbStandard));
        AddListBoxProperties<C>(list);
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBListBox, TQNCustomListBox, QNDBListBoxProperties)

void InitializeQNDBComboBoxUnit()
{
    RegisterClass(TQNDBComboBox::ClassInfo());
    RegisterClass(TQNDBListBox::ClassInfo());
}

void FinalizeQNDBComboBoxUnit()
{
    UnRegisterClass(TQNDBListBox::ClassInfo());
    UnRegisterClass(TQNDBComboBox::ClassInfo());
}

const TMessageMap& TQNDBListBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBListBox::CNCommand>(CN_COMMAND),
    } };
    return map;
}

void TQNDBListBox::SetQNField(TQNField0* value)
{
    if (!FLink.Bind(value)) return;
    ShowBoundHint(*this, GetField());
    ShowFieldValue();
}

void TQNDBListBox::ShowFieldValue()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomQNField* field = GetField();
    if (!field) {
        if (!IsDesigning()) {
            SetVisible(false);
            return;
        }
        SetText({});
        HelpContext = 0;
        Repaint();
        return;
    }
    if (StoresListPosition(*field)) {
        ShowListPosition(*this, *field, nullptr, Items().Count());
    } else {
        SetText(TrimRightBlanks(field->GetDisplayText()));
    }
    FUserChanged = false;
    ApplyFieldProperties();
}

void TQNDBListBox::ApplyFieldProperties()
{
    const TCustomQNField* field = GetField();
    if (!FLink.MayRefresh() || !field) return;
    const TBoundRefreshScope refreshing;
    HelpContext = field->HelpContext;
    SetVisible(IsDesigning() || FieldShowsControls(*field));
    SetEnabled(field->GetEnabled());
    if (field->GetBackGroundColor() != clNone) ShowFieldColor(*this, field->GetBackGroundColor());
    Invalidate();
}

void TQNDBListBox::StoreToField()
{
    TCustomQNField* field = GetField();
    if (!FLink.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        const Integer index = GetItemIndex();
        if (!StoresListPosition(*field) && index >= 0)
            field->SetText(Items().Strings(index));
        else
            StoreListPosition(*field, nullptr, index);
        FUserChanged = false;
    }
    if (field->IsDefaultValue()) ShowFieldValue();
}

void TQNDBListBox::CNCommand(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    if (HIWORD(message.WParam) != LBN_SELCHANGE) return;
    FUserChanged = true;
    if (SetFieldDataOnSelChange) StoreToField();
}

void TQNDBListBox::DoEnter()
{
    inherited::DoEnter();
    if (TCustomQNField* field = GetField()) field->DoControlEnter(this);
}

void TQNDBListBox::DoExit()
{
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) {
        inherited::DoExit();
        return;
    }
    // Tabbing through writes nothing: only a choice of the user goes back.
    if (FUserChanged && SetFieldDataOnExit) StoreToField();
    inherited::DoExit();
    if (TCustomQNField* field = GetField()) field->DoControlExit(this);
}
