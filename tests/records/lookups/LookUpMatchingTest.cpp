/*
 * Checks how lookups find items by caption, hint, id-string, one id-string field and id text, and
 * what they answer on a miss. Each rule runs twice: against a TSubLookUp listing every item of a
 * filled TLookUp, which follows the base rules, and against a TLookUp under each runtime sort
 * method, where all methods must agree. Further tests cover sorted searches meeting case, changed
 * ids and designing, and copying a list into itself. No search may show a message box.
 */
#include "tests/records/LookUpFixture.h"

#include "platform/rtl/Utf.h"
#include "tests/platform/ui/CaseName.h"
#include "tools/numbers/NoValues.h"

#include <functional>

namespace {

// Ids of the items; 0 in a case stands for "no item".
const std::vector<TItemRow> kColours {
    { u"Zielony", u"ZIE|GREEN|1", 10, u"Kolor zielony" },
    { u"!Bczerwony!b", u"!BCZE!b|RED", 20, u"!Bgorący!b" },
    { u"  Niebieski ", u"nie", 30 },
    { u"|bez skrótu", u"Łódź", 40, u"Pusty skrót" },
    { u"żółty|yellow", u"ZOL", 50, u"Żółty kolor" },
};

using TSearch = std::function<Integer(const TCustomLookUp&, const String&)>;

const TSearch kByCaption = [](const TCustomLookUp& l, const String& t) { return l.IndexOfCaption(t); };
const TSearch kByHint = [](const TCustomLookUp& l, const String& t) { return l.IndexOfHint(t); };
const TSearch kByIdStr = [](const TCustomLookUp& l, const String& t) { return l.IndexOfIdStr(t); };
const TSearch kByIdStrNoCase = [](const TCustomLookUp& l, const String& t) { return l.IndexOfIdStrNoCase(t); };
const TSearch kByIdText = [](const TCustomLookUp& l, const String& t) { return l.IndexOfIdText(t); };

struct TMatchCase {
    std::string Name;
    TSearch Search;
    String Text;
    Integer BaseId;     // under the base rules (a sub-lookup)
    Integer LookUpId;   // in a TLookUp, whatever its sort method
    friend void PrintTo(const TMatchCase& c, std::ostream* os) { *os << c.Name; }
};

// Where the two ids differ, the rules part. The base trims captions, so "Niebieski" and the letter
// "n" find "  Niebieski " only there. The base matches "|" to "|bez skrótu" and a lookup does not.
// The base compares id-strings with case and a lookup without it, so "zie|green|1" and "łÓdź" are
// found only in the lookup.
const TMatchCase kMatchCases[] = {
    { "CaptionWithOtherCase", kByCaption, u"ZIELONY", 10, 10 },
    { "CaptionInBoldMatchesItsPlainWord", kByCaption, u"czerwony", 20, 20 },
    { "CaptionWithItsMarkup", kByCaption, u"!Bczerwony!b", 20, 20 },
    { "CaptionIsTrimmedOnlyByTheBase", kByCaption, u"Niebieski", 30, 0 },
    { "OneLetterFindsTheTrimmedCaptionInTheBase", kByCaption, u"n", 30, 0 },
    { "OneLetterOfAnotherCase", kByCaption, u"Ż", 50, 50 },
    { "BarStartsNoShortTextInALookUp", kByCaption, u"|", 40, 0 },
    { "WholeCaptionWithBar", kByCaption, u"żółty|yellow", 50, 50 },
    { "ShortTextAloneIsNoCaption", kByCaption, u"żółty", 0, 0 },
    { "NoCaption", kByCaption, u"x", 0, 0 },
    { "HintWithOtherCase", kByHint, u"kolor ZIELONY", 10, 10 },
    { "HintInBold", kByHint, u"gorący", 20, 20 },
    { "MissingHintIsTheCaption", kByHint, u"  niebieski ", 30, 30 },
    { "IdStrExactly", kByIdStr, u"ZIE|GREEN|1", 10, 10 },
    { "IdStrCaseCountsInTheBaseOnly", kByIdStr, u"zie|green|1", 0, 10 },
    { "IdStrPlainForm", kByIdStr, u"CZE|RED", 20, 20 },
    { "IdStrPolishCase", kByIdStr, u"łÓdź", 0, 40 },
    { "IdStrNoCasePolish", kByIdStrNoCase, u"ŁóDŹ", 40, 40 },
    { "IdStrNoCasePlainForm", kByIdStrNoCase, u"cze|red", 20, 20 },
    { "IdStrNoCaseMissing", kByIdStrNoCase, u"zie", 0, 0 },
    { "IdTextOfANumber", kByIdText, u"30", 30, 30 },
    { "IdTextOfAFormula", kByIdText, u"2*25", 50, 50 },
    { "IdTextOfAMissingId", kByIdText, u"31", 0, 0 },
};

class LookUpMatching : public LookUpFixture, public ::testing::WithParamInterface<TMatchCase> {};

// The id of the item at Index; 0 for a miss (any negative index).
Integer IdAt(const TCustomLookUp& lookUp, Integer index) { return index < 0 ? 0 : lookUp.GetItem(index)->GetId(); }

// A failure reports where the search ran and the searched text, written as UTF-8.
void ExpectFound(const TCustomLookUp& lookUp, Integer index, Integer expectedId, const TMatchCase& c,
                 const std::string& where)
{
    EXPECT_EQ(IdAt(lookUp, index), expectedId) << where << " '" << StringToUtf8(c.Text) << "'";
}

TEST_P(LookUpMatching, FindsTheFirstItemByItsRule)
{
    const TMatchCase& c = GetParam();
    TLookUp source(nullptr);
    Fill(source, kColours);
    TSubLookUp base(nullptr);
    base.SetLookUp(&source);
    // The sub-lookup holds every item of the source, by id, in the table's order.
    for (const TItemRow& row : kColours) base.AddItemId(row.Id);
    ASSERT_EQ(base.GetCount(), 5);
    ExpectFound(base, c.Search(base, c.Text), c.BaseId, c, "base");

    // Every sort method must give the same answer, since the search follows its rule and not the
    // items' positions.
    for (TLookUpSortMethod method : { lsNoSort, lsSortById, lsSortByIdStr, lsSortByCaption, lsSortByHint }) {
        TLookUp lookUp(nullptr);
        Fill(lookUp, kColours);
        lookUp.SetRuntimeSortMethod(method);
        ExpectFound(lookUp, c.Search(lookUp, c.Text), c.LookUpId, c, "sort " + std::to_string(method));
    }
    // No search in the case showed a message box.
    EXPECT_TRUE(Boxes->Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, LookUpMatching, ::testing::ValuesIn(kMatchCases), CaseName());

TEST_F(LookUpFixture, AMissedHintAnswersTheNoValue)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, kColours);
    // A missed hint answers NoIntValue as index and as id.
    EXPECT_EQ(lookUp.IndexOfHint(u"brak"), NoIntValue);
    EXPECT_EQ(lookUp.IdOfHint(u"brak"), NoIntValue);
}

