#pragma once

#include "objects/LinesItem.h"
#include "objects/FreeNotice.h"
#include "objects/ObjectCollection.h"
#include "objects/ReferenceCollection.h"
#include "platform/rtl/Types.h"

#include <memory>
#include <type_traits>

class TTreeItemObjectLink;

// A lines item with a parent and an owned collection of children, and a caption
// and a hint taken from the program's string table by id.
//
// The parent does not own the item through this link but through its Children:
// an item with a parent is freed by the parent, and freeing an item takes it out
// of its parent's Children first. Children keeps the links right whatever changes
// it: an item put in gets the parent (leaving its former one), an item taken out
// or freed by any of its operations has none.
//
// A link whose target leads back into its own tree (an ancestor, the item itself)
// makes Clear, AfterLoad and CreateLinkTree meet an item that is already on the
// way: such an item is passed over rather than walked again.
class TCustomTreeItem : public TLinesItem {
    KELVO_STREAMABLE(TCustomTreeItem, TLinesItem)

    // A negative id (the no-value marker included) means no caption or hint.
    explicit TCustomTreeItem(Integer captionResId = -1, Integer hintResId = -1);
    ~TCustomTreeItem() override;

    Integer CaptionResId;
    Integer HintResId;

    TCustomTreeItem* GetParent() const { return FParent; }
    // Moves this item from its parent's Children into NewParent's (none: out of
    // any). An item cannot become a child of itself or of one of its descendants:
    // that raises EInvalidOperation and nothing changes.
    void SetParent(TCustomTreeItem* newParent);
    // The number of ancestors: 0 for a root.
    Integer GetLevel() const;
    // The collection is made on first use: most items of a tree are leaves.
    TObjectCollection& GetChildren() const { return FChildren ? *FChildren : MakeChildren(); }
    // Action on every slot of Children in index order, as TObjectCollection::ForEach,
    // without making the collection of an item that never had one.
    template <typename Action>
    void ForEachChild(Action&& action) const;

    // Inserts this item and then, in pre-order, every descendant into Collection,
    // which holds references only: the tree keeps its items.
    virtual void AddTreeTo(TReferenceCollection& collection);

    // A tree of links, hung under Parent, that mirrors this tree and points at the
    // items' targets. With no Parent the top link belongs to nobody, so it is freed
    // at once: use CreateLinkRoot for a tree of your own.
    void CreateLinkTree(TCustomTreeItem* parent) override;
    // The top link of a new link tree of this item, owned by the caller.
    std::unique_ptr<TTreeItemObjectLink> CreateLinkRoot();

    void AfterLoad() override;
    // The children belong to the item.
    bool Holds(const TStreamableObject* object) const override;
    // Creates Dest of this item's own class when there is none. Copies the children
    // (which then belong to Dest) and the Id; not the ids of the texts, nor the parent.
    void CopyTo(TStreamableObject*& dest) const override;
    // The parent's name: a tree hands its root's name down.
    String GetName() const override;
    String GetCaption() const override;
    String GetHint() const override;
    // Clears the children (deepest first), then the lines-item Clear of this item,
    // then frees the children.
    void Clear() override;
    // Proc may free items on the way: the walk does not go on into the children of an
    // item that was freed, nor on through a collection whose owner was.
    void ForEachVisible(Integer level, Integer data, bool skip, const TVisibleItemProc& proc) override;

protected:
    // The children collection once GetChildren made it; none while no child ever came.
    TObjectCollection* ExistingChildren() const { return FChildren.get(); }

private:
    friend class TTreeChildren;
    // The walks that a link back into the tree could enter again.
    enum TTreeWalk : Byte { twClear = 1, twAfterLoad = 2, twLinkTree = 4 };
    class TWalkMark;

    TObjectCollection& MakeChildren() const;
    // Gives up the children without freeing them through their parent link.
    void DetachChildren();
    TTreeItemObjectLink* BuildLinkTree(TCustomTreeItem* parent);

    TCustomTreeItem* FParent { nullptr };
    Byte FWalks { 0 }; // the TTreeWalk values under way at this item
    mutable std::unique_ptr<TObjectCollection> FChildren; // none until GetChildren
};

template <typename Action>
void TCustomTreeItem::ForEachChild(Action&& action) const
{
    if (TObjectCollection* children = ExistingChildren()) children->ForEach(action);
}

// A tree item that stands for another object, its linked object: most lines-item
// questions go to the linked object when it is a lines item, and the stream forms
// write and read the linked object itself (nothing of the link). Without a linked
// lines item the passed questions answer empty, 0, False or none.
//
// The link forgets a streamable linked object that is destroyed (any other kind of
// object cannot tell it). The linked object is not owned, with one exception: an object that the link read
// from a stream belongs to the link, because nothing else holds it.
class TTreeItemObjectLink : public TCustomTreeItem {
    KELVO_STREAMABLE(TTreeItemObjectLink, TCustomTreeItem)
    static Integer RegCode() { return 155; }

    TTreeItemObjectLink() = default;
    ~TTreeItemObjectLink() override;

    TObject* GetTarget() const override { return FLinked.Get(); }
    // A linked object that the link read belongs to it.
    bool Holds(const TStreamableObject* object) const override;
    void SetTarget(TObject* target) override;

