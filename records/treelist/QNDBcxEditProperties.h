#pragma once

#include "platform/classes/LiveObjects.h"
#include "platform/pack/editors/cxButtonEditProperties.h"
#include "platform/pack/editors/cxCheckBoxProperties.h"
#include "platform/pack/editors/cxSpinEditProperties.h"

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

// Editor properties of the pack's class Base that carry the field of their
// cell. Assign copies the field, after the pack's settings, only from
// properties of the same kind.
template <typename Base>
class TQNDBFieldProperties : public Base {
public:
    TCustomQNField* GetField() const { return FField.Get(); }
    void SetField(TCustomQNField* value) { FField.Set(value); }

protected:
    void DoAssign(const TcxCustomEditProperties& source) override
    {
        Base::DoAssign(source);
        if (const auto* same = dynamic_cast<const TQNDBFieldProperties*>(&source)) SetField(same->GetField());
    }

private:
    TQNFieldReference FField;
};

// The field's button editor.
class TQNDBcxEditProperties : public TQNDBFieldProperties<TcxCustomButtonEditProperties> {
    KELVO_CLASS(TQNDBcxEditProperties, TcxCustomButtonEditProperties)

    // TQNDBcxButtonEdit.
    const TClassInfo& GetContainerClass() const override;
};

// The field's check box.
class TQNDBcxCheckBoxProperties : public TQNDBFieldProperties<TcxCheckBoxProperties> {
    KELVO_CLASS(TQNDBcxCheckBoxProperties, TcxCheckBoxProperties)
};

// The field's spin editor.
class TQNDBcxSpinEditProperties : public TQNDBFieldProperties<TcxSpinEditProperties> {
    KELVO_CLASS(TQNDBcxSpinEditProperties, TcxSpinEditProperties)
};
