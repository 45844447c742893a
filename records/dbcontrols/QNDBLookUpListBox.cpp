/*
 * Publishes the bound lookup list box's properties, makes both lookup controls creatable by name,
 * and runs the list box's traffic with its field. ShowFieldValue takes the field's lookup
 * component and selects an entry, by list position or by the field's text, and then
 * ApplyFieldProperties takes the field's help context, visibility, enabled state and look. A
 * selection change seen through CN_COMMAND sets FUserChanged, and StoreToField writes the choice
 * back on that change or on exit, clearing the flag. The link's MayRefresh and MayStore checks,
 * with their scopes, gate each direction.
 */
#include "records/dbcontrols/QNDBLookUpComboBox.h"

#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Messages.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/FieldAlignment.h"
#include "records/lookups/CustomLookUp.h"

namespace {

const TPublishedProperties& QNDBLookUpListBoxProperties()
{
    // Built once on first call; the four options join the bound-control properties, each with true
    // as its default.
    static const TPublishedProperties properties = BoundControlProperties<TQNDBLookUpListBox>({
        { u"SetFieldDataOnExit", &TQNDBLookUpListBox::SetFieldDataOnExit, true },
        { u"SetFieldDataOnSelChange", &TQNDBLookUpListBox::SetFieldDataOnSelChange, true },
        { u"FieldAlignment", &TQNDBLookUpListBox::FieldAlignment, true },
        { u"FieldDisplayStyle", &TQNDBLookUpListBox::FieldDisplayStyle, true },
    });
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBLookUpListBox, TLookUpListBox0, QNDBLookUpListBoxProperties)

void InitializeQNDBLookUpComboBoxUnit()
{
    RegisterClass(TQNDBLookUpComboBox::ClassInfo());
    RegisterClass(TQNDBLookUpListBox::ClassInfo());
}

// Unregisters in the reverse order of registration.
void FinalizeQNDBLookUpComboBoxUnit()
{
    UnRegisterClass(TQNDBLookUpListBox::ClassInfo());
    UnRegisterClass(TQNDBLookUpComboBox::ClassInfo());
}

const TMessageMap& TQNDBLookUpListBox::MessageMap()
{
    // Chains to the inherited map so messages not listed here still reach the base list box.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBLookUpListBox::CNCommand>(CN_COMMAND),
    } };
    return map;
}

void TQNDBLookUpListBox::SetQNField(TQNField0* value)
{
    // Only when Bind succeeds are the hint and the value shown.
    if (!FLink.Bind(value)) return;
    ShowBoundHint(*this, GetField());
    ShowFieldValue();
}

void TQNDBLookUpListBox::ShowFieldValue()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    TCustomQNField* field = GetField();
    // Unbound at run time the list box hides; in the designer it is cleared instead, so it stays
    // visible to be placed.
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
    // The cast gives null when the field's lookup component is no TCustomLookUp; the position
    // count then falls back to the list's own items.
    SetLookUp(dynamic_cast<TCustomLookUp*>(field->LookUpComponent()));
    if (StoresListPosition(*field)) {
        const TCustomLookUp* lookUp = GetLookUp();
        ShowListPosition(*this, *field, lookUp, lookUp ? lookUp->GetCount() : Items().Count());
    } else {
        const String text = field->GetText();
        // Text that is not in the list gives IndexOf -1, which selects nothing, but the text is
        // still put up.
        SetItemIndex(Items().IndexOf(text));
        SetText(text);
    }
    // A refresh is no choice of the user, so a later exit does not write this value back.
    FUserChanged = false;
    ApplyFieldProperties();
}

void TQNDBLookUpListBox::ApplyFieldProperties()
{
    const TCustomQNField* field = GetField();
    if (!FLink.MayRefresh() || !field) return;
    const TBoundRefreshScope refreshing;
    HelpContext = field->HelpContext;
    // In the designer the control stays visible whatever the field says.
    SetVisible(IsDesigning() || FieldShowsControls(*field));
    SetEnabled(field->GetEnabled());
    if (FieldDisplayStyle) SetDisplayStyle(field->GetDisplayStyle());
    if (FieldAlignment) SetAlignment(ControlAlignment(field->GetAlignment()));
    if (FieldDisplayStyle) ShowFieldColors(*this, *field);
    Invalidate();
}

void TQNDBLookUpListBox::StoreToField()
{
    TCustomQNField* field = GetField();
    if (!FLink.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        const Integer index = GetItemIndex();
        if (!StoresListPosition(*field))
            field->SetText(index >= 0 ? Items().Strings(index) : String());
        else
            StoreListPosition(*field, GetLookUp(), index);
        FUserChanged = false;
    }
    // When the link reports that the field now shows its default, the control is refreshed to show
    // that.
    if (FLink.ShowsDefaultOf(field)) ShowFieldValue();
}

void TQNDBLookUpListBox::CNCommand(TMessage& message)
{
    // The base list box handles the command first; only a selection change outside the designer
    // counts as a user choice.
    DispatchInherited(inherited::MessageMap(), message);
    if (HIWORD(message.WParam) != LBN_SELCHANGE || IsDesigning()) return;
    FUserChanged = true;
    if (SetFieldDataOnSelChange) StoreToField();
}

void TQNDBLookUpListBox::DoEnter()
{
    inherited::DoEnter();
    EnterShowingFieldColors(*this, GetField());
}

void TQNDBLookUpListBox::DoExit()
{
    // While the control is being destroyed nothing is written back or recoloured.
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) {
        inherited::DoExit();
        return;
    }
    if (GetItemIndex() >= 0) SetText(Items().Strings(GetItemIndex()));
    // Tabbing through writes nothing: only a choice of the user goes back.
    if (FUserChanged && SetFieldDataOnExit) StoreToField();
    inherited::DoExit();
    LeaveShowingFieldColors(*this, GetField(), false);
}
