// CheatUI: (being built)
#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/BaseUI.h"

namespace paw::game {

class CheatUI final : public BaseUI {
public:
    /// Builds the screen, hidden, under `parent`.
    static CheatUI& Build(SceneObject& parent);
    void Show();
};

}  // namespace paw::game
