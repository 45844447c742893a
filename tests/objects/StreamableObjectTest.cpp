#include "objects/StreamableObject.h"

#include "objects/ObjectStream.h"
#include "objects/ObjectStreamErrors.h"

#include "tests/objects/StreamTestFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the CopyTo calls it receives and copies one field.
class TCopySample : public TStreamableObject {
    KELVO_STREAMABLE(TCopySample, TStreamableObject)
public:
    static Integer RegCode() { return 77; }
    void CopyTo(TStreamableObject*& dest) const override
    {
        inherited::CopyTo(dest);
        ++CopyCalls;
        if (auto* copy = As<TCopySample>(dest))
            copy->Value = Value;
    }
    Integer Value { 0 };
    mutable Integer CopyCalls { 0 };
};
KELVO_DEFINE_STREAMABLE(TCopySample, TStreamableObject)

class TCopyChild : public TCopySample {
    KELVO_STREAMABLE(TCopyChild, TCopySample)
};
KELVO_DEFINE_STREAMABLE(TCopyChild, TCopySample)

class TUnrelatedSample : public TStreamableObject {
    KELVO_STREAMABLE(TUnrelatedSample, TStreamableObject)
};
KELVO_DEFINE_STREAMABLE(TUnrelatedSample, TStreamableObject)

class TCollectionCodeSample : public TStreamableObject {
    KELVO_STREAMABLE(TCollectionCodeSample, TStreamableObject)
public:
    static Integer RegCode() { return CollectionRegCode; }
};
KELVO_DEFINE_STREAMABLE(TCollectionCodeSample, TStreamableObject)

class TNegativeCodeSample : public TStreamableObject {
    KELVO_STREAMABLE(TNegativeCodeSample, TStreamableObject)
public:
    static Integer RegCode() { return -3; }
};
KELVO_DEFINE_STREAMABLE(TNegativeCodeSample, TStreamableObject)

// Only Load is overridden: the legacy form reads the same field.
class TLoadOnlySample : public TStreamableObject {
    KELVO_STREAMABLE(TLoadOnlySample, TStreamableObject)
public:
    void Load(TObjectStream& reader) override { reader.ReadByte(Mark); }
    Byte Mark { 0 };
};
KELVO_DEFINE_STREAMABLE(TLoadOnlySample, TStreamableObject)

class TOwnShortId : public TStreamableObject {
    KELVO_STREAMABLE(TOwnShortId, TStreamableObject)
public:
    static Integer RegCode() { return 300; }
    static Integer ShortId() { return 3; }
};
KELVO_DEFINE_STREAMABLE(TOwnShortId, TStreamableObject)

class TInheritsShortId : public TOwnShortId {
    KELVO_STREAMABLE(TInheritsShortId, TOwnShortId)
public:
    static Integer RegCode() { return 301; }
};
KELVO_DEFINE_STREAMABLE(TInheritsShortId, TOwnShortId)

TEST(StreamableObjectTest, AssignAsksTheSourceToCopyItself)
{
    TCopySample source;
    source.Value = 5;
    TCopySample dest;
    dest.Assign(&source);
    EXPECT_EQ(source.CopyCalls, 1);
    EXPECT_EQ(dest.Value, 5);
}

TEST(StreamableObjectTest, AssignAcrossClassesIsAClassMismatchAndChangesNothing)
{
    TCopySample dest;
    dest.Value = 1;
    TUnrelatedSample unrelated;
    TCopySample parent;
    parent.Value = 2;
    TCopyChild childDest;
    TCopyChild child;
    child.Value = 9;

    const std::pair<const char*, std::function<void()>> cases[] = {
        { "unrelated source", [&] { dest.Assign(&unrelated); } },
        { "no source", [&] { dest.Assign(nullptr); } },
        // The source belongs to Dest's class, but Dest not to the source's.
        { "parent into child", [&] { childDest.Assign(&parent); } },
        // Assign accepts the child, but its CopyTo refuses a destination of the parent class.
        { "child into parent", [&] { dest.Assign(&child); } },
    };
    for (const auto& [name, assign] : cases) {
        SCOPED_TRACE(name);
        try {
            assign();
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& e) {
            EXPECT_EQ(e.Message(), u"Class mismatch.");
        }
    }
    EXPECT_EQ(dest.Value, 1);
    EXPECT_EQ(childDest.Value, 0);
}

