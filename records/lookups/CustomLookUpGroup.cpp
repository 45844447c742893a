/*
 * Keeps an unowned list of lookups with no duplicates. ForgetMembers clears the group link only of
 * members that still point here. A removal notice drops the freed component's entry by comparing
 * addresses alone, without calling into it.
 */
#include "records/lookups/CustomLookUpGroup.h"

#include "records/lookups/CustomLookUp.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TCustomLookUpGroup, TComponent)

TCustomLookUpGroup::~TCustomLookUpGroup() { ForgetMembers(); }

void TCustomLookUpGroup::AddMember(TCustomLookUp* lookUp)
{
    if (std::ranges::find(FMembers, lookUp) == FMembers.end()) FMembers.push_back(lookUp);
}

void TCustomLookUpGroup::RemoveMember(TCustomLookUp* lookUp) { std::erase(FMembers, lookUp); }

void TCustomLookUpGroup::ForgetMembers()
{
    for (TCustomLookUp* member : FMembers)
        if (member->GetLookUpGroup() == this) member->FLookUpGroup = nullptr;
    FMembers.clear();
}

// A list going away is half destroyed by now: only its entry is dropped.
void TCustomLookUpGroup::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove)
        std::erase_if(FMembers, [component](const TCustomLookUp* member) { return member == component; });
}
