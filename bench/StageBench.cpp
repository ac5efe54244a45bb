// The shipped stages: building each one (its template to the moment it lets customers in), a live
// route search on the largest walkway graph (the literal search against ours), and a request
// answered from the route table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/SaveJson.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/RouteSearch.h"
#include "game/shop/ShopServices.h"
#include "game/shop/StageController.h"
#include "game/shop/StageGraphs.h"
#include "game/shop/StageManager.h"
#include "reference/navigation/LiteralRouteSearch.h"

namespace {

using namespace paw;
using namespace paw::game;
using paw::reference::LiteralRouteSearch;

using paw::bench::ResetGame;

// Template to canSpawn, the template read cold each time. Frames include the walkway routine and
// the two seconds before the staff start (140 frames of 1/70 s).
void BM_StageBuild(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    Log::SetEcho(false);
    auto folder = std::filesystem::temp_directory_path() / "paw-bench-stage";
    std::filesystem::create_directories(folder);
    Platform::SetDataFolder(folder.string());
    Platform::SetRegion("US");
    RegisterGameComponents();
    GameData save;
    // The stage under test is chosen through the save: its id goes into data.json in the data
    // folder set above, so the game boots with that stage as its current one.
    save.SetConsent = 1;
    save.StageId = stage;
    {
        // The stream lives only in this block, so the file is flushed and closed before the boot
        // below. Truncating drops the save a previous run left in the same folder.
        std::ofstream out(folder / "data.json", std::ios::trunc);
        out << ToJson(save);
    }
    ResetGame();
    GameManager::SetDefaultServices(std::make_shared<ShopServices>());
    Scene scene;
    scene.MakeCurrent();
    FrameLoop loop(scene);
    // The boot frames run here, ahead of the timed loop, so they count neither in the time nor in
    // the frame counter.
    GameManager* gm = GameManager::Instance();
    while (gm && gm->bootState() != BootState::Running) loop.RunFrame(FrameLoop::kHeadlessFrame);
    int64_t frames = 0;
    for (auto _ : state) {
        Templates::ClearCache();
        StageManager::Instance()->LoadStage();
        // Fetched again after each load, because the wait below must watch the stage just loaded.
        // A null stage ends the wait at once and adds no frames.
        StageController* s = StageManager::Current();
        while (s && !s->CanSpawn()) {
            loop.RunFrame(FrameLoop::kHeadlessFrame);
            ++frames;
        }
    }
    // An average per build: 3 iterations that waited 450 frames in all report 150.
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    // Runs while the scene and the loop still exist; both are locals and go when the function
    // returns.
    ResetGame();
    GameManager::SetDefaultServices(nullptr);
}
// One run for each stage id from 1 to 7, which the function reads back as range(0).
BENCHMARK(BM_StageBuild)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

/// The largest graph of the shipped stages, with the start and end of its costliest live search.
struct LargestGraph {
    // Must stay declared before the loop, which is built on this scene. Members are destroyed in
    // reverse order, so the loop also goes first.
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::unique_ptr<FrameLoop> loop = std::make_unique<FrameLoop>(*scene);
    StageGraphs stage;
    // The three pointers refer to objects of the opened stage and are not owned here. They stay
    // null when no graph is found, and start and end also when no pair has a route.
    PathFindingSystem* graph = nullptr;
    PathNode* start = nullptr;
    PathNode* end = nullptr;
    size_t routeLength = 0;

