/*
 * Tests TSubLookUp, which shows the items of a source lookup whose ids, or positions under
 * ss_OrdSubset, are in its integer subset, and TActionsLookUp, which shows actions. The SubLookUps
 * fixture fills a source with ids 5, 1, 4, 7 at positions 0 to 3. ShowIds puts members into the
 * subset before attaching the source, so the attach builds the items in one go. The tests check
 * the order of shown items, refills, batches opened by BeginUpdate and closed by EndUpdate,
 * notices counted by TCountingClient, and the OnGetItemFromLookUp event. Parameterized cases
 * compare an incrementally updated sub-lookup with a freshly rebuilt one.
 */
#include "tests/records/LookUpFixture.h"

#include "tests/platform/ui/CaseName.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/ActnList.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/intset/IntSet.h"
#include "tools/numbers/NoValues.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Ids of the shown items, in display order.
std::vector<Integer> IdsOf(const TCustomLookUp& lookUp)
{
    std::vector<Integer> ids;
    for (Integer i = 0; i < lookUp.GetCount(); ++i) ids.push_back(lookUp.GetItem(i)->GetId());
    return ids;
}

// Members of the stored subset as ForEach visits them; the expected vectors in these tests are
// ascending.
std::vector<Integer> MembersOf(const TSubLookUp& sub)
{
    std::vector<Integer> members;
    sub.GetItemsSubSet()->Set().ForEach([&](Integer v) { members.push_back(v); });
    return members;
}

// A source of four items, ids 5, 1, 4, 7 at positions 0 to 3, and a sub-lookup over it.
class SubLookUps : public LookUpFixture {
protected:
    void SetUp() override
    {
        LookUpFixture::SetUp();
        // Later tests rely on this layout: for example, ids 5 and 7 are positions 0 and 3.
        Fill(Source, { { u"pięć", u"", 5 }, { u"jeden", u"", 1 }, { u"cztery", u"", 4 }, { u"siedem", u"", 7 } });
    }
    void ShowIds(std::initializer_list<Integer> ids)
    {
        for (Integer id : ids) Sub.GetItemsSubSet()->Set().Include(id);
        Sub.SetLookUp(&Source);
    }

    // Source is declared before Sub, so Sub is destroyed first, while its source still exists.
    TLookUp Source { nullptr };
    TSubLookUp Sub { nullptr };
};

// Only what the source has is shown; the stored subset stays as it is.
TEST_F(SubLookUps, IdsTheSourceLacksStayInTheSubset)
{
    ShowIds({ 1, 2, 4 });
    // Id 2 is not in the source, so it is not shown.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 4 }));
    EXPECT_EQ(MembersOf(Sub), (std::vector<Integer> { 1, 2, 4 }));
    EXPECT_TRUE(Sub.HasId(2)) << "the subset holds it";
    Source.AddItem(u"dwa", u"", 2, u"");
    // The new item of id 2 sits at source position 4, so it is shown after 1 and 4.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 4, 2 }));
}

// A source emptied and filled again shows the same subset again.
TEST_F(SubLookUps, ARefilledSourceShowsTheSameSubset)
{
    ShowIds({ 1, 7 });
    Source.ClearItems();
    // Clearing the source empties what is shown, but the subset keeps 1 and 7.
    EXPECT_EQ(Sub.GetCount(), 0);
    Fill(Source, { { u"siedem", u"", 7 }, { u"osiem", u"", 8 }, { u"jeden", u"", 1 } });
    // The source order is now 7, 8, 1; id 8 is not in the subset.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 7, 1 }));
    EXPECT_EQ(MembersOf(Sub), (std::vector<Integer> { 1, 7 }));
}

