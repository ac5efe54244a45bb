// The running shop: game seconds simulated per wall second on a busy late stage (every shop
// upgrade bought, every product unlocked), and one hand-over with the save it asks for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/EconomySources.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/SaveJson.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/shop/ShopServices.h"
#include "game/shop/StageController.h"
#include "game/shop/StageHooks.h"
#include "game/shop/StageManager.h"

namespace {

using namespace paw;
using namespace paw::game;

/// A booted game on `stage` with every product at `level` and every shop upgrade bought, run
/// until its staff have started.
struct BusyShop {
    Scene scene;
    std::unique_ptr<FrameLoop> loop;
    StageController* stage = nullptr;

    BusyShop(int stageId, int level) {
        Log::SetEcho(false);
        auto folder = std::filesystem::temp_directory_path() / "paw-bench-shop";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Platform::SetDataFolder(folder.string());
        Platform::SetRegion("US");
        RegisterGameComponents();
        Reset();
        scene.MakeCurrent();
        loop = std::make_unique<FrameLoop>(scene);
        scene.CreateObject("Main Camera")->AddComponent<Camera>();
        GameData save;
        save.SetConsent = 1;
        save.StageId = stageId;
        save.TutorialStep = 1030;
        if (auto config = LocalDataManager::Instance()->LoadStageConfig(stageId)) {
            for (const auto& row : config->products) {
                ProductData p(row.product, row.productName);
                p.ProductLevel = level;
                p.ProductCost = row.startCost * level;
                p.ProductUpgradeCost = row.startUpgradeCost * level;
                p.upgradeCost = p.ProductUpgradeCost;
                p.ProductTime = row.startProductionTime;
                save.CurrentStage.CurrentProducts.push_back(p);
            }
            for (const auto& u : config->upgrades) save.CurrentStage.CurrentUpgradeIds.push_back(u.id);
        }
        save.CurrentStage.Gold = 1e12;
        {
            std::ofstream out(folder / "data.json", std::ios::trunc);
            out << ToJson(save);
        }
        LocalDataManager::ResetSingleton();
        GameManager::SetDefaultServices(std::make_shared<ShopServices>());
        GameManager* gm = GameManager::Instance();
        GameTimerManager::Instance();
        for (int i = 0; i < 70 * 10 && (!(stage = StageManager::Current()) || !stage->canSpawn); ++i)
            loop->RunFrame(FrameLoop::kHeadlessFrame);
        (void)gm;
        // Fill the shop: a minute of customers and staff at work.
        loop->RunFor(60.0);
    }
    ~BusyShop() { Reset(); }
    static void Reset() {
        paw::bench::ResetGame();
        GameManager::SetDefaultServices(nullptr);
    }
};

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
    state.counters["customers"] = static_cast<double>(shop.stage->currentCustomers.size());
    state.counters["behaviours"] = static_cast<double>(shop.scene.BehaviourCount());
    state.counters["staff"] = static_cast<double>(shop.stage->currentEmployees.size() + shop.stage->currentChefs.size() +
                                                  shop.stage->currentCashers.size());
}
BENCHMARK(BM_BusyStageSimulation)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

// One hand-over to a customer who still wants more (so it stays), with the save tree serialised
// as the end of its frame does.
void BM_HandOverWithSave(benchmark::State& state) {
    BusyShop shop(4, 40);
    if (!shop.stage || shop.stage->currentCustomers.empty() || shop.stage->currentEmployees.empty())
        return state.SkipWithError("no customer or staff to hand over between");
    Customer* customer = shop.stage->currentCustomers.front().Get();
    Employee* staff = shop.stage->currentEmployees.front().Get();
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
