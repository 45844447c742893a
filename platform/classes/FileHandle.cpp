#include "platform/classes/FileHandle.h"

#include <unistd.h>

void TFileHandle::Close()
{
    if (FOwned && FDescriptor >= 0) ::close(FDescriptor);
    FDescriptor = -1;
    FOwned = false;
}
