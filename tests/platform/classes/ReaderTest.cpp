#include "platform/classes/Reader.h"

#include "platform/classes/Component.h"
#include "platform/classes/Streams.h"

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

TEST(ReaderTest, UnknownClassOfAResourceIsClassNotFound)
{
    // TPF0, class "TNope", name "X", no properties, no children.
    const TBytes bytes { 'T', 'P', 'F', '0', 5, 'T', 'N', 'o', 'p', 'e', 1, 'X', 0x00, 0x00 };
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    EXPECT_THROW(TReader(stream).ReadRootComponent(nullptr), EClassNotFound);
}

} // namespace
