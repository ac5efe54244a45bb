// The application's services.
#include "app/AppServices.h"

#include "game/core/GameManager.h"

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
    ShopServices::LoadStage();
}

}  // namespace paw::app
