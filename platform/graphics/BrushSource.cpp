#include "platform/graphics/BrushSource.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/CairoColor.h"

#include <array>

namespace {

using THatchTest = bool (*)(int x, int y);

// Which pixels of the 8 x 8 cell each hatch style paints.
constexpr std::array<THatchTest, 8> HatchTests {
    nullptr,                                                            // bsSolid
    nullptr,                                                            // bsClear
    [](int, int y) { return y == 0; },                                  // bsHorizontal
    [](int x, int) { return x == 0; },                                  // bsVertical
    [](int x, int y) { return x == y; },                                // bsFDiagonal
    [](int x, int y) { return x + y == 7; },                            // bsBDiagonal
    [](int x, int y) { return x == 0 || y == 0; },                      // bsCross
    [](int x, int y) { return x == y || x + y == 7; },                  // bsDiagCross
};

void SetHatchSource(cairo_t* cr, TColor color, THatchTest test)
{
    cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* painter = cairo_create(cell);
    SetSourceColor(painter, color);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (test(x, y)) cairo_rectangle(painter, x, y, 1, 1);
    cairo_fill(painter);
    cairo_destroy(painter);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(cell);
}

void SetBitmapSource(cairo_t* cr, const TBitmap& bitmap)
{
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(bitmap.Surface().Handle());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

} // namespace

bool SetBrushSource(cairo_t* cr, const TBrush& brush)
{
    const TBrushStyle style = brush.GetStyle();
    if (style == bsClear) return false;
    if (const TBitmap* bitmap = brush.GetBitmap(); bitmap && !bitmap->Empty()) {
        SetBitmapSource(cr, *bitmap);
        return true;
    }
    const THatchTest test = HatchTests[static_cast<std::size_t>(style)];
    if (test)
        SetHatchSource(cr, brush.GetColor(), test);
    else
        SetSourceColor(cr, brush.GetColor());
    return true;
}
