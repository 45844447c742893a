#pragma once

#include "objects/ObjectCollection.h"
#include "objects/TreeItem.h"
#include "records/fields/ViewFormatTypes.h"

#include <functional>

class TCustomItemViewFormat;

// Supplies the data object of a format: the handler sets DataObject.
using TViewFormatDataObjectEvent = std::function<void(TCustomItemViewFormat* sender, TObject*& dataObject)>;

// A small tree item that decides in which outputs the object it describes is shown.
// Formats form trees through links (TViewFormatObjectLink) to other formats.
//
// A format owns only the children it created (links flagged as such); other children
// belong to whoever put them there and are let go when the format is freed.
class TCustomItemViewFormat : public TCustomTreeItem {
    KELVO_STREAMABLE(TCustomItemViewFormat, TCustomTreeItem)

    TCustomItemViewFormat() = default;
    TCustomItemViewFormat(TObject* object, Integer captionResId, Integer hintResId, Integer id);
    ~TCustomItemViewFormat() override;

    TObject* GetObject() const { return FObject; }
    void SetObject(TObject* value) { FObject = value; }

    TVisibilityInFormatControl GetVisibilityInFormatControl() const { return FVisibilityInFormatControl; }
    // Through the visibility setter rule; bits 6-12 are kept as given.
    void SetVisibilityInFormatControl(TVisibilityInFormatControl value);
    bool HasControlFlag(TItemVisibilityInFormatControl flag) const { return FVisibilityInFormatControl.Contains(flag); }

    // The stored output unless it is iv_No; then the nearest format above's, and
    // the screen at the top.
    TDisplayDevice GetDisplayDevice() const
    {
        if (FDisplayDevice != iv_No) return FDisplayDevice;
        return GetParent() ? InheritedDisplayDevice() : iv_Screen;
    }
    TDisplayDevice StoredDisplayDevice() const { return FDisplayDevice; }
    // Stores a changed output and hands it to every child link's format.
    virtual void SetDisplayDevice(TDisplayDevice output);
    // Told when the format's visibility changes; nothing here.
    virtual void VisibilityChanged() {}
    // Added to the levels ForEachVisible reports for the children.
    virtual Integer GetLevelOffset() const { return 0; }
    virtual void SetVisibleInCurrentDevice(bool) {}
    // The described object's Name (after its owner's Name and "."), then the Id.
    virtual String GetKeyText() const;
    // Hangs links to the formats of this tree under Dest (see the source for the rules).
    virtual void BuildLinkTree(TCustomTreeItem* dest, bool checkInFormatControl, bool checkVisible);
    virtual bool IsVisible(TDisplayDevice output) const;
    // Final, so that the walks ask it without a virtual call.
    virtual bool IsVisibleInFormatControl(TDisplayDevice output) const final;

    // The format each child stands for: a child link's target, or a child format.
    template <typename Action>
    void ForEachChildFormat(Action action) const;

    TObject* GetDataObject() const override;
    String GetName() const override { return GetCaption(); }
    // Data is not used. Final: the walk goes from format to format without asking each.
    void ForEachVisible(Integer level, Integer data, bool skip, const TVisibleItemProc& proc) final;
    void CopyTo(TStreamableObject*& dest) const override;

protected:
    // The rule's result without any side effect; descendants add theirs.
    void StoreVisibilityInFormatControl(TVisibilityInFormatControl value) { FVisibilityInFormatControl = value; }

private:
    void ReleaseChildren() noexcept;
    TDisplayDevice InheritedDisplayDevice() const;
    struct TVisibleWalk;
    void WalkVisible(Integer level, bool skip, const TVisibleWalk& walk);

    // What every walk reads first, next to the tree item's parent and children.
    TVisibilityInFormatControl FVisibilityInFormatControl { TVisibilityInFormatControl::FromBits(AllOutputsBits) };
    TDisplayDevice FDisplayDevice { iv_No };
    TObject* FObject { nullptr };
    // Copies of children that are not links: the copy made them, so it frees them.
    std::vector<TStreamableObject*> FCopiedChildren;

public:
    TViewFormatDataObjectEvent OnGetDataObject;
};

// The format a child of a format stands for, or nullptr.
TCustomItemViewFormat* ChildFormat(TStreamableObject* child);

template <typename Action>
void TCustomItemViewFormat::ForEachChildFormat(Action action) const
{
    ForEachChild([&](TStreamableObject* child) {
        if (TCustomItemViewFormat* format = ChildFormat(child)) action(*format);
    });
}
