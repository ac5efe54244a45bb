// ExpandUI: (being built)
#pragma once

#include "engine/core/SceneObject.h"
#include "game/ui/BaseUI.h"

namespace paw::game {

class ExpandUI final : public BaseUI {
public:
    /// Builds the screen, hidden, under `parent`.
    static ExpandUI& Build(SceneObject& parent);
    /// Fills the screen for the running stage and shows it.
    void Show();
    /// Redraws what the stage's progress changes (the expand button).
    void Refresh();
};

}  // namespace paw::game
