/*
 * Reads and writes objects as a binary stream over a file, or over a memory copy of one, through a
 * single buffer that serves either reading or writing. StartReading and StartWriting switch the
 * buffer between the two modes, and FBufferStart always marks where the buffer begins in the
 * underlying stream. Objects go out as a registration code, or a short id, followed by the body
 * their class stores. Reading maps stored codes through the remap tables, looks up the registered
 * class, creates an empty object and lets it load itself, with nesting depth counted against
 * MaxObjectNesting.
 */
#include "objects/ObjectStream.h"

#include "objects/ClassRegistry.h"
#include "objects/MemoryHeadroom.h"
#include "platform/rtl/CodePage1250.h"
#include "tools/numbers/NoValues.h"
#include "tools/startup/ProgramIdentity.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

// Values are copied with memcpy in the host's byte order, so the stored form is little-endian only
// because the host is.
static_assert(std::endian::native == std::endian::little, "the wire format is the host's byte order");

KELVO_DEFINE_CLASS(TObjectStream, TObject)

Integer HeaderNumber = 0;

namespace {

// The stored 16-bit value that means no value; ReadNullSmallInt and WriteNullSmallInt translate it
// to and from NoIntValue.
constexpr SmallInt NullSmallInt = -32768;
// Caps each WriteBuffer call so the Integer byte count cannot overflow when a memory image over 2
// GiB is written out.
constexpr Integer MaxChunk = 1 << 30;

// A run of stored codes read as other codes: First..Last become Target + (code - First).
struct TCodeRemap {
    LongWord First;
    LongWord Last;
    LongWord Target;
};

// Codes renumbered since files of the current code table were first written.
constexpr TCodeRemap kCurrentRemaps[] = {
    { 0, 0, 559 },
    { 944, 944, 0x100003B0u },
    { 901, 901, 0x10000385u },
};

// The old code table.
constexpr TCodeRemap kLegacyRemaps[] = {
    { 0, 0, 559 },
    { 902, 902, 0x100003AAu },
    { 901, 901, 0x10000385u },
    { 928, 928, 0x1000032Eu },
    { 906, 918, 0x10000000u + 906 },
    { 930, 931, 0x10000000u + 930 },
    { 919, 927, 0x20000000u + 906 },
    { 929, 929, 0x20000000u + 929 },
};

// The first run containing the code wins, so order matters where runs could overlap. Example with
// the legacy table: 920 falls in 919..927 and becomes 0x20000000 + 906 + (920 - 919) = 0x20000000
// + 907. A code in no run comes back unchanged.
LongWord Remap(LongWord code, std::span<const TCodeRemap> remaps)
{
    for (const TCodeRemap& remap : remaps) {
        if (code >= remap.First && code <= remap.Last)
            return remap.Target + (code - remap.First);
    }
    return code;
}

// Counts one level of object nesting for as long as it lives.
class TNestingLevel {
public:
    // The check comes before the increment: a refused level throws without counting, and since the
    // constructor did not finish, the destructor never runs.
    explicit TNestingLevel(Integer& nesting) : FNesting(nesting)
    {
        if (FNesting >= MaxObjectNesting)
            throw EObjectStream(osNestingTooDeep, { MaxObjectNesting });
        ++FNesting;
    }
    ~TNestingLevel() { --FNesting; }
    TNestingLevel(const TNestingLevel&) = delete;
    TNestingLevel& operator=(const TNestingLevel&) = delete;

private:
    Integer& FNesting;
};

// The class that reads an object back: the registered one (none registered: its own).
const TStreamableClass& ReadBackClass(const TStreamableClass* registered, const TStreamableObject& obj)
{
    return registered ? *registered : obj.StreamableType();
}

// A size of zero or less writes nothing.
void WriteInChunks(TStream& stream, const Byte* data, Int64 size)
{
    while (size > 0) {
        const Integer chunk = static_cast<Integer>(std::min<Int64>(size, MaxChunk));
        stream.WriteBuffer(data, chunk);
        data += chunk;
        size -= chunk;
    }
}

} // namespace

