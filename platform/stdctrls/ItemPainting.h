#pragma once

#include "platform/ui/OwnerDraw.h"

#include <functional>

class TCanvas;
class TControl;
class TFont;

// Draws an item of a list that is not owner-drawn: the selection in
// clHighlight, the text in the font (clHighlightText when selected, clGrayText
// when disabled) and the focus rectangle.
void PaintStandardItem(TCanvas& dc, const TRect& rect, const String& text, TOwnerDrawState state, const TFont& font, TColor background);

// Asks Control to draw an item through CN_DRAWITEM on the paint's canvas.
void SendDrawItem(TControl& control, Cardinal ctlType, TCanvas& dc, Integer index, const TRect& rect, TOwnerDrawState state);
// Asks Control for an item's height through CN_MEASUREITEM; Height is the answer
// when the control gives none.
Integer SendMeasureItem(TControl& control, Cardinal ctlType, Integer index, Integer height);

using TDrawItemProc = std::function<void(Integer index, const TRect& rect, TOwnerDrawState state)>;

// CN_DRAWITEM of the owner-drawn list and combo boxes: Canvas takes the message's
// device context, the control's font and colour (the selection colours for a
// selected item), DrawItem draws a real item and an empty one is filled; the
// item with the focus gets the focus rectangle.
void HandleDrawItem(TCanvas& canvas, const TControl& control, const DRAWITEMSTRUCT& item, const TDrawItemProc& drawItem);

// The drawing of an owner-drawn item without an OnDrawItem handler: Rect filled
// with the brush, the text at (Rect.Left + 2, Rect.Top).
void DrawDefaultItem(TCanvas& canvas, const TRect& rect, const String& text);

class TStrings;

// An owner-drawn item as the platform's lists draw it: the canvas takes the
// control's text flags, then the OnDrawItem handler draws when there is one,
// else DrawDefaultItem with the item's text.
void DrawOwnerDrawnItem(const TDrawItemEvent& onDrawItem, TWinControl* control, TCanvas& canvas, Integer index,
    const TRect& rect, TOwnerDrawState state, const TStrings& items);
