// BusyShop: a booted game on a late stage with every product unlocked and every shop upgrade
// bought, a minute into its day, for the benchmarks of the running shop and its drawing.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/SaveJson.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/shop/ShopServices.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/UIManager.h"

namespace paw::bench {

using namespace paw::game;

/// A booted game on `stage` with every product at `level` and every shop upgrade bought, run
/// until its staff have started; with `withInterface` the screens are over it, as in the app.
struct BusyShop {
    Scene scene;
    std::unique_ptr<FrameLoop> loop;
    StageController* stage = nullptr;

    BusyShop(int stageId, int level, bool withInterface = false) {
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
        if (withInterface) scene.CreateObject("UIManager")->AddComponent<UIManager>();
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
        for (int i = 0; i < 70 * 10 && (!(stage = StageManager::Current()) || !stage->CanSpawn()); ++i)
            loop->RunFrame(FrameLoop::kHeadlessFrame);
        (void)gm;
        // Fill the shop: a minute of customers and staff at work.
        loop->RunFor(60.0);
    }
    ~BusyShop() { Reset(); }

    /// The level-up popup open beside the first product (with the interface).
    void OpenLevelUpPopup() {
        auto* ui = UIManager::Existing();
        const auto& products = GameManager::Instance()->gameData().CurrentStage.CurrentProducts;
        if (ui && ui->productUI && !products.empty())
            ui->productUI->ShowUpgradeProductUI({-1.0f, 0.5f}, products.front());
        loop->RunFrame(FrameLoop::kHeadlessFrame);
    }
    static void Reset() {
        ResetGame();
        GameManager::SetDefaultServices(nullptr);
    }
};

}  // namespace paw::bench
