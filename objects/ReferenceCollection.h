#pragma once

#include "objects/ObjectCollection.h"

// A collection of references to items that belong to someone else: it never frees
// them, neither by FreeAll and FreeAt nor when it goes itself.
class TReferenceCollection : public TObjectCollection {
    KELVO_STREAMABLE(TReferenceCollection, TObjectCollection)

    explicit TReferenceCollection(Integer aLimit = 0, Integer aDelta = 0) : TObjectCollection(aLimit, aDelta) {}
    ~TReferenceCollection() override;

    void FreeItem(TStreamableObject*) override {}
    // The items are someone else's.
    bool Holds(const TStreamableObject* object) const override { return TLinesItem::Holds(object); }
};
