#pragma once

#include "records/viewformats/CustomObjectViewVisibilityFormat.h"

class TCustomQNDBRecord;

// The format a record owns; its children are links to its fields' formats.
class TDBRecordViewFormat : public TCustomObjectViewVisibilityFormat {
    KELVO_STREAMABLE(TDBRecordViewFormat, TCustomObjectViewVisibilityFormat)
    static Integer RegCode() { return 168; }

    using TCustomObjectViewVisibilityFormat::TCustomObjectViewVisibilityFormat;

    TCustomQNDBRecord* GetDescribedRecord() const;
    // Also hidden while the record is.
    bool GetVisible() const override;
};
