/*
 * Draws a group box whose frame's top line runs through the middle of the caption, with the
 * caption drawn over it on the control's colour. The themed "Button" group-box part is used when a
 * theme opens, else an etched Ctl3D frame or a single line. Caption height is measured as the
 * height of "0" in the control's font, both in Paint and in AdjustClientRect, so the frame and the
 * children's area agree. The message map repaints after inherited handling of text, font, colour,
 * enabled and Ctl3D changes.
 */
#include "platform/stdctrls/GroupBoxes.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/StyleFlags.h"
#include "platform/ui/Themes.h"

namespace {

const TPublishedProperties& GroupBoxProperties()
{
    // The lambda runs once, and the published control properties are gathered into a single static
    // table.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        PublishControlProperties(all.Properties,
            { u"Align", u"DragCursor", u"DragKind", u"DragMode", u"ParentCtl3D", u"OnContextPopup", u"OnDragDrop",
              u"OnDragOver", u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag", u"OnClick", u"OnDblClick", u"OnEnter", u"OnExit", u"OnMouseDown", u"OnMouseMove", u"OnMouseUp" });
        return all;
    }();
    return properties;
}

// Where the caption starts, clear of the frame's corner.
constexpr Integer kCaptionIndent = 8;

} // namespace

KELVO_DEFINE_CLASS(TCustomGroupBox, TCustomControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TGroupBox, TCustomGroupBox, GroupBoxProperties)

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner)
{
    // csAcceptsControls lets child controls be placed inside; the default size is 185 by 105.
    IncludeControlStyle(*this, { csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                                 csReplicatable, csParentBackground });
    SetBounds(0, 0, 185, 105);
}

TCustomGroupBox::~TCustomGroupBox() = default;

const TMessageMap& TCustomGroupBox::MessageMap()
{
    // Chained to the inherited map, so messages not listed here still reach the base handlers.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomGroupBox::CMRepaintingChange>(CM_TEXTCHANGED),
        On<&TCustomGroupBox::CMRepaintingChange>(CM_FONTCHANGED),
        On<&TCustomGroupBox::CMRepaintingChange>(CM_COLORCHANGED),
        On<&TCustomGroupBox::CMRepaintingChange>(CM_ENABLEDCHANGED),
        On<&TCustomGroupBox::CMRepaintingChange>(CM_CTL3DCHANGED),
    } };
    return map;
}

void TCustomGroupBox::CMRepaintingChange(TMessage& message)
{
    // The inherited handler runs first so the new text, font or colour is in place before the
    // repaint is queued.
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

Integer TCustomGroupBox::CaptionHeight() const
{
    // A separate canvas is used, so the measurement does not depend on the control's painting
    // canvas.
    TCanvas measure;
    measure.Font().Assign(&GetFont());
    return measure.TextHeight(u"0");
}

void TCustomGroupBox::AdjustClientRect(TRect& rect) const
{
    // Example: a caption 13 high with Ctl3D moves the top down 13 + 2 = 15 and pulls the other
    // three sides in by 2; without Ctl3D the inset is 1.
    rect.Top += CaptionHeight();
    const Integer inset = GetCtl3D() ? 2 : 1;
    rect = Rect(rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset);
}

void TCustomGroupBox::PaintFrame(TCanvas& canvas, TRect frame) const
{
    // When the theme opens it decides the look, and GetCtl3D is ignored.
    if (const TOpenTheme theme(u"Button"); theme) {
        ThemeServices().DrawThemeBackground(theme.Handle(), canvas, BP_GROUPBOX,
                                            GetEnabled() ? GBS_NORMAL : GBS_DISABLED, frame);
    } else if (GetCtl3D()) {
        // The highlight frame covers (L+1, T+1, R, B) and the shadow frame, offset back, covers
        // (L, T, R-1, B-1). A light line beside a dark one gives the etched look.
        frame.Left += 1;
        frame.Top += 1;
        canvas.Brush().SetColor(clBtnHighlight);
        canvas.FrameRect(frame);
        frame = OffsetRect(frame, -1, -1);
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(frame);
    } else {
        canvas.Brush().SetColor(clWindowFrame);
        canvas.FrameRect(frame);
    }
}

void TCustomGroupBox::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());
    const Integer height = canvas.TextHeight(u"0");
    canvas.Brush().SetStyle(bsSolid);
    // Example: text 13 high puts the frame's top at 13 / 2 - 1 = 5, near the caption's middle.
    PaintFrame(canvas, Rect(0, height / 2 - 1, GetWidth(), GetHeight()));
    const String& caption = GetCaption();
    if (caption.empty()) return;
    // The caption's background hides the frame line behind it.
    TRect captionRect = Rect(kCaptionIndent, 0, 0, height);
    // DT_CALCRECT only measures: it sets the rectangle's right edge from the text width, starting
    // at x 8, and the second call then draws into that rectangle.
    DrawTextW(canvas, caption.c_str(), static_cast<Integer>(caption.size()), captionRect, DT_SINGLELINE | DT_CALCRECT);
    canvas.Brush().SetColor(GetColor());
    DrawTextW(canvas, caption.c_str(), static_cast<Integer>(caption.size()), captionRect, DT_SINGLELINE);
}
