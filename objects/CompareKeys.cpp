#include "objects/CompareKeys.h"

#include "platform/classes/Component.h"

// Asks the compare component for its free notification and clears the reference
// when the notification comes.
class TCompareObjectRef::TWatcher : public TComponent {
public:
    explicit TWatcher(TCompareObjectRef& ref) : TComponent(nullptr), FRef(ref) {}

    void Watch(TComponent* component)
    {
        if (component == FWatched) return;
        if (FWatched) RemoveFreeNotification(FWatched);
        FWatched = component;
        if (FWatched) FWatched->FreeNotification(this);
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation != TOperation::opRemove || component != FWatched) return;
        FWatched = nullptr;
        FRef.FObject = nullptr;
    }

private:
    TCompareObjectRef& FRef;
    TComponent* FWatched { nullptr };
};

TCompareObjectRef::TCompareObjectRef() = default;

TCompareObjectRef::~TCompareObjectRef() = default;

TCompareObjectRef& TCompareObjectRef::operator=(ICompareKeys* object)
{
    FObject = object;
    auto* component = dynamic_cast<TComponent*>(object);
    if (component && !FWatcher) FWatcher = std::make_unique<TWatcher>(*this);
    if (FWatcher) FWatcher->Watch(component);
    return *this;
}
