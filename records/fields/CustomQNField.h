#pragma once

#include "platform/classes/ComponentRef.h"
#include "platform/classes/LiveObjects.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/Variant.h"
#include "platform/stdctrls/EditStyles.h"
#include "records/fields/FieldEvents.h"
#include "records/fields/FieldPullDown.h"
#include "records/fields/FieldTypes.h"
#include "records/fields/QNField0.h"
#include "records/fields/ViewFormatTypes.h"
#include "tools/drawing/EditButtonDrawing.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/NoValues.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/PickEvents.h"

#include <memory>

class TBitmap;
class TControl;
class TLookUpSource;
class TObjectStream;
class TQNFieldViewVisibilityFormat;
class TValidatingData;
class TXmlCursor;

// The field's state bits.
constexpr Byte fsDefaultTextGuard = 1u << 0;   // the default text is being built
constexpr Byte fsValueIsDefault = 1u << 1;     // the value last read was the default value
constexpr Byte fsNoChangeEvents = 1u << 2;     // a stream value is being loaded
constexpr Byte fsInheriting = 1u << 3;         // properties are being copied from the source

// The no-values the typed getters answer when a field holds no value of a type;
// the word and byte ones are the number markers themselves.
constexpr Integer NoIntegerValue = NoIntValue;
constexpr Double NoDoubleValue = NoFloatValue;
constexpr Byte NoBooleanExtValue = 128;

// The typed field: converts one value between text and typed forms, checks texts,
// keeps its value in streams, XML and the settings, and refreshes, writes back and
// releases the controls bound to it. The base stores no value: its typed accessors
// report that it holds none (message 1944). Descendants store the value.
class TCustomQNField : public TQNField0 {
    KELVO_CLASS(TCustomQNField, TQNField0)

    explicit TCustomQNField(TComponent* owner);
    // Detaches from the record, then releases every bound control once.
    ~TCustomQNField() override;

    // Value and data type.
    // Takes a component that is a lookup list (EInvalidCast for any other) and
    // watches it, so that a freed list is forgotten.
    virtual void SetLookUp(TComponent* value);
    virtual Byte GetDataType() const;
    virtual void SetStoreEnabled(bool value);
    virtual void SetStoreForResEnabled(bool value);
    virtual bool GetStoreEnabled() const;
    virtual bool GetStoreForResEnabled() const;
    virtual bool IsMultiLine() const;
    virtual Variant GetAsVariant() const;
    virtual Variant GetValueAsVariant() const;
    virtual void SetAsBoolean(bool value);
    virtual void SetAsBooleanExt(Byte value);
    virtual void SetAsFloat(Double value);
    virtual void SetAsInteger(Integer value);
    virtual void SetAsWord(Word value);
    virtual void SetAsByte(Byte value);
    virtual void SetAsString(const String& value);
    // StoreValue, Change, then a value refresh of the bound controls.
    virtual bool SetValueAndNotify(const Variant& value);
    // A null or unassigned Value clears the field.
    virtual void SetValue(const Variant& value);
    virtual void SetAsVariant(const Variant& value);
    virtual bool IsNull() const;
    virtual bool IsEmpty() const;
    virtual bool IsDefaultValue() const;
    virtual TBitmap* GetGlyph() const;
    virtual TBitmap* GetPicture() const;
    virtual Int64 GetGlyphId() const;
    virtual Int64 GetPictureId() const;
    virtual String GetDisplayFormat() const;
    virtual void SetDisplayFormat(const String& value);
    virtual String GetEditFormat() const;
    // An edit format of the field's own, not the display format it falls back to.
    bool HasOwnEditFormat() const { return !FEditFormat.empty(); }
    virtual void SetEditFormat(const String& value);
    virtual String GetMinValueText() const;
    virtual String GetMaxValueText() const;

