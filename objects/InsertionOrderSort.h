#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Orders Items as inserting them one by one, each at the first place whose item does
// not sort before it, would: an item goes after the earlier ones that sort before it
// and before the earlier ones it ties with (equal keys end up latest first). It is a
// merge sort, n log n compares, and asks only SortsBefore (earlier, later), so that
// any compare, also one that is no ordering at all, gives what the insertions give.
// Items stay untouched until every compare is done: a compare that fails loses nothing.
template <typename TItem, typename TSortsBefore>
void SortInInsertionOrder(std::vector<TItem>& items, TSortsBefore sortsBefore)
{
    const std::size_t count = items.size();
    std::vector<TItem> from = items;
    std::vector<TItem> to(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t low = 0; low < count; low += 2 * width) {
            const std::size_t middle = std::min(low + width, count);
            const std::size_t high = std::min(low + 2 * width, count);
            std::size_t earlier = low;
            std::size_t later = middle;
            std::size_t out = low;
            while (earlier < middle && later < high)
                to[out++] = sortsBefore(from[earlier], from[later]) ? from[earlier++] : from[later++];
            out = std::copy(from.begin() + static_cast<std::ptrdiff_t>(earlier),
                from.begin() + static_cast<std::ptrdiff_t>(middle), to.begin() + static_cast<std::ptrdiff_t>(out))
                - to.begin();
            std::copy(from.begin() + static_cast<std::ptrdiff_t>(later), from.begin() + static_cast<std::ptrdiff_t>(high),
                to.begin() + static_cast<std::ptrdiff_t>(out));
        }
        std::swap(from, to);
    }
    items = std::move(from);
}