    // Writing without a streamable linked object raises EObjectStream
    // "StreamableObject object not assigned to TTreeItemObjectLink"; nothing is written.
    void Store(TObjectStream& writer) override;
    void StoreShort(TObjectStream& writer) override;
    void StoreFlagged(TObjectStream& writer) override;
    void Load(TObjectStream& reader) override;
    void LoadShort(TObjectStream& reader) override;
    void LoadVariant(TObjectStream& reader) override;

    TLinesItem* GetOwnerItem() const override { return Pass(&TLinesItem::GetOwnerItem, nullptr); }
    TObject* GetObjectA() const override { return Pass(&TLinesItem::GetObjectA, nullptr); }
    TObject* GetObjectB() const override { return Pass(&TLinesItem::GetObjectB, nullptr); }
    TObject* GetObjectC() const override { return Pass(&TLinesItem::GetObjectC, nullptr); }
    TObject* GetObjectD() const override { return Pass(&TLinesItem::GetObjectD, nullptr); }
    TObject* GetObjectE() const override { return Pass(&TLinesItem::GetObjectE, nullptr); }
    TObject* GetObjectF() const override { return Pass(&TLinesItem::GetObjectF, nullptr); }
    TLinesItem* GetRootItem() const override { return Pass(&TLinesItem::GetRootItem, nullptr); }
    TLinesItem* GetOwnItem() const override { return Pass(&TLinesItem::GetOwnItem, nullptr); }
    bool GetFlagD() const override { return Pass(&TLinesItem::GetFlagD, false); }
    bool GetFlagE() const override { return Pass(&TLinesItem::GetFlagE, false); }
    bool GetFlagF() const override { return Pass(&TLinesItem::GetFlagF, false); }
    bool GetFlagJ() const override { return Pass(&TLinesItem::GetFlagJ, false); }
    bool GetVisible() const override { return Pass(&TLinesItem::GetVisible, false); }
    bool GetFlagN() const override { return Pass(&TLinesItem::GetFlagN, false); }
    bool GetMarked() const override { return Pass(&TLinesItem::GetMarked, false); }
    Integer GetLineCount() const override { return Pass(&TLinesItem::GetLineCount, 0); }
    Word GetWordB() const override { return Pass(&TLinesItem::GetWordB, Word(0)); }
    Word GetWordC() const override { return Pass(&TLinesItem::GetWordC, Word(0)); }
    Integer GetTag() const override { return Pass(&TLinesItem::GetTag, 0); }
    void SetTag(Integer value) override;
    String GetCaptionText() const override { return Pass(&TLinesItem::GetCaptionText, String()); }
    String GetHintFirstLine() const override { return Pass(&TLinesItem::GetHintFirstLine, String()); }
    Integer GetSecondaryInt() const override { return Pass(&TLinesItem::GetSecondaryInt, 0); }
    TObject* GetObjectG() const override { return Pass(&TLinesItem::GetObjectG, nullptr); }
    TObject* GetLineObject() const override { return Pass(&TLinesItem::GetLineObject, nullptr); }
    TObject* GetDataObject() const override { return Pass(&TLinesItem::GetDataObject, nullptr); }
    bool GetFlagQ() const override { return Pass(&TLinesItem::GetFlagQ, false); }
    String GetName() const override { return Pass(&TLinesItem::GetName, String()); }
    Integer GetIdentCrc() const override { return Pass(&TLinesItem::GetIdentCrc, 0); }
    String GetDisplayName() const override { return Pass(&TLinesItem::GetDisplayName, String()); }
    TObject* GetValueObject() const override { return Pass(&TLinesItem::GetValueObject, nullptr); }
    TLinesItem* GetTargetItem() const override { return Pass(&TLinesItem::GetTargetItem, nullptr); }
    Integer GetNumber() const override { return Pass(&TLinesItem::GetNumber, 0); }
    Integer GetId() const override { return Pass(&TLinesItem::GetId, 0); }
    Integer GetNumberI() const override { return Pass(&TLinesItem::GetNumberI, 0); }
    String GetCaption() const override { return Pass(&TLinesItem::GetCaption, String()); }
    String GetHint() const override { return Pass(&TLinesItem::GetHint, String()); }

private:
    // The linked object when it is a lines item other than this link.
    TLinesItem* LinkedItem() const;
    TStreamableObject& StreamableLinked() const;
    void TakeLoaded(std::unique_ptr<TStreamableObject> loaded);

    // Asks the linked lines item, or answers None without one.
    template <typename R>
    R Pass(R (TLinesItem::*question)() const, std::type_identity_t<R> none) const
    {
        const TLinesItem* item = LinkedItem();
        return item ? (item->*question)() : none;
    }

    // A streamable linked object that is destroyed is forgotten, and the link hears of
    // it through ReferencedItemDestroyed (Item, True).
    TFreeNoticeRef FLinked { [this](TObject* freed) { ReferencedItemDestroyed(freed, true); } };
    std::unique_ptr<TStreamableObject> FOwnedLinked; // set when the link read FLinked
};

// EObjectStream "StreamableObject object not assigned to TTreeItemObjectLink": a link
// was to be stored or loaded without an object it can stream.
[[noreturn]] void RaiseLinkNotAssigned();
