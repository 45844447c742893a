#include "tools/intset/IntSet.h"

#include "platform/classes/Streams.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <limits>
#include <vector>

// Stored layouts (little-endian), after the binary value's Int32 size:
//   short  size 1..32: the 32-byte bitmap of 0..255 (only 32 is written)
//   long   size > 32: bitmap, flag byte, Int32 Count, Count times (Int32 base, 32-byte bitmap);
//          size = 37 + 36 * Count
//   older  size <= 0: bitmap, flag byte, -size chunks; 0x80000001 means no chunks

namespace {

constexpr Byte BinaryValueType = 10;
constexpr Integer ShortFormSize = TByteSetBitmap::ByteCount;
constexpr Integer LongFormHeadSize = TByteSetBitmap::ByteCount + 1 + 4;
constexpr Integer StoredChunkSize = 4 + TByteSetBitmap::ByteCount;
constexpr Integer NoChunksSize = NoIntValue;

[[noreturn]] void Damaged(const String& detail) { throw EReadError(u"Damaged integer set data: " + detail); }

Int64 BytesLeft(TStream& stream) { return stream.GetSize() - stream.GetPosition(); }

// Reads Count bytes, refusing what the stream does not hold before touching it.
void ReadExactly(TStream& stream, Byte* buffer, Integer count)
{
    if (BytesLeft(stream) < count)
        Damaged(IntToStr(count) + u" bytes needed, " + IntToStr(BytesLeft(stream)) + u" left");
    stream.ReadBuffer(buffer, count);
}

Integer ReadInt32(TStream& stream)
{
    Byte bytes[4];
    ReadExactly(stream, bytes, 4);
    const Cardinal value = Cardinal { bytes[0] } | Cardinal { bytes[1] } << 8 | Cardinal { bytes[2] } << 16 |
        Cardinal { bytes[3] } << 24;
    return static_cast<Integer>(value);
}

TByteSetBitmap ReadBitmap(TStream& stream)
{
    Byte bytes[TByteSetBitmap::ByteCount];
    ReadExactly(stream, bytes, TByteSetBitmap::ByteCount);
    return TByteSetBitmap::FromBytes(bytes);
}

void AppendInt32(std::vector<Byte>& out, Integer value)
{
    const auto bits = static_cast<Cardinal>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<Byte>(bits >> shift));
}

void AppendBitmap(std::vector<Byte>& out, const TByteSetBitmap& bitmap)
{
    Byte bytes[TByteSetBitmap::ByteCount];
    bitmap.ToBytes(bytes);
    out.insert(out.end(), std::begin(bytes), std::end(bytes));
}

// The data of Set in its stored layout: short while there are no chunks and no marker.
void AppendStoredData(std::vector<Byte>& out, const TIntSet& set)
{
    AppendBitmap(out, set.GetBitmap());
    const TByteSetsCollection* chunks = set.GetChunks();
    const Integer count = chunks ? chunks->GetCount() : 0;
    if (count == 0 && !set.GetHasNoValue())
        return;
    out.push_back(set.GetHasNoValue() ? 1 : 0);
    AppendInt32(out, count);
    out.reserve(out.size() + static_cast<std::size_t>(count) * StoredChunkSize);
    for (Integer i = 0; i < count; ++i) {
        const TByteSetChunkView chunk = chunks->Chunk(i);
        AppendInt32(out, chunk.Base);
        AppendBitmap(out, chunk.Bitmap);
    }
}

void WriteBytes(TStream& stream, const std::vector<Byte>& bytes)
{
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
}

} // namespace

void TIntSet::AddStoredChunk(Integer base, const TByteSetBitmap& bitmap) { EnsureChunks().Unite(base, bitmap); }

Int64 TIntSet::LoadStored(TStream& stream, Integer size)
{
    const Int64 start = stream.GetPosition();
    FBitmap = ReadBitmap(stream);
    if (size >= 1 && size <= ShortFormSize)
        return stream.GetPosition() - start;

    Byte flag = 0;
    ReadExactly(stream, &flag, 1);
    FHasNoValue = flag != 0;
    Int64 count = 0;
    if (size > ShortFormSize) {
        count = ReadInt32(stream);
        if (count > 0 && LongFormHeadSize + count * StoredChunkSize > size)
            Damaged(IntToStr(count) + u" chunks do not fit in size " + IntToStr(size));
    } else if (size != NoChunksSize) {
        count = -Int64 { size };
    }
    // Checked before anything is allocated for them.
    if (count > 0 && count * StoredChunkSize > BytesLeft(stream))
        Damaged(IntToStr(count) + u" chunks stored, " + IntToStr(BytesLeft(stream)) + u" bytes left");
    for (Int64 i = 0; i < count; ++i) {
        const Integer base = ReadInt32(stream);
        AddStoredChunk(base, ReadBitmap(stream));
    }
    return stream.GetPosition() - start;
}

void TIntSet::ReadData(TStream& data)
{
    const Int64 size = BytesLeft(data);
    if (size > std::numeric_limits<Integer>::max())
        Damaged(u"size " + IntToStr(size));
    TIntSet stored;
    stored.LoadStored(data, static_cast<Integer>(size));
    TakeContentsOf(stored);
}

void TIntSet::ReadBinaryValue(TStream& form)
{
    Byte valueType = 0;
    ReadExactly(form, &valueType, 1);
    if (valueType != BinaryValueType)
        Damaged(u"value type " + IntToStr(valueType) + u" instead of " + IntToStr(BinaryValueType));
    const Integer size = ReadInt32(form);
    if (size > 0 && size > BytesLeft(form))
        Damaged(u"size " + IntToStr(size) + u", " + IntToStr(BytesLeft(form)) + u" bytes left");
    const Int64 start = form.GetPosition();
    TIntSet stored;
    const Int64 used = stored.LoadStored(form, size);
    // A long form may hold more than its chunks; the next value starts after it.
    if (size > used)
        form.SetPosition(start + size);
    TakeContentsOf(stored);
}

void TIntSet::WriteData(TStream& data) const
{
    std::vector<Byte> bytes;
    AppendStoredData(bytes, *this);
    WriteBytes(data, bytes);
}

void TIntSet::WriteBinaryValue(TStream& form) const
{
    std::vector<Byte> data;
    AppendStoredData(data, *this);
    std::vector<Byte> bytes { BinaryValueType };
    AppendInt32(bytes, static_cast<Integer>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    WriteBytes(form, bytes);
}
