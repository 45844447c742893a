#pragma once

#include <functional>

class TComponent;

// A member that refers to a component it does not own and becomes nil when that
// component is freed. Each reference keeps a watch of its own on the target, so
// a holder with two references to one component keeps watching it until both
// let go, and a change of either's owner leaves the watch in place.
class TGuardedRefBase {
public:
    TGuardedRefBase(const TGuardedRefBase&) = delete;
    TGuardedRefBase& operator=(const TGuardedRefBase&) = delete;

protected:
    // OnFreed runs after the reference went nil because its target was freed
    // (not when the holder points it elsewhere).
    explicit TGuardedRefBase(std::function<void()> onFreed = {}) : FOnFreed(std::move(onFreed)) {}
    ~TGuardedRefBase() { Point(nullptr); }

    TComponent* Target() const { return FTarget; }
    void Point(TComponent* target);

private:
    friend class TComponent;
    // The target's destructor: forget it, then tell the holder.
    void TargetFreed();
    void Unlink();

    TComponent* FTarget { nullptr };
    // The references to one target form a list that the target heads.
    TGuardedRefBase* FPrev { nullptr };
    TGuardedRefBase* FNext { nullptr };
    std::function<void()> FOnFreed;
};

template <typename T>
class TGuardedRef : public TGuardedRefBase {
public:
    TGuardedRef() = default;
    explicit TGuardedRef(std::function<void()> onFreed) : TGuardedRefBase(std::move(onFreed)) {}
    ~TGuardedRef() = default;

    TGuardedRef& operator=(T* target)
    {
        Point(target);
        return *this;
    }
    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
};
