/*
 * A repository item makes its properties lazily, through CreateEditProperties, with the class its
 * virtual GetPropertiesClass answers.
 */
#include "platform/pack/editors/cxEditRepositoryItems.h"

#include "platform/rtl/Exceptions.h"

KELVO_DEFINE_CLASS(TcxEditRepositoryItem, TComponent)

TcxEditRepositoryItem::TcxEditRepositoryItem(TComponent* owner) : TComponent(owner) {}

TcxEditRepositoryItem::~TcxEditRepositoryItem() = default;

TcxCustomEditProperties* TcxEditRepositoryItem::GetProperties()
{
    // Made on first use rather than in the constructor, where a descendant's GetPropertiesClass
    // override would not yet be called.
    if (!FProperties) FProperties = CreateEditProperties(GetPropertiesClass());
    return FProperties.get();
}

const TClassInfo& TcxEditRepositoryItem::GetPropertiesClass() const { return TcxCustomEditProperties::ClassInfo(); }

std::unique_ptr<TcxCustomEditProperties> CreateEditProperties(const TClassInfo& propertiesClass)
{
    // Both the ancestry and the factory are checked before the static_cast relies on them.
    if (!propertiesClass.InheritsFrom(TcxCustomEditProperties::ClassInfo()) || !propertiesClass.Create)
        throw EInvalidCast(u"Invalid class typecast");
    return std::unique_ptr<TcxCustomEditProperties>(static_cast<TcxCustomEditProperties*>(propertiesClass.Create()));
}
