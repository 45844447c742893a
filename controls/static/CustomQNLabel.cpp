/*
 * Publishes and paints a label whose caption is drawn by the mark-up engine with a line factor.
 * DoDrawText serves both for drawing and, with DT_CALCRECT, for measuring. A measuring pass stores
 * in FTextOffset how far the drawer raised the first line. Each drawing pass shifts the text down
 * by that amount, running a measuring pass first while the offset is still unknown. Text, font and
 * line-factor changes reset the offset to NoIntValue. On a label that is not auto-sized,
 * DrawLeader adds the dotted leader after the text.
 */
#include "controls/static/CustomQNLabel.h"

#include "controls/base/ControlConventions.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/RectMath.h"
#include "tools/markup/MarkupEngine.h"
#include "tools/startup/CurrentControl.h"

#include <cstdlib>

namespace {

constexpr TColor kLeaderColor = 0xC0C0C0;

} // namespace

const TPublishedProperties& QNLabelProperties()
{
    // Built once, on the first call. It holds the label's and the control appearance properties,
    // then LineSpaceing and AddDotsStyle (names adsNo and adsDots, default adsNo), then chosen
    // inherited control properties. Last come the five mouse events, each paired with the string
    // field that holds its bound method's name.
    static const TPublishedProperties properties = [] {
        TPublishedProperties published = LabelProperties();
        for (TPropertyInfo& info : ControlAppearanceProperties()) published.Properties.push_back(std::move(info));
        published.Properties.push_back(
            Property(u"LineSpaceing", &TCustomQNLabel::GetLineSpaceing, &TCustomQNLabel::SetLineSpaceing));
        published.Properties.push_back(
            Property(u"AddDotsStyle", &TCustomQNLabel::GetAddDotsStyle, &TCustomQNLabel::SetAddDotsStyle)
                .WithNames({ u"adsNo", u"adsDots" }).WithDefault(adsNo));
        PublishControlProperties(published.Properties,
            { u"Align", u"DragCursor", u"DragKind", u"DragMode", u"OnContextPopup", u"OnDragDrop", u"OnDragOver",
              u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag" });
        using L = TCustomQNLabel;
        auto& list = published.Properties;
        list.push_back(EventProperty<L>(u"OnClick", &TControl::OnClick, &L::OnClickMethod));
        list.push_back(EventProperty<L>(u"OnDblClick", &TControl::OnDblClick, &L::OnDblClickMethod));
        list.push_back(TypedEventProperty(u"OnMouseDown", static_cast<TMouseEvent L::*>(&TControl::OnMouseDown), &L::OnMouseDownMethod));
        list.push_back(TypedEventProperty(u"OnMouseMove", static_cast<TMouseMoveEvent L::*>(&TControl::OnMouseMove), &L::OnMouseMoveMethod));
        list.push_back(TypedEventProperty(u"OnMouseUp", static_cast<TMouseEvent L::*>(&TControl::OnMouseUp), &L::OnMouseUpMethod));
        return published;
    }();
    return properties;
}

namespace {

// The mark-up engine's alignments are the label's, in the same order.
Byte MarkupAlignment(TAlignment alignment)
{
    constexpr Byte kAlignments[] = { MarkupAlignLeft, MarkupAlignRight, MarkupAlignCenter };
    // Indexed by the alignment's ordinal, so taLeftJustify, taRightJustify and taCenter must keep
    // that order.
    return kAlignments[alignment];
}

Integer RoundedDivision(Integer value, Double divisor)
{
    // For example, value 16 and divisor 3 give 5.
    return static_cast<Integer>(Round(value / divisor));
}

} // namespace

KELVO_DEFINE_CLASS(TCustomQNLabel, TCustomLabel)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNLabel, TCustomQNLabel, QNLabelProperties)

const TMessageMap& TCustomQNLabel::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomQNLabel::CMHintShow>(CM_HINTSHOW),
        On<&TCustomQNLabel::CMTextOrFontChanged>(CM_TEXTCHANGED),
        On<&TCustomQNLabel::CMTextOrFontChanged>(CM_FONTCHANGED),
    } };
    return map;
}

TCustomQNLabel::~TCustomQNLabel()
{
    ForgetCurrentControl(this);
}

void TCustomQNLabel::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

void TCustomQNLabel::CMTextOrFontChanged(TMessage& message)
{
    // The offset belongs to the text it was measured for.
    FTextOffset = NoIntValue;
    // Cleared before the inherited handling runs, so the next drawing measures again with the new
    // text or font.
    DispatchInherited(inherited::MessageMap(), message);
}

void TCustomQNLabel::SetLineSpaceing(Double value)
{
    // For example, 0 or -2 become 1.0, and 0.05 becomes 0.1.
    if (value <= 0) value = 1.0;
    if (value < 0.1) value = 0.1;
    if (value == FLineSpaceing) return;
    FLineSpaceing = value;
    // A new factor raises the first line by a different amount, so the next drawing measures
    // afresh.
    FTextOffset = NoIntValue;
    Invalidate();
}

