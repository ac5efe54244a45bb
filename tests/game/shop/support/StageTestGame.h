// StageTestGame: a booted headless game whose stages are the small fixture stages of
// tests/fixtures/stages (the real stage tables and managers behind them).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Event.h"
#include "engine/core/Templates.h"
#include "game/characters/Character.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/EnumNames.h"
#include "game/core/GameUtilities.h"
#include "game/managers/support/ManagerTestGame.h"
#include "game/navigation/MovementOnPath.h"
#include "game/navigation/PathNode.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/ShopServices.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/support/EconomyManagers.h"

namespace paw::game::test {

class StageTestGame : public ManagerTestGame {
protected:
    void SetUp() override {
        ManagerTestGame::SetUp();
        root_ = Content::Root();
        generated_ = Content::GeneratedRoot();
        Content::SetRoot(std::string(PAW_FIXTURES_DIR) + "/stages");
        Content::SetGeneratedRoot(root_);
        Templates::ClearCache();
        StageManager::ResetSingleton();
        GameManager::SetDefaultServices(std::make_shared<ShopServices>());
    }
    void TearDown() override {
        ForgetStageWatchers();
        ManagerTestGame::TearDown();
        StageManager::ResetSingleton();
        Content::SetRoot(root_);
        Content::SetGeneratedRoot(generated_);
        Templates::ClearCache();
    }

    /// A new game (see NewGame) with the stage manager and the stage listeners forgotten too.
    void NewStageGame() {
        ForgetStageWatchers();
        NewGame();
        pendingCosmetics_.reset();
        pendingMerchandise_.reset();
        StageManager::ResetSingleton();
        GameManager::SetDefaultServices(std::make_shared<ShopServices>());
    }

    /// Listens to one event of the running stage and of every stage made from now on (a test may
    /// subscribe before it boots); the listening ends with the returned handle.
    template <typename... A, typename F>
    [[nodiscard]] Subscription OnStages(Event<A...> StageEvents::*event, F listener) {
        auto state = std::make_shared<detail::ListenerState>();
        std::function<void(A...)> fn = std::move(listener);
        WatchStages([event, fn, state](StageController& stage) {
            (stage.events.*event).Subscribe(stage, [fn, state](A... args) {
                if (state->live) fn(args...);
            });
        });
        return Subscription(state);
    }

    /// Boots on `save` and runs until the staff have started (walkways plus two seconds).
    StageController* StartStage(const GameData& save) {
        BootWith(save);
        ApplyPendingValues();
        StageController* stage = StageManager::Current();
        EXPECT_NE(stage, nullptr);
        for (int i = 0; i < 70 * 5 && stage && !stage->CanSpawn(); ++i) Frames(1);
        EXPECT_TRUE(stage && stage->CanSpawn()) << "the stage never allowed customers";
        return stage;
    }

    /// Boots on `save`, waits for the staff and stops the customer clock, so that a test brings its
    /// own customers.
    StageController* StartQuietStage(const GameData& save) {
        StageController* stage = StartStage(save);
        if (stage) stage->AllowSpawning(false);
        return stage;
    }

    static GameData& Data() { return GameManager::Instance()->gameData(); }
    static double Gold() { return Data().CurrentStage.Gold; }

    /// A bought product at `level` with the given price, upgrade price and production time.
    static ProductData Product(ProductType type, double cost, float time, int level = 1, double upgradeCost = 0.0) {
        ProductData p(type, std::string(EnumName(type)));
        p.ProductLevel = level;
        p.ProductCost = cost;
        p.ProductTime = time;
        p.upgradeCost = upgradeCost;
        p.ProductUpgradeCost = upgradeCost;
        return p;
    }

    /// A point or object of the running stage by its path in the template ("EmployeePath/W0").
    static SceneObject* Node(StageController* stage, const std::string& path) {
        SceneObject* node = stage->object().FindChild(path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }

    /// Puts a figure on a walkway point at once, standing, with any walk it was on dropped.
    static void Teleport(Character& figure, SceneObject* point) {
        figure.transform().SetPosition(point->transform().position());
        auto* walker = figure.object().GetComponent<MovementOnPath>();
        walker->SetCurrentNode(point->GetComponent<PointRoadController>());
        walker->CommandPathFinding(point->GetComponent<PathNode>(), point->GetComponent<PathNode>(), nullptr);
    }

    /// Runs frames until `done` holds or `seconds` of game time have passed; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds * 70.0);
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }

    /// Cosmetic attributes at what the worn items give (the base values: the saves here wear
    /// nothing) except `values`, set through the cosmetic manager. Asked before the boot, they are
    /// set once the boot has made the manager, before the stage starts.
    void SetCosmetics(std::map<CosmeticAttribute, float> values) {
        pendingCosmetics_ = std::move(values);
        ApplyPendingValues();
    }
    /// Merchandise values at their base values except `values`, set through the merchandise
    /// manager; asked before the boot, as SetCosmetics.
    void SetMerchandise(std::map<MerchandiseType, float> values) {
        pendingMerchandise_ = std::move(values);
        ApplyPendingValues();
    }

    /// Whether `action` asks for the save to be written: the save is flushed first, a marker the
    /// shop never touches is set in the tree, and the file holds the marker after a second flush
    /// only if the action asked for a save in between.
    bool AsksForSave(const std::function<void()>& action) {
        GameManager* gm = GameManager::Instance();
        gm->FlushSave();
        const int32_t marker = gm->gameData().InstantGoldShowCount + 1000;
        gm->gameData().InstantGoldShowCount = marker;
        action();
        gm->FlushSave();
        return SavedTree().InstantGoldShowCount == marker;
    }

    static int Count(const std::vector<Ref<Employee>>& list, CharacterType type) {
        int n = 0;
        for (auto& e : list)
            if (e && e->CharacterType == type) ++n;
        return n;
    }

private:
    void ApplyPendingValues() {
        if (!GameManager::Existing()) return;  // not booted yet
        if (CosmeticManager* cosmetics = CosmeticManager::Existing(); cosmetics && pendingCosmetics_) {
            SetCosmeticValues(*cosmetics, *pendingCosmetics_);
            pendingCosmetics_.reset();
        }
        if (MerchandiseManager* merchandise = MerchandiseManager::Existing(); merchandise && pendingMerchandise_) {
            SetMerchandiseValues(*merchandise, *pendingMerchandise_);
            pendingMerchandise_.reset();
        }
        EXPECT_FALSE(pendingCosmetics_ || pendingMerchandise_) << "the boot made no cosmetic or merchandise manager";
    }

    std::optional<std::map<CosmeticAttribute, float>> pendingCosmetics_;
    std::optional<std::map<MerchandiseType, float>> pendingMerchandise_;
    std::string root_;
    std::string generated_;

    void WatchStages(std::function<void(StageController&)> watch) {
        if (StageController* stage = StageManager::Current()) watch(*stage);
        watchers_.push_back(std::move(watch));
        if (watchingCreated_.Active()) return;
        if (StageManager* stages = StageManager::Instance())
            watchingCreated_ = stages->StageCreated.Subscribe([this](StageController& stage) {
                for (auto& w : watchers_) w(stage);
            });
    }
    void ForgetStageWatchers() {
        watchingCreated_.Reset();
        watchers_.clear();
    }

    std::vector<std::function<void(StageController&)>> watchers_;
    Subscription watchingCreated_;
};

}  // namespace paw::game::test
