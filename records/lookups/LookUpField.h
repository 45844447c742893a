#pragma once

#include "records/fields/FieldEvents.h"
#include "records/fields/QNField.h"

class TCustomLookUp;
class TCustomLookUpItem;

// The field whose value is a 32-bit integer naming one item of its lookup list:
// the item's id (vmItemId) or its position (vmItemIndex). It shows the item's
// text that LookUpReturnStr names, turns a typed text back into an item, and
// falls back on a default value when it holds none. Descendants store the value.
class TCustomLookUpField : public TQNField {
    KELVO_CLASS(TCustomLookUpField, TQNField)

    explicit TCustomLookUpField(TComponent* owner);

    Byte GetDataType() const override;
    Variant GetAsVariant() const override;
    Variant GetValueAsVariant() const override;
    // The integer marker clears the field; any other value is taken as an integer.
    void SetAsVariant(const Variant& value) override;
    // The item the text names; a text that names none is an accepted number or no value.
    void SetAsString(const String& value) override;
    bool IsNull() const override;
    Double GetIncrement() const override;
    // The item's text that LookUpReturnStr names, for editing.
    String GetAsString() const override;
    void GetValueText(String& text, bool display) const override;
    // The inherited Clear, then the default value when SetDefaultValueAfterClear.
    void Clear() override;
    // The text as a number (OnGetValueFromFormula may compute it); True when it is one.
    bool StoreValue(const Variant& value) override;

    // The value as a 32-bit integer, the marker when the field holds its default.
    void StoreToStream(TObjectStream& stream) const override;
    void StoreToXml(TXmlCursor& writer) const override;
    void StoreDisplayToStream(TObjectStream& stream) const override;
    // The settings value "V" holds the integer.
    void LoadFromSettings(const String& section, Byte storeIndex) override;
    void SaveToSettings(const String& section, Byte storeIndex) const override;

    // Without OnCheckText, or when it hands the work back, DefaultCheckText decides.
    Byte CheckText(const String& text, bool validateStrict, bool showErrMsg) override;
    // A text that names no item of the list is kind 10, unless it is an accepted number.
    Byte DefaultCheckText(const String& text, bool validateStrict, bool showErrMsg) override;
    // A field without a value has none whatever the text.
    Byte CheckRequiredText(const String& text, bool showErrMsg) override;

    // OnGetDefaultValue's value, else DefaultValue; a value marks the field as at
    // its default and shows it green. The marker when asked again from inside.
    virtual Integer GetDefaultValue() const;

    // The index of the item that Text names by LookUpReturnStr; -1 without a list.
    Integer IndexOfText(const String& text) const;
    // The value that stands for no item: -1 by position, the marker by id.
    Integer NoValueOfMode() const;

    // The item that the value names, nil without one; and its texts.
    TCustomLookUpItem* GetValueAsLookUpItem() const;
    String GetValueAsLookUpItemCaption() const;
    String GetValueAsLookUpItemHint() const;
    String GetValueAsLookUpItemIdStr() const;

    bool AcceptNotLookUpValues { false };
    Integer DefaultValue { NoIntegerValue };
    bool GetSetDefaultValueAfterClear() const { return GetOptionBit(foSetDefaultValueAfterClear); }
    void SetSetDefaultValueAfterClear(bool value) { SetOptionBit(foSetDefaultValueAfterClear, value); }

    TQNFieldGetIntegerValue OnGetDefaultValue;
    String OnGetDefaultValueMethod;

protected:
    // The list the field names items of; nil without one.
    const TCustomLookUp* LookUpList() const;
    // The value getters are const, yet reading the value recolours the field.
    void ShowFontColor(TColor color) const { const_cast<TCustomLookUpField*>(this)->SetShownFontColor(color); }

private:
    // The text of Value, formatted for display or for editing.
    String NumberText(Integer value, bool display) const;
    // The item's text, through the display format when Formatted.
    String ItemText(const String& text, bool formatted) const;
    // The text of the value, its numbers in display form when DisplayNumbers, its
    // item texts through the display format when FormatTexts.
    String ValueText(bool displayNumbers, bool formatTexts) const;
    // A blank-free Text that names no item, unless it is an accepted number: kind
    // 10 in CheckResult.
    Byte NotInList(const String& text, bool showErrMsg);
};

// The lookup field placed on forms: it keeps its value itself and publishes it.
class TDataLookUpField : public TCustomLookUpField {
    KELVO_CLASS(TDataLookUpField, TCustomLookUpField)

    explicit TDataLookUpField(TComponent* owner) : TCustomLookUpField(owner) {}

    // The stored value, or the default value while none is stored.
    Integer GetAsInteger() const override;
    // A new value fires OnChange and refreshes the bound controls' values.
    void SetAsInteger(Integer value) override;

    // After the typed value: DefaultValue when StoreDefaultValue is set.
    void LoadStoredExtras(TObjectStream& stream) override;
    void StoreToStream(TObjectStream& stream) const override;
    void SkipStoredValue(TObjectStream& stream) const override;
    bool StoresTypedValueOnly() const override { return !GetStoreDefaultValue(); }

    bool GetStoreDefaultValue() const { return GetOptionBit(foStoreDefaultValue); }
    void SetStoreDefaultValue(bool value) { SetOptionBit(foStoreDefaultValue, value); }
    Integer StoredValue() const { return FValue; }

private:
    Integer FValue { NoIntegerValue };
};

// Registers the lookup field class that forms hold.
void InitializeLookUpFieldUnit();
void FinalizeLookUpFieldUnit();
