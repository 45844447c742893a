/*
 * Tests TObjectStream, the binary file stream for primitives and registered objects. It pins the
 * little-endian wire bytes of each primitive and of the full, short, flagged, variant and legacy
 * object forms. It also checks how stored class codes are remapped before the registry lookup, and
 * the errors raised for unregistered, abstract, out-of-range, truncated or too deeply nested data.
 * The fixture writes through a stream on FileName() and compares FileBytes(), or sets the file's
 * bytes and reads them back; a stream must be destroyed before its bytes are read from the file.
 * Further tests cover mixed buffered access, in-memory streams, the memory-headroom check and
 * error messages.
 */
#include "objects/ObjectStream.h"

#include "objects/ClassRegistry.h"
#include "objects/MemoryHeadroom.h"
#include "platform/rtl/IntConversions.h"
#include "tests/objects/StreamTestFiles.h"
#include "tools/numbers/NoValues.h"

#include <functional>
#include <memory>

namespace {

// An integer, a double and a text: the usual small object.
class TStreamSample : public TStreamableObject {
    KELVO_STREAMABLE(TStreamSample, TStreamableObject)
public:
    static Integer RegCode() { return 1001; }

    // Load calls the base Load before its own three fields, which it reads in the order Store
    // writes them. Store writes only the body; Put adds the code 1001 in front of it.
    void Load(TObjectStream& reader) override
    {
        inherited::Load(reader);
        reader.ReadInteger(Number);
        reader.ReadDouble(Value);
        reader.ReadString(Text);
    }
    void Store(TObjectStream& writer) override
    {
        writer.WriteInteger(Number);
        writer.WriteDouble(Value);
        writer.WriteString(Text);
    }
    // The flagged body is the single byte 0x5A that the "flagged object" case expects after its
    // code. LoadVariant reads only Number, so a variant record is just the code and four bytes.
    void StoreFlagged(TObjectStream& writer) override { writer.WriteByte(0x5A); }
    void LoadVariant(TObjectStream& reader) override { reader.ReadInteger(Number); }

    Integer Number { 0 };
    Double Value { 0 };
    String Text;
};
KELVO_DEFINE_STREAMABLE(TStreamSample, TStreamableObject)

// A class with a short id of its own and a short form of one byte.
class TShortSample : public TStreamableObject {
    KELVO_STREAMABLE(TShortSample, TStreamableObject)
public:
    static Integer RegCode() { return 1003; }
    // Written as a SmallInt in the short form: 12 gives 0C 00.
    static Integer ShortId() { return 12; }
    void StoreShort(TObjectStream& writer) override { writer.WriteByte(Mark); }
    void LoadShort(TObjectStream& reader) override { reader.ReadByte(Mark); }
    Byte Mark { 0 };
};
KELVO_DEFINE_STREAMABLE(TShortSample, TStreamableObject)

// A short id the short form cannot hold.
class TWideShortIdSample : public TStreamableObject {
    KELVO_STREAMABLE(TWideShortIdSample, TStreamableObject)
public:
    static Integer RegCode() { return 1004; }
    // 40000 is above 32767, the largest SmallInt, so PutShort raises ERangeError for this class.
    static Integer ShortId() { return 40000; }
};
KELVO_DEFINE_STREAMABLE(TWideShortIdSample, TStreamableObject)

// An object holding another: nesting as deep as the data says.
class TNodeSample : public TStreamableObject {
    KELVO_STREAMABLE(TNodeSample, TStreamableObject)
public:
    static Integer RegCode() { return 1002; }
    void Load(TObjectStream& reader) override
    {
        // Each node reads its child with Get, so a chain of nodes recurses once per level, which
        // is what the nesting limit bounds. The cast relies on the data holding a node or the
        // no-object code.
        auto child = reader.Get();
        Child.reset(static_cast<TNodeSample*>(child.release()));
    }
    void Store(TObjectStream& writer) override { writer.Put(Child.get()); }
    std::unique_ptr<TNodeSample> Child;
};
KELVO_DEFINE_STREAMABLE(TNodeSample, TStreamableObject)

// The code that a stored 0 stands for.
class TCode559Sample : public TStreamableObject {
    KELVO_STREAMABLE(TCode559Sample, TStreamableObject)
public:
    static Integer RegCode() { return 559; }
};
KELVO_DEFINE_STREAMABLE(TCode559Sample, TStreamableObject)

class TUnregisteredSample : public TStreamableObject {
    KELVO_STREAMABLE(TUnregisteredSample, TStreamableObject)
public:
    static Integer RegCode() { return 4242; }
};
KELVO_DEFINE_STREAMABLE(TUnregisteredSample, TStreamableObject)

// An abstract class registered by mistake cannot be created when read.
class TAbstractSample : public TStreamableObject {
    KELVO_STREAMABLE(TAbstractSample, TStreamableObject)
public:
    static Integer RegCode() { return 1005; }
    // The pure virtual makes the class abstract: registering it works, but reading it fails with
    // osReadInvalidClass.
    virtual void Pure() = 0;
};
KELVO_DEFINE_STREAMABLE(TAbstractSample, TStreamableObject)

using TStreamAction = std::function<void(TObjectStream&)>;

class ObjectStreamTest : public StreamFileTest {
protected:
    void SetUp() override
    {
        StreamFileTest::SetUp();
        // Only these four classes are registered for every test; TWideShortIdSample and
        // TAbstractSample are registered only in the tests that need them.
        RegisterStreamable(TStreamSample::StreamableClass());
        RegisterStreamable(TShortSample::StreamableClass());
        RegisterStreamable(TNodeSample::StreamableClass());
        RegisterStreamable(TCode559Sample::StreamableClass());
    }

