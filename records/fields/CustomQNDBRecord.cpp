/*
 * Holds a record of fields tied to one linked application object, and finds its fields by name,
 * path and CRC. The setters of the linked object differ in what they fire. SetLinkedObject runs a
 * link handler and refreshes the fields, SetLinkedObjectF runs only OnFLinkObject, and the silent
 * setter runs none. The FLinking count keeps a handler from relinking while a change is under way.
 * PushLinkedObject and PopLinkedObject save and restore the link on a stack. Name look-ups use a
 * multimap that is built on first use and kept current by IndexField, UnindexField and
 * FieldRenamed.
 */
#include "records/fields/QNDBRecord.h"

#include "platform/rtl/CaseMapping.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/DisplayedFieldsGeneration.h"
#include "records/fields/RefreshNesting.h"
#include "tools/drawing/ControlPages.h"

#include <algorithm>

namespace {

// Raises the link guard for one change.
class TLinkGuard {
public:
    // The count rises on construction and falls on destruction, so it falls back even when a link
    // handler throws.
    explicit TLinkGuard(Integer& count) : FCount(count) { ++FCount; }
    ~TLinkGuard() { --FCount; }
    TLinkGuard(const TLinkGuard&) = delete;
    TLinkGuard& operator=(const TLinkGuard&) = delete;

private:
    Integer& FCount;
};

} // namespace

KELVO_DEFINE_CLASS(TCustomQNDBRecord, TComponent)

TCustomQNDBRecord::TCustomQNDBRecord(TComponent* owner) : TComponent(owner) {}

TCustomQNDBRecord::~TCustomQNDBRecord() { FClients.clear(); }

void TCustomQNDBRecord::SetLinkedObject(TObject* value)
{
    // While another change holds the guard, a nested call from a handler is dropped, not run.
    if (value == FLinkedObject || FLinking > 0) return;
    TLinkGuard guard(FLinking);
    FLinkedObject = value;
    // OnLinkObject takes precedence; OnFLinkObject runs only when it is unset.
    if (OnLinkObject)
        OnLinkObject(this);
    else if (OnFLinkObject)
        OnFLinkObject(this);
    // Fields are refreshed only for an object; unlinking to nil leaves the controls showing what
    // they showed.
    if (value) RefreshFields(-1);
}

void TCustomQNDBRecord::SetLinkedObjectF(TObject* value)
{
    if (value == FLinkedObject || FLinking > 0) return;
    TLinkGuard guard(FLinking);
    FLinkedObject = value;
    if (OnFLinkObject) OnFLinkObject(this);
}

void TCustomQNDBRecord::SetLinkedObjectSilent(TObject* value)
{
    // There is no FLinking check here, so the link changes even inside a handler; the guard is
    // still raised while it changes.
    if (value == FLinkedObject) return;
    TLinkGuard guard(FLinking);
    FLinkedObject = value;
}

void TCustomQNDBRecord::ClearLinkedObject(TObject* value)
{
    // Takes Value only while no link change is under way.
    if (FLinking == 0 && value != FLinkedObject) FLinkedObject = value;
}

void TCustomQNDBRecord::PushLinkedObject()
{
    if (!FLinkStack) FLinkStack = std::make_unique<std::vector<TObject*>>();
    FLinkStack->push_back(FLinkedObject);
}

void TCustomQNDBRecord::PopLinkedObject()
{
    // An empty stack, or one never made, unlinks the record.
    if (!FLinkStack || FLinkStack->empty()) {
        SetLinkedObjectF(nullptr);
        return;
    }
    // Taken off first, so a link handler that fails leaves the stack as it was before the push.
    TObject* top = FLinkStack->back();
    FLinkStack->pop_back();
    SetLinkedObjectF(top);
}

void TCustomQNDBRecord::RefreshFields(Integer index)
{
    // While the record is updating nothing is refreshed.
    if (IsUpdating()) return;
    // An index of -1 refreshes every field; an index at or past the count does nothing.
    if (index < 0) {
        for (Integer i = 0; i < GetFieldCount(); ++i) GetField(i)->RefreshControls(false, false, false);
    } else if (index < GetFieldCount()) {
        GetField(index)->RefreshControls(false, false, false);
    }
}

void TCustomQNDBRecord::SetVisible(bool value)
{
    if (value == FVisible) return;
    FVisible = value;
    DisplayedFieldsChanged();
    RefreshFields(-1);
}

void TCustomQNDBRecord::SetBackGroundColor(TColor value)
{
    if (value == FBackGroundColor) return;
    FBackGroundColor = value;
    RefreshFields(-1);
}

void TCustomQNDBRecord::SetFontColor(TColor value)
{
    FFontColor = value;
    RefreshFields(-1);
}

Integer TCustomQNDBRecord::GetLinesCount() const
{
    // Without a handler the record has one line; a handler that leaves the count untouched gives
    // 0.
    if (!OnGetLinesCount) return 1;
    Integer count = 0;
    OnGetLinesCount(const_cast<TCustomQNDBRecord*>(this), count);
    return count;
}

Integer TCustomQNDBRecord::GetDisplayedLinesCount() const { return IsDisplayed() ? GetLinesCount() : 0; }

bool TCustomQNDBRecord::FindDisplayedRecord(Integer& index, TCustomQNDBRecord*& rec)
{
    // Counts Index down across displayed records. With Index 2 this record makes it 1 and answers
    // False; the record reached at 0 answers itself. A hidden record neither counts nor answers.
    if (!IsDisplayed()) return false;
    if (index > 0) {
        --index;
        return false;
    }
    rec = this;
    return true;
}

