/*
 * Builds the stock button pictures from character art. Each character of a 16-character row picks
 * its colour from kInks, and any character not listed there (such as '.') becomes the fuchsia
 * background, which is then made the transparent colour. BitBtnGlyph paints the four pictures
 * once, on its first call, into a static table indexed by TBitBtnGlyph. It returns non-owning
 * pointers that stay valid for the rest of the program.
 */
#include "platform/stdctrls/BitBtnGlyphs.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <array>
#include <memory>
#include <string_view>

namespace {

// Every picture must have exactly kGlyphSize rows of kGlyphSize characters, because Paint reads
// every row and column up to this size.
constexpr Integer kGlyphSize = 16;
constexpr TColor kBackground = clFuchsia;

struct TInk {
    char Key;
    TColor Color;
};

// Colour values are written in the TColor byte order (blue, green, red). Lookup is linear, and a
// key that appears nowhere here yields kBackground.
constexpr TInk kInks[] = {
    { 'g', TColor(0x008000) }, { 'G', TColor(0x00C000) },   // greens
    { 'r', TColor(0x0000A0) }, { 'R', TColor(0x0000FF) },   // reds (BGR)
    { 'b', TColor(0x800000) }, { 'B', TColor(0xFF0000) },   // blues
    { 'w', TColor(0x004080) }, { 'W', TColor(0x0080C0) },   // wood browns
    { 'k', TColor(0x000000) }, { 'y', TColor(0x00FFFF) },
};

using TPicture16 = std::array<std::string_view, kGlyphSize>;

constexpr TPicture16 kCheck = {
    "................",
    "................",
    "..............g.",
    ".............gG.",
    "............gGg.",
    "...........gGg..",
    "..g.......gGg...",
    ".gGg.....gGg....",
    ".gGGg...gGg.....",
    "..gGGg.gGg......",
    "...gGGgGg.......",
    "....gGGg........",
    ".....gg.........",
    "................",
    "................",
    "................",
};

constexpr TPicture16 kCross = {
    "................",
    "................",
    "..rr........rr..",
    "..rRr......rRr..",
    "...rRr....rRr...",
    "....rRr..rRr....",
    ".....rRrrRr.....",
    "......rRRr......",
    "......rRRr......",
    ".....rRrrRr.....",
    "....rRr..rRr....",
    "...rRr....rRr...",
    "..rRr......rRr..",
    "..rr........rr..",
    "................",
    "................",
};

constexpr TPicture16 kQuestion = {
    "................",
    ".....bbbbb......",
    "....bBBBBBb.....",
    "...bBBb.bBBb....",
    "...bBb...bBb....",
    "....b....bBb....",
    "........bBBb....",
    ".......bBBb.....",
    "......bBBb......",
    "......bBb.......",
    "......bBb.......",
    ".......b........",
    "......bbb.......",
    "......bBb.......",
    "......bbb.......",
    "................",
};

constexpr TPicture16 kDoor = {
    "................",
    "...kkkkkkkkkk...",
    "...kwwwwwwwwk...",
    "...kwWWWWWWwk...",
    "...kwWwwwwWwk...",
    "...kwWwwwwWwk...",
    "...kwWWWWWWwk...",
    "...kwWWWWWyyk...",
    "...kwWWWWWyyk...",
    "...kwWWWWWWwk...",
    "...kwWwwwwWwk...",
    "...kwWwwwwWwk...",
    "...kwWWWWWWwk...",
    "...kwwwwwwwwk...",
    "...kkkkkkkkkk...",
    "................",
};

// This is a linear search over the ten inks, made once for each of the 256 pixels of a picture.
TColor InkOf(char key)
{
    for (const TInk& ink : kInks)
        if (ink.Key == key) return ink.Color;
    return kBackground;
}

std::unique_ptr<TBitmap> Paint(const TPicture16& picture)
{
    auto bitmap = std::make_unique<TBitmap>(kGlyphSize, kGlyphSize);
    for (Integer y = 0; y < kGlyphSize; ++y)
        for (Integer x = 0; x < kGlyphSize; ++x)
            bitmap->Canvas().SetPixel(x, y, InkOf(picture[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    // DrawButtonGlyph skips pixels that match this colour, so the background never reaches the
    // button face.
    bitmap->SetTransparentColor(kBackground);
    bitmap->SetTransparent(true);
    return bitmap;
}

} // namespace

const TBitmap* BitBtnGlyph(TBitBtnGlyph glyph)
{
    // Index 0 is null for None, and the rest follow TBitBtnGlyph's order. As a function-local
    // static, the table is painted exactly once, even if first calls race.
    static const std::unique_ptr<TBitmap> pictures[] = {
        nullptr, Paint(kCheck), Paint(kCross), Paint(kQuestion), Paint(kDoor),
    };
    return pictures[static_cast<size_t>(glyph)].get();
}
