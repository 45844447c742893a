#include "platform/classes/Reader.h"

#include "platform/classes/Component.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;

struct TDamageCase {
    const char* Name;
    TBytes Bytes;
    std::function<void(TReader&)> Read;
};

// Every damaged input fails with a read error and never reads past its end.
const TDamageCase DamageCases[] = {
    { "UnknownTag", { 0x16 }, [](TReader& r) { r.SkipValue(); } },
    { "TruncatedInt32", { 0x04, 0x01, 0x02 }, [](TReader& r) { r.ReadInteger(); } },
    { "LongStringLengthPastEnd", { 0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 'a' }, [](TReader& r) { r.ReadString(); } },
    { "NegativeWideLength", { 0x12, 0xFF, 0xFF, 0xFF, 0xFF }, [](TReader& r) { r.ReadString(); } },
    { "BinaryLengthPastEnd", { 0x0A, 0x10, 0, 0, 0, 1, 2 }, [](TReader& r) { r.SkipValue(); } },
    { "ListWithoutEnd", { 0x01, 0x02, 0x01 }, [](TReader& r) { r.SkipValue(); } },
    { "IntegerWhereStringExpected", { 0x02, 0x01 }, [](TReader& r) { r.ReadString(); } },
    { "BadSignature", { 'T', 'P', 'F', '1' }, [](TReader& r) { r.ReadSignature(); } },
    { "DeepNesting", TBytes(200, 0x01), [](TReader& r) { r.SkipValue(); } },
};

class ReaderDamageTest : public ::testing::TestWithParam<TDamageCase> {};

TEST_P(ReaderDamageTest, FailsWithReadError)
{
    TMemoryStream stream;
    stream.WriteBuffer(GetParam().Bytes.data(), static_cast<Integer>(GetParam().Bytes.size()));
    stream.SetPosition(0);
    TReader reader(stream);
    EXPECT_THROW(GetParam().Read(reader), EReadError) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(Damage, ReaderDamageTest, ::testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ReaderTest, ReadsIntegersOfEveryWidthAndFloatsFromIntegers)
{
    const TBytes bytes { 0x02, 0xFF, 0x03, 0x00, 0x80, 0x13, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x02, 0x03 };
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    TReader reader(stream);
    EXPECT_EQ(reader.ReadInteger(), -1);
    EXPECT_EQ(reader.ReadInt64(), -32768);
    EXPECT_EQ(reader.ReadInt64(), INT64_MIN);
    EXPECT_EQ(reader.ReadFloat(), 3.0L);
}

void Fill(TMemoryStream& stream, const TBytes& bytes)
{
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
}

TEST(ReaderTest, UnknownClassOfAResourceIsClassNotFound)
{
    // TPF0, class "TNope", name "X", no properties, no children.
    TMemoryStream stream;
    Fill(stream, { 'T', 'P', 'F', '0', 5, 'T', 'N', 'o', 'p', 'e', 1, 'X', 0x00, 0x00 });
    EXPECT_THROW(TReader(stream).ReadRootComponent(nullptr), EClassNotFound);
}

TEST(ReaderTest, TagReadsBackInEveryIntegerForm)
{
    for (const Integer tag : { 0, 7, -300, 70000, -2147483647 - 1 }) {
        TComponent written(nullptr);
        written.Tag = tag;
        TMemoryStream stream;
        TWriter(stream).WriteDescendent(written);
        stream.SetPosition(0);
        TComponent read(nullptr);
        read.Tag = 99;
        TReader(stream).ReadRootComponent(&read);
        // A Tag at its default is not stored, so the one read into keeps its own.
        EXPECT_EQ(read.Tag, tag == 0 ? 99 : tag) << tag;
    }
}

TEST(ReaderTest, TagOutside32BitsIsAnInvalidValue)
{
    // TPF0, class "TComponent", no name, Tag = 2^32 as Int64.
    TMemoryStream stream;
    Fill(stream, { 'T', 'P', 'F', '0', 10, 'T', 'C', 'o', 'm', 'p', 'o', 'n', 'e', 'n', 't', 0,
        3, 'T', 'a', 'g', 0x13, 0, 0, 0, 0, 1, 0, 0, 0, 0x00, 0x00 });
    TComponent read(nullptr);
    EXPECT_THROW(TReader(stream).ReadRootComponent(&read), EReadError);
    EXPECT_EQ(read.Tag, 0);
}

// Lies inside the component it is nested in; notes where it was put.
class TNested : public TComponent {
    KELVO_CLASS(TNested, TComponent)

    explicit TNested(TComponent* owner) : TComponent(owner) {}

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(TComponent* parent) override { FParent = parent; }

private:
    TComponent* FParent { nullptr };
};

} // namespace

KELVO_DEFINE_CLASS(TNested, TComponent)

namespace {

TEST(ReaderTest, NestedComponentIsPlacedInItsParentAndOwnedByTheRoot)
{
    RegisterClass(TNested::ClassInfo());
    // TPF0 TComponent "Root"; inside it TNested "A" holding TNested "B".
    TMemoryStream stream;
    Fill(stream, { 'T', 'P', 'F', '0', 10, 'T', 'C', 'o', 'm', 'p', 'o', 'n', 'e', 'n', 't',
        4, 'R', 'o', 'o', 't', 0x00,
        7, 'T', 'N', 'e', 's', 't', 'e', 'd', 1, 'A', 0x00,
        7, 'T', 'N', 'e', 's', 't', 'e', 'd', 1, 'B', 0x00, 0x00,
        0x00,    // end of A's children
        0x00 }); // end of the root's children
    TComponent root(nullptr);
    TReader(stream).ReadRootComponent(&root);
    UnRegisterClass(TNested::ClassInfo());

    auto* a = static_cast<TNested*>(root.FindComponent(u"A"));
    auto* b = static_cast<TNested*>(root.FindComponent(u"B"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetParentComponent(), &root);
    EXPECT_EQ(b->GetParentComponent(), a);
    EXPECT_EQ(b->Owner(), &root);
}

} // namespace
