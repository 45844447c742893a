#include "platform/pack/PackUnit.h"

#include "platform/classes/ClassInfo.h"
#include "platform/pack/cxPC.h"
#include "platform/pack/cxStyles.h"

namespace {

const TClassInfo* const kPackClasses[] = {
    &TcxPageControl::ClassInfo(), &TcxTabSheet::ClassInfo(), &TcxStyleRepository::ClassInfo(),
    &TcxStyle::ClassInfo(),
};

} // namespace

void InitializePackUnit()
{
    for (const TClassInfo* info : kPackClasses) RegisterClass(*info);
}

void FinalizePackUnit()
{
    for (const TClassInfo* info : kPackClasses) UnRegisterClass(*info);
}
