#include "records/fields/QNDBRecord.h"

#include "records/viewformats/ViewFormat.h"

// The record unit streams the view formats its records and fields own.
void InitializeQNDBRecordUnit()
{
    RegisterViewFormatClasses();
    RegisterClass(TQNDBRecord0::ClassInfo());
    RegisterClass(TQNDBRecord::ClassInfo());
}

void FinalizeQNDBRecordUnit()
{
    UnRegisterClass(TQNDBRecord::ClassInfo());
    UnRegisterClass(TQNDBRecord0::ClassInfo());
}
