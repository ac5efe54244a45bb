// The display settings read from the save.
#include "game/core/GameSettings.h"

#include "game/core/GameManager.h"

namespace paw::game {

// Matches the number against the known enumerators instead of casting it, so a saved 7 or -1 can't
// reach callers as a GoldNotation without a name.
GoldNotation GameSettings::NotationOf(int32_t saved) {
    switch (saved) {
        case static_cast<int32_t>(GoldNotation::Scientific):
            return GoldNotation::Scientific;
        case static_cast<int32_t>(GoldNotation::Engineering):
            return GoldNotation::Engineering;
        default:
            return GoldNotation::Letters;
    }
}

GoldNotation GameSettings::Notation() {
    // Looked up on each call with nothing cached here, so a changed setting applies from the next
    // read.
    const GameManager* gm = GameManager::Existing();
    return gm ? NotationOf(gm->GameDataTree().NumberNotation) : GoldNotation::Letters;
}

bool GameSettings::ReducedMotion() {
    const GameManager* gm = GameManager::Existing();
    return gm && gm->GameDataTree().ReducedMotion;
}

}  // namespace paw::game
