#include "tools/text/CompareComponent.h"

#include "objects/ObjectStream.h"
#include "objects/SortedCollection.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<Integer> HistoryOf(const TCompare& compare)
{
    std::vector<Integer> keys;
    if (const TIntHistory* history = compare.GetHistory())
        for (Integer i = 0; i < history->GetCount(); ++i)
            keys.push_back(history->Items(i));
    return keys;
}

struct TFormatEvent {
    bool FirstLineOnly;
    Integer RowMask;
    Int64 ColMask;
    Byte ChangeType;
    bool operator==(const TFormatEvent&) const = default;
};

} // namespace

TEST(CompareTest, HistoryBreaksTiesNewestFirst)
{
    TCompare compare(nullptr);
    compare.SetCompareKey(1);
    compare.SetCompareKey(3);
    ASSERT_EQ(HistoryOf(compare), (std::vector<Integer> { 3, 1 }));
    std::vector<Integer> asked;
    compare.OnCompare = [&](TSortKey, TSortKey, Integer key, Integer& result) {
        asked.push_back(key);
        result = key == 3 ? 0 : 1;
    };
    EXPECT_EQ(compare.CompareKeys(nullptr, nullptr), 1);
    EXPECT_EQ(asked, (std::vector<Integer> { 3, 1 }));
}

TEST(CompareTest, WithoutHistoryOnlyTheCurrentKeyCounts)
{
    TCompare compare(nullptr);
    EXPECT_EQ(compare.CompareKeys(nullptr, nullptr), -1) << "no handler";
    compare.SetCompareHistory(false);
    compare.SetCompareKey(4);
    compare.SetCompareKey(2);
    EXPECT_EQ(compare.GetHistory(), nullptr);
    std::vector<Integer> asked;
    compare.OnCompare = [&](TSortKey, TSortKey, Integer key, Integer& result) {
        asked.push_back(key);
        result = 0;
    };
    EXPECT_EQ(compare.CompareKeys(nullptr, nullptr), 0);
    EXPECT_EQ(asked, (std::vector<Integer> { 2 }));
}

TEST(CompareTest, KeyChangesReachHistoryAndEventOnlyWhenNotNegative)
{
    TCompare compare(nullptr);
    std::vector<Integer> announced;
    compare.OnCompareKeyChange = [&](TObject* sender, Integer key) {
        EXPECT_EQ(sender, &compare);
        announced.push_back(key);
    };
    compare.SetCompareKey(5);
    compare.SetCompareKey(5);
    compare.SetCompareKey(-1);
    EXPECT_EQ(compare.GetCompareKey(), -1);
    EXPECT_EQ(HistoryOf(compare), (std::vector<Integer> { 5 }));
    EXPECT_EQ(announced, (std::vector<Integer> { 5 }));

    compare.SetCompareHistory(false);
    EXPECT_EQ(compare.GetHistory(), nullptr);
}

TEST(CompareTest, EditCompareKeyAppliesTheHandlersKey)
{
    TCompare compare(nullptr);
    compare.OnCompareKeyEdit = [](TObject*, Integer& key) { key += 7; };
    compare.EditCompareKey();
    EXPECT_EQ(compare.GetCompareKey(), 7);
    EXPECT_EQ(HistoryOf(compare), (std::vector<Integer> { 7 }));
}

TEST(CompareTest, FormatEditReportsEachChangedOption)
{
    struct TCase {
        const char* Name;
        TFormatEditEvent Edit;
        std::vector<TFormatEvent> Expected;
    };
    const TCase cases[] = {
        { "row mask only", [](TObject*, bool&, Integer& row, Int64&) { row = 6; }, { { false, 6, 0, fcRowMask } } },
        { "nothing changed", [](TObject*, bool&, Integer&, Int64&) {}, {} },
        { "all three, in order first line, rows, columns",
            [](TObject*, bool& first, Integer& row, Int64& col) {
                first = true;
                row = 1;
                col = Int64(1) << 40;
            },
            { { true, 0, 0, fcFirstLineOnly }, { true, 1, 0, fcRowMask }, { true, 1, Int64(1) << 40, fcColMask } } },
    };
    for (const TCase& row : cases) {
        TCompare compare(nullptr);
        std::vector<TFormatEvent> events;
        compare.OnFormatChange = [&](TObject*, bool first, Integer rows, Int64 cols, Byte type) {
            events.push_back({ first, rows, cols, type });
        };
        compare.OnFormatEdit = row.Edit;
        compare.EditFormat();
        EXPECT_EQ(events, row.Expected) << row.Name;
    }
}

