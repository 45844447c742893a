/*
 * Builds the published property table for TQNField and passes it to
 * KELVO_DEFINE_CLASS_WITH_PROPERTIES with TQNField and its base TCustomQNField. Helper functions
 * turn each property's reads and writes into lambdas that cast the incoming TPersistent back to
 * TCustomQNField. Option bits become Boolean properties, and component references become
 * pkComponent properties. Some text properties get a predicate that decides whether they are
 * stored. The table is built once, on the first call to QNFieldProperties. LookUpProperty hands
 * the same reference adaptor to the field classes that publish a lookup.
 */
#include "records/fields/QNField.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/ColorIdents.h"
#include "records/fields/ProjectPartNames.h"

namespace {

// An option bit as a Boolean property, through Setter (the plain bit without one).
TPropertyInfo OptionProperty(String name, Cardinal bit, bool defaultValue,
    void (TCustomQNField::*setter)(bool) = nullptr)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkBoolean;
    // The static_cast assumes every object the property is applied to is a TCustomQNField, so this
    // info belongs only in that class's table. The bit is reported as 1 or 0.
    info.GetOrdinal = [bit](const TPersistent& p) -> Int64 {
        return static_cast<const TCustomQNField&>(p).HasOption(bit) ? 1 : 0;
    };
    // The setter is captured by value and may be null. When it is given, the write goes through it
    // so that member's own side effects run; otherwise only the bit changes. Any nonzero value
    // counts as true, so writing 2 sets the bit.
    info.SetOrdinal = [bit, setter](TPersistent& p, Int64 value) {
        auto& field = static_cast<TCustomQNField&>(p);
        if (setter)
            (field.*setter)(value != 0);
        else
            field.SetOptionBit(bit, value != 0);
    };
    // The default uses the same 1/0 encoding the getter returns, so the two compare directly. For
    // example, Visible with defaultValue true gets default 1, matching the foVisible bit that
    // FOptions starts with.
    return info.WithDefault(defaultValue ? 1 : 0);
}

// This is a generic adaptor for properties that refer to another component. Get must return
// something convertible to TComponent*. Set receives the raw TComponent*, so each caller's set
// lambda does its own conversion to the type the field expects.
template <typename Getter, typename Setter>
TPropertyInfo FieldReference(String name, Getter get, Setter set)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [get](const TPersistent& p) -> TComponent* { return get(static_cast<const TCustomQNField&>(p)); };
    info.SetComponent = [set](TPersistent& p, TComponent* c) { set(static_cast<TCustomQNField&>(p), c); };
    return info;
}

TPropertyInfo SourceFieldProperty()
{
    // The incoming component is converted with As<TCustomQNField> before it reaches
    // SetSourceField. The read side returns the current source field unchanged.
    return FieldReference(u"SourceField", [](const TCustomQNField& f) { return f.SourceField(); },
        [](TCustomQNField& f, TComponent* c) { f.SetSourceField(As<TCustomQNField>(c)); });
}

TPropertyInfo LinkedQNFieldProperty()
{
    // This works like SourceField but targets the linked field, which TQNField0 holds in a
    // TGuardedRef.
    return FieldReference(u"LinkedQNField", [](const TCustomQNField& f) { return f.LinkedQNField(); },
        [](TCustomQNField& f, TComponent* c) { f.SetLinkedQNField(As<TCustomQNField>(c)); });
}

template <typename T>
TPropertyInfo Stored(TPropertyInfo info, bool (T::*rule)() const)
{
    // Attaches a stored-when predicate that calls the const member rule on the object cast to T.
    // Here T is TCustomQNField, and the rules used are the Is...Stored members.
    return info.StoredWhen([rule](const TPersistent& p) { return (static_cast<const T&>(p).*rule)(); });
}

