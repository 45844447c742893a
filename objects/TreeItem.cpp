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

// An item cannot become a child of itself or of one of its descendants.
void RefuseCycle(const TCustomTreeItem* newParent, const TCustomTreeItem& item)
{
    for (const TCustomTreeItem* ancestor = newParent; ancestor; ancestor = ancestor->GetParent())
        if (ancestor == &item)
            throw EInvalidOperation(u"A tree item cannot become a child of itself or of its descendants");
}

} // namespace

// The children collection of a tree item, which keeps every child's parent link.
class TTreeChildren final : public TObjectCollection {
public:
    explicit TTreeChildren(TCustomTreeItem& owner) : FOwner(owner) {}

    void Notify(TStreamableObject* item, Byte action) override
    {
        // A freed item is not looked at.
        if (action == caFreed || !item) return;
        auto* child = As<TCustomTreeItem>(item);
        if (!child) return;
        switch (action) {
        case caBeforeInsert:
            RefuseCycle(&FOwner, *child);
            if (child->FParent == &FOwner && IndexOf(child) >= 0)
                throw EInvalidOperation(u"The tree item is a child of this item already");
            if (child->FParent && child->FParent != &FOwner) child->FParent->GetChildren().Delete(child);
            break;
        case caInserted:
            child->FParent = &FOwner;
            break;
        default: // out, or about to be freed
            if (child->FParent == &FOwner) child->FParent = nullptr;
            break;
        }
    }

private:
    TCustomTreeItem& FOwner;
};

// Marks a walk as under way at an item for its lifetime; Entered() is False when
// it was under way there already.
class TCustomTreeItem::TWalkMark {
public:
    TWalkMark(const TCustomTreeItem& item, TTreeWalk walk)
        : FWalks(const_cast<TCustomTreeItem&>(item).FWalks), FWalk(walk), FEntered(!(FWalks & walk))
    {
        FWalks |= walk;
    }
    ~TWalkMark()
    {
        if (FEntered) FWalks &= static_cast<Byte>(~FWalk);
    }
    TWalkMark(const TWalkMark&) = delete;
    TWalkMark& operator=(const TWalkMark&) = delete;
    bool Entered() const { return FEntered; }

private:
    Byte& FWalks;
    TTreeWalk FWalk;
    bool FEntered;
};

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
    FChildren = std::make_unique<TTreeChildren>(const_cast<TCustomTreeItem&>(*this));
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
    RefuseCycle(newParent, *this);
    // The children collections set and clear the parent link.
    if (FParent) FParent->GetChildren().Delete(this);
    if (newParent) newParent->GetChildren().Insert(this);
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
    const TWalkMark mark(*this, twLinkTree);
    if (!mark.Entered()) return nullptr;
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
    const TWalkMark mark(*this, twAfterLoad);
    if (!mark.Entered()) return;
    if (TLinesItem* target = OtherTargetItem()) target->AfterLoad();
    if (TObjectCollection* children = ExistingChildren()) children->AfterLoad();
}

bool TCustomTreeItem::Holds(const TStreamableObject* object) const
{
    const TObjectCollection* children = ExistingChildren();
    return (children && (children == object || children->Holds(object))) || inherited::Holds(object);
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
        // The copies get Dest for their parent as they go in.
        GetChildren().CopyTo(destChildren);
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
    const TWalkMark mark(*this, twClear);
    if (!mark.Entered()) return;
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

bool TTreeItemObjectLink::Holds(const TStreamableObject* object) const
{
    const TStreamableObject* owned = FOwnedLinked.get();
    return (owned && (owned == object || owned->Holds(object))) || inherited::Holds(object);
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
