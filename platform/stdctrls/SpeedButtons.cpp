/*
 * Implements a button without a window that can join a group of exclusive buttons under one
 * parent, and paints its face, glyph and caption. The mouse handlers move FState between up,
 * pressed and held down, with FDragging marking a press in progress; MouseUp toggles Down for a
 * grouped button and then calls Click. Going down sends CM_BUTTONPRESSED through the parent so the
 * group's other down button comes up and every member takes the sender's AllowAllUp. Paint first
 * brings FState in line with Enabled, then PaintFace draws the edge and shrinks the rectangle that
 * PaintGlyphAndCaption lays out in.
 */
#include "platform/stdctrls/SpeedButtons.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/FrameControl.h"
#include "platform/stdctrls/ButtonGlyphs.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/RectMath.h"

namespace {

const TPublishedProperties& SpeedButtonProperties()
{
    // Built once, on first use; each published default equals the matching field's initial value
    // in the class.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"AllowAllUp", &TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp).WithDefault(0),
            Property(u"GroupIndex", &TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex).WithDefault(0),
            Property(u"Down", &TSpeedButton::GetDown, &TSpeedButton::SetDown).WithDefault(0),
            Property(u"Flat", &TSpeedButton::GetFlat, &TSpeedButton::SetFlat).WithDefault(0),
            Property(u"Layout", &TSpeedButton::GetLayout, &TSpeedButton::SetLayout)
                .WithNames({ u"blGlyphLeft", u"blGlyphRight", u"blGlyphTop", u"blGlyphBottom" }).WithDefault(blGlyphLeft),
            Property(u"Margin", &TSpeedButton::GetMargin, &TSpeedButton::SetMargin).WithDefault(-1),
            Property(u"NumGlyphs", &TSpeedButton::GetNumGlyphs, &TSpeedButton::SetNumGlyphs).WithDefault(1),
            Property(u"Spacing", &TSpeedButton::GetSpacing, &TSpeedButton::SetSpacing).WithDefault(4),
            Property(u"Transparent", &TSpeedButton::GetTransparent, &TSpeedButton::SetTransparent).WithDefault(1),
        }, {}, {} };
        PublishControlProperties(all.Properties,
            { u"Action", u"OnClick", u"OnDblClick", u"OnMouseDown", u"OnMouseMove", u"OnMouseUp" });
        return all;
    }();
    return properties;
}

// Both a mouse press and a held-down button draw sunken and shift the glyph and caption by a
// pixel.
bool Pressed(TButtonState state) { return state == bsDown || state == bsExclusive; }

// A button held down shows a fine check of face and highlight.
void FillDithered(TCanvas& canvas, const TRect& rect)
{
    for (Integer y = rect.Top; y < rect.Bottom; ++y)
        for (Integer x = rect.Left; x < rect.Right; ++x)
            canvas.SetPixel(x, y, ((x + y) % 2 == 0) ? clBtnHighlight : clBtnFace);
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TSpeedButton, TGraphicControl, SpeedButtonProperties)

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), FGlyph(std::make_unique<TBitmap>())
{
    FGlyph->SetTransparent(true);
    // The button runs Click itself on the release, after its own bookkeeping.
    SetControlStyle({ csCaptureMouse, csDoubleClicks });
    SetBounds(0, 0, 23, 22);
    SetColor(clBtnFace);
    SetParentFont(true);
}

TSpeedButton::~TSpeedButton() = default;

const TMessageMap& TSpeedButton::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TSpeedButton::CMButtonPressed>(CM_BUTTONPRESSED),
        On<&TSpeedButton::CMDialogChar>(CM_DIALOGCHAR),
        On<&TSpeedButton::CMEnabledChanged>(CM_ENABLEDCHANGED),
        On<&TSpeedButton::CMRepaintingChange>(CM_TEXTCHANGED),
        On<&TSpeedButton::CMRepaintingChange>(CM_FONTCHANGED),
        On<&TSpeedButton::CMRepaintingChange>(CM_COLORCHANGED),
        On<&TSpeedButton::CMMouseEnter>(CM_MOUSEENTER),
        On<&TSpeedButton::CMMouseLeave>(CM_MOUSELEAVE),
    } };
    return map;
}

