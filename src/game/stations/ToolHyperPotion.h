// ToolHyperPotion: the great cauldron: a stirring spoon, a magic circle beneath it and one burst of
// bubbles per making.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/stations/CookToolController.h"
#include "game/stations/ToolMagicCircle.h"

namespace paw::game {

class ToolHyperPotion : public CookToolController {
public:
    static constexpr const char* kSpoonAnimation = "Anim";

    Ref<SkeletonAnimation> _Spoon;
    Ref<ToolMagicCircle> _EnergyCircle;
    /// Played once when making begins and left to run out.
    Ref<ParticleEffect> _Bubble;

    // The spoon and the circle each go idle whenever they are set, whatever else is missing: a
    // circle lit by Activated must go dark again even on a cauldron without a spoon.
    void Initialize() override;
    void Activated() override;
    void Deactivated() override;
};

}  // namespace paw::game
