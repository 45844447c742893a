#pragma once

#include "platform/rtl/Types.h"

class TBitmap;
class TImageList;

// The program's shared glyph images, whose image 96 is the edit entry's glyph
// in the pop-up list and in the lookup combo and list boxes; nullptr (no
// glyph) unless the program sets them.
extern TImageList* SharedGlyphImages;
constexpr Integer kEditEntryGlyphIndex = 96;

// The edit entry's glyph, nullptr without the shared images.
TBitmap* EditEntryGlyph();
