#include "platform/graphics/FontFaces.h"

#include "platform/rtl/CaseMapping.h"

#include <array>
#include <utility>

namespace {

constexpr StringView DefaultFamily = u"DejaVu Sans";

// Platform font names and the installed families that stand for them.
constexpr std::array<std::pair<StringView, StringView>, 10> FamilyMap { {
    { u"MS Sans Serif", u"DejaVu Sans" },
    { u"Tahoma", u"DejaVu Sans" },
    { u"Arial", u"DejaVu Sans" },
    { u"Segoe UI", u"DejaVu Sans" },
    { u"Microsoft Sans Serif", u"DejaVu Sans" },
    { u"Times New Roman", u"DejaVu Serif" },
    { u"Courier New", u"DejaVu Sans Mono" },
    { u"Courier", u"DejaVu Sans Mono" },
    { u"Lucida Console", u"DejaVu Sans Mono" },
    { u"Consolas", u"DejaVu Sans Mono" },
} };

} // namespace

String FontFamilyFor(StringView platformName)
{
    for (const auto& [name, family] : FamilyMap)
        if (SameText(name, platformName)) return String(family);
    return String(DefaultFamily);
}

bool IsSymbolFontName(StringView platformName)
{
    return SameText(platformName, u"Symbol");
}
