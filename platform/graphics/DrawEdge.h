#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// The cuts of an edge: one-pixel rings, the outer one first.
constexpr Cardinal BDR_RAISEDOUTER = 0x0001;
constexpr Cardinal BDR_SUNKENOUTER = 0x0002;
constexpr Cardinal BDR_RAISEDINNER = 0x0004;
constexpr Cardinal BDR_SUNKENINNER = 0x0008;
constexpr Cardinal BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr Cardinal BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER;

// The sides to draw and how.
constexpr Cardinal BF_LEFT = 0x0001;
constexpr Cardinal BF_TOP = 0x0002;
constexpr Cardinal BF_RIGHT = 0x0004;
constexpr Cardinal BF_BOTTOM = 0x0008;
constexpr Cardinal BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
// The lit colours of the two rings swapped: a softer look.
constexpr Cardinal BF_SOFT = 0x1000;
// Rect comes back moved in by the rings drawn.
constexpr Cardinal BF_ADJUST = 0x2000;
// One colour a ring: the outer one in the shadow colour, the inner one in the face colour.
constexpr Cardinal BF_FLAT = 0x4000;
// One colour a ring: the outer one in the window frame colour, the inner one in the window colour.
constexpr Cardinal BF_MONO = 0x8000;

// Draws the rings of Edge along the sides that Flags names, inside Rect: the top
// and left sides in the lit colour of each ring, the bottom and right ones in its
// dark colour, as the platform's DrawEdge does.
bool DrawEdge(TCanvas& canvas, TRect& rect, Cardinal edge, Cardinal flags);
