// Raising an event: the cost per listener of a piece of news (a sale has three listeners in a
// game with the bot and the loading screen), with owned and handle listeners.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace paw::bench {
namespace {

void BM_EventEmit(benchmark::State& state) {
    Scene scene;
    Event<int, double> sold;
    std::vector<Subscription> handles;
    double sum = 0.0;
    const int64_t listeners = state.range(0);
    for (int64_t i = 0; i < listeners; ++i) {
        // Half belong to objects, half to handles, as the game's listeners do.
        if (i % 2 == 0)
            sold.Subscribe(*scene.CreateObject("Listener"), [&sum](int n, double price) { sum += n * price; });
        else
            handles.push_back(sold.Subscribe([&sum](int n, double price) { sum += n * price; }));
    }
    for (auto _ : state) {
        sold.Emit(1, 2.5);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * listeners);
}
BENCHMARK(BM_EventEmit)->Arg(1)->Arg(3)->Arg(10)->Arg(100);

}  // namespace
}  // namespace paw::bench
