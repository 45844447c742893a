/*
 * Tests the error item: a parameters object that also carries references, a tag, a field checksum,
 * a 16-bit Flags word and a level, both in memory and in its streamed object form. Flags keeps a
 * 12-bit context in bits 4 to 15 next to item bits in the low nibble. The stream tests write
 * SampleItem through a TObjectStream and compare the file with a hand-made byte list. They then
 * read that list back and compare the result field by field, after the fixture's SetUp has
 * registered the class.
 */
#include "tools/errors/ErrorItems.h"

#include "objects/ClassRegistry.h"
#include "objects/ObjectStream.h"
#include "tests/objects/StreamTestFiles.h"
#include "tools/numbers/NoValues.h"

#include <cmath>
#include <limits>
#include <typeinfo>

namespace {

// An item with one value in every list and distinct references.
std::unique_ptr<TErrorItem> SampleItem()
{
    auto item = std::make_unique<TErrorItem>();
    item->SetMsgId(3506);
    item->DetailMsgId = 3174;
    item->AddStrParam(u"Ład");
    item->AddStrParam(u"X!_");
    item->AddIntParam(7);
    item->AddDoubleParam(1.5);
    item->AddIdentParam({ 1, 2, 3 });
    item->Ref1 = 1;
    item->Tag = 0x0102;
    item->Ref2 = 2;
    item->FieldCrc = static_cast<Integer>(0xA1B2C3D4u);
    item->Ref3 = -1;
    item->Ref4 = 4;
    item->SetContext(5);
    item->Level = 8;
    return item;
}

// The object form of SampleItem.
const TBytes kSampleItemBytes = {
    0xAA, 0x00, 0x00, 0x00,                         // code 170
    0xB2, 0x0D, 0x00, 0x00,                         // MsgId 3506
    0x66, 0x0C, 0x00, 0x00,                         // DetailMsgId 3174
    0x02, 0x00, 0x00, 0x00,                         // 2 string parameters
    0x03, 0x00, 0xA3, 0x61, 0x64,                   // "Ład" in Windows-1250
    0x03, 0x00, 0x58, 0x21, 0x5F,                   // "X!_"
    0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, // 1 integer: 7
    0x01, 0x00, 0x00, 0x00,                         // 1 double:
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, //   1.5
    0x01, 0x00, 0x00, 0x00,                         // 1 ident:
    0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, // A 1, B 2, C 3
    0x00,                                           //   not a value
    0x01, 0x00, 0x00, 0x00,                         // Ref1
    0x02, 0x01,                                     // Tag 0x0102
    0x02, 0x00, 0x00, 0x00,                         // Ref2
    0xD4, 0xC3, 0xB2, 0xA1,                         // FieldCrc
    0xFF, 0xFF, 0xFF, 0xFF,                         // Ref3 -1
    0x04, 0x00, 0x00, 0x00,                         // Ref4
    0x5D, 0x00,                                     // Flags: 13 and context 5
    0x00, 0x00,                                     // Extra
    0x08,                                           // Level
};

// Compares every field the stream carries, but only the first two strings and the first entry of
// each other list, which is all SampleItem holds.
void ExpectSameItem(const TErrorItem& actual, const TErrorItem& expected)
{
    EXPECT_EQ(actual.GetMsgId(), expected.GetMsgId());
    EXPECT_EQ(actual.DetailMsgId, expected.DetailMsgId);
    EXPECT_EQ(actual.StrParamCount(), expected.StrParamCount());
    EXPECT_EQ(actual.GetStrParam(0), expected.GetStrParam(0));
    EXPECT_EQ(actual.GetStrParam(1), expected.GetStrParam(1));
    EXPECT_EQ(actual.GetIntParam(0), expected.GetIntParam(0));
    EXPECT_EQ(actual.GetDoubleParam(0), expected.GetDoubleParam(0));
    EXPECT_EQ(actual.GetIdentParam(0), expected.GetIdentParam(0));
    EXPECT_EQ(actual.Ref1, expected.Ref1);
    EXPECT_EQ(actual.Tag, expected.Tag);
    EXPECT_EQ(actual.Ref2, expected.Ref2);
    EXPECT_EQ(actual.FieldCrc, expected.FieldCrc);
    EXPECT_EQ(actual.Ref3, expected.Ref3);
    EXPECT_EQ(actual.Ref4, expected.Ref4);
    EXPECT_EQ(actual.Flags, expected.Flags);
    EXPECT_EQ(actual.Extra, expected.Extra);
    EXPECT_EQ(actual.Level, expected.Level);
}

class ErrorItemStreamTest : public StreamFileTest {
protected:
    void SetUp() override
    {
        StreamFileTest::SetUp();
        // Registering the class lets ReadBack build a TErrorItem from the class code it finds in
        // the stream.
        RegisterStreamable(TErrorItem::StreamableClass());
    }

