#pragma once

#include "objects/LinesItem.h"
#include "platform/classes/Component.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/CaseMapping.h"
#include "records/fields/ViewFormatTypes.h"

#include <functional>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TCustomQNField;
class TQNField0;
class TDBRecordViewFormat;
class TCustomTreeItem;
class TCustomQNDBRecord;

using TQNDBRecordNotifyEvent = std::function<void(TCustomQNDBRecord* sender)>;
using TGetLinesCountEvent = std::function<void(TObject* sender, Integer& count)>;

// A group of fields on a form or data module, with the application object they
// show (the linked object) and the events that tell the form when it changes.
class TCustomQNDBRecord : public TComponent {
    KELVO_CLASS(TCustomQNDBRecord, TComponent)

    explicit TCustomQNDBRecord(TComponent* owner);
    ~TCustomQNDBRecord() override;

    virtual TCustomQNField* GetField(Integer index) const = 0;
    virtual Integer GetFieldCount() const = 0;
    virtual void SetField(Integer index, TCustomQNField* value) = 0;
    virtual TQNField0* GetFieldItem(Integer index) const = 0;
    virtual void SetFieldItem(Integer index, TQNField0* value) = 0;
    // Nothing when Value is current or a link change runs; fires OnLinkObject, else
    // OnFLinkObject, and refreshes the fields for an object.
    virtual void SetLinkedObject(TObject* value);
    // Fires OnFLinkObject alone and refreshes nothing.
    virtual void SetLinkedObjectF(TObject* value);
    // Stores Value without events, also inside another change, which stays guarded.
    virtual void SetLinkedObjectSilent(TObject* value);
    virtual Integer GetDisplayedLinesCount() const;
    virtual Integer GetLinesCount() const;
    virtual void SetVisible(bool value);
    virtual Integer GetColumnsWidth() const;
    virtual TDBRecordViewFormat* GetViewFormat() const;
    // The format as the stored form sees it.
    TPersistent* StoredViewFormat() const;
    virtual void DetachFieldFormats() {}
    virtual void RebuildViewFormat() {}
    // An attached field made its own format: the next attach links anew.
    virtual void FieldFormatCreated() {}
    virtual void FitColumns(Integer width, std::span<TCustomQNField* const> stretchFields);
    virtual Integer AddClient(TObject* client);
    virtual void RemoveClient(TObject* client);
    // Ignoring case.
    virtual TCustomQNField* FindFieldByName(StringView name) const;
    virtual TCustomQNField* FindFieldByNameIndexed(StringView name);
    virtual TCustomQNField* FindFieldByNameCrc(Integer crc) const;
    virtual TCustomQNField* FindFieldByNameCrc16(Word crc) const;
    virtual TCustomQNField* FindFieldByFullNameCrc(Integer crc) const;
    // Path: the owner's Name, "\" and the field's Name, by the user locale without case.
    virtual TCustomQNField* FindFieldByPath(StringView path) const;
    virtual bool FocusFieldControl(Integer fullNameCrc) const;
    virtual bool HasField(const TQNField0* field) const;
    // Counts down Index over displayed records; True with Rec = this at 0.
    virtual bool FindDisplayedRecord(Integer& index, TCustomQNDBRecord*& rec);

    Integer IndexOfField(const TQNField0* field) const;
    // Every field for Index below 0, else that one; nothing while updating.
    void RefreshFields(Integer index);
    // Without events, when no change runs.
    void ClearLinkedObject(TObject* value);
    void PushLinkedObject();
    void PopLinkedObject();

    TObject* LinkedObject() const { return FLinkedObject; }
    bool GetVisible() const { return FVisible; }
    // Visible, and shown by the view format (when there is one) in its current output.
    bool IsDisplayed() const;

    // The record's view format. Setting HasViewFormat creates (True) or frees the
    // format, then rebuilds the links. SetViewFormat acts only while the record has
    // a format and Value is another one: the old one goes, Value is kept (moved
    // from) and made to describe the record; otherwise Value is left as it was.
    bool GetHasViewFormat() const { return FViewFormat != nullptr; }
    void SetHasViewFormat(bool value);
    void SetViewFormat(std::unique_ptr<TDBRecordViewFormat>&& value);
    // The screen without a view format, else the format's current output, which must
    // be one of the four outputs (ERangeError otherwise).
    TDisplayDevice CurrentOutput() const;
    // The fields shown in an output (iv_Screen..iv_Excel), built on first need: the
    // Visible and ColumnVisible fields that the output shows, each given a view format.
    // While the record is loaded every field counts; while it updates, none. The
    // lists are built again after any change of what is displayed.
    Integer DisplayedFieldCount(TDisplayDevice output) const;
    TCustomQNField* DisplayedField(TDisplayDevice output, Integer index) const;
    const std::vector<TObject*>& Clients() const { return FClients; }

    // A leading "^" is dropped.
    String GetCaption() const;
    void SetCaption(const String& value) { FCaption = value; }
    const String& StoredCaption() const { return FCaption; }
    // The caption when no hint of its own is stored.
    String GetHint() const;
    void SetHint(const String& value);
    const String& StoredHint() const { return FHint; }

    TColor GetBackGroundColor() const { return FBackGroundColor; }
    void SetBackGroundColor(TColor value);
    TColor GetFontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    TProjectPartSet GetProjectParts() const { return WordToProjectParts(FProjectParts); }
    void SetProjectParts(const TProjectPartSet& value) { FProjectParts = ProjectPartsToWord(value); }

