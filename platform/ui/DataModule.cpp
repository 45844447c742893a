#include "platform/ui/DataModule.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/ResourceText.h"

#include <memory>

namespace {

const TPublishedProperties& DataModuleProperties()
{
    static const TPublishedProperties properties {
        { Property(u"OldCreateOrder", &TDataModule::OldCreateOrder),
          EventProperty(u"OnCreate", &TDataModule::OnCreate, &TDataModule::OnCreateMethod),
          Property(u"Height", &TDataModule::Height), Property(u"Width", &TDataModule::Width) },
        {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TDataModule, TComponent, DataModuleProperties)

TDataModule* TDataModule::CreateFromResource(const TClassInfo& info, TComponent* owner)
{
    if (!info.InheritsFrom(ClassInfo()) || !info.CreateComponent)
        throw EInvalidCast(String(info.Name) + u" is not a data module class");
    // Owned from the start, so that the resource's name is made unique within the owner.
    std::unique_ptr<TComponent> module(info.CreateComponent(owner));
    auto* dataModule = static_cast<TDataModule*>(module.get());
    dataModule->Load();
    module.release();
    if (dataModule->OnCreate) dataModule->OnCreate(dataModule);
    return dataModule;
}

TDataModule* TDataModule::CreateFromResource(StringView className, TComponent* owner)
{
    return CreateFromResource(FindClass(className), owner);
}

void TDataModule::Load()
{
    if (!InitInheritedComponent(*this, TDataModule::ClassInfo()))
        throw EResNotFound(u"Resource " + ClassName() + u" not found");
}
