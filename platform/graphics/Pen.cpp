#include "platform/graphics/Pen.h"

#include "platform/graphics/ChangedValue.h"

KELVO_DEFINE_CLASS(TPen, TPersistent)

void TPen::Assign(const TPersistent* source)
{
    const TPen* pen = As<TPen>(source);
    if (!pen) {
        TPersistent::Assign(source);
        return;
    }
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FStyle = pen->FStyle;
    Changed();
}

void TPen::SetColor(TColor value)
{
    if (StoreChanged(FColor, value)) Changed();
}

void TPen::SetWidth(Integer value)
{
    if (value < 0) value = 0;
    if (StoreChanged(FWidth, value)) Changed();
}

void TPen::SetStyle(TPenStyle value)
{
    if (StoreChanged(FStyle, value)) Changed();
}

void TPen::Changed()
{
    if (OnChange) OnChange(this);
}
