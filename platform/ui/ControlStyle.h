#pragma once

#include "platform/rtl/Set.h"

// What a control class is like: fixed per class, set in its constructor.
enum TControlStyleItem {
    csAcceptsControls, csCaptureMouse, csClickEvents, csFramed, csSetCaption, csOpaque, csDoubleClicks,
    csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable, csNoStdEvents, csDisplayDragImage,
    csReflector, csActionClient, csMenuEvents, csNeedsBorderPaint, csParentBackground
};
using TControlStyle = TSet<TControlStyleItem, 32>;

// What a control is doing now.
enum TControlStateItem {
    csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing, csCreating,
    csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking
};
using TControlState = TSet<TControlStateItem, 16>;

// A new control captures the mouse on a left press, clicks and double-clicks.
inline const TControlStyle kDefaultControlStyle { csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks };
