#include "objects/Objects7.h"

void InitializeObjects7Unit()
{
    RegisterCollectionClasses();
    RegisterStreamable(TTreeItemObjectLink::StreamableClass());
}
