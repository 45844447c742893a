#pragma once

#include <memory>

// What one validation run has learnt about its field, so that the field's checks
// ask each question of the value once per run. The four further flags are cleared
// at the start of a run, like the rest; InUse marks the shared instance as taken.
class TValidatingData {
public:
    bool DefaultKnown { false };
    bool DefaultValue { false };
    bool Flags[4] {};
    bool InUse { false };

    // Forgets what an earlier run learnt; InUse stays.
    void ClearFacts();
};

// The instance that runs share while they do not overlap; the record-model unit
// creates it at start-up and frees it at exit.
void CreateSharedValidatingData();
void FreeSharedValidatingData();

// A run's own data for its lifetime: the shared instance when it is free, else a
// new one. Either way its facts start cleared; at the end the shared instance is
// marked free and a new one freed.
class TValidatingDataLease {
public:
    TValidatingDataLease();
    ~TValidatingDataLease();
    TValidatingDataLease(const TValidatingDataLease&) = delete;
    TValidatingDataLease& operator=(const TValidatingDataLease&) = delete;

    TValidatingData* Data() const { return FData; }
    bool IsShared() const { return !FOwn; }

private:
    std::unique_ptr<TValidatingData> FOwn;
    TValidatingData* FData;
};
