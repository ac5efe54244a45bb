// The headless run as the command line starts it: the game booted on a fresh stage 7 with the bot
// playing an hour of game time (`--headless --seconds 3600 --stage 7 --autoplay --seed 1 --clock
// 1800000000`), boot and teardown included, as game seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"

namespace {

using namespace paw;

void BM_HeadlessStage7WithBot(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    Log::SetEcho(false);
    app::Options options;
    options.mode = app::RunMode::Headless;
    options.seconds = seconds;
    options.stage = 7;
    options.autoplay = true;
    options.seed = 1;
    options.clockStart = 1'800'000'000;
    double wall = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            app::App game(options);
            game.AdvanceSeconds(seconds);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["gameSecondsPerWallSecond"] = seconds * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_HeadlessStage7WithBot)->Arg(3600)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
