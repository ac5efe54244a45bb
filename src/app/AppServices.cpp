// The application's services.
#include "app/AppServices.h"

#include <fmt/format.h>

#include "app/title/TitleScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsAdReporter.h"
#include "game/services/AnalyticsFileSink.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsMemorySink.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::app {

void AppServices::ShowLoadingMessage(const std::string& text) {
    if (title_) {
        title_->SetActive(true);
        ShowTitleMessage(*title_, text);
    }
    if (stopped_) stopped_(text);
}

void AppServices::InitAds() {
    Scene* scene = Scene::Current();
    if (!scene || game::AdsManager::Existing()) return;
    game::AdsManager::ResetSingleton();  // a process may run several games in a row (tests)
    auto* ads = scene->CreateObject("AdsManager")->AddComponent<game::AdsManager>();
    ads->SetReporter(std::make_shared<game::AnalyticsAdReporter>());
    ads->InitAds();  // this build's own services: the sponsored break, no app-open ads
}

void AppServices::InitAnalytics() {
    Scene* scene = Scene::Current();
    if (!scene || game::AnalyticsManager::Existing()) return;
    game::AnalyticsManager::ResetSingleton();  // a process may run several games in a row (tests)
    auto* analytics = scene->CreateObject("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
    analytics->AddSink(std::make_shared<game::AnalyticsFileSink>(Platform::DataFolder()));
    analytics->AddSink(std::make_shared<game::AnalyticsMemorySink>());
    analytics->Init();
    // The local sinks answer at once; waiting for that answer keeps the first events from
    // depending on how soon the worker thread is scheduled. The answer itself still arrives
    // through the main-thread dispatcher, before the first stage opens.
    analytics->WaitForReadinessCheck();
}

void AppServices::LogEarn(const std::string& currency, double amount, const std::string& source) {
    if (game::AnalyticsManager* analytics = game::AnalyticsManager::Existing())
        analytics->ResourceEarn(currency, amount, source);
}

void AppServices::LogSpend(const std::string& currency, double amount, const std::string& source) {
    if (game::AnalyticsManager* analytics = game::AnalyticsManager::Existing())
        analytics->ResourceSpend(currency, amount, source);
}

void AppServices::LoadStage() {
    game::GameManager* gm = game::GameManager::Instance();
    if (stage_) {
        if (gm) {
            game::GameData& data = gm->gameData();
            if (data.StageId != *stage_ || !(data.CurrentStage == game::StageData{})) {
                data.StageId = *stage_;
                data.CurrentStage = game::StageData{};
                gm->SaveGameData();
            }
        }
        stage_.reset();  // once, for the boot's stage
    }
    HideLoadingWhenStagesOpen();
    if (game::AnalyticsManager* analytics = game::AnalyticsManager::Existing())
        if (game::StageManager* stages = game::StageManager::Instance()) analytics->WatchStages(*stages);
    ShopServices::LoadStage();
    if (game::StageManager::Current()) return;
    // The boot cannot go on without its stage: the loading screen says which one is missing.
    int stageId = gm ? gm->gameData().StageId : 0;
    std::string missing = game::StageManager::Existing() ? game::StageManager::StageTemplate(stageId) + ".json"
                                                         : "Managers/StageManager.json";
    std::string text = fmt::format("Stage {} could not be loaded: {} is missing or broken.", stageId, missing);
    Log::Error(text);
    ShowLoadingMessage(text);
}

void AppServices::HideLoadingWhenStagesOpen() {
    if (watchingStages_ || !title_) return;
    game::StageManager* stages = game::StageManager::Instance();
    if (!stages) return;
    watchingStages_ = true;
    Ref<SceneObject> title = title_;
    stages->StageCreated.Subscribe(*title_, [title](game::StageController& stage) {
        if (!title) return;
        stage.events.Opened.Subscribe(*title, [title](int, int) {
            if (title) title->SetActive(false);
        });
    });
}

}  // namespace paw::app
