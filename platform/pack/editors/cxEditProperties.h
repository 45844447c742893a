#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Alignment.h"

// Where an editor places its value between its top and bottom.
enum TcxEditVertAlignment { taTopJustify, taBottomJustify, taVCenter };

class TcxCustomEditProperties;

// An editor's alignment across (Horz) and down (Vert) its area.
class TcxEditAlignment {
public:
    explicit TcxEditAlignment(TcxCustomEditProperties& owner) : FOwner(owner) {}

    TAlignment GetHorz() const { return FHorz; }
    void SetHorz(TAlignment value);
    TcxEditVertAlignment GetVert() const { return FVert; }
    void SetVert(TcxEditVertAlignment value);

private:
    friend class TcxCustomEditProperties;
    TcxCustomEditProperties& FOwner;
    TAlignment FHorz { taLeftJustify };
    TcxEditVertAlignment FVert { taTopJustify };
};

// The settings of one kind of editor, apart from the editor itself: a column,
// a repository item and an in-place editor each hold them. Every change tells
// OnPropertiesChanged, once for all the changes made between BeginUpdate and
// the EndUpdate that closes it.
class TcxCustomEditProperties : public TPersistent {
    KELVO_CLASS(TcxCustomEditProperties, TPersistent)

    TcxCustomEditProperties();

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    // Reports a change now, or at the end of the update under way.
    void Changed();

    // Properties of the same class or a descendant copy their settings, inside
    // one update; other sources fall to the platform's Assign.
    void Assign(const TPersistent* source) override;

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TcxEditAlignment& Alignment() { return FAlignment; }
    const TcxEditAlignment& Alignment() const { return FAlignment; }

    // The editor class these properties belong to (a component class).
    virtual const TClassInfo& GetContainerClass() const;
    // The text a cell shows for Value.
    virtual String GetDisplayText(const Variant& value) const;

    TNotifyEvent OnPropertiesChanged;

protected:
    // Copies Source's settings of this class and its ancestors; the update is open.
    virtual void DoAssign(const TcxCustomEditProperties& source);

private:
    TcxEditAlignment FAlignment { *this };
    bool FReadOnly { false };
    Integer FUpdateCount { 0 };
    bool FChangedInUpdate { false };
};

// A setter's common step: stores a changed value and reports the change.
template <typename T>
void SetEditProperty(TcxCustomEditProperties& properties, T& field, const T& value)
{
    if (field == value) return;
    field = value;
    properties.Changed();
}
