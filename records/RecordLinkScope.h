#pragma once

#include "records/QNDBRecord.h"

// Keeps a record's linked object across a scope: pushed on entry and popped on
// every way out, so a record is never left showing another row.
class TRecordLinkScope {
public:
    explicit TRecordLinkScope(TCustomQNDBRecord& record) : FRecord(record) { FRecord.PushLinkedObject(); }
    ~TRecordLinkScope() { FRecord.PopLinkedObject(); }
    TRecordLinkScope(const TRecordLinkScope&) = delete;
    TRecordLinkScope& operator=(const TRecordLinkScope&) = delete;

private:
    TCustomQNDBRecord& FRecord;
};
