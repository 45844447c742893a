/*
 * Implements the lookup base: its client registry, change notices with batching, and the
 * OnUpdateItems cycle. FClients keeps entries in join order with a serial each, and FClientSerials
 * maps each current component to its serial; an entry whose serial no longer matches is stale and
 * skipped, so leaving only erases the map entry. Notices are held while FBatchCount is above zero
 * and sent once by EndUpdate. Because a told client or a handler may free the lookup, each step
 * that calls out holds a TComponentRef and stops once it is empty.
 */
#include "records/lookups/CustomLookUp.h"

#include "platform/classes/ComponentRef.h"
#include "platform/rtl/IntConversions.h"
#include "records/fields/QNDBRecord.h"
#include "records/lookups/CustomLookUpGroup.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/messages/Messages.h"
#include "tools/pick/LookUpClient.h"

#include <algorithm>
#include <utility>


TCustomLookUp::TCustomLookUp(TComponent* owner) : TComponent(owner) {}

TCustomLookUp::~TCustomLookUp()
{
    SetLookUpGroup(nullptr);
    // Each client is told in turn, first first; one that a client took away
    // meanwhile is not told, one it added is told after them. The list is taken
    // whole, so that letting go of each one moves no others.
    while (!FClientSerials.empty()) {
        const std::vector<TClient> clients = CurrentClients();
        // Clients that join while others are told land in the emptied list and are told in the
        // next pass of the loop.
        FClients.clear();
        for (const TClient& client : clients) {
            if (!HasClient(client.Component)) continue;
            client.Client->LookUpDestroying(this);
            FClientSerials.erase(client.Component);
        }
    }
}

void TCustomLookUp::AddClient(TComponent* component, ILookUpClient* client)
{
    // Null and already-registered components are ignored.
    if (!component || HasClient(component)) return;
    // Serials only grow, so a component that leaves and rejoins gets a new one and its old entry
    // stays stale.
    const UInt64 serial = ++FNextClientSerial;
    FClients.push_back({ component, client, serial });
    FClientSerials.emplace(component, serial);
    // Lets Notification drop the client when the component is freed.
    component->FreeNotification(this);
}

void TCustomLookUp::RemoveClient(TComponent* control)
{
    if (!FClientSerials.erase(control)) return;
    // Entries of clients gone are swept once they outnumber the clients.
    if (FClients.size() > 2 * FClientSerials.size() + 16)
        std::erase_if(FClients, [this](const TClient& client) { return !IsCurrent(client); });
}

bool TCustomLookUp::IsCurrent(const TClient& client) const
{
    const auto found = FClientSerials.find(client.Component);
    return found != FClientSerials.end() && found->second == client.Serial;
}

std::vector<TCustomLookUp::TClient> TCustomLookUp::CurrentClients() const
{
    std::vector<TClient> clients;
    clients.reserve(FClientSerials.size());
    std::ranges::copy_if(FClients, std::back_inserter(clients), [this](const TClient& client) { return IsCurrent(client); });
    return clients;
}

bool TCustomLookUp::HasClient(const TComponent* control) const
{
    return FClientSerials.contains(control);
}

void TCustomLookUp::NotifyClients()
{
    TellClients([this](ILookUpClient& client) { client.LookUpChanged(this); });
}

void TCustomLookUp::NotifyClientsItemAdded(TCustomLookUpItem* item)
{
    TellClients([this, item](ILookUpClient& client) { client.LookUpItemAdded(this, item); });
}

void TCustomLookUp::TellClients(const std::function<void(ILookUpClient&)>& tell)
{
    // Inside a batch only a flag is set: an item-added notice becomes the single LookUpChanged
    // sent by EndUpdate.
    if (FBatchCount > 0) {
        FBatchChanged = true;
        return;
    }
    // A client told may join or leave; those of the moment are told once each.
    // A client may free the list itself.
    const TComponentRef<TCustomLookUp> self(this);
    for (const TClient& client : CurrentClients())
        if (self && HasClient(client.Component)) tell(*client.Client);
}

void TCustomLookUp::EndUpdate()
{
    // At zero the call does nothing; only the outermost end sends the held notice.
    if (FBatchCount == 0 || --FBatchCount > 0) return;
    const TComponentRef<TCustomLookUp> self(this);
    if (std::exchange(FBatchChanged, false)) NotifyClients();
    // Queued items are released only after the notice has gone out.
    if (self) FreeNoticedItems();
}

void TCustomLookUp::FreeWhenNoticed(std::vector<TCustomLookUpItem*> items)
{
    for (TCustomLookUpItem* item : items) FItemsToFree.emplace_back(item);
}

void TCustomLookUp::FreeNoticedItems()
{
    // While HoldsNoticesBack is true the queue is kept for a later call.
    if (!HoldsNoticesBack()) FItemsToFree.clear();
}

void TCustomLookUp::Changed()
{
    const TComponentRef<TCustomLookUp> self(this);
    UpdateItems();
    if (self) NotifyClients();
}

