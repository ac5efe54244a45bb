// The shop's services.
#include "game/shop/ShopServices.h"

#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

void ShopServices::LoadStage() {
    if (StageManager* manager = StageManager::Instance()) manager->LoadStage();
}

bool ShopServices::StageCanSpawn() {
    StageController* stage = StageManager::Current();
    return stage && stage->CanSpawn();
}

int ShopServices::StageLimitCustomer() {
    StageController* stage = StageManager::Current();
    return stage ? stage->LimitCustomer() : 0;
}

void ShopServices::SpawnCustomer() {
    if (StageController* stage = StageManager::Current()) stage->SpawnCharacter(CharacterType::Customer);
}

void ShopServices::RefreshStageUpdate() {
    if (StageController* stage = StageManager::Current()) stage->RefreshStageUpdate();
}

}  // namespace paw::game
