#include "platform/classes/Component.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

std::string NameOf(const TComponent* component)
{
    if (!component) return "nil";
    return component->GetName().empty() ? "new" : StringToUtf8(component->GetName());
}

// Writes what happens to it into a log: "Owner+Child" / "Owner-Child" for notifications,
// "~Name" for its destruction.
class TProbe : public TComponent {
    KELVO_CLASS(TProbe, TComponent)

    TProbe(TComponent* owner, const char16_t* name, TLog& log) : TComponent(owner), FLog(log) { SetName(name); }
    ~TProbe() override { FLog.push_back("~" + NameOf(this)); }

    // Where a watcher keeps the reference it was asked to clear.
    TComponent* Watched { nullptr };
    // A watcher that forgets to call the inherited Notification.
    bool CallInherited { true };

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        FLog.push_back(NameOf(this) + (operation == TOperation::opInsert ? "+" : "-") + NameOf(component));
        if (operation == TOperation::opRemove && component == Watched) Watched = nullptr;
        if (CallInherited) TComponent::Notification(component, operation);
    }

private:
    TLog& FLog;
};

KELVO_DEFINE_CLASS(TProbe, TComponent)

class ComponentTest : public testing::Test {
protected:
    TLog Log;

    TProbe* Probe(TComponent* owner, const char16_t* name) { return new TProbe(owner, name, Log); }
};

template <typename TAction>
String ComponentErrorOf(TAction action)
{
    try {
        action();
    } catch (const EComponentError& e) {
        return e.Message();
    }
    return u"(no error)";
}

TEST_F(ComponentTest, OwnerFreesItsComponentsLastFirst)
{
    TProbe* owner = Probe(nullptr, u"Owner");
    Probe(owner, u"A");
    TProbe* b = Probe(owner, u"B");
    Probe(b, u"B1");
    Probe(owner, u"C");
    Log.clear();
    delete owner;
    // Components that nobody watches leave without a notification to the owner.
    EXPECT_EQ(Log, (TLog { "~Owner", "~C", "~B", "~B1", "~A" }));
}

TEST_F(ComponentTest, OwnerHearsOfInsertAndRemove)
{
    TProbe owner(nullptr, u"Owner", Log);
    TProbe* sibling = Probe(&owner, u"S");
    TComponent* child = new TComponent(&owner);
    child->SetName(u"X");
    // A component is announced while it is still being built, before it has a name;
    // siblings that watch nothing of it hear nothing.
    EXPECT_EQ(Log, (TLog { "Owner+new", "Owner+new" }));
    Log.clear();
    delete child;
    EXPECT_EQ(Log, (TLog { "Owner-X" }));
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), sibling);
}

TEST_F(ComponentTest, TheOwnerPassesARemovalOnToTheWatchersLastFirst)
{
    TProbe owner(nullptr, u"Owner", Log);
    TProbe* a = Probe(&owner, u"A");
    Probe(&owner, u"Idle");
    TProbe* frame = Probe(&owner, u"Frame");
    TProbe* inner = Probe(frame, u"Inner");
    TProbe* b = Probe(&owner, u"B");
    TProbe* x = Probe(&owner, u"X");
    TProbe* watchedByX = Probe(&owner, u"Y");
    // Watchers asked in another order than they were made; Inner is owned by Frame.
    x->FreeNotification(b);
    x->FreeNotification(inner);
    x->FreeNotification(a);
    watchedByX->FreeNotification(x);
    Log.clear();
    owner.RemoveComponent(x);
    // A watcher hears it, and so does the one that X watches (both ways linked); the
    // owner of a watcher passes it on; Idle hears nothing.
    EXPECT_EQ(Log, (TLog { "Owner-X", "Y-X", "B-X", "Frame-X", "Inner-X", "A-X" }));
    Log.clear();
    delete x;
    EXPECT_EQ(Log, (TLog { "~X" }));
    Log.clear();
    delete b;
    EXPECT_EQ(Log, (TLog { "~B", "Owner-B" }));
}

