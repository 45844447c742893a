/*
 * Keeps a record's view format and derives from it what each output shows. Every change of the
 * format goes through RebuildViewFormat, which drops the cached displayed-field lists and relinks
 * each field's own format as a child link of the record's format. DisplayedFields builds
 * per-output lists lazily, keyed to a generation counter. Adding or removing one field adjusts the
 * links in place only while FieldLinksCurrent shows the children untouched since the last rebuild;
 * otherwise a full rebuild runs.
 */
#include "records/fields/QNDBRecord.h"

#include "objects/ObjectCollection.h"
#include "platform/rtl/Exceptions.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/DisplayedFieldsGeneration.h"
#include "records/viewformats/DBRecordViewFormat.h"
#include "records/viewformats/QNFieldViewVisibilityFormat.h"
#include "records/viewformats/ViewFormatObjectLink.h"

// Defined here, where both format classes are complete, so the delete runs their full destructors.
void TViewFormatDeleter::operator()(TDBRecordViewFormat* format) const { delete format; }

void TViewFormatDeleter::operator()(TQNFieldViewVisibilityFormat* format) const { delete format; }

TDBRecordViewFormat* TCustomQNDBRecord::GetViewFormat() const { return FViewFormat.get(); }

TPersistent* TCustomQNDBRecord::StoredViewFormat() const { return FViewFormat.get(); }

void TCustomQNDBRecord::SetHasViewFormat(bool value)
{
    // An unchanged value returns early, so switching on twice keeps the existing format and its
    // settings.
    if (value == GetHasViewFormat()) return;
    FViewFormat.reset(value ? new TDBRecordViewFormat(this, -1, -1, 0) : nullptr);
    RebuildViewFormat();
}

void TCustomQNDBRecord::SetViewFormat(std::unique_ptr<TDBRecordViewFormat>&& value)
{
    // Only replaces a format the record already has, and never with itself; on these early returns
    // Value is not released, so the caller still owns it.
    if (!FViewFormat || value.get() == FViewFormat.get()) return;
    // Links are taken out of the old format's children while that format still exists.
    DetachFieldFormats();
    FViewFormat.reset(value.release());
    if (FViewFormat) FViewFormat->SetObject(this);
    RebuildViewFormat();
}

bool TCustomQNDBRecord::IsDisplayed() const
{
    if (!FVisible) return false;
    // A hidden record is never displayed; a visible one without a format is displayed on every
    // output, otherwise its format decides for the format's own output.
    return !FViewFormat || FViewFormat->IsVisible(FViewFormat->GetDisplayDevice());
}

TDisplayDevice TCustomQNDBRecord::CurrentOutput() const
{
    if (!FViewFormat) return iv_Screen;
    const TDisplayDevice output = FViewFormat->GetDisplayDevice();
    if (output < iv_Screen || output > iv_Excel) throw ERangeError(u"Range check error");
    return output;
}

const std::vector<TCustomQNField*>* TCustomQNDBRecord::DisplayedFields(TDisplayDevice output) const
{
    if (output < iv_Screen || output > iv_Excel) throw ERangeError(u"Range check error");
    // Null while loading: DisplayedFieldCount and DisplayedField then fall back to all the
    // record's fields, and DisplayedField skips its bounds check.
    if (IsLoading()) return nullptr;
    static const std::vector<TCustomQNField*> none;
    // Not kept: the lists are built once the update is over.
    if (ComponentState().Contains(TComponentStateFlag::csUpdating)) return &none;
    if (!FDisplayedFields || FDisplayedFieldsGeneration != DisplayedFieldsGeneration()) {
        // Taken first: giving a field its format may count as a change.
        FDisplayedFieldsGeneration = DisplayedFieldsGeneration();
        auto lists = std::make_unique<TDisplayedFields>();
        // A hidden record (FVisible false) ends the loop at once and leaves every list empty.
        for (Integer i = 0; FVisible && i < GetFieldCount(); ++i) {
            TCustomQNField* field = GetField(i);
            if (!field->GetVisible() || !field->GetColumnVisible()) continue;
            field->SetHasViewFormat(true);
            for (Integer shown = iv_Screen; shown <= iv_Excel; ++shown)
                if (field->IsDisplayedIn(static_cast<TDisplayDevice>(shown))) (*lists)[shown - iv_Screen].push_back(field);
        }
        FDisplayedFields = std::move(lists);
    }
    // Example: iv_Screen reads list 0. The pointer refers into FDisplayedFields, which the next
    // rebuild replaces and frees.
    return &(*FDisplayedFields)[output - iv_Screen];
}

Integer TCustomQNDBRecord::DisplayedFieldCount(TDisplayDevice output) const
{
    const auto* fields = DisplayedFields(output);
    return fields ? static_cast<Integer>(fields->size()) : GetFieldCount();
}

TCustomQNField* TCustomQNDBRecord::DisplayedField(TDisplayDevice output, Integer index) const
{
    const auto* fields = DisplayedFields(output);
    if (!fields) return GetField(index);
    if (index < 0 || index >= static_cast<Integer>(fields->size())) throw EListError(u"List index out of bounds");
    return (*fields)[static_cast<std::size_t>(index)];
}

