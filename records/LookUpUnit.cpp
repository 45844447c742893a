#include "records/LookUpUnit.h"

#include "platform/classes/ClassInfo.h"
#include "records/ActionsLookUp.h"
#include "records/CustomLookUpGroup.h"
#include "records/LookUp.h"
#include "records/LookUpComboBox0.h"
#include "records/LookUpItem.h"
#include "records/LookUpList.h"
#include "records/LookUpListBox0.h"
#include "records/SubLookUp.h"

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
}

void FinalizeLookUpUnit()
{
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
