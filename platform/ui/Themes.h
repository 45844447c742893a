#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <map>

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

// Parts of the "Button" class that are drawn.
constexpr Integer BP_CHECKBOX = 3;
constexpr Integer BP_GROUPBOX = 4;

// States of BP_CHECKBOX: unchecked, checked and mixed, each normal, hot, pressed, disabled.
constexpr Integer CBS_UNCHECKEDNORMAL = 1;
constexpr Integer CBS_UNCHECKEDHOT = 2;
constexpr Integer CBS_UNCHECKEDPRESSED = 3;
constexpr Integer CBS_UNCHECKEDDISABLED = 4;
constexpr Integer CBS_CHECKEDNORMAL = 5;
constexpr Integer CBS_CHECKEDHOT = 6;
constexpr Integer CBS_CHECKEDPRESSED = 7;
constexpr Integer CBS_CHECKEDDISABLED = 8;
constexpr Integer CBS_MIXEDNORMAL = 9;
constexpr Integer CBS_MIXEDHOT = 10;
constexpr Integer CBS_MIXEDPRESSED = 11;
constexpr Integer CBS_MIXEDDISABLED = 12;

// States of BP_GROUPBOX.
constexpr Integer GBS_NORMAL = 1;
constexpr Integer GBS_DISABLED = 2;

// The side of the themed check box; it is drawn centred in the rectangle given.
constexpr Integer ThemedCheckBoxSize = 13;

// The window classes whose parts the theme manager draws.
enum class TThemeClass { Spin, Button };

// The theme manager. Visual styles are off by default, as on a system without
// them; switched on, the "Spin" and "Button" classes open and their parts are
// drawn in a fixed look of plain shapes: spin parts as a framed face in the
// state's colours with a small arrow in the middle, the check box as a square
// with its mark, the group box as a light frame.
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
    // is not open or a part or state the class lacks. The canvas's pen and brush
    // are as they were.
    bool DrawThemeBackground(HTHEME theme, TCanvas& canvas, Integer part, Integer state, const TRect& rect) const;

private:
    bool FEnabled { false };
    HTHEME FLastHandle { 0 };
    std::map<HTHEME, TThemeClass> FOpen;
};

// A theme handle opened for its lifetime; 0 (false) when the class does not open.
class TOpenTheme {
public:
    explicit TOpenTheme(StringView className);
    ~TOpenTheme();
    TOpenTheme(const TOpenTheme&) = delete;
    TOpenTheme& operator=(const TOpenTheme&) = delete;

    HTHEME Handle() const { return FHandle; }
    explicit operator bool() const { return FHandle != 0; }

private:
    HTHEME FHandle;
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
