#include "platform/classes/Object.h"

const TClassInfo& TObject::ClassInfo()
{
    static const TClassInfo info { u"TObject", nullptr, &kelvo::detail::CreatePlain<TObject>, nullptr };
    return info;
}
