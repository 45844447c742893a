/*
 * Lays out a page control's tab row and page area from the two rectangles the control hands over,
 * hit-tests its tabs and paints it all. The base painter owns the layout, the hit test and the
 * order of painting, and calls virtual slots for colours and frames; the ultra-flat painter
 * overrides those slots. Tab widths come from each caption's width in the control's font plus
 * margins, so layout and painting both measure text on the control's canvas. Each concrete painter
 * publishes a static class record with its style and a factory, for the registry.
 */
#include "platform/pack/pagecontrol/cxPCPainters.h"

#include "platform/classes/ClassInfo.h"
#include "platform/graphics/Canvas.h"
#include "platform/pack/pagecontrol/cxPC.h"
#include "platform/ui/Frame3D.h"

KELVO_DEFINE_CLASS(TcxPCCustomPainter, TObject)
KELVO_DEFINE_CLASS(TcxPCTabsPainter, TcxPCCustomPainter)
KELVO_DEFINE_CLASS(TcxPCUltraFlatPainter, TcxPCCustomPainter)

namespace {

// Tabs stand in the tab row; the selected one is raised by the lift and widened by
// the spread on each side, and opens into the page below it.
constexpr Integer kPainterTabLift = 2;
constexpr Integer kPainterTabSpread = 2;
constexpr Integer kPainterTabTextMargin = 6;

} // namespace

TcxPCCustomPainter::TcxPCCustomPainter(TcxPageControl& control) : FControl(control) {}

TcxPCCustomPainter::~TcxPCCustomPainter() = default;

TRect TcxPCCustomPainter::PageAreaRect() const
{
    // The page area spans the client width from the tab row's bottom to the client bottom; e.g.
    // client (0,0,200,100) with the tab row's bottom at 20 gives (0,20,200,100).
    return Rect(FClientRect.Left, FTabsRect.Bottom, FClientRect.Right, FClientRect.Bottom);
}

TRect TcxPCCustomPainter::DisplayRect() const
{
    TRect page = PageAreaRect();
    // One pixel in on every side, inside the one-pixel frame that DrawFrame draws.
    return Rect(page.Left + 1, page.Top + 1, page.Right - 1, page.Bottom - 1);
}

TRect TcxPCCustomPainter::TabRect(Integer tabIndex) const
{
    const TcxTabs& tabs = FControl.GetProperties()->Tabs();
    if (tabIndex < 0 || tabIndex >= tabs.Count()) return {};
    TCanvas& canvas = FControl.Canvas();
    // Captions are measured in the control's font, so the canvas font is set before any width is
    // taken.
    canvas.Font().Assign(&FControl.GetFont());
    Integer x = FTabsRect.Left + kPainterTabSpread;
    // Sums the widths of the tabs before tabIndex and returns at tabIndex, which the range check
    // makes reachable. E.g. captions 40 and 30 px wide: tab 0 is 52 wide from Left+2, so tab 1
    // starts at Left+54. Selected, tab 1 widens by 2 on each side to Left+52..Left+98 and reaches
    // the row's top. Otherwise it spans Left+54..Left+96 and starts 2 px below the top.
    for (Integer i = 0;; ++i) {
        const Integer width = canvas.TextWidth(tabs.Items(i).GetCaption()) + 2 * kPainterTabTextMargin;
        if (i < tabIndex) {
            x += width;
            continue;
        }
        if (IsTabSelected(i))
            return Rect(x - kPainterTabSpread, FTabsRect.Top, x + width + kPainterTabSpread, FTabsRect.Bottom);
        return Rect(x, FTabsRect.Top + kPainterTabLift, x + width, FTabsRect.Bottom);
    }
}

