#include "platform/graphics/TextRenderer.h"

#include "platform/graphics/CairoColor.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontFaces.h"
#include "platform/graphics/SymbolCharMap.h"
#include "platform/rtl/Utf.h"

#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

struct TCairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};

// Releases the font caches of cairo and fontconfig at exit, so that leak checkers
// see only what the program itself keeps.
struct TFontCacheRelease {
    ~TFontCacheRelease()
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

// A context for measuring without a surface to draw on.
cairo_t* MeasuringContext()
{
    thread_local std::unique_ptr<cairo_surface_t, TCairoDeleter> surface {
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1) };
    thread_local std::unique_ptr<cairo_t, TCairoDeleter> context { cairo_create(surface.get()) };
    return context.get();
}

void SelectFont(cairo_t* cr, const TFont& font)
{
    static TFontCacheRelease release;
    const String family = FontFamilyFor(font.GetName());
    const TFontStyles style = font.GetStyle();
    cairo_select_font_face(cr, StringToUtf8(family).c_str(),
        style.Contains(fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        style.Contains(fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.PixelSize());
    // Whole-pixel metrics keep text layout on the pixel grid, as on the platform.
    std::unique_ptr<cairo_font_options_t, TCairoDeleter> options { cairo_font_options_create() };
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options.get());
}

std::string DisplayText(const TFont& font, const String& text)
{
    if (!IsSymbolFontName(font.GetName())) return StringToUtf8(text);
    const TSymbolCharMap map = GetSymbolCharMap();
    String shown = text;
    for (WideChar& c : shown) c = map(c);
    return StringToUtf8(shown);
}

TTextMetrics MetricsIn(cairo_t* cr)
{
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return { static_cast<Integer>(std::lround(extents.ascent)), static_cast<Integer>(std::lround(extents.descent)) };
}

// Underline and strike-out as filled bars, one pixel thick for small sizes.
void DrawDecorations(cairo_t* cr, const TFont& font, const TTextMetrics& metrics, double width)
{
    const double thickness = std::max(1.0, std::round(font.PixelSize() / 14.0));
    if (font.GetStyle().Contains(fsUnderline))
        cairo_rectangle(cr, 0, metrics.Ascent + 1, width, thickness);
    if (font.GetStyle().Contains(fsStrikeOut))
        cairo_rectangle(cr, 0, std::round(metrics.Ascent * 0.65), width, thickness);
    cairo_fill(cr);
}

// The styles a character's advance depends on.
const TFontStyles kMeasuredStyles { fsBold, fsItalic };

// What the measured advance of a character depends on.
using TFontKey = std::tuple<String, bool, bool, double>;

TFontKey KeyOf(const TFont& font)
{
    const TFontStyles style = font.GetStyle();
    return { font.GetName(), style.Contains(fsBold), style.Contains(fsItalic), font.PixelSize() };
}

// The advances of one font's characters, measured once each. Whole-pixel
// metrics and no kerning make a run's advance the sum of its characters'.
class TAdvanceTable {
public:
    explicit TAdvanceTable(const TFont& font)
    {
        FFont.Assign(&font);
        FLow.assign(kLowCount, -1);
    }

    bool Serves(const TFont& font) const
    {
        return font.GetName() == FFont.GetName() && font.GetStyle() * kMeasuredStyles == FFont.GetStyle() * kMeasuredStyles &&
               font.PixelSize() == FFont.PixelSize();
    }

    // Code units from Text[At]: one character (a pair of surrogates is one); At moves past it.
    Integer Next(const String& text, std::size_t& at)
    {
        const char32_t unit = text[at];
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
            const char32_t pair = 0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00);
            const Integer advance = High(pair, text.substr(at, 2));
            at += 2;
            return advance;
        }
        ++at;
        if (unit < kLowCount) {
            Integer& advance = FLow[unit];
            if (advance < 0) advance = TextRenderer::MeasuredAdvance(FFont, String(1, static_cast<WideChar>(unit)));
            return advance;
        }
        return High(unit, String(1, static_cast<WideChar>(unit)));
    }

private:
    static constexpr char32_t kLowCount = 0x3000;

    Integer High(char32_t character, const String& text)
    {
        const auto found = FHigh.find(character);
        if (found != FHigh.end()) return found->second;
        return FHigh[character] = TextRenderer::MeasuredAdvance(FFont, text);
    }

    TFont FFont;
    std::vector<Integer> FLow;
    std::unordered_map<char32_t, Integer> FHigh;
};

TAdvanceTable& AdvanceTableFor(const TFont& font)
{
    // Texts come in runs of one font: the last table is tried first.
    thread_local TAdvanceTable* last = nullptr;
    if (last && last->Serves(font)) return *last;
    thread_local std::map<TFontKey, std::unique_ptr<TAdvanceTable>> tables;
    auto& table = tables[KeyOf(font)];
    if (!table) table = std::make_unique<TAdvanceTable>(font);
    last = table.get();
    return *table;
}

} // namespace

namespace TextRenderer {

TTextMetrics Metrics(const TFont& font)
{
    cairo_t* cr = MeasuringContext();
    SelectFont(cr, font);
    return MetricsIn(cr);
}

Integer Advance(const TFont& font, const String& text)
{
    if (text.empty()) return 0;
    TAdvanceTable& table = AdvanceTableFor(font);
    Integer advance = 0;
    // cairo's text ends at a NUL.
    for (std::size_t at = 0; at < text.size() && text[at] != 0;) advance += table.Next(text, at);
    return advance;
}

void AdvancesFrom(const TFont& font, const String& text, std::size_t from, std::vector<Integer>& prefix)
{
    from = std::min({ from, text.size(), prefix.empty() ? 0 : prefix.size() - 1 });
    // A pair of surrogates is measured whole.
    if (from > 0 && text[from - 1] >= 0xD800 && text[from - 1] <= 0xDBFF) --from;
    prefix.resize(text.size() + 1);
    prefix[0] = 0;
    TAdvanceTable& table = AdvanceTableFor(font);
    // cairo's text ends at a NUL: nothing after it advances. (A loop without
    // an early exit, which the compiler makes wide.)
    bool ended = false;
    for (std::size_t i = 0; i < from; ++i) ended |= text[i] == 0;
    for (std::size_t at = from; at < text.size();) {
        const std::size_t start = at;
        ended = ended || text[at] == 0;
        const Integer advance = ended ? 0 : table.Next(text, at);
        if (at == start) ++at;
        for (std::size_t inside = start + 1; inside < at; ++inside) prefix[inside] = prefix[start];
        prefix[at] = prefix[start] + advance;
    }
}

Integer MeasuredAdvance(const TFont& font, const String& text)
{
    if (text.empty()) return 0;
    cairo_t* cr = MeasuringContext();
    SelectFont(cr, font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, DisplayText(font, text).c_str(), &extents);
    return static_cast<Integer>(std::lround(extents.x_advance));
}

void Draw(cairo_t* cr, const TFont& font, double x, double y, const String& text)
{
    cairo_save(cr);
    SelectFont(cr, font);
    const TTextMetrics metrics = MetricsIn(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -font.GetOrientation() * std::numbers::pi / 1800.0);
    const std::string shown = DisplayText(font, text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, shown.c_str(), &extents);
    SetSourceColor(cr, font.GetColor());
    cairo_move_to(cr, 0, metrics.Ascent);
    cairo_show_text(cr, shown.c_str());
    cairo_new_path(cr);
    DrawDecorations(cr, font, metrics, std::round(extents.x_advance));
    cairo_restore(cr);
}

} // namespace TextRenderer
