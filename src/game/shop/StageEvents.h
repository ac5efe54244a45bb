// StageEvents: the news of one running stage, for whoever shows or counts it — the screens, the
// loading screen, the audio, analytics, the tutorial, the bot and the tests. Listeners subscribe
// when the stage is made (StageManager::StageCreated) and end with the stage.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/core/Enums.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

struct StageUpgradeConfigData;

struct StageEvents {
    // --- the stage's interface ---
    /// The stage's data is shown (products, upgrades, the background): the product popups close
    /// and the instant offer's button fades in. Stage number.
    Event<int> Loaded;
    /// Staff spawned and customers allowed: the stage's interface shows and the loading screen goes.
    /// Stage number and the diamonds held (the level-start report).
    Event<int, int> Opened;
    /// Product levels reached, of the stage's completion level.
    Event<int, int> ProgressChanged;
    /// What depends on the gold balance changed: popup buttons, the upgrade screen's buttons.
    Event<> GoldStateChanged;
    /// A product was bought: the popups close.
    Event<ProductType> ProductUnlocked;
    /// A product's level-up was paid (the star effect starts).
    Event<ProductType> ProductLevelUp;
    /// A product's level, price or time changed: its open popup redraws.
    Event<> ProductsChanged;
    /// A shop upgrade was bought (the piggy bank grew; the upgrade screen opens again).
    Event<const StageUpgradeConfigData&> UpgradeBought;
    /// Currency spent: currency name, amount, what for.
    Event<const std::string&, double, const std::string&> Spent;
    /// The instant gold offer is due (the marketing decides whether it shows).
    Event<> InstantOfferDue;
    /// The tutorial's saved step is due now, its highlight after the given seconds.
    Event<float> TutorialCue;
    /// What the player pressed may release a tutorial step's input block and complete the step
    /// (when it is what the step highlights; null: whatever the step highlights).
    Event<const SceneObject*> TutorialInputReleased;

    // --- the shop floor ---
    /// A unit was handed over: its product and the gold it paid.
    Event<ProductType, double> UnitSold;
    /// A tip was laid on the counter (its gold), and a tip coin was collected (the gold it paid).
    Event<double> TipLaid;
    Event<double> TipCollected;
    /// A customer got every unit of its order and leaves.
    Event<int> CustomerServed;
    /// An add-box was placed on the floor.
    Event<SceneObject*> AddBoxPlaced;
};

}  // namespace paw::game
