/*
 * Publishes the bound list box's properties on top of the shared choice-box set and registers it
 * together with the combo box. A selection change is passed on and then counted as the user's
 * choice. TakeShownChoice selects the item matching the shown text, but only for fields that store
 * a list position.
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

const TPublishedProperties& TQNDBListBox::ClassProperties()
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

void InitializeQNDBComboBoxUnit()
{
    RegisterClass(TQNDBComboBox::ClassInfo());
    RegisterClass(TQNDBListBox::ClassInfo());
}

void FinalizeQNDBComboBoxUnit()
{
    // Classes are unregistered in the reverse order of registration.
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

void TQNDBListBox::CNCommand(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The notification is handled normally first; SetFieldDataOnSelChange then decides whether the
    // choice is stored at once.
    if (HIWORD(message.WParam) == LBN_SELCHANGE) UserChose(SetFieldDataOnSelChange);
}

void TQNDBListBox::TakeShownChoice()
{
    const TCustomQNField* field = GetField();
    if (!field || !StoresListPosition(*field)) return;
    const Integer index = Items().IndexOf(GetText());
    // A text missing from the list, or one already selected, changes nothing; otherwise the index
    // is set and the change is marked as the user's.
    if (index < 0 || index == GetItemIndex()) return;
    SetItemIndex(index);
    FUserChanged = true;
}
