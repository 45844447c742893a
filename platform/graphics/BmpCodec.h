#pragma once

#include "platform/graphics/Colors.h"

#include <span>
#include <vector>

class TSurface;

// Bytes of the BMP file header ("BM", file size, reserved words, pixel offset).
constexpr Cardinal BmpFileHeaderSize = 14;

// A decoded BMP picture: RGB colours, top row first.
struct TBmpImage {
    Integer Width { 0 };
    Integer Height { 0 };
    Integer BitsPerPixel { 0 };
    std::vector<TColor> Pixels;
};

// Decodes a BMP file (file header first). 1, 4 and 8 bits with a palette, 24 and
// 32 bits (plain, or 32 bits with bit-field masks); bottom-up or top-down.
// Anything damaged, truncated or not supported raises EInvalidGraphic.
TBmpImage ReadBmp(std::span<const Byte> file);

// Encodes the surface as an uncompressed bottom-up BMP of 24 or 32 bits per pixel.
std::vector<Byte> WriteBmp(const TSurface& surface, Integer bitsPerPixel);
