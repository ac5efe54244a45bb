// FitScreenBackGround: scales a stage's background picture so that it covers the screen.
#pragma once

#include "engine/core/Behaviour.h"

namespace paw::game {

class FitScreenBackGround final : public Behaviour {
public:
    /// Nothing without a picture (a sprite or shape renderer on this object).
    void DoFitScreen();
    /// The uniform scale that covers a view of half-height `halfHeight` on a `screenW` × `screenH`
    /// pixel screen with a picture of `w` × `h` world units.
    static float CoverScale(float w, float h, float halfHeight, float screenW, float screenH);
};

}  // namespace paw::game
