// GameUtilitiesTestSupport: the economy tests' world: a game manager holding the save tree, the
// merchandise and cosmetic managers, a simulated clock and a LocalDataManager over the small
// tables of tests/fixtures/econ; a running stage (a bare controller) when a test asks for one.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/time/Clock.h"
#include "game/core/GameComponents.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/GameData.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/support/EconomyManagers.h"

namespace paw::game::test {

class GameUtilitiesTables : public testing::Test {
protected:
    static constexpr int64_t kNow = 1'700'000'000;

    void SetUp() override {
        previousRoot_ = Content::Root();
        previousGenerated_ = Content::GeneratedRoot();
        Content::SetRoot(std::string(PAW_FIXTURES_DIR) + "/econ");
        Content::SetGeneratedRoot("");
        Templates::ClearCache();
        RegisterGameComponents();
        Clock::Install(std::make_shared<SimulatedClock>(static_cast<double>(kNow)));
        ResetManagers();
        scene_ = std::make_unique<Scene>();
        game_ = MakeSaveHolder(*scene_);
        ASSERT_NE(game_, nullptr);
        tables = scene_->CreateObject("Tables")->AddComponent<LocalDataManager>();
        merchandiseManager = MakeManager<MerchandiseManager>(*scene_);
        cosmeticManager = MakeManager<CosmeticManager>(*scene_);
    }

    void TearDown() override {
        scene_.reset();
        ResetManagers();
        Templates::ClearCache();
        Clock::Install(nullptr);
        Content::SetRoot(previousRoot_);
        Content::SetGeneratedRoot(previousGenerated_);
    }

    /// The player's save tree, held by the game manager.
    GameData& Save() { return game_->gameData(); }
    /// Takes the game manager away: the formulas then run without a save tree.
    void DropTheSave() {
        scene_->Destroy(&game_->object());
        scene_->FlushDestroys();
        game_ = nullptr;
    }

    /// The boost at `value`, the others at their base values.
    void SetMerchandise(MerchandiseType type, float value) {
        SetMerchandiseValues(*merchandiseManager, {{type, value}});
    }

    /// The cosmetic income at `income` (0, or one of the income rows of a Common item of the
    /// fixture table: 0.25, 0.1 and 1 at qualities 1 to 3; Common items have no abilities), by
    /// wearing such a hat.
    void SetIncome(float income) {
        ASSERT_TRUE(tables->CosmeticConfig() || tables->LoadCosmeticData());
        PlayerCosmeticData& worn = Save().CosmeticData;
        worn.Cosmetics.clear();
        worn.HatEquiped = 0;
        int quality = income == 0.25f ? 1 : income == 0.1f ? 2 : income == 1.0f ? 3 : 0;
        ASSERT_TRUE(income == 0.0f || quality > 0) << "no income row of " << income;
        if (quality > 0) {
            CosmeticData hat(11, CosmeticRarity::Common, quality);
            hat.Id = 1;
            worn.Cosmetics.push_back(hat);
            worn.HatEquiped = hat.Id;
        }
        cosmeticManager->LoadCosmeticAttributes();
        ASSERT_EQ(cosmeticManager->TotalIncom(), income);
    }

    /// The running stage: a bare controller from the fixture's stage template, not started (no
    /// frame runs), whose tables a test fills as it needs.
    StageController* RunningStage() {
        if (StageController* stage = StageManager::Current()) return stage;
        StageManager* stages = MakeManager<StageManager>(*scene_);
        EXPECT_TRUE(stages && stages->LoadStage());
        return StageManager::Current();
    }

    LocalDataManager* tables = nullptr;
    MerchandiseManager* merchandiseManager = nullptr;
    CosmeticManager* cosmeticManager = nullptr;

private:
    static void ResetManagers() {
        GameManager::ResetSingleton();
        LocalDataManager::ResetSingleton();
        MerchandiseManager::ResetSingleton();
        CosmeticManager::ResetSingleton();
        StageManager::ResetSingleton();
    }

    std::unique_ptr<Scene> scene_;
    GameManager* game_ = nullptr;
    std::string previousRoot_;
    std::string previousGenerated_;
};

}  // namespace paw::game::test
