#include "platform/classes/Strings.h"

#include "LinesOf.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

void AddLines(TStrings& strings, const TLines& lines)
{
    for (const String& line : lines) strings.Add(line);
}

template <typename TAction>
String StringListErrorOf(TAction action)
{
    try {
        action();
    } catch (const EStringListError& e) {
        return e.Message();
    }
    return u"(no error)";
}

// Counts its own destruction.
class TCounted : public TObject {
public:
    explicit TCounted(int& destroyed) : FDestroyed(destroyed) {}
    ~TCounted() override { ++FDestroyed; }

private:
    int& FDestroyed;
};

TEST(StringListTest, BadIndexesRaiseAndChangeNothing)
{
    struct Case {
        const char* Name;
        std::function<void(TStringList&)> Call;
        const char16_t* Message;
    };
    const Case cases[] = {
        { "get", [](TStringList& l) { l.Strings(2); }, u"List index out of bounds (2)" },
        { "get below", [](TStringList& l) { l.Strings(-1); }, u"List index out of bounds (-1)" },
        { "object", [](TStringList& l) { l.Objects(5); }, u"List index out of bounds (5)" },
        { "put", [](TStringList& l) { l.SetStrings(2, u"x"); }, u"List index out of bounds (2)" },
        { "put object", [](TStringList& l) { l.SetObjects(-1, nullptr); }, u"List index out of bounds (-1)" },
        { "delete", [](TStringList& l) { l.Delete(2); }, u"List index out of bounds (2)" },
        { "insert", [](TStringList& l) { l.Insert(3, u"x"); }, u"List index out of bounds (3)" },
        { "exchange", [](TStringList& l) { l.Exchange(0, 2); }, u"List index out of bounds (2)" },
        { "move", [](TStringList& l) { l.Move(0, 2); }, u"List index out of bounds (2)" },
    };
    for (const Case& c : cases) {
        TStringList list;
        AddLines(list, { u"a", u"b" });
        EXPECT_EQ(StringListErrorOf([&] { c.Call(list); }), c.Message) << c.Name;
        EXPECT_EQ(LinesOf(list), (TLines { u"a", u"b" })) << c.Name;
    }
}

TEST(StringListTest, EditsOfAnUnsortedList)
{
    TStringList list;
    TStringList tag;
    AddLines(list, { u"a", u"b", u"c" });
    list.Insert(0, u"first");
    list.InsertObject(4, u"last", &tag);
    list.Delete(2);
    list.Exchange(0, 1);
    list.Move(3, 0);
    EXPECT_EQ(LinesOf(list), (TLines { u"last", u"a", u"first", u"c" }));
    EXPECT_EQ(list.Objects(0), &tag);
    EXPECT_EQ(list.IndexOfObject(&tag), 0);
    // Duplicates rules apply to sorted lists only.
    list.Duplicates = TDuplicates::dupError;
    list.Add(u"a");
    EXPECT_EQ(list.IndexOf(u"A"), 1);
}

