/*
 * Checks the stream forms of object collections byte for byte. Golden tests fill a collection with
 * TGoldenLine items, write it through a TObjectStream into the fixture's scratch file with
 * Written, and compare the bytes. They then read those bytes back through ReadBack and check the
 * items. SetUp registers the collection classes and the three test classes, so that reading can
 * make them by their codes. Other tests feed hand-built bytes with damaged counts, ends or
 * truncations and expect the read to throw. CollectionFileTest puts a header before the
 * collection; the header is built from ProgramIdentity, which SetUp sets and TearDown restores.
 */
#include "objects/ObjectCollection.h"

#include "objects/ClassRegistry.h"
#include "objects/FileHeader.h"
#include "objects/MemoryHeadroom.h"
#include "objects/ObjectStream.h"
#include "objects/SortedCollection.h"
#include "tests/objects/AllocationMeter.h"
#include "tests/objects/StreamTestFiles.h"
#include "tools/startup/ProgramIdentity.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// A line with a caption and a number: the item of every golden file below.
class TGoldenLine : public TLinesItem {
    KELVO_STREAMABLE(TGoldenLine, TLinesItem)

    TGoldenLine() = default;
    TGoldenLine(String caption, Integer number) : Caption(std::move(caption)), Number(number) {}
    // 9101 is the code that the golden files carry before each item, as ItemCode shows.
    static Integer RegCode() { return 9101; }

    // Load reads the base part first; Store writes only the caption and then the number, which is
    // all that ItemAbBody holds.
    void Load(TObjectStream& reader) override
    {
        inherited::Load(reader);
        reader.ReadString(Caption);
        reader.ReadInteger(Number);
    }
    void Store(TObjectStream& writer) override
    {
        writer.WriteString(Caption);
        writer.WriteInteger(Number);
    }
    // The short and flagged forms write the same body, so their golden files reuse ItemAbBody and
    // differ only in the codes around it.
    void LoadShort(TObjectStream& reader) override { Load(reader); }
    void StoreShort(TObjectStream& writer) override { Store(writer); }
    void StoreFlagged(TObjectStream& writer) override { Store(writer); }
    // Makes the object when dest is null, then fills in the base part and the two fields.
    void CopyTo(TStreamableObject*& dest) const override
    {
        if (!dest)
            dest = new TGoldenLine;
        inherited::CopyTo(dest);
        auto& copy = static_cast<TGoldenLine&>(*dest);
        copy.Caption = Caption;
        copy.Number = Number;
    }

    String Caption;
    Integer Number { 0 };
};
KELVO_DEFINE_STREAMABLE(TGoldenLine, TLinesItem)

// Refuses every item whose number is odd, as a descendant's Insert may.
class TRefusingCollection : public TObjectCollection {
    KELVO_STREAMABLE(TRefusingCollection, TObjectCollection)

    static Integer RegCode() { return 9102; }
    // A refused item answers -1 without being taken, so its caller still owns it;
    // ItemsRefusedWhileLoadingAreFreed checks this while loading. An item that is not a line
    // passes to the base Insert.
    Integer Insert(TStreamableObject* item) override
    {
        const auto* line = As<TGoldenLine>(item);
        return line && line->Number % 2 != 0 ? -1 : inherited::Insert(item);
    }
};
KELVO_DEFINE_STREAMABLE(TRefusingCollection, TObjectCollection)

// Sorted by the lines' numbers: equal numbers compare equal.
class TNumberSortedCollection : public TCustomSortedCollection {
    KELVO_STREAMABLE(TNumberSortedCollection, TCustomSortedCollection)

    static Integer RegCode() { return 9103; }
    // Answers -1, 0 or 1 by comparison, so two equal numbers compare equal and their order comes
    // only from how they were inserted or loaded.
    Integer Compare(TSortKey key1, TSortKey key2) const override
    {
        const Integer a = static_cast<const TGoldenLine*>(key1)->Number;
        const Integer b = static_cast<const TGoldenLine*>(key2)->Number;
        return a < b ? -1 : (a > b ? 1 : 0);
    }
};
KELVO_DEFINE_STREAMABLE(TNumberSortedCollection, TCustomSortedCollection)

// The lines' captions in order; "-" for an empty slot.
std::vector<String> CaptionsOf(const TObjectCollection& collection)
{
    std::vector<String> captions;
    // ForEach hands on empty slots as well, and these become "-".
    collection.ForEach([&](TStreamableObject* item) {
        const auto* line = As<TGoldenLine>(item);
        captions.push_back(line ? line->Caption : String(u"-"));
    });
    return captions;
}

