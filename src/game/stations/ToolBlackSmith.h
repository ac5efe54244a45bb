// ToolBlackSmith: the forge, whose fire grows while making, with smoke.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "game/stations/CookToolController.h"
#include "game/stations/EnergyScaling.h"

namespace paw::game {

class ToolBlackSmith : public CookToolController, public EnergyScaling {
public:
    static constexpr const char* kFireAnimation = "Fire";

    Ref<ParticleEffect> _Smoke;

    /// Without _Energy nothing is set up.
    void Initialize() override;
    void Activated() override;
    void Deactivated() override;
};

}  // namespace paw::game
