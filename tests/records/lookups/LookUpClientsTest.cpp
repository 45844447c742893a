/*
 * Tests how a lookup list tells its clients of changes and of its own destruction. The fixture
 * fills three items and has a counting client show the list. A parameterised suite then applies
 * one change per case and checks how many notices the client got, which is none when a value is
 * set to what it already was. Other tests cover who owns removed items, which types may join as
 * clients, and clients freeing or adding other clients while the list is destroyed. The rest cover
 * leaving and rejoining in any order, updates, cleared references, groups, the column-record check
 * and opening a pop-up.
 */
#include "tests/records/LookUpFixture.h"

#include "platform/classes/Strings.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/MessageQueue.h"
#include "records/fields/QNDBRecord.h"
#include "records/lookups/LookUpList.h"
#include "tests/platform/ui/CaseName.h"
#include "tools/numbers/NoValues.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <utility>

namespace {

// A list of three items with a client watching it.
class LookUpClients : public LookUpFixture {
protected:
    void SetUp() override
    {
        LookUpFixture::SetUp();
        // Items are given as caption, id string, id and optional hint: a has id 1 and hint
        // pierwszy, b and c have ids 2 and 3. The Same cases below set these very values.
        Fill(LookUp, { { u"a", u"A", 1, u"pierwszy" }, { u"b", u"B", 2 }, { u"c", u"C", 3 } });
        Client.Show(&LookUp);
    }