    LargestGraph() {
        Log::SetEcho(false);
        RegisterGameComponents();
        scene->MakeCurrent();
        size_t best = 0;
        int bestStage = 1;
        std::string bestName;
        // Each stage is opened in a scene of its own that ends with the pass, so only the size,
        // stage number and graph name are kept, no pointers. The comparison is strict: of sizes
        // 30, 42 and 42, the first 42 wins.
        for (int n = 1; n <= 7; ++n) {
            Scene probe;
            probe.MakeCurrent();
            FrameLoop probeLoop(probe);
            StageGraphs g = StageGraphs::Open(n, probeLoop);
            for (auto& gr : g.graphs)
                if (gr.graph && gr.graph->ListNode().size() > best) {
                    best = gr.graph->ListNode().size();
                    bestStage = n;
                    bestName = gr.name;
                }
        }
        // Each probe made itself current and is gone by now, so the lasting scene has to be made
        // current again before the chosen stage is opened in it.
        scene->MakeCurrent();
        stage = StageGraphs::Open(bestStage, *loop);
        graph = stage.Find(bestName);
        if (!graph) return;
        // The pair whose live search costs the literal search the most events.
        int64_t worst = -1;
        // Both directions of a pair are tried, so n points cost n * (n - 1) complete literal
        // searches, 380 for 20 points. This is the slow part of the set-up.
        for (auto& a : graph->ListNode())
            for (auto& b : graph->ListNode()) {
                if (a == b) continue;
                LiteralRouteSearch probe(a.Get(), b.Get(), false);
                probe.RunToEnd();
                auto route = probe.TakeResult();
                // A pair without a route is passed over however many events it took, so the
                // benchmarks measure a search that succeeds.
                if (route && probe.Events() > worst) {
                    worst = probe.Events();
                    start = a.Get();
                    end = b.Get();
                    routeLength = route->Count();
                }
            }
    }
    static LargestGraph& Get() {
        // Built on the first call and then shared by the benchmarks below, so the set-up is paid
        // once. What one benchmark changes on the graph is still there for the next.
        static LargestGraph g;
        return g;
    }
};

void Describe(benchmark::State& state, const LargestGraph& g) {
    state.counters["points"] = static_cast<double>(g.graph ? g.graph->ListNode().size() : 0);
    state.counters["routeSteps"] = static_cast<double>(g.routeLength);
}

void BM_LargestGraphLiveFast(benchmark::State& state) {
    LargestGraph& g = LargestGraph::Get();
    // The end is set only together with the start, and only once a graph was found, so this one
    // test covers all three pointers.
    if (!g.end) return state.SkipWithError("no stage graphs in the content folder");
    int64_t events = 0;
    for (auto _ : state) {
        RouteSearch search(g.graph, g.start, g.end, false);
        search.RunToEnd();
        // Overwritten, not summed: the counter gives the events of one search, and each iteration
        // searches the same pair.
        events = search.Events();
        benchmark::DoNotOptimize(search.TakeResult());
    }
    state.counters["events"] = static_cast<double>(events);
    Describe(state, g);
}
BENCHMARK(BM_LargestGraphLiveFast)->Unit(benchmark::kMicrosecond);

void BM_LargestGraphLiveLiteral(benchmark::State& state) {
    LargestGraph& g = LargestGraph::Get();
    if (!g.end) return state.SkipWithError("no stage graphs in the content folder");
    int64_t events = 0;
    for (auto _ : state) {
        LiteralRouteSearch search(g.start, g.end, false);
        search.RunToEnd();
        events = search.Events();
        benchmark::DoNotOptimize(search.TakeResult());
    }
    state.counters["events"] = static_cast<double>(events);
    Describe(state, g);
}
// Reported in milliseconds, while the fast search reports microseconds: 2 ms here compares with
// 2000 there.
BENCHMARK(BM_LargestGraphLiveLiteral)->Unit(benchmark::kMillisecond);

// A walk request answered from the route table: the cached indices turned back into a route.
void BM_LargestGraphCachedLookup(benchmark::State& state) {
    LargestGraph& g = LargestGraph::Get();
    if (!g.end) return state.SkipWithError("no stage graphs in the content folder");
    // The shared graph makes its scene current only when it is built, and another benchmark may
    // have made its own scene current since.
    g.scene->MakeCurrent();
    // The table is filled and its use switched on before the timed loop, so the loop holds only
    // requests.
    g.stage.ComputeRoutes(*g.loop);
    g.graph->SetPreviousMapping(true);
    int64_t frames = 0;
    for (auto _ : state) {
        bool answered = false;
        // The callback writes to a local by reference. The wait below keeps that local alive until
        // the answer has come, so it must not be left early.
        g.graph->CommandPathFinding(g.start, g.end, [&](std::optional<PathResult> r) {
            answered = true;
            benchmark::DoNotOptimize(r);
        });
        while (!answered) {
            g.loop->RunFrame(FrameLoop::kHeadlessFrame);
            ++frames;
        }
    }
    state.counters["framesWaited"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    Describe(state, g);
}
BENCHMARK(BM_LargestGraphCachedLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