    TBytes Written(const TStreamAction& write)
    {
        {
            // The inner scope destroys the stream, so its bytes reach the file before FileBytes
            // reads it.
            TObjectStream stream(FileName(), ObjectStreamCreateMode);
            write(stream);
        }
        return FileBytes();
    }

    void ReadBack(const TBytes& bytes, const TStreamAction& read)
    {
        SetFileBytes(bytes);
        // The file is opened read-only, and the callback runs while the stream is still alive.
        TObjectStream stream(FileName(), fmOpenRead);
        read(stream);
    }

    // The code of an EObjectStream that Action raises (0 when it raises none).
    Integer ErrorCodeOf(const TBytes& bytes, const TStreamAction& read, String* message = nullptr)
    {
        try {
            ReadBack(bytes, read);
        } catch (const EObjectStream& e) {
            if (message)
                *message = e.Message();
            return e.Code();
        }
        return 0;
    }
};

// Write must produce exactly Bytes. CheckRead reads those bytes back, and the loop then expects
// nothing left.
struct TPrimitiveCase {
    const char* Name;
    TStreamAction Write;
    TBytes Bytes;
    TStreamAction CheckRead;
};

TEST_F(ObjectStreamTest, PrimitivesHaveTheirWireBytes)
{
    // Every value is little-endian. For example, -2 as a 32-bit two's complement is FFFFFFFE,
    // written FE FF FF FF; the SmallInt -2 is FE FF.
    const TPrimitiveCase cases[] = {
        { "Integer -2", [](TObjectStream& s) { s.WriteInteger(-2); }, { 0xFE, 0xFF, 0xFF, 0xFF },
            [](TObjectStream& s) { Integer v = 0; s.ReadInteger(v); EXPECT_EQ(v, -2); } },
        { "LongWord", [](TObjectStream& s) { s.WriteLongWord(0x01020304u); }, { 0x04, 0x03, 0x02, 0x01 },
            [](TObjectStream& s) { LongWord v = 0; s.ReadLongWord(v); EXPECT_EQ(v, 0x01020304u); } },
        { "SmallInt -2", [](TObjectStream& s) { s.WriteSmallInt(-2); }, { 0xFE, 0xFF },
            [](TObjectStream& s) { SmallInt v = 0; s.ReadSmallInt(v); EXPECT_EQ(v, -2); } },
        { "ShortInt -1", [](TObjectStream& s) { s.WriteShortInt(-1); }, { 0xFF },
            [](TObjectStream& s) { ShortInt v = 0; s.ReadShortInt(v); EXPECT_EQ(v, -1); } },
        { "Byte", [](TObjectStream& s) { s.WriteByte(0xAB); }, { 0xAB },
            [](TObjectStream& s) { Byte v = 0; s.ReadByte(v); EXPECT_EQ(v, 0xAB); } },
        { "Boolean True", [](TObjectStream& s) { s.WriteBoolean(true); }, { 0x01 },
            [](TObjectStream& s) { EXPECT_TRUE(s.ReadBool()); } },
        { "Boolean False", [](TObjectStream& s) { s.WriteFalse(); }, { 0x00 },
            [](TObjectStream& s) { EXPECT_FALSE(s.ReadFlag()); } },
        { "zero byte", [](TObjectStream& s) { s.WriteZeroByte(); }, { 0x00 },
            [](TObjectStream& s) { bool v = true; s.ReadBoolean(v); EXPECT_FALSE(v); } },
        // IEEE 754 binary64 of 1.0, low byte first.
        { "Double 1.0", [](TObjectStream& s) { s.WriteDouble(1.0); }, { 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F },
            [](TObjectStream& s) { Double v = 0; s.ReadDouble(v); EXPECT_EQ(v, 1.0); } },
        { "empty string", [](TObjectStream& s) { s.WriteString(u""); }, { 0x00, 0x00 },
            [](TObjectStream& s) { String v = u"x"; s.ReadString(v); EXPECT_EQ(v, u""); } },
        // Count 3, then "Za" and ż as its code-page byte BF.
        { "Polish string", [](TObjectStream& s) { s.WriteString(u"Zaż"); }, { 0x03, 0x00, 0x5A, 0x61, 0xBF },
            [](TObjectStream& s) { String v; s.ReadString(v); EXPECT_EQ(v, u"Zaż"); } },
        // A character the code page lacks is one "?" and counts one byte.
        { "unmapped character", [](TObjectStream& s) { s.WriteString(u"a✓"); }, { 0x02, 0x00, 0x61, 0x3F },
            [](TObjectStream& s) { String v; s.ReadString(v); EXPECT_EQ(v, u"a?"); } },
        { "null small int 5", [](TObjectStream& s) { s.WriteNullSmallInt(5); }, { 0x05, 0x00 },
            [](TObjectStream& s) { Integer v = 0; s.ReadNullSmallInt(v); EXPECT_EQ(v, 5); } },
        { "null small int -2", [](TObjectStream& s) { s.WriteNullSmallInt(-2); }, { 0xFE, 0xFF },
            [](TObjectStream& s) { Integer v = 0; s.ReadNullSmallInt(v); EXPECT_EQ(v, -2); } },
        { "null small int marker", [](TObjectStream& s) { s.WriteNullSmallInt(NoIntValue); }, { 0x00, 0x80 },
            [](TObjectStream& s) { Integer v = 0; s.ReadNullSmallInt(v); EXPECT_EQ(v, NoIntValue); } },
        // -32768 itself is the marker's stored form and reads back as the marker.
        { "null small int -32768", [](TObjectStream& s) { s.WriteNullSmallInt(-32768); }, { 0x00, 0x80 },
            [](TObjectStream& s) { Integer v = 0; s.ReadNullSmallInt(v); EXPECT_EQ(v, NoIntValue); } },
        { "null small int 70000", [](TObjectStream& s) { s.WriteNullSmallInt(70000); }, { 0x00, 0x80 },
            [](TObjectStream& s) { Integer v = 0; s.ReadNullSmallInt(v); EXPECT_EQ(v, NoIntValue); } },
        { "null small int -70000", [](TObjectStream& s) { s.WriteNullSmallInt(-70000); }, { 0x00, 0x80 },
            [](TObjectStream& s) { Integer v = 0; s.ReadNullSmallInt(v); EXPECT_EQ(v, NoIntValue); } },
    };
    for (const TPrimitiveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Written(c.Write), c.Bytes);
        ReadBack(c.Bytes, [&](TObjectStream& s) {
            c.CheckRead(s);
            // A remaining count of 0 shows that each read consumes exactly the bytes written and
            // no more.
            EXPECT_EQ(s.BytesLeft(), 0);
        });
    }
}

