#include "tests/records/LookUpFixture.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/ActnList.h"
#include "tests/platform/ui/CaseName.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

// A sorted list searches a copy of its keys. Whatever changes a text or the order
// of the items, the next search must answer from the items as they are now.

namespace {

using TText = TCustomLookUpItem::TShownText;

struct TSortedBy {
    TLookUpSortMethod Method;
    TText Text;
    std::function<Integer(const TLookUp&, const String&)> Search;
};

const TSortedBy kSortedBy[] = {
    { lsSortByIdStr, TText::IdStr, [](const TLookUp& l, const String& t) { return l.IndexOfIdStr(t); } },
    { lsSortByCaption, TText::Caption, [](const TLookUp& l, const String& t) { return l.IndexOfCaption(t); } },
    { lsSortByHint, TText::Hint, [](const TLookUp& l, const String& t) { return l.IndexOfHint(t); } },
};

// The same order by every key; the middle item's hint is its caption. Each change
// below keeps the items in order, so a list made afresh holds them the same way.
const std::vector<TItemRow> kItems {
    { u"Bąk", u"B|BĄK", 1, u"Bąki" },
    { u"Dąb", u"D|DĄB", 2 },
    { u"Fala", u"F|FALA", 3, u"Fale" },
};

String ShownText(const TCustomLookUpItem& item, TText text)
{
    String buffer;
    return String(item.ShownText(text, buffer));
}

// The ordered search alone for a free item holding Value as the list's search item would.
Integer FindByOrder(const TLookUp& lookUp, TText text, const String& value)
{
    TLookUpItem key;
    switch (text) {
    case TText::Caption: key.SetCaption(value); break;
    case TText::Hint: key.SetHint(value); break;
    case TText::IdStr: key.SetIdStr(value); break;
    }
    return lookUp.GetItems()->FindIndex(key);
}

// The items' values in a new list sorted the same way.
std::unique_ptr<TLookUp> MadeAfresh(const TLookUp& lookUp, TLookUpSortMethod method)
{
    auto fresh = std::make_unique<TLookUp>(nullptr);
    for (Integer i = 0; i < lookUp.GetCount(); ++i) {
        const auto& item = static_cast<const TLookUpItem&>(*lookUp.GetItem(i));
        fresh->AddItem(item.StoredCaption(), item.GetIdStr(), item.GetId(), item.StoredHint());
    }
    fresh->SetRuntimeSortMethod(method);
    return fresh;
}

void AddKeys(const TLookUp& lookUp, TText text, std::set<String>& keys)
{
    for (Integer i = 0; i < lookUp.GetCount(); ++i) keys.insert(ShownText(*lookUp.GetItem(i), text));
}

// Runs every probe once, so that the copy of the keys is there before a change.
void SearchAll(const TLookUp& lookUp, TText text, const std::set<String>& probes)
{
    for (const String& probe : probes) FindByOrder(lookUp, text, probe);
}

struct TKeyCacheChangeCase {
    std::string Name;
    std::function<void(TLookUp&)> Change;
    friend void PrintTo(const TKeyCacheChangeCase& c, std::ostream* os) { *os << c.Name; }
};

TLookUpItem& Middle(TLookUp& lookUp) { return static_cast<TLookUpItem&>(*lookUp.GetItem(1)); }

const TKeyCacheChangeCase kChanges[] = {
    { "SetCaption", [](TLookUp& l) { Middle(l).SetCaption(u"Ćma"); } },
    { "SetHint", [](TLookUp& l) { Middle(l).SetHint(u"Ewa"); } },
    { "SetIdStr", [](TLookUp& l) { Middle(l).SetIdStr(u"E"); } },
    { "StoreCaption", [](TLookUp& l) { Middle(l).StoreCaption(u"^Ćma"); } },
    { "StoreHint", [](TLookUp& l) { Middle(l).StoreHint(u"Dżdżownica"); } },
    { "StoreIdStr", [](TLookUp& l) { Middle(l).StoreIdStr(u"E"); } },
    { "LoadStored", [](TLookUp& l) { Middle(l).LoadStored(u"Ćma", u"", u"E", 2, true, -1, nullptr); } },
    { "CutIdStrsAtBar", [](TLookUp& l) { l.CutIdStrsAtBar(); } },
    { "AddItem", [](TLookUp& l) { l.AddItem(u"Ewa", u"E", 4, u"Ewy"); } },
    { "RemoveItem", [](TLookUp& l) {
          std::unique_ptr<TCustomLookUpItem> taken(l.GetItem(1));
          l.RemoveItem(taken.get());
      } },
    { "RemoveItemById", [](TLookUp& l) {
          std::unique_ptr<TCustomLookUpItem> taken(l.FindItemById(1));
          l.RemoveItemById(1);
      } },
    { "DeleteAnItem", [](TLookUp& l) { delete l.GetItem(0); } },
    { "TakeAnItemOut", [](TLookUp& l) {
          TCustomLookUpItem* item = l.GetItem(2);
          l.GetItems()->Remove(item);
          delete item;
      } },
    { "ClearItems", [](TLookUp& l) { l.ClearItems(); } },
    { "ClearAndRefill", [](TLookUp& l) {
          l.ClearItems();
          l.AddItem(u"Ala", u"A", 5, u"Ali");
      } },
    { "AddItemsFrom", [](TLookUp& l) {
          TLookUp other(nullptr);
          other.AddItem(u"Cis", u"C", 6, u"Cisy");
          l.AddItemsFrom(&other);
      } },
    { "AddItemsFromAnActionLookUp", [](TLookUp& l) {
          TAction action(nullptr);
          action.Caption = u"Ewa";
          action.Hint = u"Ewy";
          TActionsLookUp actions(nullptr);
          actions.AddAction(&action);
          l.AddItemsFrom(&actions);
      } },
    { "AddStrings", [](TLookUp& l) {
          TStringList lines;
          lines.Add(u"Cis");
          l.AddStrings(lines, true);
      } },
    // While the event runs the list is updating and tells its clients nothing.
    { "UpdateEventAddsAndRemoves", [](TLookUp& l) {
          l.OnUpdateItems = [&l](TObject*) {
              std::unique_ptr<TCustomLookUpItem> taken(l.GetItem(2));
              l.RemoveItem(taken.get());
              l.AddItem(u"Ala", u"A", 5, u"Ali");
          };
          l.UpdateItems();
      } },
    { "UpdateEventRenames", [](TLookUp& l) {
          l.OnUpdateItems = [&l](TObject*) {
              Middle(l).SetCaption(u"Ćma");
              Middle(l).SetIdStr(u"E");
          };
          l.UpdateItems();
      } },
};

class LookUpKeyCacheChanges : public LookUpFixture, public ::testing::WithParamInterface<TKeyCacheChangeCase> {};

TEST_P(LookUpKeyCacheChanges, TheNextSearchAnswersAsAFreshList)
{
    for (const TSortedBy& sorted : kSortedBy) {
        SCOPED_TRACE(::testing::Message() << "sorted by method " << sorted.Method);
        TLookUp lookUp(nullptr);
        Fill(lookUp, kItems);
        lookUp.SetRuntimeSortMethod(sorted.Method);
        std::set<String> probes { u"Zzz" };
        AddKeys(lookUp, sorted.Text, probes);
        SearchAll(lookUp, sorted.Text, probes);

        GetParam().Change(lookUp);

        AddKeys(lookUp, sorted.Text, probes);
        const std::unique_ptr<TLookUp> fresh = MadeAfresh(lookUp, sorted.Method);
        for (const String& probe : probes) {
            EXPECT_EQ(FindByOrder(lookUp, sorted.Text, probe), FindByOrder(*fresh, sorted.Text, probe))
                << "ordered search for '" << StringToUtf8(probe) << "'";
            EXPECT_EQ(sorted.Search(lookUp, probe), sorted.Search(*fresh, probe))
                << "search for '" << StringToUtf8(probe) << "'";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChange, LookUpKeyCacheChanges, ::testing::ValuesIn(kChanges), CaseName());

// std::lower_bound over the items' texts as they are now: the bisection the list
// has always made, also over texts that a change has put out of order.
Integer LowerBoundOverItems(const TLookUp& lookUp, TText text, const String& probe)
{
    std::vector<String> keys;
    for (Integer i = 0; i < lookUp.GetCount(); ++i) keys.push_back(ShownText(*lookUp.GetItem(i), text));
    const auto less = [](const String& a, const String& b) { return AnsiCompareStr(a, b) < 0; };
    const auto at = std::lower_bound(keys.begin(), keys.end(), probe, less);
    return at != keys.end() && AnsiCompareStr(*at, probe) == 0 ? static_cast<Integer>(at - keys.begin()) : -1;
}

void ExpectOrderedSearchOverItems(const TLookUp& lookUp, TText text, const std::set<String>& probes)
{
    for (const String& probe : probes)
        EXPECT_EQ(FindByOrder(lookUp, text, probe), LowerBoundOverItems(lookUp, text, probe))
            << "'" << StringToUtf8(probe) << "'";
}

// A renamed item stays where it was; sorting again moves it, and the search follows.
TEST_F(LookUpFixture, ASortedSearchFollowsItemsOutOfOrderAndSortedAgain)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, { { u"Ala", u"A", 1 }, { u"Bąk", u"B", 2 }, { u"Dąb", u"D", 3 }, { u"Fala", u"F", 4 },
                   { u"Hel", u"H", 5 } });
    lookUp.SetRuntimeSortMethod(lsSortByCaption);
    const std::set<String> probes { u"Ala", u"Bąk", u"Dąb", u"Fala", u"Hel", u"Żaba" };
    ExpectOrderedSearchOverItems(lookUp, TText::Caption, probes);

    lookUp.GetItem(0)->SetCaption(u"Żaba");
    ExpectOrderedSearchOverItems(lookUp, TText::Caption, probes);
    EXPECT_LT(FindByOrder(lookUp, TText::Caption, u"Żaba"), 0);

    // Sorting anew tells no client, yet moves every item.
    lookUp.SetRuntimeSortMethod(lsNoSort);
    lookUp.SetRuntimeSortMethod(lsSortByCaption);
    EXPECT_EQ(lookUp.GetItem(4)->GetCaption(), u"Żaba");
    ExpectOrderedSearchOverItems(lookUp, TText::Caption, probes);
    EXPECT_EQ(FindByOrder(lookUp, TText::Caption, u"Żaba"), 4);
}

// Switching between two text keys searches by the new one at once.
TEST_F(LookUpFixture, ASortedSearchGoesByTheTextOfTheCurrentMethod)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, { { u"Ala", u"Z", 1 }, { u"Ola", u"Y", 2 } });
    lookUp.SetRuntimeSortMethod(lsSortByCaption);
    EXPECT_EQ(FindByOrder(lookUp, TText::Caption, u"Ola"), 1);
    lookUp.SetRuntimeSortMethod(lsSortByIdStr);
    EXPECT_EQ(FindByOrder(lookUp, TText::IdStr, u"Y"), 0);
    EXPECT_EQ(FindByOrder(lookUp, TText::IdStr, u"Z"), 1);
}

