#include "platform/graphics/Font.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ChangedValue.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/rtl/CaseMapping.h"

#include <cstdlib>
#include <utility>

namespace {

bool IdentToCharset(StringView ident, Int64& value)
{
    static const std::pair<const char16_t*, TFontCharset> names[] = {
        { u"ANSI_CHARSET", ANSI_CHARSET }, { u"DEFAULT_CHARSET", DEFAULT_CHARSET },
        { u"SYMBOL_CHARSET", SYMBOL_CHARSET }, { u"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET },
        { u"OEM_CHARSET", OEM_CHARSET },
    };
    for (const auto& [name, charset] : names)
        if (SameText(name, ident)) {
            value = charset;
            return true;
        }
    return false;
}

const TPublishedProperties& FontProperties()
{
    static const TPublishedProperties properties { {
        [] {
            TPropertyInfo charset = Property(u"Charset", &TFont::GetCharset, &TFont::SetCharset);
            charset.IdentToOrdinal = IdentToCharset;
            return charset.WithDefault(DEFAULT_CHARSET);
        }(),
        ColorProperty(u"Color", &TFont::GetColor, &TFont::SetColor).WithDefault(clWindowText)
            .StoredWhen([](const TPersistent& p) { return static_cast<const TFont&>(p).IsColorStored(); }),
        Property(u"Height", &TFont::GetHeight, &TFont::SetHeight).WithDefault(-11),
        Property(u"Name", &TFont::GetName, &TFont::SetName),
        Property(u"Style", &TFont::GetStyle, &TFont::SetStyle)
            .WithNames({ u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut" }).WithDefault(0),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TFont, TPersistent, FontProperties)

Integer MulDiv(Integer a, Integer b, Integer c)
{
    if (c == 0) return -1;
    const Int64 product = static_cast<Int64>(a) * b;
    const Int64 half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const Int64 magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<Integer>(negative ? -magnitude : magnitude);
}

void TFont::Assign(const TPersistent* source)
{
    const TFont* font = As<TFont>(source);
    if (!font) {
        TPersistent::Assign(source);
        return;
    }
    FName = font->FName;
    FHeight = font->FHeight;
    FStyle = font->FStyle;
    FColor = font->FColor;
    FCharset = font->FCharset;
    FOrientation = font->FOrientation;
    Changed();
}

void TFont::SetName(const String& value)
{
    // An empty name would select nothing; the platform keeps the old one.
    if (value.empty() || value == FName) return;
    FName = value;
    Changed();
}

Integer TFont::GetSize() const
{
    return -MulDiv(FHeight, 72, FontPixelsPerInch);
}

void TFont::SetSize(Integer value)
{
    SetHeight(-MulDiv(value, FontPixelsPerInch, 72));
}

void TFont::SetHeight(Integer value)
{
    if (StoreChanged(FHeight, value)) Changed();
}

void TFont::SetStyle(TFontStyles value)
{
    if (StoreChanged(FStyle, value)) Changed();
}

void TFont::SetColor(TColor value)
{
    if (StoreChanged(FColor, value)) Changed();
}

void TFont::SetCharset(TFontCharset value)
{
    if (StoreChanged(FCharset, value)) Changed();
}

void TFont::SetOrientation(Integer value)
{
    if (StoreChanged(FOrientation, value)) Changed();
}

double TFont::PixelSize() const
{
    // A cell height holds the internal leading as well; the em is about 7/8 of it.
    if (FHeight > 0) return FHeight * 0.875;
    // Height 0 asks for the default size.
    if (FHeight == 0) return 11;
    return -FHeight;
}

void TFont::Changed()
{
    if (OnChange) OnChange(this);
}

bool SameFont(const TFont& a, const TFont& b)
{
    return a.GetName() == b.GetName() && a.GetHeight() == b.GetHeight() && a.GetStyle() == b.GetStyle() &&
        a.GetColor() == b.GetColor() && a.GetCharset() == b.GetCharset();
}

bool IsDefaultFont(const TFont& font) { return SameFont(font, TFont()); }