Integer TcxPCCustomPainter::IndexOfTabAt(TPoint point) const
{
    const Integer count = FControl.GetProperties()->Tabs().Count();
    // The selected tab overlaps its neighbours, so it is asked first.
    const Integer selected = FControl.GetActivePageIndex();
    if (selected >= 0 && TabRect(selected).Contains(point)) return selected;
    for (Integer i = 0; i < count; ++i)
        if (TabRect(i).Contains(point)) return i;
    return -1;
}

void TcxPCCustomPainter::Paint(TCanvas& canvas)
{
    // Paints back to front. First the whole client in the control's colour. Then the page area in
    // the display colour, with its frame and the border line along its top row. Then the tabs.
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(ControlColor());
    canvas.FillRect(FClientRect);
    const TRect page = PageAreaRect();
    canvas.Brush().SetColor(GetDisplayAreaColor());
    canvas.FillRect(page);
    // The raised colours are only a request; a style may ignore them, as the ultra-flat painter
    // does.
    DrawFrame(canvas, page, clBtnHighlight, cl3DDkShadow);
    // The border line is the page area's first pixel row, drawn over the frame's top edge.
    DrawBorderLine(canvas, Rect(page.Left, page.Top, page.Right, page.Top + 1));
    // The selected tab last: it overlaps its neighbours and covers the line below it.
    const Integer count = FControl.GetProperties()->Tabs().Count();
    for (Integer i = 0; i < count; ++i)
        if (!IsTabSelected(i)) PaintTab(canvas, i);
    if (const Integer selected = FControl.GetActivePageIndex(); selected >= 0) PaintTab(canvas, selected);
}

void TcxPCCustomPainter::PaintTab(TCanvas& canvas, Integer tabIndex)
{
    const TRect r = TabRect(tabIndex);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(GetTabColor(tabIndex));
    // The selected tab's fill runs one pixel below its rectangle, over the border line, so that
    // tab opens into the page.
    canvas.FillRect(Rect(r.Left, r.Top, r.Right, IsTabSelected(tabIndex) ? r.Bottom + 1 : r.Bottom));
    // Raised colours by default; DrawTabFrame may replace them per style.
    DrawTabFrame(canvas, tabIndex, r, { clBtnHighlight, clBtnHighlight, cl3DDkShadow });
    const String& caption = Tab(tabIndex).GetCaption();
    canvas.Font().Assign(&FControl.GetFont());
    canvas.Font().SetColor(FControl.GetEnabled() ? clBtnText : clGrayText);
    canvas.Brush().SetStyle(bsClear);
    // Centres the caption by halving the spare width and the spare height of the tab.
    canvas.TextOut(r.Left + (r.Width() - canvas.TextWidth(caption)) / 2,
        r.Top + (r.Height() - canvas.TextHeight(caption)) / 2, caption);
    // The brush goes back to solid, so later fills on this canvas are not left clear.
    canvas.Brush().SetStyle(bsSolid);
}

TColor TcxPCCustomPainter::GetTabColor(Integer tabIndex) const
{
    const TColor own = TabOwnColor(tabIndex);
    // A tab's own or highlight colour wins; clDefault falls back to the control's colour.
    return own != clDefault ? own : ControlColor();
}

void TcxPCCustomPainter::SetRects(TRect& clientRect, TRect& tabsRect)
{
    // Both rectangles are copied into the painter; the caller's objects are not kept.
    FClientRect = clientRect;
    FTabsRect = tabsRect;
}

TColor TcxPCCustomPainter::GetDisplayAreaColor() const
{
    return ControlColor();
}

void TcxPCCustomPainter::DrawFrame(TCanvas& canvas, const TRect& rect, TColor topColor, TColor bottomColor)
{
    TRect frame = rect;
    // Frame3D gets a copy, so the caller's rectangle stays as given.
    Frame3D(canvas, frame, topColor, bottomColor, 1);
}

void TcxPCCustomPainter::DrawBorderLine(TCanvas& canvas, const TRect& rect)
{
    // The base line is highlight-coloured, set here before the fill.
    canvas.Brush().SetColor(clBtnHighlight);
    canvas.FillRect(rect);
}

