#include "records/dbcontrols/QNDBComboBox.h"

#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Messages.h"
#include "records/dbcontrols/BoundChoiceBoxProperties.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/fields/CustomQNField.h"
#include "tools/text/TextUtils.h"

namespace {

const TPublishedProperties& QNDBComboBoxProperties()
{
    using C = TQNDBComboBox;
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundChoiceBoxProperties<C>();
        auto& list = all.Properties;
        list.push_back(Property(u"Style", &C::GetStyle, &C::SetStyle)
                           .WithNames({ u"csDropDown", u"csSimple", u"csDropDownList", u"csOwnerDrawFixed",
                               u"csOwnerDrawVariable" })
                           .WithDefault(csDropDown));
        list.push_back(Property(u"Sorted", &C::GetSorted, &C::SetSorted).WithDefault(0));
        list.push_back(Property(u"DropDownCount", &C::GetDropDownCount, &C::SetDropDownCount).WithDefault(8));
        list.push_back(Property(u"ItemHeight", &C::GetItemHeight, &C::SetItemHeight));
        list.push_back(Property(u"Text", &TControl::GetText, &TControl::SetText));
        list.push_back(EventProperty<C>(u"OnChange", &TCustomComboBox::OnChange, &C::OnChangeMethod));
        list.push_back(EventProperty<C>(u"OnDropDown", &TCustomComboBox::OnDropDown, &C::OnDropDownMethod));
        list.push_back(TypedEventProperty(u"OnDrawItem", static_cast<TDrawItemEvent C::*>(&TCustomComboBox::OnDrawItem), &C::OnDrawItemMethod));
        list.push_back(TypedEventProperty(u"OnMeasureItem", static_cast<TMeasureItemEvent C::*>(&TCustomComboBox::OnMeasureItem), &C::OnMeasureItemMethod));
        AddUsualComboBoxProperties<C>(list);
        // The framework combo's own two.
        list.push_back(Property(u"ReadOnly", &C::GetReadOnly, &C::SetReadOnly));
        list.push_back(Property(u"BorderStyle", &C::GetBorderStyle, &C::SetBorderStyle)
                           .WithNames({ u"bsNone", u"bsSingle", u"bsFlat" })
                           .WithDefault(static_cast<Int64>(TQNBorderStyle::bsSingle)));
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBComboBox, TQNCustomComboBox, QNDBComboBoxProperties)

const TMessageMap& TQNDBComboBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBComboBox::CNCommand>(CN_COMMAND),
    } };
    return map;
}

void TQNDBComboBox::SetQNField(TQNField0* value)
{
    if (!FLink.Bind(value)) return;
    ShowBoundHint(*this, GetField());
    ShowFieldValue();
}

void TQNDBComboBox::ShowFieldValue()
{
    const Integer oldIndex = GetItemIndex();
    const String oldText = GetText();
    if (!FLink.MayRefresh()) return;
    {
        const TBoundRefreshScope refreshing;
        if (const TCustomQNField* field = GetField()) {
            ShowBoundValue(*field);
        } else if (IsDesigning()) {
            SetText({});
            HelpContext = 0;
            SetMaxLength(0);
            Repaint();
        } else {
            SetVisible(false);
        }
    }
    // Whoever watches the combo hears that another value is shown.
    if (GetItemIndex() != oldIndex || GetText() != oldText) inherited::Change();
}

void TQNDBComboBox::ShowBoundValue(const TCustomQNField& field)
{
    if (StoresListPosition(field)) {
        ShowListPosition(*this, field, nullptr, Items().Count());
    } else {
        SetText(TrimRightBlanks(field.GetDisplayText()));
    }
    FUserChanged = false;
    ApplyFieldProperties();
}

void TQNDBComboBox::ApplyFieldProperties()
{
    const TCustomQNField* field = GetField();
    if (!FLink.MayRefresh() || !field) return;
    const TBoundRefreshScope refreshing;
    HelpContext = field->HelpContext;
    SetMaxLength(field->GetMaxLength() == 0 ? 32768 : field->GetMaxLength());
    SetVisible(IsDesigning() || FieldShowsControls(*field));
    SetEnabled(field->GetEnabled());
    FDefaultShown = field->IsDefaultValue();
    if (field->GetBackGroundColor() != clNone) ShowFieldColor(*this, field->GetBackGroundColor());
    Invalidate();
}

void TQNDBComboBox::StoreToField()
{
    TCustomQNField* field = GetField();
    if (FDefaultShown || !FLink.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        if (StoresListPosition(*field))
            StoreListPosition(*field, nullptr, GetItemIndex());
        else
            field->SetText(GetText());
        FUserChanged = false;
    }
    if (field->IsDefaultValue()) ShowFieldValue();
}

void TQNDBComboBox::SelectShownText()
{
    const TCustomQNField* field = GetField();
    if (field && StoresListPosition(*field)) SetItemIndex(Items().IndexOf(GetText()));
}

void TQNDBComboBox::Change()
{
    if (BoundControlsRefreshing()) return;
    FUserChanged = true;
    FDefaultShown = false;
    inherited::Change();
}

void TQNDBComboBox::CNCommand(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    if (HIWORD(message.WParam) != CBN_SELCHANGE || !SetFieldDataOnSelChange) return;
    SelectShownText();
    FDefaultShown = false;
    FUserChanged = true;
    StoreToField();
}

void TQNDBComboBox::DoEnter()
{
    inherited::DoEnter();
    EnterShowingFieldColors(*this, GetField());
}

void TQNDBComboBox::DoExit()
{
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) {
        inherited::DoExit();
        return;
    }
    // Tabbing through writes nothing: only a choice of the user goes back.
    if (FUserChanged) {
        SelectShownText();
        if (SetFieldDataOnExit) StoreToField();
    }
    inherited::DoExit();
    LeaveShowingFieldColors(*this, GetField(), true);
}
