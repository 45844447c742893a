/*
 * Tests TFastStrToNum, a sorted collection that maps texts to a Double value and a Byte flag and
 * looks them up regardless of letter case. SetValue adds an entry or replaces the entry of a
 * matching text, and TryGetValue fills value and flag and reports whether the text was found. The
 * collection refuses duplicates and frees its items on Clear. A program-wide instance,
 * FastStrToNum, exists between InitializeFastStrToNumUnit and FinalizeFastStrToNumUnit.
 */
#include "tools/numbers/FastStrToNum.h"

#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

namespace {

TEST(FastStrToNumTest, FindsTextsWithoutRegardToAsciiCase)
{
    TFastStrToNum cache;
    // The texts are set out of order, so the At checks below show the sort.
    cache.SetValue(u"Beta", 2, 1);
    cache.SetValue(u"alpha", 1);
    cache.SetValue(u"Gamma", 3);
    struct TCase {
        const char16_t* Text;
        bool Found;
        Double Value;
    };
    const TCase cases[] = {
        { u"ALPHA", true, 1 }, { u"beta", true, 2 }, { u"gamma", true, 3 }, { u"delta", false, 0 }, { u"", false, 0 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        Double value = 0;
        Byte flag = 0;
        EXPECT_EQ(cache.TryGetValue(c.Text, value, flag), c.Found);
        EXPECT_EQ(value, c.Value);
    }
    ASSERT_EQ(cache.GetCount(), 3);
    // Sorting ignores case, giving alpha, Beta, Gamma, and each item keeps the spelling it was set
    // with.
    EXPECT_EQ(static_cast<TFastStrToNumItem*>(cache.At(0))->Text, u"alpha");
    EXPECT_EQ(static_cast<TFastStrToNumItem*>(cache.At(2))->Text, u"Gamma");
}

TEST(FastStrToNumTest, SettingAPresentTextReplacesItsValue)
{
    TFastStrToNum cache;
    cache.SetValue(u"x", 1, 0);
    // X matches x, so the entry's value and flag are replaced and the count stays 1.
    cache.SetValue(u"X", 5, 7);
    ASSERT_EQ(cache.GetCount(), 1);
    Double value = 0;
    Byte flag = 0;
    EXPECT_TRUE(cache.TryGetValue(u"x", value, flag));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(flag, 7);
}

TEST(FastStrToNumTest, IsASortedCollectionWithoutDuplicatesUnderTheCollectionCode)
{
    TFastStrToNum cache;
    EXPECT_FALSE(cache.GetDuplicates());
    EXPECT_TRUE(cache.GetSorted());
    EXPECT_EQ(cache.GetRegCode(), 150);
    // The search key starts out holding the no-value marker and flag 0.
    EXPECT_EQ(cache.SearchKey().Value, NoFloatValue);
    EXPECT_EQ(cache.SearchKey().Flag, 0);

    // The test keeps ownership of the refused item, so the unique_ptr frees it. Insert returns -1
    // for it because a matches A.
    auto twin = std::make_unique<TFastStrToNumItem>(u"A", 1, 0);
    // Left to the collection, which frees it with its other items.
    cache.Insert(new TFastStrToNumItem(u"a", 0, 0));
    EXPECT_EQ(cache.Insert(twin.get()), -1);
}

TEST(FastStrToNumTest, ClearFreesTheItems)
{
    TFastStrToNum cache;
    cache.SetValue(u"a", 1);
    cache.Clear(); // the sanitizer build reports the item if it leaks
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.FindItem(u"a"), nullptr);
}

TEST(FastStrToNumTest, TheProgramWideCacheLivesBetweenItsUnitCalls)
{
    // Initialization creates the global FastStrToNum empty, and finalization frees it and leaves
    // the pointer null.
    InitializeFastStrToNumUnit();
    ASSERT_NE(FastStrToNum, nullptr);
    EXPECT_EQ(FastStrToNum->GetCount(), 0);
    FinalizeFastStrToNumUnit();
    EXPECT_EQ(FastStrToNum, nullptr);
}

} // namespace
