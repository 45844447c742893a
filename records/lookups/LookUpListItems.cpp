/*
 * Gives the list its items from a TCustomLookUp. Each item getter reads the lookup when the index
 * is in range and falls back to the base class otherwise. The list joins the lookup as a client in
 * SetLookUp and leaves in its destructor, and LookUpDestroying drops the pointer when the lookup
 * goes first. Every returned text passes through the lookup's OnBeforeLookUpSetText hook. For a
 * TActionsLookUp, picking an item runs its action, and a timer repaints cells whose action changes
 * state. Measuring and drawing can be handed to the lookup.
 */
#include "records/lookups/LookUpList.h"

#include "platform/ui/ActnList.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Painting.h"
#include "records/lookups/ActionsLookUp.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/text/TextUtils.h"

namespace {

// The refresh interval for the action timer, in milliseconds.
constexpr Cardinal kActionInterval = 100;

} // namespace

TLookUpList::TLookUpList(TComponent* owner) : TCustomLookUpList(owner) {}

TLookUpList::~TLookUpList()
{
    // Leaving the client list means the lookup does not call back into a destroyed list.
    if (FLookUp) FLookUp->RemoveClient(this);
    FLookUp = nullptr;
    FActionTimer.reset();
}

void TLookUpList::SetLookUp(TCustomLookUp* value)
{
    // Setting the same lookup again does nothing. Clearing it leaves SlimRows as it was.
    if (value == FLookUp) return;
    if (FLookUp) FLookUp->RemoveClient(this);
    FLookUp = value;
    if (value) {
        value->AddClient(this);
        SlimRows = value->GetSlimRows();
    }
    Invalidate();
}

void TLookUpList::LookUpDestroying(TCustomLookUp* lookUp)
{
    // A notification about some other lookup is ignored. The field is cleared so that no getter
    // reaches the lookup once it is gone.
    if (lookUp != FLookUp) return;
    FLookUp = nullptr;
    Invalidate();
}

TCustomLookUp* TLookUpList::GetLookUp() const { return FLookUp; }

// Without a lookup every index is out of range, so every getter falls back to the base class.
bool TLookUpList::InRange(Integer index) const { return FLookUp && index >= 0 && index < FLookUp->GetCount(); }

bool TLookUpList::GetAddEditItem() const { return FLookUp && FLookUp->GetAddEditItem(); }

Integer TLookUpList::GetItemCount() const { return FLookUp ? FLookUp->GetCount() : 0; }

TObject* TLookUpList::GetItemObject(Integer index) const
{
    return InRange(index) ? FLookUp->GetItem(index) : inherited::GetItemObject(index);
}

void TLookUpList::GetItemCaption(Integer index, bool strip, String& text) const
{
    if (!InRange(index)) return inherited::GetItemCaption(index, strip, text);
    text = RemoveAmpersands(FLookUp->GetItem(index)->GetCaption());
    const String& prefix = LookUpListItemPrefix;
    // Stripping removes the prefix and the last two characters. With the prefix "<<", "<<Red>>" (7
    // characters) keeps 7-2-2 = 3 characters, giving "Red". Text shorter than the prefix plus two
    // gives an empty string.
    if (strip && !prefix.empty() && text.starts_with(prefix))
        text = text.substr(prefix.size(), text.size() >= prefix.size() + 2 ? text.size() - prefix.size() - 2 : 0);
}

void TLookUpList::GetItemHint(Integer index, String& text) const
{
    if (!InRange(index)) return inherited::GetItemHint(index, text);
    text = FLookUp->GetItem(index)->GetHint();
}

void TLookUpList::GetItemIdStr(Integer index, String& text) const
{
    if (!InRange(index)) return inherited::GetItemIdStr(index, text);
    text = FLookUp->GetItem(index)->GetIdStr();
}

Integer TLookUpList::GetItemId(Integer index) const
{
    return InRange(index) ? FLookUp->GetItem(index)->GetId() : inherited::GetItemId(index);
}

TBitmap* TLookUpList::GetItemGlyph(Integer index) const
{
    return InRange(index) ? FLookUp->GetItem(index)->GetGlyph() : inherited::GetItemGlyph(index);
}

TObject* TLookUpList::GetItemPicture(Integer index) const
{
    return InRange(index) ? FLookUp->GetItem(index)->GetPicture() : inherited::GetItemPicture(index);
}

bool TLookUpList::IsItemEnabled(Integer index) const
{
    if (!InRange(index)) return inherited::IsItemEnabled(index);
    // An item counts as enabled only while the list itself is enabled as well.
    return GetEnabled() && FLookUp->GetItem(index)->GetEnabled();
}

void TLookUpList::BeforeSetText(Integer index, String& caption, String& hint, String& idStr) const
{
    // The hook receives caption, hint and id string and may change any of them. Each GetReturn
    // method keeps only the one it was asked for.
    if (FLookUp && FLookUp->OnBeforeLookUpSetText) FLookUp->OnBeforeLookUpSetText(FLookUp, index, caption, hint, idStr);
}

void TLookUpList::GetReturnCaption(Integer index, bool strip, String& text) const
{
    inherited::GetReturnCaption(index, strip, text);
    // The hint and id string are fetched only so the hook sees the whole item; any changes to them
    // are dropped.
    String hint, idStr;
    GetItemHint(index, hint);
    GetItemIdStr(index, idStr);
    BeforeSetText(index, text, hint, idStr);
}

