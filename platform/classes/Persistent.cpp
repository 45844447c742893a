#include "platform/classes/Persistent.h"

#include "platform/rtl/Exceptions.h"

KELVO_DEFINE_CLASS(TPersistent, TObject)

void TPersistent::Assign(const TPersistent* source)
{
    if (!source) AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const
{
    dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const
{
    const String sourceName = source ? source->ClassName() : String(u"nil");
    throw EConvertError(u"Cannot assign a " + sourceName + u" to a " + ClassName());
}
