#include "platform/pack/treelist/cxTL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every row of the tree, top to bottom, and the ones shown, made afresh from the rows.
void CollectRows(TcxTreeListNode& parent, bool shown, std::vector<TcxTreeListNode*>& all, std::vector<TcxTreeListNode*>& visible)
{
    for (Integer i = 0; i < parent.Count(); ++i) {
        TcxTreeListNode* node = parent.Items(i);
        all.push_back(node);
        if (shown) visible.push_back(node);
        CollectRows(*node, shown && node->GetExpanded(), all, visible);
    }
}

// A row by its path of child positions from the top, "" for the root: "1.0" is the first child of row 1.
TcxTreeListNode* RowAt(TcxTreeList& tree, const std::string& path)
{
    TcxTreeListNode* node = &tree.Root();
    for (std::size_t at = 0; at < path.size();) {
        const std::size_t dot = path.find('.', at);
        const std::string part = path.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        node = node->Items(std::stoi(part));
        at = dot == std::string::npos ? path.size() : dot + 1;
    }
    return node;
}

// Steps "<op> <path>": e expands, c collapses, a adds a child, d deletes the children.
void Apply(TcxTreeList& tree, const std::string& step)
{
    TcxTreeListNode* node = RowAt(tree, step.substr(2));
    switch (step[0]) {
    case 'e': node->Expand(); break;
    case 'c': node->Collapse(); break;
    case 'a': node->AddChild(); break;
    case 'd': node->DeleteChildren(); break;
    default: FAIL() << step;
    }
}

void ExpectShownAsMadeAfresh(TcxTreeList& tree, const std::string& after)
{
    std::vector<TcxTreeListNode*> all, visible;
    CollectRows(tree.Root(), true, all, visible);
    ASSERT_EQ(tree.VisibleCount(), static_cast<Integer>(visible.size())) << after;
    // Asked for from the bottom first, then every row.
    for (TcxTreeListNode* node : all) {
        const auto at = std::find(visible.begin(), visible.end(), node);
        EXPECT_EQ(tree.VisibleIndexOf(node), at == visible.end() ? -1 : static_cast<Integer>(at - visible.begin())) << after;
    }
    for (std::size_t i = 0; i < visible.size(); ++i) EXPECT_EQ(tree.VisibleNode(static_cast<Integer>(i)), visible[i]) << after;
    EXPECT_EQ(tree.VisibleNode(static_cast<Integer>(visible.size())), nullptr) << after;
}

// Five top rows; row 1 has children 1.0 (with 1.0.0, 1.0.1) and 1.1; row 3 has 3.0. All collapsed.
void Build(TcxTreeList& tree)
{
    for (int i = 0; i < 5; ++i) tree.Add();
    TcxTreeListNode* one = tree.Root().Items(1);
    TcxTreeListNode* oneZero = one->AddChild();
    one->AddChild();
    oneZero->AddChild();
    oneZero->AddChild();
    tree.Root().Items(3)->AddChild();
}

TEST(cxTreeListShownRowsTest, EachChangeShowsTheRowsAFreshListingWould)
{
    const std::vector<std::vector<std::string>> sequences {
        { "e 1", "e 1.0", "c 1", "e 1" },
        { "e 1.0", "e 1", "c 1.0", "e 3", "c 1" },
        { "e 4", "a 4", "a 4", "a 4.1", "e 4.1", "a 4.1.0" },
        { "e 1", "e 1.0", "d 1.0", "a 1.0", "d 1", "a 1", "e 3" },
        { "a ", "a ", "e 1", "d ", "a ", "a 0", "e 0" },
        { "e 3", "a 3.0", "e 3.0", "e 1", "e 1.0", "a 1.0.1", "e 1.0.1", "c 3", "d 1.0", "e 3" },
        { "c 1", "e 2", "a 0", "e 0", "c 0", "a 0", "e 0" },
    };
    for (const auto& sequence : sequences) {
        TcxTreeList tree(nullptr);
        Build(tree);
        std::string done;
        ExpectShownAsMadeAfresh(tree, "built");
        for (const std::string& step : sequence) {
            // Part of the list asked for before the change, as a paint of the top rows does.
            tree.VisibleNode(std::min<Integer>(2, tree.VisibleCount() - 1));
            Apply(tree, step);
            done += step + "; ";
            ExpectShownAsMadeAfresh(tree, done);
        }
    }
}

// The top row stays within the rows left when rows above or below it go.
TEST(cxTreeListShownRowsTest, TheTopRowStaysWithinTheRowsShown)
{
    TcxTreeList tree(nullptr);
    Build(tree);
    RowAt(tree, "1")->Expand();
    RowAt(tree, "1.0")->Expand();
    tree.SetTopVisibleIndex(6);
    EXPECT_EQ(tree.GetTopVisibleIndex(), 6);
    RowAt(tree, "1")->Collapse();
    EXPECT_EQ(tree.GetTopVisibleIndex(), 4) << "five rows are left";
    tree.Root().DeleteChildren();
    EXPECT_EQ(tree.GetTopVisibleIndex(), 0);
    EXPECT_EQ(tree.VisibleCount(), 0);
    EXPECT_EQ(tree.VisibleNode(0), nullptr);
}

} // namespace
