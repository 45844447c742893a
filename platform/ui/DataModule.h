#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"

// A root of non-visual components, filled from the resource named after its class
// (and its ancestors' resources first).
class TDataModule : public TComponent {
    KELVO_CLASS(TDataModule, TComponent)

    // A plain module; nothing is loaded.
    explicit TDataModule(TComponent* owner) : TComponent(owner) {}

    // Creates a module of the class and loads its resources, then fires OnCreate. A
    // failing load frees the module and passes the error on.
    static TDataModule* CreateFromResource(const TClassInfo& info, TComponent* owner);
    static TDataModule* CreateFromResource(StringView className, TComponent* owner);
    template <typename T>
    static T* Create(TComponent* owner)
    {
        return static_cast<T*>(CreateFromResource(T::ClassInfo(), owner));
    }

    Integer Height { 0 };
    Integer Width { 0 };
    bool OldCreateOrder { false };
    TNotifyEvent OnCreate;
    String OnCreateMethod;   // the root method OnCreate is bound to

protected:
    virtual void Load();
};
