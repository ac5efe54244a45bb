// Autoplay: a bot that plays as a sensible player would — it collects tip coins, opens add-boxes,
// unlocks and levels products and buys shop upgrades when it can afford them (cheapest useful
// first), and moves to the next stage when the stage is complete. It plays as a player does: it
// presses the shop floor and the screens' buttons where they are shown, one press per think.
#pragma once

#include <functional>
#include <vector>

#include "app/autoplay/StageStats.h"
#include "engine/core/Behaviour.h"
#include "game/core/Enums.h"

namespace paw::game {
class StageController;
struct StageUpgradeConfigData;
}  // namespace paw::game

namespace paw::app {

class Autoplay final : public Behaviour {
public:
    /// Game seconds between two decisions (a player's pace).
    static constexpr float kThinkInterval = 0.3f;

    const std::vector<StageStats>& stages() const { return stages_; }
    /// Every stage there is has been completed.
    bool finished() const { return finished_; }
    /// Heard each time a stage record opens or completes (progress lines).
    std::function<void(const StageStats&)> onStageEvent;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Counts the sales, customers and tips of `stage`.
    void Watch(game::StageController& stage);
    void Think();
    bool FollowTutorial();
    /// Breaks, offline earnings and the revenue buff (Autoplay_Boosts.cpp).
    bool UseBoosts();
    bool TapAddBox();
    bool TapCoin();
    bool Buy();
    bool PressProduct(game::ProductType type, bool levelUp);
    bool BuyUpgrade(const game::StageUpgradeConfigData& upgrade);
    bool Expand();
    bool ClosePopups();
    bool CloseBoosts();
    StageStats* Current();

    std::vector<StageStats> stages_;
    float untilThink_ = 0.0f;
    bool finished_ = false;
};

}  // namespace paw::app
