#include "records/lookups/LookUpUnit.h"

#include "platform/classes/ClassInfo.h"
#include "records/fields/FieldPullDown.h"
#include "records/lookups/ActionsLookUp.h"
#include "records/lookups/CustomLookUpGroup.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpComboBox0.h"
#include "records/lookups/LookUpItem.h"
#include "records/lookups/LookUpList.h"
#include "records/lookups/LookUpListBox0.h"
#include "records/lookups/SubLookUp.h"

#include <memory>

namespace {

std::unique_ptr<TLookUpItem> SearchItem;

const TClassInfo* const kLookUpClasses[] = {
    &TLookUp0::ClassInfo(), &TLookUp::ClassInfo(), &TSubLookUp::ClassInfo(), &TCustomLookUpGroup::ClassInfo(),
    &TActionsLookUp::ClassInfo(), &TLookUpList::ClassInfo(),
    // The controls that show a lookup.
    &TLookUpComboBox0::ClassInfo(), &TLookUpListBox0::ClassInfo(),
};

} // namespace

void InitializeLookUpUnit()
{
    SearchItem = std::make_unique<TLookUpItem>();
    for (const TClassInfo* info : kLookUpClasses) RegisterClass(*info);
    SetTextPairPopup(&PopupTextPair);
}

void FinalizeLookUpUnit()
{
    SetTextPairPopup(nullptr);
    // A pop-up left open at the end goes with the unit.
    delete TCustomLookUpList::OpenPopup();
    for (const TClassInfo* info : kLookUpClasses) UnRegisterClass(*info);
    SearchItem.reset();
}

TLookUpItem& LookUpSearchItem()
{
    // A list searched before the unit started still has its key.
    if (!SearchItem) SearchItem = std::make_unique<TLookUpItem>();
    // An empty hint shows the caption: a caption left from the last search would be searched for.
    SearchItem->ClearKeys();
    return *SearchItem;
}