TEST_F(LookUpFixture, IdTextThatIsNoNumberAnswersMinusOneWithoutABox)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, kColours);
    // Text that is no number answers -1, as index and as id. A number naming no item answers
    // NoIntValue. Neither shows a box.
    EXPECT_EQ(lookUp.IndexOfIdText(u"dziesięć"), -1);
    EXPECT_EQ(lookUp.IdOfIdText(u"dziesięć"), -1);
    EXPECT_EQ(lookUp.IdOfIdText(u"31"), NoIntValue);
    EXPECT_EQ(lookUp.IdOfIdText(u"20"), 20);
    EXPECT_TRUE(Boxes->Boxes.empty());
    EXPECT_TRUE(MessagesEnabled) << "the switch gets its value back";
}

// Sorted by caption, the ordered search answers for an exact caption: it
// compares with case, where the pass over the items would take the first one
// equal without case.
TEST_F(LookUpFixture, ASortedListFindsAnExactCaptionByItsOrder)
{
    TLookUp lookUp(nullptr);
    // Ids 1 and 2 have captions equal without case. Unsorted, "Ala" finds id 1 at index 0. Sorted,
    // "ala" moves first, yet "Ala" still finds id 1. "ALA" has no exact match and finds id 2, now
    // the first equal without case.
    Fill(lookUp, { { u"Ala", u"", 1 }, { u"ala", u"", 2 } });
    EXPECT_EQ(IdAt(lookUp, lookUp.IndexOfCaption(u"Ala")), 1);
    lookUp.SetRuntimeSortMethod(lsSortByCaption);
    ASSERT_EQ(lookUp.GetItem(0)->GetId(), 2) << "lower case sorts first";
    EXPECT_EQ(IdAt(lookUp, lookUp.IndexOfCaption(u"Ala")), 1);
    EXPECT_EQ(IdAt(lookUp, lookUp.IndexOfCaption(u"ALA")), 2);
}

