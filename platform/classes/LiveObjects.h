#pragma once

#include "platform/rtl/Types.h"

class TObject;

// Objects that stand for themselves by number: each registration gets a 64-bit
// id that is never given out again, and looking up an id answers the object
// only while it is still registered. A number never turns back into a pointer
// any other way.
using TLiveObjectId = UInt64;
// No object has it.
constexpr TLiveObjectId NoLiveObject = 0;

TLiveObjectId RegisterLiveObject(TObject* object);
// Nothing happens for an id that is not registered.
void UnregisterLiveObject(TLiveObjectId id);
// nullptr for NoLiveObject, an unknown id or one whose object has gone.
TObject* FindLiveObject(TLiveObjectId id);

// A member that keeps its holder registered for as long as it lives. Copies
// and moves do not take the id along: every object has its own.
class TLiveObjectEntry {
public:
    explicit TLiveObjectEntry(TObject* object) : FId(RegisterLiveObject(object)) {}
    ~TLiveObjectEntry() { UnregisterLiveObject(FId); }
    TLiveObjectEntry(const TLiveObjectEntry&) = delete;
    TLiveObjectEntry& operator=(const TLiveObjectEntry&) = delete;

    TLiveObjectId Id() const { return FId; }

private:
    TLiveObjectId FId;
};