// An update visits the subset's members, not every number between its bounds.
TEST_F(SubLookUps, AnUpdateCostsTheMembersNotTheRange)
{
    // These values span nearly the whole Integer range. Visiting every number between the bounds
    // would take billions of calls, but five are expected.
    const std::vector<Integer> far = { NoIntValue + 1, -3, 1, 100000, 2147483647 };
    Integer asked = 0;
    Sub.OnGetItemFromLookUp = [&](TObject*, Integer id, TCustomLookUpItem*& item) {
        ++asked;
        item = Source.FindItemById(id);
    };
    for (Integer id : far) Sub.GetItemsSubSet()->Set().Include(id);
    Sub.SetLookUp(&Source);
    EXPECT_EQ(asked, static_cast<Integer>(far.size()));
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1 }));
    // All five members stay stored, though only id 1 exists in the source.
    EXPECT_EQ(MembersOf(Sub), far);
}

TEST_F(SubLookUps, ItemsKeepTheSourcesOrder)
{
    ShowIds({ 7, 1, 5 });
    // The subset's order 7, 1, 5 does not matter: source positions 0, 1, 3 give 5, 1, 7.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 5, 1, 7 }));
    // The same pointer: the sub-lookup shows the source's items, not copies.
    EXPECT_EQ(Sub.GetItem(0), Source.GetItem(0)) << "the source's own items";
}

// Items the source lacks (supplied by the event) have no position: they come first,
// the later one first, as inserting the items one by one in the subset's order puts them.
TEST_F(SubLookUps, ItemsWithoutASourcePositionComeFirstLatestFirst)
{
    TLookUp other { nullptr };
    Fill(other, { { u"dwa", u"", 2 }, { u"trzy", u"", 3 } });
    Sub.OnGetItemFromLookUp = [&](TObject*, Integer id, TCustomLookUpItem*& item) {
        item = Source.FindItemById(id);
        if (!item) item = other.FindItemById(id);
    };
    ShowIds({ 1, 2, 3, 5 });
    // Trace: 2 and 3 come from `other` and have no source position, so they go first, 3 (the
    // later) before 2. Then 5 and 1 follow by source positions 0 and 1.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 3, 2, 5, 1 }));
    // Detaches while `other` still exists; the fixture's Sub outlives this local.
    Sub.SetLookUp(nullptr);
}

TEST_F(SubLookUps, SwitchingTheTypeTurnsIdsIntoPositionsAndBack)
{
    ShowIds({ 5, 7 });
    Sub.SetSubSetType(ss_OrdSubset);
    // Ids 5 and 7 sit at positions 0 and 3.
    EXPECT_EQ(MembersOf(Sub), (std::vector<Integer> { 0, 3 }));
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 5, 7 }));
    // Position 9 is past the source's four items.
    Sub.AddItemId(9);   // a position beyond the source stays, unshown
    EXPECT_EQ(MembersOf(Sub), (std::vector<Integer> { 0, 3, 9 }));
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 5, 7 }));
    Sub.SetSubSetType(ss_IdSubset);
    // Back to ids: position 9 has no item and so no id, and it is dropped.
    EXPECT_EQ(MembersOf(Sub), (std::vector<Integer> { 5, 7 }));
}

// Items that share an id, or have none, tie by the positions of their ids: a position
// subset shows them in the source's order all the same, built at once or kept while
// the source grows.
TEST_F(SubLookUps, APositionSubsetKeepsTheSourcesOrderForTiedItems)
{
    // The second item with id 1, and two items without an id, tie with earlier items on their id.
    const std::vector<TItemRow> added { { u"drugie jeden", u"", 1 }, { u"bez", u"", NoIntValue },
        { u"też bez", u"", NoIntValue } };
    const std::vector<String> expected { u"jeden", u"siedem", u"drugie jeden", u"bez", u"też bez" };
    // With "fresh", all seven items exist before the attach; with "kept", they are added after it,
    // so the sub-lookup must place them one by one.
    for (const bool kept : { false, true }) {
        SCOPED_TRACE(kept ? "kept" : "fresh");
        TLookUp source { nullptr };
        Fill(source, { { u"pięć", u"", 5 }, { u"jeden", u"", 1 }, { u"cztery", u"", 4 }, { u"siedem", u"", 7 } });
        if (!kept) Fill(source, added);
        TSubLookUp sub { nullptr };
        sub.SetSubSetType(ss_OrdSubset);
        // Positions 1, 3, 4, 5, 6 name jeden, siedem, drugie jeden, bez and też bez.
        for (const Integer position : { 1, 3, 4, 5, 6 }) sub.GetItemsSubSet()->Set().Include(position);
        sub.SetLookUp(&source);
        if (kept) Fill(source, added);
        EXPECT_EQ(CaptionsOf(sub), expected);
        sub.SetLookUp(nullptr);
    }
}

