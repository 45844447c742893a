/*
 * Draws a caption as a label: Paint fills unless transparent and places the text by Layout,
 * DoDrawText does both drawing and DT_CALCRECT measuring, and AdjustBounds uses that measure to
 * resize when AutoSize is on. Setters and the change messages repaint and, where the text's extent
 * can change, resize. CMDialogChar passes a matching accelerator to FocusControl, and
 * LabelProperties lists what TLabel publishes.
 */
#include "platform/stdctrls/Labels.h"
#include "platform/stdctrls/KindProperties.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/DrawText.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/StyleFlags.h"

namespace {

// A reference that only a windowed control can fill; any other becomes none.
TPropertyInfo FocusControlProperty()
{
    TPropertyInfo info;
    info.Name = u"FocusControl";
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [](const TPersistent& p) -> TComponent* { return static_cast<const TCustomLabel&>(p).GetFocusControl(); };
    info.SetComponent = [](TPersistent& p, TComponent* c) { static_cast<TCustomLabel&>(p).SetFocusControl(As<TWinControl>(c)); };
    return info;
}

} // namespace

const TPublishedProperties& LabelProperties()
{
    // Built once on first call; the shared control properties come after the label's own.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"Alignment", &TCustomLabel::GetAlignment, &TCustomLabel::SetAlignment)
                .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" }).WithDefault(taLeftJustify),
            Property(u"AutoSize", &TCustomLabel::GetAutoSize, &TCustomLabel::SetAutoSize).WithDefault(1),
            FocusControlProperty(),
            Property(u"Layout", &TCustomLabel::GetLayout, &TCustomLabel::SetLayout)
                .WithNames({ u"tlTop", u"tlCenter", u"tlBottom" }).WithDefault(tlTop),
            Property(u"ShowAccelChar", &TCustomLabel::GetShowAccelChar, &TCustomLabel::SetShowAccelChar).WithDefault(1),
            Property(u"Transparent", &TCustomLabel::GetTransparent, &TCustomLabel::SetTransparent).WithDefault(0),
            Property(u"WordWrap", &TCustomLabel::GetWordWrap, &TCustomLabel::SetWordWrap).WithDefault(0),
        }, {}, {} };
        PublishGraphicControlKind(all.Properties);
        return all;
    }();
    return properties;
}

KELVO_DEFINE_CLASS(TCustomLabel, TGraphicControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLabel, TCustomLabel, LabelProperties)

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner)
{
    // Opaque by default, so a new label is not transparent.
    IncludeControlStyle(*this, { csOpaque, csReplicatable });
    SetBounds(0, 0, 65, 17);
}

TCustomLabel::~TCustomLabel() = default;

const TMessageMap& TCustomLabel::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomLabel::CMTextChanged>(CM_TEXTCHANGED),
        On<&TCustomLabel::CMFontChanged>(CM_FONTCHANGED),
        On<&TCustomLabel::CMEnabledChanged>(CM_ENABLEDCHANGED),
        On<&TCustomLabel::CMColorChanged>(CM_COLORCHANGED),
        On<&TCustomLabel::CMDialogChar>(CM_DIALOGCHAR),
    } };
    return map;
}

String TCustomLabel::GetLabelText() const { return GetCaption(); }

void TCustomLabel::SetAlignment(TAlignment value)
{
    // Each setter returns early on an unchanged value, so nothing is repainted or resized
    // needlessly.
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool value)
{
    if (value == FAutoSize) return;
    FAutoSize = value;
    AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout value)
{
    if (value == FLayout) return;
    FLayout = value;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value)
{
    if (value == FShowAccelChar) return;
    FShowAccelChar = value;
    Invalidate();
    // Whether '&' shows changes the text's width, so the bounds are measured again.
    AdjustBounds();
}

void TCustomLabel::SetTransparent(bool value)
{
    if (value == GetTransparent()) return;
    // Transparency is kept only as the absence of csOpaque.
    SetControlStyleItem(*this, csOpaque, !value);
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool value)
{
    if (value == FWordWrap) return;
    FWordWrap = value;
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* value)
{
    FFocusControl = value;
}

