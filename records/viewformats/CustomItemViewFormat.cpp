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
    Id = id;
}

TCustomItemViewFormat::~TCustomItemViewFormat() { ReleaseChildren(); }

// One child failing to go does not keep the others.
void TCustomItemViewFormat::ReleaseChildren() noexcept
{
    std::vector<TStreamableObject*> items;
    ForEachChild([&](TStreamableObject* child) { items.push_back(child); });
    for (TStreamableObject* child : items) {
        try {
            const auto* link = As<TViewFormatObjectLink>(child);
            const bool owned = (link && link->GetCreatedByParent())
                || std::find(FCopiedChildren.begin(), FCopiedChildren.end(), child) != FCopiedChildren.end();
            if (auto* item = As<TCustomTreeItem>(child)) item->SetParent(nullptr);
            if (owned) delete child;
        } catch (const std::exception&) {
        }
    }
    if (TObjectCollection* children = ExistingChildren()) children->RemoveAll();
    FCopiedChildren.clear();
}

void TCustomItemViewFormat::SetVisibilityInFormatControl(TVisibilityInFormatControl value)
{
    const auto old = static_cast<Word>(FVisibilityInFormatControl.Bits());
    FVisibilityInFormatControl =
        TVisibilityInFormatControl::FromBits(ApplyVisibilityRule(old, static_cast<Word>(value.Bits())));
}

TDisplayDevice TCustomItemViewFormat::GetDisplayDevice() const
{
    if (FDisplayDevice != iv_No) return FDisplayDevice;
    for (const TCustomTreeItem* above = GetParent(); above; above = above->GetParent())
        if (auto* format = As<TCustomItemViewFormat>(above)) return format->GetDisplayDevice();
    return iv_Screen;
}

void TCustomItemViewFormat::SetDisplayDevice(TDisplayDevice output)
{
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
    return name + IntToStr(Id);
}

// The format linked is the described object when that is a format, else this one.
// Links go under Dest, and the children's under the new link; a link under a
// format belongs to that format.
void TCustomItemViewFormat::BuildLinkTree(TCustomTreeItem* dest, bool checkInFormatControl, bool checkVisible)
{
    if (!dest) return; // nothing would own the links
    auto* linked = As<TCustomItemViewFormat>(FObject);
    if (!linked) linked = this;
    const TDisplayDevice output = GetDisplayDevice();
    if (checkInFormatControl && !linked->IsVisibleInFormatControl(output)) return;
    if (checkVisible && !linked->IsVisible(output)) return;

    TCustomTreeItem* childDest = dest;
    if (!(checkInFormatControl && linked->HasControlFlag(iv_DontAddSelf))) {
        auto link = std::make_unique<TViewFormatObjectLink>();
        link->SetTarget(linked);
        link->SetCreatedByParent(As<TCustomItemViewFormat>(dest) != nullptr);
        link->SetParent(dest);
        childDest = link.release();
    }
    if (checkInFormatControl && linked->HasControlFlag(iv_DontAddChildren)) return;
    ForEachChildFormat([&](TCustomItemViewFormat& child) {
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
    if (OnGetDataObject) OnGetDataObject(const_cast<TCustomItemViewFormat*>(this), data);
    return data;
}

void TCustomItemViewFormat::ForEachVisible(Integer level, Integer data, bool skip, const TVisibleItemProc& proc)
{
    if (!IsVisibleInFormatControl(GetDisplayDevice())) return;
    if (!skip && !HasControlFlag(iv_DontAddSelf)) proc(level, this);
    if (HasControlFlag(iv_DontAddChildren)) return;
    const Integer offset = GetLevelOffset();
    ForEachChildFormat([&](TCustomItemViewFormat& child) {
        child.ForEachVisible(offset + child.GetLevel() + 1, data, false, proc);
    });
}

void TCustomItemViewFormat::CopyTo(TStreamableObject*& dest) const
{
    // The tree-item copy frees Dest's children: only those Dest owns may go.
    auto* existing = As<TCustomItemViewFormat>(dest);
    if (existing && existing->StreamableType().InheritsFrom(StreamableType())) existing->ReleaseChildren();
    inherited::CopyTo(dest);
    auto& copy = static_cast<TCustomItemViewFormat&>(*dest);
    copy.GetChildren().ForEach([&copy](TStreamableObject* child) {
        if (auto* link = As<TViewFormatObjectLink>(child))
            link->SetCreatedByParent(true);
        else
            copy.FCopiedChildren.push_back(child);
    });
    copy.FDisplayDevice = FDisplayDevice;
    copy.FVisibilityInFormatControl = FVisibilityInFormatControl;
    copy.FObject = FObject;
}
