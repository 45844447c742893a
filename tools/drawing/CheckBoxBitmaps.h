#pragma once

#include "platform/rtl/Types.h"

class TBitmap;

// The bitmaps that all owner-drawn check boxes share, made by the services
// unit's initialisation; nullptr outside it.
// The glyph strip of the bitmap resource "CHECKBOX": square cells as high as the
// strip, four a style (unchecked, checked, unchecked disabled, checked disabled).
extern TBitmap* CheckBoxGlyph;
// Where every check box paints before its one copy to the screen; it grows as
// needed and never shrinks.
extern TBitmap* CheckBoxScratchBitmap;

// The number of styles of a strip: its width divided by four cells; 0 for no
// strip, an empty one, or one narrower than a style.
Integer CheckBoxStyleCount(const TBitmap* strip);

void CreateCheckBoxBitmaps();
void FreeCheckBoxBitmaps();
