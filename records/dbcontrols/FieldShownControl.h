#pragma once

#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundStaticControl.h"
#include "records/fields/QNBoundControl.h"

class TComponent;

// Base is shown while its field's controls show (always while designing; never
// when unbound at run time) and takes nothing else from the field.
template <typename Base>
class TFieldShownControl : public Base, public IQNBoundControl {
public:
    explicit TFieldShownControl(TComponent* owner) : Base(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value)
    {
        if (BindShownControl(FLink, *this, value)) ShowFieldValue();
    }
    TCustomQNField* GetField() const { return FLink.Field(); }

    void ShowFieldValue() override
    {
        if (!FLink.MayRefresh()) return;
        const TBoundRefreshScope refreshing;
        FollowFieldVisibility(*this, GetField());
    }
    void ReleaseField() override { SetQNField(nullptr); }

private:
    TBoundFieldLink FLink { *this };
};

// What a bound class publishes on top of its base: QNField alone.
template <typename T>
const TPublishedProperties& QNFieldOnlyProperties()
{
    static const TPublishedProperties properties { { QNFieldProperty<T>() }, {}, {} };
    return properties;
}