    // Storage of the value.
    // The typed value and what LoadStoredExtras reads after it, without change
    // events; then the bound controls show the value loaded.
    virtual void LoadFromStream(TObjectStream& stream);
    // What a field class stores after its typed value; nothing here.
    virtual void LoadStoredExtras(TObjectStream&) {}
    virtual void StoreToStream(TObjectStream& stream) const;
    virtual void StoreToXml(TXmlCursor& writer) const;
    virtual void StoreDisplayToStream(TObjectStream& stream) const;
    virtual void LoadFromSettings(const String& section, Byte storeIndex);
    virtual void SaveToSettings(const String& section, Byte storeIndex) const;
    // What StoreToStream, StoreToXml and SaveToSettings write: the value, empty at the default.
    String StoredValueText() const;
    // Whether the settings store holds this field's value under Section.
    bool HasStoredSetting(const String& section, const char16_t* value, Byte storeIndex) const;

    virtual Double GetMinValue() const;
    virtual Double GetMaxValue() const;
    // The spin step; NoDoubleValue for none.
    virtual Double GetIncrement() const;
    virtual Byte GetDecimals() const;

    virtual bool GetAsBoolean() const;
    virtual Byte GetAsBooleanExt() const;
    virtual Double GetAsDouble() const;
    virtual Integer GetAsInteger() const;
    virtual Word GetAsWord() const;
    virtual Byte GetAsByte() const;
    virtual String GetAsString() const;
    virtual bool GetValueAsBoolean() const;
    virtual Byte GetValueAsBooleanExt() const;
    virtual Double GetValueAsDouble() const;
    virtual Integer GetValueAsInteger() const;
    virtual Word GetValueAsWord() const;
    virtual Byte GetValueAsByte() const;
    virtual String GetValueAsString() const;

    // Unless ReadOnly or already empty SetAsString(''); always a value refresh.
    virtual void Clear();
    virtual bool StoreValue(const Variant& value);

    // Checks: a result byte, 0 valid, else the check kind (+$40 when the field's
    // own handler decided); CheckResult holds the details.
    virtual Byte CheckText(const String& text, bool validateStrict, bool showErrMsg);
    virtual Byte CheckTextValue(const String& text, bool validateStrict, bool showErrMsg, Integer& value);
    virtual Byte DefaultCheckText(const String& text, bool validateStrict, bool showErrMsg);
    virtual Byte CheckRequiredText(const String& text, bool showErrMsg);

    // Validation of a screen: a failure writes one error item; True when valid.
    virtual bool Validate(Word tag, Integer msgId, const String& text);
    virtual bool ValidateArgs(Word tag, Integer msgId, TConstArgs args);
    virtual bool ValidateValue(Word tag, Integer msgId, Extended value, TConstArgs args);
    virtual bool ValidateRange(Word tag, Integer msgId, Extended minValue, Extended maxValue, TConstArgs args);
    virtual bool IsValid(bool showErrMsg);
    virtual bool IsValidSilent();

    virtual void SetTextPrefixed(TSetTextMode mode, const String& text, const String& prefix);
    virtual void GetValueText(String& text, bool display) const;

    // A typed field is its own field: no cast on the record's every look-up.
    TCustomQNField* GetField() override { return this; }

    // Texts (the base's slots).
    void SetCaption(const String& value) override;
    String GetCaption() const override;
    bool IsCaptionStored() const override;
    void SetVisible(bool value) override;
    void SetColumnVisible(bool value) override;
    void SetForcedHidden(bool value) override;
    void SetForcedVisible(bool value) override;
    String GetHint() const override;
    String GetText() const override;
    String GetDisplayText() const override;
    String GetTabTextEscaped() const override;
    String GetTabText() const override;
    String GetExportText() const override;
    String GetComposedText() const override;
    void SetFieldDataFromControls() override;

    // The hint, or the caption when it is blank, without "&", macros replaced.
    String GetResolvedHint() const;
    // "%U" as the units, "%C" as the caption, "%T" as the display text, each
    // followed by "!=".
    String ReplaceMacros(const String& text) const;
    // The composed text of Style from Text with Sep between its parts.
    String ComposedText(TTextExtDisplayStyle style, const String& text, const String& sep) const;
    // Data types 2-5, 7 and 10: a range in the hint, MaxLength at most 1024.
    static bool IsNumericDataType(Byte dataType);

