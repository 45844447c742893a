/*
 * Tests TCompare, which compares two sort keys through its OnCompare handler. It asks by the
 * current compare key first and, while its history is on, by earlier keys newest first to break
 * ties. Setting a key records it in an integer history and fires OnCompareKeyChange, with the
 * screen cursor set to the hourglass in the meantime. The edit methods let handlers choose a new
 * key or new format masks, and each changed format option is announced separately. Further tests
 * sort a collection through it, stream the key as a four-byte integer, and read and write it
 * inside a form resource whose root publishes the five handler methods.
 */
#include "tools/text/CompareComponent.h"

#include "tests/platform/classes/ReadResourceText.h"

#include "objects/ObjectStream.h"
#include "objects/SortedCollection.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataModule.h"
#include "platform/ui/Screen.h"


#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Copies the compare's key history into a vector in stored order, newest first; when there is no
// history, the vector is empty.
std::vector<Integer> HistoryOf(const TCompare& compare)
{
    std::vector<Integer> keys;
    if (const TIntHistory* history = compare.GetHistory())
        for (Integer i = 0; i < history->GetCount(); ++i)
            keys.push_back(history->Items(i));
    return keys;
}

// Records one OnFormatChange call; the defaulted equality lets a whole sequence of calls be
// compared at once.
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
    // Setting 1 and then 3 puts 3 at the front, so the current key is also the newest history
    // entry.
    ASSERT_EQ(HistoryOf(compare), (std::vector<Integer> { 3, 1 }));
    std::vector<Integer> asked;
    compare.OnCompare = [&](TSortKey, TSortKey, Integer key, Integer& result) {
        asked.push_back(key);
        // Key 3 reports a tie, so the comparison moves on to key 1, and key 1's non-zero result is
        // returned.
        result = key == 3 ? 0 : 1;
    };
    EXPECT_EQ(compare.CompareKeys(nullptr, nullptr), 1);
    // Both keys were asked, current key first, so the history order 3, 1 is also the tie-break
    // order.
    EXPECT_EQ(asked, (std::vector<Integer> { 3, 1 }));
}

TEST(CompareTest, WithoutHistoryOnlyTheCurrentKeyCounts)
{
    TCompare compare(nullptr);
    // With no OnCompare handler the result is -1; at this point the history is still on, which is
    // the default.
    EXPECT_EQ(compare.CompareKeys(nullptr, nullptr), -1) << "no handler";
    // Because history is turned off before any key is set, no history object exists, and only the
    // last key, 2, is asked even though it gives a tie.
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
    // Setting the same key again adds no second history entry and fires no second event.
    compare.SetCompareKey(5);
    // A negative key is stored, but it is neither recorded in the history nor announced.
    compare.SetCompareKey(-1);
    EXPECT_EQ(compare.GetCompareKey(), -1);
    EXPECT_EQ(HistoryOf(compare), (std::vector<Integer> { 5 }));
    EXPECT_EQ(announced, (std::vector<Integer> { 5 }));

    // Turning history off frees the history that was already built.
    compare.SetCompareHistory(false);
    EXPECT_EQ(compare.GetHistory(), nullptr);
}

