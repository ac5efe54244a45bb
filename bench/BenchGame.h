// Shared set-up of the benchmarks that boot a game: every manager and hook forgotten.
#pragma once

#include "game/core/EconomySources.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/shop/StageManager.h"

namespace paw::bench {

inline void ResetGame() {
    using namespace paw::game;
    GameManager::ResetSingleton();
    LocalDataManager::ResetSingleton();
    GameTimerManager::ResetSingleton();
    ObjectPoolManager::ResetSingleton();
    StageManager::ResetSingleton();
    TimeHelper::Reset();
    EconomySources::Reset();
}

}  // namespace paw::bench
