#pragma once

#include "records/fields/QNField.h"
#include "tools/pick/LookUpClient.h"
#include "tools/text/BooleanText.h"

// The field whose value is a Boolean. It shows the value through a false and a
// true text (from DisplayValues, the lookup's items 0 and 1, or the string
// table), reads texts tolerantly, has a glyph for each state and, with a
// GroupIndex, acts as one radio button among the boolean fields of its record.
// False counts as no value. Descendants store the value.
class TCustomBooleanField : public TQNField, public ILookUpClient {
    KELVO_CLASS(TCustomBooleanField, TQNField)

    explicit TCustomBooleanField(TComponent* owner);

    Byte GetDataType() const override;
    bool IsNull() const override;
    // Empty for False, the true text for True.
    String GetAsString() const override;
    String GetValueAsString() const override;
    Integer GetAsInteger() const override;
    Integer GetValueAsInteger() const override;
    Variant GetAsVariant() const override;
    Variant GetValueAsVariant() const override;
    void SetAsVariant(const Variant& value) override;
    // A negative value clears the field; 0 is False, above 0 True.
    void SetAsInteger(Integer value) override;
    // The group step: True clears the other fields of the group.
    void SetAsBoolean(bool value) override;
    void SetAsBooleanExt(Byte value) override;

    // OnGetGlyph, else the lookup item of id 0 or 1, else the shared boolean glyph.
    TBitmap* GetGlyph() const override;
    // The picture event, else the first (True) or second (False) lookup item's picture.
    TBitmap* GetPicture() const override;
    Int64 GetGlyphId() const override;
    Int64 GetPictureId() const override;

    // The type byte 6 and the Boolean.
    void StoreToStream(TObjectStream& stream) const override;
    void StoreDisplayToStream(TObjectStream& stream) const override;
    void StoreToXml(TXmlCursor& writer) const override;
    // The settings value "V" holds the Boolean.
    void LoadFromSettings(const String& section, Byte storeIndex) override;
    void SaveToSettings(const String& section, Byte storeIndex) const override;

    // Without OnCheckText, or when it hands the work back, DefaultCheckText decides.
    Byte CheckText(const String& text, bool validateStrict, bool showErrMsg) override;
    // A blank text is valid; any other must read as a boolean against the two texts.
    Byte DefaultCheckText(const String& text, bool validateStrict, bool showErrMsg) override;

    // Stores the value without events, refreshes or group step: the group step
    // of another field of the group.
    virtual void StoreWithoutGroup(bool value) = 0;

    // A lookup change takes its item texts while DisplayValues is empty; so
    // does every change of the lookup's items, as one of its clients.
    void SetLookUp(TComponent* value) override;
    void Loaded() override;
    void LookUpChanged(TCustomLookUp* lookUp) override;
    void LookUpDestroying(TCustomLookUp* lookUp) override;

    String GetDisplayValues() const { return FDisplayValues; }
    // "true;false"; an empty value gives the default texts.
    void SetDisplayValues(const String& value);
    Word GroupIndex { 0 };
    const String& FalseText() const { return FFalseText; }
    const String& TrueText() const { return FTrueText; }
    // The false text first.
    TBooleanTexts BooleanTexts() const { return { FFalseText, FTrueText }; }

protected:
    // Clears the value of every other field of the record in this field's group.
    void ClearOtherGroupFields();

private:
    // The texts of the lookup's items 0 and 1, else strings 3485 and 3484; only
    // while DisplayValues is empty. True when a text changed.
    bool TakeDefaultTexts();

    String FDisplayValues;
    String FFalseText;
    String FTrueText;
};

// The boolean field placed on forms: it keeps its value itself.
class TDataBooleanField : public TCustomBooleanField {
    KELVO_CLASS(TDataBooleanField, TCustomBooleanField)

    explicit TDataBooleanField(TComponent* owner) : TCustomBooleanField(owner) {}

    bool GetAsBoolean() const override { return FValue; }
    // A new value fires OnChange, refreshes the bound controls, then the group step.
    void SetAsBoolean(bool value) override;
    // 1 to 127 True; 0 and the no-value 128 and above False.
    void SetAsBooleanExt(Byte value) override;
    // KeepValueText changes nothing and a blank text is False; any other text
    // must read as a boolean.
    void SetAsString(const String& value) override;
    void StoreWithoutGroup(bool value) override { FValue = value; }

private:
    bool FValue { false };
};

// Data types 6 (boolean) and 12 (boolean with a third state).
bool IsBooleanDataType(Byte dataType);

// Registers the boolean field class that forms hold.
void InitializeBooleanFieldUnit();
void FinalizeBooleanFieldUnit();
