// BussinessUI: (being built)
#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/BaseUI.h"

namespace paw::game {

class BussinessUI final : public BaseUI {
public:
    /// Builds the screen, hidden, under `parent`.
    static BussinessUI& Build(SceneObject& parent);
    void Show(int stageId);
};

}  // namespace paw::game