TEST_F(ObjectStreamTest, AnyNonZeroByteReadsAsTrue)
{
    // Both 0x02 and 0xFF read as true.
    ReadBack({ 0x02, 0xFF }, [](TObjectStream& s) {
        EXPECT_TRUE(s.ReadBool());
        EXPECT_TRUE(s.ReadBool());
    });
}

TEST_F(ObjectStreamTest, ValuesOutsideTheirFieldAreRangeErrorsAndWriteNothing)
{
    // The string count is two bytes, so 65536 bytes cannot be counted; 65535 is the largest,
    // giving the 2 + 65535 bytes checked at the end.
    const std::pair<const char*, TStreamAction> cases[] = {
        { "null small int 40000", [](TObjectStream& s) { s.WriteNullSmallInt(40000); } },
        { "null small int 32768", [](TObjectStream& s) { s.WriteNullSmallInt(32768); } },
        { "null small int -32769", [](TObjectStream& s) { s.WriteNullSmallInt(-32769); } },
        { "string of 65536 bytes", [](TObjectStream& s) { s.WriteString(String(65536, u'a')); } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.first);
        TBytes bytes;
        EXPECT_THROW(bytes = Written([&](TObjectStream& s) { testCase.second(s); }), ERangeError);
        // The file stays empty, so the range check comes before any byte is written.
        EXPECT_TRUE(FileBytes().empty());
    }
    EXPECT_EQ(Written([](TObjectStream& s) { s.WriteString(String(65535, u'a')); }).size(), 2u + 65535u);
}

