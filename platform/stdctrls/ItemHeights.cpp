/*
 * Gives a list its item heights: one fixed height, or in a variable style heights measured through
 * SendMeasureItem and cached until Forget or a change in count; HandleMeasureItem answers that
 * same message.
 */
#include "platform/stdctrls/ItemHeights.h"

#include "platform/stdctrls/ItemPainting.h"

#include <algorithm>

bool TItemHeights::SetItemHeight(Integer value)
{
    // Rejected and unchanged values return false and keep the cached measures.
    if (value < 1 || value == FItemHeight) return false;
    FItemHeight = value;
    Forget();
    return true;
}

TItemRows TItemHeights::Rows(Integer count, Integer top, bool variable, Integer fixedHeight)
{
    if (!variable) return TItemRows(count, top, [fixedHeight](Integer) { return fixedHeight; });
    if (FMeasured.size() != static_cast<size_t>(count)) {
        FMeasured.clear();
        for (Integer index = 0; index < count; ++index) FMeasured.push_back(SendMeasureItem(FControl, FCtlType, index, FItemHeight));
    }
    // The rows read FMeasured through this, so a later Forget or Rows call changes what they see.
    return TItemRows(count, top, [this](Integer index) { return FMeasured[index]; });
}

void TItemHeights::HandleMeasureItem(TMessage& message, bool variable, const std::function<void(Integer, Integer&)>& measure) const
{
    auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
    Integer height = FItemHeight;
    if (variable) measure(item.itemID, height);
    item.itemHeight = static_cast<Cardinal>(std::max(1, height));
    message.Result = 1;
}
