/*
 * Builds and walks trees of item view formats. A format describes an object, and may describe
 * another format, and carries children. BuildLinkTree copies the visible part of the tree as
 * TViewFormatObjectLink children under a destination. WalkVisible reports the visible formats,
 * with their levels, to a callback, passing through links to the formats they target. Ownership is
 * tracked per child. A format deletes only links made under it and children it received by CopyTo;
 * it only detaches the rest. ReleaseChildren applies this in the destructor and before a copy
 * overwrites the destination.
 */
#include "records/viewformats/CustomItemViewFormat.h"

#include "objects/ObjectCollection.h"
#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/IntConversions.h"
#include "records/viewformats/ViewFormatObjectLink.h"

#include <algorithm>
#include <vector>

namespace {

// A format's caption and hint are those of what it describes: never stored.
const TPublishedProperties& ItemViewFormatProperties()
{
    // The Caption and Hint infos are copied from TLinesItem, and each gets a stored test that
    // always fails, so streaming never writes them.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        for (const char16_t* name : { u"Caption", u"Hint" }) {
            TPropertyInfo info = *FindPropInfo(TLinesItem::ClassInfo(), name);
            all.Properties.push_back(info.StoredWhen([](const TPersistent&) { return false; }));
        }
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(TCustomItemViewFormat, TCustomTreeItem, ItemViewFormatProperties)

TCustomItemViewFormat* ChildFormat(TStreamableObject* child)
{
    auto* item = As<TLinesItem>(child);
    return item ? As<TCustomItemViewFormat>(item->GetTarget()) : nullptr;
}

TCustomItemViewFormat::TCustomItemViewFormat(TObject* object, Integer captionResId, Integer hintResId, Integer id)
    : TCustomTreeItem(captionResId, hintResId), FObject(object)
{
    // Id belongs to the tree-item base and is set after it is constructed.
    Id = id;
}

TCustomItemViewFormat::~TCustomItemViewFormat() { ReleaseChildren(); }

// One child failing to go does not keep the others.
void TCustomItemViewFormat::ReleaseChildren() noexcept
{
    // Children are gathered first, so the loop does not iterate the collection while it detaches
    // and deletes them.
    std::vector<TStreamableObject*> items;
    ForEachChild([&](TStreamableObject* child) { items.push_back(child); });
    for (TStreamableObject* child : items) {
        try {
            const auto* link = As<TViewFormatObjectLink>(child);
            const bool owned = (link && link->GetCreatedByParent())
                || std::find(FCopiedChildren.begin(), FCopiedChildren.end(), child) != FCopiedChildren.end();
            if (auto* item = As<TCustomTreeItem>(child)) item->SetParent(nullptr);
            // A child that is not owned is only detached. Whatever else holds it keeps it.
            if (owned) delete child;
        } catch (const std::exception&) {
        }
    }
    // The collection is emptied afterwards, so deleted children do not stay listed.
    if (TObjectCollection* children = ExistingChildren()) children->RemoveAll();
    FCopiedChildren.clear();
}

void TCustomItemViewFormat::SetVisibilityInFormatControl(TVisibilityInFormatControl value)
{
    const auto old = static_cast<Word>(FVisibilityInFormatControl.Bits());
    // The new bits are combined with the old ones through ApplyVisibilityRule rather than simply
    // replacing them.
    FVisibilityInFormatControl =
        TVisibilityInFormatControl::FromBits(ApplyVisibilityRule(old, static_cast<Word>(value.Bits())));
}

TDisplayDevice TCustomItemViewFormat::InheritedDisplayDevice() const
{
    // The nearest format among the ancestors decides. When none is found, the answer is iv_Screen.
    for (const TCustomTreeItem* above = GetParent(); above; above = above->GetParent())
        if (auto* format = As<TCustomItemViewFormat>(above)) return format->GetDisplayDevice();
    return iv_Screen;
}

void TCustomItemViewFormat::SetDisplayDevice(TDisplayDevice output)
{
    // An unchanged value stops the walk, so a subtree is not walked again.
    if (output == FDisplayDevice) return;
    FDisplayDevice = output;
    ForEachChildFormat([output](TCustomItemViewFormat& child) { child.SetDisplayDevice(output); });
}

String TCustomItemViewFormat::GetKeyText() const
{
    String name;
    if (const auto* component = As<TComponent>(FObject)) {
        name = component->GetName();
        if (component->Owner()) name = component->Owner()->GetName() + u"." + name;
    }
    // For example, a component named Grid owned by Form1 with Id 3 gives "Form1.Grid3". An object
    // that is not a component gives "3".
    return name + IntToStr(Id);
}

// The format linked is the described object when that is a format, else this one.
// Links go under Dest, and the children's under the new link; a link under a
// format belongs to that format.
void TCustomItemViewFormat::BuildLinkTree(TCustomTreeItem* dest, bool checkInFormatControl, bool checkVisible)
{
    if (!dest) return; // nothing would own the links
    // The visibility checks below use this format's display device, even when the linked format is
    // another object.
    auto* linked = As<TCustomItemViewFormat>(FObject);
    if (!linked) linked = this;
    const TDisplayDevice output = GetDisplayDevice();
    if (checkInFormatControl && !linked->IsVisibleInFormatControl(output)) return;
    if (checkVisible && !linked->IsVisible(output)) return;

    TCustomTreeItem* childDest = dest;
    if (!(checkInFormatControl && linked->HasControlFlag(iv_DontAddSelf))) {
        auto link = std::make_unique<TViewFormatObjectLink>();
        link->SetTarget(linked);
        // Under a format, the link is marked so that the format's ReleaseChildren deletes it.
        // Under any other item it is only detached there.
        link->SetCreatedByParent(As<TCustomItemViewFormat>(dest) != nullptr);
        link->SetParent(dest);
        // The parent holds the link from here on. If SetParent threw, the unique_ptr would still
        // free it.
        childDest = link.release();
    }
    if (checkInFormatControl && linked->HasControlFlag(iv_DontAddChildren)) return;
    // These are this format's children, not those of the linked format.
    ForEachChildFormat([&](TCustomItemViewFormat& child) {
        // A child that throws loses only its own subtree. Its siblings are still linked.
        try {
            child.BuildLinkTree(childDest, checkInFormatControl, checkVisible);
        } catch (const std::exception&) {
        }
    });
}

bool TCustomItemViewFormat::IsVisible(TDisplayDevice) const { return GetVisible(); }

bool TCustomItemViewFormat::IsVisibleInFormatControl(TDisplayDevice output) const
{
    return GetVisible() && TestVisibility(static_cast<Word>(FVisibilityInFormatControl.Bits()), output);
}

TObject* TCustomItemViewFormat::GetDataObject() const
{
    TObject* data = nullptr;
    // Without a handler, the answer is nullptr.
    if (OnGetDataObject) OnGetDataObject(const_cast<TCustomItemViewFormat*>(this), data);
    return data;
}

// What stays the same from format to format: the classes are looked up once a walk.
struct TCustomItemViewFormat::TVisibleWalk {
    const TVisibleItemProc& Proc;
    const TClassInfo& LinkClass { TViewFormatObjectLink::ClassInfo() };
    const TClassInfo& FormatClass { TCustomItemViewFormat::ClassInfo() };

