// ToolMPPotion: the mana-potion cauldron: growing fire and repeated bubbles, both only with its fire.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "game/stations/CookToolController.h"
#include "game/stations/EnergyScaling.h"

namespace paw::game {

class ToolMPPotion : public CookToolController, public EnergyScaling {
public:
    static constexpr float kBubbleInterval = 1.5f;
    static constexpr const char* kFireAnimation = "Fire";

    /// Repeated every kBubbleInterval seconds while making.
    Ref<ParticleEffect> _Bubble;
    bool _BubbleOn = false;

    /// Without _Energy nothing is set up.
    void Initialize() override;
    /// Without _Energy neither does anything: the bubbles belong to the fire.
    void Activated() override;
    void Deactivated() override;
    void DoBubble();
};

}  // namespace paw::game
