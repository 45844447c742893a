// Walks over a tree of view formats linked to one another, 1,000, 10,000 and 100,000
// formats at most 5 levels deep, made breadth first and walked depth first:
// ForEachVisible reports every format the screen shows, and BuildLinkTree hangs a
// link to each of them under a tree item (the links are freed in the same
// iteration). BM_VectorTreeWalk is ForEachVisible's peer (see there).
// The work per format is constant: its instructions do not grow with the size. What grows
// is the memory a walk goes through: a format and the link to it take about 240
// bytes (a leaf has no children collection), about 25 MB at 100,000, which is near
// what the processor's last-level cache holds; BuildLinkTree also reads each
// format's visibility and writes a new link, about 36 MB an iteration. At that size
// a format may cost a memory access more, so the time per format grows while the
// instructions do not.
// "per_item" is the time of one format.
#include "records/viewformats/ViewFormat.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int TreeDepth = 5;

// The shape both trees share: Count nodes, breadth first, at most TreeDepth levels.
// AddChild(parent) adds a node under the node of that index (the root is 0).
template <typename AddChild>
void ShapeTree(int count, AddChild addChild)
{
    const int fanOut = static_cast<int>(std::ceil(std::pow(count, 1.0 / (TreeDepth - 1))));
    std::deque<std::pair<int, int>> open { { 0, 1 } }; // index, level
    int made = 1;
    while (made < count && !open.empty()) {
        auto [parent, level] = open.front();
        open.pop_front();
        for (int i = 0; i < fanOut && made < count; ++i, ++made) {
            addChild(parent);
            if (level + 1 < TreeDepth) open.emplace_back(made, level + 1);
        }
    }
}

// Formats owned in a flat list; every format below the root has one link to it,
// made by its parent format.
struct TFormatTree {
    explicit TFormatTree(int count)
    {
        Formats.push_back(std::make_unique<TCustomItemViewVisibilityFormat>());
        ShapeTree(count, [this](int parent) {
            Formats.push_back(std::make_unique<TCustomItemViewVisibilityFormat>());
            auto* link = new TViewFormatObjectLink();
            link->SetTarget(Formats.back().get());
            link->SetCreatedByParent(true);
            link->SetParent(Formats[static_cast<std::size_t>(parent)].get());
        });
    }
    // Children go before their parents, so no link outlives its format.
    ~TFormatTree()
    {
        while (!Formats.empty()) Formats.pop_back();
    }

    std::vector<std::unique_ptr<TCustomItemViewVisibilityFormat>> Formats;
};

void BM_ForEachVisible(benchmark::State& state)
{
    TFormatTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Integer visited = 0;
        tree.Formats.front()->ForEachVisible(0, 0, false, [&](Integer, TLinesItem*) { ++visited; });
        benchmark::DoNotOptimize(visited);
    }
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ForEachVisible)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BuildLinkTree(benchmark::State& state)
{
    TFormatTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TCustomTreeItem dest;
        tree.Formats.front()->BuildLinkTree(&dest, true, true);
        benchmark::DoNotOptimize(dest.GetChildren().GetCount());
    }
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildLinkTree)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The peer: a plain tree of std::vector children with the same shape, each node with
// the same visibility bits and output, walked with the same test and flags and reporting
// each visible node with its level to a callback, what a C++ user would write without
// the object library.
struct TPlainFormat {
    Word VisibilityInFormatControl { AllOutputsBits };
    TDisplayDevice Output { iv_Screen };
    std::vector<TPlainFormat*> Children;

    bool Has(TItemVisibilityInFormatControl flag) const { return (VisibilityInFormatControl >> flag) & 1; }
};

template <typename Proc>
void WalkPlain(TPlainFormat& node, Integer level, bool skip, Proc& proc)
{
    if (!TestVisibility(node.VisibilityInFormatControl, node.Output)) return;
    if (!skip && !node.Has(iv_DontAddSelf)) proc(level, node);
    if (node.Has(iv_DontAddChildren)) return;
    for (TPlainFormat* child : node.Children) WalkPlain(*child, level + 1, false, proc);
}

void BM_VectorTreeWalk(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<TPlainFormat>> nodes;
    nodes.push_back(std::make_unique<TPlainFormat>());
    ShapeTree(count, [&nodes](int parent) {
        nodes.push_back(std::make_unique<TPlainFormat>());
        nodes[static_cast<std::size_t>(parent)]->Children.push_back(nodes.back().get());
    });
    for (auto _ : state) {
        Integer visited = 0;
        auto proc = [&visited](Integer, TPlainFormat&) { ++visited; };
        WalkPlain(*nodes.front(), 0, false, proc);
        benchmark::DoNotOptimize(visited);
    }
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VectorTreeWalk)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
