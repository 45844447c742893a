#include "objects/ClassRegistry.h"

#include "objects/ObjectStreamErrors.h"
#include "tests/objects/StreamTestFiles.h"

namespace {

// Classes of codes 1 .. 30, all with short id 5.
template <Integer Code>
class TCodedSample : public TStreamableObject {
    KELVO_STREAMABLE(TCodedSample, TStreamableObject)
public:
    static Integer RegCode() { return Code; }
    static Integer ShortId() { return 5; }
};

template <Integer Code>
const TClassInfo& TCodedSample<Code>::ClassInfo()
{
    static const TClassInfo info { u"TCodedSample", &TStreamableObject::ClassInfo(),
        kelvo::detail::PlainFactory<TCodedSample>(), nullptr };
    return info;
}

template <Integer Code>
const TStreamableClass& TCodedSample<Code>::StreamableClass()
{
    static const TStreamableClass info { ClassInfo(), &kelvo::detail::RegCodeOf<TCodedSample>,
        &kelvo::detail::ShortIdOf<TCodedSample>, kelvo::detail::StreamableFactory<TCodedSample>() };
    return info;
}

class TOtherAt7 : public TStreamableObject {
    KELVO_STREAMABLE(TOtherAt7, TStreamableObject)
public:
    static Integer RegCode() { return 7; }
};
KELVO_DEFINE_STREAMABLE(TOtherAt7, TStreamableObject)

// A code above 0x7FFFFFFF sorts after every small code (unsigned order).
class THighCodeSample : public TStreamableObject {
    KELVO_STREAMABLE(THighCodeSample, TStreamableObject)
public:
    static Integer RegCode() { return -5; }
};
KELVO_DEFINE_STREAMABLE(THighCodeSample, TStreamableObject)

template <Integer... Codes>
void RegisterCodes(std::integer_sequence<Integer, Codes...>)
{
    (RegisterStreamable(TCodedSample<Codes + 1>::StreamableClass()), ...);
}

using ClassRegistryTest = StreamFileTest;

TEST_F(ClassRegistryTest, SameClassTwiceLeavesOneEntry)
{
    RegisterStreamable(TCodedSample<7>::StreamableClass());
    RegisterStreamable(TCodedSample<7>::StreamableClass());
    EXPECT_EQ(StreamRegistry->GetCount(), 1);
}

TEST_F(ClassRegistryTest, AnotherClassUnderATakenCodeIsRefusedAndTheFirstStays)
{
    RegisterStreamable(TCodedSample<7>::StreamableClass());
    try {
        RegisterStreamable(TOtherAt7::StreamableClass());
        FAIL() << "no error";
    } catch (const EObjectStream& e) {
        EXPECT_EQ(e.Code(), osRegisterDuplicateCode);
        EXPECT_EQ(e.Message(), u"Attempt to register !BTOtherAt7!b and !BTCodedSample!b under the same registration code 7");
    }
    ASSERT_EQ(StreamRegistry->GetCount(), 1);
    EXPECT_EQ(FindStreamRec(7)->ClassRef, &TCodedSample<7>::StreamableClass());
}

TEST_F(ClassRegistryTest, EntriesAreInUnsignedCodeOrder)
{
    RegisterStreamable(THighCodeSample::StreamableClass());
    RegisterStreamable(TCodedSample<9>::StreamableClass());
    RegisterStreamable(TCodedSample<2>::StreamableClass());
    ASSERT_EQ(StreamRegistry->GetCount(), 3);
    EXPECT_EQ(StreamRegistry->At(0).Code, 2u);
    EXPECT_EQ(StreamRegistry->At(1).Code, 9u);
    EXPECT_EQ(StreamRegistry->At(2).Code, 0xFFFFFFFBu);
    EXPECT_EQ(StreamRegistry->At(0).ShortId, 5);
}

TEST_F(ClassRegistryTest, SecondLookUpOfACodeComesFromTheMemo)
{
    RegisterCodes(std::make_integer_sequence<Integer, 3>());
    const TStreamRec* entry = nullptr;
    ASSERT_TRUE(StreamRegistry->FindCode(2, entry));
    const Integer searches = StreamRegistry->SearchCount() + StreamRegistry->Cache()->SearchCount();
    const TStreamRec* again = nullptr;
    ASSERT_TRUE(StreamRegistry->FindCode(2, again));
    EXPECT_EQ(again, entry);
    EXPECT_EQ(StreamRegistry->SearchCount() + StreamRegistry->Cache()->SearchCount(), searches);
}

TEST_F(ClassRegistryTest, UnknownCodeClearsTheMemo)
{
    RegisterCodes(std::make_integer_sequence<Integer, 3>());
    const TStreamRec* entry = nullptr;
    ASSERT_TRUE(StreamRegistry->FindCode(2, entry));
    EXPECT_FALSE(StreamRegistry->FindCode(99, entry));
    EXPECT_EQ(entry, nullptr);
    const Integer cacheSearches = StreamRegistry->Cache()->SearchCount();
    ASSERT_TRUE(StreamRegistry->FindCode(2, entry));
    EXPECT_EQ(StreamRegistry->Cache()->SearchCount(), cacheSearches + 1);
    EXPECT_EQ(entry->Code, 2u);
}

TEST_F(ClassRegistryTest, CacheIsEmptiedWholesaleWhenItHoldsMoreThan20)
{
    RegisterCodes(std::make_integer_sequence<Integer, 30>());
    const TStreamRec* entry = nullptr;
    for (LongWord code = 1; code <= 21; ++code)
        ASSERT_TRUE(StreamRegistry->FindCode(code, entry));
    EXPECT_EQ(StreamRegistry->Cache()->GetCount(), 21);
    ASSERT_TRUE(StreamRegistry->FindCode(22, entry));
    ASSERT_EQ(StreamRegistry->Cache()->GetCount(), 1);
    EXPECT_EQ(StreamRegistry->Cache()->At(0).Code, 22u);
    // Emptying the cache frees nothing: the registry's entries stay valid.
    EXPECT_EQ(StreamRegistry->GetCount(), 30);
    ASSERT_TRUE(StreamRegistry->FindCode(3, entry));
    EXPECT_EQ(entry->Code, 3u);
}

TEST_F(ClassRegistryTest, ShortIdFindsTheEntryWithTheLowerCode)
{
    RegisterStreamable(TCodedSample<9>::StreamableClass());
    RegisterStreamable(TCodedSample<4>::StreamableClass());
    Integer index = -1;
    ASSERT_TRUE(StreamRegistry->FindShortId(5, index));
    EXPECT_EQ(StreamRegistry->At(index).Code, 4u);
    EXPECT_FALSE(StreamRegistry->FindShortId(6, index));
}

TEST_F(ClassRegistryTest, FirstRegistrationCreatesTheRegistry)
{
    FinalizeClassRegistryUnit();
    EXPECT_EQ(StreamRegistry, nullptr);
    EXPECT_EQ(FindStreamRec(7), nullptr);
    RegisterStreamable(TCodedSample<7>::StreamableClass());
    ASSERT_NE(StreamRegistry, nullptr);
    EXPECT_NE(FindStreamRec(7), nullptr);
}

} // namespace
