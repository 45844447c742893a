#pragma once

#include "platform/rtl/Types.h"
#include "platform/ui/Messages.h"

// Moving several windows in one batch: BeginDeferWindowPos opens it,
// DeferWindowPos notes each window's new place and EndDeferWindowPos applies them
// in the order given. A batch is a number that names it; 0 stands for none.
using HDWP = Cardinal;

constexpr Cardinal SWP_NOSIZE = 0x0001;
constexpr Cardinal SWP_NOMOVE = 0x0002;
constexpr Cardinal SWP_NOZORDER = 0x0004;
constexpr Cardinal SWP_NOACTIVATE = 0x0010;

// A new batch with room for Count windows (a hint only); 0 for a negative count.
HDWP BeginDeferWindowPos(Integer count);
// Notes the place of Window in parent client coordinates. Flags may keep the
// position or the size; the z-order is never changed (InsertAfter is not used).
// Answers the batch, or 0 for an unknown batch or window, which ends the batch
// unapplied.
HDWP DeferWindowPos(HDWP batch, HWND window, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy,
                    Cardinal flags);
// Applies the batch's positions, skipping windows that went meanwhile; False for
// an unknown batch.
bool EndDeferWindowPos(HDWP batch);