    // Text entry: CR LF becomes "¶" or " ", then OnSetText or DefaultSetText.
    void SetText(const String& text);
    void DefaultSetText(const String& text);
    // SetText, then SetFormula for a formula field that keeps no formula.
    bool SetTextAndFormula(const String& text);

    // Pull-down and help of a bound control: Control is the control, Text the
    // text it shows, X, Y, W, H its screen rectangle; a pick comes back through
    // OnSetText. True when the request was handled.
    bool PullDown(TControl* control, const String& text, Integer x, Integer y, Integer w, Integer h,
        const TSetTextEvent& onSetText);
    bool DefaultPullDown(TControl* control, const String& text, Integer x, Integer y, Integer w, Integer h,
        const TSetTextEvent& onSetText);
    bool ShowHelp(TControl* control, const String& text, const TSetTextEvent& onSetText);
    bool CanPullDown() const;
    // What DefaultPullDown opens.
    TFieldPullDownKind DefaultPullDownKind() const;
    // PullDownDisplayStyle asks for a tree list (always, or for many lookup items).
    bool WantsTreeListPullDown() const;

    // Nothing while the refresh nesting count is above 0, unless Force.
    void RefreshControls(bool onlyProps, bool recreateWnd, bool force);
    // OnChange, unless change events are off or the field is being read.
    // Fires OnChange; False when the handler freed the field.
    bool Change();

    // Copies the properties and handlers that InherOptions and InherEventOptions
    // select from SourceField.
    void InheritFromSource();
    // A SourceField other than the field itself and Option in InherOptions; False
    // while the field reads through to its source, so that a cycle of sources
    // ends at the first field that comes round again.
    bool IsInherited(TInherOption option) const;
    // Marks the field as reading through to its source for its lifetime.
    class TReadThroughScope;

    // The lookup item that stands for the value; -1 without one.
    Integer LookUpItemIndex() const;
    // The item's text for Style; the display text when both styles show captions.
    String LookUpText(TDisplayStyle style) const;

    // Value storage for one application object: the record's linked object is
    // Object while the value moves.
    void LoadValueFor(TObjectStream& stream, TObject* object);
    void StoreValueFor(TObjectStream& stream, TObject* object);
    // Reads a stored typed value and drops it.
    static void SkipTypedValue(TObjectStream& stream);
    // Reads and drops all that this field's StoreToStream writes.
    virtual void SkipStoredValue(TObjectStream& stream) const;
    // Whether StoreToStream writes the typed value alone, so that a reader that does
    // not know the field can pass it by SkipTypedValue.
    virtual bool StoresTypedValueOnly() const { return true; }

    // The field's view format. Setting HasViewFormat True gives the field a format
    // describing it; False frees it. SetViewFormat acts only while the field has a
    // format and Value is another one: the old one goes, Value is kept (moved from)
    // and made to describe the field; otherwise Value is left as it was.
    bool GetHasViewFormat() const { return FViewFormat != nullptr; }
    void SetHasViewFormat(bool value);
    TQNFieldViewVisibilityFormat* GetViewFormat() const { return FViewFormat.get(); }
    // The format as the stored form sees it.
    TPersistent* StoredViewFormat() const;
    void SetViewFormat(std::unique_ptr<TQNFieldViewVisibilityFormat>&& value);
    // Visible, and shown by the format (when there is one) in its current output.
    bool IsDisplayed() const;
    bool IsColumnDisplayed() const;
    bool IsDisplayedIn(TDisplayDevice output) const;
    bool IsShownAsColumn() const;

    // Colours of the bound controls.
    TColor FieldColor() const;
    TColor FieldFontColor() const;
    TColor FocusColor() const;
    TColor FocusFontColor() const;

    // CRC-32 and CRC-16 of the Name; the full name is the owner's class name
    // followed by the Name.
    Integer NameCrc() const;
    Word NameCrc16() const;
    Integer FullNameCrc() const;

