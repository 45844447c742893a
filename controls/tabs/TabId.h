#pragma once

#include "platform/rtl/Types.h"

// A tab's id, read and written as an Integer. Every id made, written or dropped is
// counted, so that a list can tell whether the ids it looked at are still in use.
class TTabId {
public:
    TTabId(Integer value = -1) : FValue(value) { ++FChanges; } // NOLINT: implicit, as the Integer it stands for
    TTabId(const TTabId& other) : FValue(other.FValue) { ++FChanges; }
    TTabId& operator=(const TTabId& other)
    {
        FValue = other.FValue;
        ++FChanges;
        return *this;
    }
    ~TTabId() { ++FChanges; }

    operator Integer() const { return FValue; } // NOLINT: implicit

    // Changes with every id of any tab made, written or dropped.
    static UInt64 Changes() { return FChanges; }

private:
    Integer FValue;
    static inline UInt64 FChanges = 0;
};
