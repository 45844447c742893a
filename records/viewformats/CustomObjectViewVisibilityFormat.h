#pragma once

#include "records/viewformats/CustomItemViewVisibilityFormat.h"

// A visibility format that shows the caption and hint of the object it describes
// (a field, a record or a control); any other object shows the tree item's own.
class TCustomObjectViewVisibilityFormat : public TCustomItemViewVisibilityFormat {
    KELVO_STREAMABLE(TCustomObjectViewVisibilityFormat, TCustomItemViewVisibilityFormat)

    using TCustomItemViewVisibilityFormat::TCustomItemViewVisibilityFormat;

    String GetCaption() const override;
    String GetHint() const override;
};
