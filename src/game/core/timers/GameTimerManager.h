// GameTimerManager: a one-second tick on wall-clock time that drives the daily reset, the wooden
// suitcase wait, the ad revenue buff and promotion countdowns, and the stage's played time.
#pragma once

#include <cstdint>
#include <functional>

#include "game/core/SingletonMonoDontDestroy.h"

namespace paw::game {

struct GameData;

class GameTimerManager final : public SingletonMonoDontDestroy<GameTimerManager> {
public:
    int timerID = 0;
    int64_t currentTime = 0;
    int64_t endOfDay = 0;
    std::function<void(int)> resetCooldownAction;
    std::function<void()> resetAction;
    std::function<void(int)> nextOpenWoodenChestCooldownAction;
    std::function<void()> nextOpenWoodenChestAction;
    std::function<void(int)> buffTimeCooldownAction;
    std::function<void()> buffTimeAction;
    std::function<void(int)> marketingCooldownAction;
    std::function<void(bool)> marketingTimeAction;

    /// Computes the coming end of the local day and starts the one-second tick.
    void InitGameTimer();
    /// Registers the daily-reset callbacks and checks the reset at once.
    void SetReset(std::function<void(int)> cooldownAction, std::function<void()> resetAction);
    void SetNextWoodenChestOpen(std::function<void(int)> cooldownAction, std::function<void()> readyAction);
    void SetBuffTime(std::function<void(int)> cooldownAction, std::function<void()> endAction);
    void SetMarketingTime(std::function<void(int)> cooldownAction, std::function<void(bool)> idleAction);

    /// One tick, as the timer runs it each second.
    void Tick();
    /// Unix seconds of 23:59:59 local time on the day of `unix`.
    static int64_t EndOfLocalDay(int64_t unixTime);
    /// What the daily reset does to the save: no wooden suitcase opened today, the daily pack on
    /// sale again.
    static void ResetDay(GameData& data);
    /// A reset made outside the tick (the game slept over the end of a day): the coming end of
    /// the day is counted from now, and the reset's callback runs.
    void DayWasReset();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CheckDailyReset();
    /// The reset action, then the pack buttons and the suitcases redrawn for the new day.
    void AfterDayReset();
    void CheckWoodenChest();
    void CheckBuff();
    void CheckPromotion();
};

}  // namespace paw::game