// The unnamed bool has no effect. A writing stream with memory headroom works on a memory copy
// that Flush writes out. A read-only stream may load the whole file into memory. Any other stream
// works on the file directly.
TObjectStream::TObjectStream(StringView fileName, Word mode, bool, bool inMemory) : FInMemory(inMemory)
{
    SetHeaderNumber(NoIntValue);
    // Read-only: a read-write mode counts as writing here.
    const bool reading = FileModeReads(mode) && !FileModeWrites(mode);
    if (inMemory && !reading && MemoryHeadroomTest()) {
        // The file is opened now, so that an unwritable file is refused at once; the
        // memory contents reach it on Flush.
        FFile = std::make_unique<TFileStream>(fileName, mode);
        FMemory = std::make_unique<TMemoryStream>();
        // A file opened rather than created keeps every byte that is not written over,
        // so the memory starts as the file. One that cannot be read back is written in
        // place instead.
        if (!FileModeCreates(mode)) {
            // If the existing contents cannot be read back, the memory is dropped and the stream
            // falls back to writing the file in place.
            try {
                if (FileModeReads(mode))
                    FMemory->LoadFromStream(*FFile);
                else
                    FMemory->LoadFromFile(fileName);
                FMemory->SetPosition(0);
            } catch (const EStreamError&) {
                FMemory.reset();
            }
        }
        FMemoryForWriting = FMemory != nullptr;
        FStream = FMemory ? static_cast<TStream*>(FMemory.get()) : FFile.get();
    } else if (reading && LoadFilesIntoMemory && MemoryHeadroomTest()) {
        FMemory = std::make_unique<TMemoryStream>();
        FMemory->LoadFromFile(fileName);
        FMemory->SetPosition(0);
        FStream = FMemory.get();
    } else {
        FFile = std::make_unique<TFileStream>(fileName, mode);
        FStream = FFile.get();
    }
    // The buffer starts uninitialised; FBufferLength stays 0 until bytes are read or written.
    // FSize and FBufferStart come from the backing stream as it stands.
    FBuffer = std::make_unique_for_overwrite<Byte[]>(BufferCapacity);
    FSize = FStream->GetSize();
    FBufferStart = FStream->GetPosition();
    FOk = true;
}

TObjectStream::~TObjectStream()
{
    try {
        // Flush can raise through the file stream; a destructor must not let that escape.
        Flush();
    } catch (const std::exception&) {
        // A destructor cannot report; callers that must know call Flush themselves.
    }
}

void TObjectStream::Flush()
{
    // The buffered bytes must reach the memory copy before the copy goes to the file.
    if (FWriting)
        FlushWriteBuffer();
    // Only what was written goes to the file: a stream that only read leaves it as it was.
    if (FMemoryForWriting && FFile && FWritten) {
        // The whole image replaces the file, and SetSize then cuts off anything the file held
        // beyond it.
        FFile->SetPosition(0);
        WriteInChunks(*FFile, FMemory->Memory(), FMemory->GetSize());
        FFile->SetSize(FMemory->GetSize());
    }
}

// --- buffering ---

void TObjectStream::FlushWriteBuffer()
{
    if (FBufferLength == 0)
        return;
    FStream->WriteBuffer(FBuffer.get(), static_cast<Integer>(FBufferLength));
    // The flushed bytes are now in the backing stream, so the buffer's start moves past them.
    FBufferStart += static_cast<Int64>(FBufferLength);
    FBufferPos = FBufferLength = 0;
}

void TObjectStream::StartReading()
{
    if (!FWriting)
        return;
    // Pending writes must reach the backing stream before the buffer is reused for reading.
    FlushWriteBuffer();
    FWriting = false;
}

void TObjectStream::StartWriting()
{
    if (FWriting)
        return;
    // LogicalPosition is taken before the buffer is dropped, since it depends on the buffer's
    // fields.
    const Int64 position = LogicalPosition();
    // The file stands after the read buffer's bytes; bring it back to where reading stopped.
    if (FBufferLength != 0)
        FStream->Seek(position, soFromBeginning);
    FBufferStart = position;
    FBufferPos = FBufferLength = 0;
    FWriting = true;
}

void TObjectStream::FillBuffer()
{
    // Unlike StartWriting, this moves past the whole buffer, so it is only correct once every
    // buffered byte has been consumed. A short read leaves FBufferLength below capacity, and 0 at
    // the end.
    FBufferStart += static_cast<Int64>(FBufferLength);
    FBufferPos = 0;
    FBufferLength = 0;
    FBufferLength = static_cast<std::size_t>(FStream->Read(FBuffer.get(), static_cast<Integer>(BufferCapacity)));
}

