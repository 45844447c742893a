/*
 * Paints a group box whose caption may carry mark-up. Paint fills the client area and places the
 * frame's top from the caption font's height. It then draws the themed group-box frame or, failing
 * that, the inherited PaintFrame. PaintCaption then writes the caption on a box in the control's
 * colour that covers the frame line. Hint messages reach the inherited map only when
 * CancelHintWhenSwitchedOff does not cancel them.
 */
#include "controls/static/CustomQNGroupBox.h"

#include "controls/base/ControlConventions.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/ui/Themes.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/startup/CurrentControl.h"

namespace {

// The themed group box: part BP_GROUPBOX of the button class, state GBS_NORMAL.
constexpr Integer kGroupBoxPart = 4;
constexpr Integer kGroupBoxNormalState = 1;
// Where the caption starts, clear of the frame's corner.
constexpr Integer kGroupCaptionIndent = 8;

// Draws the themed frame; False when visual styles give none.
bool DrawThemedGroupFrame(TCanvas& canvas, const TRect& frame)
{
    TThemeServices& themes = ThemeServices();
    // No theme handle, as when visual styles are off, makes the caller draw the plain frame.
    const HTHEME theme = themes.OpenThemeData(u"BUTTON");
    if (!theme) return false;
    // A failed themed drawing also returns false and so falls back to the plain frame; the handle
    // is closed either way.
    const bool drawn = themes.DrawThemeBackground(theme, canvas, kGroupBoxPart, kGroupBoxNormalState, frame);
    themes.CloseThemeData(theme);
    return drawn;
}

} // namespace

KELVO_DEFINE_CLASS(TCustomQNGroupBox, TCustomGroupBox)

const TMessageMap& TCustomQNGroupBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomQNGroupBox::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

TCustomQNGroupBox::~TCustomQNGroupBox()
{
    ForgetCurrentControl(this);
}

void TCustomQNGroupBox::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

void TCustomQNGroupBox::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(GetColor());
    canvas.Brush().SetStyle(bsSolid);
    // The whole client area is filled first, so the frame and caption are drawn on the control's
    // colour.
    canvas.FillRect(Rect(0, 0, GetWidth(), GetHeight()));
    canvas.Font().Assign(&GetFont());
    const Integer captionHeight = canvas.TextHeight(u"0");
    // The frame's top edge runs through the caption's middle: a caption 16 pixels high puts it at
    // 7.
    const TRect frame = Rect(0, captionHeight / 2 - 1, GetWidth(), GetHeight());
    if (!DrawThemedGroupFrame(canvas, frame)) PaintFrame(canvas, frame);
    PaintCaption(captionHeight);
}

void TCustomQNGroupBox::PaintCaption(Integer captionHeight)
{
    const String& caption = GetCaption();
    // With no caption the frame line stays unbroken.
    if (caption.empty()) return;
    TCanvas& canvas = Canvas();
    // Measured raw, codes and all; the caption's box hides the frame line behind it.
    const Integer left = UseRightToLeftAlignment() ? GetWidth() - canvas.TextWidth(caption) - kGroupCaptionIndent
                                                   : kGroupCaptionIndent;
    TRect captionRect = Rect(left, 0, 0, captionHeight);
    const Cardinal flags = DT_SINGLELINE | DrawTextBiDiModeFlagsReadingOnly();
    // With DT_CALCRECT nothing is drawn; CaptionRect is only widened from Left to the text's
    // extent.
    DrawTextW(canvas, caption.c_str(), -1, captionRect, flags | DT_CALCRECT);
    // Set again after the frame's drawing, so the caption's box has the control's colour whatever
    // brush the frame left.
    canvas.Brush().SetColor(GetColor());
    MarkupDrawText(canvas, caption.c_str(), -1, captionRect, flags);
}
