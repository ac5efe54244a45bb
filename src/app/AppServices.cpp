// The application's services.
#include "app/AppServices.h"

#include "game/core/GameManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::app {

void AppServices::LoadStage() {
    if (stage_) {
        if (game::GameManager* gm = game::GameManager::Instance()) {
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
