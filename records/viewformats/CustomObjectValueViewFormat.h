#pragma once

#include "records/viewformats/CustomItemViewFormat.h"

class TComponent;

// A view format that keeps, in the object stream, the value of a field (or stands
// for a control) for the format's value object. Its caption and hint are those of
// the field or control.
//
// Stored form: the tree-item form, a 0 byte, the field's typed value for the value
// object when the format has a field, and one more 0 byte. A field that stores more
// than its typed value (a string or lookup field with StoreDefaultValue) has, in
// place of the first 0 byte, a 1 byte and a LongWord count of the value's bytes, so
// that a format read without its field passes all of them.
class TCustomObjectValueViewFormat : public TCustomItemViewFormat {
    KELVO_STREAMABLE(TCustomObjectValueViewFormat, TCustomItemViewFormat)
    static Integer RegCode() { return 161; }

    using TCustomItemViewFormat::TCustomItemViewFormat;

    // The field or control the format stands for; not owned.
    TComponent* GetValueField() const { return FValueField; }
    void SetValueField(TComponent* value) { FValueField = value; }

    void Store(TObjectStream& writer) override;
    // Reads what Store wrote. Without a field the value is read and dropped.
    void Load(TObjectStream& reader) override;

    String GetCaption() const override;
    String GetHint() const override;
    void CopyTo(TStreamableObject*& dest) const override;

private:
    void LoadMeasuredValue(TObjectStream& reader);

    TComponent* FValueField { nullptr };
};