// Concatenates the parts in order, so each golden file reads field by field.
TBytes Join(std::initializer_list<TBytes> parts)
{
    TBytes all;
    for (const TBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Copies the characters into a zero-filled 16-byte field; the terminator is not copied, so an
// empty text gives 16 zeros.
TBytes Text16(const char* text)
{
    TBytes field(16, 0);
    for (std::size_t i = 0; text[i] != 0; ++i)
        field[i] = static_cast<Byte>(text[i]);
    return field;
}

// The two items of the golden files and their object forms.
const TBytes ItemAbBody = { 0x02, 0x00, 'a', 'b', /* string "ab" */ 0x01, 0x00, 0x00, 0x00 /* Integer 1 */ };
const TBytes ItemAOgonekBody = { 0x01, 0x00, 0xB9, /* string "ą" in code page 1250 */ 0xFF, 0xFF, 0xFF, 0xFF /* -1 */ };
const TBytes ItemCode = { 0x8D, 0x23, 0x00, 0x00 }; // LongWord 9101

// A scratch file and a fresh registry that holds the classes of the golden files.
class CollectionStreamTest : public StreamFileTest {
protected:
    // Each test gets the collection classes and the three test classes, so the stream can make
    // them by code when reading.
    void SetUp() override
    {
        StreamFileTest::SetUp();
        RegisterCollectionClasses();
        RegisterStreamable(TGoldenLine::StreamableClass());
        RegisterStreamable(TRefusingCollection::StreamableClass());
        RegisterStreamable(TNumberSortedCollection::StreamableClass());
    }

    // The stream lives in its own scope and is destroyed before FileBytes reads the file back, so
    // everything it wrote is there.
    template <typename Write>
    TBytes Written(Write write)
    {
        {
            TObjectStream stream(FileName(), ObjectStreamCreateMode);
            write(stream);
        }
        return FileBytes();
    }

    // Replaces the file with the given bytes, then opens it with mode 0 for the read.
    template <typename Read>
    void ReadBack(const TBytes& bytes, Read read)
    {
        SetFileBytes(bytes);
        TObjectStream stream(FileName(), 0);
        read(stream);
    }

    // The order of the golden files: "ab" with 1, then "ą" with -1.
    static void FillGolden(TObjectCollection& collection)
    {
        collection.Insert(new TGoldenLine(u"ab", 1));
        collection.Insert(new TGoldenLine(u"ą", -1));
    }

    static void ExpectGoldenItems(const TObjectCollection& collection)
    {
        ASSERT_EQ(collection.GetCount(), 2);
        const auto* first = As<TGoldenLine>(collection.At(0));
        const auto* second = As<TGoldenLine>(collection.At(1));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->Caption, u"ab");
        EXPECT_EQ(first->Number, 1);
        EXPECT_EQ(second->Caption, u"ą");
        EXPECT_EQ(second->Number, -1);
    }

};

// --- golden forms

TEST_F(CollectionStreamTest, StandardFormAsObject)
{
    TObjectCollection collection;
    FillGolden(collection);
    const TBytes expected = Join({
        { 0x96, 0x00, 0x00, 0x00 }, // code 150
        { 0x02, 0x00, 0x00, 0x00 }, // Count 2
        { 0x02, 0x00, 0x00, 0x00 }, // Capacity 2 (grown 0, 1, 2)
        { 0x0A, 0x00, 0x00, 0x00 }, // 10
        ItemCode, ItemAbBody,
        ItemCode, ItemAOgonekBody,
    });
    // Put writes the class code before the header and the items.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.Put(&collection); }), expected);

    ReadBack(expected, [&](TObjectStream& s) {
        auto read = s.Get();
        auto* loaded = As<TObjectCollection>(read.get());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->ClassType().Name, StringView(u"TObjectCollection"));
        ExpectGoldenItems(*loaded);
        // A freshly loaded collection is not marked modified.
        EXPECT_FALSE(loaded->Modified);
    });
}

TEST_F(CollectionStreamTest, EmptyCollectionWithoutItemArray)
{
    TObjectCollection collection;
    const TBytes expected = {
        0x00, 0x00, 0x00, 0x00, // Count 0
        0x00, 0x00, 0x00, 0x00, // Capacity 0
        0x0A, 0x00, 0x00, 0x00, // 10
    };
    // Store on the collection itself writes no class code; with a count of 0, no items follow.
    EXPECT_EQ(Written([&](TObjectStream& s) { collection.Store(s); }), expected);
}