TEST(StringListTest, SortedListKeepsTheLocalesOrder)
{
    TStringList list;
    list.SetSorted(true);
    AddLines(list, { u"b", u"ą", u"Ł", u"a", u"m", u"l" });
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"ą", u"b", u"l", u"Ł", u"m" }));
    Integer index = -1;
    EXPECT_TRUE(list.Find(u"ł", index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(list.Find(u"c", index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(list.IndexOf(u"c"), -1);
}

TEST(StringListTest, SortedListRefusesPositionalEdits)
{
    struct Case {
        const char* Name;
        std::function<void(TStringList&)> Call;
    };
    const Case cases[] = {
        { "insert", [](TStringList& l) { l.Insert(0, u"x"); } },
        { "insert object", [](TStringList& l) { l.InsertObject(1, u"x", nullptr); } },
        { "put", [](TStringList& l) { l.SetStrings(0, u"z"); } },
        { "move", [](TStringList& l) { l.Move(0, 1); } },
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        AddLines(list, { u"b", u"a" });
        EXPECT_EQ(StringListErrorOf([&] { c.Call(list); }), u"Operation not allowed on sorted list") << c.Name;
        EXPECT_EQ(LinesOf(list), (TLines { u"a", u"b" })) << c.Name;
    }
}

TEST(StringListTest, DuplicatesOfASortedList)
{
    struct Case {
        TDuplicates Duplicates;
        TLines Lines;
        const char16_t* Error;
    };
    const Case cases[] = {
        { TDuplicates::dupIgnore, { u"a", u"b" }, u"(no error)" },
        { TDuplicates::dupAccept, { u"a", u"B", u"b" }, u"(no error)" },
        { TDuplicates::dupError, { u"a", u"b" }, u"String list does not allow duplicates" },
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.Duplicates = c.Duplicates;
        AddLines(list, { u"b", u"a" });
        Integer index = -2;
        EXPECT_EQ(StringListErrorOf([&] { index = list.Add(u"B"); }), c.Error);
        EXPECT_EQ(LinesOf(list), c.Lines);
        if (c.Duplicates == TDuplicates::dupIgnore) {
            EXPECT_EQ(index, 1) << "the index of the string already there";
        }
    }
}

TEST(StringListTest, FindWithAcceptedDuplicatesAnswersTheFirst)
{
    TStringList list;
    list.SetSorted(true);
    list.Duplicates = TDuplicates::dupAccept;
    AddLines(list, { u"a", u"x", u"x", u"x", u"x", u"z" });
    Integer index = -1;
    EXPECT_TRUE(list.Find(u"X", index));
    EXPECT_EQ(index, 1);
}

TEST(StringListTest, CaseSensitivity)
{
    TStringList list;
    AddLines(list, { u"Abc", u"abc" });
    EXPECT_EQ(list.IndexOf(u"abc"), 0);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(u"abc"), 1);
    EXPECT_EQ(list.IndexOf(u"ABC"), -1);
}

TEST(StringListTest, ChangingCaseSensitivityResortsASortedList)
{
    TStringList list;
    list.SetSorted(true);
    list.Duplicates = TDuplicates::dupAccept;
    AddLines(list, { u"B", u"b", u"A", u"a" });
    list.SetCaseSensitive(true);
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"A", u"b", u"B" }));
    for (Integer i = 0; i < list.Count(); ++i) EXPECT_EQ(list.IndexOf(list.Strings(i)), i) << i;
}

TEST(StringListTest, SortAndCustomSort)
{
    TStringList list;
    TStringList tag;
    AddLines(list, { u"ccc", u"a", u"bb" });
    list.SetObjects(0, &tag);
    list.Sort();
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"bb", u"ccc" }));
    EXPECT_EQ(list.Objects(2), &tag) << "objects travel with their strings";

    list.CustomSort([](TStringList* l, Integer a, Integer b) {
        return static_cast<Integer>(l->Strings(b).size()) - static_cast<Integer>(l->Strings(a).size());
    });
    EXPECT_EQ(LinesOf(list), (TLines { u"ccc", u"bb", u"a" }));

    // A sorted list stays as it is.
    list.SetSorted(true);
    list.CustomSort([](TStringList*, Integer a, Integer b) { return b - a; });
    EXPECT_EQ(LinesOf(list), (TLines { u"a", u"bb", u"ccc" }));
}

TEST(StringListTest, OwnedObjectsAreFreedWithTheirStrings)
{
    int destroyed = 0;
    {
        TStringList list;
        list.OwnsObjects = true;
        for (const char16_t* name : { u"a", u"b", u"c", u"d", u"e" }) list.AddObject(name, new TCounted(destroyed));
        list.Delete(0);
        EXPECT_EQ(destroyed, 1);
        // Moving is no delete: the object survives the move.
        list.Move(0, 3);
        EXPECT_EQ(destroyed, 1);
        list.Objects(3)->ClassName();
        list.Clear();
        EXPECT_EQ(destroyed, 5);
        list.AddObject(u"f", new TCounted(destroyed));
    }
    EXPECT_EQ(destroyed, 6);

    TStringList borrowing;
    TCounted kept(destroyed);
    borrowing.AddObject(u"x", &kept);
    borrowing.Clear();
    EXPECT_EQ(destroyed, 6);
}

TEST(StringListTest, ChangeEventsAndUpdates)
{
    TStringList list;
    std::string events;
    list.OnChanging = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        events += "(";
    };
    list.OnChange = [&](TObject*) { events += ")"; };

    list.Add(u"a");
    list.SetStrings(0, u"b");
    list.Delete(0);
    list.Clear(); // nothing to clear: no change
    EXPECT_EQ(events, "()()()");

    events.clear();
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add(u"a");
    list.SetText(u"x\ny");
    list.EndUpdate();
    EXPECT_EQ(events, "(");
    list.EndUpdate();
    EXPECT_EQ(events, "()");

    // An EndUpdate too many does not silence the list.
    list.EndUpdate();
    events.clear();
    list.Add(u"z");
    EXPECT_EQ(events, "()");
}

} // namespace
