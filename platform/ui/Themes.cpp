#include "platform/ui/Themes.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasToolsKeeper.h"
#include "platform/ui/ThemeParts.h"

#include <algorithm>
#include <optional>

namespace {

bool SameAsciiText(StringView name, StringView lower)
{
    return name.size() == lower.size() &&
        std::equal(name.begin(), name.end(), lower.begin(), [](WideChar a, WideChar b) {
               return (a >= u'A' && a <= u'Z' ? WideChar(a + 32) : a) == b;
           });
}

std::optional<TThemeClass> ThemeClassOf(StringView name)
{
    if (SameAsciiText(name, u"spin")) return TThemeClass::Spin;
    if (SameAsciiText(name, u"button")) return TThemeClass::Button;
    return std::nullopt;
}

} // namespace

HTHEME TThemeServices::OpenThemeData(StringView className)
{
    const std::optional<TThemeClass> themeClass = ThemeClassOf(className);
    if (!FEnabled || !themeClass) return 0;
    FOpen.emplace(++FLastHandle, *themeClass);
    return FLastHandle;
}

void TThemeServices::CloseThemeData(HTHEME theme) { FOpen.erase(theme); }

bool TThemeServices::DrawThemeBackground(HTHEME theme, TCanvas& canvas, Integer part, Integer state,
                                         const TRect& rect) const
{
    const auto open = FOpen.find(theme);
    if (open == FOpen.end()) return false;
    TCanvasToolsKeeper keeper(canvas);
    const Integer penWidth = canvas.Pen().GetWidth();
    const bool drawn = open->second == TThemeClass::Spin ? DrawSpinPart(canvas, part, state, rect)
                                                         : DrawButtonPart(canvas, part, state, rect);
    canvas.Pen().SetWidth(penWidth);
    return drawn;
}

TThemeServices& ThemeServices()
{
    static TThemeServices services;
    return services;
}

TOpenTheme::TOpenTheme(StringView className) : FHandle(ThemeServices().OpenThemeData(className)) {}

TOpenTheme::~TOpenTheme() { ThemeServices().CloseThemeData(FHandle); }
