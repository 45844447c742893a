#pragma once

#include "controls/checks/QNCheckBox.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

#include <initializer_list>
#include <vector>

class TCustomBooleanField;
struct TPropertyInfo;

// What the two owner-drawn check boxes bound to a boolean field share: the
// field's value is the check mark, a click writes it back, and the field's look
// (caption, visibility, enabled and read-only state, colour) is the box's.
// Hidden until a field shows it.
class TCustomQNDBCheckBox : public TQNCustomExtCheckBox, public IQNBoundControl {
    KELVO_CLASS(TCustomQNDBCheckBox, TQNCustomExtCheckBox)

    explicit TCustomQNDBCheckBox(TComponent* owner);

    TQNField0* GetQNField() const { return FLink.QNField(); }
    // Only a boolean field binds; any other brings up "Wrong field type".
    void SetQNField(TQNField0* value);
    TCustomBooleanField* GetField() const;

    // A click writes the new state to the field at once.
    bool SetFieldDataAfterClick { true };

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

protected:
    // The field has the new state before OnChange reports it.
    void Click() override;

    // Whether the caption is the field's.
    virtual bool CaptionFromField() const = 0;
    // The rest of the look a descendant takes from Field.
    virtual void ApplyFieldLook(const TCustomQNField&) {}

private:
    TBoundFieldLink FLink { *this };
};

// Appends the named properties as the published owner-drawn check box declares them.
void PublishExtCheckBoxProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names);
