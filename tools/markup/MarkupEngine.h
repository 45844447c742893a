#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// Alignment of the lines drawn by DrawMarkupText.
constexpr Byte MarkupAlignLeft = 0;
constexpr Byte MarkupAlignRight = 1;
constexpr Byte MarkupAlignCenter = 2;

// Draws a marked-up text into Rect, or with DT_CALCRECT only measures it (Rect
// then grows to the text). DT_WORDBREAK wraps lines at blanks to Rect's width,
// DT_NOPREFIX turns the "&" accelerators off; other flags are ignored. LineFactor
// scales the height of every run. The canvas font is restored at the end; the
// brush colour keeps what a "!G" without "!g" left.
void DrawMarkupText(TCanvas& canvas, StringView text, TRect& rect, Double lineFactor, Cardinal flags, Byte align);