    TQNDBRecordNotifyEvent OnLinkObject;
    TQNDBRecordNotifyEvent OnFLinkObject;
    TGetLinesCountEvent OnGetLinesCount;
    String OnLinkObjectMethod;
    String OnFLinkObjectMethod;
    String OnGetLinesCountMethod;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

    // The name index follows attach, detach and rename once it exists.
    void IndexField(TQNField0& field) const;
    void UnindexField(TQNField0& field, StringView name);
    void DropNameIndex() { FNameIndex.reset(); }
    void DropDisplayedFields() const { FDisplayedFields.reset(); }

private:
    friend class TQNField0;
    void FieldRenamed(TQNField0& field, StringView oldName);
    void StoreLinkedObject(TObject* value);
    using TDisplayedFields = std::array<std::vector<TCustomQNField*>, 4>;
    // Nullptr while the lists do not apply (loading, updating).
    const std::vector<TCustomQNField*>* DisplayedFields(TDisplayDevice output) const;
    // The fields displayed in the current output, each once.
    std::vector<TCustomQNField*> CurrentDisplayedFields() const;
    // Which stretch fields take up the width a fit adds or takes away.
    std::vector<TCustomQNField*> FieldsToStretch(std::span<TCustomQNField* const> stretchFields) const;

    std::vector<TObject*> FClients;
    std::unique_ptr<std::vector<TObject*>> FLinkStack;
    mutable std::unique_ptr<TDisplayedFields> FDisplayedFields;
    mutable UInt64 FDisplayedFieldsGeneration { 0 };
    std::unique_ptr<TDBRecordViewFormat, TViewFormatDeleter> FViewFormat;
    bool FVisible { true };
    TObject* FLinkedObject { nullptr };
    // A count, so that a change made inside another one leaves the outer one guarded.
    Integer FLinking { 0 };
    String FCaption;
    String FHint;
    TColor FBackGroundColor { clNone };
    TColor FFontColor { clNone };
    Word FProjectParts { 0 };
    // Lower-cased Name to field; of fields sharing a name the first in the list wins.
    // Field names are identifiers, so folding their ASCII letters is their case
    // rule; the probe is compared as it is, without a folded copy.
    struct TFieldNameLess {
        using is_transparent = void;
        bool operator()(StringView a, StringView b) const { return CompareText(a, b) < 0; }
    };
    // Built by the first find by name. A rename can give two attached fields one
    // name: the one first in the field list answers.
    TCustomQNField* FindInNameIndex(StringView name) const;
    mutable std::unique_ptr<std::multimap<String, TQNField0*, TFieldNameLess>> FNameIndex;
};

// A record with its list of fields, in attach order; frees the fields still
// attached when it goes.
class TQNDBRecord0 : public TCustomQNDBRecord {
    KELVO_CLASS(TQNDBRecord0, TCustomQNDBRecord)

    explicit TQNDBRecord0(TComponent* owner) : TCustomQNDBRecord(owner) {}
    ~TQNDBRecord0() override;

    TCustomQNField* GetField(Integer index) const override;
    Integer GetFieldCount() const override { return static_cast<Integer>(FFields.size()); }
    void SetField(Integer index, TCustomQNField* value) override;
    TQNField0* GetFieldItem(Integer index) const override;
    void SetFieldItem(Integer index, TQNField0* value) override;

    // Refuses a field whose name is taken (message 1945); it stays unattached.
    void AddField(TQNField0* field);
    void RemoveField(TQNField0* field);
    void MoveField(Integer from, Integer to);

    // The record format's children that link to formats of this record's fields go.
    void DetachFieldFormats() override;
    // Drops the displayed-field lists and, unless loading, designing or destroying,
    // links every field format under the record's format in field order.
    void RebuildViewFormat() override;
    void FieldFormatCreated() override { FFieldLinksCurrent = false; }

    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void CheckIndex(Integer index) const;
    // A field's format hung straight under the record's format leaves it.
    void TakeOutFieldFormat(TQNField0& field);
    std::vector<TQNField0*>::iterator FindAttached(const TComponent* field);
    // The format's children stand as the last rebuild left them.
    bool FieldLinksCurrent() const;
    // What a rebuild would make of the links once Field joined at the end.
    void LinkAddedFieldFormat(TQNField0& field);
    // What a rebuild would make of them once Field left: its link goes alone.
    // False, doing nothing, when the links are not current.
    bool UnlinkLeavingFieldFormat(const TQNField0& field);
    void AppendFieldLink(TCustomQNField& field);

    std::vector<TQNField0*> FFields;
    // The same fields, for telling an attached one at once.
    std::unordered_set<const TComponent*> FAttached;
    // Set while the format's children are as the last rebuild left them, seen by the
    // slots version of the children: an attach then only appends its field's link.
    bool FFieldLinksCurrent { false };
    UInt64 FFieldLinksVersion { 0 };
    // The link the last rebuild made for each field, valid while the links are current.
    std::unordered_map<const TQNField0*, TCustomTreeItem*> FFieldLinks;
};

// The record placed on forms.
class TQNDBRecord : public TQNDBRecord0 {
    KELVO_CLASS(TQNDBRecord, TQNDBRecord0)

    explicit TQNDBRecord(TComponent* owner) : TQNDBRecord0(owner) {}
};

void InitializeQNDBRecordUnit();
void FinalizeQNDBRecordUnit();
