#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// Stand-ins for the canvas's text calls. A text with "!" in it goes through the
// mark-up engine; any other text takes the plain call, so it looks and measures
// exactly as before.

// TCanvas.TextOut, or the text from (X, Y) with no bounds.
void MarkupTextOut(TCanvas& canvas, Integer x, Integer y, StringView text);
// DrawTextW: Count characters of Text (Count < 0: up to the terminating NUL);
// marked-up text is aligned by DT_RIGHT or DT_CENTER.
void MarkupDrawText(TCanvas& canvas, const WideChar* text, Integer count, TRect& rect, Cardinal flags);
// TCanvas.TextRect (Flags unused), or the engine on Rect moved to start at (X, Y).
void MarkupTextRect(TCanvas& canvas, const TRect& rect, Integer x, Integer y, StringView text, Cardinal flags);

// The width and height of the text as one unbounded block, codes applied.
Integer MeasureMarkupWidth(TCanvas& canvas, StringView text);
Integer MeasureMarkupHeight(TCanvas& canvas, StringView text);
// TCanvas.TextHeight, or MeasureMarkupHeight for marked-up text.
Integer MarkupTextHeight(TCanvas& canvas, StringView text);
// The widest of the parts between Separators, measured as plain text; without
// a separator in the text, the width of the whole text.
Integer MaxLineTextWidth(TCanvas& canvas, StringView text, StringView separator);

// Rect := (0, 0, MaxWidth, 0) grown to the text, wrapped at blanks with WordWrap;
// "&" is plain text here.
void CalcMarkupTextRect(TCanvas& canvas, StringView text, bool wordWrap, TRect& rect, Integer maxWidth);
void GetMarkupTextSize(TCanvas& canvas, StringView text, Integer& width, Integer maxWidth, bool wordWrap,
                       Integer& height);
