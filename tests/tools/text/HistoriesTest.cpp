/*
 * Tests TIntHistory, a bounded list of integers kept newest first. Add puts a value at the front
 * and, unless duplicates are allowed, moves an equal value there instead of keeping two. When the
 * maximum count is reached, Add drops the oldest value. Push stacks equal values and turns
 * duplicates on, and Pop takes from the front. The maximum defaults to 10, a negative maximum
 * becomes 1, and a maximum of 0 keeps nothing.
 */
#include "tools/text/Histories.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::vector<Integer> Values(const TIntHistory& history)
{
    std::vector<Integer> values;
    for (Integer i = 0; i < history.GetCount(); ++i)
        values.push_back(history.Items(i));
    return values;
}

} // namespace

TEST(IntHistoryTest, AddKeepsTheNewestFirst)
{
    struct TCase {
        const char* Name;
        std::function<void(TIntHistory&)> Steps;
        std::vector<Integer> Expected;
    };
    // Builds a step that adds the given values in order, so a row can run it before or after other
    // setup.
    auto add = [](std::initializer_list<Integer> values) {
        return [values](TIntHistory& h) {
            for (Integer value : values)
                h.Add(value);
        };
    };
    // Trace of the second row: with a maximum of 3, adding 1 to 4 leaves 4, 3, 2, and adding 3
    // again moves it to the front, giving 3, 4, 2.
    const TCase cases[] = {
        { "full history drops the oldest", [&](TIntHistory& h) { h.SetMaxCount(3); add({ 1, 2, 3, 4 })(h); },
            { 4, 3, 2 } },
        { "an equal value moves to the front",
            [&](TIntHistory& h) { h.SetMaxCount(3); add({ 1, 2, 3, 4, 3 })(h); }, { 3, 4, 2 } },
        { "duplicates allowed", [&](TIntHistory& h) { h.AllowDuplicates = true; add({ 5, 5 })(h); }, { 5, 5 } },
        { "lowering the maximum keeps the newest", [&](TIntHistory& h) { add({ 1, 2, 3, 4 })(h); h.SetMaxCount(2); },
            { 4, 3 } },
        { "maximum 0 keeps nothing", [&](TIntHistory& h) { h.SetMaxCount(0); add({ 1, 2 })(h); }, {} },
        { "remove closes up", [&](TIntHistory& h) { add({ 1, 2, 3 })(h); h.Remove(2); }, { 3, 1 } },
        { "remove of an absent value", [&](TIntHistory& h) { add({ 1 })(h); h.Remove(9); }, { 1 } },
        { "remove of the only value", [&](TIntHistory& h) { add({ 1 })(h); h.Remove(1); }, {} },
        { "push stacks equal values", [&](TIntHistory& h) { h.Push(7); h.Push(7); h.Push(8); }, { 8, 7, 7 } },
    };
    for (const TCase& row : cases) {
        TIntHistory history(nullptr);
        row.Steps(history);
        EXPECT_EQ(Values(history), row.Expected) << row.Name;
    }
}

TEST(IntHistoryTest, MaximumIsTenAndNeverNegative)
{
    TIntHistory history(nullptr);
    EXPECT_EQ(history.GetMaxCount(), 10);
    // A value of -7 is raised to 1, not to 0, although an explicit 0 is accepted.
    history.SetMaxCount(-7);
    EXPECT_EQ(history.GetMaxCount(), 1);
}

TEST(IntHistoryTest, PopTakesTheNewestAndPushTurnsDuplicatesOn)
{
    TIntHistory stack(nullptr);
    stack.Push(1);
    stack.Push(2);
    EXPECT_TRUE(stack.AllowDuplicates);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_EQ(stack.GetCount(), 0);
    // Pop on an empty stack throws EListError, and so does reading any index.
    EXPECT_THROW(stack.Pop(), EListError);
    EXPECT_THROW(stack.Items(0), EListError);
}

TEST(IntHistoryTest, IndexOfFindsTheFirstMatch)
{
    TIntHistory history(nullptr);
    history.AllowDuplicates = true;
    for (Integer value : { 4, 5, 4 })
        history.Add(value);
    // With duplicates on, the search starts from the newest end, so 4 is found at index 0 rather
    // than at index 2.
    EXPECT_EQ(history.IndexOf(4), 0);
    EXPECT_EQ(history.IndexOf(5), 1);
    EXPECT_EQ(history.IndexOf(6), -1);
    history.Clear();
    EXPECT_EQ(history.GetCount(), 0);
    EXPECT_EQ(history.IndexOf(4), -1);
}
