// The one-second game tick and its checks.
#include "game/core/timers/GameTimerManager.h"

#include <algorithm>
#include <ctime>

#include "engine/time/Clock.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/GameData.h"
#include "game/core/timers/TimeHelper.h"

namespace paw::game {

namespace {
// Compares deadlines in unix seconds with one clock reading per tick and reports each as a
// countdown or as expired. The end of the day is kept in the manager, while the chest, buff and
// promotion deadlines are read from the save on each tick. Callbacks may be registered late or
// left empty, since each is tested before it is called. The checks dereference the save without
// testing it, so a caller must first make sure that it exists, as Tick and SetReset do.
constexpr int64_t kDay = 86400;

// Differences are counted in 32 bits, as the countdown texts and callbacks take them.
int32_t Left(int64_t until, int64_t now) { return static_cast<int32_t>(until - now); }

// The player's save tree; none before the game manager is there.
GameData* SaveTree() {
    GameManager* gm = GameManager::Existing();
    return gm ? &gm->gameData() : nullptr;
}

// The store id of the daily pack, which becomes available again at the daily reset.
std::string DailyPackId() {
    const LocalDataManager* data = LocalDataManager::Instance();
    const StoreConfigDataList* store = data ? data->StoreConfig() : nullptr;
    if (!store) return {};
    // The lists are searched in this order and the first daily pack found decides.
    for (const auto* list : {&store->suitcase, &store->special, &store->booster, &store->gems})
        for (const StoreConfigData& entry : *list)
            if (entry.type == StoreItemType::DailyPack) return entry.product_id;
    return {};
}
}  // namespace

int64_t GameTimerManager::EndOfLocalDay(int64_t unixTime) {
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 59;
    // Makes mktime work out whether daylight saving applies at 23:59:59; the flag filled in by
    // localtime_r belongs to the given moment and can differ on a changeover day.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

void GameTimerManager::ResetDay(GameData& data) {
    data.WoodenChestOpenCount = 0;
    std::string daily = DailyPackId();
    auto& bought = data.ProductBoughtIds;
    // Every copy of the id goes. With no daily pack found the id is empty and the purchases are
    // left as they are.
    if (!daily.empty()) bought.erase(std::remove(bought.begin(), bought.end(), daily), bought.end());
}

void GameTimerManager::DayWasReset() {
    // The save is not touched here. The end of the day is worked out afresh instead of moved on by
    // one day, so any number of missed days is covered.
    currentTime = Clock::UnixNow();
    endOfDay = EndOfLocalDay(currentTime);
    AfterDayReset();
}

void GameTimerManager::AfterDayReset() {
    if (resetAction) resetAction();
    // Only a daily pack on offer waits on the day; one bought today must come back too, and the
    // travel suitcase's count starts again.
    if (GameManager* gm = GameManager::Existing()) {
        gm->services().RefreshBtnPacks();
        gm->services().RefreshChestSate();
    }
}

void GameTimerManager::OnCreate() { InitGameTimer(); }

// The timer's callback holds a bare pointer to this manager, so it must not outlive it.
void GameTimerManager::OnDestroy() { TimeHelper::KillTimer(timerID); }

void GameTimerManager::InitGameTimer() {
    currentTime = Clock::UnixNow();
    endOfDay = EndOfLocalDay(currentTime);
    // Keeps a single tick running when this is called again. On the first call the id is 0, which
    // TimeHelper does not hand out, so nothing is stopped.
    TimeHelper::KillTimer(timerID);
    timerID = TimeHelper::SetRepeatTimer([this] { Tick(); }, 1.0f);
}

void GameTimerManager::SetReset(std::function<void(int)> cooldownAction, std::function<void()> reset) {
    resetCooldownAction = std::move(cooldownAction);
    resetAction = std::move(reset);
    // The check below uses the stored time, which could be up to a tick old or more.
    currentTime = Clock::UnixNow();
    if (SaveTree()) CheckDailyReset();
}

void GameTimerManager::SetNextWoodenChestOpen(std::function<void(int)> cooldownAction,
                                              std::function<void()> readyAction) {
    nextOpenWoodenChestCooldownAction = std::move(cooldownAction);
    nextOpenWoodenChestAction = std::move(readyAction);
}

void GameTimerManager::SetBuffTime(std::function<void(int)> cooldownAction, std::function<void()> endAction) {
    buffTimeCooldownAction = std::move(cooldownAction);
    buffTimeAction = std::move(endAction);
}

void GameTimerManager::SetMarketingTime(std::function<void(int)> cooldownAction, std::function<void(bool)> idleAction) {
    marketingCooldownAction = std::move(cooldownAction);
    marketingTimeAction = std::move(idleAction);
}

void GameTimerManager::Tick() {
    currentTime = Clock::UnixNow();
    GameData* data = SaveTree();
    if (!data) return;
    CheckDailyReset();
    CheckWoodenChest();
    CheckBuff();
    CheckPromotion();
    // Counts ticks rather than clock differences, so a change of the wall clock does not alter the
    // played time.
    ++data->PlayLevelTime;
}

void GameTimerManager::CheckDailyReset() {
    GameData& data = *SaveTree();
    int32_t left = Left(endOfDay, currentTime);
    // The last second still belongs to the old day: with endOfDay 1000, time 1000 reports a
    // countdown of 0 and time 1001 resets and moves endOfDay to 87400.
    if (left < 0) {
        ResetDay(data);
        // Moved on before the callbacks run, so that they already see the new deadline.
        endOfDay += kDay;
        AfterDayReset();
    } else if (resetCooldownAction) {
        resetCooldownAction(left);
    }
}

void GameTimerManager::CheckWoodenChest() {
    int32_t left = Left(SaveTree()->NextTimeOpenWoodenChest, currentTime);
    // The ready action runs on every tick once the wait is over, not just once, so it has to bear
    // being repeated.
    if (left <= 0) {
        if (nextOpenWoodenChestAction) nextOpenWoodenChestAction();
    } else if (nextOpenWoodenChestCooldownAction) {
        nextOpenWoodenChestCooldownAction(left);
    }
}

void GameTimerManager::CheckBuff() {
    for (const BuffRevenueData& buff : SaveTree()->BuffRevenue) {
        if (buff.BuffType != RewardType::AdsRewardRevenue) continue;
        int32_t left = Left(buff.EndTime, currentTime);
        if (left <= 0) {
            if (buffTimeAction) buffTimeAction();
        } else if (buffTimeCooldownAction) {
            buffTimeCooldownAction(left);
        }
        // Only the first buff of this type counts. Leaving here also means the loop does not step
        // on through a list that the callback may have changed.
        return;
    }
}

void GameTimerManager::CheckPromotion() {
    const GameData& data = *SaveTree();
    int32_t left = Left(data.PromoteTime, currentTime);
    if (left <= 0) {
        // The flag tells whether the cooldown is over too. With PromoteTime 100 and
        // PromoteTimeCooldown 160, time 90 gives a countdown of 10, time 130 gives false and time
        // 160 gives true.
        if (marketingTimeAction) marketingTimeAction(Left(data.PromoteTimeCooldown, currentTime) <= 0);
    } else if (marketingCooldownAction) {
        marketingCooldownAction(left);
    }
}

}  // namespace paw::game
