/*
 * Lays out and draws the glyph and caption of a button. CalcButtonLayout measures the caption and
 * centres glyph and text across the layout's axis. It then resolves a Margin or Spacing of -1 in
 * ResolveMarginAndSpacing and places the glyph from its side, with the text after it. Finally it
 * moves both into canvas coordinates. DrawButtonGlyph cuts one picture out of a horizontal strip
 * and copies its opaque pixels, or draws it embossed for a disabled button.
 */
#include "platform/stdctrls/ButtonGlyphs.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/RectMath.h"

namespace {

bool Horizontal(TButtonLayout layout) { return layout == blGlyphLeft || layout == blGlyphRight; }

// Measures with DT_CALCRECT on a rectangle as wide as the client. An empty caption measures 0 x 0,
// which later zeroes Spacing.
TSize MeasureCaption(TCanvas& canvas, const TRect& client, const String& caption)
{
    if (caption.empty()) return {};
    TRect bounds = Rect(0, 0, client.Width(), 0);
    DrawTextW(canvas, caption.c_str(), static_cast<Integer>(caption.size()), bounds, DT_CALCRECT);
    return { bounds.Width(), bounds.Height() };
}

// Margin and Spacing with their -1 ("work it out") resolved, along the layout's axis.
void ResolveMarginAndSpacing(Integer room, Integer glyph, Integer text, Integer& margin, Integer& spacing)
{
    if (margin == -1 && spacing == -1) {
        margin = (room - (glyph + text)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        margin = (room - (glyph + spacing + text) + 1) / 2;
    } else if (spacing == -1) {
        spacing = (room - (margin + glyph) - text) / 2;
    }
}

} // namespace

TButtonLayoutResult CalcButtonLayout(TCanvas& canvas, const TRect& client, TPoint offset, const String& caption,
                                     TSize glyphSize, TButtonLayout layout, Integer margin, Integer spacing)
{
    const TSize clientSize { client.Width(), client.Height() };
    const TSize textSize = MeasureCaption(canvas, client, caption);
    TPoint glyphPos;
    TPoint textPos;
    // Across the layout's axis both are centred.
    if (Horizontal(layout)) {
        // The + 1 rounds an odd leftover towards the far side. For example, a client 21 high and a
        // glyph 16 high give (21 - 16 + 1) / 2 = 3.
        glyphPos.Y = (clientSize.cy - glyphSize.cy + 1) / 2;
        textPos.Y = (clientSize.cy - textSize.cy + 1) / 2;
    } else {
        glyphPos.X = (clientSize.cx - glyphSize.cx + 1) / 2;
        textPos.X = (clientSize.cx - textSize.cx + 1) / 2;
    }
    // Without a caption or a glyph there is nothing to space.
    if (textSize.cx == 0 || glyphSize.cx == 0) spacing = 0;
    const bool horizontal = Horizontal(layout);
    ResolveMarginAndSpacing(horizontal ? clientSize.cx : clientSize.cy, horizontal ? glyphSize.cx : glyphSize.cy,
                            horizontal ? textSize.cx : textSize.cy, margin, spacing);
    switch (layout) {
    case blGlyphLeft:
        glyphPos.X = margin;
        textPos.X = glyphPos.X + glyphSize.cx + spacing;
        break;
    case blGlyphRight:
        // Right and bottom layouts measure Margin from the far edge and put the text before the
        // glyph.
        glyphPos.X = clientSize.cx - margin - glyphSize.cx;
        textPos.X = glyphPos.X - spacing - textSize.cx;
        break;
    case blGlyphTop:
        glyphPos.Y = margin;
        textPos.Y = glyphPos.Y + glyphSize.cy + spacing;
        break;
    case blGlyphBottom:
        glyphPos.Y = clientSize.cy - margin - glyphSize.cy;
        textPos.Y = glyphPos.Y - spacing - textSize.cy;
        break;
    }
    // Client's own origin is added last, so the results are in canvas coordinates, ready for
    // drawing.
    const Integer dx = client.Left + offset.X;
    const Integer dy = client.Top + offset.Y;
    return { Point(glyphPos.X + dx, glyphPos.Y + dy),
             Bounds(textPos.X + dx, textPos.Y + dy, textSize.cx, textSize.cy) };
}

void DrawButtonGlyph(TCanvas& canvas, const TBitmap& glyph, Integer numGlyphs, TButtonState state, TPoint pos)
{
    // Drawing nothing for a count below 1 also avoids dividing the width by zero.
    if (glyph.Empty() || numGlyphs < 1) return;
    const Integer width = glyph.GetWidth() / numGlyphs;
    const Integer height = glyph.GetHeight();
    // A strip of two or more pictures always draws plainly. A state beyond the strip draws picture
    // 0.
    const bool embossed = state == bsDisabled && numGlyphs < 2;
    // The state's numeric value selects the picture.
    Integer index = static_cast<Integer>(state);
    if (index >= numGlyphs) index = 0;
    // The transparent colour is passed through ColorToRGB before pixels are compared with it.
    const TColor transparent = ColorToRGB(glyph.GetTransparentColor());
    const TSurface& pixels = glyph.Surface();
    // Draws each opaque pixel of the picture in its own colour or in Color.
    const auto paint = [&](TPoint at, TColor color) {
        for (Integer y = 0; y < height; ++y)
            for (Integer x = 0; x < width; ++x)
                if (const TColor pixel = pixels.Pixel(index * width + x, y); pixel != transparent)
                    canvas.SetPixel(at.X + x, at.Y + y, color == clNone ? pixel : color);
    };
    if (!embossed) return paint(pos, clNone);
    // The highlight first, so the shadow lies over it.
    paint(Point(pos.X + 1, pos.Y + 1), clBtnHighlight);
    paint(pos, clBtnShadow);
}
