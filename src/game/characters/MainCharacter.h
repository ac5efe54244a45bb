// MainCharacter: the player's own cat — a member of staff on the waiters' side (stages 1–4) or the
// chefs' side (5–7), never counted against a limit.
#pragma once

#include "game/characters/Employee.h"

namespace paw::game {

class MainCharacter : public Employee {
public:
    MainCharacter() { CharacterType = game::CharacterType::MainCharacter; }
};

}  // namespace paw::game
