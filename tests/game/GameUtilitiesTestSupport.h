// GameUtilitiesTestSupport: the economy tests' world: a save tree behind EconomySources, a simulated
// clock and a LocalDataManager over the small tables of tests/fixtures/econ.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "game/core/EconomySources.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/GameData.h"

namespace paw::game::test {

class GameUtilitiesTables : public testing::Test {
protected:
    static constexpr int64_t kNow = 1'700'000'000;

    void SetUp() override {
        previousRoot_ = Content::Root();
        previousGenerated_ = Content::GeneratedRoot();
        Content::SetRoot(std::string(PAW_FIXTURES_DIR) + "/econ");
        Content::SetGeneratedRoot("");
        Clock::Install(std::make_shared<SimulatedClock>(static_cast<double>(kNow)));
        EconomySources::Reset();
        save = GameData();
        EconomySources::gameData = [this] { return &save; };
        LocalDataManager::ResetSingleton();
        scene_ = std::make_unique<Scene>();
        tables = scene_->CreateObject("Tables")->AddComponent<LocalDataManager>();
    }

    void TearDown() override {
        scene_.reset();
        LocalDataManager::ResetSingleton();
        EconomySources::Reset();
        GameUtilities::onCosmeticNotificationChanged = nullptr;
        Clock::Install(nullptr);
        Content::SetRoot(previousRoot_);
        Content::SetGeneratedRoot(previousGenerated_);
    }

    static void SetMerchandise(MerchandiseType type, float value) {
        EconomySources::merchandiseValue = [type, value](MerchandiseType asked) {
            return asked == type ? value : GameUtilities::BaseMerchandiseValue(asked);
        };
    }

    GameData save;
    LocalDataManager* tables = nullptr;

private:
    std::unique_ptr<Scene> scene_;
    std::string previousRoot_;
    std::string previousGenerated_;
};

}  // namespace paw::game::test
