// WorldMapUI: (being built)
#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/BaseUI.h"

namespace paw::game {

class WorldMapUI final : public BaseUI {
public:
    /// Builds the screen, hidden, under `parent`.
    static WorldMapUI& Build(SceneObject& parent);
    void Show();
};

}  // namespace paw::game
