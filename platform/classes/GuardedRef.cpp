#include "platform/classes/GuardedRef.h"

#include "platform/classes/Component.h"

void TGuardedRefBase::Point(TComponent* target)
{
    if (target == FTarget) return;
    Unlink();
    FTarget = target;
    if (!target) return;
    FNext = target->FGuardedRefs;
    if (FNext) FNext->FPrev = this;
    target->FGuardedRefs = this;
}

void TGuardedRefBase::Unlink()
{
    if (!FTarget) return;
    if (FPrev)
        FPrev->FNext = FNext;
    else
        FTarget->FGuardedRefs = FNext;
    if (FNext) FNext->FPrev = FPrev;
    FPrev = FNext = nullptr;
    FTarget = nullptr;
}

void TGuardedRefBase::TargetFreed()
{
    Unlink();
    // A copy: the holder may point this reference elsewhere or free itself.
    if (const std::function<void()> onFreed = FOnFreed) onFreed();
}
