/*
 * Turns an item line into caption, enabled flag and hint, and computes the rectangles in which a
 * group places its items, column by column below its caption.
 */
#include "controls/checks/GroupItems.h"

#include "tools/text/TextUtils.h"

namespace {

constexpr StringView kDisabledMark = u"%-";
// The frame's share of the width and height, and the items' indent.
constexpr Integer kFrameWidth = 10;
constexpr Integer kFrameHeight = 5;
constexpr Integer kItemIndent = 8;

} // namespace

TGroupItemText ParseGroupItem(StringView line)
{
    TGroupItemText item { GetShortText(line), true, GetLongText(line) };
    // Example: "%-Off|more" gives caption "Off", hint "more", and disables the item.
    if (StringView(item.Caption).starts_with(kDisabledMark)) {
        item.Caption.erase(0, kDisabledMark.size());
        item.Enabled = false;
    }
    return item;
}

std::vector<TRect> GroupItemRects(Integer count, Integer columns, Integer width, Integer height, Integer textHeight)
{
    std::vector<TRect> rects;
    if (count <= 0 || columns <= 0) return rects;
    // Rows are rounded up: 5 items in 2 columns make 3 rows, with the third item at the bottom of
    // column 0.
    const Integer rows = (count + columns - 1) / columns;
    const Integer columnWidth = (width - kFrameWidth) / columns;
    const Integer inside = height - textHeight - kFrameHeight;
    const Integer rowHeight = inside / rows;
    // Leftover pixels are split above and below. Example: 5 items, 2 columns, 210 by 100, text
    // height 13 gives columnWidth 100, inside 82, rowHeight 27 and firstTop 14, so item 3 lands at
    // 108, 14.
    const Integer firstTop = (inside % rows) / 2 + textHeight + 1;
    for (Integer i = 0; i < count; ++i)
        rects.push_back(Bounds((i / rows) * columnWidth + kItemIndent, (i % rows) * rowHeight + firstTop, columnWidth,
                               rowHeight));
    return rects;
}
