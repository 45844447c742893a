/*
 * Pins the byte layout of TIntSet's two serialisations and checks how they are read back.
 * WriteBinaryValue writes a value type 0x0A and a four-byte size before the data, and WriteData
 * writes the data alone. The data is a 32-byte inline bitmap for 0..255; the long form adds a
 * HasNoValue byte, a chunk Count and, for each chunk, a four-byte base and a 32-byte bitmap, in
 * ascending order of base. Reading also takes layouts with a size of zero or below, merges
 * duplicate bases and sorts chunks stored out of order. On damaged input it throws EReadError and
 * leaves the set unchanged. The helpers build expected bytes and load streams for these checks.
 */
#include "tools/intset/IntSet.h"

#include "IntSetTestSupport.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;


// "0A 20 00 00 00 ..." as bytes; blanks and line breaks are ignored.
TBytes Hex(const std::string& text)
{
    // Keeps only the hex digits and reads them in pairs, so "0A 20" gives 0x0A, 0x20; a final
    // unpaired digit is dropped.
    TBytes bytes;
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<Byte>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

TBytes LittleEndian(Integer value)
{
    // Casting to Cardinal first makes the shifts act on the bit pattern: -1 gives FF FF FF FF and
    // 37 gives 25 00 00 00.
    const auto bits = static_cast<Cardinal>(value);
    return { static_cast<Byte>(bits), static_cast<Byte>(bits >> 8), static_cast<Byte>(bits >> 16),
        static_cast<Byte>(bits >> 24) };
}

TBytes Concat(std::initializer_list<TBytes> parts)
{
    TBytes all;
    for (const TBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// 32 bytes hold 256 bits: the empty bitmap of the inline part or of one chunk.
const TBytes ZeroBitmap = TBytes(32, 0);

void Fill(TMemoryStream& stream, const TBytes& bytes)
{
    // An empty byte list writes nothing. The rewind below always runs, so reading starts at the
    // first byte.
    if (!bytes.empty())
        stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
}

TBytes WrittenValue(const TIntSet& set)
{
    TMemoryStream stream;
    set.WriteBinaryValue(stream);
    return BytesOf(stream);
}

TBytes WrittenData(const TIntSet& set)
{
    TMemoryStream stream;
    set.WriteData(stream);
    return BytesOf(stream);
}

// Reports which of the given candidates are members, so cases can compare sets as std::set.
std::set<Integer> Members(const TIntSet& set, std::initializer_list<Integer> candidates)
{
    std::set<Integer> found;
    for (Integer value : candidates)
        if (set.Contains(value))
            found.insert(value);
    return found;
}

TIntSet& Including(TIntSet& set, std::initializer_list<Integer> values)
{
    for (Integer value : values)
        set.Include(value);
    return set;
}

// --- the written layouts, byte by byte

TEST(IntSetStreamTest, ShortFormHoldsOnlyTheInlineBitmap)
{
    // All three members lie in 0..255, so only the 32-byte inline bitmap is written and the size
    // is 32.
    TIntSet set;
    Including(set, { 0, 9, 255 });
    const TBytes expected = Hex("0A"          // binary value
                                "20 00 00 00" // size 32
                                "01 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00" // bits 0 and 9
                                "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80"); // bit 255
    EXPECT_EQ(WrittenValue(set), expected);
    // The property data is the binary value without its type byte and four size bytes.
    EXPECT_EQ(WrittenData(set), TBytes(expected.begin() + 5, expected.end()));
}

TEST(IntSetStreamTest, NoValueMarkerNeedsTheLongForm)
{
    // NoIntValue has no bit in the inline bitmap, so it forces the long form: 32 + 1 + 4 = 37
    // bytes.
    TIntSet set;
    Including(set, { 3, NoIntValue });
    const TBytes expected = Hex("0A"
                                "25 00 00 00" // size 37
                                "08 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00" // bit 3
                                "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                "01"           // HasNoValue
                                "00 00 00 00"); // Count 0
    EXPECT_EQ(WrittenValue(set), expected);
}

TEST(IntSetStreamTest, EmptyChunkIsWrittenLikeTheOthers)
{
    TIntSet set;
    // Including and then excluding 1000 leaves an empty chunk at base 1000/256 = 3, which is still
    // written: 37 + 36 = 73 bytes.
    set.Include(1000);
    set.Exclude(1000);
    const TBytes expected = Concat({ Hex("0A 49 00 00 00"), // size 73
        ZeroBitmap, Hex("00"),                               // HasNoValue
        Hex("01 00 00 00"),                                  // Count 1
        Hex("03 00 00 00"), ZeroBitmap });                   // base 3, empty
    EXPECT_EQ(WrittenValue(set), expected);

    TIntSet emptied;
    // Excluding 300 in the same way leaves only the short form, with no chunk.
    emptied.Include(300);
    emptied.Exclude(300);
    EXPECT_EQ(WrittenValue(emptied), Concat({ Hex("0A 20 00 00 00"), ZeroBitmap }));
}

TEST(IntSetStreamTest, ChunksGoInAscendingBase)
{
    TIntSet set;
    // -300/256 truncates to base -1 with index 44, which is byte 5, bit 4 (0x10). 600 is base 2,
    // index 88, which is byte 11, bit 0.
    Including(set, { 600, -300 });
    const TBytes expected = Concat({ Hex("0A 6D 00 00 00"), // size 37 + 2 * 36
        ZeroBitmap, Hex("00"), Hex("02 00 00 00"),
        Hex("FF FF FF FF"                                      // base -1: -300 at index 44
            "00 00 00 00 00 10 00 00 00 00 00 00 00 00 00 00"
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
        Hex("02 00 00 00"                                      // base 2: 600 at index 88
            "00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00"
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00") });
    EXPECT_EQ(WrittenValue(set), expected);
}

// A sparse set: members far apart, put in out of order, more chunks than go through the
// stream at once, a few chunks with more bits, in one word or several. The expected bytes
// follow the layout: base v div 256, index |v mod 256|, chunks ascending.
TEST(IntSetStreamTest, SparseSetWritesOneChunkPerMember)
{
    std::vector<Integer> values;
    for (Integer i = 0; i < 2500; ++i)
        values.push_back((i * 7919 % 2500 - 1200) * 65537);
    // 256005 and 256069 share a chunk and the place of their bit in its words.
    for (Integer extra : { 3, 200, 70000, 70063, 70064, 70255, -70001, -70255, 256005, 256069 })
        values.push_back(extra);
    TIntSet set;
    for (Integer value : values)
        set.Include(value);

    std::map<Integer, TBytes> chunks; // base -> 32 bitmap bytes
    TBytes inlineBits(32, 0);
    for (Integer value : values) {
        // Only 0..255 goes to the inline bitmap; every other value, negatives included, goes to a
        // chunk.
        if (value >= 0 && value <= 255) {
            inlineBits[static_cast<std::size_t>(value / 8)] |= static_cast<Byte>(1 << (value % 8));
            continue;
        }
        // Division truncates toward zero: -70001 gives base -273 and index |-70001 mod 256| = 113.
        const Integer index = std::abs(value % 256);
        // std::map keeps the bases ascending, in the order the writer uses, and try_emplace
        // creates each chunk only once.
        auto [slot, created] = chunks.try_emplace(value / 256, TBytes(32, 0));
        slot->second[static_cast<std::size_t>(index / 8)] |= static_cast<Byte>(1 << (index % 8));
    }
    TBytes expected = Concat({ Hex("0A"), LittleEndian(37 + 36 * static_cast<Integer>(chunks.size())), inlineBits,
        Hex("00"), LittleEndian(static_cast<Integer>(chunks.size())) });
    for (const auto& [base, bits] : chunks) {
        const TBytes stored = LittleEndian(base);
        expected.insert(expected.end(), stored.begin(), stored.end());
        expected.insert(expected.end(), bits.begin(), bits.end());
    }
    EXPECT_EQ(WrittenValue(set), expected);

    std::vector<Integer> visited;
    // ForEach must visit every member once, in ascending order, so the sorted input is the
    // expected list.
    set.ForEach([&visited](Integer value) { visited.push_back(value); });
    std::sort(values.begin(), values.end());
    EXPECT_EQ(visited, values);
}

// --- reading the stored layouts

struct TReadCase {
    const char* Name;
    TBytes Value; // from the value type on
    std::set<Integer> Expected;
    // Number of chunks the read set is expected to hold; 0 also covers a set with no chunk
    // collection.
    Integer Chunks;
};

TEST(IntSetStreamTest, ReadsEveryLayout)
{
    // The older layouts store a size of zero or below and no Count field. In the duplicate-bases
    // case, two records for base 3 with bits 0 and 1 merge into one chunk holding 768 and 769.
    const TReadCase cases[] = {
        { "short", Concat({ Hex("0A 20 00 00 00 01 02"), TBytes(29, 0), Hex("80") }), { 0, 9, 255 }, 0 },
        { "long without chunks", Concat({ Hex("0A 25 00 00 00 08"), TBytes(31, 0), Hex("01 00 00 00 00") }),
            { 3, NoIntValue }, 0 },
        { "long, two chunks",
            Concat({ Hex("0A 6D 00 00 00"), ZeroBitmap, Hex("00 02 00 00 00"), Hex("FF FF FF FF 00 00 00 00 00 10"),
                TBytes(26, 0), Hex("02 00 00 00"), TBytes(11, 0), Hex("01"), TBytes(20, 0) }),
            { -300, 600 }, 2 },
        { "older, size -2",
            Concat({ Hex("0A FE FF FF FF 02"), TBytes(31, 0), Hex("01"),        // bit 1, HasNoValue
                Hex("01 00 00 00 01"), TBytes(31, 0),                          // base 1: 256
                Hex("FF FF FF FF 01"), TBytes(31, 0) }),                       // base -1: -256
            { 1, NoIntValue, 256, -256 }, 2 },
        { "older without chunks", Concat({ Hex("0A 01 00 00 80 04"), TBytes(31, 0), Hex("00") }), { 2 }, 0 },
        { "older, size 0", Concat({ Hex("0A 00 00 00 00"), ZeroBitmap, Hex("01") }), { NoIntValue }, 0 },
        { "duplicate bases merge",
            Concat({ Hex("0A 6D 00 00 00"), ZeroBitmap, Hex("00 02 00 00 00"), Hex("03 00 00 00 01"), TBytes(31, 0),
                Hex("03 00 00 00 02"), TBytes(31, 0) }),
            { 768, 769 }, 1 },
    };
    const auto candidates = { 0, 1, 2, 3, 9, 255, 256, -256, -300, 600, 768, 769, NoIntValue };
    for (const TReadCase& c : cases) {
        TMemoryStream form;
        // The extra 0x55 stands after the value, so the check at the end shows the reader stopped
        // exactly at the value's end.
        Fill(form, Concat({ c.Value, Hex("55") })); // the next value's first byte
        TIntSet set;
        // Members present before the read must not survive it.
        Including(set, { 7, 70000 }); // replaced by what was stored
        set.ReadBinaryValue(form);
        EXPECT_EQ(Members(set, candidates), c.Expected) << c.Name;
        EXPECT_FALSE(set.Contains(7) || set.Contains(70000)) << c.Name;
        // GetChunks can be null when nothing beyond the inline bitmap was read.
        EXPECT_EQ(set.GetChunks() ? set.GetChunks()->GetCount() : 0, c.Chunks) << c.Name;
        EXPECT_EQ(form.GetPosition(), form.GetSize() - 1) << c.Name;
    }
}

TEST(IntSetStreamTest, LongFormBeyondItsChunksIsSkipped)
{
    TMemoryStream form;
    // Base 5, bit 0 is 5*256 = 1280. The four bytes after the chunk are inside the size, 73 + 4 =
    // 77, and are skipped.
    Fill(form, Concat({ Hex("0A 4D 00 00 00"), ZeroBitmap, Hex("00 01 00 00 00 05 00 00 00 01"), TBytes(31, 0),
        Hex("AA BB CC DD"), Hex("55") })); // size 77: four bytes more than one chunk
    TIntSet set;
    set.ReadBinaryValue(form);
    EXPECT_TRUE(set.Contains(1280));
    EXPECT_EQ(form.GetPosition(), form.GetSize() - 1);
}

TEST(IntSetStreamTest, WrittenDataReadsBackTheSameSet)
{
    TIntSet set;
    // Covers both ends of the integers, both sides of 0 and 256, and the no-value marker.
    Including(set, { 0, 255, 256, 511, -1, -255, -256, 1000, -70000, 2147483647, -2147483647 - 1, NoIntValue });
    set.Include(5000);
    set.Exclude(5000); // an empty chunk travels too
    TMemoryStream data;
    set.WriteData(data);
    data.SetPosition(0);
    TIntSet read;
    read.ReadData(data);
    // Reading the written data and writing it again must give the same bytes, the empty chunk
    // included.
    EXPECT_EQ(WrittenData(read), WrittenData(set));
    EXPECT_TRUE(read.Contains(300 - 44)); // 256 through the collection
    read.Exclude(256);
    read.Exclude(511); // the base-1 chunk of a read set is not reached directly: it stays
    EXPECT_EQ(read.GetChunks()->GetCount(), set.GetChunks()->GetCount());

    TMemoryStream form;
    set.WriteBinaryValue(form);
    form.SetPosition(0);
    TIntSet fromForm;
    fromForm.ReadBinaryValue(form);
    EXPECT_EQ(WrittenData(fromForm), WrittenData(set));
}

// --- stored chunks of any base: every Int32 is a valid stored base

struct TStoredBasesCase {
    const char* Name;
    TBytes Data;      // as stored
    TBytes Rewritten; // as written back, the chunks ascending by base; empty: as stored
    Integer Chunks;
    std::set<Integer> Expected;
};

TEST(IntSetStreamTest, StoredChunksOfAnyBaseReadBack)
{
    // A chunk with every bit set, used to show that whole chunks beyond the integers are kept and
    // still hold no members.
    const TBytes allBits(32, 0xFF);
    const TStoredBasesCase cases[] = {
        { "bases at the integer extremes",
            Concat({ ZeroBitmap, Hex("00 02 00 00 00"), // HasNoValue, Count 2
                Hex("00 00 00 80 01"), TBytes(31, 0),   // base -2147483648, bit 0
                Hex("FF FF FF 7F"), TBytes(31, 0), Hex("80") }), // base 2147483647, bit 255
            {}, 2, {} },
        { "bases at the extremes, the higher first",
            Concat({ ZeroBitmap, Hex("00 02 00 00 00"), Hex("FF FF FF 7F"), allBits, Hex("00 00 00 80"), allBits }),
            Concat({ ZeroBitmap, Hex("00 02 00 00 00"), Hex("00 00 00 80"), allBits, Hex("FF FF FF 7F"), allBits }),
            2, {} },
        { "neighbouring bases below the top", // their values lie beyond the integers
            Concat({ ZeroBitmap, Hex("00 02 00 00 00"), Hex("FE FF FF 7F"), allBits, Hex("FF FF FF 7F"), allBits }),
            {}, 2, {} },
        { "the marker's value as a base, out of order",
            Concat({ ZeroBitmap, Hex("00 03 00 00 00"), Hex("05 00 00 00"), ZeroBitmap, // base 5, empty
                Hex("03 00 00 00 02"), TBytes(31, 0),                                 // base 3, bit 1
                Hex("01 00 00 80 04"), TBytes(31, 0) }),                              // base -2147483647, bit 2
            Concat({ ZeroBitmap, Hex("00 03 00 00 00"), Hex("01 00 00 80 04"), TBytes(31, 0), Hex("03 00 00 00 02"),
                TBytes(31, 0), Hex("05 00 00 00"), ZeroBitmap }),
            3, { 769 } },
        { "chunks at the edges of the integers",
            Concat({ ZeroBitmap, Hex("00 05 00 00 00"),
                Hex("00 00 80 FF 03"), TBytes(31, 0),             // base -8388608: bit 0 the lowest integer, bit 1 beyond
                Hex("01 00 80 FF"), TBytes(31, 0), Hex("C0"),     // base -8388607: bit 254, bit 255 the marker's value
                Hex("00 00 00 00 21"), TBytes(31, 0),             // base 0: bit 0 (0 is the inline bitmap's), bit 5
                Hex("FF FF 7F 00"), TBytes(31, 0), Hex("80"),     // base 8388607: bit 255 the highest integer
                Hex("00 00 80 00 01"), TBytes(31, 0) }),          // base 8388608: beyond
            {}, 5, { IntMin, -2147483646, -5, IntMax } },
    };
    // Candidates sit at the edges these cases reach: the integer limits, the marker, the base-0
    // and base-1 chunks, and 769 and 770 for the base-3 chunk.
    const auto candidates = { IntMin, IntMin + 1, NoIntValue, -2147483646, -512, -300, -256, -5, -1, 0, 256, 300, 511,
        769, 770, IntMax };
    for (const TStoredBasesCase& c : cases) {
        TMemoryStream data;
        Fill(data, c.Data);
        TIntSet set;
        set.ReadData(data);
        // Bases that cannot hold any integer are still kept and written back, sorted ascending.
        EXPECT_EQ(WrittenData(set), c.Rewritten.empty() ? c.Data : c.Rewritten) << c.Name;
        EXPECT_EQ(set.GetChunks()->GetCount(), c.Chunks) << c.Name;
        EXPECT_EQ(Members(set, candidates), c.Expected) << c.Name;
        std::vector<Integer> visited;
        set.ForEach([&visited](Integer value) { visited.push_back(value); });
        // ForEach yields exactly the expected members, in std::set's ascending order.
        EXPECT_EQ(visited, std::vector<Integer>(c.Expected.begin(), c.Expected.end())) << c.Name;
    }
}

// More chunks than go through the stream at once, stored in other orders than ascending,
// read back into the same set.
TEST(IntSetStreamTest, ChunksInAnyOrderReadBackSorted)
{
    TIntSet set;
    // One member per base from -1800 to 1800. Its index |base| % 200 + 1 is never 0, and its sign
    // follows the base. Base 0 gives 1, which goes to the inline bitmap, so 3600 chunks are
    // written.
    for (Integer base = -1800; base <= 1800; base += 1)
        set.Include(base * 256 + (base < 0 ? -1 : 1) * (std::abs(base) % 200 + 1));
    const TBytes stored = WrittenData(set);
    // The head is the 32-byte bitmap, the HasNoValue byte and the four-byte Count; each record is
    // a four-byte base plus a 32-byte bitmap.
    constexpr std::size_t Head = 37;
    constexpr std::size_t Record = 36;
    std::vector<TBytes> records;
    for (std::size_t at = Head; at < stored.size(); at += Record)
        records.emplace_back(stored.begin() + static_cast<long>(at), stored.begin() + static_cast<long>(at + Record));
    struct TOrder {
        const char* Name;
        void (*Arrange)(std::vector<TBytes>&);
    };
    const TOrder orders[] = {
        { "descending", [](std::vector<TBytes>& r) { std::reverse(r.begin(), r.end()); } },
        { "shuffled", [](std::vector<TBytes>& r) { std::shuffle(r.begin(), r.end(), std::mt19937(5)); } },
        { "ascending, then a descending tail",
            [](std::vector<TBytes>& r) { std::reverse(r.begin() + 2000, r.end()); } },
    };
    for (const TOrder& order : orders) {
        std::vector<TBytes> arranged = records;
        order.Arrange(arranged);
        // The head, and with it the Count, is copied unchanged; only the record order differs.
        TBytes data(stored.begin(), stored.begin() + Head);
        for (const TBytes& record : arranged)
            data.insert(data.end(), record.begin(), record.end());
        TMemoryStream stream;
        Fill(stream, data);
        TIntSet read;
        read.ReadData(stream);
        // Whatever the stored order, the read set writes its chunks ascending again, which is
        // exactly the original bytes.
        EXPECT_EQ(WrittenData(read), stored) << order.Name;
    }
}

// --- damaged data: a clear error, nothing allocated for it, the set unchanged

struct TDamagedCase {
    const char* Name;
    TBytes Bytes;
};

// Takes either reader as a member pointer. The set is preloaded with an inline member, a chunk
// member and the marker, and all three must survive the refused read.
void ExpectRefused(void (TIntSet::*read)(TStream&), const TDamagedCase& c)
{
    TMemoryStream stream;
    Fill(stream, c.Bytes);
    TIntSet set;
    Including(set, { 7, 70000, NoIntValue });
    EXPECT_THROW((set.*read)(stream), EReadError) << c.Name;
    EXPECT_EQ(Members(set, { 7, 70000, NoIntValue }), (std::set<Integer> { 7, 70000, NoIntValue })) << c.Name;
}

TEST(IntSetStreamTest, DamagedFormValueIsRefused)
{
    // These cover each field cut short, sizes or counts that exceed what the stream holds, a size
    // smaller than the bitmap, and the lowest possible size.
    const TDamagedCase cases[] = {
        { "empty stream", {} },
        { "not a binary value", Concat({ Hex("06 20 00 00 00"), ZeroBitmap }) },
        { "size cut off", Hex("0A 20 00") },
        { "bitmap cut off", Concat({ Hex("0A 20 00 00 00"), TBytes(10, 0) }) },
        { "short size shorter than the bitmap", Concat({ Hex("0A 08 00 00 00"), TBytes(8, 0) }) },
        { "size beyond the stream", Concat({ Hex("0A FF FF FF 7F"), ZeroBitmap, Hex("00 00 00 00 00") }) },
        { "count beyond the size", Concat({ Hex("0A 25 00 00 00"), ZeroBitmap, Hex("00 FF FF FF 7F") }) },
        { "chunk cut off", Concat({ Hex("0A 49 00 00 00"), ZeroBitmap, Hex("00 01 00 00 00 03 00 00 00"), TBytes(20, 0) }) },
        { "older count beyond the stream", Concat({ Hex("0A 18 FC FF FF"), ZeroBitmap, Hex("00"), TBytes(36, 0) }) },
        { "lowest size", Concat({ Hex("0A 00 00 00 80"), ZeroBitmap, Hex("00") }) },
    };
    for (const TDamagedCase& c : cases)
        ExpectRefused(&TIntSet::ReadBinaryValue, c);
}

TEST(IntSetStreamTest, DamagedPropertyDataIsRefused)
{
    // The huge count claims far more chunks than the data holds, and must be refused without
    // reading them.
    const TDamagedCase cases[] = {
        { "no data", {} },
        { "shorter than the bitmap", TBytes(31, 0) },
        { "long form without its count", Concat({ ZeroBitmap, Hex("00 01") }) },
        { "count beyond the data", Concat({ ZeroBitmap, Hex("00 05 00 00 00 03 00 00 00"), ZeroBitmap }) },
        { "huge count", Concat({ ZeroBitmap, Hex("01 FF FF FF 7F") }) },
    };
    for (const TDamagedCase& c : cases)
        ExpectRefused(&TIntSet::ReadData, c);
}

} // namespace