TEST_F(CollectionStreamTest, LoadingUsesOnlyTheStoredCount)
{
    const TBytes stored = Join({
        { 0x96, 0x00, 0x00, 0x00 }, // code 150
        { 0x03, 0x00, 0x00, 0x00 }, // Count 3
        { 0x07, 0x00, 0x00, 0x00 }, // Capacity 7: ignored
        { 0x63, 0x00, 0x00, 0x00 }, // 99 instead of 10: ignored
        ItemCode, ItemAbBody,
        { 0xFF, 0xC9, 0x9A, 0x3B }, // no object: an empty slot
        ItemCode, ItemAOgonekBody,
    });
    ReadBack(stored, [&](TObjectStream& s) {
        auto read = s.Get();
        auto& loaded = *As<TObjectCollection>(read.get());
        EXPECT_EQ(loaded.GetCount(), 3);
        // Capacity follows the count read, so the stored 7 leaves no trace; the middle slot stays
        // empty.
        EXPECT_EQ(loaded.GetCapacity(), 3);
        EXPECT_FALSE(loaded.Modified);
        EXPECT_EQ(loaded.At(1), nullptr);
        EXPECT_EQ(As<TGoldenLine>(loaded.At(2))->Caption, u"ą");
    });
}

TEST_F(CollectionStreamTest, ShortForm)
{
    TObjectCollection collection;
    FillGolden(collection);
    const TBytes expected = Join({
        { 0x96, 0x00 }, // short id 150
        { 0x02, 0x00 }, // null small int Count 2
        { 0x02, 0x00 }, // null small int Capacity 2
        { 0x0A, 0x00 }, // null small int 10
        { 0x8D, 0x23 }, ItemAbBody, // short id 9101, body
        { 0x8D, 0x23 }, ItemAOgonekBody,
    });
    // Every header field takes two bytes here, and so does each item code.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.PutShort(&collection); }), expected);

    ReadBack(expected, [&](TObjectStream& s) {
        auto read = s.GetShort();
        ExpectGoldenItems(*As<TObjectCollection>(read.get()));
    });
}

TEST_F(CollectionStreamTest, ShortFormRefusesACountItCannotHold)
{
    // 32768 is one more than a signed 16-bit field can hold. StoreShort must throw before writing
    // anything, so the file stays empty.
    TObjectCollection collection(32768);
    for (int i = 0; i < 32768; ++i)
        collection.Insert(nullptr);
    const TBytes written = Written([&](TObjectStream& s) {
        EXPECT_THROW(collection.StoreShort(s), ERangeError);
    });
    EXPECT_TRUE(written.empty());
}

TEST_F(CollectionStreamTest, FlaggedForm)
{
    TObjectCollection collection;
    FillGolden(collection);
    const TBytes expected = Join({
        { 0x96, 0x00, 0x00, 0x80 }, // 0x80000000 + 150
        { 0x02, 0x00, 0x00, 0x00 }, // Count
        { 0x02, 0x00, 0x00, 0x00 }, // Capacity
        { 0x0A, 0x00, 0x00, 0x00 }, // 10
        { 0x8D, 0x23, 0x00, 0x80 }, ItemAbBody, // 0x80000000 + 9101, body
        { 0x8D, 0x23, 0x00, 0x80 }, ItemAOgonekBody,
    });
    // Only the codes change, each with its top bit set; the count, capacity and bodies stay as in
    // the standard form.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.PutFlagged(&collection); }), expected);
}

TEST_F(CollectionStreamTest, UniformForm)
{
    TObjectCollection collection;
    FillGolden(collection);
    const TBytes expected = Join({
        { 0x02, 0x00, 0x00, 0x00 }, // Count, then the bodies without codes
        ItemAbBody,
        ItemAOgonekBody,
    });
    // The uniform form writes the count alone and each body without a code; the reader is told the
    // class instead.
    EXPECT_EQ(Written([&](TObjectStream& s) { collection.StoreUniform(s); }), expected);

    ReadBack(expected, [&](TObjectStream& s) {
        TObjectCollection loaded;
        loaded.LoadUniform(TGoldenLine::StreamableClass(), s);
        ExpectGoldenItems(loaded);
        // Capacity again ends at the count read.
        EXPECT_EQ(loaded.GetCapacity(), 2);
    });
}

TEST_F(CollectionStreamTest, UniformFormRefusesAnEmptySlotBeforeWriting)
{
    TObjectCollection collection;
    FillGolden(collection);
    collection.Insert(nullptr);
    const TBytes written = Written([&](TObjectStream& s) {
        // An empty slot has no body to write, and the check comes before any byte is written, as
        // the empty file shows.
        EXPECT_THROW(collection.StoreUniform(s), ECollectionError);
    });
    EXPECT_TRUE(written.empty());
}

