#pragma once

#include "platform/ui/Messages.h"

// The track bar window's class name.
inline constexpr const char16_t* TRACKBAR_CLASS = u"msctls_trackbar32";

// Window styles, in the low bits of the window style.
constexpr Cardinal TBS_AUTOTICKS = 0x0001;
constexpr Cardinal TBS_VERT = 0x0002;
constexpr Cardinal TBS_HORZ = 0x0000;
constexpr Cardinal TBS_TOP = 0x0004;
constexpr Cardinal TBS_TOOLTIPS = 0x0100;
constexpr Cardinal TBS_BOTTOM = 0x0000;
constexpr Cardinal TBS_LEFT = 0x0004;
constexpr Cardinal TBS_RIGHT = 0x0000;
constexpr Cardinal TBS_BOTH = 0x0008;
constexpr Cardinal TBS_NOTICKS = 0x0010;
constexpr Cardinal TBS_ENABLESELRANGE = 0x0020;
constexpr Cardinal TBS_FIXEDLENGTH = 0x0040;
constexpr Cardinal TBS_NOTHUMB = 0x0080;

// Messages. The setters that take a redraw flag take it in wParam and the value
// in lParam, except TBM_SETTICFREQ and TBM_SETTHUMBLENGTH (value in wParam).
constexpr Cardinal TBM_GETPOS = WM_USER;
constexpr Cardinal TBM_GETRANGEMIN = WM_USER + 1;
constexpr Cardinal TBM_GETRANGEMAX = WM_USER + 2;
// lParam: a position between the ends that gets a tick of its own; False when
// it lies outside the range.
constexpr Cardinal TBM_SETTIC = WM_USER + 4;
constexpr Cardinal TBM_SETPOS = WM_USER + 5;
constexpr Cardinal TBM_SETRANGE = WM_USER + 6;
constexpr Cardinal TBM_SETRANGEMIN = WM_USER + 7;
constexpr Cardinal TBM_SETRANGEMAX = WM_USER + 8;
// The ticks set one by one go; wParam: redraw.
constexpr Cardinal TBM_CLEARTICS = WM_USER + 9;
constexpr Cardinal TBM_SETSEL = WM_USER + 10;
constexpr Cardinal TBM_SETSELSTART = WM_USER + 11;
constexpr Cardinal TBM_SETSELEND = WM_USER + 12;
// The ticks drawn, ends included; 0 with TBS_NOTICKS.
constexpr Cardinal TBM_GETNUMTICS = WM_USER + 16;
constexpr Cardinal TBM_GETSELSTART = WM_USER + 17;
constexpr Cardinal TBM_GETSELEND = WM_USER + 18;
constexpr Cardinal TBM_CLEARSEL = WM_USER + 19;
constexpr Cardinal TBM_SETTICFREQ = WM_USER + 20;
constexpr Cardinal TBM_SETPAGESIZE = WM_USER + 21;
constexpr Cardinal TBM_GETPAGESIZE = WM_USER + 22;
constexpr Cardinal TBM_SETLINESIZE = WM_USER + 23;
constexpr Cardinal TBM_GETLINESIZE = WM_USER + 24;
// lParam points to a TRect that receives the rectangle.
constexpr Cardinal TBM_GETTHUMBRECT = WM_USER + 25;
constexpr Cardinal TBM_GETCHANNELRECT = WM_USER + 26;
constexpr Cardinal TBM_SETTHUMBLENGTH = WM_USER + 27;
constexpr Cardinal TBM_GETTHUMBLENGTH = WM_USER + 28;
// wParam: the side of the thumb the position tip (TBS_TOOLTIPS) shows on while
// the thumb is dragged; answers the side before.
constexpr Cardinal TBM_SETTIPSIDE = WM_USER + 31;

constexpr WPARAM TBTS_TOP = 0;
constexpr WPARAM TBTS_LEFT = 1;
constexpr WPARAM TBTS_BOTTOM = 2;
constexpr WPARAM TBTS_RIGHT = 3;

// The scroll codes in the low word of WM_HSCROLL's and WM_VSCROLL's wParam (and
// of the reflected CN_HSCROLL and CN_VSCROLL); the high word carries the position
// for TB_THUMBTRACK and TB_THUMBPOSITION.
constexpr Word TB_LINEUP = 0;
constexpr Word TB_LINEDOWN = 1;
constexpr Word TB_PAGEUP = 2;
constexpr Word TB_PAGEDOWN = 3;
constexpr Word TB_THUMBPOSITION = 4;
constexpr Word TB_THUMBTRACK = 5;
constexpr Word TB_TOP = 6;
constexpr Word TB_BOTTOM = 7;
constexpr Word TB_ENDTRACK = 8;

// The parts a track bar's custom drawing names in dwItemSpec.
constexpr std::uintptr_t TBCD_TICS = 0x0001;
constexpr std::uintptr_t TBCD_THUMB = 0x0002;
constexpr std::uintptr_t TBCD_CHANNEL = 0x0003;
