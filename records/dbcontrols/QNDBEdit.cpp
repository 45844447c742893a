/*
 * Publishes the bound number edit's properties, registers its class and answers the edit's virtual
 * questions from the linked field, falling back to the inherited number edit when no field is
 * bound. SetQNField binds FLink, takes the field's background colour and hint, follows its lookup
 * list and calls ShowFieldValue. ShowFieldValue puts the field's display or raw text into the edit
 * inside a refresh scope. ApplyFieldProperties then copies the field's length, read-only state,
 * colours, alignment and formula mode. FLink's storing state keeps a write-back from being read
 * back into the edit it came from.
 */
#include "records/dbcontrols/QNDBEdit.h"
#include "records/dbcontrols/BoundControlState.h"

#include "platform/ui/ControlProperties.h"
#include "platform/ui/Painting.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/fields/BooleanField.h"
#include "records/fields/FieldAlignment.h"
#include "records/fields/QNFormulaField.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/LookUpControlItems.h"
#include "records/lookups/LookUpProperties.h"
#include "tools/numbers/NoValues.h"
#include "tools/text/TextUtils.h"

#include <algorithm>

namespace {

const TPublishedProperties& QNDBEditProperties()
{
    using E = TQNDBEdit;
    // The lambda runs once, on the first call, and every instance shares the resulting table.
    static const TPublishedProperties properties = [] {
        // The four bound switches, with the defaults given here, are published next to the shared
        // bound-control properties.
        TPublishedProperties all = BoundControlProperties<E>({
            { u"SetFieldDataOnExit", &E::SetFieldDataOnExit, true },
            { u"SetFieldDataOnChange", &E::SetFieldDataOnChange, false },
            { u"FieldAlignment", &E::FieldAlignment, true },
            { u"FieldDisplayStyle", &E::FieldDisplayStyle, true },
        });
        auto& list = all.Properties;
        // These inherited edit properties are published again by name.
        PublishEditProperties(list, { u"Caption", u"Text", u"Color", u"BorderStyle", u"AutoSize" });
        list.push_back(Property(u"PasswordChar", &E::GetPasswordChar, &E::SetPasswordChar).WithDefault(0));
        list.push_back(Property(u"Alignment", &E::GetAlignment, &E::SetAlignment)
                           .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" }).WithDefault(taLeftJustify));
        list.push_back(Property(u"DisplayStyle", &E::GetDisplayStyle, &E::SetDisplayStyle)
                           .WithNames(DisplayStyleNames()).WithDefault(dsCaption));
        list.push_back(EventProperty<E>(u"OnChange", &TCustomEdit::OnChange, &E::OnChangeMethod));
        list.push_back(EventProperty<E>(u"OnClick", &TControl::OnClick, &E::OnClickMethod));
        list.push_back(EventProperty<E>(u"OnAfterExit", &E::OnAfterExit, &E::OnAfterExitMethod));
        list.push_back(EventProperty<E>(u"OnUpClick", &E::OnUpClick, &E::OnUpClickMethod));
        list.push_back(EventProperty<E>(u"OnDownClick", &E::OnDownClick, &E::OnDownClickMethod));
        list.push_back(EventProperty<E>(u"OnAfterUpDownClick", &E::OnAfterUpDownClick, &E::OnAfterUpDownClickMethod));
        // The cast fixes the member pointer to the TGetGlyphEvent type, so TypedEventProperty is
        // built for that event type.
        list.push_back(TypedEventProperty(u"OnGetGlyph", static_cast<TGetGlyphEvent E::*>(&E::OnGetGlyph), &E::OnGetGlyphMethod));
        AddEntryEvents<E>(list);
        AddMouseEvents<E>(list);
        PublishControlProperties(list, { u"OnDragDrop", u"OnDragOver", u"OnEndDrag", u"OnStartDrag" });
        // The field gives them.
        all.Withdrawn = { u"Visible", u"Enabled", u"Hint", u"HelpContext" };
        return all;
    }();
    return properties;
}

} // namespace

// Registers TQNDBEdit as a TQNCustomNumEdit whose published properties come from the table above.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBEdit, TQNCustomNumEdit, QNDBEditProperties)

void InitializeQNDBEditUnit() { RegisterClass(TQNDBEdit::ClassInfo()); }
void FinalizeQNDBEditUnit() { UnRegisterClass(TQNDBEdit::ClassInfo()); }

namespace {

// Returns null when the field is not a formula field.
const TQNFormulaField* AsFormulaField(const TCustomQNField& field)
{
    return dynamic_cast<const TQNFormulaField*>(&field);
}

// Any field that is not a formula field counts as formula mode off.
bool FormulaEnabled(const TCustomQNField& field)
{
    const TQNFormulaField* formula = AsFormulaField(field);
    return formula && formula->GetFormulaEnabled();
}

} // namespace

// The edit's default visibility is false.
TQNDBEdit::TQNDBEdit(TComponent* owner) : TQNCustomNumEdit(owner) { SetDefaultVisible(false); }

// Passing nullptr takes the edit off the followed lookup's client list.
TQNDBEdit::~TQNDBEdit() { SwitchLookUp(*this, FFollowedLookUp, nullptr); }

void TQNDBEdit::SetQNField(TQNField0* value)
{
    // Nothing is refreshed unless Bind returns true.
    if (!FLink.Bind(value)) return;
    if (TCustomQNField* field = GetField()) {
        // clNone means the field sets no background, so the edit keeps its current normal colour.
        if (field->GetBackGroundColor() != clNone) SetNormalColor(field->GetBackGroundColor());
        SetNormalHint(BoundControlHint(field));
    } else {
        // With no field, the normal hint is emptied.
        SetNormalHint({});
    }
    FollowFieldLookUp();
    ShowFieldValue();
}

void TQNDBEdit::FollowFieldLookUp()
{
    TCustomQNField* field = GetField();
    // A lookup component that is not a TCustomLookUp counts as no lookup.
    auto* lookUp = field ? dynamic_cast<TCustomLookUp*>(field->LookUpComponent()) : nullptr;
    // SwitchLookUp runs only when the lookup differs, so following the same list again neither
    // leaves nor rejoins it.
    if (lookUp != FFollowedLookUp) SwitchLookUp(*this, FFollowedLookUp, lookUp);
    // After every call, LookUpList mirrors FFollowedLookUp, null included.
    LookUpList = FFollowedLookUp;
}

void TQNDBEdit::LookUpDestroying(TCustomLookUp* lookUp)
{
    // A lookup the edit no longer follows is ignored.
    if (lookUp != FFollowedLookUp) return;
    FFollowedLookUp = nullptr;
    LookUpList = nullptr;
}

String TQNDBEdit::FieldDisplayText(const TCustomQNField& field) const
{
    // A display text of "abc  " is shown as "abc".
    return TrimRightBlanks(field.LookUpText(field.GetDisplayStyle()));
}

void TQNDBEdit::ShowFieldValue()
{
    // While Change writes the typed text to the field, the refresh this triggers must not replace
    // that text.
    if (FChanging) return;
    const String oldText = GetText();
    {
        // While this scope lives, the TQNDBEdit::Change override returns at once, so the SetText
        // calls below write nothing back.
        const TBoundRefreshScope refreshing;
        // While the link is storing, the field's value is not read back; only TextUpdated runs.
        if (!FLink.Storing()) {
            if (TCustomQNField* field = GetField())
                ShowBoundValue(*field);
            else
                ClearUnbound();
        }
        TextUpdated();
    }
    // As the combos: whoever watches the edit hears that another text is shown;
    // only the write-back waits for the user.
    if (GetText() != oldText) inherited::Change();
}

void TQNDBEdit::ShowBoundValue(TCustomQNField& field)
{
    // A default value shows its display text only while unfocused; focused, the edit stays empty
    // so that PaintPlaceholder draws the default.
    if (field.IsDefaultValue()) {
        SetText(Focused() ? String() : FieldDisplayText(field));
        ValueText.clear();
    } else {
        // A formula field fills ValueText with its formula, and any other field with its raw text.
        if (const TQNFormulaField* formula = AsFormulaField(field))
            formula->GetFormula(ValueText);
        else
            ValueText = field.GetText();
        // In formula mode a focused edit shows the raw text or formula for editing; otherwise it
        // shows the display text.
        SetText(Focused() && FormulaMode ? TrimRightBlanks(ValueText) : FieldDisplayText(field));
    }
    SetCharCase(field.GetCharCase());
    // A refresh ends any edit in progress, so GetValueText reads the field again.
    FEditing = false;
    ApplyFieldProperties();
}

void TQNDBEdit::ClearUnbound()
{
    // At run time an unbound edit is only hidden; only in the designer is it emptied and
    // repainted.
    if (!IsDesigning()) {
        ShowFieldVisible(*this, false);
        return;
    }
    ValueText.clear();
    SetText({});
    HelpContext = 0;
    SetMaxLength(0);
    Repaint();
}

void TQNDBEdit::ApplyFieldProperties()
{
    TCustomQNField* field = GetField();
    // Skipped while the link is storing and while no field is bound.
    if (FLink.Storing() || !field) return;
    const TBoundRefreshScope refreshing;
    FollowFieldLookUp();
    // A field MaxLength of 0 is shown as 32768.
    ShowFieldMaxLength(*this, field->GetMaxLength() == 0 ? 32768 : field->GetMaxLength());
    ShowFieldReadOnly(*this, field->GetReadOnly());
    ShowFieldState(*this, *field);
    // When the default is shown, StoreToField writes nothing until a user change clears this flag.
    FDefaultShown = field->IsDefaultValue();
    RestoreNormalState();
    // Both the display style and the field colours are taken only while FieldDisplayStyle is on.
    if (FieldDisplayStyle) SetDisplayStyle(field->GetDisplayStyle());
    SetNormalColor(field->FieldColor());
    if (FieldDisplayStyle) ShowFieldColors(*this, *field);
    if (FieldAlignment) ShowFieldAlignment(*this, ControlAlignment(field->GetAlignment()));
    FormulaMode = FormulaEnabled(*field);
    // RedrawWindow also invalidates the frame and does not erase the background; it runs only once
    // a window handle exists.
    if (HandleAllocated()) RedrawWindow(GetHandle(), nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_FRAME);
}

String TQNDBEdit::GetErrorMsg() const
{
    const TCustomQNField* field = GetField();
    return field ? field->GetErrorMsg() : inherited::GetErrorMsg();
}

TColor TQNDBEdit::GetErrorColor() const
{
    const TCustomQNField* field = GetField();
    return field ? field->GetErrorColor() : inherited::GetErrorColor();
}

TBtnStyleAll TQNDBEdit::GetBtnStyle() const
{
    const TCustomQNField* field = GetField();
    if (!field) return inherited::GetBtnStyle();
    // A calculated field that is also read-only shows no button, whatever its own button style.
    if (field->GetCalculated() && field->GetReadOnly()) return btnsNo;
    return field->GetBtnStyle();
}

TBooleanTexts TQNDBEdit::GetBooleanTexts() const
{
    const auto* field = dynamic_cast<const TCustomBooleanField*>(GetField());
    if (!field) return inherited::GetBooleanTexts();
    // The texts are ordered false first, then true.
    return { field->FalseText(), field->TrueText() };
}

TLookUpSource* TQNDBEdit::GetLookUp() const
{
    const TCustomQNField* field = GetField();
    // A field without a lookup leaves the inherited lookup in place.
    if (field && field->LookUp()) return field->LookUp();
    return inherited::GetLookUp();
}

Byte TQNDBEdit::GetValueType() const
{
    const TCustomQNField* field = GetField();
    // An unbound edit reports type 0.
    return field ? field->GetDataType() : 0;
}

String TQNDBEdit::GetCaption() const
{
    const TCustomQNField* field = GetField();
    return field ? field->GetCaption() : String();
}

bool TQNDBEdit::IsRequired() const
{
    const TCustomQNField* field = GetField();
    return field && field->GetRequired();
}

Integer TQNDBEdit::GetLookUpId() const
{
    const TCustomQNField* field = GetField();
    // An unbound edit reports -1.
    return field ? field->LookUpItemIndex() : -1;
}

TSetTextMode TQNDBEdit::GetSetTextMode() const
{
    const TCustomQNField* field = GetField();
    return field ? field->SetTextMode : inherited::GetSetTextMode();
}

void TQNDBEdit::SetSetTextMode(TSetTextMode value)
{
    if (TCustomQNField* field = GetField())
        field->SetTextMode = value;
    else
        inherited::SetSetTextMode(value);
}

TReturnStr TQNDBEdit::GetLookUpReturnStr() const
{
    const TCustomQNField* field = GetField();
    return field ? field->LookUpReturnStr : inherited::GetLookUpReturnStr();
}

void TQNDBEdit::ApplyPullDownText(TObject* sender, const String& newText, const String& textPrefix)
{
    inherited::ApplyPullDownText(sender, newText, textPrefix);
    // After the pulled-down text is applied, the field's OnControlEnter runs with this edit, if
    // one is set.
    if (TCustomQNField* field = GetField(); field && field->OnControlEnter) field->OnControlEnter(field, this);
}

String TQNDBEdit::GetValueText() const
{
    const TCustomQNField* field = GetField();
    // While editing, the typed text counts; otherwise the field's lookup text in the edit's
    // display style.
    if (FEditing || !field) return inherited::GetValueText();
    return field->LookUpText(GetDisplayStyle());
}

Double TQNDBEdit::GetValue() const
{
    const Double value = inherited::GetValue();
    const TCustomQNField* field = GetField();
    // The inherited value wins unless it is the no-float marker and a field is bound.
    if (!IsNoFloatValue(value) || !field) return value;
    const Variant fieldValue = field->GetAsVariant();
    // A null or empty field value, or one that fails to convert below, leaves the marker as the
    // result.
    if (VarIsNull(fieldValue) || VarIsEmpty(fieldValue)) return value;
    try {
        return fieldValue.AsDouble();
    } catch (const Exception&) {
        return value;
    }
}

Double TQNDBEdit::GetMinValue() const
{
    const TCustomQNField* field = GetField();
    return field ? field->GetMinValue() : inherited::GetMinValue();
}

Double TQNDBEdit::GetMaxValue() const
{
    const TCustomQNField* field = GetField();
    return field ? field->GetMaxValue() : inherited::GetMaxValue();
}

Byte TQNDBEdit::GetDisplayLength() const
{
    const TCustomQNField* field = GetField();
    if (!field) return inherited::GetDisplayLength();
    // A field display length of 300 becomes 255, and -1 becomes 0.
    return static_cast<Byte>(std::clamp(field->GetDisplayLength(), 0, 255));
}

Byte TQNDBEdit::GetDecimals() const
{
    const TCustomQNField* field = GetField();
    return field ? field->GetDecimals() : inherited::GetDecimals();
}

Double TQNDBEdit::GetIncrement() const
{
    const TCustomQNField* field = GetField();
    return field ? field->GetIncrement() : inherited::GetIncrement();
}

bool TQNDBEdit::CheckTextEx(bool showMessage, Integer msgId)
{
    // A required field uses the required-text check instead of the inherited one.
    return IsRequired() ? CheckRequiredTextEx(showMessage, msgId) : inherited::CheckTextEx(showMessage, msgId);
}

bool TQNDBEdit::CheckText(bool showMessage)
{
    return IsRequired() ? CheckRequiredText(showMessage) : inherited::CheckText(showMessage);
}