std::vector<String> InherOptionNames()
{
    // These names feed WithNames for the InherOptions set property. They are a positional list, so
    // moving or inserting an entry changes which name each position gets.
    return { u"io_Alignment", u"io_BackGroundColor", u"io_BtnStyle", u"io_Caption", u"io_CharCase", u"io_Cat",
        u"io_DisplayLength", u"io_DisplayStyle", u"io_Enabled", u"io_ErrorColor", u"io_ErrorMsg", u"io_FormulaProperty",
        u"io_FormulaEnabled", u"io_FontColor", u"io_HelpContext", u"io_Hint", u"io_MultyLine", u"io_LookUp",
        u"io_LookUpReturnStr", u"io_MaxLength", u"io_Required", u"io_SampleText", u"io_SetTextMode", u"io_StoreEnabled",
        u"io_TabCaption", u"io_TabDisplayLength", u"io_TabEditStretch", u"io_Units", u"io_Visible", u"io_ValueProperty",
        u"io_Calculated" };
}

std::vector<String> InherEventOptionNames()
{
    // These names feed InherEventOptions in the same positional way, covering the event handlers a
    // field can inherit.
    return { u"io_OnChange", u"io_OnCheckText", u"io_OnGetGlyph", u"io_OnGetTabCellStyle", u"io_OnGetText",
        u"io_OnHelp", u"io_OnPullDown", u"io_OnSetText", u"io_OnGetValueFromFormula" };
}

std::vector<String> DisplayStyleNames()
{
    // The first entry, dsCaption, is also the DisplayStyle default given in the table below.
    return { u"dsCaption", u"dsGlyph", u"dsCaptionGlyph", u"dsIdStr", u"dsIdStrGlyph", u"dsId", u"dsIdGlyph",
        u"dsPicture", u"dsCaptionPicture", u"dsIdStrPicture", u"dsIdPicture" };
}

std::vector<String> TextExtDisplayStyleNames()
{
    // The TabTextDisplayStyle default is texds_Text, the second entry here.
    return { u"texds_AsFields", u"texds_Text", u"texds_Caption_Text", u"texds_Caption_Units",
        u"texds_Caption_Text_Units", u"texds_Caption_Text_Hint", u"texds_TabCaption_Text", u"texds_TabCaption_Units",
        u"texds_TabCaption_Text_Units", u"texds_TabCaption_Text_Hint", u"texds_Text_Units", u"texds_Hint_Text",
        u"texds_Hint_Text_Units" };
}