TEST_F(ObjectStreamTest, ObjectFormsHaveTheirWireBytes)
{
    TStreamSample sample;
    sample.Number = 7;
    sample.Value = 0.5;
    sample.Text = u"ab";
    TShortSample shortSample;
    shortSample.Mark = 0x11;

    // In the object case, 1001 = 0x3E9 gives E9 03 00 00, and 0.5 = 0x3FE0000000000000 low byte
    // first. In the flagged case, 0x800003E9 gives E9 03 00 80.
    const std::pair<const char*, std::pair<TStreamAction, TBytes>> cases[] = {
        // The no-object code 999999999.
        { "no object", { [](TObjectStream& s) { s.Put(nullptr); }, { 0xFF, 0xC9, 0x9A, 0x3B } } },
        { "object", { [&](TObjectStream& s) { s.Put(&sample); },
                        { 0xE9, 0x03, 0x00, 0x00,                          // code 1001
                            0x07, 0x00, 0x00, 0x00,                        // Number 7
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F, // Value 0.5
                            0x02, 0x00, 0x61, 0x62 } } },                  // Text "ab"
        // Short id 12 as SmallInt, then the one-byte short body.
        { "short object", { [&](TObjectStream& s) { s.PutShort(&shortSample); }, { 0x0C, 0x00, 0x11 } } },
        // 0x80000000 + 1001, then the flagged body.
        { "flagged object", { [&](TObjectStream& s) { s.PutFlagged(&sample); }, { 0xE9, 0x03, 0x00, 0x80, 0x5A } } },
    };
    for (const auto& [name, form] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Written(form.first), form.second);
    }
}

TEST_F(ObjectStreamTest, ObjectsReadBackAsTheirRegisteredClass)
{
    // The no-object code reads back as nullptr.
    ReadBack({ 0xFF, 0xC9, 0x9A, 0x3B }, [](TObjectStream& s) { EXPECT_EQ(s.Get(), nullptr); });

    ReadBack({ 0xE9, 0x03, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F, 0x02,
                 0x00, 0x61, 0x62 },
        [](TObjectStream& s) {
            auto obj = s.Get();
            auto* sample = As<TStreamSample>(obj.get());
            ASSERT_NE(sample, nullptr);
            EXPECT_EQ(sample->Number, 7);
            EXPECT_EQ(sample->Value, 0.5);
            EXPECT_EQ(sample->Text, u"ab");
        });

    ReadBack({ 0x0C, 0x00, 0x11 }, [](TObjectStream& s) {
        auto obj = s.GetShort();
        ASSERT_TRUE(obj && obj->Is<TShortSample>());
        EXPECT_EQ(static_cast<TShortSample*>(obj.get())->Mark, 0x11);
    });

    // Code 1001, then 2A 00 00 00, which LoadVariant reads as Number 42.
    ReadBack({ 0xE9, 0x03, 0x00, 0x00, 0x2A, 0x00, 0x00, 0x00 }, [](TObjectStream& s) {
        auto obj = s.GetVariant();
        ASSERT_TRUE(obj && obj->Is<TStreamSample>());
        EXPECT_EQ(static_cast<TStreamSample*>(obj.get())->Number, 42);
    });
}

TEST_F(ObjectStreamTest, StoredCodeZeroReadsAsCode559)
{
    // Get takes the first four zero bytes, which read as code 559, and GetLegacy takes the next
    // four. The class has no body, so nothing else is consumed.
    ReadBack({ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }, [](TObjectStream& s) {
        EXPECT_TRUE(s.Get()->Is<TCode559Sample>());
        EXPECT_TRUE(s.GetLegacy()->Is<TCode559Sample>());
    });
}

