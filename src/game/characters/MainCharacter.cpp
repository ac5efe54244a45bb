// The main character's animation names and state changes.
#include "game/characters/MainCharacter.h"

#include <map>

#include "game/core/Constants.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

// Adapts the staff behaviour to the main character. Animations asked for by their shared names
// pass through TranslateAnimation before they are played, and SetCharacterState turns to the stage
// for work only when the new state is Idle and the caller asks for a check.
std::string MainCharacter::TranslateAnimation(const std::string& name) {
    static const std::map<std::string, std::string> kNames = {
        {"Walk1_Side", "Walk2_Side"},
        {"Walk1_Back", "Walk2_Back"},
        {"Walk1_Front", "Walk2_Front"},
        {"Walk1_Carry_Side", "Walk2_Carry_Side"},
        {"Walk1_Carry_Back", "Walk2_Carry_Back"},
        {"Idle", "Idle"},
        {"Cook", "Cook"},
        {"Cook_Back", "Cook_Back"},
        {"Cook_Front", "Cook_Front"},
    };
    auto it = kNames.find(name);
    // Names not in the table end here: Walk1_Carry_Front gets its proper match this way, but so
    // does any other unlisted name, such as Sleep.
    return it != kNames.end() ? it->second : "Walk2_Carry_Front";
}

void MainCharacter::SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) {
    // The rule is given the shared name, before translation.
    ApplyFacingRule(animName);
    StartRoutine(ChangeAnimation(TranslateAnimation(animName), loop, std::move(finishCallback)));
}

void MainCharacter::DoIdle() { SetAnimation(Constants::ANIMNAME_IDLE_FRONT, true, {}); }

void MainCharacter::OnEnable() { SetCharacterState(game::CharacterState::Idle, false, 0.0f); }

void MainCharacter::SetCharacterState(game::CharacterState state, bool checkTask, float /*delay*/) {
    bool wasIdle = CharacterState == game::CharacterState::Idle;
    // Going from Idle to Idle does not restart the animation, yet the check for work below still
    // runs.
    if (!(wasIdle && state == game::CharacterState::Idle)) {
        CharacterState = state;
        if (state == game::CharacterState::Idle || state == game::CharacterState::Order) DoIdle();
    }
    if (state == game::CharacterState::Idle && checkTask)
        if (StageController* stage = StageManager::Current()) stage->CharacterAction(this);
}

}  // namespace paw::game
