#pragma once

#include "objects/LinesItem.h"
#include "platform/classes/Component.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/CaseMapping.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class TCustomQNField;
class TQNField0;
class TDBRecordViewFormat;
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
    virtual void DetachFieldFormats() {}
    virtual void RebuildViewFormat() {}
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
    // Shown in the current output: Visible, while there are no view formats.
    bool IsDisplayed() const { return FVisible; }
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
    void IndexField(TQNField0& field);
    void UnindexField(TQNField0& field, StringView name);
    void DropNameIndex() { FNameIndex.reset(); }

private:
    friend class TQNField0;
    void FieldRenamed(TQNField0& field, StringView oldName);
    void StoreLinkedObject(TObject* value);

    std::vector<TObject*> FClients;
    std::unique_ptr<std::vector<TObject*>> FLinkStack;
    bool FVisible { true };
    TObject* FLinkedObject { nullptr };
    // A count, so that a change made inside another one leaves the outer one guarded.
    Integer FLinking { 0 };
    String FCaption;
    String FHint;
    TColor FBackGroundColor { clNone };
    TColor FFontColor { clNone };
    Word FProjectParts { 0 };
    // Lower-cased Name to field; the first field of a name wins.
    // Field names are identifiers, so folding their ASCII letters is their case
    // rule; the probe is compared as it is, without a folded copy.
    struct TFieldNameLess {
        using is_transparent = void;
        bool operator()(StringView a, StringView b) const { return CompareText(a, b) < 0; }
    };
    std::unique_ptr<std::map<String, TQNField0*, TFieldNameLess>> FNameIndex;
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

    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void CheckIndex(Integer index) const;

    std::vector<TQNField0*> FFields;
};

// The record placed on forms.
class TQNDBRecord : public TQNDBRecord0 {
    KELVO_CLASS(TQNDBRecord, TQNDBRecord0)

    explicit TQNDBRecord(TComponent* owner) : TQNDBRecord0(owner) {}
};

void InitializeQNDBRecordUnit();
void FinalizeQNDBRecordUnit();