TEST_F(ComponentTest, AWatcherThatFreesAnotherWatcherMeanwhileIsSafe)
{
    // Sanitizer build: the freed watcher is not called.
    struct TFreeing : TProbe {
        using TProbe::TProbe;
        TComponent* Victim { nullptr };
        void Notification(TComponent* component, TOperation operation) override
        {
            TProbe::Notification(component, operation);
            delete std::exchange(Victim, nullptr);
        }
    };
    TProbe owner(nullptr, u"Owner", Log);
    TProbe* victim = Probe(&owner, u"V");
    auto* freeing = new TFreeing(&owner, u"F", Log);
    TProbe* x = Probe(&owner, u"X");
    x->FreeNotification(victim);
    x->FreeNotification(freeing);
    freeing->Victim = victim;
    Log.clear();
    delete x;
    EXPECT_EQ(Log, (TLog { "~X", "Owner-X", "F-X", "~V", "Owner-V" }));
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST_F(ComponentTest, RemoveComponentReleasesWithoutFreeing)
{
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    owner.RemoveComponent(child);
    EXPECT_EQ(child->Owner(), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 0);
    delete child;
}

TEST_F(ComponentTest, InsertComponentMovesAComponentToItsNewOwner)
{
    auto first = std::make_unique<TComponent>(nullptr);
    TComponent second(nullptr);
    TProbe* child = Probe(first.get(), u"Child");
    second.InsertComponent(child);
    EXPECT_EQ(child->Owner(), &second);
    EXPECT_EQ(first->ComponentCount(), 0);
    Log.clear();
    first.reset();
    EXPECT_EQ(Log, TLog {});
    EXPECT_EQ(second.Components(0), child);
}

TEST_F(ComponentTest, NamesMustBeIdentifiers)
{
    struct Case {
        const char16_t* Name;
        bool Valid;
    };
    const Case cases[] = {
        { u"Button1", true }, { u"_hidden", true }, { u"a_1_", true }, { u"", true }, { u"Z", true },
        { u"1Button", false }, { u"Save As", false }, { u"x-y", false }, { u"Łódź", false }, { u"a.b", false },
    };
    for (const Case& c : cases) {
        TComponent component(nullptr);
        component.SetName(u"Before");
        const String error = ComponentErrorOf([&] { component.SetName(c.Name); });
        if (c.Valid) {
            EXPECT_EQ(error, u"(no error)") << StringToUtf8(c.Name);
            EXPECT_EQ(component.GetName(), c.Name);
        } else {
            EXPECT_EQ(error, u"'" + String(c.Name) + u"' is not a valid component name") << StringToUtf8(c.Name);
            EXPECT_EQ(component.GetName(), u"Before");
        }
    }
}

TEST_F(ComponentTest, NamesAreUniqueAmongAnOwnersComponentsIgnoringCase)
{
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    first->SetName(u"Edit1");
    EXPECT_EQ(ComponentErrorOf([&] { second->SetName(u"EDIT1"); }), u"A component named EDIT1 already exists");
    EXPECT_EQ(second->GetName(), u"");
    // Empty names never clash, and a component may change the case of its own name.
    new TComponent(&owner);
    first->SetName(u"edit1");
    EXPECT_EQ(first->GetName(), u"edit1");
    // Without an owner there is nothing to clash with.
    TComponent loose(nullptr);
    loose.SetName(u"Edit1");
}

TEST_F(ComponentTest, RenamedMovedAndFreedComponentsLeaveTheNameCheck)
{
    TComponent owner(nullptr);
    auto* edit = new TComponent(&owner);
    edit->SetName(u"Edit1");
    edit->SetName(u"Edit2");
    // The old name is free again, the new one taken, in any letter case.
    (new TComponent(&owner))->SetName(u"EDIT1");
    EXPECT_EQ(ComponentErrorOf([&] { (new TComponent(&owner))->SetName(u"edit2"); }),
        u"A component named edit2 already exists");
    EXPECT_EQ(owner.FindComponent(u"eDiT2"), edit);
    TComponent other(nullptr);
    other.InsertComponent(edit);
    EXPECT_EQ(owner.FindComponent(u"Edit2"), nullptr);
    EXPECT_EQ(other.FindComponent(u"Edit2"), edit);
    (new TComponent(&owner))->SetName(u"Edit2");
    delete edit;
    (new TComponent(&other))->SetName(u"Edit2");
    // Renaming to the empty name frees the old one.
    auto* named = owner.FindComponent(u"EDIT1");
    named->SetName(u"");
    EXPECT_EQ(owner.FindComponent(u"Edit1"), nullptr);
    (new TComponent(&owner))->SetName(u"Edit1");
}

TEST_F(ComponentTest, InsertingANamedComponentChecksTheNewOwnersNames)
{
    TComponent owner(nullptr);
    (new TComponent(&owner))->SetName(u"Label1");
    TComponent other(nullptr);
    auto* stranger = new TComponent(&other);
    stranger->SetName(u"label1");
    EXPECT_EQ(ComponentErrorOf([&] { owner.InsertComponent(stranger); }), u"A component named label1 already exists");
    EXPECT_EQ(stranger->Owner(), &other);
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST_F(ComponentTest, FindComponentAndIndexes)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName(u"Alpha");
    b->SetName(u"Beta");
    EXPECT_EQ(owner.FindComponent(u"BETA"), b);
    EXPECT_EQ(owner.FindComponent(u"Gamma"), nullptr);
    EXPECT_EQ(owner.FindComponent(u""), nullptr);
    EXPECT_EQ(a->ComponentIndex(), 0);
    EXPECT_EQ(b->ComponentIndex(), 1);
    EXPECT_EQ(owner.ComponentIndex(), -1);
    for (Integer bad : { -1, 2 }) {
        try {
            owner.Components(bad);
            ADD_FAILURE() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), u"List index out of bounds (" + Str(std::to_string(bad)) + u")");
        }
    }
}