    std::unique_ptr<TStreamableObject> ReadBack()
    {
        // Opens the same file for reading and returns the first object stored there as an owned
        // pointer.
        TObjectStream reader(FileName(), fmOpenRead);
        return reader.Get();
    }
};

} // namespace

TEST(ErrorItemTest, StartsWithTheFlagsAndReferencesOfAFieldError)
{
    const TErrorItem item;
    // 13 is 0x0D, so bits 0, 2 and 3 are set and all context bits are clear.
    EXPECT_EQ(item.Flags, 13);
    EXPECT_EQ(item.Ref3, -1);
    EXPECT_EQ(item.Ref4, 0);
    EXPECT_EQ(item.Level, 0);
    EXPECT_EQ(item.GetContext(), 0);
}

TEST(ErrorItemTest, ContextAndItemFlagsKeepEachOthersBits)
{
    TErrorItem item;
    item.SetContext(0xFFF);
    // 0xFFF moves to bits 4 to 15 as 0xFFF0, and the default low nibble 0xD stays, giving 0xFFFD.
    EXPECT_EQ(item.Flags, 0xFFFD);
    // The first argument drives bit 2 (0x4) and the second drives bit 3 (0x8), so false, true
    // clears 0x4 and keeps 0x8, and 0xD becomes 0x9.
    item.SetItemFlags(false, true);
    EXPECT_EQ(item.Flags, 0xFFF9);
    // true, false sets 0x4 and clears 0x8, which leaves a low nibble of 0x5 under the untouched
    // context bits.
    item.SetItemFlags(true, false);
    EXPECT_EQ(item.Flags, 0xFFF5);
    // Context 1 replaces all twelve context bits with 0x010, and the low nibble 0x5 is kept.
    item.SetContext(1);
    EXPECT_EQ(item.Flags, 0x0015);
    EXPECT_EQ(item.GetContext(), 1);
}

TEST(ErrorItemTest, ContextOfMoreThanTwelveBitsIsRefused)
{
    TErrorItem item;
    item.SetContext(7);
    // The refused call throws ERangeError and leaves the earlier context 7 in Flags.
    EXPECT_THROW(item.SetContext(ErrorContextLimit), ERangeError);
    EXPECT_EQ(item.GetContext(), 7);
}

TEST(ErrorItemTest, AssignToCopiesParamsAndEveryField)
{
    const auto source = SampleItem();
    std::unique_ptr<TParamsObject> created;
    // With an empty pointer AssignTo creates the copy itself, and the copy is a full TErrorItem
    // rather than a plain params object.
    source->AssignTo(created);
    auto* copy = dynamic_cast<TErrorItem*>(created.get());
    ASSERT_NE(copy, nullptr);
    ExpectSameItem(*copy, *source);

    // An existing item loses its own parameters.
    auto existing = std::make_unique<TErrorItem>();
    existing->AddStrParam(u"old");
    existing->AddIntParam(99);
    existing->Ref4 = 77;
    source->AssignTo(existing);
    ExpectSameItem(*existing, *source);
    // The source holds one integer, so index 1 must be past the end; anything left over from the
    // old list would show here instead of the marker.
    EXPECT_EQ(existing->GetIntParam(1), NoIntValue);

    // A plain params object gets the params part only.
    std::unique_ptr<TParamsObject> plain = std::make_unique<TParamsObject>();
    // A plain target keeps its dynamic type: it gets the ids and parameters but gains none of the
    // item fields, so only the texts are compared.
    source->AssignTo(plain);
    const TParamsObject& assigned = *plain;
    EXPECT_EQ(typeid(assigned), typeid(TParamsObject));
    EXPECT_EQ(plain->GetText(), source->GetText());
}

