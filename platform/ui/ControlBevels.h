#pragma once

#include "platform/rtl/Set.h"
#include "platform/rtl/Types.h"

#include <vector>

// The bevels a windowed control can have in its non-client area (TWinControl's
// BevelKind, BevelInner, BevelOuter, BevelWidth and BevelEdges); panels draw
// their own bevels of the same cuts in their client area.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
// The cuts' names, as resources store them.
inline std::vector<String> BevelCutNames() { return { u"bvNone", u"bvLowered", u"bvRaised", u"bvSpace" }; }
using TBevelWidth = Integer;

// bkNone: no bevel; bkTile: the standard 3-D edge; bkSoft: its softer colours;
// bkFlat: a one-colour frame.
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };

// In the order of the platform's BF_LEFT, BF_TOP, BF_RIGHT and BF_BOTTOM bits.
enum TBevelEdge { beLeft, beTop, beRight, beBottom };
using TBevelEdges = TSet<TBevelEdge, 8>;

inline const TBevelEdges kAllBevelEdges { beLeft, beTop, beRight, beBottom };
