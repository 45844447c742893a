#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/OwnerDraw.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/SharedGlyphImages.h"
#include "tools/pick/DisplayStyle.h"

class TBitmap;
class TCanvas;
class TFont;
class TComponent;
class TCustomLookUp;
class TCustomLookUpItem;
class TImageList;
class TWinControl;

// What the lookup combo and list boxes share in laying out and drawing an item.

// The glyph column: Stored when at least 1 or while designing, else by style
// (30 for pictures, 16 for glyphs, 0 for text alone).
Integer LookUpControlPictureWidth(Integer stored, TDisplayStyle style, bool designing);

// Rect grown by D on every side (shrunk for a negative D).
inline TRect Inflated(TRect rect, Integer d) { return { rect.Left - d, rect.Top - d, rect.Right + d, rect.Bottom + d }; }

// The gap between glyph and text: the font's size / 5 + 1.
Integer LookUpItemSpacing(const TFont& font);

// Draws Text and Glyph in Rect as Style lays them out: the glyph styles show
// Glyph, and every style with a glyph or picture keeps a column of PictureWidth.
void DrawLookUpControlItem(TCanvas& canvas, Integer spacing, const TRect& rect, const TBitmap* glyph,
                           const String& text, TDisplayStyle style, TAlignment alignment, TOwnerDrawState state,
                           Integer pictureWidth);

// The lookup measures item Index of Control (and fires its OnMeasureItem) on a
// canvas of the control's window with the control's font; Height then is
// ItemHeight, whatever the measuring gave. The control's own canvas may be
// drawing an item meanwhile, so the measuring takes a canvas of its own.
void MeasureLookUpControlItem(TWinControl& control, TCustomLookUp& lookUp, TDisplayStyle style, Integer index,
                              Integer pictureWidth, Integer itemHeight, Integer& height);

// The item of LookUp at Index; nullptr without a lookup or for an index of none.
TCustomLookUpItem* LookUpItemAt(const TCustomLookUp* lookUp, Integer index);

// Client leaves Held's clients and joins Value's, which it then holds.
template <typename TClientControl>
void SwitchLookUp(TClientControl& client, TCustomLookUp*& held, TCustomLookUp* value)
{
    if (held) held->RemoveClient(&client);
    held = value;
    if (!value) return;
    value->AddClient(&client);
    // The reference goes when the lookup does, whatever it tells its clients.
    value->FreeNotification(&client);
}
