// CommonUI: the currency counters of the main screen — the running stage's gold in the game's
// short notation and the diamonds as a whole number — and the icons the flying currency aims at.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"

namespace paw::game {

class CommonUI final : public Behaviour {
public:
    Ref<UiText> goldText;
    Ref<UiText> diamondText;
    Ref<SceneObject> goldIcon;
    Ref<SceneObject> diamondIcon;
    Ref<SceneObject> diamondCounter;

    void RefreshCurrency();
};

}  // namespace paw::game