// An unregistered code is quoted in the error after remapping, so the message shows
// which code the stored one was read as.
TEST_F(ObjectStreamTest, StoredCodesAreRemappedBeforeTheLookUp)
{
    struct TRemapCase {
        const char* Form;
        LongWord Stored;
        LongWord ReadAs;
    };
    // Each row pairs a stored code with the code the error message must quote. Rows with equal
    // values are read unchanged, including NoObjectCode in the legacy form, which is then looked
    // up like any other code.
    const TRemapCase cases[] = {
        { "current", 944, 0x100003B0u }, { "current", 901, 0x10000385u }, { "current", 902, 902 },
        { "current", 906, 906 },
        { "legacy", 902, 0x100003AAu }, { "legacy", 901, 0x10000385u }, { "legacy", 928, 0x1000032Eu },
        { "legacy", 906, 0x1000038Au }, { "legacy", 918, 0x10000396u }, { "legacy", 930, 0x100003A2u },
        { "legacy", 931, 0x100003A3u }, { "legacy", 919, 0x2000038Au }, { "legacy", 927, 0x20000392u },
        { "legacy", 929, 0x200003A1u }, { "legacy", 932, 932 }, { "legacy", 944, 944 },
        { "legacy", NoObjectCode, NoObjectCode },
    };
    for (const TRemapCase& c : cases) {
        SCOPED_TRACE(std::string(c.Form) + " " + std::to_string(c.Stored));
        // The stored code is written little-endian into four bytes.
        const TBytes bytes { Byte(c.Stored), Byte(c.Stored >> 8), Byte(c.Stored >> 16), Byte(c.Stored >> 24) };
        String message;
        const bool legacy = std::string(c.Form) == "legacy";
        // The current form is read with Get and the legacy form with GetLegacy; the result is
        // discarded because only the error matters.
        EXPECT_EQ(ErrorCodeOf(bytes, [&](TObjectStream& s) { legacy ? s.GetLegacy() : s.Get(); }, &message),
            osReadUnregistered);
        EXPECT_EQ(message, u"Attempt to read unregistered class " + IntToStr(c.ReadAs) + u" from stream");
    }
}

TEST_F(ObjectStreamTest, UnregisteredClassIsRefusedBeforeAnythingIsWritten)
{
    TUnregisteredSample unregistered;
    const std::pair<const char*, TStreamAction> cases[] = {
        { "Put", [&](TObjectStream& s) { s.Put(&unregistered); } },
        { "PutShort", [&](TObjectStream& s) { s.PutShort(&unregistered); } },
        { "PutFlagged", [&](TObjectStream& s) { s.PutFlagged(&unregistered); } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.first);
        try {
            Written([&](TObjectStream& s) {
                // A marker byte goes first. Afterwards the file holds only that byte, so the class
                // check comes before the code is written.
                s.WriteByte(0x77);
                testCase.second(s);
            });
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& e) {
            EXPECT_EQ(e.Code(), osWriteUnregistered);
            EXPECT_EQ(e.Message(), u"Attempt to write unregistered class !BTUnregisteredSample!b to stream");
        }
        EXPECT_EQ(FileBytes(), TBytes { 0x77 });
    }
}

TEST_F(ObjectStreamTest, UnknownCodeOrShortIdLeavesTheStreamAfterIt)
{
    // 92 10 00 00 is code 4242, which is not registered. After the failed Get the position is 4:
    // the code is consumed, but the following AA is not.
    ReadBack({ 0x92, 0x10, 0x00, 0x00, 0xAA }, [](TObjectStream& s) {
        EXPECT_THROW(s.Get(), EObjectStream);
        EXPECT_EQ(s.GetPosition(), 4);
    });
    String message;
    // 63 00 is short id 99, which no class has, and the message quotes 99.
    EXPECT_EQ(ErrorCodeOf({ 0x63, 0x00 }, [](TObjectStream& s) { s.GetShort(); }, &message), osReadUnregistered);
    EXPECT_EQ(message, u"Attempt to read unregistered class 99 from stream");
    // FF FF reads as the SmallInt -1, which GetShort refuses with ERangeError.
    ReadBack({ 0xFF, 0xFF }, [](TObjectStream& s) { EXPECT_THROW(s.GetShort(), ERangeError); });
}

