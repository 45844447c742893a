#include "platform/classes/GuardedRef.h"

#include "platform/classes/Component.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A component with two references, as a field with a source and a linked field.
class THolder : public TComponent {
public:
    explicit THolder(TComponent* owner) : TComponent(owner) {}

    TGuardedRef<TComponent> First { [this] { ++FirstFreed; } };
    TGuardedRef<TComponent> Second;
    int FirstFreed { 0 };
};

struct TDropCase {
    std::string Name;
    // Lets go of First in some way while Second still points at the target.
    std::function<void(THolder& holder, TComponent& target, TComponent& other)> Drop;
};

class GuardedRefDrop : public testing::TestWithParam<TDropCase> {};

TEST_P(GuardedRefDrop, TheOtherReferenceOfTheHolderStillHearsTheTargetGo)
{
    TComponent form(nullptr);
    auto* holder = new THolder(&form);
    auto* target = new TComponent(&form);
    auto* other = new TComponent(&form);
    holder->First = target;
    holder->Second = target;

    GetParam().Drop(*holder, *target, *other);
    delete target;

    EXPECT_EQ(holder->Second.Get(), nullptr);
    EXPECT_EQ(holder->First.Get(), GetParam().Name == "pointed elsewhere" ? other : nullptr);
    EXPECT_EQ(holder->FirstFreed, 0) << "First no longer pointed at the freed target";
}

INSTANTIATE_TEST_SUITE_P(Ways, GuardedRefDrop,
    testing::Values(
        TDropCase { "cleared", [](THolder& h, TComponent&, TComponent&) { h.First = nullptr; } },
        TDropCase { "pointed elsewhere", [](THolder& h, TComponent&, TComponent& o) { h.First = &o; } },
        // A plain watch of the same pair, dropped from either side.
        TDropCase { "pair watch dropped",
            [](THolder& h, TComponent& t, TComponent&) {
                h.First = nullptr;
                t.FreeNotification(&h);
                t.RemoveFreeNotification(&h);
                h.RemoveFreeNotification(&t);
            } }),
    [](const auto& info) {
        std::string name = info.param.Name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

struct TMoveCase {
    std::string Name;
    std::function<void(TComponent& holder, TComponent& target, TComponent& newOwner)> Move;
};

class GuardedRefOwnerChange : public testing::TestWithParam<TMoveCase> {};

TEST_P(GuardedRefOwnerChange, TheReferenceGoesNilWhenTheTargetIsFreedLater)
{
    TComponent form(nullptr);
    auto* panel = new TComponent(&form);
    auto* holder = new THolder(&form);
    auto* target = new TComponent(&form);
    holder->First = target;

    GetParam().Move(*holder, *target, *panel);
    delete target;

    EXPECT_EQ(holder->First.Get(), nullptr);
    EXPECT_EQ(holder->FirstFreed, 1);
    if (!holder->Owner()) delete holder;
}

INSTANTIATE_TEST_SUITE_P(Moves, GuardedRefOwnerChange,
    testing::Values(
        TMoveCase { "HolderToAnotherOwner", [](TComponent& h, TComponent&, TComponent& p) { p.InsertComponent(&h); } },
        TMoveCase { "TargetToAnotherOwner", [](TComponent&, TComponent& t, TComponent& p) { p.InsertComponent(&t); } },
        TMoveCase { "HolderToNoOwner", [](TComponent& h, TComponent&, TComponent&) { h.Owner()->RemoveComponent(&h); } },
        TMoveCase { "BothToAnotherOwner",
            [](TComponent& h, TComponent& t, TComponent& p) {
                p.InsertComponent(&h);
                p.InsertComponent(&t);
            } }),
    [](const auto& info) { return info.param.Name; });

TEST(GuardedRef, AHolderFreedByItsOwnFreedHandlerIsSurvived)
{
    auto target = std::make_unique<TComponent>(nullptr);
    auto* holder = new THolder(nullptr);
    TGuardedRef<TComponent> afterHolder;
    TGuardedRef<TComponent> freesHolder { [&] { delete holder; } };
    holder->First = target.get();
    freesHolder = target.get();
    afterHolder = target.get();

    target.reset();

    EXPECT_EQ(afterHolder.Get(), nullptr);
    EXPECT_EQ(freesHolder.Get(), nullptr);
}

TEST(GuardedRef, AReferencePointedAtItsDyingTargetByAFreedHandlerGoesNilToo)
{
    auto target = std::make_unique<TComponent>(nullptr);
    TGuardedRef<TComponent> late;
    TGuardedRef<TComponent> early { [&] { late = target.get(); } };
    early = target.get();

    target.reset();

    EXPECT_EQ(late.Get(), nullptr);
}

} // namespace
