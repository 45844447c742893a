#pragma once

#include "objects/LinesItem.h"
#include "platform/classes/Component.h"
#include "platform/classes/GuardedRef.h"

#include <functional>
#include <vector>

class TControl;
class TCustomQNDBRecord;
class TQNDBRecord0;
class TCustomQNField;
class TQNField0;

using TQNFieldControlEvent = std::function<void(TQNField0* sender, TControl* control)>;
using TQNFieldClickEvent = std::function<void(TObject* sender, bool useDefaultProc)>;

// The field's option word.
constexpr Cardinal foVisible = 1u << 0;
constexpr Cardinal foTabEditStretch = 1u << 1;
constexpr Cardinal foEnabled = 1u << 2;
constexpr Cardinal foReadOnly = 1u << 3;
constexpr Cardinal foRequired = 1u << 4;
constexpr Cardinal foCalculated = 1u << 5;
constexpr Cardinal foLenCompare = 1u << 6;
constexpr Cardinal foStoreEnabled = 1u << 7;
constexpr Cardinal foUseDisplayFormatWhenEditing = 1u << 8;
constexpr Cardinal foStoreForResEnabled = 1u << 9;
constexpr Cardinal foColumnVisible = 1u << 10;
constexpr Cardinal foDontCheckIsEmpty = 1u << 11;
constexpr Cardinal foSetDefaultValueAfterClear = 1u << 12;
constexpr Cardinal foDontExitControlIfWrongData = 1u << 13;
constexpr Cardinal foHideContrtolsIfEmpty = 1u << 14;
constexpr Cardinal foHideContrtolsIfDefaultValue = 1u << 15;
constexpr Cardinal foBuildingItemNoCompare = 1u << 16;
constexpr Cardinal foForcedHidden = 1u << 17;
constexpr Cardinal foForcedVisible = 1u << 18;
constexpr Cardinal foStoreDefaultValue = 1u << 19;

// The base of every field: its record, its options word, the controls bound to it
// (not owned) and the visibility rules with the forced hidden/visible switches.
class TQNField0 : public TComponent {
    KELVO_CLASS(TQNField0, TComponent)

    explicit TQNField0(TComponent* owner);
    ~TQNField0() override;

    TCustomQNDBRecord* Record() const { return FRecord; }
    // Leaves the current record and joins Value, which may refuse a duplicate name.
    void SetRecord(TQNDBRecord0* value);

    Cardinal Options() const { return FOptions; }
    bool HasOption(Cardinal bit) const { return (FOptions & bit) != 0; }

    // Nil and controls already listed are ignored.
    void RegisterControl(TControl* control);
    void UnregisterControl(TControl* control);
    const std::vector<TControl*>& Controls() const { return FControls; }
    bool IsBoundControl(const TControl* control) const;

    TCustomQNField* LinkedQNField() const;
    void SetLinkedQNField(TCustomQNField* value);

    void DoControlEnter(TControl* control);
    void DoControlExit(TControl* control);
    // The first bound windowed control that is not a group box; nil when none.
    TControl* FirstWindowedControl() const;
    bool FocusFirstControl() const;

    bool IsForcedHidden() const { return HasOption(foForcedHidden); }
    bool IsForcedVisible() const { return HasOption(foForcedVisible); }

    // The field's own mask, or the record's when it is 0.
    TProjectPartSet GetProjectParts() const;
    void SetProjectParts(const TProjectPartSet& value) { FProjectParts = ProjectPartsToWord(value); }
    // The field's own mask as it was set, for the form resources.
    TProjectPartSet OwnProjectParts() const { return WordToProjectParts(FProjectParts); }

    void SetName(const String& name) override;

    TQNFieldControlEvent OnControlEnter;
    TQNFieldControlEvent OnControlExit;
    TQNFieldClickEvent OnClick;
    // The names of the root methods the events were bound to.
    String OnControlEnterMethod, OnControlExitMethod, OnClickMethod;

    virtual TCustomQNField* GetField();
    virtual void SetCaption(const String& value);
    virtual String GetCaption() const;
    virtual bool IsCaptionStored() const;
    // The position among the record's fields; -1 without record.
    virtual Integer GetIndex() const;
    virtual void SetIndex(Integer value);
    virtual void SetVisible(bool value);
    virtual void SetVisibleFlag(bool value);
    virtual bool GetVisible() const;
    virtual void SetColumnVisible(bool value);
    virtual bool GetColumnVisible() const;
    virtual void ReservedHook() {}
    virtual TObject* GetLinkedObject() const;
    // False makes the field forced visible, and the reverse.
    virtual void SetForcedHidden(bool value);
    virtual void SetForcedVisible(bool value);
    virtual String GetHint() const;
    virtual String GetText() const;
    virtual String GetDisplayText() const;
    virtual String GetTabTextEscaped() const;
    virtual String GetTabText() const;
    virtual String GetExportText() const;
    virtual String GetComposedText() const;
    virtual void SetFieldDataFromControls() {}
    virtual bool ReservedQuery() const { return false; }

    // While it is read the reader hands it the component it is nested in, which
    // makes it join a record; after that it lies inside exactly when attached.
    bool HasParent() const override
    {
        return FRecord != nullptr || ComponentState().Contains(TComponentStateFlag::csReading);
    }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void SetOption(Cardinal bit, bool on);
    std::vector<TControl*> FControls;

private:
    friend class TQNDBRecord0;

    TCustomQNDBRecord* FRecord { nullptr };
    Cardinal FOptions { foVisible | foColumnVisible };
    TGuardedRef<TCustomQNField> FLinkedQNField;
    Word FProjectParts { 0 };
};
