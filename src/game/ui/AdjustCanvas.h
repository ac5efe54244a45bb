// AdjustCanvas: how the interface scales with the screen's shape. Screens at least as tall as
// 16:9 (height / width rounded to 1.78 or more) scale with their width, wider ones (tablets, a
// wide window) with their height, so nothing runs off the sides. Checked again when the window
// changes size.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace paw::game {

class AdjustCanvas final : public Behaviour {
public:
    /// The canvas's matchWidthOrHeight for a screen of that size: 0 (width) or 1 (height).
    static float MatchFor(Vec2 screen);
    void Adjust();

protected:
    void OnCreate() override { Adjust(); }
    void OnLateFrame() override;

private:
    Vec2 adjustedFor_{};
};

}  // namespace paw::game
