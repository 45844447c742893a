#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"

// A root of non-visual components, filled from the resource named after its class
// (and its ancestors' resources first).
class TDataModule : public TComponent {
    KELVO_CLASS(TDataModule, TComponent)

    // A plain module; nothing is loaded. Forms read later may name its components.
    explicit TDataModule(TComponent* owner);
    // Fires OnDestroy first, unless the owner fired it already before freeing the
    // module. Only then is the module still whole: in the destructor the descendants'
    // parts are gone, so a handler must not reach into them.
    ~TDataModule() override;

    // Creates a module of the class and loads its resources, then fires OnCreate. A
    // failing load frees the module, without OnDestroy, and passes the error on.
    static TDataModule* CreateFromResource(const TClassInfo& info, TComponent* owner);
    static TDataModule* CreateFromResource(StringView className, TComponent* owner);
    template <typename T>
    static T* Create(TComponent* owner)
    {
        return static_cast<T*>(CreateFromResource(T::ClassInfo(), owner));
    }

    // Fires OnCreate, once. CreateFromResource calls it after loading; code that
    // creates a module with new calls it itself when the module has an OnCreate handler.
    virtual void AfterConstruction();

    // Its owned components that do not live inside another component.
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

    Integer Height { 0 };
    Integer Width { 0 };
    bool OldCreateOrder { false };
    TNotifyEvent OnCreate;
    String OnCreateMethod;   // the root method OnCreate is bound to
    TNotifyEvent OnDestroy;
    String OnDestroyMethod;

protected:
    virtual void Load();
    void BeforeDestruction() noexcept override;

private:
    bool FCreated { false };
    bool FDestroyFired { false };
};
