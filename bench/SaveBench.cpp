// Cost of one save of a late-game tree: serialising it, and serialising plus the atomic write
// (tmp file, fsync, backup rename, rename, folder fsync); reading it back for comparison; and the
// game's split of it: what the frame that saves spends (a copy of the tree handed to the worker)
// and the worker's serialise-and-write, waited for.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/core/data/GameData.h"
#include "game/core/data/SaveFile.h"
#include "game/core/data/SaveFileWriter.h"
#include "game/core/data/SaveJson.h"

namespace {

using namespace paw;
using namespace paw::game;

constexpr int64_t kNow = 1700000000;

// Stage 7 after a long run: 7 products, 20 shop upgrades, 50 cosmetics, every merchandise type,
// the three buff types, a few store ids.
GameData LateGameTree() {
    GameData g = GameData::Fresh();
    g.Diamond = 18250;
    g.IronKey = 14;
    g.DiamondKey = 6;
    for (int t = 0; t <= static_cast<int>(MerchandiseType::IncreaseGoldReward); ++t) {
        MerchandiseData m(static_cast<MerchandiseType>(t));
        m.Level = 1 + t * 2;
        g.Merchandises.push_back(m);
    }
    g.StageId = 7;
    g.CurrentStage.Gold = 8.7654321e15;
    g.CurrentStage.CustomerCount = 48211;
    g.CurrentStage.OrderCount = 131977;
    const char* names[] = {"Cupcake", "Donut", "Coffee", "Milk Shake", "Burger", "Submarine", "Bubble Tea"};
    for (int i = 0; i < 7; ++i) {
        ProductData p(static_cast<ProductType>(static_cast<int>(ProductType::Cupcake) + i), names[i]);
        p.ProductLevel = 40 + i;
        p.ProductCost = 125000.0 * (i + 1);
        p.upgradeCost = 3.14159e9 * (i + 1) + 0.4375;
        p.ProductUpgradeCost = std::round(p.upgradeCost);
        p.ProductTime = 1.2f + 0.35f * static_cast<float>(i);
        g.CurrentStage.CurrentProducts.push_back(p);
    }
    for (int i = 0; i < 20; ++i) g.CurrentStage.CurrentUpgradeIds.push_back(701 + i);
    for (int i = 0; i < 50; ++i) {
        CosmeticData c(100 + i, static_cast<CosmeticRarity>(i % 6), i % 4);
        c.Id = i + 1;
        c.Level = 1 + i % 10;
        c.TotalUpgradeCost = 150 * i;
        g.CosmeticData.Cosmetics.push_back(c);
    }
    g.CosmeticData.HatEquiped = 3;
    g.CosmeticData.ClothEquiped = 17;
    g.CosmeticData.UtensilEquiped = 42;
    g.CosmeticData.BestUtensil = 48;
    g.CosmeticIndex = 51;
    g.IsX2Revenue = true;
    g.ProductBoughtIds = {"starter_pack", "closet_pack", "epic_pack", "daily_pack", "piggy_bank"};
    g.DiamondCosmeticBoxOpen = 3;
    g.BuffRevenue = {BuffRevenueData(RewardType::x2Revenue, kNow + 1800),
                     BuffRevenueData(RewardType::x5Revenue, kNow + 600),
                     BuffRevenueData(RewardType::AdsRewardRevenue, kNow + 300)};
    g.BankPigDiamond = 120;
    g.TutorialStep = 1030;
    g.PlayLevelTime = 86400;
    g.SetConsent = 1;
    return g;
}

struct BenchClock {
    BenchClock() { Clock::Install(std::make_shared<SimulatedClock>(static_cast<double>(kNow))); }
    ~BenchClock() { Clock::Install(nullptr); }
};

void BM_SaveToJson(benchmark::State& state) {
    BenchClock clock;
    GameData tree = LateGameTree();
    size_t bytes = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        std::string text = ToJson(tree);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveToJson);

void BM_SaveToJsonAndWrite(benchmark::State& state) {
    BenchClock clock;
    GameData tree = LateGameTree();
    auto folder = std::filesystem::temp_directory_path() / ("paw-save-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    SaveFile save(folder.string());
    for (auto _ : state) {              // NOLINT(clang-analyzer-deadcode.DeadStores)
        tree.CurrentStage.Gold += 1.0;  // a sale: a different text every time
        if (!save.Write(ToJson(tree))) {
            state.SkipWithError("write failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveToJsonAndWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveFromJson(benchmark::State& state) {
    BenchClock clock;
    std::string text = ToJson(LateGameTree());
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        SaveReadResult r = FromJson(text);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveFromJson);

struct BenchFolder {
    BenchFolder() : path(std::filesystem::temp_directory_path() / ("paw-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The frame that saves: the tree copied and queued for the worker (GameManager::StartSave). The
// worker writes meanwhile, as in the game; a queued copy it has not started is replaced.
void BM_SaveFrameOnTheMainThread(benchmark::State& state) {
    BenchClock clock;
    GameData tree = LateGameTree();
    BenchFolder folder;
    SaveFile file(folder.path.string());
    SaveFileWriter writer(file);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        tree.CurrentStage.Gold += 1.0;
        writer.Submit(tree, kNow);
    }
    writer.Wait();  // after the timed loop
}
BENCHMARK(BM_SaveFrameOnTheMainThread)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The worker's part of one save: serialising the copy and the durable write, waited for.
void BM_SaveWriteOnTheWorker(benchmark::State& state) {
    BenchClock clock;
    GameData tree = LateGameTree();
    BenchFolder folder;
    SaveFile file(folder.path.string());
    SaveFileWriter writer(file);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        tree.CurrentStage.Gold += 1.0;
        writer.Submit(tree, kNow);
        if (!writer.Wait()) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveWriteOnTheWorker)->Unit(benchmark::kMicrosecond);

}  // namespace
