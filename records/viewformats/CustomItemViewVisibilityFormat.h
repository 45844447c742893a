#pragma once

#include "records/viewformats/CustomItemViewFormat.h"

// A view format with the outputs it shows its object in (Visibility), and the
// published switches that tick one output at a time.
class TCustomItemViewVisibilityFormat : public TCustomItemViewFormat {
    KELVO_STREAMABLE(TCustomItemViewVisibilityFormat, TCustomItemViewFormat)
    static Integer RegCode() { return 160; }

    using TCustomItemViewFormat::TCustomItemViewFormat;

    TVisibility GetVisibility() const { return FVisibility; }
    // Through the visibility setter rule; a change is told down the format tree.
    void SetVisibility(TVisibility value);

    // The switches read All and No as bits; an output reads True also under All.
    // The setters do nothing while iv_ReadOnly is set.
    bool GetIVAll() const { return FVisibility.Contains(iv_All); }
    bool GetIVNo() const { return FVisibility.Contains(iv_No); }
    bool GetIVOutput(TDisplayDevice output) const;
    void SetIVAll(bool value);
    void SetIVNo(bool value);
    void SetIVOutput(TDisplayDevice output, bool value);

    // Adds the current output to Visibility, or takes it and All away.
    void SetVisibleInCurrentDevice(bool visible) override;
    bool IsVisible(TDisplayDevice output) const override;
    void CopyTo(TStreamableObject*& dest) const override;

private:
    bool IsReadOnly() const { return HasControlFlag(iv_ReadOnly); }
    void ChangeVisibility(Word bits) { SetVisibility(TVisibility::FromBits(bits)); }
    Word VisibilityBits() const { return static_cast<Word>(FVisibility.Bits()); }

    TVisibility FVisibility { TVisibility::FromBits(AllOutputsBits) };
};
