#include "platform/rtl/Exceptions.h"

#include "platform/rtl/Utf.h"

Exception::Exception(String message) { SetMessage(std::move(message)); }

void Exception::SetMessage(String message)
{
    FMessage = std::move(message);
    FWhat = StringToUtf8(FMessage);
}