// Items changed by the event (a list refilled there) are told to the clients
// once it has ended: sub-lookups let go of the old items, controls rebuild.
void TCustomLookUp::UpdateItems()
{
    if (IsUpdating()) return;
    const TComponentRef<TCustomLookUp> self(this);
    // Clients are told after the handler only when FKeyGeneration changed during it.
    const UInt64 generation = FKeyGeneration;
    // A copy, so the handler may reassign OnUpdateItems without affecting the running call.
    const TUpdateEvent event = OnUpdateItems;
    // Raised across the handler and lowered in UpdatingItemsEnded on both the normal and the
    // throwing path.
    ++FUpdateCount;
    try {
        if (event) event(this);
    } catch (...) {
        // Items the handler refilled before it threw are told as after its end.
        if (self) UpdatingItemsEnded(generation);
        throw;
    }
    if (self) UpdatingItemsEnded(generation);
}

void TCustomLookUp::UpdatingItemsEnded(UInt64 generation)
{
    --FUpdateCount;
    FHasHiddenItems = false;
    // The scan stops at the first invisible item.
    for (Integer i = 0; i < GetCount() && !FHasHiddenItems; ++i) FHasHiddenItems = !GetItem(i)->GetVisible();
    const TComponentRef<TCustomLookUp> self(this);
    if (FKeyGeneration != generation) NotifyClients();
    if (self) FreeNoticedItems();
}

// The base holds no items of its own, so these do nothing.
void TCustomLookUp::AddItemsFrom(TCustomLookUp*) {}
void TCustomLookUp::AddStrings(const TStrings&, bool) {}
void TCustomLookUp::RemoveItem(TCustomLookUpItem*) {}
void TCustomLookUp::RemoveItemById(Integer) {}

void TCustomLookUp::EditItems(TObject* sender, const TSetTextEvent& onSetText)
{
    if (OnEditItems) OnEditItems(sender, onSetText);
}

TCustomLookUpItem* TCustomLookUp::FindItemById(Integer id) const
{
    const Integer index = IndexOfId(id);
    return index == -1 ? nullptr : GetItem(index);
}

TCustomLookUpItem* TCustomLookUp::FindItemByIdStrPart(const String& text, Integer n) const
{
    const Integer index = IndexOfIdStrPart(text, n);
    // Any negative index counts as not found, unlike FindItemById, which tests only -1.
    return index < 0 ? nullptr : GetItem(index);
}

void TCustomLookUp::CutIdStrsAtBar()
{
    for (Integer i = 0; i < GetCount(); ++i) GetItem(i)->CutIdStrAtBar();
}

TCustomLookUpItem* TCustomLookUp::ItemAt(Integer index) const
{
    TCustomLookUpItem* item = index >= 0 && index < GetCount() ? GetItem(index) : nullptr;
    // An index outside 0..GetCount()-1, or a null item, throws; index 5 on three items gives List
    // index out of bounds (5).
    if (!item) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return item;
}

void TCustomLookUp::SetSlimRows(bool value)
{
    if (value == FSlimRows) return;
    FSlimRows = value;
    NotifyClients();
}

void TCustomLookUp::SetDisplayStyle(TDisplayStyle value)
{
    if (value == FDisplayStyle) return;
    FDisplayStyle = value;
    NotifyClients();
}

void TCustomLookUp::SetDrawStyle(TLookUpDrawStyle value)
{
    if (value == FDrawStyle) return;
    FDrawStyle = value;
    NotifyClients();
}

void TCustomLookUp::SetAddEditItem(bool value)
{
    if (value == FAddEditItem) return;
    FAddEditItem = value;
    NotifyClients();
}

// Unlike the display setters, these two store without telling the clients.
void TCustomLookUp::SetPicturesCat(TComponent* value)
{
    FPicturesCat = value;
}

void TCustomLookUp::SetNextLookUp(TCustomLookUp* value)
{
    FNextLookUp = value;
}

// No program-wide lookup source is set here, so there is no default record.
TComponent* TCustomLookUp::GetQNDBColumnsRecord() const { return FQNDBColumnsRecord; }

void TCustomLookUp::SetQNDBColumnsRecord(TComponent* value)
{
    // A component of another type is refused with an error box and the old value kept.
    if (value && !value->Is<TCustomQNDBRecord>()) {
        ErrorBoxFmt(u"Wrong componet \"%S\" type \"%S\". The QNDBColumnsRecord field must be "
                    u"\"TCustomQNDBRecord\" type.",
            { value->GetName(), value->ClassName() });
        return;
    }
    FQNDBColumnsRecord = value;
    NotifyClients();
}

void TCustomLookUp::SetLookUpGroup(TCustomLookUpGroup* value)
{
    if (value == FLookUpGroup) return;
    // The old group loses the lookup before the new one gains it.
    if (FLookUpGroup) FLookUpGroup->RemoveMember(this);
    FLookUpGroup = value;
    if (value) value->AddMember(this);
}

TCustomLookUpGroup* TCustomLookUp::GetLookUpGroup() const { return FLookUpGroup; }

void TCustomLookUp::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // Only removal matters: a freed component is dropped as a client.
    RemoveClient(component);
}