TEST_F(ObjectStreamTest, ShortIdOutsideTheShortFormIsARangeError)
{
    RegisterStreamable(TWideShortIdSample::StreamableClass());
    TWideShortIdSample wide;
    // The refusal comes before anything is written, so the file stays empty.
    EXPECT_THROW(Written([&](TObjectStream& s) { s.PutShort(&wide); }), ERangeError);
    EXPECT_TRUE(FileBytes().empty());
}

TEST_F(ObjectStreamTest, RegisteredAbstractClassIsAnInvalidClassOnReading)
{
    RegisterStreamable(TAbstractSample::StreamableClass());
    String message;
    // ED 03 00 00 is 1005, the abstract class's code.
    EXPECT_EQ(ErrorCodeOf({ 0xED, 0x03, 0x00, 0x00 }, [](TObjectStream& s) { s.Get(); }, &message), osReadInvalidClass);
    EXPECT_EQ(message, u"Attempt to read invalid class !BTAbstractSample!b from stream");
}

TEST_F(ObjectStreamTest, NoObjectInTheShortOrFlaggedFormIsRefused)
{
    // The short and flagged forms have no way to write a missing object, so both raise
    // EObjectStream.
    EXPECT_THROW(Written([](TObjectStream& s) { s.PutShort(nullptr); }), EObjectStream);
    EXPECT_THROW(Written([](TObjectStream& s) { s.PutFlagged(nullptr); }), EObjectStream);
}

// Damaged data: each read that the rest of the file cannot satisfy is refused.
TEST_F(ObjectStreamTest, ReadsPastTheEndRaiseAndFillNothing)
{
    // Three bytes cannot hold an Integer. The target keeps 99 and the position stays 0.
    ReadBack({ 0x01, 0x02, 0x03 }, [](TObjectStream& s) {
        Integer value = 99;
        try {
            s.ReadInteger(value);
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& e) {
            EXPECT_EQ(e.Code(), osReadPastEnd);
            EXPECT_EQ(e.Message(), u"Attempt to read 4 bytes from stream, but only 3 are left");
        }
        EXPECT_EQ(value, 99);
        EXPECT_EQ(s.GetPosition(), 0);
    });
    // A string count of 1000 with three bytes behind it is refused before it is allocated.
    EXPECT_EQ(ErrorCodeOf({ 0xE8, 0x03, 0x61, 0x62, 0x63 }, [](TObjectStream& s) {
        String text;
        s.ReadString(text);
    }),
        osCountExceedsData);
    // An object cut inside its body.
    EXPECT_EQ(ErrorCodeOf({ 0xE9, 0x03, 0x00, 0x00, 0x07, 0x00 }, [](TObjectStream& s) { s.Get(); }), osReadPastEnd);
}

TEST_F(ObjectStreamTest, ACountBeyondTheDataNamesTheBytesLeftAndTheCount)
{
    // A string of 5 bytes with 2 behind its count.
    ReadBack({ 0x05, 0x00, 0x61, 0x62 }, [](TObjectStream& s) {
        String text;
        try {
            s.ReadString(text);
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& e) {
            EXPECT_EQ(e.Code(), osCountExceedsData);
            EXPECT_EQ(e.Message(), u"Stream holds 2 bytes, too few for 5 items");
        }
    });
}

TEST_F(ObjectStreamTest, CountsAreCheckedAgainstTheBytesLeft)
{
    // The count times the item size is compared with the 8 bytes left. For example, 2 × 4 = 8 fits
    // and 3 × 4 = 12 does not; a negative count is refused, and so is 2^40 with size 1.
    ReadBack({ 1, 2, 3, 4, 5, 6, 7, 8 }, [](TObjectStream& s) {
        EXPECT_NO_THROW(s.CheckCount(2, 4));
        EXPECT_THROW(s.CheckCount(3, 4), EObjectStream);
        EXPECT_THROW(s.CheckCount(-1, 4), EObjectStream);
        EXPECT_THROW(s.CheckCount(Int64 { 1 } << 40, 1), EObjectStream);
    });
}