    // The live-object id that the "@$" hint reference names.
    TLiveObjectId LiveId() const { return FLive.Id(); }

    // Properties.
    TLookUpSource* LookUp() const { return FLookUp; }
    TComponent* LookUpComponent() const { return FLookUpComponent; }
    TCustomQNField* SourceField() const { return FSourceField; }
    void SetSourceField(TCustomQNField* value);
    TInherOptions InherOptions() const { return FInherOptions; }
    void SetInherOptions(TInherOptions value);
    TInherEventOptions InherEventOptions() const { return FInherEventOptions; }
    void SetInherEventOptions(TInherEventOptions value);

    bool GetReadOnly() const { return HasOption(foReadOnly); }
    void SetReadOnly(bool value);
    bool GetEnabled() const { return HasOption(foEnabled); }
    void SetEnabled(bool value);
    bool GetRequired() const { return HasOption(foRequired); }
    void SetRequired(bool value);
    bool GetCalculated() const { return HasOption(foCalculated); }
    void SetCalculated(bool value);
    // The option bits without a refresh of their own.
    bool GetOptionBit(Cardinal bit) const { return HasOption(bit); }
    void SetOptionBit(Cardinal bit, bool value) { SetOption(bit, value); }
    void SetHideContrtolsIfEmpty(bool value);
    void SetHideContrtolsIfDefaultValue(bool value);

    String GetTabCaption() const;
    void SetTabCaption(const String& value);
    bool IsTabCaptionStored() const;
    String GetUnits() const;
    void SetUnits(const String& value);
    bool IsUnitsStored() const { return !IsInherited(io_Units); }
    String GetRawHint() const;
    void SetHint(const String& value);
    bool IsHintStored() const;
    String StoredHint() const { return FHint; }
    // The texts, colours and widths as they were set, for the form resources.
    String StoredCaption() const { return FCaption; }
    String StoredTabCaption() const { return FTabCaption; }
    String StoredUnits() const { return FUnits; }
    TColor StoredBackGroundColor() const { return FBackGroundColor; }
    // The font colour as it was given, not the one a default value is shown in.
    TColor StoredFontColor() const { return FGivenFontColor; }
    Integer StoredTabDisplayLength() const { return FTabDisplayLength; }
    Integer StoredTreeDisplayLength() const { return FTreeDisplayLength; }
    String GetErrorMsg() const { return FErrorMsg; }
    void SetErrorMsg(const String& value);
    String SampleText;

    TColor GetErrorColor() const { return FErrorColor; }
    void SetErrorColor(TColor value);
    TColor GetBackGroundColor() const;
    void SetBackGroundColor(TColor value);
    TColor GetFontColor() const;
    void SetFontColor(TColor value);
    TBtnStyleAll GetBtnStyle() const { return FBtnStyle; }
    void SetBtnStyle(TBtnStyleAll value);
    Integer HelpContext { 0 };

