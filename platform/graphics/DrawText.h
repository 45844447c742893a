#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// The platform's DrawText flags.
constexpr Cardinal DT_TOP = 0x00000000;
constexpr Cardinal DT_LEFT = 0x00000000;
constexpr Cardinal DT_CENTER = 0x00000001;
constexpr Cardinal DT_RIGHT = 0x00000002;
constexpr Cardinal DT_VCENTER = 0x00000004;
constexpr Cardinal DT_BOTTOM = 0x00000008;
constexpr Cardinal DT_WORDBREAK = 0x00000010;
constexpr Cardinal DT_SINGLELINE = 0x00000020;
constexpr Cardinal DT_EXPANDTABS = 0x00000040;
constexpr Cardinal DT_TABSTOP = 0x00000080;
constexpr Cardinal DT_NOCLIP = 0x00000100;
constexpr Cardinal DT_EXTERNALLEADING = 0x00000200;
constexpr Cardinal DT_CALCRECT = 0x00000400;
constexpr Cardinal DT_NOPREFIX = 0x00000800;
constexpr Cardinal DT_INTERNAL = 0x00001000;
constexpr Cardinal DT_EDITCONTROL = 0x00002000;
constexpr Cardinal DT_PATH_ELLIPSIS = 0x00004000;
constexpr Cardinal DT_END_ELLIPSIS = 0x00008000;
constexpr Cardinal DT_MODIFYSTRING = 0x00010000;
constexpr Cardinal DT_RTLREADING = 0x00020000;
constexpr Cardinal DT_WORD_ELLIPSIS = 0x00040000;
constexpr Cardinal DT_HIDEPREFIX = 0x00100000;
constexpr Cardinal DT_PREFIXONLY = 0x00200000;

// Draws (or with DT_CALCRECT only measures) Count characters of Text in Rect with
// the canvas font; Count < 0 means up to the terminating NUL. Lines break at line
// feeds (unless DT_SINGLELINE) and with DT_WORDBREAK at blanks to the width of
// Rect. "&" underlines the next character and "&&" shows one "&", unless
// DT_NOPREFIX. With DT_RTLREADING each line is shown (and measured) in
// right-to-left reading order. DT_CALCRECT sets Rect's Right and Bottom to the
// text's extent.
// Returns the height of the text.
Integer DrawTextW(TCanvas& canvas, const WideChar* text, Integer count, TRect& rect, Cardinal flags);
