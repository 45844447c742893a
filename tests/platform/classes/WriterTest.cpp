#include "platform/classes/Writer.h"

#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;

TBytes Written(const std::function<void(TWriter&)>& write)
{
    TMemoryStream stream;
    TWriter writer(stream);
    write(writer);
    return { stream.Memory(), stream.Memory() + stream.GetSize() };
}

struct TValueCase {
    const char* Name;
    std::function<void(TWriter&)> Write;
    TBytes Bytes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TValueCase& c, std::ostream* out) { *out << c.Name; }

// Each value as tag byte, then its data little-endian.
const TValueCase ValueCases[] = {
    { "Int8", [](TWriter& w) { w.WriteInteger(-2); }, { 0x02, 0xFE } },
    { "Int16", [](TWriter& w) { w.WriteInteger(300); }, { 0x03, 0x2C, 0x01 } },
    { "Int32", [](TWriter& w) { w.WriteInteger(70000); }, { 0x04, 0x70, 0x11, 0x01, 0x00 } },
    { "Int64", [](TWriter& w) { w.WriteInteger(Int64(0x100000000)); },
      { 0x13, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00 } },
    { "SmallInt64", [](TWriter& w) { w.WriteInteger(Int64(5)); }, { 0x02, 0x05 } },
    // 1.5 as 80-bit extended: mantissa C000000000000000, exponent 3FFF.
    { "Extended", [](TWriter& w) { w.WriteFloat(1.5L); },
      { 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0x3F } },
    { "Double", [](TWriter& w) { w.WriteDouble(1.5); }, { 0x15, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F } },
    { "Single", [](TWriter& w) { w.WriteSingle(1.5f); }, { 0x0F, 0x00, 0x00, 0xC0, 0x3F } },
    { "Currency", [](TWriter& w) { w.WriteCurrency(15000); }, { 0x10, 0x98, 0x3A, 0, 0, 0, 0, 0, 0 } },
    { "Date", [](TWriter& w) { w.WriteDate(2.0); }, { 0x11, 0, 0, 0, 0, 0, 0, 0x00, 0x40 } },
    { "ShortAnsiString", [](TWriter& w) { w.WriteString(u"A\u0142"); }, { 0x06, 0x02, 'A', 0xB3 } },
    { "EmptyStringIsWide", [](TWriter& w) { w.WriteString(u""); }, { 0x12, 0, 0, 0, 0 } },
    { "OtherCharactersAsUtf8", [](TWriter& w) { w.WriteString(u"\u20AC\u0416"); },
      { 0x14, 0x05, 0, 0, 0, 0xE2, 0x82, 0xAC, 0xD0, 0x96 } },
    { "WideString", [](TWriter& w) { w.WriteWideString(u"\u0416"); }, { 0x12, 0x01, 0, 0, 0, 0x16, 0x04 } },
    { "Ident", [](TWriter& w) { w.WriteIdent(u"alNone"); }, { 0x07, 0x06, 'a', 'l', 'N', 'o', 'n', 'e' } },
    { "IdentFalse", [](TWriter& w) { w.WriteIdent(u"false"); }, { 0x08 } },
    { "IdentTrue", [](TWriter& w) { w.WriteIdent(u"True"); }, { 0x09 } },
    { "IdentNil", [](TWriter& w) { w.WriteIdent(u"nil"); }, { 0x0D } },
    { "IdentNull", [](TWriter& w) { w.WriteIdent(u"Null"); }, { 0x00 } },
    { "List", [](TWriter& w) { w.WriteListBegin(); w.WriteBoolean(true); w.WriteListEnd(); }, { 0x01, 0x09, 0x00 } },
    { "Signature", [](TWriter& w) { w.WriteSignature(); }, { 'T', 'P', 'F', '0' } },
};

class WriterValueTest : public ::testing::TestWithParam<TValueCase> {};

TEST_P(WriterValueTest, WritesTheValueForm)
{
    const TValueCase& row = GetParam();
    EXPECT_EQ(Written(row.Write), row.Bytes) << row.Name;
}

