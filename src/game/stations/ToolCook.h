// ToolCook: the stove, whose pot and second utensil switch between named idle and use animations.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

class ToolCook : public CookToolController {
public:
    Ref<SkeletonAnimation> _Energy;
    Ref<SkeletonAnimation> _Tool2;
    Ref<ParticleEffect> _Smoke;
    /// Animation names looped while idle and while making.
    std::string Idle = "Idle";
    std::string Use = "Use";

    /// Goes idle only when _Energy is set.
    void Initialize() override;
    void Activated() override;
    void Deactivated() override;
};

}  // namespace paw::game
