#pragma once
#include "records/dbcontrols/BoundControlState.h"

#include "records/dbcontrols/FieldShownControl.h"
#include "records/fields/CustomQNField.h"

// A control of class Base that is enabled as its field and, with VisibleAsField,
// shown as its field's controls are; with FieldCaption it shows the field's
// caption. A descendant takes more of the field's look in TakeFieldLook.
template <typename Base>
class TFieldFollowingControl : public Base, public IQNBoundControl {
public:
    explicit TFieldFollowingControl(TComponent* owner) : Base(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value)
    {
        if (BindShownControl(FLink, *this, value)) ShowFieldValue();
    }
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool GetFieldCaption() const { return FFieldCaption; }
    void SetFieldCaption(bool value)
    {
        FFieldCaption = value;
        ShowFieldValue();
    }
    bool GetVisibleAsField() const { return FVisibleAsField; }
    // Switched on while bound, the button takes the field's Visible at once; the
    // whole visibility rule comes with the next refresh.
    void SetVisibleAsField(bool value)
    {
        FVisibleAsField = value;
        if (const TCustomQNField* field = GetField(); field && value) ShowFieldVisible(*this, field->GetVisible());
    }

    void ShowFieldValue() override
    {
        if (!FLink.MayRefresh()) return;
        const TBoundRefreshScope refreshing;
        const TCustomQNField* field = GetField();
        if (!FollowFieldState(*this, field, FVisibleAsField)) return;
        if (FFieldCaption) ShowFieldCaption(*this, field->GetCaption());
        TakeFieldLook(*field);
        if (this->GetVisible()) this->Invalidate();
    }
    void ReleaseField() override { SetQNField(nullptr); }

protected:
    virtual void TakeFieldLook(const TCustomQNField&) {}

private:
    TBoundFieldLink FLink { *this };
    bool FFieldCaption { false };
    bool FVisibleAsField { true };
};

// What a following control publishes on top of its base.
template <typename T>
const TPublishedProperties& FollowingControlProperties()
{
    static const TPublishedProperties properties { {
        QNFieldProperty<T>(),
        Property(u"FieldCaption", &T::GetFieldCaption, &T::SetFieldCaption).WithDefault(0),
        Property(u"VisibleAsField", &T::GetVisibleAsField, &T::SetVisibleAsField).WithDefault(1),
    }, {}, {} };
    return properties;
}
