#include "platform/graphics/Brush.h"

#include "platform/graphics/ChangedValue.h"

KELVO_DEFINE_CLASS(TBrush, TPersistent)

void TBrush::Assign(const TPersistent* source)
{
    const TBrush* brush = As<TBrush>(source);
    if (!brush) {
        TPersistent::Assign(source);
        return;
    }
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
}

void TBrush::SetColor(TColor value)
{
    if (value == FColor && FStyle != bsClear) return;
    FColor = value;
    if (FStyle == bsClear) FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle value)
{
    if (StoreChanged(FStyle, value)) Changed();
}

void TBrush::Changed()
{
    if (OnChange) OnChange(this);
}
