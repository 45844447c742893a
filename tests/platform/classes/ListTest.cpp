#include "platform/classes/List.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Items are the letters of a small pool, so a list reads as a word: "abc".
class ListTest : public testing::Test {
public:
    char Pool[8] = { 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h' };

    void* Item(char letter) { return &Pool[letter - 'a']; }

    void Fill(TList& list, const std::string& letters)
    {
        for (char letter : letters) list.Add(letter == '-' ? nullptr : Item(letter));
    }

    static std::string Letters(const TList& list)
    {
        std::string letters;
        for (Integer i = 0; i < list.Count(); ++i) {
            const auto* item = static_cast<const char*>(list.Items(i));
            letters += item ? *item : '-';
        }
        return letters;
    }
};

TEST_F(ListTest, EditingOperations)
{
    struct Case {
        const char* Name;
        std::string Start;
        std::function<void(TList&, ListTest&)> Edit;
        std::string Result;
    };
    const Case cases[] = {
        { "insert at front", "bc", [](TList& l, ListTest& t) { l.Insert(0, t.Item('a')); }, "abc" },
        { "insert at end", "ab", [](TList& l, ListTest& t) { l.Insert(2, t.Item('c')); }, "abc" },
        { "delete", "abc", [](TList& l, ListTest&) { l.Delete(1); }, "ac" },
        { "remove first of two", "abab", [](TList& l, ListTest& t) { l.Remove(t.Item('b')); }, "aab" },
        { "remove absent", "ab", [](TList& l, ListTest& t) { l.Remove(t.Item('h')); }, "ab" },
        { "extract", "abc", [](TList& l, ListTest& t) { l.Extract(t.Item('b')); }, "ac" },
        { "exchange", "abc", [](TList& l, ListTest&) { l.Exchange(0, 2); }, "cba" },
        { "move forward", "abcd", [](TList& l, ListTest&) { l.Move(0, 2); }, "bcad" },
        { "move back", "abcd", [](TList& l, ListTest&) { l.Move(3, 1); }, "adbc" },
        { "put", "abc", [](TList& l, ListTest& t) { l.Put(1, t.Item('h')); }, "ahc" },
        { "pack", "-a--b-", [](TList& l, ListTest&) { l.Pack(); }, "ab" },
        { "grow count", "a", [](TList& l, ListTest&) { l.SetCount(3); }, "a--" },
        { "shrink count", "abc", [](TList& l, ListTest&) { l.SetCount(1); }, "a" },
        { "clear", "abc", [](TList& l, ListTest&) { l.Clear(); }, "" },
    };
    for (const Case& c : cases) {
        TList list;
        Fill(list, c.Start);
        c.Edit(list, *this);
        EXPECT_EQ(Letters(list), c.Result) << c.Name;
    }
}

TEST_F(ListTest, LookUps)
{
    TList list;
    Fill(list, "abcb");
    EXPECT_EQ(list.IndexOf(Item('b')), 1);
    EXPECT_EQ(list.IndexOf(Item('h')), -1);
    EXPECT_EQ(list.Remove(Item('c')), 2);
    EXPECT_EQ(list.Remove(Item('c')), -1);
    EXPECT_EQ(list.Extract(Item('a')), Item('a'));
    EXPECT_EQ(list.Extract(Item('a')), nullptr);
    EXPECT_EQ(list.First(), Item('b'));
    EXPECT_EQ(list.Last(), Item('b'));
}

TEST_F(ListTest, BadIndexesRaiseListErrorAndChangeNothing)
{
    struct Case {
        const char* Name;
        std::function<void(TList&)> Call;
        const char16_t* Message;
    };
    const Case cases[] = {
        { "get below", [](TList& l) { l.Get(-1); }, u"List index out of bounds (-1)" },
        { "get past end", [](TList& l) { l.Items(3); }, u"List index out of bounds (3)" },
        { "put past end", [](TList& l) { l.Put(3, nullptr); }, u"List index out of bounds (3)" },
        { "insert past end", [](TList& l) { l.Insert(4, nullptr); }, u"List index out of bounds (4)" },
        { "delete past end", [](TList& l) { l.Delete(3); }, u"List index out of bounds (3)" },
        { "exchange", [](TList& l) { l.Exchange(0, 7); }, u"List index out of bounds (7)" },
        { "move target", [](TList& l) { l.Move(0, 3); }, u"List index out of bounds (3)" },
        { "move source", [](TList& l) { l.Move(-2, 0); }, u"List index out of bounds (-2)" },
        { "count", [](TList& l) { l.SetCount(-1); }, u"List count out of bounds (-1)" },
        { "capacity below count", [](TList& l) { l.SetCapacity(2); }, u"List capacity out of bounds (2)" },
    };
    for (const Case& c : cases) {
        TList list;
        Fill(list, "abc");
        try {
            c.Call(list);
            ADD_FAILURE() << c.Name << ": no exception";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Name;
        }
        EXPECT_EQ(Letters(list), "abc") << c.Name;
    }
}

TEST_F(ListTest, FirstAndLastOfAnEmptyListRaise)
{
    TList list;
    EXPECT_THROW(list.First(), EListError);
    EXPECT_THROW(list.Last(), EListError);
}

TEST_F(ListTest, CapacityGrowsInThePlatformsSteps)
{
    TList list;
    std::vector<Integer> capacities;
    for (int i = 0; i < 80; ++i) {
        list.Add(nullptr);
        if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<Integer> { 4, 8, 12, 28, 44, 60, 76, 95 }));
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
}

TEST_F(ListTest, SortOrdersByTheCompareFunction)
{
    TList list;
    Fill(list, "dbca");
    list.Sort([](void* a, void* b) { return *static_cast<char*>(a) - *static_cast<char*>(b); });
    EXPECT_EQ(Letters(list), "abcd");
}

TEST_F(ListTest, SortSurvivesAnInconsistentCompareFunction)
{
    TList list;
    for (int i = 0; i < 200; ++i) list.Add(Item(static_cast<char>('a' + i % 8)));
    list.Sort([](void*, void*) { return -1; });
    EXPECT_EQ(list.Count(), 200);
}

// Logs what the list announces.
class TLoggingList : public TList {
public:
    std::string Log;

protected:
    void Notify(void* item, TListNotification action) override
    {
        static const char Marks[] = { '+', '>', '-' };
        Log += Marks[static_cast<int>(action)];
        Log += *static_cast<char*>(item);
    }
};

TEST_F(ListTest, NotifyAnnouncesEveryNonNilItem)
{
    TLoggingList list;
    Fill(list, "ab-c");
    list.Extract(Item('a'));
    list.Put(0, Item('d'));
    list.Delete(0);
    list.Clear();
    EXPECT_EQ(list.Log, "+a+b+c>a-b+d-d-c");
}

TEST(ListOfTest, TypedAccessNeedsNoCasts)
{
    std::string words[] = { "pear", "apple", "fig" };
    TListOf<std::string> list;
    for (std::string& word : words) list.Add(&word);
    list.Sort([](std::string* a, std::string* b) { return a->compare(*b); });
    EXPECT_EQ(*list.First(), "apple");
    EXPECT_EQ(*list.Items(1), "fig");
    EXPECT_EQ(list.IndexOf(&words[0]), 2);
    EXPECT_EQ(list.Extract(&words[1]), &words[1]);
    EXPECT_EQ(list.Count(), 2);
}

} // namespace
