/*
 * Recolours the pack's ultra-flat page-control painter from the host's style module. Each colour
 * query and frame drawing calls HostColors, which reads the three styles from DM_Styles afresh, so
 * a change to a style shows at the next paint. When HostColors gives nothing, each override falls
 * back to the inherited painter. InitializePCPainterUnit puts this painter in place of the pack's
 * in the painter registry, and FinalizePCPainterUnit puts it back.
 */
#include "controls/static/PCPainter.h"

#include "controls/static/DMStyles.h"
#include "platform/graphics/Canvas.h"
#include "platform/pack/pagecontrol/cxPC.h"
#include "platform/pack/pagecontrol/cxStyles.h"

KELVO_DEFINE_CLASS(TMyPCUltraFlatPainter, TcxPCUltraFlatPainter)

namespace {

// Pixels from the control's left where the tab row begins.
constexpr Integer kTabsLeft = 52;

} // namespace

const TcxPCPainterClass& TMyPCUltraFlatPainter::PainterClass()
{
    static const TcxPCPainterClass painterClass { ClassInfo(), cxPCUltraFlatStyle,
        &CreatePCPainter<TMyPCUltraFlatPainter> };
    return painterClass;
}

std::optional<TMyPCUltraFlatPainter::THostColors> TMyPCUltraFlatPainter::HostColors()
{
    if (!DM_Styles) return std::nullopt;
    const TcxStyle* tab = DM_Styles->TabStyle();
    const TcxStyle* selected = DM_Styles->SelectedTabStyle();
    const TcxStyle* line = DM_Styles->TabLineStyle();
    // All three styles are needed; if any one is missing, the whole painter goes back to the
    // pack's colours.
    if (!tab || !selected || !line) return std::nullopt;
    return THostColors { tab->GetColor(), selected->GetColor(), line->GetColor() };
}

TColor TMyPCUltraFlatPainter::GetTabColor(Integer tabIndex) const
{
    const auto colors = HostColors();
    if (!colors) return inherited::GetTabColor(tabIndex);
    const TcxTab& tab = Tab(tabIndex);
    // The order of choice: a highlighted tab takes the tab colour, then a tab's own colour other
    // than clDefault applies, and only then does selection pick the selected colour.
    if (tab.GetHighlighted()) return colors->Tab;
    if (tab.GetColor() != clDefault) return tab.GetColor();
    return IsTabSelected(tabIndex) ? colors->SelectedTab : colors->Tab;
}

void TMyPCUltraFlatPainter::SetRects(TRect& clientRect, TRect& tabsRect)
{
    // Set before the inherited call, so that call works from the left edge of 52.
    tabsRect.Left = kTabsLeft;
    inherited::SetRects(clientRect, tabsRect);
}

TColor TMyPCUltraFlatPainter::GetDisplayAreaColor() const
{
    const auto colors = HostColors();
    // The display area takes the tab colour, like unselected tabs.
    return colors ? colors->Tab : inherited::GetDisplayAreaColor();
}

void TMyPCUltraFlatPainter::DrawFrame(TCanvas& canvas, const TRect& rect, TColor topColor, TColor bottomColor)
{
    const auto colors = HostColors();
    if (!colors) return inherited::DrawFrame(canvas, rect, topColor, bottomColor);
    // Past the pack's ultra-flat answer, which would force its own colours.
    TcxPCCustomPainter::DrawFrame(canvas, rect, colors->Line, colors->Line);
}

void TMyPCUltraFlatPainter::DrawBorderLine(TCanvas& canvas, const TRect& rect)
{
    const auto colors = HostColors();
    if (!colors) return inherited::DrawBorderLine(canvas, rect);
    // The border line is drawn as a rectangle filled in the line colour.
    canvas.Brush().SetColor(colors->Line);
    canvas.FillRect(rect);
}

void TMyPCUltraFlatPainter::DrawTabFrame(TCanvas& canvas, Integer tabIndex, const TRect& rect,
                                         const TcxPCTabFrameColors& colors)
{
    const auto host = HostColors();
    if (!host) return inherited::DrawTabFrame(canvas, tabIndex, rect, colors);
    // The colours passed in are ignored; each of the three frame colours becomes the line colour.
    TcxPCCustomPainter::DrawTabFrame(canvas, tabIndex, rect, { host->Line, host->Line, host->Line });
}

void InitializePCPainterUnit()
{
    // This painter is registered before the pack's is removed, and finalization undoes this in the
    // opposite order.
    PCPainterRegistry().RegisterPainter(TMyPCUltraFlatPainter::PainterClass());
    PCPainterRegistry().UnregisterPainter(TcxPCUltraFlatPainter::PainterClass());
}

void FinalizePCPainterUnit()
{
    PCPainterRegistry().UnregisterPainter(TMyPCUltraFlatPainter::PainterClass());
    PCPainterRegistry().RegisterPainter(TcxPCUltraFlatPainter::PainterClass());
}