// The source's order changed at run time reaches its clients: a sub-lookup shows
// its items in the new order, and its own clients are told.
TEST_F(SubLookUps, ANewRuntimeSortMethodReSortsTheSubLookUp)
{
    ShowIds({ 1, 4, 7 });
    TCountingClient onSource;
    TCountingClient onSub;
    onSource.Show(&Source);
    onSub.Show(&Sub);
    ASSERT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 4, 7 }));
    // Sorted by caption: cztery, jeden, siedem. Each client is told once.
    Source.SetRuntimeSortMethod(lsSortByCaption);
    EXPECT_EQ(CaptionsOf(Sub), (std::vector<String> { u"cztery", u"jeden", u"siedem" }));
    EXPECT_EQ(onSource.Changes, 1);
    EXPECT_EQ(onSub.Changes, 1);
    Source.SetRuntimeSortMethod(lsSortByCaption);
    EXPECT_EQ(onSource.Changes, 1) << "the same method changes nothing";
    Source.SetRuntimeSortMethod(lsSortById);
    // Sorting by id restores 1, 4, 7, and the sub-lookup's client hears a second time.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 4, 7 }));
    EXPECT_EQ(onSub.Changes, 2);
}

TEST_F(SubLookUps, TheSubLookUpFollowsItsSource)
{
    ShowIds({ 1, 4 });
    TCountingClient client;
    client.Show(&Sub);
    // Source position 1 holds id 1, which Sub shows first.
    Source.GetItem(1)->SetCaption(u"raz");
    EXPECT_EQ(client.Changes, 1);
    EXPECT_EQ(Sub.GetItem(0)->GetCaption(), u"raz");
    // The second item with id 4 goes to the source's end. Sub is told but keeps showing two items.
    TLookUpItem* extra = Source.AddItem(u"nowy", u"", 4, u"");   // a second item of id 4
    EXPECT_EQ(client.Changes, 2);
    EXPECT_EQ(Sub.GetCount(), 2) << "an id names the first item that has it";
    // Position 2 holds the first item with id 4. The unique_ptr frees it after RemoveItem, and the
    // new item then answers for id 4.
    std::unique_ptr<TCustomLookUpItem> taken(Source.GetItem(2));
    Source.RemoveItem(taken.get());
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 4 }));
    EXPECT_EQ(Sub.GetItem(1), extra);
    Source.ClearItems();
    EXPECT_EQ(Sub.GetCount(), 0);
}

TEST_F(LookUpFixture, FreeingTheSourceLeavesTheSubLookUpEmpty)
{
    TSubLookUp sub(nullptr);
    TCountingClient client;
    {
        // A local of the inner block, destroyed when the block ends while sub lives on.
        TLookUp source(nullptr);
        Fill(source, { { u"a", u"", 1 }, { u"b", u"", 2 } });
        sub.SetLookUp(&source);
        sub.AddItemId(2);
        client.Show(&sub);
        ASSERT_EQ(sub.GetCount(), 1);
    }
    EXPECT_EQ(sub.GetLookUp(), nullptr);
    EXPECT_EQ(sub.GetCount(), 0);
    // Freeing the source detaches it and also empties the subset.
    EXPECT_TRUE(MembersOf(sub).empty());
    // At least one notice; the exact count is not fixed here.
    EXPECT_GE(client.Changes, 1);
    // With no source, updating stays empty.
    sub.UpdateItems();
    EXPECT_EQ(sub.GetCount(), 0);
}

