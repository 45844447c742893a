/*
 * Implements the record that keeps its fields in attach order. Attaching refuses a name already
 * taken, then indexes the field's name and links its view format. Removal, moves and the removal
 * notice of a dying field undo those entries and rebuild the view format. The published-property
 * table says what the stored form keeps, and destruction frees the fields still attached.
 */
#include "records/fields/QNDBRecord.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/rtl/IntConversions.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/ProjectPartNames.h"
#include "tools/messages/Messages.h"

#include <algorithm>

namespace {

// "Pole !B%S!b jest już przyłączone."
constexpr Integer MsgFieldAlreadyAttached = 1945;

// Built once, on first use, as a function-local static.
const TPublishedProperties& QNDBRecordProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        TPropertyInfo caption = Property(u"Caption", &TCustomQNDBRecord::StoredCaption, &TCustomQNDBRecord::SetCaption);
        // Caption is always stored, even when it is empty.
        caption.StoredWhen([](const TPersistent&) { return true; });
        all.Properties.push_back(std::move(caption));
        all.Properties.push_back(Property(u"Hint", &TCustomQNDBRecord::StoredHint, &TCustomQNDBRecord::SetHint)
                                     .StoredWhen([](const TPersistent& p) {
                                         // The stored hint is tested rather than GetHint, which
                                         // falls back to the caption.
                                         return !static_cast<const TCustomQNDBRecord&>(p).StoredHint().empty();
                                     }));
        all.Properties.push_back(ColorProperty(u"BackGroundColor", &TCustomQNDBRecord::GetBackGroundColor,
            &TCustomQNDBRecord::SetBackGroundColor).WithDefault(clNone));
        all.Properties.push_back(ColorProperty(u"FontColor", &TCustomQNDBRecord::GetFontColor,
            &TCustomQNDBRecord::SetFontColor).WithDefault(clNone));
        all.Properties.push_back(Property(u"HasViewFormat", &TCustomQNDBRecord::GetHasViewFormat,
            &TCustomQNDBRecord::SetHasViewFormat).WithDefault(0));
        all.Properties.push_back(
            Property(u"Visible", &TCustomQNDBRecord::GetVisible, &TCustomQNDBRecord::SetVisible).WithDefault(1));
        all.Properties.push_back(ObjectProperty(u"ViewFormat", &TCustomQNDBRecord::StoredViewFormat));
        all.Properties.push_back(TypedEventProperty(u"OnLinkObject", &TCustomQNDBRecord::OnLinkObject,
            &TCustomQNDBRecord::OnLinkObjectMethod));
        all.Properties.push_back(TypedEventProperty(u"OnFLinkObject", &TCustomQNDBRecord::OnFLinkObject,
            &TCustomQNDBRecord::OnFLinkObjectMethod));
        all.Properties.push_back(TypedEventProperty(u"OnGetLinesCount", &TCustomQNDBRecord::OnGetLinesCount,
            &TCustomQNDBRecord::OnGetLinesCountMethod));
        TPropertyInfo parts = Property(u"ProjectParts", &TCustomQNDBRecord::GetProjectParts,
            &TCustomQNDBRecord::SetProjectParts).WithDefault(0);
        // ProjectParts is written and read by these ordinal names.
        parts.Names = ProjectPartNames();
        all.Properties.push_back(std::move(parts));
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBRecord0, TCustomQNDBRecord, QNDBRecordProperties)
KELVO_DEFINE_CLASS(TQNDBRecord, TQNDBRecord0)


TQNDBRecord0::~TQNDBRecord0()
{
    // Formats are detached first so that the record's format keeps no link to the format of a
    // freed field.
    DetachFieldFormats();
    while (!FFields.empty()) {
        TQNField0* field = FFields.back();
        // The field is cut loose and taken off both lists before it is deleted, so its removal
        // notice finds nothing attached.
        field->FRecord = nullptr;
        FFields.pop_back();
        FAttached.erase(field);
        delete field;
    }
    // Dropped last: until now it still held pointers to the freed fields.
    DropNameIndex();
}

