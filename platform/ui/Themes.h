#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <set>

class TCanvas;

// A handle of opened visual-style data; 0 stands for none.
using HTHEME = Cardinal;

// Parts of the "Spin" class.
constexpr Integer SPNP_UP = 1;
constexpr Integer SPNP_DOWN = 2;
constexpr Integer SPNP_UPHORZ = 3;
constexpr Integer SPNP_DOWNHORZ = 4;

// States of every "Spin" part.
constexpr Integer THEME_STATE_NORMAL = 1;
constexpr Integer THEME_STATE_HOT = 2;
constexpr Integer THEME_STATE_PRESSED = 3;
constexpr Integer THEME_STATE_DISABLED = 4;

// The theme manager. Visual styles are off by default, as on a system without
// them; switched on, the "Spin" class opens and its parts are drawn in a fixed
// look of plain shapes: a framed face in the state's colours with a small arrow
// in the middle.
class TThemeServices {
public:
    bool GetThemesEnabled() const { return FEnabled; }
    void SetThemesEnabled(bool value) { FEnabled = value; }

    // The data of a window class; 0 when visual styles are off or the class has none.
    HTHEME OpenThemeData(StringView className);
    // Closing 0 or a handle that is not open does nothing.
    void CloseThemeData(HTHEME theme);
    // The handles opened and not yet closed.
    Integer OpenThemeCount() const { return static_cast<Integer>(FOpen.size()); }

    // Draws Part in State filling Rect. False, drawing nothing, for a handle that
    // is not open or a part or state the class lacks.
    bool DrawThemeBackground(HTHEME theme, TCanvas& canvas, Integer part, Integer state, const TRect& rect) const;

private:
    bool FEnabled { false };
    HTHEME FLastHandle { 0 };
    std::set<HTHEME> FOpen;
};

// The program's theme manager.
TThemeServices& ThemeServices();

// Switches visual styles on for its lifetime and back to what they were after.
class TThemedScope {
public:
    explicit TThemedScope(bool enabled = true) : FWas(ThemeServices().GetThemesEnabled())
    {
        ThemeServices().SetThemesEnabled(enabled);
    }
    ~TThemedScope() { ThemeServices().SetThemesEnabled(FWas); }
    TThemedScope(const TThemedScope&) = delete;
    TThemedScope& operator=(const TThemedScope&) = delete;

private:
    bool FWas;
};