TEST_F(SubLookUps, ASubLookUpIsNotItsOwnSource)
{
    // Making Sub its own source is refused, and no client is registered.
    Sub.SetLookUp(&Sub);
    EXPECT_EQ(Sub.GetLookUp(), nullptr);
    EXPECT_EQ(Source.ClientCount(), 0);
    Sub.SetLookUp(&Source);
    EXPECT_TRUE(Source.HasClient(&Sub));
    TLookUp other(nullptr);
    // Switching sources moves the client registration from the old source to the new one.
    Sub.SetLookUp(&other);
    EXPECT_FALSE(Source.HasClient(&Sub));
    EXPECT_TRUE(other.HasClient(&Sub));
}

TEST_F(SubLookUps, RemovingAndClearingChangeOnlyTheSubset)
{
    ShowIds({ 1, 4, 7 });
    // Removing by id and clearing act on the subset only; the source keeps all four items.
    Sub.RemoveItemById(4);
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 7 }));
    Sub.ClearItems();
    EXPECT_EQ(Sub.GetCount(), 0);
    EXPECT_EQ(Source.GetCount(), 4);
}

TEST_F(SubLookUps, TheItemEventSuppliesItemsForIds)
{
    TLookUpItem own;
    own.SetCaption(u"z zewnątrz");
    own.SetId(100);
    Sub.OnGetItemFromLookUp = [&](TObject* sender, Integer id, TCustomLookUpItem*& item) {
        EXPECT_EQ(sender, &Sub);
        // Id 3 is in neither the source nor the event's answer, so only 100 and 1 are shown.
        item = id == 100 ? static_cast<TCustomLookUpItem*>(&own) : Source.FindItemById(id);
    };
    ShowIds({ 100, 1, 3 });
    EXPECT_EQ(Sub.GetCount(), 2);
    // The member 3 stays stored even though no item answers for it.
    EXPECT_EQ(MembersOf(Sub), (std::vector<Integer> { 1, 3, 100 }));
    // NoIntValue joins as the set's no-value flag. Changed rebuilds, and no source item lacks an
    // id.
    Sub.GetItemsSubSet()->Set().Include(NoIntValue);
    Sub.Changed();
    EXPECT_EQ(Sub.GetCount(), 2) << "the source has no item without id";
    EXPECT_TRUE(Sub.GetItemsSubSet()->Set().GetHasNoValue());
}

// Items added to the source one by one, or in a batch, leave the sub-lookup as a
// rebuild from scratch would: same items in the same order, same subset.
struct TFillCase {
    const char* Name;
    TSubSetType Type;
    // When set, the source is sorted by id before the additions.
    bool SortedById;
    // When set, the additions run inside BeginUpdate and EndUpdate.
    bool InBatch;
    // Run between the additions, for what a sub-lookup must not miss.
    std::function<void(TSubLookUp&)> Meanwhile;
};

class SubLookUpFill : public SubLookUps, public ::testing::WithParamInterface<TFillCase> {
protected:
    // A new sub-lookup over the same source and subset, built in one go.
    void ExpectAsRebuilt(const char* step)
    {
        // Gets a copy of Sub's members through SetItemsSubSet after the attach. The comparison
        // then uses item pointers and members.
        TSubLookUp rebuilt { nullptr };
        TSubSetItems subset { nullptr };
        Sub.GetItemsSubSet()->Set().CopyTo(subset.Set());
        rebuilt.SetSubSetType(Sub.GetSubSetType());
        rebuilt.SetLookUp(&Source);
        rebuilt.SetItemsSubSet(&subset);
        std::vector<TCustomLookUpItem*> expected;
        std::vector<TCustomLookUpItem*> shown;
        for (Integer i = 0; i < rebuilt.GetCount(); ++i) expected.push_back(rebuilt.GetItem(i));
        for (Integer i = 0; i < Sub.GetCount(); ++i) shown.push_back(Sub.GetItem(i));
        EXPECT_EQ(shown, expected) << GetParam().Name << ", " << step;
        EXPECT_EQ(MembersOf(Sub), MembersOf(rebuilt)) << GetParam().Name << ", " << step;
    }
};