TEST_F(ComponentTest, FreeNotificationTellsTheWatcherAndUnlinksBothSides)
{
    TProbe watcher(nullptr, u"W", Log);
    TProbe* watched = Probe(nullptr, u"T");
    watched->FreeNotification(&watcher);
    watcher.Watched = watched;
    EXPECT_TRUE(watched->ComponentState().Contains(TComponentStateFlag::csFreeNotification));
    delete watched;
    EXPECT_EQ(watcher.Watched, nullptr);
    EXPECT_EQ(Log, (TLog { "~T", "W-T" }));
}

// Many watchers, some of them leaving first in any order: the rest are told last
// first, each once, as they asked; three sizes across the list's searched length.
TEST_F(ComponentTest, WatchersLeavingInAnyOrderLeaveTheRestToldLastFirst)
{
    for (const int count : { 5, 40, 400 }) {
        SCOPED_TRACE(count);
        TProbe* watched = Probe(nullptr, u"T");
        std::vector<std::unique_ptr<TProbe>> watchers;
        for (int i = 0; i < count; ++i) {
            const std::string name = "W" + std::to_string(i);
            watchers.push_back(std::make_unique<TProbe>(nullptr, String(name.begin(), name.end()).c_str(), Log));
            watched->FreeNotification(watchers.back().get());
            watched->FreeNotification(watchers.back().get()); // asked twice, told once
        }
        TLog expected { "~T" };
        for (int i = count; i-- > 0;) {
            if (i % 3 == 1) continue;
            expected.push_back("W" + std::to_string(i) + "-T");
        }
        // Every third watcher stops watching, asked from either side.
        for (int i = 1; i < count; i += 6) watched->RemoveFreeNotification(watchers[static_cast<std::size_t>(i)].get());
        for (int i = 4; i < count; i += 6) watchers[static_cast<std::size_t>(i)]->RemoveFreeNotification(watched);
        Log.clear();
        delete watched;
        EXPECT_EQ(Log, expected);
        Log.clear();
        watchers.clear();
    }
}

TEST_F(ComponentTest, AWatcherThatGoesFirstLeavesNoDanglingLink)
{
    // Both directions are linked; the sanitizer build catches a stale pointer here.
    TProbe watched(nullptr, u"T", Log);
    {
        TProbe watcher(nullptr, u"W", Log);
        watched.FreeNotification(&watcher);
    }
    Log.clear();
    watched.SetName(u"T2");
    EXPECT_EQ(Log, TLog {});
}

TEST_F(ComponentTest, AWatcherThatSkipsTheInheritedNotificationIsStillUnlinked)
{
    TProbe* watched = Probe(nullptr, u"T");
    TProbe* watcher = Probe(nullptr, u"W");
    watcher->CallInherited = false;
    watched->FreeNotification(watcher);
    watcher->FreeNotification(watched);
    delete watched;
    Log.clear();
    delete watcher;
    EXPECT_EQ(Log, TLog { "~W" });
}

TEST_F(ComponentTest, RemoveFreeNotificationEndsTheWatch)
{
    TProbe watcher(nullptr, u"W", Log);
    TProbe* watched = Probe(nullptr, u"T");
    watched->FreeNotification(&watcher);
    watched->RemoveFreeNotification(&watcher);
    Log.clear();
    delete watched;
    EXPECT_EQ(Log, TLog { "~T" });
}

TEST_F(ComponentTest, SiblingsHearOfAWatchedSiblingThroughTheOwner)
{
    TProbe* owner = Probe(nullptr, u"Owner");
    TProbe* watcher = Probe(owner, u"W");
    TProbe* watched = Probe(owner, u"T");
    watched->FreeNotification(watcher);
    watcher->Watched = watched;
    Log.clear();
    delete owner;
    // T goes first (last inserted) and, being watched, is announced through the owner
    // (no longer a TProbe by now) to its watcher, while T is still whole.
    EXPECT_EQ(Log, (TLog { "~Owner", "W-T", "~T", "~W" }));
}

