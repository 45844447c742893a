#include "platform/graphics/Brush.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ChangedValue.h"
#include "platform/graphics/ColorIdents.h"

#include <array>

namespace {

const TPublishedProperties& BrushProperties()
{
    static const TPublishedProperties properties { {
        ColorProperty(u"Color", &TBrush::GetColor, &TBrush::SetColor).WithDefault(clWhite),
        Property(u"Style", &TBrush::GetStyle, &TBrush::SetStyle)
            .WithNames({ u"bsSolid", u"bsClear", u"bsHorizontal", u"bsVertical", u"bsFDiagonal", u"bsBDiagonal",
                         u"bsCross", u"bsDiagCross" })
            .WithDefault(bsSolid),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TBrush, TPersistent, BrushProperties)

void TBrush::Assign(const TPersistent* source)
{
    const TBrush* brush = As<TBrush>(source);
    if (!brush) {
        TPersistent::Assign(source);
        return;
    }
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    FBitmap = brush->FBitmap;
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

void TBrush::SetBitmap(const TBitmap* value)
{
    if (StoreChanged(FBitmap, value)) Changed();
}

void TBrush::Changed()
{
    if (OnChange) OnChange(this);
}

const TBrush* GetSysColorBrush(Integer index)
{
    if (index < 0 || index > COLOR_ENDCOLORS) return nullptr;
    static std::array<TBrush, COLOR_ENDCOLORS + 1> brushes;
    TBrush& brush = brushes[static_cast<std::size_t>(index)];
    brush.SetColor(GetSysColor(index));
    return &brush;
}
