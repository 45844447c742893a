/*
 * A style stores its two colours and publishes them with clDefault as their default. It reports
 * each real change through OnChanged.
 */
#include "platform/pack/editors/cxEditStyle.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ColorIdents.h"

namespace {

const TPublishedProperties& EditStyleProperties()
{
    static const TPublishedProperties properties { {
        ColorProperty(u"Color", &TcxEditStyle::GetColor, &TcxEditStyle::SetColor).WithDefault(clDefault),
        ColorProperty(u"TextColor", &TcxEditStyle::GetTextColor, &TcxEditStyle::SetTextColor).WithDefault(clDefault),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TcxEditStyle, TPersistent, EditStyleProperties)

void TcxEditStyle::SetColor(TColor value)
{
    // An equal value fires nothing, so listeners hear only real changes.
    if (value == FColor) return;
    FColor = value;
    Changed();
}

void TcxEditStyle::SetTextColor(TColor value)
{
    if (value == FTextColor) return;
    FTextColor = value;
    Changed();
}

void TcxEditStyle::Assign(const TPersistent* source)
{
    const auto* style = As<TcxEditStyle>(source);
    if (!style) {
        inherited::Assign(source);
        return;
    }
    // Assign goes through the setters, so each colour that differs fires OnChanged once, and
    // copying an equal style fires nothing.
    SetColor(style->FColor);
    SetTextColor(style->FTextColor);
}

void TcxEditStyle::Changed()
{
    if (OnChanged) OnChanged(this);
}
