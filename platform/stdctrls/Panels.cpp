/*
 * Paints the panel: an outer bevel, a band of its own colour and an inner bevel inward from its
 * edge, then a fill unless the parent's background is to show, then its caption on one line
 * centred vertically. Each property setter stores its value and repaints, except BorderStyle,
 * which rebuilds the window so CreateParams can add WS_BORDER. Font, text, colour and enabled
 * changes repaint through the message map. TPanel publishes the panel's own properties and a list
 * of inherited control properties.
 */
#include "platform/stdctrls/Panels.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/StyleFlags.h"
#include "platform/ui/Themes.h"

#include <algorithm>

namespace {

const TPublishedProperties& PanelProperties()
{
    // Built once, on first use; each default given is the value the matching field or style starts
    // with.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"Alignment", &TCustomPanel::GetAlignment, &TCustomPanel::SetAlignment)
                .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" }).WithDefault(taCenter),
            Property(u"BevelInner", &TCustomPanel::GetBevelInner, &TCustomPanel::SetBevelInner)
                .WithNames(BevelCutNames()).WithDefault(bvNone),
            Property(u"BevelOuter", &TCustomPanel::GetBevelOuter, &TCustomPanel::SetBevelOuter)
                .WithNames(BevelCutNames()).WithDefault(bvRaised),
            Property(u"BevelWidth", &TCustomPanel::GetBevelWidth, &TCustomPanel::SetBevelWidth).WithDefault(1),
            Property(u"BorderWidth", &TCustomPanel::GetBorderWidth, &TCustomPanel::SetBorderWidth).WithDefault(0),
            Property(u"BorderStyle", &TCustomPanel::GetBorderStyle, &TCustomPanel::SetBorderStyle)
                .WithNames({ u"bsNone", u"bsSingle" }).WithDefault(bsNone),
            Property(u"ParentBackground", &TCustomPanel::GetParentBackground, &TCustomPanel::SetParentBackground).WithDefault(1),
        }, {}, {} };
        // The inherited control properties a panel publishes, added by name to the panel's own.
        PublishControlProperties(all.Properties,
            { u"Align", u"DockSite", u"DragCursor", u"DragKind", u"DragMode", u"ParentCtl3D", u"OnContextPopup",
              u"OnDockDrop", u"OnDockOver", u"OnDragDrop", u"OnDragOver", u"OnEndDock", u"OnEndDrag", u"OnStartDock",
              u"OnStartDrag", u"OnClick", u"OnDblClick", u"OnEnter", u"OnExit", u"OnMouseDown", u"OnMouseMove", u"OnMouseUp", u"OnResize" });
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS(TCustomPanel, TCustomControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TPanel, TCustomPanel, PanelProperties)

TBevelColors BevelColors(TBevelCut cut)
{
    // Lowered gets shadow on top and highlight below; every other cut, bvNone included, gets the
    // raised colours.
    if (cut == bvLowered) return { clBtnShadow, clBtnHighlight };
    return { clBtnHighlight, clBtnShadow };
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner)
{
    // csParentBackground starts set, so ParentBackground is true for a new panel.
    IncludeControlStyle(*this, { csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque,
                                 csDoubleClicks, csReplicatable, csParentBackground });
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

TCustomPanel::~TCustomPanel() = default;

const TMessageMap& TCustomPanel::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomPanel::CMRepaintingChange>(CM_TEXTCHANGED),
        On<&TCustomPanel::CMRepaintingChange>(CM_FONTCHANGED),
        On<&TCustomPanel::CMRepaintingChange>(CM_COLORCHANGED),
        On<&TCustomPanel::CMRepaintingChange>(CM_ENABLEDCHANGED),
    } };
    return map;
}

void TCustomPanel::CMRepaintingChange(TMessage& message)
{
    // The inherited handler runs first, then the panel repaints for its new caption, font, colour
    // or enabled state.
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    Changed();
}

