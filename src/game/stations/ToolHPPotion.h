// ToolHPPotion: the health-potion cauldron: growing fire, a stirring spoon and repeated bubbles.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/stations/CookToolController.h"
#include "game/stations/EnergyScaling.h"

namespace paw::game {

class ToolHPPotion : public CookToolController, public EnergyScaling {
public:
    static constexpr float kBubbleInterval = 1.5f;
    static constexpr const char* kFireAnimation = "Fire";
    static constexpr const char* kSpoonAnimation = "Anim";

    Ref<SkeletonAnimation> _Spoon;
    /// Repeated every kBubbleInterval seconds while making.
    Ref<ParticleEffect> _Bubble;
    bool _BubbleOn = false;

    /// Without _Energy nothing is set up.
    void Initialize() override;
    void Activated() override;
    void Deactivated() override;
    void DoBubble();
};

}  // namespace paw::game
