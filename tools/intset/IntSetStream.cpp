/*
 * Reads and writes a TIntSet in the stored layouts below, either as the bare data of a stream
 * (ReadData, WriteData) or as a form binary value led by a type byte and an Int32 size
 * (ReadBinaryValue, WriteBinaryValue). Reading checks each length against the bytes left before it
 * allocates or reads. It loads into a fresh TIntSet and takes that set's contents only after
 * loading ends, so a Damaged throw leaves the target set unchanged. Chunks move in blocks of up to
 * ChunksPerBlock records, each an Int32 base and a 32-byte bitmap.
 */
#include "tools/intset/IntSet.h"

#include "platform/classes/Streams.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>
#include <bit>
#include <cstring>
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
// 37 bytes: the bitmap, the flag byte and the Int32 count.
constexpr Integer LongFormHeadSize = TByteSetBitmap::ByteCount + 1 + 4;
constexpr Integer StoredChunkSize = 4 + TByteSetBitmap::ByteCount;
constexpr Integer NoChunksSize = NoIntValue;
// Chunks go through the stream this many at a time: one call per block, not per field.
constexpr Integer ChunksPerBlock = 1024;

[[noreturn]] void Damaged(const String& detail) { throw EReadError(u"Damaged integer set data: " + detail); }

Int64 BytesLeft(TStream& stream) { return stream.GetSize() - stream.GetPosition(); }

// Reads Count bytes, refusing what the stream does not hold before touching it.
void ReadExactly(TStream& stream, Byte* buffer, Integer count)
{
    // Checked before ReadBuffer, so a short stream is reported with how much was needed and how
    // much was left.
    if (BytesLeft(stream) < count)
        Damaged(IntToStr(count) + u" bytes needed, " + IntToStr(BytesLeft(stream)) + u" left");
    stream.ReadBuffer(buffer, count);
}

Integer LoadInt32(const Byte* bytes)
{
    Cardinal value = 0;
    // The stored order is little-endian whatever the host; memcpy also avoids reading an unaligned
    // Int32.
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&value, bytes, 4);
    else
        value = Cardinal { bytes[0] } | Cardinal { bytes[1] } << 8 | Cardinal { bytes[2] } << 16 |
            Cardinal { bytes[3] } << 24;
    return static_cast<Integer>(value);
}

Byte* StoreInt32(Byte* bytes, Integer value)
{
    const auto bits = static_cast<Cardinal>(value);
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(bytes, &bits, 4);
    else
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<Byte>(bits >> (8 * i));
    return bytes + 4;
}

Byte* StoreBitmap(Byte* bytes, const TByteSetBitmap& bitmap)
{
    bitmap.ToBytes(bytes);
    return bytes + TByteSetBitmap::ByteCount;
}

Integer ReadInt32(TStream& stream)
{
    Byte bytes[4];
    ReadExactly(stream, bytes, 4);
    return LoadInt32(bytes);
}

TByteSetBitmap ReadBitmap(TStream& stream)
{
    Byte bytes[TByteSetBitmap::ByteCount];
    ReadExactly(stream, bytes, TByteSetBitmap::ByteCount);
    return TByteSetBitmap::FromBytes(bytes);
}

Integer ChunkCount(const TIntSet& set) { return set.GetChunks() ? set.GetChunks()->GetCount() : 0; }

// The short layout has no flag byte, so a set with the no-value flag needs the long one even
// without chunks.
bool IsShortForm(const TIntSet& set) { return ChunkCount(set) == 0 && !set.GetHasNoValue(); }

Integer StoredDataSize(const TIntSet& set)
{
    // With three chunks: 37 + 3 * 36 = 145 bytes.
    return IsShortForm(set) ? ShortFormSize : LongFormHeadSize + ChunkCount(set) * StoredChunkSize;
}

