// Per-frame cost of the engine's walks and schedulers: behaviours, routines, delayed calls, tweens.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/sched/Tween.h"
#include "engine/time/FrameLoop.h"

namespace {

using namespace paw;

class Ticker final : public Behaviour {
public:
    int ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

Routine EveryFrame(int& resumes) {
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

void RunFrames(benchmark::State& state, FrameLoop& loop, int64_t itemsPerFrame) {
    for (auto _ : state) loop.RunFrame(FrameLoop::kHeadlessFrame);
    state.SetItemsProcessed(state.iterations() * itemsPerFrame);
}

void BM_EmptyFrame(benchmark::State& state) {
    Scene scene;
    FrameLoop loop(scene);
    RunFrames(state, loop, 1);
}
BENCHMARK(BM_EmptyFrame);

// Each behaviour on its own object, as the game's characters and props are.
void BM_FrameWithBehaviours(benchmark::State& state) {
    Scene scene;
    FrameLoop loop(scene);
    for (int64_t i = 0; i < state.range(0); ++i) scene.CreateObject("Ticker")->AddComponent<Ticker>();
    RunFrames(state, loop, state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000);

// One routine per behaviour, each resuming every frame.
void BM_FrameWithRoutines(benchmark::State& state) {
    Scene scene;
    FrameLoop loop(scene);
    int resumes = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        scene.CreateObject("Walker")->AddComponent<Ticker>()->StartRoutine(EveryFrame(resumes));
    RunFrames(state, loop, state.range(0));
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000);

// Scheduling a batch of named calls and the frame that runs them all.
void BM_InvokeScheduleAndRun(benchmark::State& state) {
    Scene scene;
    FrameLoop loop(scene);
    const int64_t owners = 100;
    std::vector<Ticker*> tickers;
    for (int64_t i = 0; i < owners; ++i) tickers.push_back(scene.CreateObject("Caller")->AddComponent<Ticker>());
    int calls = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i)
            tickers[static_cast<size_t>(i % owners)]->Invoke("Serve", 0.0f, [&calls] { ++calls; });
        loop.RunFrame(FrameLoop::kHeadlessFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_InvokeScheduleAndRun)->Arg(1000);

// Endless yoyo moves, one per object.
void BM_FrameWithTweens(benchmark::State& state) {
    Scene scene;
    FrameLoop loop(scene);
    for (int64_t i = 0; i < state.range(0); ++i) {
        SceneObject* o = scene.CreateObject("Coin");
        Tween::Move(*o, {1.0f, static_cast<float>(i)}, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, loop, state.range(0));
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000);

}  // namespace