    TAlignmentEx GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignmentEx value);
    TEditCharCase GetCharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    Integer GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer value);
    TSetTextMode SetTextMode { stmReplace };
    Integer GetDisplayLength() const { return FDisplayLength; }
    void SetDisplayLength(Integer value);
    Integer GetTabDisplayLength() const;
    void SetTabDisplayLength(Integer value);
    Integer GetBaseColumnWidth() const;
    // The column width alone, as a fit sets it; the base width stays.
    void SetColumnWidth(Integer value);
    Integer GetTreeDisplayLength() const;
    void SetTreeDisplayLength(Integer value);
    Integer GetTabPictureWidth() const { return FTabPictureWidth; }
    void SetTabPictureWidth(Integer value);
    TDisplayStyle GetDisplayStyle() const { return FDisplayStyle; }
    void SetDisplayStyle(TDisplayStyle value);
    TFieldTextExtDisplayStyle GetTabTextDisplayStyle() const { return FTabTextDisplayStyle; }
    void SetTabTextDisplayStyle(TFieldTextExtDisplayStyle value);
    TPullDownDisplayStyle PullDownDisplayStyle { pdsStandard };
    THelpDisplayStyle HelpDisplayStyle { hsStandard };
    TReturnStr LookUpReturnStr { rsCaption };
    TValueMode GetValueMode() const { return FValueMode; }
    void SetValueMode(TValueMode value);
    Byte ExportOptions { 0 };
    TMsgLevel RequiredMsgLevel { msglFatalError };
    // Bits 0-4 select "DisplayScale", "Increment", "MaxValue", "MinValue", "NumFp".
    Byte NumericInherOptions { 0 };

    // Events, each with the name of the root method it was bound to.
    TQNFieldNotifyEvent OnChange;
    TQNFieldCehckTextEvent OnCheckText;
    TQNFieldDrawEvent OnDraw;
    TQNFieldGetValueFromFormulaEvent OnGetValueFromFormula;
    TQNFieldGetTextEvent OnGetText;
    TQNFieldSetTextEvent OnSetText;
    TQNFieldTextEvent OnBeforePullDown;
    TQNPullDownEvent OnPullDown;
    TQNFieldGettabCellStyleEvent OnGetTabCellStyle;
    TQNFieldGetGlyphEvent OnGetGlyph;
    TQNFieldGetGlyphEvent OnGetPicture;
    TQNHelpEvent OnHelp;
    TQNFieldTextEvent OnBeforeHelp;
    TQNFieldGetText2Event OnGetHint;
    TQNFieldGetText2Event OnGetValueHint;
    String OnChangeMethod, OnCheckTextMethod, OnDrawMethod, OnGetValueFromFormulaMethod, OnGetTextMethod,
        OnSetTextMethod, OnBeforePullDownMethod, OnPullDownMethod, OnGetTabCellStyleMethod, OnGetGlyphMethod,
        OnGetPictureMethod, OnHelpMethod, OnBeforeHelpMethod, OnGetHintMethod, OnGetValueHintMethod;

    Byte State() const { return FState; }
    Byte CheckingDepth() const { return FCheckingDepth; }
    TColor DesignFontColor() const { return FDesignFontColor; }
    TColor DesignBackGroundColor() const { return FDesignBackGroundColor; }

    void SetName(const String& name) override;
    void Loaded() override;

protected:
    void SetStateBit(Byte bit, bool on) const;
    bool HasStateBit(Byte bit) const { return (FState & bit) != 0; }
    // Raises the checking depth for its lifetime.
    class TCheckingScope;
    // Fills the check result with kind 1 (no value), shown when ShowErrMsg; answers 1.
    Byte ReportNoValue(bool showErrMsg);
    // OnCheckText judges the trimmed text, with one retry on the field's own text;
    // without a handler, or when it hands the work back, DefaultCheckText decides.
    Byte HandlerOrDefaultCheckText(const String& text, bool validateStrict, bool showErrMsg);
    // The colour a value is shown in; the one the field was given stays for the form.
    void SetShownFontColor(TColor value) { FFontColor = value; }
    // The validation run whose cache IsDefaultValue reads and fills; nil outside one.
    TValidatingData* ValidatingData() const { return FValidatingData; }
    void SetValidatingData(TValidatingData* data) { FValidatingData = data; }

    // The width display texts are aligned to: DisplayLength, or 255 while the
    // export text is built.
    Integer DisplayWidth() const { return FExporting ? 255 : FDisplayLength; }
    // The stored format applied to Text; Text itself when the format does not fit a text.
    static String FormatValue(const String& format, const String& text);
    // Text aligned to Width by Alignment.
    String AlignToWidth(const String& text, Integer width) const;

    mutable Byte FState { 0 };
    mutable bool FReadingThrough { false };
    mutable bool FExporting { false };
    Byte FCheckingDepth { 0 };
    String FDisplayFormat;
    String FEditFormat;