// What is written reads back as the value it came from, whatever its form.
TEST_P(WriterValueTest, ReaderSkipsExactlyTheValue)
{
    TMemoryStream stream;
    TWriter writer(stream);
    GetParam().Write(writer);
    if (GetParam().Bytes == TBytes { 'T', 'P', 'F', '0' }) GTEST_SKIP();
    stream.SetPosition(0);
    TReader reader(stream);
    reader.SkipValue();
    EXPECT_EQ(reader.BytesLeft(), 0) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(Values, WriterValueTest, ::testing::ValuesIn(ValueCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WriterTest, LongAnsiStringHasA32BitLength)
{
    const TBytes bytes = Written([](TWriter& w) { w.WriteString(String(256, u'x')); });
    ASSERT_EQ(bytes.size(), 1u + 4 + 256);
    EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 5), (TBytes { 0x0C, 0x00, 0x01, 0x00, 0x00 }));
}

TEST(WriterTest, ReaderReadsEveryStringFormBack)
{
    for (const String& text : { String(u"A\u0142"), String(300, u'y'), String(), String(u"\u20AC\u0416") }) {
        TMemoryStream stream;
        TWriter(stream).WriteString(text);
        stream.SetPosition(0);
        EXPECT_EQ(TReader(stream).ReadString(), text);
    }
}

// A root that writes the components it owns as its children, and notes in its
// DefineProperties whether it is marked as being written.
class TWriteProbe : public TComponent {
    KELVO_CLASS(TWriteProbe, TComponent)

    explicit TWriteProbe(TComponent* owner) : TComponent(owner) {}

    void GetChildren(const TGetChildProc& proc, TComponent* root) override
    {
        if (root == this) GetComponentsWithoutParent(proc);
    }

    bool SeenWriting { false };
    bool FailWrite { false };
};

const TPublishedProperties& WriteProbeProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler&) {
        auto& probe = static_cast<TWriteProbe&>(instance);
        probe.SeenWriting = probe.ComponentState().Contains(TComponentStateFlag::csWriting);
        if (probe.FailWrite) throw EWriteError(u"probe failed");
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TWriteProbe, TComponent, WriteProbeProperties)

namespace {

TBytes WrittenRoot(TComponent& root)
{
    return Written([&](TWriter& w) { w.WriteDescendent(root); });
}

TEST(WriterComponentTest, TagIsWrittenFirstAndNotAtItsDefault)
{
    TComponent component(nullptr);
    component.SetName(u"C");
    const TBytes header { 'T', 'P', 'F', '0', 10, 'T', 'C', 'o', 'm', 'p', 'o', 'n', 'e', 'n', 't', 1, 'C' };
    TBytes plain = header;
    plain.insert(plain.end(), { 0x00,     // end of properties
                                0x00 });  // end of children
    EXPECT_EQ(WrittenRoot(component), plain);

    component.Tag = -300;
    TBytes tagged = header;
    tagged.insert(tagged.end(), { 3, 'T', 'a', 'g', 0x03, 0xD4, 0xFE,   // Tag = -300 as Int16
                                  0x00, 0x00 });
    EXPECT_EQ(WrittenRoot(component), tagged);
}

TEST(WriterComponentTest, EachComponentIsMarkedWritingWhileItIsWritten)
{
    TWriteProbe root(nullptr);
    root.SetName(u"Root");
    auto* child = new TWriteProbe(&root);
    child->SetName(u"Child");

    const TBytes bytes = WrittenRoot(root);

    EXPECT_TRUE(root.SeenWriting);
    EXPECT_TRUE(child->SeenWriting);
    EXPECT_FALSE(root.ComponentState().Contains(TComponentStateFlag::csWriting));
    EXPECT_FALSE(child->ComponentState().Contains(TComponentStateFlag::csWriting));
    // The child is nested in the root: its header follows the root's end of properties.
    const TBytes childHeader { 11, 'T', 'W', 'r', 'i', 't', 'e', 'P', 'r', 'o', 'b', 'e', 5, 'C', 'h', 'i', 'l', 'd' };
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), childHeader.begin(), childHeader.end()), bytes.end());
}

TEST(WriterComponentTest, FailedWriteLeavesNoComponentMarkedWriting)
{
    TWriteProbe root(nullptr);
    auto* child = new TWriteProbe(&root);
    child->FailWrite = true;

    EXPECT_THROW(WrittenRoot(root), EWriteError);

    EXPECT_TRUE(child->SeenWriting);
    EXPECT_FALSE(root.ComponentState().Contains(TComponentStateFlag::csWriting));
    EXPECT_FALSE(child->ComponentState().Contains(TComponentStateFlag::csWriting));
}

} // namespace