TEST(ErrorItemTest, ExtendedValueTravelsAsTheTenBytesOfAnIdent)
{
    for (const Extended value : { 0.0L, 1.0L, -273.15L, 1e-4000L, std::numeric_limits<Extended>::max() }) {
        SCOPED_TRACE(static_cast<double>(value));
        // The cast to double serves only the trace message. The comparison stays between Extended
        // values, so 1e-4000L, which is outside the double range, is checked as well.
        EXPECT_EQ(IdentToExtended(ExtendedToIdent(value)), value);
    }
    // 1.0: mantissa 0x8000000000000000, exponent 0x3FFF.
    const TIdentParam one = ExtendedToIdent(1.0L);
    EXPECT_EQ(one.A, 0);
    EXPECT_EQ(one.B, 0);
    // Taking the ten bytes in order, A is the mantissa's low four bytes, B the next two, and C the
    // mantissa's top two bytes followed by the exponent. For 1.0 only C is nonzero: 0x8000 in its
    // low word and 0x3FFF in its high word.
    EXPECT_EQ(static_cast<Cardinal>(one.C), 0x3FFF8000u);
}

TEST_F(ErrorItemStreamTest, ObjectFormHasItsWireBytes)
{
    const auto item = SampleItem();
    {
        // The writer lives only inside this block, so it is closed before FileBytes reads the
        // file.
        TObjectStream writer(FileName(), ObjectStreamCreateMode);
        writer.Put(item.get());
    }
    EXPECT_EQ(FileBytes(), kSampleItemBytes);
}

TEST_F(ErrorItemStreamTest, ObjectFormReadsBackIntoAnEqualItem)
{
    SetFileBytes(kSampleItemBytes);
    const auto object = ReadBack();
    const auto* item = As<TErrorItem>(object.get());
    ASSERT_NE(item, nullptr);
    ExpectSameItem(*item, *SampleItem());
    EXPECT_EQ(item->GetText(), SampleItem()->GetText());
}

TEST_F(ErrorItemStreamTest, MarkersAndNotANumberInTheListsSurviveTheRoundTrip)
{
    TErrorItem item;
    item.AddIntParam(NoIntValue);
    item.AddIntParam(NoIntValue);
    item.AddDoubleParam(std::nan(""));
    item.AddDoubleParam(NoFloatValue);
    item.AddIdentParam({ 0, NoWordValue, NoIntValue });
    {
        TObjectStream writer(FileName(), ObjectStreamCreateMode);
        writer.Put(&item);
    }
    const auto object = ReadBack();
    const auto* read = As<TErrorItem>(object.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetIntParam(1), NoIntValue);
    // The NaN comes back as NaN and is not turned into the NoFloatValue marker, which only the
    // second double carries.
    EXPECT_TRUE(std::isnan(read->GetDoubleParam(0)));
    EXPECT_EQ(read->GetDoubleParam(1), NoFloatValue);
    EXPECT_EQ(read->GetIdentParam(0), (TIdentParam { 0, NoWordValue, NoIntValue }));
    // Nothing beyond what was written: the file ends right after the item.
    EXPECT_EQ(FileBytes().size(), 4u + 4 + 4 + 4 + (4 + 8) + (4 + 16) + (4 + 11) + 4 + 2 + 4 * 4 + 2 + 2 + 1);
}

TEST_F(ErrorItemStreamTest, ListCountBeyondTheDataIsRefusedBeforeAnythingIsAllocated)
{
    // Keeps the class code, MsgId and DetailMsgId, then claims 0x7FFFFFFF strings with no bytes
    // after them.
    TBytes bytes(kSampleItemBytes.begin(), kSampleItemBytes.begin() + 12);
    const TBytes hugeCount = { 0xFF, 0xFF, 0xFF, 0x7F };
    bytes.insert(bytes.end(), hugeCount.begin(), hugeCount.end());
    SetFileBytes(bytes);
    try {
        ReadBack();
        FAIL() << "a string count beyond the data was accepted";
    } catch (const EObjectStream& error) {
        // The expected error is the one for a count larger than the remaining data, not a plain
        // read past the end.
        EXPECT_EQ(error.Code(), osCountExceedsData);
    }
}