TEST(CompareTest, EditCompareKeyAppliesTheHandlersKey)
{
    TCompare compare(nullptr);
    // The handler receives the current key, which is 0 on a new compare, and adds 7; the result is
    // then set like any other key, so it also reaches the history.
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
    // Each row's handler changes some of the three options; one event is expected per changed
    // option, and each event carries all three current values plus its own change kind.
    const TCase cases[] = {
        { "row mask only", [](TObject*, bool&, Integer& row, Int64&) { row = 6; }, { { false, 6, 0, fcRowMask } } },
        { "nothing changed", [](TObject*, bool&, Integer&, Int64&) {}, {} },
        { "all three, in order first line, rows, columns",
            [](TObject*, bool& first, Integer& row, Int64& col) {
                first = true;
                row = 1;
                // A bit above the low 32 checks that the column mask is passed through as a full
                // 64-bit value.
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
    // These overrides supply the current and stored key texts that HasKeyText and KeyTextChanged
    // read in the base class.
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
    // HasKeyText depends only on the current text; KeyTextChanged is true only when a stored text
    // exists and differs, so an empty stored text never counts as changed.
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
    // The base class, without these overrides, has no key text.
    TCompare plain(nullptr);
    EXPECT_FALSE(plain.HasKeyText());
}

TEST(CompareTest, SortsACompareObjectCollection)
{
    // Items are sorted by key 0 (tens), ties by key 1 (units) from the history.
    std::map<const void*, Integer> values;
    TCompare compare(nullptr);
    // Setting key 1 and then key 0 makes 0 the current key and leaves 1 as the tie-breaker.
    compare.SetCompareKey(1);
    compare.SetCompareKey(0);
    compare.OnCompare = [&](TSortKey a, TSortKey b, Integer key, Integer& result) {
        // Values are looked up by address, because the sort keys handed to OnCompare are the
        // collection's item pointers.
        const Integer x = key == 0 ? values[a] / 10 : values[a] % 10;
        const Integer y = key == 0 ? values[b] / 10 : values[b] % 10;
        result = x < y ? -1 : (x > y ? 1 : 0);
    };
    // The collection orders each insert through CompareObject, so 21, 12, 11, 22 end up as 11, 12,
    // 21, 22.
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
    // Putting the process id in the file name keeps runs of the test in separate processes from
    // sharing a file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
        ("kelvo-compare-" + std::to_string(::getpid()) + ".bin");
    TCompare compare(nullptr);
    compare.SetCompareKey(0x0102);
    {
        // The stream closes at the end of its block, so its bytes are in the file before the file
        // is read back.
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
    // Reading a key sets it without firing the change event and without starting a history.
    EXPECT_EQ(loaded.GetCompareKey(), 0x0102);
    EXPECT_FALSE(announced);
    EXPECT_EQ(loaded.GetHistory(), nullptr);
    // Reset brings the key back to 0.
    loaded.ResetCompareKey();
    EXPECT_EQ(loaded.GetCompareKey(), 0);
    std::filesystem::remove(file);
}

namespace {

// Screen exists, showing a cursor of its own that a key change must put back.
class CompareCursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitializeFormsUnit();
        // A cursor other than the default makes it visible whether the key change restores the
        // previous cursor.
        Screen->SetCursor(crHandPoint);
    }
    void TearDown() override { FinalizeFormsUnit(); }
};

} // namespace

TEST_F(CompareCursorTest, KeyChangeWaitsAndPutsBackThePreviousCursorOnEveryWayOut)
{
    // The test runs twice, the second time with a throwing handler, so the cursor restore is
    // checked on both the normal path and the exception path.
    for (const bool handlerThrows : { false, true }) {
        TCompare compare(nullptr);
        TCursor during = crDefault;
        compare.OnCompareKeyChange = [&](TObject*, Integer) {
            during = Screen->GetCursor();
            if (handlerThrows) throw EConvertError(u"handler failed");
        };
        if (handlerThrows)
            EXPECT_THROW(compare.SetCompareKey(3), EConvertError);
        else
            compare.SetCompareKey(3);
        // Inside the handler the cursor is the hourglass; afterwards the hand cursor is back, and
        // the key stays 3 even when the handler threw.
        EXPECT_EQ(during, crHourGlass) << "handler throws: " << handlerThrows;
        EXPECT_EQ(Screen->GetCursor(), crHandPoint) << "handler throws: " << handlerThrows;
        EXPECT_EQ(compare.GetCompareKey(), 3);
    }
}

namespace {

// A form resource's root whose methods handle the five events of its TCompare.
class TDM_Sort : public TDataModule {
    KELVO_CLASS(TDM_Sort, TDataModule)
    explicit TDM_Sort(TComponent* owner) : TDataModule(owner) {}

    // Orders the two keys by the pointer values themselves and logs which compare key was asked.
    void Compare1Compare(TSortKey key1, TSortKey key2, Integer compareKey, Integer& result)
    {
        Calls.push_back("Compare " + std::to_string(compareKey));
        result = key1 < key2 ? -1 : (key1 > key2 ? 1 : 0);
    }
    void Compare1CompareKeyChange(TObject* sender, Integer newCompareKey)
    {
        Senders.push_back(sender);
        Calls.push_back("KeyChange " + std::to_string(newCompareKey));
    }
    void Compare1CompareKeyEdit(TObject* sender, Integer& compareKey)
    {
        Senders.push_back(sender);
        Calls.push_back("KeyEdit " + std::to_string(compareKey));
        // Returns 9 through the reference parameter, to show that the edited key is taken back by
        // the compare.
        compareKey = 9;
    }
    void Compare1FormatChange(TObject* sender, bool firstLineOnly, Integer rowMask, Int64 colMask, Byte changeType)
    {
        Senders.push_back(sender);
        Calls.push_back("FormatChange " + std::to_string(firstLineOnly) + " " + std::to_string(rowMask) + " " +
            std::to_string(colMask) + " " + std::to_string(changeType));
    }
    void Compare1FormatEdit(TObject* sender, bool&, Integer& rowMask, Int64&)
    {
        Senders.push_back(sender);
        Calls.push_back("FormatEdit");
        // Sets only the row mask to 5, so exactly one format change should follow.
        rowMask = 5;
    }

    std::vector<std::string> Calls;
    std::vector<TObject*> Senders;
};

// Publishes the five handlers by name, so the reader can bind the resource's On... lines to these
// methods.
const TPublishedProperties& DM_SortProperties()
{
    static const TPublishedProperties properties { {},
        { TypedPublishedMethod(u"Compare1Compare", &TDM_Sort::Compare1Compare),
          TypedPublishedMethod(u"Compare1CompareKeyChange", &TDM_Sort::Compare1CompareKeyChange),
          TypedPublishedMethod(u"Compare1CompareKeyEdit", &TDM_Sort::Compare1CompareKeyEdit),
          TypedPublishedMethod(u"Compare1FormatChange", &TDM_Sort::Compare1FormatChange),
          TypedPublishedMethod(u"Compare1FormatEdit", &TDM_Sort::Compare1FormatEdit) },
        {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TDM_Sort, TDataModule, DM_SortProperties)

namespace {

// Properties in the order the classes publish them, as the writer puts them out.
constexpr std::string_view SortModuleText = R"(object DM_Sort: TDM_Sort
  OldCreateOrder = False
  Height = 150
  Width = 215
  object Compare1: TCompare
    CompareHistory = False
    CompareKey = 4
    OnCompare = Compare1Compare
    OnCompareKeyChange = Compare1CompareKeyChange
    OnCompareKeyEdit = Compare1CompareKeyEdit
    OnFormatChange = Compare1FormatChange
    OnFormatEdit = Compare1FormatEdit
  end
  object Compare2: TCompare
    CompareKey = 0
  end
end
)";

// Copies the whole stream buffer, from its start and for its full size, into a std::string.
std::string StreamText(TMemoryStream& stream)
{
    return { reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()) };
}

class CompareResourceTest : public ::testing::Test {
protected:
    // TCompare must be registered for the reader to create the resource's Compare1 and Compare2
    // objects.
    void SetUp() override { RegisterClass(TCompare::ClassInfo()); }
    void TearDown() override { UnRegisterClass(TCompare::ClassInfo()); }

    static void ReadText(TComponent& root, std::string_view text)
    {
        ReadResourceText(root, text);
    }

    // Writes the root in binary form, rewinds, and converts that binary back to resource text so
    // it can be compared with the source.
    static std::string WrittenText(TComponent& root)
    {
        TMemoryStream binary;
        TWriter(binary).WriteDescendent(root);
        binary.SetPosition(0);
        TMemoryStream text;
        ObjectBinaryToText(binary, text);
        return StreamText(text);
    }
};

} // namespace

TEST_F(CompareResourceTest, ReadsItsPropertiesFromAFormResource)
{
    TDM_Sort module(nullptr);
    ReadText(module, SortModuleText);
    auto* compare = As<TCompare>(module.FindComponent(u"Compare1"));
    auto* plain = As<TCompare>(module.FindComponent(u"Compare2"));
    ASSERT_TRUE(compare && plain);

    EXPECT_FALSE(compare->GetCompareHistory());
    EXPECT_EQ(compare->GetCompareKey(), 4);
    // CompareHistory = False comes before CompareKey in the text, so the history was already off
    // when the key was read.
    EXPECT_EQ(compare->GetHistory(), nullptr) << "the history was off before the key came";
    EXPECT_TRUE(plain->GetCompareHistory()) << "True when the resource leaves it out";
    EXPECT_EQ(plain->GetCompareKey(), 0);
    EXPECT_FALSE(plain->OnCompare || plain->OnCompareKeyChange || plain->OnFormatEdit);
    EXPECT_TRUE(module.Calls.empty()) << "reading the key announced nothing";
}

TEST_F(CompareResourceTest, EventsReachTheRootsMethodsWithTheirArguments)
{
    TDM_Sort module(nullptr);
    ReadText(module, SortModuleText);
    auto* compare = As<TCompare>(module.FindComponent(u"Compare1"));
    ASSERT_NE(compare, nullptr);

    // Two elements of one array have a known address order: &keys[1] is above &keys[0], so
    // Compare1Compare returns 1.
    const int keys[2] {};
    EXPECT_EQ(compare->CompareKeys(&keys[1], &keys[0]), 1) << "the var Result comes back";
    compare->EditCompareKey();
    EXPECT_EQ(compare->GetCompareKey(), 9) << "the var key comes back";
    compare->EditFormat();
    EXPECT_EQ(compare->GetRowMask(), 5);
    // Key 4 from the resource is asked first; the edit sees 4 and returns 9, which is then
    // announced; the format edit sets the rows to 5, and that is reported as a single change.
    EXPECT_EQ(module.Calls, (std::vector<std::string> { "Compare 4", "KeyEdit 4", "KeyChange 9", "FormatEdit",
                                "FormatChange 0 5 0 1" }));
    for (TObject* sender : module.Senders) EXPECT_EQ(sender, compare);
}

TEST_F(CompareResourceTest, WritesTheResourceOutAgain)
{
    TDM_Sort module(nullptr);
    ReadText(module, SortModuleText);
    // Writing the module again reproduces the source text exactly, including CompareKey = 0 for
    // Compare2, while the default CompareHistory = True stays left out.
    EXPECT_EQ(WrittenText(module), SortModuleText);
}
