// The walking characters' component types, registered for templates.
#pragma once

#include "engine/core/ComponentRegistry.h"
#include "game/characters/Character.h"
#include "game/navigation/MovementOnPath.h"

namespace paw::game {

/// Registers Character and MovementOnPath with their fields, and the names of CharacterType,
/// CharacterState, Direction and CharacterWalkType (idempotent).
void RegisterCharacterComponents();

/// The fields every figure's template may set; the figures derived from Character register
/// their own type and add these first.
template <typename C>
ComponentRegistration<C>& AddCharacterFields(ComponentRegistration<C>& reg) {
    return reg.Field("CharacterType", &Character::CharacterType)
        .Field("ProductPoint", &Character::ProductPoint)
        .Field("skeleton", &Character::skeleton)
        .Field("renderer", &Character::renderer)
        .Field("_Layer", &Character::_Layer)
        .Field("_GuidingSystem", &Character::_GuidingSystem);
}

}  // namespace paw::game