// The search item is shared by every list and starts each search empty: a
// caption searched for in one list must not stand in for the empty hint
// searched for next in another.
TEST_F(LookUpFixture, AnEmptyHintIsSearchedForAfterACaption)
{
    const std::vector<TItemRow> rows { { u"Czerwony", u"", 1, u"ciepły" }, { u"Zielony", u"", 2 } };
    TLookUp byCaption(nullptr);
    Fill(byCaption, rows);
    byCaption.SetRuntimeSortMethod(lsSortByCaption);
    TLookUp byHint(nullptr);
    Fill(byHint, rows);
    byHint.SetRuntimeSortMethod(lsSortByHint);
    // Run first only to leave a caption in the shared search item before the empty hint is sought.
    ASSERT_GE(byCaption.IndexOfCaption(u"Zielony"), 0);
    // The second item shows its caption as its hint; no item shows an empty one.
    EXPECT_EQ(byHint.IndexOfHint(u""), NoIntValue);
}

TEST_F(LookUpFixture, AnItemWithTheNoValueIdIsFound)
{
    for (TLookUpSortMethod method : { lsNoSort, lsSortById }) {
        TLookUp lookUp(nullptr);
        // The second item's id is NoIntValue itself. Under no sort and under sort by id, IndexOfId
        // and HasId still find it, and FindItemById(8) answers null.
        Fill(lookUp, { { u"a", u"", 7 }, { u"b", u"", NoIntValue } });
        lookUp.SetRuntimeSortMethod(method);
        const Integer index = lookUp.IndexOfId(NoIntValue);
        ASSERT_GE(index, 0) << method;
        EXPECT_EQ(lookUp.GetItem(index)->GetCaption(), u"b");
        EXPECT_TRUE(lookUp.HasId(NoIntValue));
        EXPECT_EQ(lookUp.FindItemById(8), nullptr);
    }
}

// While designing the searches do not trust the order, which the designer does not keep.
TEST_F(LookUpFixture, ADesignedListSearchesUnsorted)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, { { u"b", u"", 2 }, { u"a", u"", 1 } });
    // While designing, the runtime method is stored but the items keep their order b, a, so
    // IndexOfId(1) answers 1 from a pass over them.
    lookUp.SetDesigning(true);
    lookUp.SetRuntimeSortMethod(lsSortById);
    EXPECT_EQ(lookUp.GetRuntimeSortMethod(), lsSortById);
    EXPECT_EQ(lookUp.GetItem(0)->GetId(), 2) << "kept, not sorted";
    EXPECT_EQ(lookUp.IndexOfId(1), 1);
    lookUp.SetDesigning(false);
    // With designing off, the items' own method reset and the runtime method set again, the items
    // sort by id and id 1 moves to index 0.
    lookUp.GetItems()->SetSortMethod(lsNoSort);
    lookUp.SetRuntimeSortMethod(lsSortById);
    EXPECT_EQ(lookUp.GetItem(0)->GetId(), 1);
    EXPECT_EQ(lookUp.IndexOfId(1), 0);
}

struct TPartCase {
    std::string Name;
    String Text;
    Integer Field;
    Integer Id;
    friend void PrintTo(const TPartCase& c, std::ostream* os) { *os << c.Name; }
};

// Fields count from 0 among the id-string's bar-separated parts; field 2 of "ZIE|GREEN|1" is "1".
// "nie" has one field, so field 5 is blank and the whole id-string is compared. "CZE" matches the
// bold "!BCZE!b" by its plain form. "green" misses "GREEN" because fields compare with case.
const TPartCase kPartCases[] = {
    { "FirstField", u"ZIE", 0, 10 },
    { "SecondField", u"RED", 1, 20 },
    { "ThirdField", u"1", 2, 10 },
    { "BlankFieldStandsForTheWholeIdStr", u"nie", 5, 30 },
    { "FieldInBoldByItsPlainForm", u"CZE", 0, 20 },
    { "FieldsAreComparedWithCase", u"green", 1, 0 },
};

