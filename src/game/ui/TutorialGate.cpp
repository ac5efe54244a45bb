// The tutorial as the screens see it.
#include "game/ui/TutorialGate.h"

#include "game/core/GameManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/tutorial/TutorialManager.h"

namespace paw::game {

// Answers the screens' questions from the saved game and the tutorial manager, and passes their
// signals to the running stage as events. Only the tutorialRuns_ flag is kept here; everything
// else is looked up on each call. Without a manager the queries answer false.
int TutorialGate::Step() {
    if (!tutorialRuns_) return kFinishedStep;
    const GameManager* gm = GameManager::Existing();
    return gm ? gm->GameDataTree().TutorialStep : 1001;
}

bool TutorialGate::IsShowTutorial() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->IsShowTutorial;
}

// Without a highlight nothing is withheld, whichever object was pressed.
bool TutorialGate::Withholds(const SceneObject& pressed) {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->IsShowTutorial && !tutorial->IsHighlighted(pressed);
}

bool TutorialGate::HoldsCamera() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && (tutorial->IsShowTutorial || tutorial->Focusing());
}

// With no current stage the cue is dropped, not kept for the next one.
void TutorialGate::Trigger(float delay) {
    if (StageController* stage = StageManager::Current()) stage->events.TutorialCue.Emit(delay);
}

void TutorialGate::Release(const SceneObject* pressed) {
    if (StageController* stage = StageManager::Current()) stage->events.TutorialInputReleased.Emit(pressed);
}

}  // namespace paw::game
