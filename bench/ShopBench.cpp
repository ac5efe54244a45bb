// The running shop: game seconds simulated per wall second on a busy late stage (every shop
// upgrade bought, every product unlocked), and one hand-over with the save it asks for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchGame.h"
#include "BusyShop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/SaveJson.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/shop/ShopServices.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace {

using namespace paw;
using namespace paw::game;
using paw::bench::BusyShop;

void BM_BusyStageSimulation(benchmark::State& state) {
    BusyShop shop(static_cast<int>(state.range(0)), 40);
    if (!shop.stage) return state.SkipWithError("the stage did not start");
    constexpr double kSeconds = 10.0;
    double wall = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        shop.loop->RunFor(kSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["gameSecondsPerWallSecond"] = kSeconds * static_cast<double>(state.iterations()) / wall;
    state.counters["customers"] = static_cast<double>(shop.stage->CurrentCustomers().size());
    state.counters["behaviours"] = static_cast<double>(shop.scene.BehaviourCount());
    state.counters["staff"] =
        static_cast<double>(shop.stage->CurrentEmployees().size() + shop.stage->CurrentChefs().size() +
                            shop.stage->CurrentCashers().size());
}
BENCHMARK(BM_BusyStageSimulation)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

// One hand-over to a customer who still wants more (so it stays), with the save tree serialised
// as the end of its frame does.
void BM_HandOverWithSave(benchmark::State& state) {
    BusyShop shop(4, 40);
    if (!shop.stage || shop.stage->CurrentCustomers().empty() || shop.stage->CurrentEmployees().empty())
        return state.SkipWithError("no customer or staff to hand over between");
    Customer* customer = shop.stage->CurrentCustomers().front().Get();
    Employee* staff = shop.stage->CurrentEmployees().front().Get();
    const ProductType type = shop.stage->StageConfig().products.front().product;
    GameManager* gm = GameManager::Instance();
    for (auto _ : state) {
        customer->ProductOrders()[type] = 1'000'000;
        shop.stage->HandOver(customer, staff, type, nullptr, nullptr);
        benchmark::DoNotOptimize(gm->SaveText());
    }
}
BENCHMARK(BM_HandOverWithSave)->Unit(benchmark::kMicrosecond);

}  // namespace
