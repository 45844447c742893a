#include "records/dbcontrols/QNDBLookUpComboBox.h"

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

TCustomLookUp* FieldLookUp(const TCustomQNField& field)
{
    return dynamic_cast<TCustomLookUp*>(field.LookUpComponent());
}

} // namespace

namespace {

const TPublishedProperties& QNDBLookUpComboBoxProperties()
{
    static const TPublishedProperties properties = BoundControlProperties<TQNDBLookUpComboBox>({
        { u"SetFieldDataOnExit", &TQNDBLookUpComboBox::SetFieldDataOnExit, true },
        { u"SetFieldDataOnSelChange", &TQNDBLookUpComboBox::SetFieldDataOnSelChange, true },
        { u"FieldAlignment", &TQNDBLookUpComboBox::FieldAlignment, true },
        { u"FieldDisplayStyle", &TQNDBLookUpComboBox::FieldDisplayStyle, true },
    });
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBLookUpComboBox, TLookUpComboBox0, QNDBLookUpComboBoxProperties)

const TMessageMap& TQNDBLookUpComboBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBLookUpComboBox::CNCommand>(CN_COMMAND),
    } };
    return map;
}

TQNDBLookUpComboBox::TQNDBLookUpComboBox(TComponent* owner) : TLookUpComboBox0(owner) { SetVisible(false); }

void TQNDBLookUpComboBox::SetQNField(TQNField0* value)
{
    if (!FLink.Bind(value)) return;
    ShowBoundHint(*this, GetField());
    ShowFieldValue();
}

String TQNDBLookUpComboBox::EntryString(Integer index) const
{
    const TCustomQNField* field = GetField();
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
    Items().Clear();
    for (Integer i = 0; i < GetItemCount(); ++i) Items().Add(EntryString(i));
    if (GetAddEditItem()) Items().Add(LoadStr(MsgEditEntry));
    SetItemIndex(Items().IndexOf(oldText));
    SetText(oldText);
}

String TQNDBLookUpComboBox::GetItemText(Integer index, bool forEdit) const
{
    const TCustomQNField* field = GetField();
    if (forEdit && field) return field->GetDisplayText();
    return inherited::GetItemText(index, forEdit);
}

TBitmap* TQNDBLookUpComboBox::GetItemGlyph(Integer index) const
{
    TBitmap* glyph = inherited::GetItemGlyph(index);
    const TCustomQNField* field = GetField();
    if (field && (!glyph || field->OnGetGlyph)) return field->GetGlyph();
    return glyph;
}

void TQNDBLookUpComboBox::ShowFieldValue()
{
    const Integer oldIndex = GetItemIndex();
    if (!FLink.MayRefresh()) return;
    {
        const TBoundRefreshScope refreshing;
        if (TCustomQNField* field = GetField()) {
            ShowBoundValue(*field);
        } else if (IsDesigning()) {
            SetText({});
            SetItemIndex(-1);
            HelpContext = 0;
            SetMaxLength(0);
            Repaint();
        } else {
            SetVisible(false);
        }
    }
    if (GetVisible() && GetItemIndex() != oldIndex) Change();
}

void TQNDBLookUpComboBox::ShowBoundValue(TCustomQNField& field)
{
    SetLookUp(FieldLookUp(field));
    if (StoresListPosition(field)) {
        const TCustomLookUp* lookUp = GetLookUp();
        ShowListPosition(*this, field, lookUp, lookUp ? lookUp->GetCount() : Items().Count());
    } else {
        const String shown = field.GetDisplayText();
        SetItemIndex(Items().IndexOf(shown));
        SetText(shown);
    }
    FUserChanged = false;
    ApplyFieldProperties();
}

void TQNDBLookUpComboBox::ApplyFieldProperties()
{
    const TCustomQNField* field = GetField();
    if (!FLink.MayRefresh() || !field) return;
    const TBoundRefreshScope refreshing;
    HelpContext = field->HelpContext;
    SetMaxLength(field->GetMaxLength() == 0 ? 32768 : field->GetMaxLength());
    SetVisible(IsDesigning() || FieldShowsControls(*field));
    if (GetReadOnly() != field->GetReadOnly()) SetReadOnly(field->GetReadOnly());
    SetEnabled(field->GetEnabled() && !field->GetReadOnly());
    FDefaultShown = field->IsDefaultValue();
    if (FieldDisplayStyle) SetDisplayStyle(field->GetDisplayStyle());
    if (FieldAlignment) SetAlignment(ControlAlignment(field->GetAlignment()));
    if (FieldDisplayStyle) ShowFieldColors(*this, *field);
    Invalidate();
}

void TQNDBLookUpComboBox::StoreToField()
{
    TCustomQNField* field = GetField();
    if (FDefaultShown || !FLink.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        if (StoresListPosition(*field))
            StoreListPosition(*field, GetLookUp(), GetItemIndex());
        else
            field->SetText(GetText());
        FUserChanged = false;
    }
    if (FLink.ShowsDefaultOf(field)) ShowFieldValue();
}

void TQNDBLookUpComboBox::SelectShownText()
{
    const TCustomQNField* field = GetField();
    if (field && StoresListPosition(*field)) SetItemIndex(Items().IndexOf(GetText()));
}

bool TQNDBLookUpComboBox::EditEntryChosen() const
{
    return GetAddEditItem() && GetItemIndex() == Items().Count() - 1;
}

void TQNDBLookUpComboBox::Change()
{
    if (BoundControlsRefreshing()) return;
    inherited::Change();
    const TCustomQNField* field = GetField();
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
    if (field && LookUpDropDown &&
        field->PullDown(this, GetText(), GetLeft(), GetTop(), GetWidth(), GetHeight(), pick))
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
        PostMessage(GetHandle(), WM_CANCELMODE);
        return;
    }
    // The edit entry opens the editing and writes nothing.
    if (code == CBN_SELCHANGE && SetFieldDataOnSelChange && !IsDesigning() && !EditEntryChosen()) {
        SelectShownText();
        FDefaultShown = false;
        FUserChanged = true;
        StoreToField();
    }
    DispatchInherited(inherited::MessageMap(), message);
}

void TQNDBLookUpComboBox::DoEnter()
{
    inherited::DoEnter();
    EnterShowingFieldColors(*this, GetField());
}

void TQNDBLookUpComboBox::DoExit()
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