// The data of Set in its stored layout: short while there are no chunks and no marker.
void WriteStoredData(TStream& stream, const TIntSet& set)
{
    Byte head[LongFormHeadSize];
    Byte* end = StoreBitmap(head, set.GetBitmap());
    if (IsShortForm(set)) {
        stream.WriteBuffer(head, ShortFormSize);
        return;
    }
    const TByteSetsCollection* chunks = set.GetChunks();
    *end++ = set.GetHasNoValue() ? 1 : 0;
    StoreInt32(end, ChunkCount(set));
    stream.WriteBuffer(head, LongFormHeadSize);
    // A flagged set without a chunk collection ends after the head, with its count written as 0.
    if (!chunks)
        return;
    // Sized for min(count, 1024) records and reused by every run; 5000 chunks use a block of 36864
    // bytes, not 180000.
    std::vector<Byte> block(static_cast<std::size_t>(std::min(chunks->GetCount(), ChunksPerBlock) * StoredChunkSize));
    chunks->ForEachChunkRun(ChunksPerBlock, [&](const Integer* bases, const TByteSetBitmap* bitmaps, std::size_t count) {
        Byte* next = block.data();
        for (std::size_t i = 0; i < count; ++i)
            next = StoreBitmap(StoreInt32(next, bases[i]), bitmaps[i]);
        stream.WriteBuffer(block.data(), static_cast<Integer>(next - block.data()));
    });
}

} // namespace

void TIntSet::LoadStoredChunks(TStream& stream, Int64 count)
{
    TByteSetsCollection& chunks = EnsureChunks();
    chunks.Reserve(static_cast<std::size_t>(count));
    const auto blockLength = static_cast<std::size_t>(std::min<Int64>(count, ChunksPerBlock));
    std::vector<Byte> block(blockLength * StoredChunkSize);
    std::vector<Integer> bases(blockLength);
    std::vector<TByteSetBitmap> bitmaps(blockLength);
    for (Int64 done = 0; done < count;) {
        const auto inBlock = static_cast<std::size_t>(std::min<Int64>(count - done, ChunksPerBlock));
        // No ReadExactly here: LoadStored has already checked that all Count records are in the
        // stream.
        stream.ReadBuffer(block.data(), static_cast<Integer>(inBlock * StoredChunkSize));
        const Byte* record = block.data();
        for (std::size_t i = 0; i < inBlock; ++i, record += StoredChunkSize) {
            bases[i] = LoadInt32(record);
            bitmaps[i] = TByteSetBitmap::FromBytes(record + 4);
        }
        chunks.UniteRun(bases.data(), bitmaps.data(), inBlock);
        done += static_cast<Int64>(inBlock);
    }
}

Int64 TIntSet::LoadStored(TStream& stream, Integer size)
{
    const Int64 start = stream.GetPosition();
    FBitmap = ReadBitmap(stream);
    // Any size from 1 to 32 reads the full 32-byte bitmap and nothing more.
    if (size >= 1 && size <= ShortFormSize)
        return stream.GetPosition() - start;

    Byte flag = 0;
    ReadExactly(stream, &flag, 1);
    FHasNoValue = flag != 0;
    Int64 count = 0;
    if (size > ShortFormSize) {
        count = ReadInt32(stream);
        // Count is Int64, so Count * 36 cannot overflow; size 145 admits 3 chunks, while 4 would
        // need 181.
        if (count > 0 && LongFormHeadSize + count * StoredChunkSize > size)
            Damaged(IntToStr(count) + u" chunks do not fit in size " + IntToStr(size));
    } else if (size != NoChunksSize) {
        // In the older layout, size -3 means 3 chunks and size 0 means none; negating in Int64
        // keeps the most negative Integer from overflowing.
        count = -Int64 { size };
    }
    // Checked before anything is allocated for them; the chunks are then read without
    // asking again.
    if (count > 0 && count * StoredChunkSize > BytesLeft(stream))
        Damaged(IntToStr(count) + u" chunks stored, " + IntToStr(BytesLeft(stream)) + u" bytes left");
    if (count > 0)
        LoadStoredChunks(stream, count);
    return stream.GetPosition() - start;
}

void TIntSet::ReadData(TStream& data)
{
    // Everything left in the stream is the data; an empty remainder fails at the bitmap read.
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
    // Sizes of 0 or below belong to the older layout, whose length comes from its chunk count and
    // is checked in LoadStored.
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

void TIntSet::WriteData(TStream& data) const { WriteStoredData(data, *this); }

void TIntSet::WriteBinaryValue(TStream& form) const
{
    Byte head[5] { BinaryValueType };
    // StoredDataSize counts the same bytes that WriteStoredData writes, so a reader's seek to
    // start + size lands on the next value.
    StoreInt32(head + 1, StoredDataSize(*this));
    form.WriteBuffer(head, sizeof head);
    WriteStoredData(form, *this);
}
