#include "objects/ReferenceCollection.h"

KELVO_DEFINE_STREAMABLE(TReferenceCollection, TObjectCollection)

TReferenceCollection::~TReferenceCollection()
{
    // Held by value it is not freed by delete: the base would free the items here.
    RemoveAll();
}
