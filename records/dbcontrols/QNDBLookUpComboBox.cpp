/*
 * Shows a field's lookup list in a combo box and writes the chosen entry back to the field.
 * UpdateItems rebuilds the items from the lookup, in the form set by the field's return kind, plus
 * an optional edit entry, and keeps the current choice. ShowBoundValue selects by list position or
 * by display text. CNCommand swaps in the field's own pull-down when the field offers one and
 * sends selection changes to UserChose, except for the edit entry.
 */
#include "records/dbcontrols/QNDBLookUpComboBox.h"
#include "records/dbcontrols/BoundControlState.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/IntConversions.h"
#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundListValue.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/FieldAlignment.h"
#include "records/lookups/CustomLookUp.h"
#include "tools/text/TextUtils.h"

namespace {

// "Edytuj"
constexpr Integer MsgEditEntry = 3495;

} // namespace

const TPublishedProperties& TQNDBLookUpComboBox::ClassProperties()
{
    static const TPublishedProperties properties = BoundControlProperties<TQNDBLookUpComboBox>({
        { u"SetFieldDataOnExit", &TQNDBLookUpComboBox::SetFieldDataOnExit, true },
        { u"SetFieldDataOnSelChange", &TQNDBLookUpComboBox::SetFieldDataOnSelChange, true },
        { u"FieldAlignment", &TQNDBLookUpComboBox::FieldAlignment, true },
        { u"FieldDisplayStyle", &TQNDBLookUpComboBox::FieldDisplayStyle, true },
    });
    return properties;
}

const TMessageMap& TQNDBLookUpComboBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBLookUpComboBox::CNCommand>(CN_COMMAND),
    } };
    return map;
}

TQNDBLookUpComboBox::TQNDBLookUpComboBox(TComponent* owner) : TBoundChoiceControl(owner) { SetDefaultVisible(false); }

String TQNDBLookUpComboBox::EntryString(Integer index) const
{
    const TCustomQNField* field = GetField();
    // An unbound combo lists captions.
    switch (field ? field->LookUpReturnStr : rsCaption) {
    case rsHint: return GetItemHint(index);
    case rsId: return IntToStr(GetItemId(index));
    case rsIdStr: return GetItemIdStr(index);
    case rsCaption:
    case rsNo: break;
    }
    return GetItemCaption(index);
}

void TQNDBLookUpComboBox::UpdateItems()
{
    const String oldText = GetText();
    // The followed position is taken before the items are cleared, so the choice can be restored
    // after the rebuild.
    const Integer followed = ShownItems.PositionNow(GetItemIndex(), *this);
    Items().Clear();
    for (Integer i = 0; i < GetItemCount(); ++i) Items().Add(EntryString(i));
    // The edit entry is always added last, which is what EditEntryChosen checks.
    if (GetAddEditItem()) Items().Add(LoadStr(MsgEditEntry));
    ShownItems.Remember(*this);
    // Choice picks the new index from the followed position and the old text, and the old text is
    // then put back.
    SetItemIndex(TShownLookUpItems::Choice(Items(), followed, oldText));
    SetText(oldText);
}

String TQNDBLookUpComboBox::GetItemText(Integer index, bool forEdit) const
{
    const TCustomQNField* field = GetField();
    // The edit part shows the field's display text instead of the item's.
    if (forEdit && field) return field->GetDisplayText();
    return inherited::GetItemText(index, forEdit);
}

TBitmap* TQNDBLookUpComboBox::GetItemGlyph(Integer index) const
{
    TBitmap* glyph = inherited::GetItemGlyph(index);
    const TCustomQNField* field = GetField();
    // The field's glyph replaces a missing item glyph, and replaces any glyph when the field has
    // OnGetGlyph.
    if (field && (!glyph || field->OnGetGlyph)) return field->GetGlyph();
    return glyph;
}

void TQNDBLookUpComboBox::ShowFieldValue()
{
    const Integer oldIndex = GetItemIndex();
    TBoundChoiceControl::ShowFieldValue();
    // Only a visible combo whose index moved during the refresh announces a change.
    if (GetVisible() && GetItemIndex() != oldIndex) Change();
}

void TQNDBLookUpComboBox::ClearForDesigner()
{
    SetText({});
    SetItemIndex(-1);
}

void TQNDBLookUpComboBox::ShowBoundValue(TCustomQNField& field)
{
    SetLookUp(FieldLookUpList(field));
    // A field that stores a list position is shown by index, within the lookup's count or else the
    // item count; any other field by its display text.
    if (StoresListPosition(field)) {
        const TCustomLookUp* lookUp = GetLookUp();
        ShowListPosition(*this, field, lookUp, lookUp ? lookUp->GetCount() : Items().Count());
    } else {
        ShowText(field.GetDisplayText());
    }
}

void TQNDBLookUpComboBox::ShowFieldLook(const TCustomQNField& field)
{
    // A read-only combo is disabled and draws its items as enabled.
    if (GetReadOnly() != field.GetReadOnly()) ShowFieldReadOnly(*this, field.GetReadOnly());
    // The combo is enabled only when the field is enabled and not read-only.
    ShowFieldEnabled(*this, field.GetEnabled() && !field.GetReadOnly());
    ShowFieldDisplayStyle(*this, field);
}

bool TQNDBLookUpComboBox::EditEntryChosen() const
{
    // With five lookup items plus the edit entry, index 5 is the edit entry.
    return GetAddEditItem() && GetItemIndex() == Items().Count() - 1;
}

void TQNDBLookUpComboBox::Change()
{
    if (BoundControlsRefreshing()) return;
    inherited::Change();
    const TCustomQNField* field = GetField();
    // A field holding its default value clears LastText.
    if (field && field->IsDefaultValue()) LastText.clear();
    if (field && FieldDisplayStyle) ShowFieldColors(*this, *field);
    Invalidate();
}

void TQNDBLookUpComboBox::DropDown()
{
    TCustomQNField* field = GetField();
    const TSetTextEvent pick = [this](TObject* sender, const String& newText, const String& textPrefix) {
        ApplyLookUpText(sender, newText, textPrefix);
    };
    // The field's handlers place their pop-ups on the screen, as for every bound control.
    const TPoint origin = ClientToScreen({ 0, 0 });
    // The field's pull-down opens at the combo's screen position and size, and its pick goes
    // through ApplyLookUpText; when it declines, the combo's own list opens.
    if (field && LookUpDropDown && field->PullDown(this, GetText(), origin.X, origin.Y, GetWidth(), GetHeight(), pick))
        return;
    inherited::DropDown();
}

void TQNDBLookUpComboBox::CNCommand(TMessage& message)
{
    const Word code = HIWORD(message.WParam);
    TCustomQNField* field = GetField();
    if (code == CBN_DROPDOWN && LookUpDropDown && field && field->CanPullDown()) {
        // The field's pull-down stands in for the combo's own list.
        DropDown();
        // WM_CANCELMODE is posted to close the combo's own list, and the drop-down message is not
        // passed on.
        PostMessage(GetHandle(), WM_CANCELMODE);
        return;
    }
    // The edit entry opens the editing and writes nothing; without
    // SetFieldDataOnSelChange the choice goes back on exit.
    if (code == CBN_SELCHANGE && !IsDesigning() && !EditEntryChosen()) UserChose(SetFieldDataOnSelChange);
    // Every other notification, the selection change included, still reaches the inherited
    // handler.
    DispatchInherited(inherited::MessageMap(), message);
}
