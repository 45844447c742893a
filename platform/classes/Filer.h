#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

#include <functional>

class TComponent;
class TPersistent;
class TReader;
class TStream;
class TWriter;

// The tags of the binary component form: each value starts with one of these bytes.
enum TValueType : Byte {
    vaNull = 0, vaList = 1, vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaExtended = 5, vaString = 6,
    vaIdent = 7, vaFalse = 8, vaTrue = 9, vaBinary = 10, vaSet = 11, vaLString = 12, vaNil = 13,
    vaCollection = 14, vaSingle = 15, vaCurrency = 16, vaDate = 17, vaWString = 18, vaInt64 = 19,
    vaUTF8String = 20, vaDouble = 21
};
constexpr Byte HighestValueType = vaDouble;

// Flags of a component's prefix byte (0xF0 | flags), written only when some are set.
enum TFilerFlag : Byte { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

// The four bytes every binary component resource starts with.
constexpr char FilerSignature[4] = { 'T', 'P', 'F', '0' };

// Bounds that keep a damaged resource from exhausting the stack.
constexpr Integer MaxFilerNesting = 64;

// A read failure with the offset of the stream where the failing value starts.
class EReadErrorAt : public EReadError {
public:
    EReadErrorAt(String message, Int64 position) : EReadError(std::move(message)), Position(position) {}
    Int64 Position;
};

using TReaderProc = std::function<void(TReader&)>;
using TWriterProc = std::function<void(TWriter&)>;
using TStreamProc = std::function<void(TStream&)>;

// What TReader and TWriter share: the stream, the root being streamed, and the
// definition of properties that are not published (DefineProperties).
class TFiler {
public:
    explicit TFiler(TStream& stream) : FStream(stream) {}
    TFiler(const TFiler&) = delete;
    TFiler& operator=(const TFiler&) = delete;
    virtual ~TFiler() = default;

    // A property streamed through the filer's value functions. HasData tells the
    // writer whether to write it at all.
    virtual void DefineProperty(StringView name, const TReaderProc& readData, const TWriterProc& writeData,
                                bool hasData) = 0;
    // A property stored as one binary value (type 10): a 32-bit length and raw bytes.
    virtual void DefineBinaryProperty(StringView name, const TStreamProc& readData, const TStreamProc& writeData,
                                      bool hasData) = 0;

    TComponent* Root() const { return FRoot; }
    TStream& Stream() const { return FStream; }

protected:
    TStream& FStream;
    TComponent* FRoot { nullptr };
};
