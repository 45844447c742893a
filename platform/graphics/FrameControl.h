#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// Kinds of frame control.
constexpr Cardinal DFC_CAPTION = 1;
constexpr Cardinal DFC_MENU = 2;
constexpr Cardinal DFC_SCROLL = 3;
constexpr Cardinal DFC_BUTTON = 4;

// Scroll-bar buttons (DFC_SCROLL): the arrow's direction, in the low bits.
constexpr Cardinal DFCS_SCROLLUP = 0x0000;
constexpr Cardinal DFCS_SCROLLDOWN = 0x0001;
constexpr Cardinal DFCS_SCROLLLEFT = 0x0002;
constexpr Cardinal DFCS_SCROLLRIGHT = 0x0003;
constexpr Cardinal DFCS_SCROLLCOMBOBOX = 0x0005;
// Buttons (DFC_BUTTON).
constexpr Cardinal DFCS_BUTTONPUSH = 0x0010;
// States of any frame control.
constexpr Cardinal DFCS_INACTIVE = 0x0100;
constexpr Cardinal DFCS_PUSHED = 0x0200;
constexpr Cardinal DFCS_CHECKED = 0x0400;
constexpr Cardinal DFCS_HOT = 0x1000;
constexpr Cardinal DFCS_FLAT = 0x4000;
constexpr Cardinal DFCS_MONO = 0x8000;

// Draws a push button (DFC_BUTTON with DFCS_BUTTONPUSH) or a scroll-bar button
// (DFC_SCROLL) filling Rect in the button colours: a raised edge, a sunken one
// when pushed, a one-pixel shadow frame when flat. A scroll button's arrow is a
// filled triangle centred in the face, one pixel down and right when pushed and
// embossed (highlight under shadow) when inactive. Returns False for a kind or
// a button type it does not draw; nothing is drawn then.
bool DrawFrameControl(TCanvas& canvas, const TRect& rect, Cardinal kind, Cardinal state);
