// StageHooks: where a running stage reaches the screens, the tutorial, the audio and analytics.
// Each owner fills its hook in once it runs; an empty hook does nothing (or answers "no"), so a
// stage loads, runs and is tested before those subsystems exist.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/core/Enums.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

struct StageHooks {
    /// GameAudioManager: the stage's background music.
    static inline std::function<void(AudioType)> playBackgroundMusic;
    /// The instant gold offer button fades in (marketing).
    static inline std::function<void()> fadeInstantGold;
    /// The completion bar: product levels reached of the stage's completion level.
    static inline std::function<void(int total, int complete)> updateProgress;
    /// The product popups: hidden / their buttons refreshed.
    static inline std::function<void()> hideProductUI;
    static inline std::function<void()> updateProductButtons;
    /// The shop upgrade screen's buttons.
    static inline std::function<void()> refreshUpgradeState;
    /// The stage's interface parts switched on, and the loading screen hidden.
    static inline std::function<void(int stageId)> activeUIs;
    static inline std::function<void()> hideLoading;
    /// Analytics: level start (stage, diamonds) and level complete (stage, seconds played).
    static inline std::function<void(int stageId, int diamonds)> levelStart;
    static inline std::function<void(int stageId, int playTime)> levelComplete;
    /// The publisher's level log, when its SDK has started.
    static inline std::function<void(int stageId, int playTime)> levelLog;
    /// Whether the consent screen is up (the walkways wait for it).
    static inline std::function<bool()> consentShowing;
    /// Whether the instant offer is showing, and showing it.
    static inline std::function<bool()> instantGoldShowing;
    static inline std::function<void()> showInstantGoldReward;
    /// The tutorial's saved step is shown now (no delay).
    static inline std::function<void()> triggerTutorial;
    /// The tutorial shows its highlight (the camera then ignores drags).
    static inline std::function<bool()> tutorialHighlight;

    /// GameAudioManager.DoNya: the cat's call.
    static inline std::function<void()> doNya;
    /// Analytics: gold or diamonds spent (currency, amount, source).
    static inline std::function<void(const std::string&, double, const std::string&)> logSpend;
    /// The product pop-up is redrawn; the star effect of a level-up; the piggy bank display;
    /// the shop upgrade screen opens again.
    static inline std::function<void()> refreshProductUI;
    static inline std::function<void()> upgradeStar;
    static inline std::function<void()> refreshPiggyBank;
    static inline std::function<void()> openStageUpgrade;
    // What happened in the shop, for whoever keeps count (the bot, tests).
    static inline std::function<void(ProductType, double price)> unitSold;
    static inline std::function<void(double tip)> tipLaid;
    static inline std::function<void(double gold)> tipCollected;
    static inline std::function<void(int customerId)> customerServed;
    static inline std::function<void(SceneObject* box)> addBoxPlaced;

    template <typename F, typename... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
    static bool Ask(const std::function<bool()>& hook) { return hook && hook(); }

    static void Reset() {
        playBackgroundMusic = nullptr;
        fadeInstantGold = nullptr;
        updateProgress = nullptr;
        hideProductUI = nullptr;
        updateProductButtons = nullptr;
        refreshUpgradeState = nullptr;
        activeUIs = nullptr;
        hideLoading = nullptr;
        levelStart = nullptr;
        levelComplete = nullptr;
        levelLog = nullptr;
        consentShowing = nullptr;
        instantGoldShowing = nullptr;
        showInstantGoldReward = nullptr;
        triggerTutorial = nullptr;
        tutorialHighlight = nullptr;
        doNya = nullptr;
        logSpend = nullptr;
        refreshProductUI = nullptr;
        upgradeStar = nullptr;
        refreshPiggyBank = nullptr;
        openStageUpgrade = nullptr;
        unitSold = nullptr;
        tipLaid = nullptr;
        tipCollected = nullptr;
        customerServed = nullptr;
        addBoxPlaced = nullptr;
    }
};

}  // namespace paw::game