class LookUpIdStrParts : public LookUpFixture, public ::testing::WithParamInterface<TPartCase> {};

TEST_P(LookUpIdStrParts, FindTheItemByOneField)
{
    const TPartCase& c = GetParam();
    TLookUp lookUp(nullptr);
    Fill(lookUp, kColours);
    const TCustomLookUpItem* item = lookUp.FindItemByIdStrPart(c.Text, c.Field);
    EXPECT_EQ(item ? item->GetId() : 0, c.Id);
    // The index search agrees with the item search: it finds exactly when an id is expected.
    EXPECT_EQ(lookUp.IndexOfIdStrPart(c.Text, c.Field) >= 0, c.Id != 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, LookUpIdStrParts, ::testing::ValuesIn(kPartCases), CaseName());

// What an entry control asks: the id of the matching item, NoValue when none.
TEST_F(LookUpFixture, AnEntryControlGetsIdsOfMatches)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, kColours);
    // Caption, id-string and hint searches ignore case here. ItemCaption keeps the markup. Index
    // 5, past the fifth and last item, throws EListError.
    EXPECT_EQ(lookUp.IdOfCaption(u"zielony"), 10);
    EXPECT_EQ(lookUp.IdOfCaption(u"brak"), NoIntValue);
    EXPECT_EQ(lookUp.IdOfIdStr(u"zol"), 50);
    EXPECT_EQ(lookUp.IdOfHint(u"pusty skrót"), 40);
    EXPECT_EQ(lookUp.ItemCaption(1), u"!Bczerwony!b");
    EXPECT_EQ(lookUp.ItemIdStr(2), u"nie");
    EXPECT_EQ(lookUp.ItemId(3), 40);
    EXPECT_THROW(lookUp.ItemCaption(5), EListError);
}

} // namespace

namespace {

// Ids changed after the list sorted itself: the ordered search misses, the pass finds.
TEST_F(LookUpFixture, ASortedListFindsIdsAfterAnIdChanged)
{
    TLookUp lookUp(nullptr);
    // Sorting by id keeps 1 to 5. Changing id 2 to 9 leaves 1, 9, 3, 4, 5, out of order. Every id
    // present is still found at its own index, and the old id 2 answers -1.
    Fill(lookUp, { { u"a", u"", 1 }, { u"b", u"", 2 }, { u"c", u"", 3 }, { u"d", u"", 4 }, { u"e", u"", 5 } });
    lookUp.SetRuntimeSortMethod(lsSortById);
    TCustomLookUpItem* changed = lookUp.FindItemById(2);
    ASSERT_NE(changed, nullptr);
    changed->SetId(9);
    for (Integer id : { 1, 3, 4, 5, 9 }) {
        const Integer index = lookUp.IndexOfId(id);
        ASSERT_GE(index, 0) << id;
        EXPECT_EQ(lookUp.GetItem(index)->GetId(), id);
    }
    EXPECT_EQ(lookUp.IndexOfId(2), -1);
}

// "Each item of Source" is each item it had when the copy started.
TEST_F(LookUpFixture, AddingAListsItemsToItselfDoublesThem)
{
    for (TLookUpSortMethod method : { lsNoSort, lsSortById, lsSortByCaption }) {
        TLookUp lookUp(nullptr);
        // Under each sort method, copying two items into their own list gives four. Both items
        // with id 1 carry caption "a", id-string "A" and hint "jeden", so the copy stopped at the
        // two items it began with and copied each field.
        Fill(lookUp, { { u"b", u"B", 2, u"dwa" }, { u"a", u"A", 1, u"jeden" } });
        lookUp.SetRuntimeSortMethod(method);
        lookUp.AddItemsFrom(&lookUp);
        ASSERT_EQ(lookUp.GetCount(), 4) << method;
        Integer ones = 0;
        for (Integer i = 0; i < 4; ++i) {
            const TCustomLookUpItem* item = lookUp.GetItem(i);
            if (item->GetId() != 1) continue;
            ++ones;
            EXPECT_EQ(item->GetCaption(), u"a");
            EXPECT_EQ(item->GetIdStr(), u"A");
            EXPECT_EQ(item->GetHint(), u"jeden");
        }
        EXPECT_EQ(ones, 2) << method;
    }
}

} // namespace
