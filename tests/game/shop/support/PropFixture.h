// PropFixture: a headless scene with the shipped prop templates, the "Product", "Coin" and "AddBox"
// pools, a game manager holding a save tree for the tutorial step, and the prop hooks recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "game/core/Constants.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameData.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/PropComponents.h"
#include "game/shop/PropServices.h"
#include "game/support/EconomyManagers.h"

namespace paw::game::test {

class PropFixture : public ::testing::Test {
public:
    PropFixture() {
        RegisterGameComponents();
        RegisterPropComponents();
        Templates::ClearCache();
        Random::Seed(3);
        ObjectPoolManager::ResetSingleton();
        GameManager::ResetSingleton();
        scene = std::make_unique<Scene>();
        scene->MakeCurrent();
        loop = std::make_unique<FrameLoop>(*scene);

        game = MakeSaveHolder(*scene);
        EXPECT_NE(game, nullptr);
        Data().TutorialStep = 1010;
        PropHooks::playSound = [this](AudioType type) { sounds.push_back(type); };
        PropHooks::triggerTutorial = [this](float delay) { tutorialDelays.push_back(delay); };
        PropHooks::hideBlockUI = [this](bool complete) { hideBlocks.push_back(complete); };

        // Made switched off so that its pools are in place when it creates their holders.
        SceneObject* holder = scene->CreateObject("Pools");
        holder->SetActive(false);
        pools = holder->AddComponent<ObjectPoolManager>();
        for (const char* name : {Constants::PRODUCT_POOL_NAME, Constants::COIN_POOL_NAME, Constants::ADDBOX_POOL_NAME}) {
            TemplateLoadResult loaded = Templates::Load(std::string("Prefabs/") + name);
            EXPECT_TRUE(loaded) << loaded.error;
            pools->pools().push_back(ObjectPool{name, loaded.ptr, {}});
        }
        holder->SetActive(true);
    }
    ~PropFixture() override {
        loop.reset();
        scene.reset();
        ObjectPoolManager::ResetSingleton();
        GameManager::ResetSingleton();
        PropHooks::Reset();
        Templates::ClearCache();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame(FrameLoop::kHeadlessFrame);
    }
    /// Frames covering `seconds` of headless time.
    void Seconds(double seconds) { loop->RunFor(seconds); }

    /// A pooled object's component, failing the test when either is missing.
    template <typename T>
    T* Take(const std::string& poolName, SceneObject* parent = nullptr) {
        SceneObject* object = pools->GetObjectFromPool(poolName, parent);
        EXPECT_NE(object, nullptr) << poolName;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << poolName;
        return component;
    }

    /// The save tree the props read.
    GameData& Data() { return game->gameData(); }
    /// Takes the game manager away: the props then run without a save tree.
    void DropTheSave() {
        scene->Destroy(&game->object());
        scene->FlushDestroys();
        game = nullptr;
    }

    GameManager* game = nullptr;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    ObjectPoolManager* pools = nullptr;
    std::vector<AudioType> sounds;
    std::vector<float> tutorialDelays;
    std::vector<bool> hideBlocks;
};

}  // namespace paw::game::test