TEST_F(CollectionStreamTest, SkippableForm)
{
    TObjectCollection collection;
    FillGolden(collection);
    const TBytes expected = Join({
        { 0x02, 0x00, 0x00, 0x00 }, // Count
        { 0x02, 0x00, 0x00, 0x00 }, // Capacity
        { 0x0A, 0x00, 0x00, 0x00 }, // 10
        { 0x1C, 0x00, 0x00, 0x00 }, // end of the first item: 12 + 4 + 12 = 28
        ItemCode, ItemAbBody,
        { 0x2B, 0x00, 0x00, 0x00 }, // end of the second item: 28 + 4 + 11 = 43
        ItemCode, ItemAOgonekBody,
    });
    // Each item is preceded by the file offset where it ends, counted from the start of the
    // written data.
    EXPECT_EQ(Written([&](TObjectStream& s) { collection.StoreSkippable(s); }), expected);

    ReadBack(expected, [&](TObjectStream& s) {
        TObjectCollection loaded;
        loaded.LoadSkippable(s);
        ExpectGoldenItems(loaded);
    });
}

TEST_F(CollectionStreamTest, SkippableFormSkipsWhatANewerItemAdded)
{
    const TBytes stored = Join({
        { 0x02, 0x00, 0x00, 0x00 }, { 0x02, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
        { 0x1E, 0x00, 0x00, 0x00 }, // end 30: two bytes of a newer layout follow the item
        ItemCode, ItemAbBody, { 0xEE, 0xEE },
        { 0x2D, 0x00, 0x00, 0x00 }, // end 45
        ItemCode, ItemAOgonekBody,
    });
    // The reader follows the stored end, jumping over the two 0xEE bytes to the next end field at
    // 30.
    ReadBack(stored, [&](TObjectStream& s) {
        TObjectCollection loaded;
        loaded.LoadSkippable(s);
        ExpectGoldenItems(loaded);
    });
}

TEST_F(CollectionStreamTest, SkippableFormRefusesAnEndBeforeTheItem)
{
    const TBytes stored = Join({
        { 0x01, 0x00, 0x00, 0x00 }, { 0x01, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
        { 0x04, 0x00, 0x00, 0x00 }, // end 4: back into the header
        ItemCode, ItemAbBody,
    });
    // An end of 4 lies inside the header, before the item, and is refused with EObjectStream
    // rather than read from.
    ReadBack(stored, [&](TObjectStream& s) {
        TObjectCollection loaded;
        EXPECT_THROW(loaded.LoadSkippable(s), EObjectStream);
    });
}

TEST_F(CollectionStreamTest, SortedCollectionAddsItsTwoFlagBytes)
{
    TCompareEventSortedCollection collection;
    FillGolden(collection);
    // Turning Duplicates off shows in the first flag byte after the items.
    collection.SetDuplicates(false);
    const TBytes expected = Join({
        { 0xFB, 0x00, 0x00, 0x00 }, // code 251
        { 0x02, 0x00, 0x00, 0x00 }, { 0x02, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
        ItemCode, ItemAbBody,
        ItemCode, ItemAOgonekBody,
        { 0x00 }, // Duplicates off
        { 0x00 }, // Unsorted off
    });
    EXPECT_EQ(Written([&](TObjectStream& s) { s.Put(&collection); }), expected);

    TBytes unsortedWithDuplicates = expected;
    // With both flags flipped, the reader must take them as stored, giving duplicates on and
    // sorted off, while the items stay "ab" then "ą".
    unsortedWithDuplicates[unsortedWithDuplicates.size() - 2] = 0x01;
    unsortedWithDuplicates.back() = 0x01;
    ReadBack(unsortedWithDuplicates, [&](TObjectStream& s) {
        auto read = s.Get();
        auto& loaded = *As<TCompareEventSortedCollection>(read.get());
        ExpectGoldenItems(loaded);
        EXPECT_TRUE(loaded.GetDuplicates());
        EXPECT_FALSE(loaded.GetSorted());
    });
}

TEST_F(CollectionStreamTest, SortedShortFormAddsTheFlagsAfterTheItems)
{
    TCompareEventSortedCollection collection;
    collection.Insert(new TGoldenLine(u"ab", 1));
    const TBytes expected = Join({
        { 0xFB, 0x00 }, // short id 251
        { 0x01, 0x00 }, { 0x01, 0x00 }, { 0x0A, 0x00 },
        { 0x8D, 0x23 }, ItemAbBody,
        { 0x01, 0x00 }, // Duplicates on, Unsorted off
    });
    // One item; the flag pair ends the short form after the items, with Duplicates on by default.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.PutShort(&collection); }), expected);
}

// A sorted class that keeps the collection code is read back as TObjectCollection, the
// class registered under that code: it writes only what that class reads.
TEST_F(CollectionStreamTest, SortedClassOfTheCollectionCodeWritesWhatTheCollectionReads)
{
    TObjectCollection outer;
    auto* sorted = new TSortPtrCollection;
    sorted->Insert(new TGoldenLine(u"ab", 1));
    outer.Insert(sorted);
    outer.Insert(new TGoldenLine(u"ą", -1));
    const TBytes marker = { 0x2A, 0x2B, 0x2C, 0x2D };
    const TBytes expected = Join({
        { 0x96, 0x00, 0x00, 0x00 }, // code 150
        { 0x02, 0x00, 0x00, 0x00 }, { 0x02, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
        { 0x96, 0x00, 0x00, 0x00 }, // the sorted collection, under code 150
        { 0x01, 0x00, 0x00, 0x00 }, { 0x01, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
        ItemCode, ItemAbBody,       // and no flag bytes
        ItemCode, ItemAOgonekBody,
        marker,
    });
    EXPECT_EQ(Written([&](TObjectStream& s) {
        s.Put(&outer);
        // The marker after the object shows where the reader stops: had the sorted collection
        // written or read flag bytes, the Integer after the outer collection would not be the
        // marker.
        s.Write(marker.data(), 4);
    }), expected);

    // Shared by both forms; the inner collection reads back as TObjectCollection with its one item
    // intact.
    const auto expectOuter = [&](TObjectStream& s, std::unique_ptr<TStreamableObject> read) {
        const auto* loaded = As<TObjectCollection>(read.get());
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->GetCount(), 2);
        const auto* inner = As<TObjectCollection>(loaded->At(0));
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner->ClassName(), u"TObjectCollection");
        EXPECT_EQ(CaptionsOf(*inner), (std::vector<String> { u"ab" }));
        EXPECT_EQ(As<TGoldenLine>(loaded->At(1))->Caption, u"ą");
        Integer next = 0;
        s.ReadInteger(next);
        // The marker bytes 2A 2B 2C 2D read back as one little-endian Integer.
        EXPECT_EQ(next, 0x2D2C2B2A);
    };
    ReadBack(expected, [&](TObjectStream& s) { expectOuter(s, s.Get()); });

    const TBytes shortForm = Written([&](TObjectStream& s) {
        s.PutShort(&outer);
        s.Write(marker.data(), 4);
    });
    // The short form must keep the same rule, checked by reading rather than by spelled-out bytes.
    ReadBack(shortForm, [&](TObjectStream& s) { expectOuter(s, s.GetShort()); });
}

// A line that cannot copy itself: a copy of a collection holding it has an empty slot.
class TUncopiedLine : public TGoldenLine {
    KELVO_STREAMABLE(TUncopiedLine, TGoldenLine)
    void CopyTo(TStreamableObject*&) const override {}
};
KELVO_DEFINE_STREAMABLE(TUncopiedLine, TGoldenLine)

TEST_F(CollectionStreamTest, SortedCollectionWithEmptySlotsReadsBackWithThemInPlace)
{
    TCompareEventSortedCollection source;
    source.Insert(new TGoldenLine(u"ab", 1));
    source.Insert(new TUncopiedLine);
    source.Insert(new TGoldenLine(u"ą", -1));
    TStreamableObject* made = nullptr;
    // CopyTo copies each item, and the uncopied line leaves its slot null, as the assertion below
    // confirms.
    source.CopyTo(made);
    const std::unique_ptr<TStreamableObject> copy(made);
    auto& withEmptySlot = *As<TCompareEventSortedCollection>(copy.get());
    ASSERT_EQ(CaptionsOf(withEmptySlot), (std::vector<String> { u"ab", u"-", u"ą" }));

    struct TForm {
        const char* Name;
        std::function<void(TObjectStream&)> Write;
        std::function<std::unique_ptr<TStreamableObject>(TObjectStream&)> Read;
    };
    const TForm forms[] = {
        { "standard", [&](TObjectStream& s) { s.Put(&withEmptySlot); }, [](TObjectStream& s) { return s.Get(); } },
        { "skippable",
            [&](TObjectStream& s) { withEmptySlot.StoreSkippable(s); },
            [](TObjectStream& s) {
                auto loaded = std::make_unique<TCompareEventSortedCollection>();
                loaded->LoadSkippable(s);
                return std::unique_ptr<TStreamableObject>(std::move(loaded));
            } },
    };
    for (const TForm& form : forms) {
        SCOPED_TRACE(form.Name);
        ReadBack(Written(form.Write), [&](TObjectStream& s) {
            auto read = form.Read(s);
            const auto* loaded = As<TCompareEventSortedCollection>(read.get());
            ASSERT_TRUE(loaded);
            EXPECT_EQ(CaptionsOf(*loaded), (std::vector<String> { u"ab", u"-", u"ą" }));
            // The sorted flag still on and no bytes left show that the reader took the flags after
            // the empty slot and consumed exactly what was written.
            EXPECT_TRUE(loaded->GetSorted());
            EXPECT_EQ(s.BytesLeft(), 0);
        });
    }
}

TEST_F(CollectionStreamTest, SortedLoadingKeepsTheStoredOrderOfEqualKeys)
{
    // Three lines of the same number 1, captions "1", "2", "3", and one of number 0
    // that sorts before them.
    const auto line = [](char caption, Byte number) {
        // Each line is ItemCode, then a body: string length 1, the one caption byte, then the
        // number as a four-byte Integer.
        return Join({ ItemCode, { 0x01, 0x00, static_cast<Byte>(caption), number, 0x00, 0x00, 0x00 } });
    };
    const TBytes stored = Join({
        { 0x8F, 0x23, 0x00, 0x00 }, // code 9103
        { 0x04, 0x00, 0x00, 0x00 }, { 0x04, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
        line('1', 1), line('2', 1), line('3', 1), line('0', 0),
        { 0x01, 0x00 }, // Duplicates on, Unsorted off
    });
    ReadBack(stored, [&](TObjectStream& s) {
        auto read = s.Get();
        // Loading sorts by number: "0" moves to the front, while the three lines of number 1 keep
        // their stored order.
        EXPECT_EQ(CaptionsOf(*As<TObjectCollection>(read.get())), (std::vector<String> { u"0", u"1", u"2", u"3" }));
    });
}

TEST_F(CollectionStreamTest, EveryLoadingFormKeepsTheStoredOrderOfEqualKeys)
{
    struct TCase {
        const char* Name;
        // A member pointer to the Store variant that writes the form the Load lambda reads; the
        // legacy reader gets the standard bytes.
        void (TObjectCollection::*Store)(TObjectStream&);
        std::function<void(TObjectCollection&, TObjectStream&)> Load;
    };
    const TCase cases[] = {
        { "standard", &TObjectCollection::Store, [](TObjectCollection& c, TObjectStream& s) { c.Load(s); } },
        { "legacy", &TObjectCollection::Store, [](TObjectCollection& c, TObjectStream& s) { c.LoadLegacy(s); } },
        { "short", &TObjectCollection::StoreShort, [](TObjectCollection& c, TObjectStream& s) { c.LoadShort(s); } },
        { "skippable", &TObjectCollection::StoreSkippable, [](TObjectCollection& c, TObjectStream& s) { c.LoadSkippable(s); } },
        { "uniform", &TObjectCollection::StoreUniform,
            [](TObjectCollection& c, TObjectStream& s) { c.LoadUniform(TGoldenLine::StreamableClass(), s); } },
    };
    // Stored in this order, which an insertion of equal keys would reverse.
    TNumberSortedCollection stored;
    // Sorting off keeps the three equal lines in insertion order a, b, c.
    stored.SetSorted(false);
    for (const char16_t* caption : { u"a", u"b", u"c" })
        stored.Insert(new TGoldenLine(caption, 7));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBytes bytes = Written([&](TObjectStream& s) { (stored.*c.Store)(s); });
        ReadBack(bytes, [&](TObjectStream& s) {
            // A fresh sorted collection each time, so each form loads into the class's defaults.
            TNumberSortedCollection loaded;
            c.Load(loaded, s);
            EXPECT_EQ(CaptionsOf(loaded), (std::vector<String> { u"a", u"b", u"c" }));
        });
    }
}

TEST_F(CollectionStreamTest, ItemsRefusedWhileLoadingAreFreed)
{
    const TBytes stored = Join({
        { 0x8E, 0x23, 0x00, 0x00 }, // code 9102
        { 0x02, 0x00, 0x00, 0x00 }, { 0x02, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
        ItemCode, ItemAbBody,                                        // number 1: refused
        ItemCode, { 0x01, 0x00, 'c', 0x02, 0x00, 0x00, 0x00 },       // "c", 2: kept
    });
    // The sanitizer build reports the refused item if it leaks.
    ReadBack(stored, [&](TObjectStream& s) {
        // Only "c" with 2 is kept; Insert handed back the refused line, and the loader must free
        // it.
        auto read = s.Get();
        auto& loaded = *As<TObjectCollection>(read.get());
        ASSERT_EQ(loaded.GetCount(), 1);
        EXPECT_EQ(As<TGoldenLine>(loaded.At(0))->Caption, u"c");
    });
}

// A name for the trace and the bytes of one damaged file.
struct TDamagedCase {
    const char* Name;
    TBytes Bytes;
};

TEST_F(CollectionStreamTest, DamagedCountsAreRefusedBeforeAllocating)
{
    // Each header carries a damaged count and must fail before an item array of that size is made.
    const TDamagedCase cases[] = {
        { "negative count", Join({ { 0x96, 0, 0, 0 }, { 0xFF, 0xFF, 0xFF, 0xFF }, { 0, 0, 0, 0 }, { 0x0A, 0, 0, 0 } }) },
        { "count beyond the data", Join({ { 0x96, 0, 0, 0 }, { 0xFF, 0xFF, 0xFF, 0x07 }, { 0, 0, 0, 0 }, { 0x0A, 0, 0, 0 } }) },
        { "count beyond the limit", Join({ { 0x96, 0, 0, 0 }, { 0x00, 0x00, 0x00, 0x40 }, { 0, 0, 0, 0 }, { 0x0A, 0, 0, 0 } }) },
    };
    for (const TDamagedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Get must throw EObjectStream in each case.
        ReadBack(c.Bytes, [&](TObjectStream& s) { EXPECT_THROW(s.Get(), EObjectStream); });
    }
}

// Levels of collection headers, each claiming as many items as the data after it
// could hold, then zeros up to Size: the innermost item has no class.
TBytes NestedHeaders(int levels, std::size_t size)
{
    TBytes bytes;
    auto putInteger = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<Byte>(value >> shift));
    };
    for (int level = 0; level < levels; ++level) {
        // Each level claims what the rest of the file could hold at four bytes per item: for a
        // 100000-byte file, level 0 leaves 99984 bytes and claims 24996, and level 1 leaves 99968
        // and claims 24992.
        const std::size_t after = size - bytes.size() - 16;
        putInteger(CollectionRegCode);
        putInteger(static_cast<std::uint32_t>(after / 4));
        putInteger(static_cast<std::uint32_t>(after / 4));
        putInteger(10);
    }
    // Zeros fill the file after the last header.
    bytes.resize(size, 0);
    return bytes;
}

TEST_F(CollectionStreamTest, NestedHeadersReserveNoMoreThanTheFileCanHold)
{
    // Each level's collection object outweighs its 16 bytes of file, so the sizes start
    // where the headers are a small part of the file.
    for (std::size_t size : { std::size_t(100'000), std::size_t(1'000'000), std::size_t(10'000'000) }) {
        SCOPED_TRACE(size);
        // 250 levels; the innermost item makes Get throw, so each level has already reserved what
        // it could before failing.
        ReadBack(NestedHeaders(250, size), [&](TObjectStream& s) {
            const TAllocationMeter meter;
            EXPECT_THROW(s.Get(), EObjectStream);
            // The peak of allocation during the read must stay within four times the file size.
            EXPECT_LE(meter.PeakBytes(), 4 * size);
        });
    }
}

TEST_F(CollectionStreamTest, ACollectionWhoseReservationFellShortEndsWithItsStoredCapacity)
{
    // The outer collection claims every object of the file, so that the inner one
    // reserves nothing and grows: it still ends with capacity = count.
    const TBytes stored = Join({ { 0x96, 0, 0, 0 }, { 0x01, 0, 0, 0 }, { 0x01, 0, 0, 0 }, { 0x0A, 0, 0, 0 },
        { 0x96, 0, 0, 0 }, { 0x03, 0, 0, 0 }, { 0x03, 0, 0, 0 }, { 0x0A, 0, 0, 0 },
        { 0xFF, 0xC9, 0x9A, 0x3B }, { 0xFF, 0xC9, 0x9A, 0x3B }, { 0xFF, 0xC9, 0x9A, 0x3B } });
    ReadBack(stored, [&](TObjectStream& s) {
        // Claimed up front by another reader of the same stream.
        s.SlotsToReserve(1000);
        auto outer = s.Get();
        auto* collection = As<TObjectCollection>(outer.get());
        ASSERT_NE(collection, nullptr);
        auto* inner = As<TObjectCollection>(collection->At(0));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->GetCount(), 3);
        // Growing without a reservation must still leave the capacity at the stored count of 3.
        EXPECT_EQ(inner->GetCapacity(), 3);
    });
}

TEST_F(CollectionStreamTest, ShortFormCountOfNoValueIsRefused)
{
    const TBytes stored = { 0x96, 0x00, /* short id */ 0x00, 0x80, /* -32768: no value */ 0x00, 0x00, 0x0A, 0x00 };
    ReadBack(stored, [&](TObjectStream& s) { EXPECT_THROW(s.GetShort(), EObjectStream); });
}

// --- a collection of lines items in a file with a header

class CollectionFileTest : public CollectionStreamTest {
protected:
    void SetUp() override
    {
        CollectionStreamTest::SetUp();
        // Saves ProgramIdentity and sets the four fields that appear as texts A to D in the golden
        // header; TearDown restores it.
        FSavedIdentity = ProgramIdentity;
        ProgramIdentity.ProgramCode15 = u"KV 7.00";
        ProgramIdentity.LanguageCode15[0] = u"POLISH";
        ProgramIdentity.LanguageCode15[1] = u"POLISH";
        ProgramIdentity.FirmCode15 = u"FIRMA";
    }

    void TearDown() override
    {
        ProgramIdentity = FSavedIdentity;
        // LoadFilesIntoMemory is global, so it is reset for the tests that follow.
        LoadFilesIntoMemory = false;
        CollectionStreamTest::TearDown();
    }

    // Its id "TESTCOLL1.00" appears as the file-kind id of the golden header.
    TFileVerInfo VerInfo { true, u"TESTCOLL1.00", u"", u"", u"", u"", 0 };

    // The golden file: the header at header version 0, then the collection.
    static TBytes GoldenFile()
    {
        return Join({
            Ascii("QNFILEVERINF"),           // signature
            Ascii("TESTCOLL1.00"),           // file-kind id
            { 0x00, 0x00 },                  // header version 0
            { 0x50, 0x00, 0x00, 0x00 },      // text block length 80
            Text16("KV 7.00"),               // text A
            Text16("POLISH"),                // text B
            Text16("POLISH"),                // text C
            Text16("FIRMA"),                 // text D
            Text16(""),                      // text E
            { 0x96, 0x00, 0x00, 0x00 },      // code 150
            { 0x02, 0x00, 0x00, 0x00 }, { 0x02, 0x00, 0x00, 0x00 }, { 0x0A, 0x00, 0x00, 0x00 },
            ItemCode, ItemAbBody,
            ItemCode, ItemAOgonekBody,
        });
    }

    void WriteGolden(bool inMemory)
    {
        TObjectCollection collection;
        FillGolden(collection);
        Byte flag = 0;
        auto stream = TObjectStream::CreateWithHeader(0, FileName(), &VerInfo, ObjectStreamCreateMode, flag, true, inMemory);
        stream->Put(&collection);
        stream->Flush();
    }

    std::unique_ptr<TStreamableObject> ReadFile()
    {
        Byte flag = 0;
        auto stream = TObjectStream::CreateWithHeader(0, FileName(), &VerInfo, 0, flag, true, false);
        // Whether the stream reads from memory follows the global LoadFilesIntoMemory, not the
        // false passed here.
        EXPECT_EQ(stream->UsesMemory(), LoadFilesIntoMemory);
        return stream->Get();
    }

private:
    TProgramIdentity FSavedIdentity;
};

TEST_F(CollectionFileTest, WrittenThroughAFileReadsBackEqual)
{
    WriteGolden(false);
    // The header and the collection must match GoldenFile byte for byte.
    EXPECT_EQ(FileBytes(), GoldenFile());
    auto read = ReadFile();
    ExpectGoldenItems(*As<TObjectCollection>(read.get()));
}

TEST_F(CollectionFileTest, WrittenAndReadInMemoryReadsBackEqual)
{
    WriteGolden(true);
    // Writing in memory must give the same bytes as writing through the file.
    EXPECT_EQ(FileBytes(), GoldenFile());
    LoadFilesIntoMemory = true;
    auto read = ReadFile();
    ExpectGoldenItems(*As<TObjectCollection>(read.get()));
}

TEST_F(CollectionFileTest, EveryTruncationRaisesAClearError)
{
    const TBytes golden = GoldenFile();
    for (const bool inMemory : { false, true }) {
        LoadFilesIntoMemory = inMemory;
        // The golden file is 110 bytes of header and 39 of collection, so 149 prefixes from 0 to
        // 148 bytes are tried, in both modes.
        for (std::size_t length = 0; length < golden.size(); ++length) {
            SCOPED_TRACE(::testing::Message() << "length " << length << (inMemory ? " in memory" : " from file"));
            SetFileBytes(TBytes(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(length)));
            // A read that returns counts as a failure; only EStreamError is caught, so any other
            // exception type fails the test.
            try {
                ReadFile();
                ADD_FAILURE() << "no error";
            } catch (const EStreamError& error) {
                // The error must carry a message.
                EXPECT_FALSE(error.Message().empty());
            }
        }
    }
}

} // namespace
