#include "platform/ui/DataModule.h"

#include "platform/classes/GlobalComponents.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/ResourceText.h"

#include <memory>

namespace {

const TPublishedProperties& DataModuleProperties()
{
    static const TPublishedProperties properties {
        { Property(u"OldCreateOrder", &TDataModule::OldCreateOrder),
          EventProperty(u"OnCreate", &TDataModule::OnCreate, &TDataModule::OnCreateMethod),
          EventProperty(u"OnDestroy", &TDataModule::OnDestroy, &TDataModule::OnDestroyMethod),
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
    try {
        dataModule->Load();
    } catch (...) {
        // Its OnCreate never ran, so its OnDestroy (perhaps half read) does not run either.
        dataModule->FDestroyFired = true;
        throw;
    }
    module.release();
    dataModule->AfterConstruction();
    return dataModule;
}

TDataModule::TDataModule(TComponent* owner) : TComponent(owner)
{
    AddGlobalComponent(this);
}

TDataModule::~TDataModule()
{
    RemoveGlobalComponent(this);
    FireDestroyEvent(FDestroyFired, OnDestroy, this);
}

void TDataModule::BeforeDestruction() noexcept
{
    FireDestroyEvent(FDestroyFired, OnDestroy, this);
}

void TDataModule::AfterConstruction()
{
    FireCreateEvent(FCreated, OnCreate, this);
}

void TDataModule::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    inherited::GetChildren(proc, root);
    if (root != this) return;
    GetComponentsWithoutParent(proc);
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