namespace {

// Key text held by a descendant, to drive the text queries of the base.
class TTextCompare : public TCompare {
public:
    using TCompare::TCompare;
    void GetKeyText(String& text) const override { text = Current; }
    void GetStoredKeyText(String& text) const override { text = Stored; }
    String Current;
    String Stored;
};

} // namespace

TEST(CompareTest, KeyTextChangedNeedsAStoredText)
{
    struct TCase {
        const char* Current;
        const char* Stored;
        bool HasText;
        bool Changed;
    };
    const TCase cases[] = {
        { "", "", false, false },
        { "a", "", true, false },
        { "a", "a", true, false },
        { "a", "b", true, true },
        { "", "b", false, true },
    };
    for (const TCase& row : cases) {
        TTextCompare compare(nullptr);
        compare.Current = Str(row.Current);
        compare.Stored = Str(row.Stored);
        EXPECT_EQ(compare.HasKeyText(), row.HasText) << row.Current << "/" << row.Stored;
        EXPECT_EQ(compare.KeyTextChanged(), row.Changed) << row.Current << "/" << row.Stored;
    }
    TCompare plain(nullptr);
    EXPECT_FALSE(plain.HasKeyText());
}

TEST(CompareTest, SortsACompareObjectCollection)
{
    // Items are sorted by key 0 (tens), ties by key 1 (units) from the history.
    std::map<const void*, Integer> values;
    TCompare compare(nullptr);
    compare.SetCompareKey(1);
    compare.SetCompareKey(0);
    compare.OnCompare = [&](TSortKey a, TSortKey b, Integer key, Integer& result) {
        const Integer x = key == 0 ? values[a] / 10 : values[a] % 10;
        const Integer y = key == 0 ? values[b] / 10 : values[b] % 10;
        result = x < y ? -1 : (x > y ? 1 : 0);
    };
    TCompareObjectSortedCollection collection;
    collection.CompareObject = &compare;
    for (Integer value : { 21, 12, 11, 22 }) {
        auto* item = new TStreamableObject();
        values[item] = value;
        collection.Insert(item);
    }
    std::vector<Integer> order;
    for (Integer i = 0; i < collection.GetCount(); ++i)
        order.push_back(values[collection.At(i)]);
    EXPECT_EQ(order, (std::vector<Integer> { 11, 12, 21, 22 }));
}

TEST(CompareTest, CompareKeyStreamsAsAnInteger)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
        ("kelvo-compare-" + std::to_string(::getpid()) + ".bin");
    TCompare compare(nullptr);
    compare.SetCompareKey(0x0102);
    {
        TObjectStream stream(file.u16string(), ObjectStreamCreateMode);
        compare.WriteCompareKey(stream);
    }
    std::ifstream input(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, std::string("\x02\x01\x00\x00", 4)) << "Integer, little-endian";

    TCompare loaded(nullptr);
    bool announced = false;
    loaded.OnCompareKeyChange = [&](TObject*, Integer) { announced = true; };
    {
        TObjectStream stream(file.u16string(), 0);
        loaded.ReadCompareKey(stream);
    }
    EXPECT_EQ(loaded.GetCompareKey(), 0x0102);
    EXPECT_FALSE(announced);
    EXPECT_EQ(loaded.GetHistory(), nullptr);
    loaded.ResetCompareKey();
    EXPECT_EQ(loaded.GetCompareKey(), 0);
    std::filesystem::remove(file);
}
