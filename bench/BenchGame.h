// Shared set-up of the benchmarks that boot a game: every manager and hook forgotten.
#pragma once

#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/shop/StageManager.h"
#include "game/ui/UIManager.h"

namespace paw::bench {

inline void ResetGame() {
    using namespace paw::game;
    GameManager::ResetSingleton();
    LocalDataManager::ResetSingleton();
    GameTimerManager::ResetSingleton();
    ObjectPoolManager::ResetSingleton();
    StageManager::ResetSingleton();
    MerchandiseManager::ResetSingleton();
    CosmeticManager::ResetSingleton();
    UIManager::ResetSingleton();
    TimeHelper::Reset();
}

}  // namespace paw::bench