Integer TCustomQNDBRecord::AddClient(TObject* client)
{
    // A client already listed keeps its position and that index is answered, so the list never
    // holds a client twice.
    const auto it = std::find(FClients.begin(), FClients.end(), client);
    if (it != FClients.end()) return static_cast<Integer>(it - FClients.begin());
    FClients.push_back(client);
    return static_cast<Integer>(FClients.size()) - 1;
}

void TCustomQNDBRecord::RemoveClient(TObject* client) { std::erase(FClients, client); }

void TCustomQNDBRecord::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    // A component being removed stops being a client.
    if (operation == TOperation::opRemove) std::erase(FClients, static_cast<TObject*>(component));
}

void TCustomQNDBRecord::Loaded()
{
    inherited::Loaded();
    RebuildViewFormat();
}

Integer TCustomQNDBRecord::IndexOfField(const TQNField0* field) const
{
    for (Integer i = 0; i < GetFieldCount(); ++i)
        if (GetFieldItem(i) == field) return i;
    return -1;
}

bool TCustomQNDBRecord::HasField(const TQNField0* field) const { return IndexOfField(field) >= 0; }

// Both finds go through the name index.
TCustomQNField* TCustomQNDBRecord::FindFieldByName(StringView name) const { return FindInNameIndex(name); }

TCustomQNField* TCustomQNDBRecord::FindFieldByNameIndexed(StringView name) { return FindInNameIndex(name); }

TCustomQNField* TCustomQNDBRecord::FindInNameIndex(StringView name) const
{
    if (!FNameIndex) {
        // Built on the first look-up from the whole field list; until then IndexField and
        // UnindexField do nothing.
        FNameIndex = std::make_unique<std::multimap<String, TQNField0*, TFieldNameLess>>();
        for (Integer i = 0; i < GetFieldCount(); ++i) IndexField(*GetFieldItem(i));
    }
    const auto [first, end] = FNameIndex->equal_range(name);
    if (first == end) return nullptr;
    // A single entry answers directly, without the scan over the list.
    if (std::next(first) == end) return first->second->GetField();
    // Namesakes (made by a rename) answer by the list order, which moves with SetIndex.
    for (Integer i = 0; i < GetFieldCount(); ++i) {
        TQNField0* field = GetFieldItem(i);
        if (std::any_of(first, end, [field](const auto& entry) { return entry.second == field; }))
            return field->GetField();
    }
    return nullptr;
}

void TCustomQNDBRecord::IndexField(TQNField0& field) const
{
    if (FNameIndex) FNameIndex->emplace(field.GetName(), &field);
}

void TCustomQNDBRecord::UnindexField(TQNField0& field, StringView name)
{
    if (!FNameIndex) return;
    auto [it, end] = FNameIndex->equal_range(name);
    while (it != end && it->second != &field) ++it;
    if (it != end) FNameIndex->erase(it);
}

void TCustomQNDBRecord::FieldRenamed(TQNField0& field, StringView oldName)
{
    // The old name's entry goes before the new one is added, so the field is never indexed under
    // both names.
    UnindexField(field, oldName);
    IndexField(field);
}

TCustomQNField* TCustomQNDBRecord::FindFieldByNameCrc(Integer crc) const
{
    // A plain scan of the list; the first field whose CRC matches wins.
    for (Integer i = 0; i < GetFieldCount(); ++i)
        if (GetField(i)->NameCrc() == crc) return GetField(i);
    return nullptr;
}

TCustomQNField* TCustomQNDBRecord::FindFieldByNameCrc16(Word crc) const
{
    for (Integer i = 0; i < GetFieldCount(); ++i)
        if (GetField(i)->NameCrc16() == crc) return GetField(i);
    return nullptr;
}

TCustomQNField* TCustomQNDBRecord::FindFieldByFullNameCrc(Integer crc) const
{
    for (Integer i = 0; i < GetFieldCount(); ++i)
        if (GetField(i)->FullNameCrc() == crc) return GetField(i);
    return nullptr;
}

TCustomQNField* TCustomQNDBRecord::FindFieldByPath(StringView path) const
{
    for (Integer i = 0; i < GetFieldCount(); ++i) {
        TQNField0* field = GetFieldItem(i);
        const String owner = field->Owner() ? field->Owner()->GetName() : String();
        // Compared without regard to case as owner name, backslash, field name; a field without
        // owner matches "\Name".
        if (AnsiSameText(owner + u"\\" + field->GetName(), path)) return GetField(i);
    }
    return nullptr;
}

bool TCustomQNDBRecord::FocusFieldControl(Integer fullNameCrc) const
{
    const TCustomQNField* field = FindFieldByFullNameCrc(fullNameCrc);
    return field && field->FocusFirstControl();
}

String TCustomQNDBRecord::GetCaption() const
{
    // A leading "^" is dropped: "^Total" shows as "Total".
    if (!FCaption.empty() && FCaption.front() == u'^') return FCaption.substr(1);
    return FCaption;
}

String TCustomQNDBRecord::GetHint() const { return FHint.empty() ? GetCaption() : FHint; }

void TCustomQNDBRecord::SetHint(const String& value)
{
    if (value == FHint) return;
    // A hint equal to the caption is kept empty, since GetHint falls back to the caption anyway; a
    // hint starting with "@" is cleared too.
    FHint = value == GetCaption() ? String() : value;
    if (!FHint.empty() && FHint.front() == u'@') FHint.clear();
}