void TSpeedButton::SetAllowAllUp(bool value)
{
    if (value == FAllowAllUp) return;
    FAllowAllUp = value;
    UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(Integer value)
{
    if (value == FGroupIndex) return;
    FGroupIndex = value;
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool value)
{
    // An ungrouped button is forced up, whatever is asked.
    if (FGroupIndex == 0) value = false;
    if (value == FDown) return;
    // Without AllowAllUp a down button cannot be raised here; only a group member going down
    // clears it, in CMButtonPressed.
    if (FDown && !FAllowAllUp) return;
    FDown = value;
    if (value) {
        // Coming from the mouse's bsDown, MouseUp repaints after this call.
        if (FState == bsUp) Invalidate();
        FState = bsExclusive;
        UpdateExclusive();
    } else {
        FState = bsUp;
        Invalidate();
    }
}

void TSpeedButton::SetFlat(bool value)
{
    if (value == FFlat) return;
    FFlat = value;
    Invalidate();
}

void TSpeedButton::SetGlyph(const TBitmap* value)
{
    if (value)
        FGlyph->Assign(value);
    else
        FGlyph->SetSize(0, 0);
    FGlyph->SetTransparent(true);
    // A strip of square pictures says how many it holds.
    const Integer width = FGlyph->GetWidth();
    const Integer height = FGlyph->GetHeight();
    // A 64 by 16 strip holds 4 pictures; 80 by 16 would be 5 and, like a square or empty bitmap,
    // leaves the count unchanged.
    if (height > 0 && width > height && width % height == 0 && width / height <= 4) FNumGlyphs = width / height;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(TNumGlyphs value)
{
    // Counts outside 1 to 4 are ignored without notice.
    if (value < 1 || value > 4 || value == FNumGlyphs) return;
    FNumGlyphs = value;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout value)
{
    if (value == FLayout) return;
    FLayout = value;
    Invalidate();
}

void TSpeedButton::SetMargin(Integer value)
{
    // A margin below -1 is ignored.
    if (value == FMargin || value < -1) return;
    FMargin = value;
    Invalidate();
}

void TSpeedButton::SetSpacing(Integer value)
{
    if (value == FSpacing) return;
    FSpacing = value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool value)
{
    if (value == FTransparent) return;
    FTransparent = value;
    Invalidate();
}

void TSpeedButton::UpdateExclusive()
{
    if (FGroupIndex == 0 || !GetParent()) return;
    // The group index travels in WParam and the sender in LParam; without a parent or group
    // nothing is sent.
    TMessage message { CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), reinterpret_cast<LPARAM>(this), 0 };
    GetParent()->Broadcast(message);
}

void TSpeedButton::CMButtonPressed(TMessage& message)
{
    // Buttons of other groups ignore the message.
    if (message.WParam != static_cast<WPARAM>(FGroupIndex)) return;
    auto* sender = reinterpret_cast<TSpeedButton*>(message.LParam);
    if (sender == this) return;
    // Only a sender that is down lets a down member up; a sender that is up, as after
    // SetAllowAllUp or SetGroupIndex, just passes on AllowAllUp.
    if (sender->GetDown() && FDown) {
        // The fields are set directly, not through SetDown, so the AllowAllUp rule cannot block it
        // and no new broadcast follows.
        FDown = false;
        FState = bsUp;
        Invalidate();
    }
    // The group shares one AllowAllUp.
    FAllowAllUp = sender->GetAllowAllUp();
}

void TSpeedButton::Click() { inherited::Click(); }

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseDown(button, shift, x, y);
    if (button != mbLeft || !GetEnabled()) return;
    // A held-down button keeps its bsExclusive look while pressed.
    if (!FDown) {
        FState = bsDown;
        Invalidate();
    }
    // The drag starts even when the button is already down, so the release can still toggle it.
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    if (!FDragging) return;
    // Dragged off, the button comes up (or back to held down) until the mouse returns.
    TButtonState state = FDown ? bsExclusive : bsUp;
    if (GetClientRect().Contains(Point(x, y))) state = FDown ? bsExclusive : bsDown;
    if (state == FState) return;
    FState = state;
    Invalidate();
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    if (!FDragging || button != mbLeft) return;
    FDragging = false;
    // A release outside the button neither toggles nor clicks.
    const bool doClick = GetClientRect().Contains(Point(x, y));
    if (FGroupIndex == 0) {
        FState = bsUp;
        Invalidate();
    } else if (doClick) {
        // From up, SetDown sets bsExclusive without repainting and the next line repaints; a down
        // button without AllowAllUp stays down.
        SetDown(!FDown);
        if (FDown) Invalidate();
    } else {
        if (FDown) FState = bsExclusive;
        Invalidate();
    }
    // Click runs after the state is settled, so handlers see the new Down.
    if (doClick) Click();
}

