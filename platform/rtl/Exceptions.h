#pragma once

#include "platform/rtl/Types.h"

#include <exception>
#include <string>

// Root of every exception the platform and the framework raise. The message is
// UTF-16 text; what() gives its UTF-8 form for the terminal and test output.
class Exception : public std::exception {
public:
    explicit Exception(String message);
    ~Exception() override = default;

    const String& Message() const { return FMessage; }
    void SetMessage(String message);
    const char* what() const noexcept override { return FWhat.c_str(); }

private:
    String FMessage;
    std::string FWhat;
};

// Declares an exception class that adds nothing but its type to its parent.
#define KELVO_EXCEPTION(Name, Parent)     \
    class Name : public Parent {          \
    public:                               \
        using Parent::Parent;             \
    }

KELVO_EXCEPTION(EConvertError, Exception);
KELVO_EXCEPTION(ERangeError, Exception);
KELVO_EXCEPTION(EIntOverflow, Exception);
KELVO_EXCEPTION(EZeroDivide, Exception);
KELVO_EXCEPTION(EOverflow, Exception);
KELVO_EXCEPTION(EInvalidOp, Exception);
KELVO_EXCEPTION(EListError, Exception);
KELVO_EXCEPTION(EStringListError, EListError);
KELVO_EXCEPTION(EOutOfMemory, Exception);
KELVO_EXCEPTION(EAbstractError, Exception);
KELVO_EXCEPTION(EInvalidCast, Exception);
KELVO_EXCEPTION(EInvalidOperation, Exception);
KELVO_EXCEPTION(EComponentError, Exception);
KELVO_EXCEPTION(EResNotFound, Exception);

KELVO_EXCEPTION(EStreamError, Exception);
KELVO_EXCEPTION(EReadError, EStreamError);
KELVO_EXCEPTION(EWriteError, EStreamError);
KELVO_EXCEPTION(EFileStreamError, EStreamError);
KELVO_EXCEPTION(EFCreateError, EFileStreamError);
KELVO_EXCEPTION(EFOpenError, EFileStreamError);

// A failed operating-system call; ErrorCode is the errno value.
class EOSError : public Exception {
public:
    EOSError(String message, int errorCode) : Exception(std::move(message)), ErrorCode(errorCode) {}
    int ErrorCode;
};

KELVO_EXCEPTION(EInOutError, EOSError);
KELVO_EXCEPTION(ERegistryException, Exception);
