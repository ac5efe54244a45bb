// ToolBookStash: the book pile, a scroll chest that neither drops in nor freezes: it idles and is
// used with its own loops.
#pragma once

#include "game/stations/ToolScrollChest.h"

namespace paw::game {

class ToolBookStash : public ToolScrollChest {
public:
    static constexpr const char* kActionAnimation = "Use";
    static constexpr const char* kIdleAnimation = "Idle";

    void PlayActionAnimation() override;
    /// Back to the idle loop at speed 1.
    void ClearTrack() override;

protected:
    /// No appear animation.
    void OnEnable() override {}
};

}  // namespace paw::game
