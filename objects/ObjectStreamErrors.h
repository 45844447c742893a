#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Types.h"

#include <initializer_list>

// Error codes of the object stream; each has its own message (see ObjectStreamErrors.cpp).
enum TObjectStreamErrorCode : Integer {
    osRegisterCodeZero = -1,
    osRegisterNilClass = -2,
    osRegisterNotStreamable = -3,
    osRegisterDuplicateCode = -4,
    osReadNoClasses = -5,
    osReadUnregistered = -6,
    osReadInvalidClass = -7,
    osWriteNoClasses = -8,
    osWriteUnregistered = -9,
    osWriteInvalidClass = -10,
    osInvalidParentCode = -11,
    osUnexpectedClass = -12,
    // Damaged input: the data ends early, a count exceeds what is left, objects nest too
    // deep, a file header is damaged.
    osReadPastEnd = -13,
    osCountExceedsData = -14,
    osNestingTooDeep = -15,
    osDamagedHeader = -16,
};

// An object stream error: keeps its code; the message is the code's text formatted
// with Args.
class EObjectStream : public EStreamError {
public:
    EObjectStream(Integer code, std::initializer_list<TVarRec> args);
    // An error with a text of its own ("Class mismatch.").
    explicit EObjectStream(String message, Integer code = 0);
    Integer Code() const { return FCode; }

private:
    Integer FCode;
};

// A collection error: keeps its code, like EObjectStream.
class ECollectionError : public EListError {
public:
    ECollectionError(Integer code, std::initializer_list<TVarRec> args);
    Integer Code() const { return FCode; }

private:
    Integer FCode;
};

// "Class mismatch.": Assign or CopyTo between objects of different classes.
[[noreturn]] void RaiseClassMismatch();

// ERangeError "Range check error": a value that its stored field cannot hold.
[[noreturn]] void RaiseRangeCheckError();

// A text of the program's string table, or this library's own text for Id when the
// table has none, so that an error never loses its message.
String ObjectsText(Integer id);

constexpr Integer ClassMismatchTextId = 64491;
// The list errors of collections; the index, capacity or count is their argument.
constexpr Integer ListIndexErrorTextId = 64489;
constexpr Integer ListCapacityErrorTextId = 65397;
constexpr Integer ListCountErrorTextId = 65398;
