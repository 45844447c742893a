#pragma once

#include "platform/classes/GuardedRef.h"
#include "records/viewformats/CustomObjectViewVisibilityFormat.h"

class TCustomQNField;

// The visibility format of a field. With a VisiblityParentQNField the format
// follows that field: it is visible where that field is displayed.
class TCustomQNFieldViewVisibilityFormat : public TCustomObjectViewVisibilityFormat {
    KELVO_STREAMABLE(TCustomQNFieldViewVisibilityFormat, TCustomObjectViewVisibilityFormat)

    using TCustomObjectViewVisibilityFormat::TCustomObjectViewVisibilityFormat;

    TCustomQNField* GetDescribedField() const;
    TCustomQNField* GetVisiblityParentQNField() const;
    // Forgotten when the parent field is freed. A chain of parent fields that
    // comes round again is followed once.
    void SetVisiblityParentQNField(TCustomQNField* value);

    String GetName() const override;
    bool GetVisible() const override;
    bool IsVisible(TDisplayDevice output) const override;
    // The field's TabCaption, and when the hint's first line differs, that line too.
    String GetCaptionText() const override;

private:
    static void ParentFreed();

    TGuardedRef<TCustomQNField> FVisiblityParentQNField { &ParentFreed };
    // Set while the parent field is asked: a chain of parents that comes back here
    // ends at this format's own rule.
    mutable bool FAskingParent { false };
};

// The format a field owns (HasViewFormat, ViewFormat).
class TQNFieldViewVisibilityFormat : public TCustomQNFieldViewVisibilityFormat {
    KELVO_STREAMABLE(TQNFieldViewVisibilityFormat, TCustomQNFieldViewVisibilityFormat)
    static Integer RegCode() { return 167; }

    using TCustomQNFieldViewVisibilityFormat::TCustomQNFieldViewVisibilityFormat;
};
