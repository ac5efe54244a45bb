// Autoplay: a bot that plays as a sensible player would — it collects tip coins, opens add-boxes,
// unlocks and levels products and buys shop upgrades when it can afford them (cheapest useful
// first), and moves to the next stage when the stage is complete. It plays as a player does: it
// presses the shop floor and the screens' buttons where they are shown, one press per think.
#pragma once

#include <functional>
#include <optional>
#include <utility>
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
    /// An instant offer is taken at most this often (game seconds): a player watches a break for
    /// one now and then, not every minute.
    static constexpr float kInstantBreakGap = 180.0f;

    const std::vector<StageStats>& stages() const { return stages_; }
    /// Every stage there is has been completed.
    bool finished() const { return finished_; }
    /// Heard each time a stage record opens or completes (progress lines).
    std::function<void(const StageStats&)> onStageEvent;

    /// The cheapest boost purchase within `budget` diamonds (the next boost in table order or a
    /// raise) and its price.
    static std::optional<std::pair<game::MerchandiseType, double>> CheapestBoost(double budget);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Counts the sales, customers and tips of `stage`.
    void Watch(game::StageController& stage);
    void Think();
    bool FollowTutorial();
    /// Breaks, offline earnings, the revenue buff, the boosts screen, promotions and the instant
    /// offer (Autoplay_Boosts.cpp).
    bool UseBoosts();
    bool OpenSuitcases();
    bool BuyMerchandise();
    /// Wears the best item of each slot, merges three alike, levels what is worn with the
    /// diamonds the next boost does not need (Autoplay_Cosmetics.cpp).
    bool UseCosmetics();
    bool Promote();
    bool ClaimInstantOffer();
    bool TapAddBox();
    bool TapCoin();
    bool Buy();
    bool PressProduct(game::ProductType type, bool levelUp);
    bool BuyUpgrade(const game::StageUpgradeConfigData& upgrade);
    bool Expand();
    bool ClosePopups();
    StageStats* Current();

    std::vector<StageStats> stages_;
    float untilThink_ = 0.0f;
    /// Game seconds since the bot last asked for a break of its own choosing (an instant offer).
    float sinceInstantBreak_ = kInstantBreakGap;
    bool finished_ = false;
};

}  // namespace paw::app
