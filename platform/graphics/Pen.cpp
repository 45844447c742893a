#include "platform/graphics/Pen.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ChangedValue.h"
#include "platform/graphics/ColorIdents.h"

namespace {

const TPublishedProperties& PenProperties()
{
    static const TPublishedProperties properties { {
        ColorProperty(u"Color", &TPen::GetColor, &TPen::SetColor).WithDefault(clBlack),
        Property(u"Style", &TPen::GetStyle, &TPen::SetStyle)
            .WithNames({ u"psSolid", u"psDash", u"psDot", u"psDashDot", u"psDashDotDot", u"psClear", u"psInsideFrame" })
            .WithDefault(psSolid),
        Property(u"Width", &TPen::GetWidth, &TPen::SetWidth).WithDefault(1),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TPen, TPersistent, PenProperties)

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
