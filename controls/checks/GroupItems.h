#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <vector>

// The item lines of the check-box and radio groups: "caption|hint", a caption
// starting with "%-" marking a disabled item.
struct TGroupItemText {
    String Caption;
    bool Enabled { true };
    String Hint;
};
TGroupItemText ParseGroupItem(StringView line);

constexpr Integer MinGroupColumns = 1;
constexpr Integer MaxGroupColumns = 16;

// The items' places in a group of Width x Height whose font is TextHeight high:
// as many rows as the columns need, filled top to bottom and then the next
// column, below the caption and inside the frame. Empty for no items.
std::vector<TRect> GroupItemRects(Integer count, Integer columns, Integer width, Integer height, Integer textHeight);