void TSpeedButton::CMDialogChar(TMessage& message)
{
    // A key that is not the caption's accelerator, or reaches a disabled, hidden or parentless
    // button, is left to others.
    if (!IsAccel(static_cast<Word>(message.WParam), GetCaption()) || !GetEnabled() || !GetVisible() || !GetParent())
        return;
    Click();
    // A result of 1 marks the key handled.
    message.Result = 1;
}

void TSpeedButton::CMEnabledChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Disabling during a press ends the drag, so a later release neither toggles nor clicks.
    if (!GetEnabled()) FDragging = false;
    Invalidate();
}

void TSpeedButton::CMRepaintingChange(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

void TSpeedButton::CMMouseEnter(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    FMouseInControl = true;
    // Only a flat button changes its look when the mouse comes or goes.
    if (FFlat && GetEnabled()) Invalidate();
}

void TSpeedButton::CMMouseLeave(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    FMouseInControl = false;
    if (FFlat && GetEnabled()) Invalidate();
}

void TSpeedButton::PaintFace(TRect& rect)
{
    TCanvas& canvas = Canvas();
    const bool pressed = Pressed(FState);
    if (!FFlat) {
        // A raised button's frame fills the whole face, and its content is inset by two pixels; a
        // flat one's by one.
        DrawFrameControl(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        rect = Rect(rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2);
    } else {
        if (!FTransparent) {
            canvas.Brush().SetColor(GetColor());
            canvas.Brush().SetStyle(bsSolid);
            canvas.FillRect(rect);
        }
        TRect edge = rect;
        if (pressed)
            Frame3D(canvas, edge, clBtnShadow, clBtnHighlight, 1);
        else if (FMouseInControl && FState != bsDisabled)
            Frame3D(canvas, edge, clBtnHighlight, clBtnShadow, 1);
        rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
    // A held-down button gets the check fill, except a flat one under the mouse.
    if (FState == bsExclusive && (!FFlat || !FMouseInControl)) FillDithered(canvas, rect);
}

void TSpeedButton::PaintGlyphAndCaption(const TRect& client, TPoint offset)
{
    TCanvas& canvas = Canvas();
    // The glyph size is one picture's: a 64 by 16 strip of 4 gives 16 by 16.
    const TSize glyphSize = FGlyph->Empty() ? TSize {} : TSize { FGlyph->GetWidth() / FNumGlyphs, FGlyph->GetHeight() };
    const TButtonLayoutResult layout =
        CalcButtonLayout(canvas, client, offset, GetCaption(), glyphSize, FLayout, FMargin, FSpacing);
    DrawButtonGlyph(canvas, *FGlyph, FNumGlyphs, FState, layout.GlyphPos);
    const String& caption = GetCaption();
    if (caption.empty()) return;
    canvas.Brush().SetStyle(bsClear);
    constexpr Cardinal flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const auto draw = [&](TRect where, TColor color) {
        canvas.Font().SetColor(color);
        DrawTextW(canvas, caption.c_str(), static_cast<Integer>(caption.size()), where, flags);
    };
    // An enabled caption is drawn once in the font's colour; a disabled one is embossed, highlight
    // offset by one pixel under the shadow.
    if (FState != bsDisabled) return draw(layout.TextBounds, GetFont().GetColor());
    draw(OffsetRect(layout.TextBounds, 1, 1), clBtnHighlight);
    draw(layout.TextBounds, clBtnShadow);
}

void TSpeedButton::Paint()
{
    // Disabling is only reflected in FState here; on enabling again a grouped button that is down
    // returns to bsExclusive and any other to bsUp.
    if (!GetEnabled()) {
        FState = bsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
    }
    Canvas().Font().Assign(&GetFont());
    TRect rect = Rect(0, 0, GetWidth(), GetHeight());
    PaintFace(rect);
    // A pressed button's content moves one pixel right and down.
    const TPoint offset = Pressed(FState) ? Point(1, 1) : Point(0, 0);
    PaintGlyphAndCaption(rect, offset);
}