void TCustomPanel::SetBevelInner(TBevelCut value)
{
    if (value == FBevelInner) return;
    FBevelInner = value;
    Changed();
}

void TCustomPanel::SetBevelOuter(TBevelCut value)
{
    if (value == FBevelOuter) return;
    FBevelOuter = value;
    Changed();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value)
{
    // Example: 0 or -3 becomes 1 before the comparison, so setting 0 on a panel of width 1 changes
    // nothing.
    value = std::max(value, 1);
    if (value == FBevelWidth) return;
    FBevelWidth = value;
    Changed();
}

void TCustomPanel::SetBorderWidth(TBorderWidth value)
{
    value = std::max(value, 0);
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // The border is a window style read in CreateParams, so the window is rebuilt rather than
    // repainted.
    RecreateWnd();
}

void TCustomPanel::SetParentBackground(bool value)
{
    if (value == GetParentBackground()) return;
    SetControlStyleItem(*this, csParentBackground, value);
    Changed();
}

void TCustomPanel::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    if (FBorderStyle == bsSingle) params.Style |= WS_BORDER;
}

Integer TCustomPanel::FrameWidth() const
{
    // Example: a raised outer and a lowered inner bevel of width 2 with a border of 3 take 2 + 3 +
    // 2 = 7 pixels a side; a bevel set to bvNone takes none.
    Integer width = FBorderWidth;
    if (FBevelOuter != bvNone) width += FBevelWidth;
    if (FBevelInner != bvNone) width += FBevelWidth;
    return width;
}

void TCustomPanel::AdjustClientRect(TRect& rect) const
{
    const Integer inset = FrameWidth();
    // Each side moves in by the frame width: given the client rectangle of a 185 by 41 panel with
    // its default single raised bevel, children get (1, 1) to (184, 40).
    rect = Rect(rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset);
}

void TCustomPanel::PaintBevel(TRect& rect, TBevelCut cut)
{
    // A bvNone bevel draws nothing and leaves Rect unchanged.
    if (cut == bvNone) return;
    const TBevelColors colors = BevelColors(cut);
    Frame3D(Canvas(), rect, colors.Top, colors.Bottom, FBevelWidth);
}

void TCustomPanel::PaintBevelsAndBorder(TRect& rect)
{
    PaintBevel(rect, FBevelOuter);
    // The border is a frame whose two colours are both the panel colour, drawn between the bevels
    // with the same Rect passed from one frame to the next.
    Frame3D(Canvas(), rect, GetColor(), GetColor(), FBorderWidth);
    PaintBevel(rect, FBevelInner);
}

bool TCustomPanel::ShowsParentBackground() const
{
    // Without themes the panel always fills its own background, whatever ParentBackground says.
    return ThemeServices().GetThemesEnabled() && GetParentBackground();
}

void TCustomPanel::DrawCaption(TCanvas& canvas, TRect& rect, Cardinal flags)
{
    DrawTextW(canvas, GetCaption().c_str(), -1, rect, flags);
}

void TCustomPanel::Paint()
{
    TCanvas& canvas = Canvas();
    TRect rect = GetClientRect();
    PaintBevelsAndBorder(rect);
    // The fill uses Rect as the bevels and border left it.
    if (!ShowsParentBackground()) {
        canvas.Brush().SetColor(GetColor());
        canvas.Brush().SetStyle(bsSolid);
        canvas.FillRect(rect);
    }
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().Assign(&GetFont());
    // The caption line is one font height tall, measured with W, and centred: for a Rect from 1 to
    // 40 and a height of 16 it runs from 12 to 28.
    const Integer fontHeight = canvas.TextHeight(u"W");
    rect.Top = (rect.Top + rect.Bottom - fontHeight) / 2;
    rect.Bottom = rect.Top + fontHeight;
    // The horizontal place comes from kAlignmentFlags indexed by the Alignment property.
    DrawCaption(canvas, rect, DrawTextBiDiModeFlags(DT_EXPANDTABS | DT_VCENTER | kAlignmentFlags[FAlignment]));
}
