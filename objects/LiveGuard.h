#pragma once

// A liveness token for objects that are no components: an object whose own
// operations call out to code that may free it holds a TLiveAnchor; the
// operation takes a TLiveGuard on the stack before the call and asks Gone()
// after it, returning at once when the object went. The anchor clears its
// guards when it is destroyed; a guard costs a few stores and no allocation.
class TLiveGuard;

class TLiveAnchor {
public:
    TLiveAnchor() = default;
    TLiveAnchor(const TLiveAnchor&) = delete;
    TLiveAnchor& operator=(const TLiveAnchor&) = delete;
    ~TLiveAnchor();

private:
    friend class TLiveGuard;
    mutable TLiveGuard* FGuards { nullptr };
};

class TLiveGuard {
public:
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// The anchor keeps the guard's address only until the guard's destructor takes it back.
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    explicit TLiveGuard(const TLiveAnchor& anchor) noexcept : FAnchor(&anchor), FNext(anchor.FGuards)
    {
        anchor.FGuards = this;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    ~TLiveGuard()
    {
        if (!FAnchor)
            return;
        // Guards live on the stack, so this one is nearly always the latest.
        TLiveGuard** link = &FAnchor->FGuards;
        while (*link != this)
            link = &(*link)->FNext;
        *link = FNext;
    }
    TLiveGuard(const TLiveGuard&) = delete;
    TLiveGuard& operator=(const TLiveGuard&) = delete;

    // True once the anchor's object has been destroyed.
    bool Gone() const { return FAnchor == nullptr; }

private:
    friend class TLiveAnchor;
    const TLiveAnchor* FAnchor;
    TLiveGuard* FNext;
};

inline TLiveAnchor::~TLiveAnchor()
{
    for (TLiveGuard* guard = FGuards; guard; guard = guard->FNext)
        guard->FAnchor = nullptr;
}
