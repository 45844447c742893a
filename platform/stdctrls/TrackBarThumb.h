#pragma once

#include "platform/rtl/Geometry.h"

class TCanvas;

// Where a track bar's thumb points: at the ticks on one side, or nowhere (a
// rectangle) when they are on both sides. "Low" is the top (the left on a
// vertical bar), "high" the bottom (the right).
enum class TThumbPoint { None, Low, High };

// The raised thumb in Rect: lit on its top and left edges and diagonals facing
// them, a dark outer and shadowed inner edge on the others; a pointed thumb
// tapers over the last half of its width toward the named side.
void DrawTrackBarThumb(TCanvas& canvas, const TRect& rect, bool vertical, TThumbPoint point);
