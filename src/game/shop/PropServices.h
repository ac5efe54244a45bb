// PropServices: the props' side of the game manager's tap handling, and the hooks through which the
// props reach the audio, the tutorial and the sprite catalogue.
#pragma once

#include <functional>
#include <string>

#include "game/core/Enums.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

/// Filled in by whoever owns each service once it runs; an empty hook does nothing, so the props
/// work (silently, with the template's pictures, without a tutorial) before those exist.
struct PropHooks {
    /// GameAudioManager::PlaySound.
    static inline std::function<void(AudioType)> playSound;
    /// TutorialManager::TriggerTutorial(delayBlock): shows the saved step, its highlight after
    /// `delayBlock` seconds.
    static inline std::function<void(float delayBlock)> triggerTutorial;
    /// TutorialManager::HideBlockUI(completeStep).
    static inline std::function<void(bool completeStep)> hideBlockUI;
    /// SpriteDataAssets::GetProductSprite: the sprite name of a product. An empty hook or an empty
    /// answer keeps the picture the product already shows.
    static inline std::function<std::string(ProductType)> productSprite;

    static void PlaySound(AudioType type) {
        if (playSound) playSound(type);
    }
    static void TriggerTutorial(float delayBlock) {
        if (triggerTutorial) triggerTutorial(delayBlock);
    }
    static void HideBlockUI(bool completeStep) {
        if (hideBlockUI) hideBlockUI(completeStep);
    }
    static std::string ProductSprite(ProductType type) { return productSprite ? productSprite(type) : std::string(); }

    static void Reset() {
        playSound = nullptr;
        triggerTutorial = nullptr;
        hideBlockUI = nullptr;
        productSprite = nullptr;
    }
};

/// A tapped tip coin: plays its collect effect and answers the gold it holds (0 for an object that
/// is not a coin). The caller credits the gold and returns the coin to its pool.
double CollectCoinAt(SceneObject& coin);

/// A tapped add-box: runs its OnExcute (which does nothing while the box cannot open yet).
void OpenAddBoxAt(SceneObject& box);

}  // namespace paw::game
