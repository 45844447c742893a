/*
 * The bound combo box's published properties and its change handling. ShowFieldValue wraps the
 * shared choice-control refresh and fires the inherited Change only when the shown index or text
 * moved. Change ignores changes made during a bound refresh and otherwise marks the value as the
 * user's. CNCommand passes a selection change to UserChose when SetFieldDataOnSelChange is on.
 */
#include "records/dbcontrols/QNDBComboBox.h"

#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Messages.h"
#include "records/dbcontrols/BoundChoiceBoxProperties.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundControlState.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/fields/CustomQNField.h"
#include "tools/text/TextUtils.h"

const TPublishedProperties& TQNDBComboBox::ClassProperties()
{
    using C = TQNDBComboBox;
    // The table is built once, on the first call, from the shared choice-box table, and the
    // combo's own entries are appended to it.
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

const TMessageMap& TQNDBComboBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBComboBox::CNCommand>(CN_COMMAND),
    } };
    return map;
}

void TQNDBComboBox::ShowFieldValue()
{
    // Index and text are captured before the refresh so that a comparison afterwards can tell
    // whether the display changed; an index that stays at 2 with the same text fires nothing.
    const Integer oldIndex = GetItemIndex();
    const String oldText = GetText();
    TBoundChoiceControl::ShowFieldValue();
    // Whoever watches the combo hears that another value is shown.
    if (GetItemIndex() != oldIndex || GetText() != oldText) inherited::Change();
}

void TQNDBComboBox::Change()
{
    // Edits made while bound controls refresh return here and never reach the inherited Change.
    if (BoundControlsRefreshing()) return;
    FUserChanged = true;
    FDefaultShown = false;
    inherited::Change();
}

void TQNDBComboBox::CNCommand(TMessage& message)
{
    // The inherited handling runs first, so the combo has processed the notification before
    // UserChose(true) runs.
    DispatchInherited(inherited::MessageMap(), message);
    if (HIWORD(message.WParam) == CBN_SELCHANGE && SetFieldDataOnSelChange) UserChose(true);
}
