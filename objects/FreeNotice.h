#pragma once

#include <functional>

class TObject;
class TStreamableObject;

// Told when a streamable object that it watches is destroyed. By then the object is
// no longer whole: its address may be compared, never used.
class IFreeNoticeListener {
public:
    virtual void WatchedObjectFreed(TStreamableObject* object) = 0;

protected:
    ~IFreeNoticeListener() = default;
};

// Listener hears of Object's destruction until it stops watching; watching twice
// counts once. A listener must stop watching before it goes itself.
void WatchFree(TStreamableObject& object, IFreeNoticeListener& listener);
void UnwatchFree(TStreamableObject& object, IFreeNoticeListener& listener);
// Called by the destructor of a watched object: every listener hears of it once.
void TellFreeListeners(TStreamableObject* object) noexcept;

// A reference to one object that forgets it when the object is destroyed and then
// calls OnFreed. Only streamable objects can be watched; any other is held as given.
class TFreeNoticeRef final : IFreeNoticeListener {
public:
    explicit TFreeNoticeRef(std::function<void(TObject* freed)> onFreed = {});
    ~TFreeNoticeRef();
    TFreeNoticeRef(const TFreeNoticeRef&) = delete;
    TFreeNoticeRef& operator=(const TFreeNoticeRef&) = delete;

    TObject* Get() const { return FObject; }
    void Set(TObject* object);

private:
    void WatchedObjectFreed(TStreamableObject* object) override;

    TObject* FObject { nullptr };
    TStreamableObject* FWatched { nullptr };
    std::function<void(TObject* freed)> FOnFreed;
};

// Answers, after a call that may have freed Object, whether it did.
class TFreeWatch final : IFreeNoticeListener {
public:
    explicit TFreeWatch(TStreamableObject& object);
    ~TFreeWatch();
    TFreeWatch(const TFreeWatch&) = delete;
    TFreeWatch& operator=(const TFreeWatch&) = delete;

    bool Freed() const { return FObject == nullptr; }

private:
    void WatchedObjectFreed(TStreamableObject*) override { FObject = nullptr; }

    TStreamableObject* FObject;
};