    TObject* LinkTarget(TStreamableObject* child) const
    {
        // The qualified call skips virtual dispatch. The static_cast holds because IsLink accepts
        // only the exact link class.
        return static_cast<TViewFormatObjectLink*>(child)->TViewFormatObjectLink::GetTarget();
    }
    // An exact class match: subclasses of the link are treated like other children and go through
    // ChildFormat.
    bool IsLink(TStreamableObject* child) const { return child && &child->ClassType() == &LinkClass; }

    TCustomItemViewFormat* FormatOf(TStreamableObject* child) const
    {
        if (!IsLink(child)) return ChildFormat(child);
        TObject* target = LinkTarget(child);
        return target && target->InheritsFrom(FormatClass) ? static_cast<TCustomItemViewFormat*>(target) : nullptr;
    }

    // Formats of a large tree lie all over memory: the children's links, then their
    // targets, are asked for together, so that their cache misses overlap instead of
    // coming one after another.
    void Prefetch(const TObjectCollection& children) const
    {
        children.ForEach([](TStreamableObject* child) { PrefetchObject(child); });
        children.ForEach([this](TStreamableObject* child) {
            if (IsLink(child)) PrefetchObject(LinkTarget(child));
        });
    }
    static void PrefetchObject(const void* object)
    {
        if (!object) return; // an empty slot, or a link without target
        // Only hints to the processor. The object's first 128 bytes are fetched as two requests 64
        // bytes apart.
        __builtin_prefetch(object);
        __builtin_prefetch(static_cast<const char*>(object) + 64);
    }
};

void TCustomItemViewFormat::ForEachVisible(Integer level, Integer, bool skip, const TVisibleItemProc& proc)
{
    // The second parameter is not used. Only the top call may skip reporting itself.
    WalkVisible(level, skip, TVisibleWalk { proc });
}

void TCustomItemViewFormat::WalkVisible(Integer level, bool skip, const TVisibleWalk& walk)
{
    // An invisible format hides its whole subtree.
    if (!IsVisibleInFormatControl(GetDisplayDevice())) return;
    if (!skip && !HasControlFlag(iv_DontAddSelf)) walk.Proc(level, this);
    // The format itself may stay unreported while its children are still walked, or the children
    // may be left out.
    if (HasControlFlag(iv_DontAddChildren)) return;
    TObjectCollection* children = ExistingChildren();
    if (!children) return;
    walk.Prefetch(*children);
    const Integer offset = GetLevelOffset();
    children->ForEach([&](TStreamableObject* child) {
        if (TCustomItemViewFormat* format = walk.FormatOf(child))
            format->WalkVisible(offset + (format->GetParent() ? format->GetLevel() : 0) + 1, false, walk);
    });
}

void TCustomItemViewFormat::CopyTo(TStreamableObject*& dest) const
{
    // The tree-item copy frees Dest's children: only those Dest owns may go.
    auto* existing = As<TCustomItemViewFormat>(dest);
    // Only a destination of this format's type or a type derived from it releases its children,
    // and each owned child is deleted properly before the copy replaces them.
    if (existing && existing->StreamableType().InheritsFrom(StreamableType())) existing->ReleaseChildren();
    inherited::CopyTo(dest);
    auto& copy = static_cast<TCustomItemViewFormat&>(*dest);
    // The copy owns what it received. Links are marked as made by their parent, and the other
    // children are recorded so that ReleaseChildren deletes them later.
    copy.GetChildren().ForEach([&copy](TStreamableObject* child) {
        if (auto* link = As<TViewFormatObjectLink>(child))
            link->SetCreatedByParent(true);
        else
            copy.FCopiedChildren.push_back(child);
    });
    copy.FDisplayDevice = FDisplayDevice;
    copy.FVisibilityInFormatControl = FVisibilityInFormatControl;
    // The copy describes the same object. Only the pointer is copied.
    copy.FObject = FObject;
}
