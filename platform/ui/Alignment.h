#pragma once

#include "platform/graphics/DrawText.h"
#include "platform/rtl/Types.h"

// How a control places its text across its width, in the platform's order.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// How a control places its text between its top and bottom.
enum TTextLayout { tlTop, tlCenter, tlBottom };

// The DrawText flag of each alignment and layout.
constexpr Cardinal kAlignmentFlags[] = { DT_LEFT, DT_RIGHT, DT_CENTER };
constexpr Cardinal kTextLayoutFlags[] = { DT_TOP, DT_VCENTER, DT_BOTTOM };
