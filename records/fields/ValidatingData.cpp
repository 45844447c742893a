/*
 * Lends one shared TValidatingData, created and freed by the two unit calls, to one lease at a
 * time; a lease made while it is taken or absent gets an instance of its own.
 */
#include "records/fields/ValidatingData.h"

namespace {

std::unique_ptr<TValidatingData>& SharedInstance()
{
    static std::unique_ptr<TValidatingData> instance;
    return instance;
}

TValidatingData* FreeSharedInstance()
{
    TValidatingData* shared = SharedInstance().get();
    // Null when the shared instance is missing or already lent.
    return shared && !shared->InUse ? shared : nullptr;
}

} // namespace

void TValidatingData::ClearFacts()
{
    DefaultKnown = false;
    DefaultValue = false;
    for (bool& flag : Flags) flag = false;
}

void CreateSharedValidatingData() { SharedInstance() = std::make_unique<TValidatingData>(); }

void FreeSharedValidatingData() { SharedInstance().reset(); }

TValidatingDataLease::TValidatingDataLease() : FData(FreeSharedInstance())
{
    if (!FData) {
        FOwn = std::make_unique<TValidatingData>();
        FData = FOwn.get();
    }
    FData->ClearFacts();
    FData->InUse = true;
}

TValidatingDataLease::~TValidatingDataLease()
{
    // A shared instance freed while lent out is no longer ours to touch.
    if (!FOwn && FData != SharedInstance().get()) return;
    FData->InUse = false;
}