void TObjectStream::ReadPastEnd(Integer wanted)
{
    throw EObjectStream(osReadPastEnd, { wanted, BytesLeft() });
}

// There are three paths: the bytes are all buffered; the rest is at least a buffer's worth and is
// read straight into the target; or the buffer is refilled once. Example: with 10 bytes buffered
// and 30 wanted, 10 are copied, and if 20 is below BufferCapacity the refilled buffer supplies the
// other 20.
void TObjectStream::Read(void* buffer, Integer count)
{
    if (count <= 0)
        return;
    StartReading();
    const auto wanted = static_cast<std::size_t>(count);
    auto* out = static_cast<Byte*>(buffer);
    std::size_t available = FBufferLength - FBufferPos;
    if (wanted <= available) {
        std::memcpy(out, FBuffer.get() + FBufferPos, wanted);
        FBufferPos += wanted;
        return;
    }
    // Checked before anything is consumed, so a read that cannot be satisfied raises osReadPastEnd
    // with the buffer still in place.
    if (count > BytesLeft())
        ReadPastEnd(count);

    std::memcpy(out, FBuffer.get() + FBufferPos, available);
    FBufferPos = FBufferLength;
    out += available;
    std::size_t rest = wanted - available;
    if (rest >= BufferCapacity) {
        // The consumed buffer is given up so that FBufferStart follows the direct read.
        FBufferStart += static_cast<Int64>(FBufferLength);
        FBufferPos = FBufferLength = 0;
        const Integer got = FStream->Read(out, static_cast<Integer>(rest));
        FBufferStart += got;
        if (static_cast<std::size_t>(got) < rest)
            ReadPastEnd(count);
        return;
    }
    FillBuffer();
    if (FBufferLength < rest)
        ReadPastEnd(count);
    std::memcpy(out, FBuffer.get(), rest);
    FBufferPos = rest;
}

void TObjectStream::Write(const void* buffer, Integer count)
{
    if (count <= 0)
        return;
    // Marks the stream as written, which is what lets Flush copy the memory image to the file.
    FWritten = true;
    StartWriting();
    const auto size = static_cast<std::size_t>(count);
    // A write that does not fit flushes first; one at least as large as the buffer then bypasses
    // it entirely.
    if (size > BufferCapacity - FBufferLength) {
        FlushWriteBuffer();
        if (size >= BufferCapacity) {
            FStream->WriteBuffer(buffer, count);
            FBufferStart += count;
            // FSize tracks the furthest byte written, so BytesLeft stays true after writing past
            // the old end.
            FSize = std::max(FSize, FBufferStart);
            return;
        }
    }
    std::memcpy(FBuffer.get() + FBufferLength, buffer, size);
    CommitWritten(size);
}

// --- primitives ---

void TObjectStream::ReadBoolean(bool& value)
{
    Byte stored = 0;
    ReadValue(stored);
    // Any nonzero byte reads as true.
    value = stored != 0;
}

bool TObjectStream::ReadBool()
{
    bool value = false;
    ReadBoolean(value);
    return value;
}

bool TObjectStream::ReadFlag() { return ReadBool(); }

void TObjectStream::ReadString(String& value)
{
    Word length = 0;
    ReadValue(length);
    // Fast path when all the text's bytes are buffered; each byte decodes to one character, so the
    // text is sized once to the count.
    if (BufferedToRead() >= length) {
        // Decoded straight from the buffer into the text, sized once.
        value.resize(length);
        Win1250DecodeInto(reinterpret_cast<const char*>(FBuffer.get() + FBufferPos), length, value.data());
        FBufferPos += length;
        return;
    }
    // Refuses a count the stream cannot hold before allocating the byte string.
    CheckCount(length, 1);
    std::string bytes(length, '\0');
    Read(bytes.data(), length);
    value.resize(length);
    Win1250DecodeInto(bytes.data(), length, value.data());
}

void TObjectStream::ReadNullSmallInt(Integer& value)
{
    SmallInt stored = 0;
    ReadValue(stored);
    value = stored == NullSmallInt ? NoIntValue : stored;
}

