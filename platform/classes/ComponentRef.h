#pragma once

#include "platform/classes/Component.h"

// Watches one component without owning it and forgets it when it is freed: it
// asks for the component's free notification. A handler may free anything, so
// code that goes on after calling one asks its watch whether the target lives.
class TComponentWatch : public TComponent {
public:
    explicit TComponentWatch(TComponent* target);
    ~TComponentWatch() override;

    // nullptr once the target has been freed (or when there was none).
    TComponent* Target() const { return FTarget; }
    // Watches another component from now on.
    void Watch(TComponent* target);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TComponent* FTarget { nullptr };
};

// A pointer to a component that becomes nil when the component is freed.
template <typename T>
class TComponentRef {
public:
    explicit TComponentRef(T* target = nullptr) : FWatch(target) {}

    T* Get() const { return static_cast<T*>(FWatch.Target()); }
    void Set(T* target) { FWatch.Watch(target); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    TComponentWatch FWatch;
};

// True while Target lives: unlike the target itself, the answer can be asked
// after a handler that may have freed it. A null target counts as alive.
template <typename T>
bool Survives(const TComponentRef<T>& ref, const T* target)
{
    return !target || ref.Get() == target;
}
