#include "records/dbcontrols/QNDBLookUpComboBox.h"

#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Messages.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/FieldAlignment.h"
#include "records/lookups/CustomLookUp.h"

const TPublishedProperties& TQNDBLookUpListBox::ClassProperties()
{
    static const TPublishedProperties properties = BoundControlProperties<TQNDBLookUpListBox>({
        { u"SetFieldDataOnExit", &TQNDBLookUpListBox::SetFieldDataOnExit, true },
        { u"SetFieldDataOnSelChange", &TQNDBLookUpListBox::SetFieldDataOnSelChange, true },
        { u"FieldAlignment", &TQNDBLookUpListBox::FieldAlignment, true },
        { u"FieldDisplayStyle", &TQNDBLookUpListBox::FieldDisplayStyle, true },
    });
    return properties;
}

void InitializeQNDBLookUpComboBoxUnit()
{
    RegisterClass(TQNDBLookUpComboBox::ClassInfo());
    RegisterClass(TQNDBLookUpListBox::ClassInfo());
}

void FinalizeQNDBLookUpComboBoxUnit()
{
    UnRegisterClass(TQNDBLookUpListBox::ClassInfo());
    UnRegisterClass(TQNDBLookUpComboBox::ClassInfo());
}

const TMessageMap& TQNDBLookUpListBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBLookUpListBox::CNCommand>(CN_COMMAND),
    } };
    return map;
}

void TQNDBLookUpListBox::ShowBoundValue(TCustomQNField& field)
{
    SetLookUp(FieldLookUpList(field));
    if (StoresListPosition(field)) {
        const TCustomLookUp* lookUp = GetLookUp();
        ShowListPosition(*this, field, lookUp, lookUp ? lookUp->GetCount() : Items().Count());
    } else {
        const String text = field.GetText();
        SetItemIndex(Items().IndexOf(text));
        SetText(text);
    }
}

void TQNDBLookUpListBox::TakeShownChoice()
{
    if (GetItemIndex() >= 0) SetText(Items().Strings(GetItemIndex()));
}

void TQNDBLookUpListBox::CNCommand(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    if (HIWORD(message.WParam) == LBN_SELCHANGE && !IsDesigning()) UserChose(SetFieldDataOnSelChange);
}
