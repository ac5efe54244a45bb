// TutorialGate: what the screens ask of the tutorial and tell it — the saved step, whether its
// highlight is showing, a step's highlight being due, and a step's input block released. The
// tutorial listens on the running stage's events.
#pragma once

namespace paw {
class SceneObject;
}

namespace paw::game {

class TutorialGate {
public:
    static constexpr int kUnlockPopupStep = 1003;
    static constexpr int kLabelStep = 1005;
    static constexpr int kLevelUpStep = 1006;
    static constexpr int kUpgradeArrowStep = 1007;
    static constexpr int kUpgradeListStep = 1008;
    static constexpr int kBottomBarStep = 1010;
    static constexpr int kExpandStep = 1011;
    static constexpr int kMerchandiseStep = 1013;
    static constexpr int kCosmeticStep = 1017;
    static constexpr int kAllUiStep = 1020;
    /// The step after the last: the tutorial is over.
    static constexpr int kFinishedStep = 1023;

    /// The saved step while a tutorial runs (its first step without a game). With no tutorial in
    /// the build the screens behave as after it: every step reads as finished.
    static int Step();
    /// Whether a tutorial takes the player through the steps (it says so when it starts).
    static bool TutorialRuns() { return tutorialRuns_; }
    static void SetTutorialRuns(bool runs) { tutorialRuns_ = runs; }
    /// Whether the tutorial's highlight blocks the interface now.
    static bool IsShowTutorial();
    /// Whether a press on `pressed` is held back: a highlight is up and it is not what the
    /// highlight points at, though it shares the hole (a label beside the box the step shows).
    static bool Withholds(const SceneObject& pressed);
    /// Whether the tutorial holds the shop's camera: it is moving it, or a highlight is up.
    static bool HoldsCamera();
    /// The step's highlight is due after `delay` seconds.
    static void Trigger(float delay);
    /// `pressed` was pressed: the step's input block goes and the step is complete, when it is
    /// what the step highlights.
    static void Release(const SceneObject* pressed);

private:
    static inline bool tutorialRuns_ = false;
};

}  // namespace paw::game