namespace {

// The field whose own format Child links to, or nullptr.
TCustomQNField* LinkedFieldOf(TStreamableObject* child)
{
    // Any child that is not a view-format link, or whose target is not a field's own format, gives
    // nullptr.
    auto* link = As<TViewFormatObjectLink>(child);
    auto* format = link ? As<TQNFieldViewVisibilityFormat>(link->GetTarget()) : nullptr;
    return format ? format->GetDescribedField() : nullptr;
}

} // namespace

void TQNDBRecord0::DetachFieldFormats()
{
    TDBRecordViewFormat* format = GetViewFormat();
    FFieldLinks.clear();
    if (!format) return;
    TObjectCollection& children = format->GetChildren();
    // Walks backwards so that removing a child does not shift the indexes still to be visited.
    for (Integer i = children.GetCount() - 1; i >= 0; --i) {
        TStreamableObject* child = children.At(i);
        TCustomQNField* field = LinkedFieldOf(child);
        // Only links to formats of fields in FAttached are removed; every other child stays.
        if (!field || !FAttached.contains(field)) continue;
        auto* link = static_cast<TCustomTreeItem*>(child);
        link->SetParent(nullptr);
        delete link;
    }
}

void TQNDBRecord0::RebuildViewFormat()
{
    // Dropped and marked stale even on the early return below, so the incremental paths then fall
    // back to a rebuild.
    DropDisplayedFields();
    FFieldLinksCurrent = false;
    TDBRecordViewFormat* format = GetViewFormat();
    // No links are made without a format or while loading, designing or destroying.
    if (!format || IsLoading() || IsDesigning() || IsDestroying()) return;
    DetachFieldFormats();
    for (TQNField0* item : FFields)
        if (TCustomQNField* field = As<TCustomQNField>(item)) AppendFieldLink(*field);
    FFieldLinksCurrent = true;
    // Remembered so that any later change to the children outside these methods makes
    // FieldLinksCurrent false.
    FFieldLinksVersion = format->GetChildren().SlotsVersion();
}

bool TQNDBRecord0::FieldLinksCurrent() const
{
    TDBRecordViewFormat* format = GetViewFormat();
    return FFieldLinksCurrent && format && !IsLoading() && !IsDesigning() && !IsDestroying()
        && format->GetChildren().SlotsVersion() == FFieldLinksVersion;
}

// The links stand as a rebuild left them and the field came last: a rebuild would
// add its link at the end and change nothing else.
void TQNDBRecord0::LinkAddedFieldFormat(TQNField0& field)
{
    // Any other case, such as stale links or a field that is not last, takes the full rebuild.
    if (!FieldLinksCurrent() || FFields.empty() || FFields.back() != &field) return RebuildViewFormat();
    DropDisplayedFields();
    if (auto* typed = As<TCustomQNField>(&field)) AppendFieldLink(*typed);
    // Appending changes the slots version itself, so it is taken again to keep the links current.
    FFieldLinksVersion = GetViewFormat()->GetChildren().SlotsVersion();
}

// A rebuild after a field left would link the others as they are linked now.
bool TQNDBRecord0::UnlinkLeavingFieldFormat(const TQNField0& field)
{
    if (!FieldLinksCurrent()) return false;
    DropDisplayedFields();
    if (const auto found = FFieldLinks.find(&field); found != FFieldLinks.end()) {
        TCustomTreeItem* link = found->second;
        FFieldLinks.erase(found);
        link->SetParent(nullptr);
        delete link;
    }
    FFieldLinksVersion = GetViewFormat()->GetChildren().SlotsVersion();
    return true;
}

void TQNDBRecord0::AppendFieldLink(TCustomQNField& field)
{
    // Format is used unchecked below: both callers reach this only when the record has a format.
    TDBRecordViewFormat* format = GetViewFormat();
    TQNFieldViewVisibilityFormat* fieldFormat = field.GetViewFormat();
    if (!fieldFormat) return;
    auto link = std::make_unique<TViewFormatObjectLink>();
    link->SetTarget(fieldFormat);
    link->SetCreatedByParent(true);
    link->SetParent(format);
    FFieldLinks[&field] = link.release(); // the record's format frees the links it made
    // A format that has no output of its own takes the record's, as SetDisplayDevice
    // would have passed it, had the link been there. One it has (set on it, or
    // passed before) stays: every rebuild relinks all the fields.
    if (format->StoredDisplayDevice() != iv_No && fieldFormat->StoredDisplayDevice() == iv_No)
        fieldFormat->SetDisplayDevice(format->StoredDisplayDevice());
}

void TQNDBRecord0::TakeOutFieldFormat(TQNField0& field)
{
    TDBRecordViewFormat* format = GetViewFormat();
    TCustomQNField* typed = As<TCustomQNField>(&field);
    if (!format || !typed || !typed->GetViewFormat()) return;
    // A field format whose parent is anything other than this record's format is left where it is.
    if (typed->GetViewFormat()->GetParent() == format) typed->GetViewFormat()->SetParent(nullptr);
}
