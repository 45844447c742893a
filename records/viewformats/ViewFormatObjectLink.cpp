/*
 * Gives a view-format link an identity derived from where it sits and streams its target format
 * behind that identity. Store writes GetIdentCrc, then the target's own stored form. Load reads
 * the identity first and lets the target read only when it matches.
 */
#include "records/viewformats/ViewFormatObjectLink.h"

#include "objects/ObjectStream.h"
#include "objects/StrCrc.h"
#include "records/viewformats/CustomItemViewFormat.h"

#include <memory>
#include <vector>

KELVO_DEFINE_STREAMABLE(TViewFormatObjectLink, TTreeItemObjectLink)

TCustomItemViewFormat* TViewFormatObjectLink::GetTargetFormat() const { return As<TCustomItemViewFormat>(GetTarget()); }

String TViewFormatObjectLink::GetPathText() const
{
    std::vector<const TViewFormatObjectLink*> path;
    // Ancestors that are not view-format links are passed over, but the walk goes on above them.
    for (const TCustomTreeItem* item = this; item; item = item->GetParent())
        if (auto* link = As<TViewFormatObjectLink>(item)) path.push_back(link);
    String text;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const TCustomItemViewFormat* format = (*it)->GetTargetFormat();
        if (!format) continue;
        // Links without a target format add neither text nor dot: top A and this B give "A.B".
        if (!text.empty()) text += u'.';
        text += format->GetKeyText();
    }
    return text;
}

Integer TViewFormatObjectLink::GetIdentCrc() const
{
    if (!GetTargetFormat()) return 0;
    if (FIdentCrc == 0) FIdentCrc = StrCrc32(GetPathText());
    return FIdentCrc;
}

void TViewFormatObjectLink::SetTarget(TObject* target)
{
    if (target != GetTarget()) FIdentCrc = 0;
    inherited::SetTarget(target);
}

TCustomItemViewFormat& TViewFormatObjectLink::RequireTargetFormat() const
{
    TCustomItemViewFormat* format = GetTargetFormat();
    if (!format) RaiseLinkNotAssigned();
    return *format;
}

void TViewFormatObjectLink::Store(TObjectStream& writer)
{
    TCustomItemViewFormat& format = RequireTargetFormat();
    writer.WriteInteger(GetIdentCrc());
    format.Store(writer);
}

void TViewFormatObjectLink::Load(TObjectStream& reader)
{
    TCustomItemViewFormat& format = RequireTargetFormat();
    Integer stored = 0;
    reader.ReadInteger(stored);
    if (stored == GetIdentCrc()) return format.Load(reader);
    auto create = format.StreamableType().CreateEmpty;
    // Unmatched settings are read into a throwaway object of the target's class, or of the base
    // class when there is no CreateEmpty, so the reader still moves past them.
    std::unique_ptr<TStreamableObject> scratch(create ? create() : new TCustomItemViewFormat());
    scratch->Load(reader);
}

void TViewFormatObjectLink::CopyTo(TStreamableObject*& dest) const
{
    inherited::CopyTo(dest);
    auto& copy = static_cast<TViewFormatObjectLink&>(*dest);
    copy.SetTarget(GetTarget());
    copy.FTag = FTag;
    copy.FCreatedByParent = FCreatedByParent;
}
