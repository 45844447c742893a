/*
 * Converts between a draw message's item-state bits and the owner-draw state set, and draws the
 * dotted focus frame by inverting single pixels.
 */
#include "platform/ui/OwnerDraw.h"

#include "platform/graphics/Canvas.h"

namespace {

void InvertPixel(TCanvas& canvas, Integer x, Integer y)
{
    // Complements the pixel's RGB value after resolving system colours, so inverting the same
    // pixel twice restores it.
    canvas.SetPixel(x, y, static_cast<TColor>(~ColorToRGB(canvas.GetPixel(x, y)) & 0xFFFFFF));
}

} // namespace

TOwnerDrawState OwnerDrawState(Cardinal itemState) { return TOwnerDrawState::FromBits(itemState & 0xFFFFu); }

Cardinal ItemStateBits(TOwnerDrawState state)
{
    Cardinal bits = 0;
    // Each item's bit is its position in the enum. For example, odFocused (4) gives 0x10 and
    // odComboBoxEdit (12) gives 0x1000, the values of ODS_FOCUS and ODS_COMBOBOXEDIT.
    for (Integer item = odSelected; item <= odComboBoxEdit; ++item)
        if (state.Contains(static_cast<TOwnerDrawStateItem>(item))) bits |= 1u << item;
    return bits;
}

void DrawFocusRect(TCanvas& canvas, const TRect& rect)
{
    if (rect.IsEmpty()) return;
    // Every other pixel along the edge, counted round the frame as the platform's dots are.
    for (Integer x = rect.Left; x < rect.Right; x += 2) {
        InvertPixel(canvas, x, rect.Top);
        // A one-row rectangle has no separate bottom row, and inverting that row again would undo
        // the top.
        if (rect.Bottom - 1 > rect.Top) InvertPixel(canvas, x, rect.Bottom - 1);
    }
    // The sides start at Top + 2 and stop before the bottom row, so corners the rows already
    // inverted are not inverted twice. For 0,0,5,4 the rows take x 0, 2 and 4 at y 0 and y 3, and
    // the sides take only y 2.
    for (Integer y = rect.Top + 2; y < rect.Bottom - 1; y += 2) {
        InvertPixel(canvas, rect.Left, y);
        if (rect.Right - 1 > rect.Left) InvertPixel(canvas, rect.Right - 1, y);
    }
}