TEST_F(ObjectStreamTest, NestingIsBoundedOnReadingAndWriting)
{
    // Builds depth node codes (EA 03 = 1002), then one no-object code that ends the innermost
    // node.
    const auto chain = [](Integer depth) {
        TBytes bytes;
        for (Integer i = 0; i < depth; ++i)
            bytes.insert(bytes.end(), { 0xEA, 0x03, 0x00, 0x00 }); // code 1002
        bytes.insert(bytes.end(), { 0xFF, 0xC9, 0x9A, 0x3B });    // no child
        return bytes;
    };
    // MaxObjectNesting levels read; one more gives osNestingTooDeep, whose message quotes 256.
    ReadBack(chain(MaxObjectNesting), [](TObjectStream& s) { EXPECT_NE(s.Get(), nullptr); });
    String message;
    EXPECT_EQ(ErrorCodeOf(chain(MaxObjectNesting + 1), [](TObjectStream& s) { s.Get(); }, &message), osNestingTooDeep);
    EXPECT_EQ(message, u"Objects nested deeper than 256 levels in stream");

    auto root = std::make_unique<TNodeSample>();
    TNodeSample* last = root.get();
    // The root plus MaxObjectNesting children makes MaxObjectNesting + 1 levels, so writing them
    // is refused.
    for (Integer i = 0; i < MaxObjectNesting; ++i) {
        last->Child = std::make_unique<TNodeSample>();
        last = last->Child.get();
    }
    EXPECT_THROW(Written([&](TObjectStream& s) { s.Put(root.get()); }), EObjectStream);
}

TEST_F(ObjectStreamTest, BufferedReadsWritesAndSeeksMix)
{
    TBytes big(200000);
    // The pattern i * 7, cut to a byte, makes any misplaced or lost byte show in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = Byte(i * 7);
    {
        TObjectStream stream(FileName(), ObjectStreamCreateMode);
        stream.WriteInteger(1);
        stream.Write(big.data(), static_cast<Integer>(big.size()));
        // Seeking back to rewrite the first Integer leaves the size at 200004, because overwriting
        // does not extend the stream.
        stream.SetPosition(0);
        stream.WriteInteger(2);
        EXPECT_EQ(stream.GetPosition(), 4);
        EXPECT_EQ(stream.GetSize(), 200004);
    }
    {
        TObjectStream stream(FileName(), fmOpenReadWrite);
        Integer first = 0;
        stream.ReadInteger(first);
        EXPECT_EQ(first, 2);
        TBytes back(big.size());
        stream.Read(back.data(), static_cast<Integer>(back.size()));
        EXPECT_EQ(back, big);
        // Overwrites byte 4, the first byte of big, then reads from 3. Byte 3 is the high byte of
        // the Integer 2, which is 0, and the next read must see the freshly written EE.
        stream.SetPosition(4);
        stream.WriteByte(0xEE);
        stream.SetPosition(3);
        Byte b = 0;
        stream.ReadByte(b);
        EXPECT_EQ(b, 0);
        stream.ReadByte(b);
        EXPECT_EQ(b, 0xEE);
    }
    EXPECT_EQ(FileBytes().size(), 200004u);
}

TEST_F(ObjectStreamTest, MissingFileRaisesTheFileError)
{
    // Opening a missing file fails in the constructor.
    EXPECT_THROW(TObjectStream(FileName() + u".missing", fmOpenRead), EFOpenError);
}

// The memory stream used for writing must reach its file.
TEST_F(ObjectStreamTest, InMemoryWritingReachesTheFile)
{
    {
        // The two extra arguments ask for in-memory writing, which UsesMemory reports.
        TObjectStream stream(FileName(), ObjectStreamCreateMode, true, true);
        EXPECT_TRUE(stream.UsesMemory());
        stream.WriteInteger(0x01020304);
    }
    EXPECT_EQ(FileBytes(), (TBytes { 0x04, 0x03, 0x02, 0x01 }));

    // With the check off, MemoryHeadroomPasses returns false, so the stream uses the file
    // directly. The flag is set back on so later tests are not affected.
    MemoryCheckEnabled = false;
    {
        TObjectStream stream(FileName(), ObjectStreamCreateMode, true, true);
        EXPECT_FALSE(stream.UsesMemory());
    }
    MemoryCheckEnabled = true;

    // Reading never uses memory while LoadFilesIntoMemory is off.
    ReadBack({ 0x01 }, [](TObjectStream& s) { EXPECT_FALSE(s.UsesMemory()); });
}