TEST_P(SubLookUpFill, TheSubLookUpIsWhatARebuildGives)
{
    const TFillCase& c = GetParam();
    if (c.SortedById) Source.SetRuntimeSortMethod(lsSortById);
    Sub.SetSubSetType(c.Type);
    // Read as ids or as positions, depending on Type. Of these, the source at first has ids 1 and
    // 7, and positions 1, 2, 3.
    ShowIds({ 1, 2, 3, 7, 8, 9 });
    TCountingClient client;
    client.Show(&Sub);
    // New ids, a repeated one (the first item of an id answers for it), one without id.
    const std::vector<TItemRow> added { { u"dwa", u"", 2 }, { u"osiem", u"", 8 }, { u"trzy", u"", 3 },
        { u"drugie dwa", u"", 2 }, { u"sześć", u"", 6 }, { u"bez", u"", NoIntValue }, { u"dziewięć", u"", 9 } };
    if (c.InBatch) Source.BeginUpdate();
    for (std::size_t i = 0; i < added.size(); ++i) {
        Fill(Source, { added[i] });
        // After each single addition, Sub must match a fresh rebuild.
        if (!c.InBatch) ExpectAsRebuilt(StringToUtf8(added[i].Caption).c_str());
        // Runs once, after the third addition, changing the set directly without Changed; the
        // later additions must still pick that change up.
        if (c.Meanwhile && i == 2) c.Meanwhile(Sub);
    }
    if (c.InBatch) {
        EXPECT_EQ(client.Changes, 0) << c.Name << ": held back until the batch ends";
        Source.EndUpdate();
        ExpectAsRebuilt("the batch ended");
    }
    // Seven notices without a batch, one per addition; a single notice with one.
    EXPECT_EQ(client.Changes, c.InBatch ? 1 : static_cast<Integer>(added.size())) << c.Name;
}

const TFillCase kFillCases[] = {
    { "ids", ss_IdSubset, false, false, {} },
    { "positions", ss_OrdSubset, false, false, {} },
    { "ids sorted by id", ss_IdSubset, true, false, {} },
    { "positions sorted by id", ss_OrdSubset, true, false, {} },
    { "ids, the subset changed without an update",
        ss_IdSubset, false, false, [](TSubLookUp& sub) { sub.GetItemsSubSet()->Set().Include(6); } },
    { "ids, the no-value joins without an update",
        ss_IdSubset, false, false, [](TSubLookUp& sub) { sub.GetItemsSubSet()->Set().Include(NoIntValue); } },
    { "positions, the subset changed without an update",
        ss_OrdSubset, false, false, [](TSubLookUp& sub) { sub.GetItemsSubSet()->Set().Include(4); } },
    { "ids in a batch", ss_IdSubset, false, true, {} },
    { "positions in a batch", ss_OrdSubset, false, true, {} },
    { "ids sorted by id in a batch", ss_IdSubset, true, true, {} },
};

// The test names come from each case's Name.
INSTANTIATE_TEST_SUITE_P(Cases, SubLookUpFill, ::testing::ValuesIn(kFillCases), CaseName());

// The item event answers for ids as it likes: each addition asks it again for every
// id, and a batch asks once at its end.
TEST_F(SubLookUps, TheItemEventRunsForEveryChangeOrOncePerBatch)
{
    Integer asked = 0;
    Sub.OnGetItemFromLookUp = [&](TObject*, Integer id, TCustomLookUpItem*& item) {
        ++asked;
        item = Source.FindItemById(id);
    };
    ShowIds({ 1, 2, 3 });
    asked = 0;
    Fill(Source, { { u"dwa", u"", 2 } });
    // Each addition asks the event once per member; there are three.
    EXPECT_EQ(asked, 3);
    // Id 2 is now at source position 4, after id 1; id 3 is still missing.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 2 }));
    asked = 0;
    Source.BeginUpdate();
    // Nested batches: only the outermost EndUpdate rebuilds.
    Source.BeginUpdate();
    Fill(Source, { { u"trzy", u"", 3 }, { u"sześć", u"", 6 } });
    Source.EndUpdate();
    EXPECT_EQ(asked, 0) << "the inner batch ends within the outer one";
    Source.EndUpdate();
    EXPECT_EQ(asked, 3);
    // Id 3 lands at position 5, after id 2.
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 2, 3 }));
}