private:
    friend class TValidationRun;
    void ReleaseControls() noexcept;
    static bool StillBound(const TComponentRef<TCustomQNField>& self, const TControl* control);
    // Fires a before-event; False when it freed the field or Control.
    bool BeforeEventLeavesAlive(TQNFieldTextEvent event, TControl* control, const String& text);
    // Message 1944: the field holds no value of the type TypeWord names.
    void ShowNoValueOfType(const char16_t* typeWord) const;
    template <typename T>
    T NoValueOfType(const char16_t* typeWord, T noValue) const;
    // The properties of InheritFromSource, each as its option selects it.
    void CopyInheritedProperties(const TCustomQNField& source);
    // A text of the field with "%U" as the units followed by "!=".
    String WithUnits(const String& text) const;
    String AlignComposed(const String& text, Integer width) const;
    // The lookup text of Style into Text, which dsGlyph leaves as it is.
    void LookUpTextInto(TDisplayStyle style, String& text) const;
    void RefreshProps() { RefreshControls(true, false, false); }
    void RefreshValues() { RefreshControls(false, false, false); }
    void ChangeOption(Cardinal bit, bool value, bool onlyProps);
    void ChangeShownOption(Cardinal bit, bool value);
    // The record's links to its field formats follow the change.
    void ReplaceViewFormat(std::unique_ptr<TQNFieldViewVisibilityFormat> value);

    TFieldTextExtDisplayStyle FTabTextDisplayStyle { texds_Text };
    TAlignmentEx FAlignment { TAlignmentEx::taLeftJustify };
    TEditCharCase FCharCase { ecNormal };
    Integer FMaxLength { 0 };
    Integer FDisplayLength { 0 };
    Integer FBaseColumnWidth { 0 };
    Integer FTabDisplayLength { 0 };
    Integer FTreeDisplayLength { 0 };
    Integer FTabPictureWidth { 0 };
    TDisplayStyle FDisplayStyle { dsCaption };
    String FCaption;
    String FTabCaption;
    String FHint;
    String FUnits;
    String FErrorMsg;
    TColor FErrorColor { 255 };
    TColor FBackGroundColor { clNone };
    TColor FFontColor { clNone };
    TColor FGivenFontColor { clNone };
    TColor FDesignFontColor { clNone };
    TColor FDesignBackGroundColor { clNone };
    TBtnStyleAll FBtnStyle { btnsNo };
    TValueMode FValueMode { vmDefault };
    TInherOptions FInherOptions;
    TInherEventOptions FInherEventOptions;
    TGuardedRef<TCustomQNField> FSourceField;
    TValidatingData* FValidatingData { nullptr };
    mutable Integer FNameCrc { 0 };
    mutable Integer FFullNameCrc { 0 };
    TGuardedRef<TComponent> FLookUpComponent { [this] { FLookUp = nullptr; } };
    TLookUpSource* FLookUp { nullptr };
    TLiveObjectEntry FLive { this };
    std::unique_ptr<TQNFieldViewVisibilityFormat, TViewFormatDeleter> FViewFormat;
};

// The IsDefaultValue answer that a validation run keeps for its field: True with
// Answer set when the run knows it already; nothing without a run.
bool TValidatingDataKnowsDefault(const TValidatingData* data, bool& answer);
void TValidatingDataStoreDefault(TValidatingData* data, bool answer);

// Raises a field's checking depth for its lifetime, also when an exception passes.
class TCustomQNField::TCheckingScope {
public:
    explicit TCheckingScope(TCustomQNField& field) : FField(field) { ++FField.FCheckingDepth; }
    ~TCheckingScope() { --FField.FCheckingDepth; }
    TCheckingScope(const TCheckingScope&) = delete;
    TCheckingScope& operator=(const TCheckingScope&) = delete;

private:
    TCustomQNField& FField;
};

class TCustomQNField::TReadThroughScope {
public:
    explicit TReadThroughScope(const TCustomQNField& field) : FField(field), FWas(field.FReadingThrough)
    {
        FField.FReadingThrough = true;
    }
    ~TReadThroughScope() { FField.FReadingThrough = FWas; }
    TReadThroughScope(const TReadThroughScope&) = delete;
    TReadThroughScope& operator=(const TReadThroughScope&) = delete;

private:
    const TCustomQNField& FField;
    bool FWas;
};
