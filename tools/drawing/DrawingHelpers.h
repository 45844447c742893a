#pragma once

// The drawing helpers that several controls share: edit-button faces, glyphs,
// list items, the image-list scratch bitmap, bringing a control's page forward and
// a rectangle test.
#include "tools/drawing/ControlPages.h"
#include "tools/drawing/EditButtonDrawing.h"
#include "tools/drawing/GlyphDrawing.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/drawing/ListItemDrawing.h"

#include "platform/rtl/Geometry.h"

// True unless A lies wholly left of, above, right of or below B, edges
// included: rectangles that touch overlap.
bool RectsOverlap(const TRect& a, const TRect& b);