// A batch without changes tells nobody; item changes in it are held back too.
TEST_F(SubLookUps, ABatchTellsTheClientsOnlyOfChanges)
{
    ShowIds({ 1, 4 });
    TCountingClient client;
    client.Show(&Sub);
    Source.BeginUpdate();
    Source.EndUpdate();
    // An empty batch sends no notice.
    EXPECT_EQ(client.Changes, 0);
    Source.BeginUpdate();
    Source.GetItem(1)->SetCaption(u"jedynka");
    // Position 2 holds id 4. Renumbered to 9, it leaves the subset's view once the batch ends.
    Source.GetItem(2)->SetId(9);
    EXPECT_EQ(client.Changes, 0);
    Source.EndUpdate();
    EXPECT_EQ(client.Changes, 1);
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1 }));
    // An EndUpdate with no open batch sends no notice.
    Source.EndUpdate(); // one end too many changes nothing
    EXPECT_EQ(client.Changes, 1);
}

// Items the source lets go while its clients' notice is held back stay alive
// till the notice: the sub-lookup never holds freed items.
TEST_F(SubLookUps, ASourceClearedInABatchKeepsItsItemsTillTheBatchEnds)
{
    ShowIds({ 1, 4 });
    Source.BeginUpdate();
    Source.ClearItems();
    EXPECT_EQ(IdsOf(Sub), (std::vector<Integer> { 1, 4 })) << "not told yet";
    // The cleared items stay alive until the batch ends, so reading this caption is still valid.
    EXPECT_EQ(Sub.GetItem(0)->GetCaption(), u"jeden");
    Source.EndUpdate();
    EXPECT_EQ(Sub.GetCount(), 0);
}

// A throw ends OnUpdateItems as its end would: the clients hear of the refill.
TEST_F(SubLookUps, AnUpdateHandlerThatRefillsAndThrowsStillTellsTheSubLookUp)
{
    ShowIds({ 1, 4 });
    Source.OnUpdateItems = [this](TObject*) {
        Source.ClearItems();
        Fill(Source, { { u"jedynka", u"", 1 } });
        throw EConvertError(u"zły");
    };
    // The exception leaves UpdateItems, yet the refill still reaches Sub.
    EXPECT_THROW(Source.UpdateItems(), EConvertError);
    ASSERT_EQ(IdsOf(Sub), (std::vector<Integer> { 1 }));
    EXPECT_EQ(Sub.GetItem(0)->GetCaption(), u"jedynka");
}

// OnGetItemFromLookUp that changes the source or the subset, once, after it
// looked its item up: the sub-lookup ends as a rebuild from what it left gives,
// each item once.
struct TItemEventChange {
    const char* Name;
    // Runs once, from the first event call, after that call has looked up its item.
    std::function<void(TLookUp& source, TSubLookUp& sub)> Change;
    std::vector<Integer> Ids;
    String FirstCaption;
};

class SubLookUpItemEventChanges : public SubLookUps, public ::testing::WithParamInterface<TItemEventChange> {};

TEST_P(SubLookUpItemEventChanges, TheItemsAreCollectedOnceFromWhatTheHandlerLeft)
{
    ShowIds({ 1, 4 });
    bool changed = false;
    Sub.OnGetItemFromLookUp = [&](TObject*, Integer id, TCustomLookUpItem*& item) {
        item = Source.FindItemById(id);
        // std::exchange returns the old value, so Change runs only on the first call.
        if (!std::exchange(changed, true)) GetParam().Change(Source, Sub);
    };
    // Changed rebuilds the items, and the rebuild calls the event.
    Sub.Changed();
    EXPECT_EQ(IdsOf(Sub), GetParam().Ids);
    EXPECT_EQ(Sub.GetItem(0)->GetCaption(), GetParam().FirstCaption);
    // Dropped because the handler captures locals of this test body.
    Sub.OnGetItemFromLookUp = nullptr;
}

