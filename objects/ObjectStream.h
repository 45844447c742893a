#pragma once

#include "objects/ObjectStreamErrors.h"
#include "objects/StreamableObject.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/Types.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

class TFileVerInfo;
struct TStreamRec;

// The program version of a file header: 13 words.
using TFileVersion = std::array<Word, 13>;

// The no-object code of the object form.
constexpr LongWord NoObjectCode = 999999999u;
// How deeply objects may nest inside one another in a stream.
constexpr Integer MaxObjectNesting = 256;
// The file mode of the framework's writers (create).
constexpr Word ObjectStreamCreateMode = 0xFFFF;

// The binary reader and writer of the object library: little-endian primitives,
// Windows-1250 strings with a 16-bit byte count, and whole objects as a registration
// code followed by the object's own fields.
//
// The stream is outside input: every read that the data cannot satisfy raises
// EObjectStream osReadPastEnd and fills nothing; string lengths and the counts that
// CheckCount is asked about are checked against the bytes left before anything is
// allocated. Writes are buffered; Flush (or the destructor) writes them out, and a
// stream kept in memory for writing reaches its file there too.
class TObjectStream : public TObject {
    KELVO_CLASS(TObjectStream, TObject)

    // Mode 0 reads FileName; any other mode is passed to the file stream (0xFFFF creates).
    // InMemory: work in memory when the memory-headroom test passes. A file that cannot
    // be opened raises the file stream's error.
    TObjectStream(StringView fileName, Word mode, bool reserved = true, bool inMemory = false);
    // Flushes what is still buffered; an error here is lost, so callers that must know
    // call Flush first.
    ~TObjectStream() override;

    // Create, then write (mode 1 or 0xFFFF) or read and check (mode 0 or 2) the file
    // header of VerInfo; any other mode, or no VerInfo, opens without a header. When no
    // id matches, the chain of VerInfo.Next is tried in turn (a cycle ends it).
    static std::unique_ptr<TObjectStream> CreateWithHeader(Integer progressMessageId, StringView fileName,
        TFileVerInfo* verInfo, Word mode, Byte& flagByte, bool reserved, bool inMemory);
    static std::unique_ptr<TObjectStream> CreateWithHeader(Integer progressMessageId, bool inMemory, Word mode,
        TFileVerInfo* verInfo, StringView fileName);

    // Writes buffered bytes (and a memory stream's contents) to the file.
    void Flush();

    // Exactly Count bytes, or EObjectStream osReadPastEnd (Buffer untouched).
    void Read(void* buffer, Integer count);
    void Write(const void* buffer, Integer count);

    // The fixed-size primitives are inline: the common case is a copy out of the buffer.
    void ReadInteger(Integer& value) { ReadValue(value); }
    void ReadLongWord(LongWord& value) { ReadValue(value); }
    void ReadSmallInt(SmallInt& value) { ReadValue(value); }
    void ReadShortInt(ShortInt& value) { ReadValue(value); }
    void ReadByte(Byte& value) { ReadValue(value); }
    void ReadBoolean(bool& value);
    void ReadDouble(Double& value) { ReadValue(value); }
    void ReadString(String& value);
    // -32768 reads as the no-value marker NoIntValue.
    void ReadNullSmallInt(Integer& value);
    bool ReadBool();
    bool ReadFlag();

    void WriteInteger(Integer value) { WriteValue(value); }
    void WriteLongWord(LongWord value) { WriteValue(value); }
    void WriteSmallInt(SmallInt value) { WriteValue(value); }
    void WriteShortInt(ShortInt value) { WriteValue(value); }
    void WriteByte(Byte value) { WriteValue(value); }
    void WriteBoolean(bool value) { WriteValue(static_cast<Byte>(value ? 1 : 0)); }
    void WriteDouble(Double value) { WriteValue(value); }
    // ERangeError when the converted text is longer than 65535 bytes; nothing is written then.
    void WriteString(StringView value);
    // NoIntValue and values beyond +-65535 write -32768; 32768..65535 and
    // -65536..-32769 raise ERangeError.
    void WriteNullSmallInt(Integer value);
    void WriteFalse() { WriteValue(Byte { 0 }); }
    void WriteZeroByte() { WriteValue(Byte { 0 }); }

    // The absolute position; ERangeError beyond 32 bits.
    Integer GetPosition();
    void SetPosition(Integer position);
    Int64 GetSize();
    // Bytes between the position and the end.
    Int64 BytesLeft();
    // Refuses (EObjectStream osCountExceedsData) a count of items of at least
    // BytesEach bytes each that the rest of the stream cannot hold.
    void CheckCount(Int64 count, Int64 bytesEach);
    // How many of Count slots a collection being read may reserve ahead. Together the
    // collections of one stream reserve no more slots than it could hold objects (one
    // per 4 bytes), so that nested headers cannot each claim the rest of the data
    // again; a collection whose reservation falls short grows as its items arrive.
    Integer SlotsToReserve(Integer count);

