#include "objects/TreeItem.h"

#include "objects/ObjectCollection.h"
#include "objects/ObjectStream.h"
#include "objects/ObjectStreamErrors.h"
#include "platform/os/StringTable.h"

KELVO_DEFINE_STREAMABLE(TCustomTreeItem, TLinesItem)
KELVO_DEFINE_STREAMABLE(TTreeItemObjectLink, TCustomTreeItem)

namespace {

constexpr Integer LinkNotAssignedTextId = 64490;

// Every child of Item that is a tree item, in index order.
template <typename Action>
void ForEachTreeChild(const TCustomTreeItem& item, Action action)
{
    item.ForEachChild([&](TStreamableObject* child) {
        if (auto* treeChild = As<TCustomTreeItem>(child)) action(*treeChild);
    });
}

} // namespace

void RaiseLinkNotAssigned()
{
    String text = ObjectsText(LinkNotAssignedTextId);
    if (text.empty()) text = u"StreamableObject object not assigned to TTreeItemObjectLink";
    throw EObjectStream(text);
}

// --- TCustomTreeItem

TCustomTreeItem::TCustomTreeItem(Integer captionResId, Integer hintResId)
    : CaptionResId(captionResId), HintResId(hintResId)
{
    Id = -1;
}

TCustomTreeItem::~TCustomTreeItem()
{
    if (FParent) {
        FParent->GetChildren().Delete(this);
        FParent = nullptr;
    }
    DetachChildren();
    FChildren.reset();
}

TObjectCollection& TCustomTreeItem::MakeChildren() const
{
    FChildren = std::make_unique<TObjectCollection>();
    return *FChildren;
}

void TCustomTreeItem::DetachChildren()
{
    ForEachTreeChild(*this, [this](TCustomTreeItem& child) {
        if (child.FParent == this) child.FParent = nullptr;
    });
}

void TCustomTreeItem::SetParent(TCustomTreeItem* newParent)
{
    if (newParent == FParent) return;
    for (const TCustomTreeItem* ancestor = newParent; ancestor; ancestor = ancestor->FParent)
        if (ancestor == this)
            throw EInvalidOperation(u"A tree item cannot become a child of itself or of its descendants");
    if (FParent) FParent->GetChildren().Delete(this);
    FParent = newParent;
    if (FParent && FParent->GetChildren().IndexOf(this) < 0) FParent->GetChildren().Insert(this);
}

Integer TCustomTreeItem::GetLevel() const
{
    Integer level = 0;
    for (const TCustomTreeItem* ancestor = FParent; ancestor; ancestor = ancestor->FParent) ++level;
    return level;
}

void TCustomTreeItem::AddTreeTo(TReferenceCollection& collection)
{
    collection.Insert(this);
    ForEachTreeChild(*this, [&](TCustomTreeItem& child) { child.AddTreeTo(collection); });
}

TTreeItemObjectLink* TCustomTreeItem::BuildLinkTree(TCustomTreeItem* parent)
{
    auto owned = std::make_unique<TTreeItemObjectLink>();
    TTreeItemObjectLink* link = owned.get();
    link->SetTarget(GetTarget());
    if (parent) {
        link->SetParent(parent);
        owned.release(); // the parent's Children own it now
    }
    ForEachChild([link](TStreamableObject* child) {
        auto* item = As<TLinesItem>(child);
        if (!item) return;
        if (auto* target = As<TLinesItem>(item->GetTarget())) target->CreateLinkTree(link);
    });
    owned.release(); // no parent: the caller takes it
    return link;
}

void TCustomTreeItem::CreateLinkTree(TCustomTreeItem* parent)
{
    if (parent) {
        BuildLinkTree(parent);
        return;
    }
    // Nobody could reach the top link: build nothing rather than leak it.
}

std::unique_ptr<TTreeItemObjectLink> TCustomTreeItem::CreateLinkRoot()
{
    return std::unique_ptr<TTreeItemObjectLink>(BuildLinkTree(nullptr));
}

void TCustomTreeItem::AfterLoad()
{
    if (TLinesItem* target = OtherTargetItem()) target->AfterLoad();
    if (TObjectCollection* children = ExistingChildren()) children->AfterLoad();
}