const TItemEventChange kItemEventChanges[] = {
    { "SourceGainsAnItem", [](TLookUp& source, TSubLookUp&) { source.AddItem(u"dwa", u"", 2, u""); }, { 1, 4 },
        u"jeden" },
    { "SubsetGainsAnId", [](TLookUp&, TSubLookUp& sub) { sub.AddItemId(7); }, { 1, 4, 7 }, u"jeden" },
    { "SourceRefilled",
        [](TLookUp& source, TSubLookUp&) {
            source.ClearItems();
            source.AddItem(u"cztery bis", u"", 4, u"");
            source.AddItem(u"jeden bis", u"", 1, u"");
        },
        { 4, 1 }, u"cztery bis" },
};

INSTANTIATE_TEST_SUITE_P(Changes, SubLookUpItemEventChanges, ::testing::ValuesIn(kItemEventChanges), CaseName());

TEST_F(SubLookUps, SizesFallBackOnTheSourcesStoredOnes)
{
    ShowIds({ 1 });
    Source.SetPictureWidth(21);
    Source.SetItemHeight(33);
    // Sub's own width is 0, which falls back to the source's stored 21.
    EXPECT_EQ(Sub.GetPictureWidth(), 21) << "a width of 0 is already the source's";
    TBitmap probe(1, 1);
    Sub.SetDisplayStyle(dsCaption);
    EXPECT_EQ(Sub.GetItemHeight(), probe.Canvas().TextHeight(u"Śy")) << "a height of 0 is computed";
    Sub.SetItemHeight(-1);
    // A height of -1 falls back to the source's stored 33.
    EXPECT_EQ(Sub.GetItemHeight(), 33);
    Sub.SetPictureWidth(5);
    EXPECT_EQ(Sub.GetPictureWidth(), 5);
    Integer textWidth = 0;
    Integer itemHeight = 0;
    Integer pictureWidth = 0;
    Sub.SetPictureWidth(0);
    Sub.MeasureItem(nullptr, probe.Canvas(), dsCaption, 0, textWidth, itemHeight, pictureWidth);
    // MeasureItem reports the same fallbacks: width 0 gives 21, and the height still set to -1
    // gives 33.
    EXPECT_EQ(pictureWidth, 21);
    EXPECT_EQ(itemHeight, 33);
}

TEST_F(SubLookUps, ImagesAreTheSources)
{
    TImageList images(nullptr);
    Source.SetImages(&images);
    EXPECT_EQ(Sub.GetImages(), nullptr);
    ShowIds({});
    // Images come from the source only once Sub is attached.
    EXPECT_EQ(Sub.GetImages(), &images);
}

// An action list of three actions, two of them shown by an action lookup.
class ActionLookUps : public LookUpFixture {
protected:
    void SetUp() override
    {
        LookUpFixture::SetUp();
        TBitmap picture(16, 16);
        picture.Canvas().Brush().SetColor(clBlue);
        picture.Canvas().FillRect({ 0, 0, 16, 16 });
        // The list's only image, index 0; Print's index 3 has none.
        Images.Add(picture);
        Actions.SetImages(&Images);
        for (TAction* action : { &Save, &Print }) action->SetActionList(&Actions);
        Save.Caption = u"Zapisz";
        Save.Hint = u"Zapisuje projekt";
        Save.ImageIndex = 0;
        Print.Caption = u"Drukuj";
        Print.ImageIndex = 3;   // beyond the image list
        LookUp.AddAction(&Save);
        LookUp.AddAction(&Print);
    }

    TImageList Images { nullptr, 16, 16 };
    TActionList Actions { nullptr };
    TAction Save { nullptr };
    TAction Print { nullptr };
    TActionsLookUp LookUp { nullptr };
};

