#pragma once

#include "records/fields/FieldEvents.h"
#include "records/fields/QNFormulaField.h"

// The field whose value is a text. It converts the text to the other types on
// request (numbers tolerantly, booleans by the boolean letters), supplies a
// default text, and in strict mode rejects a blank text. Its formula is its text.
class TCustomStringField : public TQNFormulaField {
    KELVO_CLASS(TCustomStringField, TQNFormulaField)

    explicit TCustomStringField(TComponent* owner) : TQNFormulaField(owner) {}

    Byte GetDataType() const override;
    bool IsMultiLine() const override { return MultyLine; }
    bool IsNull() const override;
    Variant GetAsVariant() const override;
    Variant GetValueAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

    // True as the first boolean letter, False as the fifth.
    void SetAsBoolean(bool value) override;
    // 1 to 127 True, 0 False, 128 and above the empty text.
    void SetAsBooleanExt(Byte value) override;
    void SetAsFloat(Double value) override;
    // The number text of width DisplayLength; the type's marker gives blanks.
    void SetAsInteger(Integer value) override;
    void SetAsWord(Word value) override;
    void SetAsByte(Byte value) override;

    // A text is True when its first character is a true letter.
    bool GetAsBoolean() const override;
    // 128 for a blank text.
    Byte GetAsBooleanExt() const override;
    // The tolerant number conversions: expressions allowed, integers clamped.
    Double GetAsDouble() const override;
    Integer GetAsInteger() const override;
    Word GetAsWord() const override;
    Byte GetAsByte() const override;
    bool GetValueAsBoolean() const override;
    Byte GetValueAsBooleanExt() const override;
    Double GetValueAsDouble() const override;
    Integer GetValueAsInteger() const override;
    Word GetValueAsWord() const override;
    Byte GetValueAsByte() const override;

    void GetValueText(String& text, bool display) const override;
    // The field's text.
    void GetFormula(String& text) const override;

    // A blank text is checked as the display text; the handler's retries are
    // honoured, and a failure names the text.
    Byte CheckText(const String& text, bool validateStrict, bool showErrMsg) override;
    // In strict mode a blank text has no value (kind 1).
    Byte DefaultCheckText(const String& text, bool validateStrict, bool showErrMsg) override;

    // OnGetDefaultValue's text, else DefaultValue. A text from the handler marks
    // the value as the default one and shows it green. Empty when asked again
    // while the default text is being built.
    virtual void GetDefaultValueText(String& text) const;

    bool MultyLine { false };
    String DefaultValue;
    TQNFieldGetDefaultTextEvent OnGetDefaultValue;
    String OnGetDefaultValueMethod;

protected:
    // The value getters are const, yet reading the value recolours the field.
    void ShowFontColor(TColor color) const { const_cast<TCustomStringField*>(this)->SetShownFontColor(color); }
};

// The string field placed on forms: it keeps its text itself.
class TDataStringField : public TCustomStringField {
    KELVO_CLASS(TDataStringField, TCustomStringField)

    explicit TDataStringField(TComponent* owner) : TCustomStringField(owner) {}

    // The stored text, or the default text when none is stored.
    String GetAsString() const override;
    // The same text and KeepValueText change nothing; a new text fires OnChange
    // and refreshes the bound controls' values.
    void SetAsString(const String& value) override;

    // After the typed value: DefaultValue when StoreDefaultValue is set.
    void LoadStoredExtras(TObjectStream& stream) override;
    void StoreToStream(TObjectStream& stream) const override;
    void SkipStoredValue(TObjectStream& stream) const override;
    bool StoresTypedValueOnly() const override { return !GetStoreDefaultValue(); }

    bool GetStoreDefaultValue() const { return HasOption(foStoreDefaultValue); }
    void SetStoreDefaultValue(bool value) { SetOptionBit(foStoreDefaultValue, value); }
    const String& StoredText() const { return FText; }

private:
    String FText;
};

// Registers the string field classes that forms hold.
void InitializeStringFieldUnit();
void FinalizeStringFieldUnit();
