// ToolShield: the shield rack, with two effects that run only while making.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

class ToolShield : public CookToolController {
public:
    Ref<ParticleEffect> _Smoke;
    Ref<ParticleEffect> _Stoke;

    /// Both effects stopped.
    void Initialize() override;
    void Activated() override;
    void Deactivated() override;
};

}  // namespace paw::game