TEST_F(ActionLookUps, AnItemShowsItsActionsState)
{
    ASSERT_EQ(LookUp.GetCount(), 2);
    TCustomLookUpItem* save = LookUp.GetItem(0);
    EXPECT_EQ(save->GetCaption(), u"Zapisz");
    EXPECT_EQ(save->GetHint(), u"Zapisuje projekt");
    EXPECT_TRUE(save->GetEnabled());
    ASSERT_NE(save->GetGlyph(), nullptr);
    EXPECT_EQ(save->GetGlyph()->Canvas().GetPixel(8, 8), clBlue);
    EXPECT_EQ(save->GetGlyphId(), MakeImageKey(static_cast<Cardinal>(Images.LiveId()), 0));
    EXPECT_EQ(save->GetImageIndex(), -1);
    TCustomLookUpItem* print = LookUp.GetItem(1);
    // A single item is refilled on each GetItem call, so `save` now shows Print's values.
    EXPECT_EQ(print, save) << "one shared item";
    EXPECT_EQ(print->GetCaption(), u"Drukuj");
    // Print has no hint, so the item shows its caption instead.
    EXPECT_EQ(print->GetHint(), u"Drukuj");
    EXPECT_EQ(print->GetGlyph(), nullptr);
    EXPECT_EQ(print->GetGlyphId(), -1);
    // The lowercase "drukuj" still finds Print at index 1.
    EXPECT_EQ(LookUp.IndexOfCaption(u"drukuj"), 1) << "found by the base rules";
}

TEST_F(ActionLookUps, TheActionIsUpdatedFirstAndShowsDisabledOrHidden)
{
    bool enabled = true;
    // OnUpdate runs each time the item is read, so the item's enabled state follows `enabled`.
    Save.OnUpdate = [&](TObject*) { Save.Enabled = enabled; };
    enabled = false;
    EXPECT_FALSE(LookUp.GetItem(0)->GetEnabled());
    EXPECT_FALSE(LookUp.Entry(0)->LastEnabled);
    enabled = true;
    EXPECT_TRUE(LookUp.GetItem(0)->GetEnabled());
    EXPECT_TRUE(LookUp.Entry(0)->LastEnabled);
    Print.Visible = false;
    EXPECT_FALSE(LookUp.GetItem(1)->GetEnabled());
    LookUp.SetDesigning(true);
    // Print is hidden, yet it shows as enabled while designing.
    EXPECT_TRUE(LookUp.GetItem(1)->GetEnabled()) << "while designing every action shows enabled";
}

TEST_F(ActionLookUps, AnEntryWithoutActionShowsAnEmptyDisabledItem)
{
    auto* gone = new TAction(nullptr);
    gone->Caption = u"Usuń";
    LookUp.AddAction(gone);
    EXPECT_EQ(LookUp.GetItem(2)->GetCaption(), u"Usuń");
    // The entry stays after its action is freed, and it then shows empty and disabled.
    delete gone;
    TCustomLookUpItem* item = LookUp.GetItem(2);
    EXPECT_EQ(item->GetCaption(), u"");
    EXPECT_FALSE(item->GetEnabled());
    EXPECT_EQ(item->GetGlyph(), nullptr);
    EXPECT_EQ(LookUp.GetItem(7)->GetCaption(), u"") << "an index beyond the entries";
}

TEST_F(ActionLookUps, ClearingTellsTheClients)
{
    TCountingClient client;
    client.Show(&LookUp);
    LookUp.ClearItems();
    EXPECT_EQ(LookUp.GetCount(), 0);
    EXPECT_EQ(client.Changes, 1);
}

// A picked entry's action runs when it is enabled.
TEST_F(ActionLookUps, AnActionExecutesOnlyWhenEnabled)
{
    Integer runs = 0;
    Save.OnExecute = [&](TObject*) { ++runs; };
    EXPECT_TRUE(LookUp.Entry(0)->Action()->Execute());
    Save.Enabled = false;
    // Execute returns false, and OnExecute does not run, once Save is disabled.
    EXPECT_FALSE(LookUp.Entry(0)->Action()->Execute());
    EXPECT_EQ(runs, 1);
}

} // namespace
