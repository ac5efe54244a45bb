// Route search cost on large walkway graphs: the fast search against the literal one, live, and a
// lookup in the computed route table. Besides time, each reports the counted events and the
// frames a request waits (one per 40 events) before its answer.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/FrameLoop.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/RouteSearch.h"
#include "game/shop/PointRoadController.h"
#include "reference/navigation/LiteralRouteSearch.h"

namespace {

using namespace paw;
using namespace paw::game;
using paw::reference::LiteralRouteSearch;

/// A graph of points under one PathFindingSystem, built and indexed.
struct Walkway {
    Scene scene;
    FrameLoop loop{scene};
    SceneObject* root = scene.CreateObject("Graph");
    PathFindingSystem* graph = root->AddComponent<PathFindingSystem>();
    std::vector<PathNode*> points;

    PathNode* Add(Vec2 at) {
        SceneObject* o = scene.CreateObject(fmt::format("P{}", points.size()), root);
        o->transform().SetLocalPosition(at);
        o->AddComponent<PointRoadController>();
        points.push_back(o->AddComponent<PathNode>());
        return points.back();
    }
    static void Both(PathNode* a, PathNode* b) {
        a->GetListNeighborNode().emplace_back(b);
        b->GetListNeighborNode().emplace_back(a);
    }
    void Build() {
        RoutineHandle h = graph->StartRoutine(graph->AddChildNode());
        while (h.Running()) loop.RunFrame(FrameLoop::kHeadlessFrame);
    }
    void RunRoutines() {
        while (scene.routines().Count() > 0) loop.RunFrame(FrameLoop::kHeadlessFrame);
    }
};

/// A shop floor: a two-way ring road of `ring` points, each with a two-way spoke of `spoke` points
/// (aisles, stations, slots). Start and end are the tips of two opposite spokes.
std::unique_ptr<Walkway> ShopFloor(int ring, int spoke, PathNode*& start, PathNode*& end) {
    auto w = std::make_unique<Walkway>();
    std::vector<PathNode*> road, tips;
    for (int i = 0; i < ring; ++i) road.push_back(w->Add({static_cast<float>(i), 0.0f}));
    for (int i = 0; i < ring; ++i) Walkway::Both(road[i], road[(i + 1) % ring]);
    for (int i = 0; i < ring; ++i) {
        PathNode* prev = road[i];
        for (int k = 1; k <= spoke; ++k) {
            PathNode* p = w->Add({static_cast<float>(i), static_cast<float>(k)});
            Walkway::Both(prev, p);
            prev = p;
        }
        tips.push_back(prev);
    }
    w->Build();
    start = tips[0];
    end = tips[ring / 2];
    return w;
}

/// A square mesh of side `side` with two-way edges to the four neighbours; corner to corner.
std::unique_ptr<Walkway> Mesh(int side, PathNode*& start, PathNode*& end) {
    auto w = std::make_unique<Walkway>();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) w->Add({static_cast<float>(x), static_cast<float>(y)});
    auto at = [&w, side](int x, int y) {
        return w->points[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (x + 1 < side) Walkway::Both(at(x, y), at(x + 1, y));
            if (y + 1 < side) Walkway::Both(at(x, y), at(x, y + 1));
        }
    w->Build();
    start = w->points.front();
    end = w->points.back();
    return w;
}

template <typename Search>
void Report(benchmark::State& state, const Search& search, size_t points) {
    state.counters["points"] = static_cast<double>(points);
    state.counters["events"] = static_cast<double>(search.Events());
    const int64_t frames = search.Events() / PathFindingSystem::kSearchBudget;  // whole frames waited
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_ShopFloorFast(benchmark::State& state) {
    PathNode *start, *end;
    auto w = ShopFloor(static_cast<int>(state.range(0)), 4, start, end);
    for (auto _ : state) {
        RouteSearch search(w->graph, start, end, false);
        search.RunToEnd();
        benchmark::DoNotOptimize(search.TakeResult());
    }
    RouteSearch search(w->graph, start, end, false);
    search.RunToEnd();
    Report(state, search, w->points.size());
}
BENCHMARK(BM_ShopFloorFast)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_ShopFloorLiteral(benchmark::State& state) {
    PathNode *start, *end;
    auto w = ShopFloor(static_cast<int>(state.range(0)), 4, start, end);
    for (auto _ : state) {
        LiteralRouteSearch search(start, end, false);
        search.RunToEnd();
        benchmark::DoNotOptimize(search.TakeResult());
    }
    LiteralRouteSearch search(start, end, false);
    search.RunToEnd();
    Report(state, search, w->points.size());
}
BENCHMARK(BM_ShopFloorLiteral)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_MeshFast(benchmark::State& state) {
    PathNode *start, *end;
    auto w = Mesh(static_cast<int>(state.range(0)), start, end);
    for (auto _ : state) {
        RouteSearch search(w->graph, start, end, false);
        search.RunToEnd();
        benchmark::DoNotOptimize(search.TakeResult());
    }
    RouteSearch search(w->graph, start, end, false);
    search.RunToEnd();
    Report(state, search, w->points.size());
}
BENCHMARK(BM_MeshFast)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_MeshLiteral(benchmark::State& state) {
    PathNode *start, *end;
    auto w = Mesh(static_cast<int>(state.range(0)), start, end);
    for (auto _ : state) {
        LiteralRouteSearch search(start, end, false);
        search.RunToEnd();
        benchmark::DoNotOptimize(search.TakeResult());
    }
    LiteralRouteSearch search(start, end, false);
    search.RunToEnd();
    Report(state, search, w->points.size());
}
BENCHMARK(BM_MeshLiteral)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

// A request answered from the computed table: the cache entry found and turned into a route.
// "frames" is what the cache scan with its waits (one per ten entries) would add.
void BM_CachedLookup(benchmark::State& state) {
    PathNode *start, *end;
    auto w = ShopFloor(static_cast<int>(state.range(0)), 4, start, end);
    w->graph->SetPreviousMapping(true);
    w->graph->StartRoutine(w->graph->DoMapping());
    w->RunRoutines();
    size_t position = 0;
    while (start->ListMappingPath()[position]._Destination.Get() != end) ++position;
    for (auto _ : state) benchmark::DoNotOptimize(w->graph->FindPathNow(start, end));
    state.counters["points"] = static_cast<double>(w->points.size());
    const size_t frames = (position + 1) / 10;  // a wait before every tenth entry
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_CachedLookup)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The whole table of a shop floor, one search per start point, as DoMapping runs it.
void BM_TableFast(benchmark::State& state) {
    PathNode *start, *end;
    auto w = ShopFloor(static_cast<int>(state.range(0)), 4, start, end);
    for (auto _ : state) {
        int64_t events = 0;
        for (PathNode* from : w->points) {
            RouteSearch tree(w->graph, from, nullptr, false);
            tree.RunToEnd();
            events += tree.Events();
            for (PathNode* to : w->points) benchmark::DoNotOptimize(tree.ChainTo(to));
        }
        state.counters["events"] = static_cast<double>(events);
    }
    state.counters["points"] = static_cast<double>(w->points.size());
}
BENCHMARK(BM_TableFast)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
