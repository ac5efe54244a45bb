// Growth: the busy stage 7 with its customer and staff limits multiplied (×1, ×2, ×4, ×8), the
// extra staff hired at once and a minute of play to fill the shop, then timed. The cost per
// behaviour per frame should stay flat as the shop grows; a rising one is work that grows faster
// than the crowd.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BusyShop.h"

namespace {

using namespace paw;
using namespace paw::game;
using paw::bench::BusyShop;

void BM_CrowdedStage7(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    BusyShop shop(7, 40);
    if (!shop.stage) return state.SkipWithError("the stage did not start");
    shop.stage->MultiplyCharacterLimits(factor);
    for (CharacterType type : {CharacterType::Employee, CharacterType::Chef, CharacterType::Casher})
        while (shop.stage->SpawnCharacter(type)) {
        }
    shop.loop->RunFor(60.0);
    constexpr double kSeconds = 10.0;
    double wall = 0.0;
    double behaviourFrames = 0.0;
    for (auto _ : state) {
        const double behaviours = static_cast<double>(shop.scene.BehaviourCount());
        auto start = std::chrono::steady_clock::now();
        const uint64_t frames = shop.loop->RunFor(kSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        behaviourFrames += behaviours * static_cast<double>(frames);
    }
    state.counters["nsPerBehaviourFrame"] = wall * 1e9 / behaviourFrames;
    state.counters["gameSecondsPerWallSecond"] = kSeconds * static_cast<double>(state.iterations()) / wall;
    state.counters["behaviours"] = static_cast<double>(shop.scene.BehaviourCount());
    state.counters["customers"] = static_cast<double>(shop.stage->CurrentCustomers().size());
    state.counters["staff"] =
        static_cast<double>(shop.stage->CurrentEmployees().size() + shop.stage->CurrentChefs().size() +
                            shop.stage->CurrentCashers().size());
}
BENCHMARK(BM_CrowdedStage7)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