TEST_F(ComponentTest, DestroyingMarksTheWholeTree)
{
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    auto* grandchild = new TComponent(child);
    owner.Destroying();
    EXPECT_TRUE(owner.IsDestroying());
    EXPECT_TRUE(grandchild->IsDestroying());
}

TEST_F(ComponentTest, DestroyComponentsKeepsTheOwner)
{
    TProbe owner(nullptr, u"Owner", Log);
    Probe(&owner, u"A");
    Probe(&owner, u"B");
    Log.clear();
    owner.DestroyComponents();
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_FALSE(owner.IsDestroying());
    EXPECT_EQ(Log, (TLog { "~B", "~A" }));
}

TEST_F(ComponentTest, DesigningSpreadsToOwnedAndInsertedComponents)
{
    TComponent owner(nullptr);
    auto* before = new TComponent(&owner);
    owner.SetDesigning(true);
    auto* after = new TComponent(&owner);
    EXPECT_TRUE(before->IsDesigning());
    EXPECT_TRUE(after->IsDesigning());
    owner.SetDesigning(false, false);
    EXPECT_FALSE(owner.IsDesigning());
    EXPECT_TRUE(before->IsDesigning());
}

} // namespace

// Freed in any order, the components left keep their order, indexes and names, and
// a watcher of a later one still hears of it.
TEST_F(ComponentTest, ComponentsFreedInAnyOrderLeaveTheOthersInPlace)
{
    const std::vector<std::vector<int>> orders {
        { 0, 1, 2, 3, 4, 5, 6, 7 }, { 7, 6, 5, 4, 3, 2, 1, 0 }, { 1, 3, 5, 7, 0, 2, 4, 6 }, { 6, 4, 2, 0, 7, 5, 3, 1 },
        { 3, 4, 2, 5, 1, 6, 0, 7 },
    };
    for (const auto& order : orders) {
        TComponent owner(nullptr);
        std::vector<TComponent*> left;
        for (int i = 0; i < 8; ++i) {
            left.push_back(new TComponent(&owner));
            left.back()->SetName(u"C" + Str(std::to_string(i)));
        }
        TProbe* watcher = Probe(&owner, u"Watcher");
        left.push_back(watcher);
        for (int gone : order) {
            TComponent* freed = owner.FindComponent(u"C" + Str(std::to_string(gone)));
            ASSERT_NE(freed, nullptr);
            watcher->FreeNotification(freed);
            Log.clear();
            delete freed;
            std::erase(left, freed);
            EXPECT_EQ(Log, TLog { "Watcher-C" + std::to_string(gone) });
            ASSERT_EQ(owner.ComponentCount(), static_cast<Integer>(left.size()));
            for (std::size_t i = 0; i < left.size(); ++i) {
                EXPECT_EQ(owner.Components(static_cast<Integer>(i)), left[i]);
                EXPECT_EQ(left[i]->ComponentIndex(), static_cast<Integer>(i));
            }
            EXPECT_EQ(owner.FindComponent(u"C" + Str(std::to_string(gone))), nullptr);
        }
    }
}

// Reads its owner's list whenever a component it watches goes; an empty place would show as -1.
class TListReader : public TComponent {
    KELVO_CLASS(TListReader, TComponent)

    using TComponent::TComponent;
    std::vector<Integer> Counts;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation != TOperation::opRemove || !Owner()) return;
        Counts.push_back(Owner()->ComponentCount());
        for (Integer i = 0; i < Owner()->ComponentCount(); ++i)
            if (!Owner()->Components(i)) Counts.push_back(-1);
    }
};

KELVO_DEFINE_CLASS(TListReader, TComponent)

TEST_F(ComponentTest, AWatcherReadingTheListMidRemovalSeesNoGaps)
{
    TComponent owner(nullptr);
    auto* reader = new TListReader(&owner);
    std::vector<TComponent*> watched;
    for (int i = 0; i < 6; ++i) {
        watched.push_back(new TComponent(&owner));
        reader->FreeNotification(watched.back());
    }
    for (TComponent* component : { watched[4], watched[1], watched[5], watched[0] }) delete component;
    // Each one is still listed while its owner tells of its removal.
    EXPECT_EQ(reader->Counts, (std::vector<Integer> { 7, 6, 5, 4 }));
}
