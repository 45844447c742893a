/*
 * Copies settings and event handlers from a field's source field into the field. The option sets
 * choose what is copied: a table of property copies, a table of event copies, the help handler,
 * and published properties looked up by name. Changing the source or either option set reruns the
 * whole copy. IsInherited tells getters whether to read a value through the source instead.
 */
#include "records/fields/CustomQNField.h"

#include "platform/classes/PublishedProperties.h"

#include <initializer_list>

namespace {

using TInheritedEventCopy = void (*)(TCustomQNField& field, const TCustomQNField& source);

// A handler goes over with the name of the root method it was bound to.
template <auto Handler, auto MethodName>
void CopyInheritedEvent(TCustomQNField& field, const TCustomQNField& source)
{
    field.*Handler = source.*Handler;
    field.*MethodName = source.*MethodName;
}

// Pairs an event option with the function that copies that event's handler.
struct TInheritedEvent {
    TInherEventOption Option;
    TInheritedEventCopy Copy;
};

// The handlers an option selects, in the order they are copied.
const TInheritedEvent kInheritedEvents[] = {
    { io_OnChange, &CopyInheritedEvent<&TCustomQNField::OnChange, &TCustomQNField::OnChangeMethod> },
    { io_OnCheckText, &CopyInheritedEvent<&TCustomQNField::OnCheckText, &TCustomQNField::OnCheckTextMethod> },
    { io_OnGetText, &CopyInheritedEvent<&TCustomQNField::OnGetText, &TCustomQNField::OnGetTextMethod> },
    { io_OnSetText, &CopyInheritedEvent<&TCustomQNField::OnSetText, &TCustomQNField::OnSetTextMethod> },
    { io_OnGetValueFromFormula,
      &CopyInheritedEvent<&TCustomQNField::OnGetValueFromFormula, &TCustomQNField::OnGetValueFromFormulaMethod> },
    { io_OnPullDown, &CopyInheritedEvent<&TCustomQNField::OnPullDown, &TCustomQNField::OnPullDownMethod> },
    { io_OnGetTabCellStyle,
      &CopyInheritedEvent<&TCustomQNField::OnGetTabCellStyle, &TCustomQNField::OnGetTabCellStyleMethod> },
    { io_OnGetGlyph, &CopyInheritedEvent<&TCustomQNField::OnGetGlyph, &TCustomQNField::OnGetGlyphMethod> },
};

// Copies one published property when both fields publish it; a value the field
// does not take is dropped and the next copy goes on.
void CopyInheritedPropertyByName(TCustomQNField& field, const TCustomQNField& source, StringView name)
{
    // Both sides are checked, so a property that only the source's class publishes is skipped
    // rather than raising.
    if (!IsPublishedProp(source, name) || !IsPublishedProp(field, name)) return;
    try {
        SetPropValue(field, name, GetPropValue(source, name));
    } catch (const Exception&) {
    }
}

// Properties that only some field classes publish, copied by name in this order.
// "DeafultValueProperty" and "Multyline" are spelled as those classes publish them.
void CopyInheritedPropertiesByName(TCustomQNField& field, const TCustomQNField& source)
{
    // NumericInherOptions is a bit mask, from bit 0 for DisplayScale up to bit 4 for NumFp; a mask
    // of 6 copies Increment and MaxValue only.
    const TInherOptions options = field.InherOptions();
    const Byte numeric = field.NumericInherOptions;
    // copyOption copies every listed name when its option is set; copyNumeric copies a single name
    // when its bit is set.
    const auto copyOption = [&](TInherOption option, std::initializer_list<const char16_t*> names) {
        if (!options.Contains(option)) return;
        for (const char16_t* name : names) CopyInheritedPropertyByName(field, source, name);
    };
    const auto copyNumeric = [&](Byte bit, const char16_t* name) {
        if ((numeric & (1u << bit)) != 0) CopyInheritedPropertyByName(field, source, name);
    };
    // ValueProperty and its default value travel together under one option.
    copyOption(io_ValueProperty, { u"ValueProperty", u"DeafultValueProperty" });
    copyNumeric(0, u"DisplayScale");
    copyOption(io_FormulaProperty, { u"FormulaProperty" });
    copyOption(io_FormulaEnabled, { u"FormulaEnabled" });
    copyOption(io_MultyLine, { u"Multyline" });
    copyNumeric(1, u"Increment");
    copyNumeric(2, u"MaxValue");
    copyNumeric(3, u"MinValue");
    copyNumeric(4, u"NumFp");
}

} // namespace