void TObjectStream::WriteString(StringView value)
{
    // Encoded straight into the buffer behind its count; a text never grows in encoding.
    if (value.size() <= std::numeric_limits<Word>::max() && RoomToWrite() >= value.size() + sizeof(Word)) {
        Byte* out = FBuffer.get() + FBufferLength;
        const auto length = static_cast<Word>(Win1250EncodeInto(value.data(), value.size(), reinterpret_cast<char*>(out + sizeof(Word))));
        std::memcpy(out, &length, sizeof length);
        CommitWritten(sizeof(Word) + length);
        return;
    }
    const std::string bytes = StringToWin1250(value);
    // More than 65535 encoded bytes cannot be stored behind a Word count.
    if (bytes.size() > std::numeric_limits<Word>::max())
        RaiseRangeCheckError();
    WriteValue(static_cast<Word>(bytes.size()));
    Write(bytes.data(), static_cast<Integer>(bytes.size()));
}

void TObjectStream::WriteNullSmallInt(Integer value)
{
    // Values far outside the 16-bit range count as no value, as stored files expect.
    if (value == NoIntValue || value > 65535 || value < -65536) {
        WriteValue(NullSmallInt);
        return;
    }
    if (value > std::numeric_limits<SmallInt>::max() || value < std::numeric_limits<SmallInt>::min())
        RaiseRangeCheckError();
    WriteValue(static_cast<SmallInt>(value));
}

// --- position ---

Integer TObjectStream::GetPosition()
{
    const Int64 position = LogicalPosition();
    // Positions beyond the Integer range cannot be reported and raise a range-check error instead.
    if (position > std::numeric_limits<Integer>::max())
        RaiseRangeCheckError();
    return static_cast<Integer>(position);
}

void TObjectStream::SetPosition(Integer position)
{
    if (FWriting)
        FlushWriteBuffer();
    // Only while reading: a target inside the buffered bytes, the end included, just moves
    // FBufferPos and keeps the buffer.
    if (!FWriting && position >= FBufferStart && position <= FBufferStart + static_cast<Int64>(FBufferLength)) {
        FBufferPos = static_cast<std::size_t>(position - FBufferStart);
        return;
    }
    // Anything else seeks the backing stream and drops the buffer.
    FStream->Seek(position, soFromBeginning);
    FBufferStart = position;
    FBufferPos = FBufferLength = 0;
}

Int64 TObjectStream::GetSize() { return FSize; }

// Clamped at 0, so a position past FSize reports no bytes left rather than a negative count.
Int64 TObjectStream::BytesLeft() { return std::max<Int64>(0, FSize - LogicalPosition()); }

void TObjectStream::CheckCount(Int64 count, Int64 bytesEach)
{
    const Int64 left = BytesLeft();
    // Dividing avoids the overflow of count * bytesEach. Example: with 10 bytes left and 4 bytes
    // each, a count of 3 fails because 3 > 10 / 4 = 2. A bytesEach of 0 refuses only negative
    // counts.
    if (count < 0 || (bytesEach > 0 && count > left / bytesEach))
        throw EObjectStream(osCountExceedsData, { left, count });
}

Integer TObjectStream::SlotsToReserve(Integer count)
{
    constexpr Int64 MinObjectBytes = 4;
    // The budget is shared by every reservation on this stream: one slot per 4 bytes of the whole
    // stream. Example: a 100-byte stream grants 25 to a first request for 30, and 0 to any request
    // after it.
    const Int64 budget = std::max<Int64>(0, FSize / MinObjectBytes - FSlotsReserved);
    const Int64 granted = std::clamp<Int64>(count, 0, budget);
    FSlotsReserved += granted;
    return static_cast<Integer>(granted);
}

// --- objects ---

const TStreamRec& TObjectStream::RegisteredRecord(const TStreamableObject& obj, LongWord code)
{
    const TStreamRec* entry = FindStreamRec(code);
    if (!entry)
        throw EObjectStream(osWriteUnregistered, { obj.GetClassName() });
    return *entry;
}

std::unique_ptr<TStreamableObject> TObjectStream::LoadObject(
    const TStreamRec& entry, void (TStreamableObject::*load)(TObjectStream&))
{
    // The registered class must be able to create an empty instance. The unique_ptr frees the
    // object if its load throws, and the nesting level covers the whole load.
    if (!entry.ClassRef || !entry.ClassRef->CreateEmpty)
        throw EObjectStream(osReadInvalidClass, { entry.ClassRef ? entry.ClassRef->ClassName() : String(u"nil") });
    TNestingLevel level(FNesting);
    std::unique_ptr<TStreamableObject> obj(entry.ClassRef->CreateEmpty());
    (obj.get()->*load)(*this);
    return obj;
}

