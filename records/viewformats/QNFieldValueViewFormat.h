#pragma once

#include "records/viewformats/CustomObjectValueViewFormat.h"

class TCustomQNField;

// The value format of a field: named after the field, its data object is the
// field's record, and it is hidden while the field is.
class TCustomQNFieldValueViewFormat : public TCustomObjectValueViewFormat {
    KELVO_STREAMABLE(TCustomQNFieldValueViewFormat, TCustomObjectValueViewFormat)

    using TCustomObjectValueViewFormat::TCustomObjectValueViewFormat;

    TCustomQNField* GetValueQNField() const;

    String GetName() const override;
    TObject* GetDataObject() const override;
    bool GetVisible() const override;
};

// A field's value format for one application object (not owned).
class TCustomQNFieldObjectValueViewFormat : public TCustomQNFieldValueViewFormat {
    KELVO_STREAMABLE(TCustomQNFieldObjectValueViewFormat, TCustomQNFieldValueViewFormat)

    using TCustomQNFieldValueViewFormat::TCustomQNFieldValueViewFormat;

    TObject* GetValueObject() const override { return FValueObject; }
    void SetValueObject(TObject* value) override { FValueObject = value; }
    void CopyTo(TStreamableObject*& dest) const override;

private:
    TObject* FValueObject { nullptr };
};

class TQNFieldObjectValueViewFormat : public TCustomQNFieldObjectValueViewFormat {
    KELVO_STREAMABLE(TQNFieldObjectValueViewFormat, TCustomQNFieldObjectValueViewFormat)
    static Integer RegCode() { return 163; }

    using TCustomQNFieldObjectValueViewFormat::TCustomQNFieldObjectValueViewFormat;
};
