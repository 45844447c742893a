#pragma once

#include "platform/graphics/Bitmap.h"

#include <memory>

// The languages module's image list: thirteen 16 x 16 flags side by side on a
// magenta background, which the list leaves out (its bottom-left pixel).
constexpr Integer kLanguageGlyphSize = 16;
constexpr Integer kLanguageGlyphCount = 13;
constexpr TColor kLanguageGlyphBackground = 0xFF00FF;

// The strip, 24 bits per pixel.
std::unique_ptr<TBitmap> DrawLanguageGlyphStrip();
