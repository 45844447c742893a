#pragma once

#include "platform/classes/Component.h"
#include "platform/pack/editors/cxEditProperties.h"

#include <memory>

// One editor setting kept apart from any column, which columns and editors share.
// Its properties are made, on first use, of the class the item answers.
class TcxEditRepositoryItem : public TComponent {
    KELVO_CLASS(TcxEditRepositoryItem, TComponent)

    explicit TcxEditRepositoryItem(TComponent* owner);
    ~TcxEditRepositoryItem() override;

    TcxCustomEditProperties* GetProperties();
    // Copies Value's settings into the item's properties.
    void SetProperties(const TcxCustomEditProperties* value) { GetProperties()->Assign(value); }

    virtual const TClassInfo& GetPropertiesClass() const;

private:
    std::unique_ptr<TcxCustomEditProperties> FProperties;
};

// Makes properties of a class by its class info; EInvalidCast for a class that
// is no properties class or has no plain constructor.
std::unique_ptr<TcxCustomEditProperties> CreateEditProperties(const TClassInfo& propertiesClass);
