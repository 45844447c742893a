#pragma once

#include "platform/classes/LiveObjects.h"
#include "platform/pack/cxButtonEditProperties.h"
#include "platform/pack/cxCheckBoxProperties.h"
#include "platform/pack/cxSpinEditProperties.h"

class TCustomQNField;

// The field an editor serves, held by its live id: a field freed while a cell
// or an open editor still names it reads as none.
class TQNFieldReference {
public:
    TCustomQNField* Get() const;
    void Set(TCustomQNField* field);

private:
    TLiveObjectId FId { NoLiveObject };
};

// Button-edit properties that carry the field of their cell to the editor.
class TQNDBcxEditProperties : public TcxCustomButtonEditProperties {
    KELVO_CLASS(TQNDBcxEditProperties, TcxCustomButtonEditProperties)

    TQNDBcxEditProperties() = default;

    TCustomQNField* GetField() const { return FField.Get(); }
    void SetField(TCustomQNField* value) { FField.Set(value); }

    // TQNDBcxButtonEdit.
    const TClassInfo& GetContainerClass() const override;

protected:
    void DoAssign(const TcxCustomEditProperties& source) override;

private:
    TQNFieldReference FField;
};

// Check-box properties that carry the field of their cell.
class TQNDBcxCheckBoxProperties : public TcxCheckBoxProperties {
    KELVO_CLASS(TQNDBcxCheckBoxProperties, TcxCheckBoxProperties)

    TQNDBcxCheckBoxProperties() = default;

    TCustomQNField* GetField() const { return FField.Get(); }
    void SetField(TCustomQNField* value) { FField.Set(value); }

protected:
    void DoAssign(const TcxCustomEditProperties& source) override;

private:
    TQNFieldReference FField;
};

// Spin-edit properties that carry the field of their cell.
class TQNDBcxSpinEditProperties : public TcxSpinEditProperties {
    KELVO_CLASS(TQNDBcxSpinEditProperties, TcxSpinEditProperties)

    TQNDBcxSpinEditProperties() = default;

    TCustomQNField* GetField() const { return FField.Get(); }
    void SetField(TCustomQNField* value) { FField.Set(value); }

protected:
    void DoAssign(const TcxCustomEditProperties& source) override;

private:
    TQNFieldReference FField;
};
