#include "objects/ClassRegistry.h"
#include "records/viewformats/ViewFormat.h"

// The generic formats keep codes 160 and 161 unregistered: only these three are
// written to and read from streams.
void RegisterViewFormatClasses()
{
    RegisterStreamable(TQNFieldObjectValueViewFormat::StreamableClass());
    RegisterStreamable(TQNFieldViewVisibilityFormat::StreamableClass());
    RegisterStreamable(TDBRecordViewFormat::StreamableClass());
}