// An item that works its caption out on every call tells nobody of a change: a
// list holding one searches the items themselves.
class TWorkedOutItem : public TCustomLookUpItem {
public:
    String GetCaption() const override { return Caption; }
    String Caption;
};

TEST_F(LookUpFixture, ItemsThatKeepNoTextsAreSearchedInPlace)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, { { u"Bąk", u"B", 1 }, { u"Fala", u"F", 3 } });
    auto* workedOut = new TWorkedOutItem;
    workedOut->Caption = u"Dąb";
    lookUp.GetItems()->Add(workedOut);
    lookUp.SetRuntimeSortMethod(lsSortByCaption);
    EXPECT_EQ(FindByOrder(lookUp, TText::Caption, u"Dąb"), 1);

    workedOut->Caption = u"Ćma";
    EXPECT_EQ(FindByOrder(lookUp, TText::Caption, u"Ćma"), 1);
    EXPECT_LT(FindByOrder(lookUp, TText::Caption, u"Dąb"), 0);
}

// The texts read from a resource are the keys: a caption's "^" is no part of it,
// a stored hint is.
TEST_F(LookUpFixture, AListReadFromAResourceSearchesItsStoredTexts)
{
    TLookUpTestForm form(nullptr);
    ReadResourceText(form, R"(object F: TLookUpTestForm
  object L: TLookUp
    Items.Items = (
      '^Fala' 'Fale' 'F' 3 True -1 False
      'Bąk' '' 'B' 1 True -1 False
      'Dąb' 'Dęby' 'D' 2 True -1 False)
    RuntimeSortMethod = lsSortByCaption
  end
end
)");
    auto* lookUp = As<TLookUp>(form.FindComponent(u"L"));
    ASSERT_NE(lookUp, nullptr);
    EXPECT_EQ(FindByOrder(*lookUp, TText::Caption, u"Fala"), 2);
    EXPECT_EQ(lookUp->IndexOfCaption(u"^Fala"), 2);
    lookUp->SetRuntimeSortMethod(lsSortByHint);
    EXPECT_EQ(lookUp->IndexOfHint(u"Bąk"), 0);
    EXPECT_EQ(FindByOrder(*lookUp, TText::Hint, u"Dęby"), 1);
    EXPECT_LT(FindByOrder(*lookUp, TText::Hint, u"Dąb"), 0);
}

} // namespace
