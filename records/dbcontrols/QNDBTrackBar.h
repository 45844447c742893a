#pragma once

#include "platform/classes/LiveObjects.h"
#include "platform/stdctrls/TrackBars.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

// A track bar over its numeric field: the field's bounds are the range, its
// value (rounded) the position, and a moved thumb is written back on each change
// or on exit. Bounds and values beyond the Integer range are taken at its ends;
// a value that is no number leaves the thumb where it is and is not overwritten
// on exit unless the user moves the thumb.
// With visual styles on, the parent's background shows behind ticks and channel.
class TQNDBTrackBar : public TTrackBar, public IQNBoundControl {
    KELVO_CLASS(TQNDBTrackBar, TTrackBar)
    KELVO_MESSAGE_MAP()

    explicit TQNDBTrackBar(TComponent* owner);

    TQNField0* GetQNField() const { return FLink.QNField(); }
    // Refreshes the value also when the field stays.
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool SetFieldDataOnExit { true };
    bool SetFieldDataOnChange { true };
    // The root method a resource bound OnChange to.
    String OnChangeMethod;

    // Range and position in one step, then the look; a refresh never writes back.
    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

protected:
    // OnChange, then with SetFieldDataOnChange the write-back; neither while a
    // refresh moves the thumb.
    void Changed() override;
    void DoExit() override;

private:
    // The field's range with Position inside it, and the look of the field.
    void ShowField(const TCustomQNField& field, Integer position);
    // Where the parent's background is drawn with themes on: the client area,
    // less the focus rectangle's pixel while focused.
    TRect BackgroundRect() const;
    void CNNotify(TMessage& message);
    void WMEraseBkgnd(TMessage& message);

    TBoundFieldLink FLink { *this };
    TLiveObjectEntry FLiveEntry { this };
    // The field holds a value that is no number, and the thumb was not moved since.
    bool FValueUnshown { false };
};

// TQNDBTrackBar becomes creatable by name.
void InitializeQNDBTrackBarUnit();
void FinalizeQNDBTrackBarUnit();
