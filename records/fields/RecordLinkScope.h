#pragma once

#include "records/fields/QNDBRecord.h"

#include <exception>

// Keeps a record's linked object across a scope: pushed on entry and popped on
// every way out, so a record is never left showing another row.
class TRecordLinkScope {
public:
    explicit TRecordLinkScope(TCustomQNDBRecord& record) : FRecord(record) { FRecord.PushLinkedObject(); }
    // The pop's own failure propagates, unless another one is already on its way.
    ~TRecordLinkScope() noexcept(false)
    {
        if (std::uncaught_exceptions() == FUncaught) {
            FRecord.PopLinkedObject();
            return;
        }
        try {
            FRecord.PopLinkedObject();
        } catch (...) {
        }
    }
    TRecordLinkScope(const TRecordLinkScope&) = delete;
    TRecordLinkScope& operator=(const TRecordLinkScope&) = delete;

private:
    TCustomQNDBRecord& FRecord;
    int FUncaught { std::uncaught_exceptions() };
};