    TLookUp LookUp { nullptr };
    TCountingClient Client;
};

// Each parameter holds the case name, the change to apply and the number of notices expected.
// PrintTo lets gtest print a case by its name.
struct TChangeCase {
    std::string Name;
    std::function<void(TLookUp&)> Change;
    Integer Told;   // times the client hears of it
    friend void PrintTo(const TChangeCase& c, std::ostream* os) { *os << c.Name; }
};

// Item 0 is cast down unchecked, which holds because the fixture fills only lookup items.
TLookUpItem& First(TLookUp& lookUp) { return static_cast<TLookUpItem&>(*lookUp.GetItem(0)); }

// A value set to what it already holds tells nobody, and so does marking. CutIdStrs tells twice,
// once for setting the id string and once for cutting it. AddItemsFrom, copying two items, tells
// twice as well.
const TChangeCase kChangeCases[] = {
    { "Caption", [](TLookUp& l) { First(l).SetCaption(u"x"); }, 1 },
    { "SameCaption", [](TLookUp& l) { First(l).SetCaption(u"a"); }, 0 },
    { "Hint", [](TLookUp& l) { First(l).SetHint(u"x"); }, 1 },
    { "SameHint", [](TLookUp& l) { First(l).SetHint(u"pierwszy"); }, 0 },
    { "Id", [](TLookUp& l) { First(l).SetId(9); }, 1 },
    { "SameId", [](TLookUp& l) { First(l).SetId(1); }, 0 },
    { "IdStr", [](TLookUp& l) { First(l).SetIdStr(u"a"); }, 1 },
    { "Enabled", [](TLookUp& l) { First(l).SetEnabled(false); }, 1 },
    { "SameEnabled", [](TLookUp& l) { First(l).SetEnabled(true); }, 0 },
    { "Visible", [](TLookUp& l) { First(l).SetVisible(false); }, 1 },
    { "MarkedTellsNobody", [](TLookUp& l) { First(l).SetMarked(true); }, 0 },
    { "CutIdStrs", [](TLookUp& l) { First(l).SetIdStr(u"A|B"); l.CutIdStrsAtBar(); }, 2 },
    { "AddItem", [](TLookUp& l) { l.AddItem(u"d", u"", 4, u""); }, 1 },
    { "RemoveItem", [](TLookUp& l) {
        // Removal hands the item to the caller, as a test below shows, so the unique_ptr frees it
        // when the lambda ends.
        std::unique_ptr<TCustomLookUpItem> taken(l.GetItem(1));
        l.RemoveItem(taken.get());
    }, 1 },
    { "RemoveItemById", [](TLookUp& l) {
        // The item is held before removal, because afterwards the id no longer finds it.
        std::unique_ptr<TCustomLookUpItem> taken(l.FindItemById(3));
        l.RemoveItemById(3);
    }, 1 },
    { "DeleteItem", [](TLookUp& l) { delete l.GetItem(0); }, 1 },
    { "RemoveMissingId", [](TLookUp& l) { l.RemoveItemById(7); }, 0 },
    { "ClearItems", [](TLookUp& l) { l.ClearItems(); }, 1 },
    { "AddItemsFrom", [](TLookUp& l) {
        TLookUp other(nullptr);
        other.AddItem(u"x", u"X", 8, u"");
        other.AddItem(u"y", u"Y", 9, u"");
        // The copies land at indexes 3 and 4 after a, b and c, and keep the source's id strings.
        l.AddItemsFrom(&other);
        EXPECT_EQ(l.GetItem(4)->GetIdStr(), u"Y");
    }, 2 },
    { "AddStrings", [](TLookUp& l) {
        TStringList lines;
        lines.Add(u"x");
        // With this flag the line becomes an item whose id string is its text and whose id is
        // NoIntValue.
        l.AddStrings(lines, true);
        EXPECT_EQ(l.GetItem(3)->GetIdStr(), u"x");
        EXPECT_EQ(l.GetItem(3)->GetId(), NoIntValue);
    }, 1 },
    { "DisplayStyle", [](TLookUp& l) { l.SetDisplayStyle(dsIdStr); }, 1 },
    { "SameDisplayStyle", [](TLookUp& l) { l.SetDisplayStyle(dsCaptionGlyph); }, 0 },
    { "AddEditItem", [](TLookUp& l) { l.SetAddEditItem(true); }, 1 },
    { "SlimRows", [](TLookUp& l) { l.SetSlimRows(true); }, 1 },
    { "DrawStyle", [](TLookUp& l) { l.SetDrawStyle(ldsLookUpDraw); }, 1 },
    { "Changed", [](TLookUp& l) { l.Changed(); }, 1 },
    // A new order moves the items the clients show.
    { "Resort", [](TLookUp& l) { l.SetRuntimeSortMethod(lsSortByCaption); }, 1 },
    { "SameSort", [](TLookUp& l) { l.SetRuntimeSortMethod(lsNoSort); }, 0 },
};

class LookUpChangeKinds : public LookUpClients, public ::testing::WithParamInterface<TChangeCase> {};

TEST_P(LookUpChangeKinds, TellTheClientsOfRealChangesOnly)
{
    // SameCaption expecting 0 shows that joining through Show in the fixture does not itself add
    // to Changes.
    GetParam().Change(LookUp);
    EXPECT_EQ(Client.Changes, GetParam().Told);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LookUpChangeKinds, ::testing::ValuesIn(kChangeCases), CaseName());

// An item that says when it is freed.
class TWatchedItem : public TLookUpItem {
public:
    // Holds a reference to the caller's flag, so the flag must outlive the item.
    explicit TWatchedItem(bool& freed) : FFreed(freed) {}
    ~TWatchedItem() override { FFreed = true; }

private:
    bool& FFreed;
};

// Taking an item out leaves it alive and without list: the caller frees it, once.
TEST_F(LookUpClients, RemovingAnItemHandsItToTheCaller)
{
    struct TRemoveCase {
        const char* Name;
        std::function<void(TLookUp&, TCustomLookUpItem*)> Remove;
    };
    // The id case finds the item by 42 and ignores the pointer it is given.
    const TRemoveCase cases[] = {
        { "RemoveItem", [](TLookUp& l, TCustomLookUpItem* item) { l.RemoveItem(item); } },
        { "RemoveItemById", [](TLookUp& l, TCustomLookUpItem*) { l.RemoveItemById(42); } },
    };
    for (const TRemoveCase& c : cases) {
        bool freed = false;
        auto* item = new TWatchedItem(freed);
        item->SetId(42);
        // Added straight to the items collection, so the count is 4 before removal and back to 3
        // after it.
        LookUp.GetItems()->Add(item);
        c.Remove(LookUp, item);
        EXPECT_FALSE(freed) << c.Name;
        EXPECT_EQ(item->LookUp(), nullptr) << c.Name;
        EXPECT_EQ(LookUp.GetCount(), 3) << c.Name;
        EXPECT_EQ(LookUp.IndexOfId(42), -1) << c.Name;
        delete item;
        EXPECT_TRUE(freed) << c.Name;
        EXPECT_EQ(LookUp.GetCount(), 3) << c.Name;
    }
    // The item belongs to another list and lives on the stack. This list's RemoveItem must not
    // detach it, and it is taken out of other by hand before both go out of scope.
    TLookUp other(nullptr);
    bool freed = false;
    TWatchedItem foreign(freed);
    other.GetItems()->Add(&foreign);
    LookUp.RemoveItem(&foreign);
    EXPECT_EQ(foreign.LookUp(), &other) << "another list's item is left alone";
    other.GetItems()->Remove(&foreign);
    EXPECT_FALSE(freed);
}

// What can join a list's clients: only what the list can tell.
template <typename T>
concept CanJoin = requires(TLookUp& lookUp, T* client) { lookUp.AddClient(client); };

TEST(LookUpClientKinds, OnlyAClientOfTheInterfaceJoins)
{
    EXPECT_TRUE(CanJoin<TCountingClient>);
    EXPECT_TRUE(CanJoin<TSubLookUp>);
    EXPECT_FALSE(CanJoin<TComponent>) << "a component the list could not tell would keep stale items";
}

// A client that frees another client of the list as the list goes.
class TFreeingClient : public TCountingClient {
public:
    // Freed from inside this client's notice, so one client disappears while the list is still
    // telling the others.
    TCountingClient* Other { nullptr };
    void LookUpDestroying(TCustomLookUp* lookUp) override
    {
        TCountingClient::LookUpDestroying(lookUp);
        // The exchange clears Other before deleting it, so a second notice finds nothing to free.
        delete std::exchange(Other, nullptr);
    }
};

TEST_F(LookUpFixture, ClientsMayLeaveAndFreeEachOtherAsTheListGoes)
{
    auto lookUp = std::make_unique<TLookUp>(nullptr);
    TFreeingClient freeing;
    freeing.Other = new TCountingClient;
    TCountingClient last;
    TSubLookUp sub(nullptr);
    freeing.Show(lookUp.get());
    freeing.Other->Show(lookUp.get());
    sub.SetLookUp(lookUp.get());
    last.Show(lookUp.get());
    lookUp.reset();
    // The clients before and after the freed one each hear once, and the sub-list's own list is
    // cleared.
    EXPECT_EQ(freeing.Destroyings, 1);
    EXPECT_EQ(last.Destroyings, 1);
    EXPECT_EQ(sub.GetLookUp(), nullptr);
}

// A client that, told the list goes, brings in another client of it.
class TJoiningClient : public TCountingClient {
public:
    TCountingClient* Newcomer { nullptr };
    void LookUpDestroying(TCustomLookUp* lookUp) override
    {
        TCountingClient::LookUpDestroying(lookUp);
        // The newcomer is shown the list that is being destroyed, from inside its destroying
        // notice.
        if (Newcomer) std::exchange(Newcomer, nullptr)->Show(lookUp);
    }
};

TEST_F(LookUpFixture, AsTheListGoesEveryClientIsToldOnceAndANewcomerToo)
{
    auto lookUp = std::make_unique<TLookUp>(nullptr);
    // A thousand clients join after the joining one, so the newcomer arrives while a long list of
    // clients is still being told.
    std::vector<TCountingClient> clients(1000);
    TJoiningClient joining;
    TCountingClient newcomer;
    joining.Newcomer = &newcomer;
    joining.Show(lookUp.get());
    for (TCountingClient& client : clients) client.Show(lookUp.get());
    lookUp.reset();
    EXPECT_EQ(joining.Destroyings, 1);
    EXPECT_EQ(newcomer.Destroyings, 1) << "joined as the list went: told too";
    EXPECT_EQ(newcomer.LookUp, nullptr);
    for (const TCountingClient& client : clients) {
        EXPECT_EQ(client.Destroyings, 1);
        EXPECT_EQ(client.LookUp, nullptr);
    }
}

TEST_F(LookUpClients, AClientJoinsOnceAndIsToldInOrder)
{
    TCountingClient second;
    second.Show(&LookUp);
    // Adding a client already present does not add it again: the count stays 2 and each client
    // hears one notice.
    LookUp.AddClient(&Client);
    EXPECT_EQ(LookUp.ClientCount(), 2);
    LookUp.NotifyClients();
    EXPECT_EQ(Client.Changes, 1);
    EXPECT_EQ(second.Changes, 1);
    // Show(nullptr) leaves the list, so the second client hears nothing more.
    second.Show(nullptr);
    LookUp.NotifyClients();
    EXPECT_EQ(second.Changes, 1);
}

// Many clients leave in the order they joined, from the middle and last first,
// and some join again: those still there are told once each, also as the list goes.
TEST_F(LookUpFixture, ClientsLeavingInAnyOrderAndJoiningAgainAreToldOnceEach)
{
    auto lookUp = std::make_unique<TLookUp>(nullptr);
    std::vector<std::unique_ptr<TCountingClient>> clients;
    for (Integer i = 0; i < 100; ++i) {
        clients.push_back(std::make_unique<TCountingClient>());
        clients.back()->Show(lookUp.get());
    }
    // Clients 0 to 39 leave in join order and 80 to 99 leave last first, then 0 to 9 rejoin. That
    // leaves 50 members: 0 to 9 and 40 to 79.
    for (Integer i = 0; i < 40; ++i) clients[static_cast<std::size_t>(i)]->Show(nullptr);       // as they joined
    for (Integer i = 99; i >= 80; --i) clients[static_cast<std::size_t>(i)]->Show(nullptr);     // last first
    for (Integer i = 0; i < 10; ++i) clients[static_cast<std::size_t>(i)]->Show(lookUp.get());  // back again
    EXPECT_EQ(lookUp->ClientCount(), 50);
    for (Integer i = 0; i < 100; ++i) {
        auto* client = clients[static_cast<std::size_t>(i)].get();
        if (client->LookUp) EXPECT_TRUE(lookUp->HasClient(client)) << i;
        else EXPECT_FALSE(lookUp->HasClient(client)) << i;
    }
    lookUp->NotifyClients();
    lookUp.reset();
    for (Integer i = 0; i < 100; ++i) {
        // Membership as computed above: 0 to 9 rejoined, and 40 to 79 never left.
        const bool member = i < 10 || (i >= 40 && i < 80);
        EXPECT_EQ(clients[static_cast<std::size_t>(i)]->Changes, member ? 1 : 0) << i;
        EXPECT_EQ(clients[static_cast<std::size_t>(i)]->Destroyings, member ? 1 : 0) << i;
    }
}

TEST_F(LookUpClients, NobodyIsToldWhileTheItemsUpdate)
{
    Integer runs = 0;
    Integer toldInside = 0;
    // The handler runs inside UpdateItems with the list in its updating state. The nested
    // UpdateItems is ignored, so runs stays 1.
    LookUp.OnUpdateItems = [&](TObject* sender) {
        ++runs;
        EXPECT_TRUE(LookUp.IsUpdating());
        EXPECT_EQ(sender, &LookUp);
        LookUp.UpdateItems();   // does nothing from inside
        LookUp.AddItem(u"d", u"", 4, u"");
        First(LookUp).SetVisible(false);
        toldInside = Client.Changes;
    };
    LookUp.UpdateItems();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(LookUp.IsUpdating());
    EXPECT_TRUE(LookUp.HasHiddenItems());
    // A visibility change of an item tells the clients even then: the item does not ask.
    EXPECT_EQ(toldInside, 1);
    // The added item is told once the update has ended.
    EXPECT_EQ(Client.Changes, 2);
    // Visibility is restored, and with no handler UpdateItems still runs, after which no hidden
    // item is reported.
    First(LookUp).SetVisible(true);
    LookUp.OnUpdateItems = nullptr;
    LookUp.UpdateItems();
    EXPECT_FALSE(LookUp.HasHiddenItems());
}

TEST_F(LookUpClients, AFreedClientLeavesTheList)
{
    auto* client = new TCountingClient;
    client->Show(&LookUp);
    // Even with this field cleared, deleting the client removes it, so the count returns to the
    // fixture's one client and only that client hears the notice.
    client->LookUp = nullptr;   // goes without leaving
    delete client;
    EXPECT_EQ(LookUp.ClientCount(), 1);
    LookUp.NotifyClients();
    EXPECT_EQ(Client.Changes, 1);
}

TEST_F(LookUpFixture, AFreedListDetachesEveryClient)
{
    TCountingClient first;
    TCountingClient second;
    {
        // The list is destroyed at the closing brace, and each client hears once of the
        // destruction but gets no change notice.
        TLookUp lookUp(nullptr);
        Fill(lookUp, { { u"a", u"", 1 } });
        first.Show(&lookUp);
        second.Show(&lookUp);
    }
    EXPECT_EQ(first.Destroyings, 1);
    EXPECT_EQ(second.Destroyings, 1);
    EXPECT_EQ(first.LookUp, nullptr);
    EXPECT_EQ(first.Changes, 0);
}

TEST_F(LookUpFixture, ReferencesAreClearedWhenTheirComponentsGo)
{
    TLookUp lookUp(nullptr);
    auto* images = new TImageList(nullptr);
    auto* next = new TLookUp(nullptr);
    auto* catalogue = new TComponent(nullptr);
    auto* group = new TCustomLookUpGroup(nullptr);
    auto* record = new TQNDBRecord(nullptr);
    // Each reference is set and then its target deleted, after which every getter must report
    // nullptr.
    lookUp.SetImages(images);
    lookUp.SetNextLookUp(next);
    lookUp.SetPicturesCat(catalogue);
    lookUp.SetLookUpGroup(group);
    lookUp.SetQNDBColumnsRecord(record);
    // Setting the group enrols the list as one of its members.
    EXPECT_EQ(group->MemberCount(), 1);
    delete images;
    delete next;
    delete catalogue;
    delete record;
    EXPECT_EQ(lookUp.GetImages(), nullptr);
    EXPECT_EQ(lookUp.GetNextLookUp(), nullptr);
    EXPECT_EQ(lookUp.GetPicturesCat(), nullptr);
    EXPECT_EQ(lookUp.GetQNDBColumnsRecord(), nullptr);
    // The group is freed last, and the list's group field clears as well.
    delete group;
    EXPECT_EQ(lookUp.GetLookUpGroup(), nullptr);
}

TEST_F(LookUpFixture, AGroupKeepsItsMembers)
{
    TCustomLookUpGroup group(nullptr);
    TCustomLookUpGroup other(nullptr);
    auto* first = new TLookUp(nullptr);
    TSubLookUp second(nullptr);
    first->SetLookUpGroup(&group);
    second.SetLookUpGroup(&group);
    // Setting the same group again does not enrol the list twice, and members keep their joining
    // order.
    first->SetLookUpGroup(&group);
    ASSERT_EQ(group.MemberCount(), 2);
    EXPECT_EQ(group.Members(1), &second);
    // Moving to another group leaves the first one.
    second.SetLookUpGroup(&other);
    EXPECT_EQ(group.MemberCount(), 1);
    EXPECT_EQ(other.Members(0), &second);
    // A deleted member leaves its group.
    delete first;
    EXPECT_EQ(group.MemberCount(), 0);
}

TEST_F(LookUpFixture, OnlyARecordDescribesColumns)
{
    TLookUp lookUp(nullptr);
    TQNDBRecord record(nullptr);
    lookUp.SetQNDBColumnsRecord(&record);
    TLookUp notARecord(nullptr);
    notARecord.SetName(u"Kolory");
    // A list that is not a record is refused. The field keeps the earlier record, and one message
    // box names the component and its type.
    lookUp.SetQNDBColumnsRecord(&notARecord);
    EXPECT_EQ(lookUp.GetQNDBColumnsRecord(), &record);
    ASSERT_EQ(Boxes->Boxes.size(), 1u);
    EXPECT_EQ(Boxes->Boxes[0].Text, u"Wrong componet \"Kolory\" type \"TLookUp\". The QNDBColumnsRecord field must be "
                                   u"\"TCustomQNDBRecord\" type.");
}

TEST_F(LookUpFixture, EditItemsFiresTheEvent)
{
    TLookUp lookUp(nullptr);
    TObject* senderSeen = nullptr;
    bool handlerPassed = false;
    // EditItems passes the control as sender and hands over the set-text handler.
    lookUp.OnEditItems = [&](TObject* sender, const TSetTextEvent& onSetText) {
        senderSeen = sender;
        handlerPassed = static_cast<bool>(onSetText);
    };
    TComponent control(nullptr);
    lookUp.EditItems(&control, [](TObject*, const String&, const String&) {});
    EXPECT_EQ(senderSeen, &control);
    EXPECT_TRUE(handlerPassed);
}

// Opening a pop-up refills the items first and refuses a column count past 16 bits.
TEST_F(LookUpFixture, OpeningAPopupUpdatesTheItemsAndChecksTheColumnCount)
{
    TLookUp lookUp(nullptr);
    Integer updates = 0;
    lookUp.OnUpdateItems = [&](TObject*) { ++updates; };
    // PopupAt and DropDown each fire OnUpdateItems once before opening.
    lookUp.PopupAt(10, 10, 100, 20, rsCaption, nullptr);
    lookUp.DropDown(nullptr, rsIdStr, nullptr);
    EXPECT_EQ(updates, 2);
    // 65536 is one past the largest 16-bit value, so both ways of opening throw ERangeError.
    lookUp.Columns = 65536;
    EXPECT_THROW(lookUp.PopupAt(10, 10, 100, 20, rsCaption, nullptr), ERangeError);
    EXPECT_THROW(lookUp.DropDown(nullptr, rsCaption, nullptr), ERangeError);
    // The list set aside by the second opening is freed by the message loop.
    delete TCustomLookUpList::OpenPopup();
    PumpMessages();
}

} // namespace