// The properties an option selects, in the order they are copied. Most go through
// the field's own setter so that its refresh runs; the rest are copied as stored.
void TCustomQNField::CopyInheritedProperties(const TCustomQNField& source)
{
    using F = TCustomQNField;
    using TPropertyCopy = void (*)(F& field, const F& source);
    struct TInheritedProperty {
        TInherOption Option;
        TPropertyCopy Copy;
    };

    // Static, so the table is built once; the loop below walks it in order.
    static const TInheritedProperty kInheritedProperties[] = {
        { io_LookUpReturnStr, [](F& f, const F& s) { f.LookUpReturnStr = s.LookUpReturnStr; } },
        { io_Caption, [](F& f, const F& s) { f.SetCaption(s.GetCaption()); } },
        { io_TabCaption, [](F& f, const F& s) { f.SetTabCaption(s.GetTabCaption()); } },
        // Its setter only sets the option bit.
        { io_TabEditStretch,
          [](F& f, const F& s) { f.SetOptionBit(foTabEditStretch, s.GetOptionBit(foTabEditStretch)); } },
        { io_Hint, [](F& f, const F& s) { f.FHint = s.FHint; } },
        { io_Units, [](F& f, const F& s) { f.SetUnits(s.GetUnits()); } },
        { io_Enabled, [](F& f, const F& s) { f.SetEnabled(s.GetEnabled()); } },
        { io_Visible, [](F& f, const F& s) { f.SetVisible(s.GetVisible()); } },
        { io_Required, [](F& f, const F& s) { f.SetRequired(s.GetRequired()); } },
        { io_Calculated, [](F& f, const F& s) { f.SetCalculated(s.GetCalculated()); } },
        { io_SetTextMode, [](F& f, const F& s) { f.SetTextMode = s.SetTextMode; } },
        { io_ErrorMsg, [](F& f, const F& s) { f.SetErrorMsg(s.GetErrorMsg()); } },
        { io_SampleText, [](F& f, const F& s) { f.SampleText = s.SampleText; } },
        { io_ErrorColor, [](F& f, const F& s) { f.SetErrorColor(s.GetErrorColor()); } },
        { io_BackGroundColor, [](F& f, const F& s) { f.SetBackGroundColor(s.GetBackGroundColor()); } },
        { io_FontColor, [](F& f, const F& s) { f.SetFontColor(s.GetFontColor()); } },
        { io_BtnStyle, [](F& f, const F& s) { f.SetBtnStyle(s.GetBtnStyle()); } },
        { io_HelpContext, [](F& f, const F& s) { f.HelpContext = s.HelpContext; } },
        { io_Alignment, [](F& f, const F& s) { f.SetAlignment(s.GetAlignment()); } },
        { io_MaxLength, [](F& f, const F& s) { f.SetMaxLength(s.GetMaxLength()); } },
        { io_CharCase, [](F& f, const F& s) { f.SetCharCase(s.GetCharCase()); } },
        { io_DisplayLength, [](F& f, const F& s) { f.SetDisplayLength(s.GetDisplayLength()); } },
        { io_TabDisplayLength, [](F& f, const F& s) { f.SetTabDisplayLength(s.GetTabDisplayLength()); } },
        { io_DisplayStyle, [](F& f, const F& s) { f.SetDisplayStyle(s.GetDisplayStyle()); } },
        { io_StoreEnabled, [](F& f, const F& s) { f.SetStoreEnabled(s.GetStoreEnabled()); } },
        { io_LookUp, [](F& f, const F& s) { f.SetLookUp(s.LookUpComponent()); } },
    };
    // Each entry runs only if its option is in FInherOptions, so an empty option set copies
    // nothing; the hint entry copies the stored FHint, not the result of GetHint.
    for (const TInheritedProperty& property : kInheritedProperties)
        if (FInherOptions.Contains(property.Option)) property.Copy(*this, source);
}

void TCustomQNField::InheritFromSource()
{
    TCustomQNField* source = FSourceField;
    // With no source, or with the field as its own source, nothing is copied and the values copied
    // earlier stay.
    if (!source || source == this) return;
    // The setters called below see fsInheriting set for the whole copy.
    SetStateBit(fsInheriting, true);
    // Cleared also when a setter fails half way.
    struct TClearInheriting {
        const TCustomQNField& Field;
        ~TClearInheriting() { Field.SetStateBit(fsInheriting, false); }
    } clear { *this };

    // The table properties go first, then the selected events, then the help handler, then the
    // properties copied by name.
    CopyInheritedProperties(*source);
    for (const TInheritedEvent& event : kInheritedEvents)
        if (FInherEventOptions.Contains(event.Option)) event.Copy(*this, *source);
    // Help is shared whether or not it is selected, unless the field has its own.
    if (!OnHelp) CopyInheritedEvent<&TCustomQNField::OnHelp, &TCustomQNField::OnHelpMethod>(*this, *source);
    CopyInheritedPropertiesByName(*this, *source);
}

bool TCustomQNField::IsInherited(TInherOption option) const
{
    // Getters use this to decide whether to read through the source; it is false while
    // FReadingThrough is set, without a source, or when the field is its own source.
    return !FReadingThrough && FSourceField && FSourceField != this && FInherOptions.Contains(option);
}

void TCustomQNField::SetSourceField(TCustomQNField* value)
{
    // An unchanged value returns early and copies nothing; any change reruns the full copy, and
    // setting nil keeps the values already copied.
    if (value == FSourceField) return;
    FSourceField = value;
    InheritFromSource();
}

void TCustomQNField::SetInherOptions(TInherOptions value)
{
    // Each new option set copies again everything it selects; options that were dropped leave
    // their copied values in place.
    if (value == FInherOptions) return;
    FInherOptions = value;
    InheritFromSource();
}

void TCustomQNField::SetInherEventOptions(TInherEventOptions value)
{
    if (value == FInherEventOptions) return;
    FInherEventOptions = value;
    InheritFromSource();
}
