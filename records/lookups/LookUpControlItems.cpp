/*
 * Holds the shared routines that the lookup combo and list boxes use to size, draw and measure one
 * item, and to fetch a lookup's item by index with bounds checks. Drawing and measuring choose the
 * glyph column from the display-style families. Measuring hands the work to the lookup and then
 * forces the control's item height.
 */
#include "records/lookups/LookUpControlItems.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Painting.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "tools/drawing/ListItemDrawing.h"

Integer LookUpControlPictureWidth(Integer stored, TDisplayStyle style, bool designing)
{
    if (stored >= 1 || designing) return stored;
    // For example, stored 0 and not designing gives 30 with a picture style; stored 5 gives 5
    // whatever the style; stored 0 while designing stays 0.
    if (IsPictureStyle(style)) return 30;
    if (IsGlyphStyle(style)) return 16;
    return 0;
}

// The division is on integers, so size 10 gives 10/5+1 = 3 and size 9 gives 1+1 = 2.
Integer LookUpItemSpacing(const TFont& font) { return font.GetSize() / 5 + 1; }

void DrawLookUpControlItem(TCanvas& canvas, Integer spacing, const TRect& rect, const TBitmap* glyph,
                           const String& text, TDisplayStyle style, TAlignment alignment, TOwnerDrawState state,
                           Integer pictureWidth)
{
    // Text-only styles pass -1, so there is no column. Picture styles keep the column but get no
    // glyph here; only glyph styles pass Glyph.
    const bool column = IsGlyphStyle(style) || IsPictureStyle(style);
    DrawItemGlyphAndText(canvas, spacing, rect, IsGlyphStyle(style) ? glyph : nullptr,
        text, static_cast<Integer>(alignment), ItemStateBits(state),
        column ? pictureWidth : -1, 0);
}

void MeasureLookUpControlItem(TWinControl& control, TCustomLookUp& lookUp, TDisplayStyle style, Integer index,
                              Integer pictureWidth, Integer itemHeight, Integer& height)
{
    Integer textWidth = control.ClientWidth();
    Integer width = pictureWidth < 1 ? itemHeight : pictureWidth;
    const HWND handle = control.GetHandle();
    // The window DC is released on both the throwing path and the normal path.
    TCanvas* dc = GetDC(handle);
    if (!dc) return;
    dc->Font().Assign(&control.GetFont());
    try {
        lookUp.MeasureItem(&control, *dc, style, index, textWidth, height, width);
    } catch (...) {
        ReleaseDC(handle, dc);
        throw;
    }
    ReleaseDC(handle, dc);
    height = itemHeight;
}

TCustomLookUpItem* LookUpItemAt(const TCustomLookUp* lookUp, Integer index)
{
    return lookUp && index >= 0 && index < lookUp->GetCount() ? lookUp->GetItem(index) : nullptr;
}