void TCustomQNLabel::SetAddDotsStyle(TAddDotsStyle value)
{
    if (value == FAddDotsStyle) return;
    FAddDotsStyle = value;
    Invalidate();
}

void TCustomQNLabel::DoDrawText(TRect& rect, Cardinal flags)
{
    const bool measuring = (flags & DT_CALCRECT) != 0;
    if (FTextOffset == NoIntValue && !measuring) {
        // Set to zero before the measuring pass. A blank text, for which that pass stores no
        // offset, is then drawn unshifted, and the offset is no longer unknown at the next call.
        FTextOffset = 0;
        TRect copy = rect;
        // Measured on a copy, so the drawing rectangle stays as given; only the stored offset is
        // wanted.
        DoDrawText(copy, flags | DT_CALCRECT);
    }
    String text = GetLabelText();
    // An empty caption, or a lone "&" that would become an accelerator mark, gets a space appended
    // before it is measured.
    if (measuring && (text.empty() || (GetShowAccelChar() && text == u"&"))) text += u' ';
    if (!GetShowAccelChar()) flags |= DT_NOPREFIX;
    flags = DrawTextBiDiModeFlags(flags);
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());

    TRect textRect = rect;
    if (measuring) {
        // Measuring starts from the origin; without word wrap the width starts at 0, so the
        // measured width comes from the text.
        textRect = Rect(0, 0, GetWordWrap() ? rect.Width() : 0, 0);
    } else {
        textRect.Top += FTextOffset;
    }
    const Byte align = MarkupAlignment(GetAlignment());
    // A disabled label is drawn twice, first in the highlight colour one pixel down and right and
    // then in the shadow colour in place, giving an embossed look.
    if (measuring || GetEnabled()) {
        DrawMarkupText(canvas, text, textRect, FLineSpaceing, flags, align);
    } else {
        textRect = OffsetRect(textRect, 1, 1);
        canvas.Font().SetColor(clBtnHighlight);
        DrawMarkupText(canvas, text, textRect, FLineSpaceing, flags, align);
        textRect = OffsetRect(textRect, -1, -1);
        canvas.Font().SetColor(clBtnShadow);
        DrawMarkupText(canvas, text, textRect, FLineSpaceing, flags, align);
    }

    if (!measuring) {
        // The leader is drawn after the text, against the rectangle as given rather than the
        // shifted text rectangle.
        if (FAddDotsStyle == adsDots && !GetAutoSize()) DrawLeader(rect, textRect, flags);
        return;
    }
    // A blank text leaves Rect and the stored offset as they were.
    if (Trim(text).empty()) return;
    // The drawer may start the first line above the top for line factors other than 1.
    FTextOffset = std::abs(textRect.Top);
    textRect.Bottom += FTextOffset;
    const Integer disabledEmboss = GetEnabled() ? 0 : 1;
    // For example, a measured Top -3, Bottom 17 and Right 40 give an offset of 3 and a bottom of
    // 20. From Left 10 and Top 5 that yields Right 50 and Bottom 25, each one more when disabled
    // to make room for the emboss.
    rect.Right = rect.Left + textRect.Right + disabledEmboss;
    rect.Bottom = rect.Top + textRect.Bottom + disabledEmboss;
}

TRect TCustomQNLabel::MeasuredText(const TRect& textRect, Cardinal flags)
{
    TRect measured = textRect;
    DoDrawText(measured, flags | DT_CALCRECT);
    return measured;
}

void TCustomQNLabel::DrawLeader(const TRect& rect, const TRect& textRect, Cardinal flags)
{
    const TRect text = MeasuredText(textRect, flags);
    // The leader sits at the middle of the measured height, with a gap of a third of it: Top 4 and
    // Bottom 20 give y 12 and a gap of 5 pixels.
    const Integer y = RoundedDivision(text.Top + text.Bottom, 2);
    const Integer gap = RoundedDivision(text.Bottom - text.Top, 3);
    Integer start = rect.Left;
    Integer end = rect.Right;
    const Integer textWidth = text.Width();
    // Left-justified text gets the leader after it, up to the right edge. Right-justified and
    // centred text get it from the left edge up to the gap before the text.
    switch (GetAlignment()) {
    case taLeftJustify: start = text.Right + gap; break;
    case taRightJustify: end = rect.Right - textWidth - gap; break;
    // The centred text's left edge is the rectangle's left plus half the spare width.
    case taCenter: end = static_cast<Integer>(Round(rect.Left + (rect.Width() - textWidth) / 2.0)) - gap; break;
    }
    // Text that reaches or passes the far end leaves no room, so nothing is drawn.
    if (start >= end) return;
    TCanvas& canvas = Canvas();
    canvas.Pen().SetStyle(psDot);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(kLeaderColor);
    canvas.MoveTo(start, y);
    canvas.LineTo(end, y);
}
