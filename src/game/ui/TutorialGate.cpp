// The tutorial as the screens see it.
#include "game/ui/TutorialGate.h"

#include "game/core/GameManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

int TutorialGate::Step() {
    if (!tutorialRuns_) return kFinishedStep;
    const GameManager* gm = GameManager::Existing();
    return gm ? gm->GameDataTree().TutorialStep : 1001;
}

// No highlight is shown in this build: the tutorial's screens hear the cues and releases.
bool TutorialGate::IsShowTutorial() { return false; }

void TutorialGate::Trigger(float delay) {
    if (StageController* stage = StageManager::Current()) stage->events.TutorialCue.Emit(delay);
}

void TutorialGate::Release() {
    if (StageController* stage = StageManager::Current()) stage->events.TutorialInputReleased.Emit(true);
}

}  // namespace paw::game
