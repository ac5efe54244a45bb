// StageTestGame: a booted headless game whose stages are the small fixture stages of
// tests/fixtures/stages (the real stage tables and managers behind them).
#pragma once

#include <string>

#include "engine/core/Content.h"
#include "engine/core/Templates.h"
#include "game/characters/Character.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/shop/ShopServices.h"
#include "game/shop/StageController.h"
#include "game/shop/StageHooks.h"
#include "game/shop/StageManager.h"
#include "game/managers/support/ManagerTestGame.h"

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
        StageHooks::Reset();
        GameManager::SetDefaultServices(std::make_shared<ShopServices>());
    }
    void TearDown() override {
        ManagerTestGame::TearDown();
        StageManager::ResetSingleton();
        StageHooks::Reset();
        Content::SetRoot(root_);
        Content::SetGeneratedRoot(generated_);
        Templates::ClearCache();
    }

    /// A new game (see NewGame) with the stage manager and hooks forgotten too.
    void NewStageGame() {
        NewGame();
        StageManager::ResetSingleton();
        StageHooks::Reset();
        GameManager::SetDefaultServices(std::make_shared<ShopServices>());
    }

    /// Boots on `save` and runs until the staff have started (walkways plus two seconds).
    StageController* StartStage(const GameData& save) {
        BootWith(save);
        StageController* stage = StageManager::Current();
        EXPECT_NE(stage, nullptr);
        for (int i = 0; i < 70 * 5 && stage && !stage->canSpawn; ++i) Frames(1);
        EXPECT_TRUE(stage && stage->canSpawn) << "the stage never allowed customers";
        return stage;
    }

    static int Count(const std::vector<Ref<Employee>>& list, CharacterType type) {
        int n = 0;
        for (auto& e : list)
            if (e && e->CharacterType == type) ++n;
        return n;
    }

private:
    std::string root_;
    std::string generated_;
};

}  // namespace paw::game::test