void TCustomTreeItem::CopyTo(TStreamableObject*& dest) const
{
    // Into itself: Dest would free the very children it is to receive.
    if (dest == this) return;
    std::unique_ptr<TStreamableObject> created;
    if (!dest) {
        // The item's own class, so that the class check below holds for descendants.
        auto create = StreamableType().CreateEmpty;
        created.reset(create ? create() : new TCustomTreeItem());
        dest = created.get();
    }
    try {
        TLinesItem::CopyTo(dest);
        auto& destItem = static_cast<TCustomTreeItem&>(*dest);
        destItem.DetachChildren();
        TStreamableObject* destChildren = &destItem.GetChildren();
        GetChildren().CopyTo(destChildren);
        ForEachTreeChild(destItem, [&destItem](TCustomTreeItem& child) { child.FParent = &destItem; });
        destItem.Id = Id;
    } catch (...) {
        if (created) dest = nullptr;
        throw;
    }
    created.release(); // the caller owns Dest now
}

String TCustomTreeItem::GetName() const
{
    return FParent ? FParent->GetName() : String();
}

String TCustomTreeItem::GetCaption() const
{
    return CaptionResId < 0 ? String() : LoadStr(CaptionResId);
}

String TCustomTreeItem::GetHint() const
{
    return HintResId >= 0 ? LoadStr(HintResId) : TLinesItem::GetHint();
}

void TCustomTreeItem::Clear()
{
    // Deepest first: a link's Clear passes on to its target, and clearing a target
    // first would free the objects that the child links still point at.
    ForEachChild([](TStreamableObject* child) {
        if (auto* item = As<TLinesItem>(child)) item->Clear();
    });
    TLinesItem::Clear();
    DetachChildren();
    if (TObjectCollection* children = ExistingChildren()) children->FreeAll();
}

void TCustomTreeItem::ForEachVisible(Integer level, Integer data, bool skip, const TVisibleItemProc& proc)
{
    const TFreeWatch self(*this);
    TLinesItem::ForEachVisible(level, data, skip, proc);
    if (self.Freed()) return;
    TObjectCollection* children = ExistingChildren();
    if (!children) return;
    // Stops at once when this item went: its children collection went with it.
    children->FirstThat([&](TStreamableObject* child) {
        if (auto* item = As<TLinesItem>(child)) item->ForEachVisible(level + 1, data, false, proc);
        return self.Freed();
    });
}

// --- TTreeItemObjectLink

TTreeItemObjectLink::~TTreeItemObjectLink()
{
    // Its own linked object goes with it: there is nobody left to tell.
    FLinked.Set(nullptr);
}

void TTreeItemObjectLink::SetTarget(TObject* target)
{
    if (target == FLinked.Get()) return;
    FLinked.Set(target);
    if (FOwnedLinked.get() != target) FOwnedLinked.reset();
}

TLinesItem* TTreeItemObjectLink::LinkedItem() const
{
    TLinesItem* item = As<TLinesItem>(FLinked.Get());
    return item == this ? nullptr : item;
}

TStreamableObject& TTreeItemObjectLink::StreamableLinked() const
{
    auto* linked = As<TStreamableObject>(FLinked.Get());
    if (!linked) RaiseLinkNotAssigned();
    return *linked;
}

void TTreeItemObjectLink::TakeLoaded(std::unique_ptr<TStreamableObject> loaded)
{
    FLinked.Set(loaded.get());
    FOwnedLinked = std::move(loaded);
}

void TTreeItemObjectLink::Store(TObjectStream& writer) { writer.Put(&StreamableLinked()); }
void TTreeItemObjectLink::StoreShort(TObjectStream& writer) { writer.PutShort(&StreamableLinked()); }
void TTreeItemObjectLink::StoreFlagged(TObjectStream& writer) { writer.PutFlagged(&StreamableLinked()); }
void TTreeItemObjectLink::Load(TObjectStream& reader) { TakeLoaded(reader.Get()); }
void TTreeItemObjectLink::LoadShort(TObjectStream& reader) { TakeLoaded(reader.GetShort()); }
void TTreeItemObjectLink::LoadVariant(TObjectStream& reader) { TakeLoaded(reader.GetVariant()); }

void TTreeItemObjectLink::SetTag(Integer value)
{
    if (TLinesItem* item = LinkedItem()) item->SetTag(value);
}