// In memory a file behaves as it does on disk, whatever share flag its mode carries:
// an opened file keeps the bytes that are not written over and reads what it holds.
TEST_F(ObjectStreamTest, InMemoryStreamsOfEveryOpenModeKeepTheFile)
{
    const TBytes file = { 1, 2, 3, 4, 5, 6, 7, 8 };
    const Word writeModes[] = { fmOpenReadWrite | fmShareDenyWrite, fmOpenReadWrite | fmShareExclusive, fmOpenWrite,
        fmOpenWrite | fmShareDenyRead };
    for (Word mode : writeModes) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        SetFileBytes(file);
        {
            // Writing SmallInt 0x0B0A at position 2 gives 0A 0B. Every other byte of the file must
            // be kept.
            TObjectStream stream(FileName(), mode, true, true);
            stream.SetPosition(2);
            stream.WriteSmallInt(0x0B0A);
        }
        EXPECT_EQ(FileBytes(), (TBytes { 1, 2, 0x0A, 0x0B, 5, 6, 7, 8 }));
    }
    for (Word mode : { fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyNone }) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        SetFileBytes(file);
        {
            TObjectStream stream(FileName(), mode, true, true);
            Integer value = 0;
            // Reads 01 02 03 04 as 0x04030201. The file must be left exactly as it was.
            stream.ReadInteger(value);
            EXPECT_EQ(value, 0x04030201);
        }
        EXPECT_EQ(FileBytes(), file);
    }
}

TEST(MemoryHeadroomTest, NeedsMoreThanTheHeadroomBeyondTheWorkingSet)
{
    // The check passes only when the first value exceeds the second by more than MemoryHeadroom.
    // For example, a gap of MemoryHeadroom + 1 passes, a gap of exactly MemoryHeadroom fails, and
    // a second value above the first fails.
    const UInt64 twoGiB = 0x80000000u;
    EXPECT_TRUE(MemoryHeadroomPasses(twoGiB, 0));
    EXPECT_TRUE(MemoryHeadroomPasses(twoGiB, twoGiB - MemoryHeadroom - 1));
    EXPECT_FALSE(MemoryHeadroomPasses(twoGiB, twoGiB - MemoryHeadroom));
    EXPECT_FALSE(MemoryHeadroomPasses(twoGiB, twoGiB + 1));
    MemoryCheckEnabled = false;
    // With the check disabled, even an idle working set fails.
    EXPECT_FALSE(MemoryHeadroomPasses(twoGiB, 0));
    MemoryCheckEnabled = true;
    EXPECT_GT(ProcessWorkingSet(), 0u);
    EXPECT_GT(ProcessAddressSpace(), ProcessWorkingSet());
}

TEST(ObjectStreamErrorTest, MessagesFollowTheirCode)
{
    // Codes -1 and -12 take two class names; the others take an integer argument. Codes 0 and -99
    // have no text of their own and get the fallback message, which quotes the code and
    // TObjectStream.
    const std::pair<Integer, String> streamCases[] = {
        { -1, u"Attempt to register !BTX!b with registration code 0" },
        { -6, u"Attempt to read unregistered class 7 from stream" },
        { -12, u"Got !BTX!b but expected !BTX!b" },
        { 0, u"Nieznany błąd 0 w obiekcie TObjectStream." },
        { -99, u"Nieznany błąd -99 w obiekcie TObjectStream." },
    };
    for (const auto& [code, text] : streamCases) {
        const bool quotesName = code == -1 || code == -12;
        // The argument list is chosen to match what each code's message quotes.
        EObjectStream e = quotesName ? EObjectStream(code, { u"TX", u"TX" }) : EObjectStream(code, { 7 });
        EXPECT_EQ(e.Code(), code);
        EXPECT_EQ(e.Message(), text);
    }
    const std::pair<Integer, String> collectionCases[] = {
        { -1, u"Próba wstawienia NIL pointer do !BTX!b" },
        { -2, u"Przepełnienie stosu." },
        { -3, u"Stos" },
        { -4, u"Nieznany błąd -4 w obiekcie TCollection." },
    };
    // Collection errors follow the same scheme, with their own fallback naming TCollection, and
    // each must also be an EListError.
    for (const auto& [code, text] : collectionCases) {
        ECollectionError e(code, { u"TX" });
        EXPECT_EQ(e.Code(), code);
        EXPECT_EQ(e.Message(), text);
        EXPECT_NE(dynamic_cast<EListError*>(&e), nullptr);
    }
}

} // namespace
