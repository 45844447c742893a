/*
 * Builds lookup items on demand from actions: TActionsLookUp owns one entry per added action, and
 * GetItem refills the single shared item of TCustomLookUp2 for the asked index, so a returned item
 * is overwritten by the next call. Adding or clearing entries tells the clients; an entry whose
 * action is gone shows as an empty, disabled item.
 */
#include "records/lookups/ActionsLookUp.h"

#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "records/lookups/LookUpItem.h"
#include "tools/drawing/ImageListBitmap.h"

KELVO_DEFINE_CLASS(TCustomLookUp2, TCustomLookUp)
KELVO_DEFINE_CLASS(TActionLookUpEntry, TComponent)
KELVO_DEFINE_CLASS(TActionsLookUp, TCustomLookUp2)

namespace {

// The image list of the action's list when it holds the action's image.
const TImageList* ActionImages(const TCustomAction& action)
{
    const TImageList* images = action.Images();
    // The list is used only when ImageIndex falls inside it; otherwise the item has no glyph.
    return images && action.ImageIndex >= 0 && action.ImageIndex < images->Count() ? images : nullptr;
}

} // namespace

TCustomLookUp2::TCustomLookUp2(TComponent* owner) : TCustomLookUp(owner), FItem(std::make_unique<TLookUpItemId64>()) {}

TCustomLookUp2::~TCustomLookUp2() = default;

TActionLookUpEntry::TActionLookUpEntry(TCustomAction* action) : TComponent(nullptr) { FAction = action; }

TCustomAction* TActionLookUpEntry::Action() const { return FAction; }

TActionsLookUp::~TActionsLookUp() { FEntries.clear(); }

void TActionsLookUp::AddAction(TCustomAction* action)
{
    FEntries.push_back(std::make_unique<TActionLookUpEntry>(action));
    NotifyClients();
}

TCustomLookUpItem* TActionsLookUp::GetItem(Integer index) const
{
    TLookUpItemId64& item = SharedItem();
    // Reset first because the shared item still holds the previous index's glyph.
    item.GlyphId = -1;
    item.SharedGlyph = nullptr;
    // An out-of-range index gives the empty item instead of reaching Entry's throwing bounds
    // check.
    TActionLookUpEntry* entry = index >= 0 && index < EntryCount() ? Entry(index) : nullptr;
    TCustomAction* action = entry ? entry->Action() : nullptr;
    if (!action) {
        item.StoreCaption({});
        item.StoreHint({});
        item.SetEnabled(false);
        item.SetBitmap(nullptr);
        return &item;
    }
    // Outside design Update runs first, so the state is current; a hidden action shows disabled.
    if (IsDesigning()) {
        item.SetEnabled(true);
    } else {
        action->Update();
        item.SetEnabled(action->Enabled && action->Visible);
    }
    item.StoreCaption(action->Caption);
    item.StoreHint(action->Hint);
    item.SetBitmap(nullptr);
    if (const TImageList* images = ActionImages(*action)) {
        item.SharedGlyph = GetImageListBitmap(images, action->ImageIndex);
        item.GlyphId = MakeImageKey(static_cast<Cardinal>(images->LiveId()), action->ImageIndex);
    }
    item.SetImageIndex(-1);
    entry->LastEnabled = item.GetEnabled();
    return &item;
}

void TActionsLookUp::ClearItems()
{
    FEntries.clear();
    NotifyClients();
}