// Every published property of a field, in the order the form resources write them.
const TPublishedProperties& QNFieldProperties()
{
    using F = TCustomQNField;
    // This is a function-local static, so it is built on the first call and then shared for the
    // rest of the program; C++ makes that first initialisation run once even with concurrent
    // callers. The four option properties with default true (Enabled, Visible, ColumnVisible,
    // Required) differ in how they start: only foVisible and foColumnVisible are set in
    // TQNField0's initial FOptions. The entries from OnControlEnter onward name TQNField0 members
    // because they are declared on that base. ProjectParts reads OwnProjectParts, so the field's
    // own mask is written, not the one it falls back to from its record.
    static const TPublishedProperties properties { {
        Property(u"LookUpReturnStr", &F::LookUpReturnStr)
            .WithNames({ u"rsCaption", u"rsHint", u"rsId", u"rsIdStr", u"rsNo" }).WithDefault(rsCaption),
        Stored(Property(u"Caption", &F::StoredCaption, &F::SetCaption), &F::IsCaptionStored),
        Stored(Property(u"TabCaption", &F::StoredTabCaption, &F::SetTabCaption), &F::IsTabCaptionStored),
        OptionProperty(u"TabEditStretch", foTabEditStretch, false),
        Stored(Property(u"Hint", &F::StoredHint, &F::SetHint), &F::IsHintStored),
        Stored(Property(u"Units", &F::StoredUnits, &F::SetUnits), &F::IsUnitsStored),
        OptionProperty(u"Enabled", foEnabled, true, &F::SetEnabled),
        Property(u"HasViewFormat", &F::GetHasViewFormat, &F::SetHasViewFormat).WithDefault(0),
        ObjectProperty(u"ViewFormat", &F::StoredViewFormat),
        OptionProperty(u"Visible", foVisible, true, &F::SetVisible),
        OptionProperty(u"ColumnVisible", foColumnVisible, true, &F::SetColumnVisible),
        OptionProperty(u"DontCheckIsEmpty", foDontCheckIsEmpty, false),
        OptionProperty(u"Required", foRequired, true, &F::SetRequired),
        Property(u"RequiredMsgLevel", &F::RequiredMsgLevel)
            .WithNames({ u"msglHelp", u"msglWarning", u"msglSeriousWarning", u"msglFatalError" })
            .WithDefault(msglFatalError),
        OptionProperty(u"Calculated", foCalculated, false, &F::SetCalculated),
        Property(u"SetTextMode", &F::SetTextMode).WithNames({ u"stmInsert", u"stmReplace" }).WithDefault(stmReplace),
        Property(u"ErrorMsg", &F::GetErrorMsg, &F::SetErrorMsg),
        Property(u"SampleText", &F::SampleText),
        ColorProperty(u"ErrorColor", &F::GetErrorColor, &F::SetErrorColor).WithDefault(255),
        ColorProperty(u"BackGroundColor", &F::StoredBackGroundColor, &F::SetBackGroundColor).WithDefault(clNone),
        ColorProperty(u"FontColor", &F::StoredFontColor, &F::SetFontColor).WithDefault(clNone),
        Property(u"BtnStyle", &F::GetBtnStyle, &F::SetBtnStyle)
            .WithNames({ u"btnsNo", u"btnsSpin", u"btnsDots", u"btnsArrowDown", u"btnsArrowUp", u"btnsArrowRight",
                u"BtnsArrowLeft" })
            .WithDefault(btnsNo),
        Property(u"HelpContext", &F::HelpContext).WithDefault(0),
        Property(u"Alignment", &F::GetAlignment, &F::SetAlignment)
            .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter", u"taNoJustify" })
            .WithDefault(static_cast<Int64>(TAlignmentEx::taLeftJustify)),
        Property(u"MaxLength", &F::GetMaxLength, &F::SetMaxLength).WithDefault(0),
        Property(u"CharCase", &F::GetCharCase, &F::SetCharCase)
            .WithNames({ u"ecNormal", u"ecUpperCase", u"ecLowerCase" }).WithDefault(ecNormal),
        Property(u"DisplayLength", &F::GetDisplayLength, &F::SetDisplayLength).WithDefault(0),
        Property(u"TabDisplayLength", &F::StoredTabDisplayLength, &F::SetTabDisplayLength).WithDefault(0),
        Property(u"TreeDisplayLength", &F::StoredTreeDisplayLength, &F::SetTreeDisplayLength).WithDefault(0),
        Property(u"TabPictureWidth", &F::GetTabPictureWidth, &F::SetTabPictureWidth).WithDefault(0),
        Property(u"DisplayStyle", &F::GetDisplayStyle, &F::SetDisplayStyle)
            .WithNames(DisplayStyleNames()).WithDefault(dsCaption),
        Property(u"PullDownDisplayStyle", &F::PullDownDisplayStyle)
            .WithNames({ u"pdsStandard", u"pdsTreeList", u"pdsTreeListIfManyItems" }).WithDefault(pdsStandard),
        Property(u"HelpDisplayStyle", &F::HelpDisplayStyle)
            .WithNames({ u"hsStandard", u"hsTreeList" }).WithDefault(hsStandard),
        Property(u"TabTextDisplayStyle", &F::GetTabTextDisplayStyle, &F::SetTabTextDisplayStyle)
            .WithNames(TextExtDisplayStyleNames()).WithDefault(texds_Text),
        Property(u"StoreEnabled", &F::GetStoreEnabled, &F::SetStoreEnabled).WithDefault(1),
        Property(u"StoreForResEnabled", &F::GetStoreForResEnabled, &F::SetStoreForResEnabled).WithDefault(1),
        TypedEventProperty(u"OnChange", &F::OnChange, &F::OnChangeMethod),
        TypedEventProperty(u"OnCheckText", &F::OnCheckText, &F::OnCheckTextMethod),
        TypedEventProperty(u"OnDraw", &F::OnDraw, &F::OnDrawMethod),
        TypedEventProperty(u"OnGetValueFromFormula", &F::OnGetValueFromFormula, &F::OnGetValueFromFormulaMethod),
        TypedEventProperty(u"OnGetText", &F::OnGetText, &F::OnGetTextMethod),
        TypedEventProperty(u"OnGetHint", &F::OnGetHint, &F::OnGetHintMethod),
        TypedEventProperty(u"OnGetValueHint", &F::OnGetValueHint, &F::OnGetValueHintMethod),
        TypedEventProperty(u"OnSetText", &F::OnSetText, &F::OnSetTextMethod),
        TypedEventProperty(u"OnBeforePullDown", &F::OnBeforePullDown, &F::OnBeforePullDownMethod),
        TypedEventProperty(u"OnPullDown", &F::OnPullDown, &F::OnPullDownMethod),
        TypedEventProperty(u"OnGetTabCellStyle", &F::OnGetTabCellStyle, &F::OnGetTabCellStyleMethod),
        TypedEventProperty(u"OnGetGlyph", &F::OnGetGlyph, &F::OnGetGlyphMethod),
        TypedEventProperty(u"OnBeforeHelp", &F::OnBeforeHelp, &F::OnBeforeHelpMethod),
        TypedEventProperty(u"OnHelp", &F::OnHelp, &F::OnHelpMethod),
        Property(u"ExportOptions", &F::ExportOptions).WithDefault(0),
        Property(u"InherOptions", &F::InherOptions, &F::SetInherOptions).WithNames(InherOptionNames()).WithDefault(0),
        Property(u"InherEventOptions", &F::InherEventOptions, &F::SetInherEventOptions)
            .WithNames(InherEventOptionNames()).WithDefault(0),
        SourceFieldProperty(),
        OptionProperty(u"DontExitControlIfWrongData", foDontExitControlIfWrongData, false),
        OptionProperty(u"HideContrtolsIfEmpty", foHideContrtolsIfEmpty, false, &F::SetHideContrtolsIfEmpty),
        OptionProperty(u"HideContrtolsIfDefaultValue", foHideContrtolsIfDefaultValue, false,
            &F::SetHideContrtolsIfDefaultValue),
        LinkedQNFieldProperty(),
        TypedEventProperty(u"OnControlEnter", &TQNField0::OnControlEnter, &TQNField0::OnControlEnterMethod),
        TypedEventProperty(u"OnControlExit", &TQNField0::OnControlExit, &TQNField0::OnControlExitMethod),
        Property(u"ProjectParts", &TQNField0::OwnProjectParts, &TQNField0::SetProjectParts)
            .WithNames(ProjectPartNames()).WithDefault(0),
        TypedEventProperty(u"OnClick", &TQNField0::OnClick, &TQNField0::OnClickMethod),
    }, {}, {} };
    // Callers receive a reference to the shared static table, never a copy.
    return properties;
}

} // namespace

// Ties TQNField, with TCustomQNField as its base, to the table returned by QNFieldProperties.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNField, TCustomQNField, QNFieldProperties)

TPropertyInfo LookUpProperty()
{
    // Reads through LookUpComponent but writes the raw component to SetLookUp with no conversion,
    // unlike SourceField and LinkedQNField.
    return FieldReference(u"LookUp", [](const TCustomQNField& f) { return f.LookUpComponent(); },
        [](TCustomQNField& f, TComponent* c) { f.SetLookUp(c); });
}