void TCustomLabel::Loaded()
{
    inherited::Loaded();
    // AdjustBounds does nothing while loading, so the size is taken once loading ends.
    AdjustBounds();
}

Cardinal TCustomLabel::TextFlags() const
{
    // kAlignmentFlags is indexed by the alignment's value.
    return DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0) | kAlignmentFlags[FAlignment];
}

void TCustomLabel::DoDrawText(TRect& rect, Cardinal flags)
{
    String text = GetLabelText();
    const bool measuring = (flags & DT_CALCRECT) != 0;
    // An empty text (or a lone "&") still measures one line high.
    if (measuring && (text.empty() || (FShowAccelChar && text == u"&"))) text += u' ';
    // Without ShowAccelChar an '&' is drawn as is instead of underlining the next character.
    if (!FShowAccelChar) flags |= DT_NOPREFIX;
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());
    const auto draw = [&](TRect& where) {
        DrawTextW(canvas, text.c_str(), static_cast<Integer>(text.size()), where, flags);
    };
    // Measuring and enabled labels draw once. A disabled label draws in clBtnHighlight one pixel
    // right and down, then in clBtnShadow at the original place, and Rect ends where it started.
    if (measuring || GetEnabled()) return draw(rect);
    rect = OffsetRect(rect, 1, 1);
    canvas.Font().SetColor(clBtnHighlight);
    draw(rect);
    rect = OffsetRect(rect, -1, -1);
    canvas.Font().SetColor(clBtnShadow);
    draw(rect);
}

void TCustomLabel::Paint()
{
    TCanvas& canvas = Canvas();
    if (!GetTransparent()) {
        canvas.Brush().SetColor(GetColor());
        canvas.Brush().SetStyle(bsSolid);
        canvas.FillRect(GetClientRect());
    }
    canvas.Brush().SetStyle(bsClear);
    TRect rect = GetClientRect();
    const Cardinal flags = TextFlags();
    if (FLayout != tlTop) {
        TRect measured = rect;
        DoDrawText(measured, flags | DT_CALCRECT);
        // The measure starts at the client top of 0, so its Bottom is the text height; e.g. height
        // 40, text 16: tlCenter moves the text down 12, tlBottom 24.
        const Integer spare = GetHeight() - measured.Bottom;
        rect = OffsetRect(rect, 0, FLayout == tlBottom ? spare : spare / 2);
    }
    DoDrawText(rect, flags);
}

void TCustomLabel::AdjustBounds()
{
    // Skipped without AutoSize and while the component is loading or being read; Loaded calls it
    // again afterwards.
    if (!FAutoSize || IsLoading() || ComponentState().Contains(TComponentStateFlag::csReading)) return;
    TRect rect = GetClientRect();
    // Measured from the current client rect, so with WordWrap the present width limits the lines.
    DoDrawText(rect, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
    Integer left = GetLeft();
    // Right-aligned text keeps its right edge where it was.
    if (FAlignment == taRightJustify) left += GetWidth() - rect.Right;
    SetBounds(left, GetTop(), rect.Right, rect.Bottom);
}

void TCustomLabel::CMTextChanged(TMessage& message)
{
    // The inherited handling runs first, then the label repaints and resizes to the new text.
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::CMEnabledChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

void TCustomLabel::CMColorChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

void TCustomLabel::CMDialogChar(TMessage& message)
{
    // The message counts as handled (Result 1) only when the focus actually moves; a disabled
    // label, hidden accelerators, a non-matching key or a control that cannot take focus leave it
    // unhandled.
    if (!FFocusControl || !GetEnabled() || !FShowAccelChar) return;
    if (!IsAccel(static_cast<Word>(message.WParam), GetCaption())) return;
    if (!FFocusControl->CanFocus()) return;
    FFocusControl->SetFocus();
    message.Result = 1;
}
