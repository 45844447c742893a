#pragma once

#include "platform/rtl/Types.h"

#include <functional>
#include <string>

class TSurface;

// Fills Row with the picture's row Y: its pixels left to right, three bytes each
// (red, green, blue).
using TRgbRowSource = std::function<void(Integer y, Byte* row)>;

// The bytes of a PNG file of the picture: 8-bit RGB, not interlaced, deflated at
// zlib's fastest level, each row unfiltered or Up-filtered, whichever is smaller.
// Rows are asked for top to bottom, once each.
std::string EncodePng(Integer width, Integer height, const TRgbRowSource& rows);

// Row Y of Surface (kept opaque) in the form rows take: Width * 3 bytes.
void SurfaceRowToRgb(const TSurface& surface, Integer y, Byte* rgb);
