// ToolHammer: the anvil hammer, which throws sparkles on each "action" event of its swing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

class ToolHammer : public CookToolController {
public:
    static constexpr const char* kSwingAnimation = "anim";
    static constexpr const char* kHitEvent = "action";

    Ref<SkeletonAnimation> _Obj;
    Ref<ParticleEffect> _Sparkle;

    /// Listens to the hammer's events and freezes it.
    void Initialize() override;
    void Activated() override;
    void Deactivated() override;
    /// Plays the sparkle once; also reachable from animation events of the scene data.
    void DoHitFx();
};

}  // namespace paw::game
