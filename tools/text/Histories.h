#pragma once

#include "platform/classes/Component.h"
#include "platform/rtl/Types.h"

#include <vector>

// A most-recent-first list of values with a maximum length.
class TCustomHistory : public TComponent {
    KELVO_CLASS(TCustomHistory, TComponent)

    explicit TCustomHistory(TComponent* owner) : TComponent(owner) {}

    Integer GetMaxCount() const { return FMaxCount; }
    // A negative maximum becomes 1.
    virtual void SetMaxCount(Integer value);
    Integer GetCount() const { return FCount; }
    virtual void Clear() { FCount = 0; }

    bool AllowDuplicates { false };

protected:
    Integer FCount { 0 };

private:
    Integer FMaxCount { 10 };
};

// A history of integers; Items(0) is the newest. With MaxCount 0 it keeps nothing.
// Used as a stack through Push and Pop.
class TIntHistory : public TCustomHistory {
    KELVO_CLASS(TIntHistory, TCustomHistory)

    explicit TIntHistory(TComponent* owner) : TCustomHistory(owner) {}

    // Lowering the maximum keeps the newest values.
    void SetMaxCount(Integer value) override;
    void Clear() override;

    // Value becomes the newest; without AllowDuplicates an equal older value goes
    // first, and a full history drops its oldest.
    void Add(Integer value);
    // Turns AllowDuplicates on for good, then Add.
    void Push(Integer value);
    // Takes the newest value out; EListError on an empty history.
    Integer Pop();
    // The first position of Value, -1 when absent.
    Integer IndexOf(Integer value) const;
    // Takes the first equal value out.
    void Remove(Integer value);
    // Index 0..Count-1; EListError otherwise.
    Integer Items(Integer index) const;

private:
    void SyncCount() { FCount = static_cast<Integer>(FItems.size()); }
    void CheckIndex(Integer index) const;

    std::vector<Integer> FItems;
};