void TQNDBRecord0::CheckIndex(Integer index) const
{
    if (index < 0 || index >= GetFieldCount())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

TQNField0* TQNDBRecord0::GetFieldItem(Integer index) const
{
    CheckIndex(index);
    return FFields[static_cast<std::size_t>(index)];
}

TCustomQNField* TQNDBRecord0::GetField(Integer index) const { return GetFieldItem(index)->GetField(); }

void TQNDBRecord0::SetField(Integer index, TCustomQNField* value) { GetFieldItem(index)->Assign(value); }

void TQNDBRecord0::SetFieldItem(Integer index, TQNField0* value) { GetFieldItem(index)->Assign(value); }

void TQNDBRecord0::AddField(TQNField0* field)
{
    // The name check ignores case; a refused field stays unattached, and the caller still holds
    // it.
    if (FindFieldByName(field->GetName())) {
        // A field without an owner shows as ".Name" in the message.
        const String owner = field->Owner() ? field->Owner()->GetName() : String();
        ErrorBoxId(MsgFieldAlreadyAttached, { owner + u"." + field->GetName() });
        return;
    }
    FFields.push_back(field);
    FAttached.insert(field);
    field->FRecord = this;
    // This asks for the removal notice that Notification handles when the field is destroyed.
    field->FreeNotification(this);
    IndexField(*field);
    LinkAddedFieldFormat(*field);
}

void TQNDBRecord0::RemoveField(TQNField0* field)
{
    const auto it = FindAttached(field);
    // Where the links stand as a rebuild left them, the field's link goes alone.
    const bool unlinkedAlone = it != FFields.end() && UnlinkLeavingFieldFormat(*field);
    if (!unlinkedAlone) DetachFieldFormats();
    if (it != FFields.end()) {
        FFields.erase(it);
        FAttached.erase(field);
        TakeOutFieldFormat(*field);
        field->FRecord = nullptr;
        UnindexField(*field, field->GetName());
    }
    if (!unlinkedAlone) RebuildViewFormat();
}

// A field that is not attached is told at once: a field that detached itself is
// announced again when it goes. From the back: fields mostly go in the reverse
// order of attaching.
std::vector<TQNField0*>::iterator TQNDBRecord0::FindAttached(const TComponent* field)
{
    // The hash set answers for a field that is not attached without scanning the list.
    if (!FAttached.contains(field)) return FFields.end();
    const auto it = std::find(FFields.rbegin(), FFields.rend(), field);
    // next(it).base() turns the reverse iterator into a forward one at the same element.
    return it == FFields.rend() ? FFields.end() : std::next(it).base();
}

void TQNDBRecord0::MoveField(Integer from, Integer to)
{
    CheckIndex(from);
    CheckIndex(to);
    TQNField0* field = FFields[static_cast<std::size_t>(from)];
    // "to" indexes the list after removal: moving 0 to 2 in [A,B,C] gives [B,C,A].
    FFields.erase(FFields.begin() + from);
    FFields.insert(FFields.begin() + to, field);
    // The format links and the displayed fields follow the new order.
    RebuildViewFormat();
}

void TQNDBRecord0::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    for (TQNField0* field : FFields)
        if (field->Owner() == root) proc(field);
}

// A field going away is half destroyed by now: only its entries are dropped.
void TQNDBRecord0::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    // Only removals matter here; other operations stop after the inherited handling.
    if (operation != TOperation::opRemove) return;
    const auto it = FindAttached(component);
    if (it == FFields.end()) return;
    TQNField0* field = *it;
    DetachFieldFormats(); // while the field still counts as attached
    FFields.erase(it);
    FAttached.erase(field);
    UnindexField(*field, field->GetName());
    RebuildViewFormat();
}
