// MainCharacter: the player's own cat — a member of staff on the waiters' side (stages 1–4) or the
// chefs' side (5–7), never counted against a limit. Its skeleton has its own walk names, and it
// looks for work only when asked to.
#pragma once

#include <string>

#include "game/characters/Employee.h"

namespace paw::game {

class MainCharacter : public Employee {
public:
    MainCharacter() { CharacterType = game::CharacterType::MainCharacter; }

    /// The name the main character's skeleton uses for a figure animation.
    static std::string TranslateAnimation(const std::string& name);

    void SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) override;
    void SetCharacterState(game::CharacterState state, bool checkTask, float delay) override;
    using Employee::SetCharacterState;
    void DoIdle() override;

protected:
    void OnEnable() override;
};

}  // namespace paw::game