    // The object form: code, then the object's Store. No object writes NoObjectCode.
    void Put(TStreamableObject* obj);
    std::unique_ptr<TStreamableObject> Get();
    std::unique_ptr<TStreamableObject> GetLegacy();
    std::unique_ptr<TStreamableObject> GetVariant();
    // The short form: the class's short id as SmallInt, then StoreShort.
    void PutShort(TStreamableObject* obj);
    std::unique_ptr<TStreamableObject> GetShort();
    // The flagged form: GetCodeOffset + RegCode as LongWord, then StoreFlagged.
    void PutFlagged(TStreamableObject* obj);

    virtual String GetLanguageText() const;
    virtual void SetLanguageText(StringView) {}
    virtual Integer GetHeaderNumber() const;
    virtual void SetHeaderNumber(Integer) {}
    virtual String GetProgramText() const;
    virtual void SetProgramText(StringView) {}

    bool Ok() const { return FOk; }
    bool InMemory() const { return FInMemory; }
    // True when the data lives in a memory stream.
    bool UsesMemory() const { return FMemory != nullptr; }
    Integer ProgressMessageId() const { return FProgressMessageId; }
    Byte HeaderFlag { 0 };
    TFileVersion FileVersion {};
    // The accepted (or written) file-kind id's index, negated.
    Integer MatchedIdIndex { 0 };

private:
    void FillBuffer();
    void FlushWriteBuffer();
    void StartReading();
    void StartWriting();
    Int64 LogicalPosition() const { return FBufferStart + static_cast<Int64>(FBufferPos); }
    [[noreturn]] void ReadPastEnd(Integer wanted);
    // Creates an empty object of Entry's class and runs Load on it.
    std::unique_ptr<TStreamableObject> LoadObject(const TStreamRec& entry, void (TStreamableObject::*load)(TObjectStream&));
    // The entry of a code read (EObjectStream osReadUnregistered) or of an object to write
    // (osWriteUnregistered).
    const TStreamRec& RecordOfCode(LongWord code);
    const TStreamRec& RegisteredRecord(const TStreamableObject& obj, LongWord code);

    // Bytes the read buffer still holds, and room left in the write buffer.
    std::size_t BufferedToRead() const { return FBufferLength - FBufferPos; }
    std::size_t RoomToWrite() const { return FWriting ? BufferCapacity - FBufferLength : 0; }
    // Takes Count bytes written at the end of the write buffer into the stream.
    void CommitWritten(std::size_t count)
    {
        FBufferLength += count;
        FBufferPos = FBufferLength;
        FSize = std::max(FSize, LogicalPosition());
    }

    template <typename T>
    void ReadValue(T& value)
    {
        if (BufferedToRead() >= sizeof(T)) {
            std::memcpy(&value, FBuffer.get() + FBufferPos, sizeof(T));
            FBufferPos += sizeof(T);
            return;
        }
        Read(&value, sizeof(T));
    }
    template <typename T>
    void WriteValue(T value)
    {
        if (RoomToWrite() >= sizeof(T)) {
            std::memcpy(FBuffer.get() + FBufferLength, &value, sizeof(T));
            CommitWritten(sizeof(T));
            return;
        }
        Write(&value, sizeof(T));
    }

    static constexpr std::size_t BufferCapacity = 64 * 1024;

    bool FInMemory { false };
    bool FOk { false };
    Integer FProgressMessageId { 0 };
    Integer FNesting { 0 };

    std::unique_ptr<TStream> FFile;        // the file; null while only the memory stream is used
    std::unique_ptr<TMemoryStream> FMemory; // set when working in memory
    TStream* FStream { nullptr };           // the one that is read or written
    bool FMemoryForWriting { false };       // the memory contents go to FFile on Flush
    bool FWritten { false };                // Write was called at least once

    // Buffer over FStream: while reading it holds FStream's bytes from FBufferStart;
    // while writing, the bytes not yet written at FBufferStart.
    std::unique_ptr<Byte[]> FBuffer;
    Int64 FBufferStart { 0 };
    std::size_t FBufferPos { 0 };
    std::size_t FBufferLength { 0 };
    bool FWriting { false };
    Int64 FSize { 0 };
    Int64 FSlotsReserved { 0 };
};

// The program-wide header number that GetHeaderNumber answers (0 from start-up).
extern Integer HeaderNumber;
