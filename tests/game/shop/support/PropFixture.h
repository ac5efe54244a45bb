// PropFixture: a headless scene with the shipped prop templates, the "Product", "Coin" and "AddBox"
// pools, a game manager holding a save tree for the tutorial step, and what the props ask of the
// audio and the tutorial recorded (the audio manager's requests, a running stage's tutorial events).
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
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/GameData.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/PropComponents.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/support/EconomyManagers.h"

namespace paw::game::test {

/// A stage that does not run (no start-up, no offer checks, nothing pooled at its end): the
/// props' tutorial events are heard on it.
class ListeningStage final : public StageController {
protected:
    void OnStart() override {}
    void OnFixedStep() override {}
    void OnDestroy() override {}
};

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
        GameAudioManager::ResetSingleton();
        StageManager::ResetSingleton();
        auto* audio = scene->CreateObject("Audio")->AddComponent<GameAudioManager>();
        audio->SoundRequested.Subscribe(*audio, [this](AudioType type) { sounds.push_back(type); });
        GameAudioManager::Instance();  // found in the scene: the props' sounds reach it
        // A running stage that only listens.
        StageManager* stages = scene->CreateObject("Stages")->AddComponent<StageManager>();
        stage = scene->CreateObject("Stage")->AddComponent<ListeningStage>();
        stages->SetCurrentStage(stage);
        stage->events.TutorialCue.Subscribe(*stage, [this](float delay) { tutorialDelays.push_back(delay); });
        stage->events.TutorialInputReleased.Subscribe(
            *stage, [this](const SceneObject* pressed) { hideBlocks.push_back(pressed); });

        // Made switched off so that its pools are in place when it creates their holders.
        SceneObject* holder = scene->CreateObject("Pools");
        holder->SetActive(false);
        pools = holder->AddComponent<ObjectPoolManager>();
        for (const char* name :
             {Constants::PRODUCT_POOL_NAME, Constants::COIN_POOL_NAME, Constants::ADDBOX_POOL_NAME}) {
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
        GameAudioManager::ResetSingleton();
        StageManager::ResetSingleton();
        LocalDataManager::ResetSingleton();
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
    StageController* stage = nullptr;
    std::vector<AudioType> sounds;
    std::vector<float> tutorialDelays;
    /// What released the tutorial's block, each time.
    std::vector<const SceneObject*> hideBlocks;
};

}  // namespace paw::game::test