void TLookUpList::GetReturnHint(Integer index, String& text) const
{
    inherited::GetReturnHint(index, text);
    String caption, idStr;
    GetItemCaption(index, false, caption);
    GetItemIdStr(index, idStr);
    BeforeSetText(index, caption, text, idStr);
}

void TLookUpList::GetReturnIdStr(Integer index, String& text) const
{
    inherited::GetReturnIdStr(index, text);
    String caption, hint;
    GetItemCaption(index, false, caption);
    GetItemHint(index, hint);
    BeforeSetText(index, caption, hint, text);
}

void TLookUpList::ItemSelected(Integer index)
{
    // The action timer is stopped and hints are cancelled before the pick closes the list.
    if (FActionTimer) FActionTimer->SetEnabled(false);
    if (Application) Application->CancelHint();
    // An index past the lookup's items is the add/edit entry, which opens editing without freeing
    // a temporary lookup.
    if (!FLookUp || index >= FLookUp->GetCount()) {
        if (GetAddEditItem()) EditItems(false);
        else inherited::ItemSelected(index);
        return;
    }
    auto* actions = As<TActionsLookUp>(FLookUp);
    // The action is read before the pick, because the pick closes the list and the list may not
    // outlive it. Only the local pointer is used afterwards.
    TCustomAction* action = actions && index >= 0 ? actions->Entry(index)->Action() : nullptr;
    inherited::ItemSelected(index);
    if (action) action->Execute();
}

// The list goes first, so the editing works from copies: the lookup (taken from
// the list when the list owned it) and the handler. A lookup the list gave up
// has no other owner: it goes after the editing whatever the caller asked.
void TLookUpList::EditItems(bool freeTempLookUp)
{
    TCustomLookUp* lookUp = FLookUp;
    if (!lookUp) return;
    const bool popupOwned = lookUp->PopupOwned;
    // A pop-up-owned lookup that this list owns is taken out of its components, so closing the
    // list does not free it.
    const bool givenUp = popupOwned && lookUp->GetOwner() == this;
    if (givenUp) RemoveComponent(lookUp);
    const TSetTextEvent onSetText = OnSetText;
    TObject* sender = As<TControl>(GetOwner());
    CloseList();
    // Freed when the method ends, after the editing: a given-up lookup in every case, and any
    // other pop-up-owned lookup only when the caller passes true.
    std::unique_ptr<TCustomLookUp> orphan(givenUp || (freeTempLookUp && popupOwned) ? lookUp : nullptr);
    lookUp->EditItems(sender, onSetText);
}

void TLookUpList::CreateWnd()
{
    // The flag blocks a nested call while the window is being created. It is also cleared on an
    // exception, before rethrowing, so a later creation still runs.
    if (FCreatingWnd) return;
    FCreatingWnd = true;
    try {
        inherited::CreateWnd();
    } catch (...) {
        FCreatingWnd = false;
        throw;
    }
    FCreatingWnd = false;
    if (FLookUp) SlimRows = FLookUp->GetSlimRows();
    // Only a form-placed list of actions at run time keeps the timer; in every other case it is
    // destroyed.
    if (FormPlaced() && !IsDesigning() && As<TActionsLookUp>(FLookUp)) {
        if (!FActionTimer) {
            FActionTimer = std::make_unique<TTimer>(nullptr);
            FActionTimer->SetInterval(kActionInterval);
            FActionTimer->SetOnTimer([this](TObject*) { ActionTimerTick(); });
        }
        FActionTimer->SetEnabled(true);
    } else {
        FActionTimer.reset();
    }
}

void TLookUpList::ActionTimerTick()
{
    auto* actions = As<TActionsLookUp>(FLookUp);
    // With no actions or a hidden list, the tick returns with the timer still running, so the
    // check happens again on the next tick.
    if (!actions || !GetVisible()) return;
    // The timer is paused while actions update and restarted after the loop.
    FActionTimer->SetEnabled(false);
    for (Integer i = 0; i < actions->EntryCount(); ++i) {
        TActionLookUpEntry* entry = actions->Entry(i);
        TCustomAction* action = entry->Action();
        if (!action) continue;
        action->Update();
        const bool shown = action->Enabled && action->Visible;
        // LastEnabled keeps the last shown state, so only cells whose state changed are repainted.
        if (shown == entry->LastEnabled) continue;
        entry->LastEnabled = shown;
        const TRect cell = CellRect(i);
        if (HandleAllocated()) InvalidateRect(GetHandle(), &cell, false);
    }
    FActionTimer->SetEnabled(true);
}

bool TLookUpList::LookUpMeasures() const
{
    // The lookup measures when its draw style is ldsLookUpDraw or it has its own measure handler;
    // LookUpDraws applies the same test to drawing.
    return FLookUp && (FLookUp->GetDrawStyle() == ldsLookUpDraw || FLookUp->OnMeasureItem);
}

bool TLookUpList::LookUpDraws() const
{
    return FLookUp && (FLookUp->GetDrawStyle() == ldsLookUpDraw || FLookUp->OnDrawItem);
}

void TLookUpList::LookUpMeasureItem(TCanvas& canvas, Integer index, Integer& textWidth, Integer& itemHeight,
                                    Integer& pictureWidth)
{
    FLookUp->MeasureItem(this, canvas, GetDisplayStyle(), index, textWidth, itemHeight, pictureWidth);
}

void TLookUpList::LookUpDrawItem(TCanvas& canvas, Integer index, Integer margin, const TRect& rect,
                                 TOwnerDrawState state, Integer pictureWidth)
{
    FLookUp->DrawItem(this, canvas, GetDisplayStyle(), index, margin, rect, GetAlignment(), state, pictureWidth);
}