void TcxPCCustomPainter::DrawTabFrame(TCanvas& canvas, Integer, const TRect& rect, const TcxPCTabFrameColors& colors)
{
    canvas.Pen().SetColor(colors.Left);
    // Left edge upward, then the top, then the right edge down, with no bottom line, so the tab
    // stays open to the page. The right edge is drawn at Right-1 to stay inside the rectangle.
    canvas.MoveTo(rect.Left, rect.Bottom);
    canvas.LineTo(rect.Left, rect.Top);
    canvas.Pen().SetColor(colors.Top);
    canvas.LineTo(rect.Right - 1, rect.Top);
    canvas.Pen().SetColor(colors.Right);
    canvas.LineTo(rect.Right - 1, rect.Bottom);
}

const TcxTab& TcxPCCustomPainter::Tab(Integer tabIndex) const
{
    return FControl.GetProperties()->Tabs().Items(tabIndex);
}

TColor TcxPCCustomPainter::TabOwnColor(Integer tabIndex) const
{
    const TcxTab& tab = Tab(tabIndex);
    // Highlighting overrides any colour the tab was given.
    return tab.GetHighlighted() ? HighlightedTabColor : tab.GetColor();
}

bool TcxPCCustomPainter::IsTabSelected(Integer tabIndex) const
{
    // No state of its own: the control's active page is asked on every call.
    return tabIndex == FControl.GetActivePageIndex();
}

TColor TcxPCCustomPainter::ControlColor() const
{
    const TColor color = FControl.GetColor();
    // clDefault means no colour was chosen, and the button face stands in.
    return color == clDefault ? clBtnFace : color;
}

const TcxPCPainterClass& TcxPCTabsPainter::PainterClass()
{
    // Built once on the first call; the registry keeps its address, so it has to live as long as
    // the registry, which a function-local static does.
    static const TcxPCPainterClass painterClass { ClassInfo(), cxPCTabsStyle, &CreatePCPainter<TcxPCTabsPainter> };
    return painterClass;
}

const TcxPCPainterClass& TcxPCUltraFlatPainter::PainterClass()
{
    static const TcxPCPainterClass painterClass { ClassInfo(), cxPCUltraFlatStyle,
        &CreatePCPainter<TcxPCUltraFlatPainter> };
    return painterClass;
}

TColor TcxPCUltraFlatPainter::GetTabColor(Integer tabIndex) const
{
    const TColor own = TabOwnColor(tabIndex);
    if (own != clDefault) return own;
    // Without a colour of its own, the selected tab stands out in the button face while the others
    // take the control's colour.
    return IsTabSelected(tabIndex) ? clBtnFace : ControlColor();
}

void TcxPCUltraFlatPainter::DrawFrame(TCanvas& canvas, const TRect& rect, TColor, TColor)
{
    // The flat frame is one dark line all round, whatever the caller asks for.
    inherited::DrawFrame(canvas, rect, 0, 0);
}

void TcxPCUltraFlatPainter::DrawBorderLine(TCanvas& canvas, const TRect& rect)
{
    canvas.Brush().SetColor(clBtnShadow);
    // A shadow line in place of the base painter's highlight.
    canvas.FillRect(rect);
}

void TcxPCUltraFlatPainter::DrawTabFrame(TCanvas& canvas, Integer tabIndex, const TRect& rect,
                                         const TcxPCTabFrameColors&)
{
    // The selected tab is outlined; the others show a separator on the right only.
    static constexpr TcxPCTabFrameColors kSelected { clBtnShadow, clBtnShadow, cl3DDkShadow };
    static constexpr TcxPCTabFrameColors kOthers { clBtnFace, clBtnFace, clBtnShadow };
    inherited::DrawTabFrame(canvas, tabIndex, rect, IsTabSelected(tabIndex) ? kSelected : kOthers);
}
