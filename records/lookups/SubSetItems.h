#pragma once

#include "platform/classes/Persistent.h"

#include <memory>

class TIntSet;
class TSubLookUp;

// The ids (or positions) a sub-lookup shows, kept in a form resource as the
// defined property "SubSet" in the integer set's binary form.
class TSubSetItems : public TPersistent {
    KELVO_CLASS(TSubSetItems, TPersistent)

    explicit TSubSetItems(TSubLookUp* owner);
    ~TSubSetItems() override;

    TIntSet& Set() const { return *FSet; }
    TSubLookUp* Owner() const { return FOwner; }
    void Clear();

private:
    TSubLookUp* FOwner;
    std::unique_ptr<TIntSet> FSet;
};
