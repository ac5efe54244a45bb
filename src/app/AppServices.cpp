// The application's services.
#include "app/AppServices.h"

#include <fmt/format.h>

#include "app/title/TitleScene.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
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