const TStreamRec& TObjectStream::RecordOfCode(LongWord code)
{
    const TStreamRec* entry = FindStreamRec(code);
    if (!entry)
        throw EObjectStream(osReadUnregistered, { code });
    return *entry;
}

void TObjectStream::Put(TStreamableObject* obj)
{
    if (!obj) {
        WriteLongWord(NoObjectCode);
        return;
    }
    // The code written is the registered record's code, not necessarily the object's own.
    const TStreamRec& entry = RegisteredRecord(*obj, static_cast<LongWord>(obj->GetRegCode()));
    TNestingLevel level(FNesting);
    WriteLongWord(entry.Code);
    obj->StoreReadBackAs(*this, TStreamableObject::TBodyForm::Standard, ReadBackClass(entry.ClassRef, *obj));
}

std::unique_ptr<TStreamableObject> TObjectStream::Get()
{
    LongWord code = 0;
    ReadLongWord(code);
    // The stored code is remapped before it is compared with NoObjectCode, so the null test sees
    // the renumbered code.
    code = Remap(code, kCurrentRemaps);
    if (code == NoObjectCode)
        return nullptr;
    return LoadObject(RecordOfCode(code), &TStreamableObject::Load);
}

std::unique_ptr<TStreamableObject> TObjectStream::GetLegacy()
{
    LongWord code = 0;
    ReadLongWord(code);
    // Uses the legacy table; unlike Get, this has no check for a stored null object.
    return LoadObject(RecordOfCode(Remap(code, kLegacyRemaps)), &TStreamableObject::LoadLegacy);
}

std::unique_ptr<TStreamableObject> TObjectStream::GetVariant()
{
    LongWord code = 0;
    ReadLongWord(code);
    // Variant records are looked up without any remapping.
    return LoadObject(RecordOfCode(code), &TStreamableObject::LoadVariant);
}

void TObjectStream::PutShort(TStreamableObject* obj)
{
    if (!obj)
        throw EObjectStream(osWriteInvalidClass, { u"nil" });
    const TStreamRec& entry = RegisteredRecord(*obj, static_cast<LongWord>(obj->GetRegCode()));
    // The short id must fit a nonnegative SmallInt, since GetShort refuses negative ids.
    if (entry.ShortId < 0 || entry.ShortId > std::numeric_limits<SmallInt>::max())
        RaiseRangeCheckError();
    TNestingLevel level(FNesting);
    WriteSmallInt(static_cast<SmallInt>(entry.ShortId));
    // Read back as the first class registered with that short id.
    Integer index = 0;
    // The body is stored as the reader will rebuild it: the first class registered with that short
    // id, falling back to the object's own record.
    const TStreamableClass* readBackAs = StreamRegistry && StreamRegistry->FindShortId(entry.ShortId, index)
        ? StreamRegistry->At(index).ClassRef
        : entry.ClassRef;
    obj->StoreReadBackAs(*this, TStreamableObject::TBodyForm::Short, ReadBackClass(readBackAs, *obj));
}

std::unique_ptr<TStreamableObject> TObjectStream::GetShort()
{
    SmallInt shortId = 0;
    ReadSmallInt(shortId);
    if (shortId < 0)
        RaiseRangeCheckError();
    Integer index = 0;
    if (!StreamRegistry || !StreamRegistry->FindShortId(shortId, index))
        throw EObjectStream(osReadUnregistered, { shortId });
    return LoadObject(StreamRegistry->At(index), &TStreamableObject::LoadShort);
}

void TObjectStream::PutFlagged(TStreamableObject* obj)
{
    if (!obj)
        throw EObjectStream(osWriteInvalidClass, { u"nil" });
    // The record is looked up by the class's RegCode rather than the object's GetRegCode, and the
    // object's code offset is added to the stored code.
    const TStreamRec& entry = RegisteredRecord(*obj, static_cast<LongWord>(obj->StreamableType().RegCode()));
    TNestingLevel level(FNesting);
    WriteLongWord(obj->GetCodeOffset() + entry.Code);
    obj->StoreFlagged(*this);
}

// --- header texts ---

String TObjectStream::GetLanguageText() const { return ProgramIdentity.LanguageCode15[0]; }
// The number is the file-level HeaderNumber, so every stream reports the same one.
Integer TObjectStream::GetHeaderNumber() const { return HeaderNumber; }
String TObjectStream::GetProgramText() const { return ProgramIdentity.ProgramCode15; }
