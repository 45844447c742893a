#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/graphics/Colors.h"

class TBitmap;

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// The canvas's fill attributes. bsClear fills nothing (and makes text transparent).
class TBrush : public TPersistent {
    KELVO_CLASS(TBrush, TPersistent)

    TBrush() = default;

    void Assign(const TPersistent* source) override;

    TColor GetColor() const { return FColor; }
    // A colour given to a clear brush makes it solid again, as on the platform.
    void SetColor(TColor value);
    TBrushStyle GetStyle() const { return FStyle; }
    void SetStyle(TBrushStyle value);
    // A pattern brush: the bitmap is repeated from the canvas origin in place of
    // the colour (not of a clear brush). Not owned; nullptr for none.
    const TBitmap* GetBitmap() const { return FBitmap; }
    void SetBitmap(const TBitmap* value);

    TNotifyEvent OnChange;

private:
    void Changed();

    TColor FColor { clWhite };
    TBrushStyle FStyle { bsSolid };
    const TBitmap* FBitmap { nullptr };
};

// The system's solid brush of a system colour index (COLOR_*), in the colour the
// table gives it; nullptr for an index outside the table. Shared: not to be changed.
const TBrush* GetSysColorBrush(Integer index);