TEST(StreamableObjectTest, CopyToChecksTheDestination)
{
    TCopySample source;
    TStreamableObject* none = nullptr;
    EXPECT_NO_THROW(source.CopyTo(none));
    EXPECT_EQ(none, nullptr);

    TUnrelatedSample unrelated;
    TStreamableObject* other = &unrelated;
    EXPECT_THROW(source.CopyTo(other), EObjectStream);
}

TEST(StreamableObjectTest, CodesAndShortIdsAnswerPerClass)
{
    TStreamableObject base;
    TUnrelatedSample keepsBaseCode;
    TCopyChild keepsParentCode;
    EXPECT_EQ(base.GetRegCode(), 0);
    EXPECT_EQ(keepsBaseCode.GetRegCode(), 0);
    EXPECT_EQ(keepsParentCode.GetRegCode(), 77);
    EXPECT_EQ(TCopyChild::StreamableClass().RegCode(), 77);
    EXPECT_EQ(TCopySample::StreamableClass().ShortId(), 77);
    EXPECT_EQ(TOwnShortId::StreamableClass().ShortId(), 3);
    EXPECT_EQ(TInheritsShortId::StreamableClass().ShortId(), 3);
    EXPECT_EQ(keepsParentCode.GetClassName(), u"TCopyChild");
    EXPECT_EQ(base.GetCodeOffset(), 0x80000000u);
    EXPECT_TRUE(base.IsEmpty());
}

TEST(StreamableObjectTest, WriteTextWritesTheCodeAndASemicolon)
{
    const std::pair<const char*, std::pair<std::function<void(TTextWriter&)>, String>> cases[] = {
        { "code 0", { [](TTextWriter& w) { TStreamableObject().WriteText(w); }, u"0;" } },
        { "code 77", { [](TTextWriter& w) { TCopySample().WriteText(w); }, u"77;" } },
        { "collection code", { [](TTextWriter& w) { TCollectionCodeSample().WriteText(w); }, u"" } },
    };
    for (const auto& [name, form] : cases) {
        SCOPED_TRACE(name);
        TStringTextWriter writer;
        form.first(writer);
        EXPECT_EQ(writer.Text, form.second);
    }
    TStringTextWriter writer;
    EXPECT_THROW(TNegativeCodeSample().WriteText(writer), ERangeError);
    EXPECT_EQ(writer.Text, u"");
}

using StreamableLoadTest = StreamFileTest;

TEST_F(StreamableLoadTest, LegacyFormReadsAsLoadUnlessOverridden)
{
    SetFileBytes({ 0x42 });
    TObjectStream stream(FileName(), fmOpenRead);
    TLoadOnlySample obj;
    obj.LoadLegacy(stream);
    EXPECT_EQ(obj.Mark, 0x42);
    EXPECT_EQ(stream.BytesLeft(), 0);
}

struct TFakeInterface : IInterface {
    LongWord QueryInterface(const TGUID&, void** result) override
    {
        *result = this;
        return 0;
    }
};

TEST(StreamableObjectTest, QueryInterfaceGoesToTheOuterInterfaceWhenSet)
{
    TStreamableObject obj;
    void* found = &obj;
    EXPECT_EQ(obj.QueryInterface(TGUID { 1 }, &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
    TFakeInterface outer;
    obj.SetOuterInterface(&outer);
    EXPECT_EQ(obj.QueryInterface(TGUID { 1 }, &found), 0u);
    EXPECT_EQ(found, &outer);
}

} // namespace
