// ToolScrollChest: the scroll chest, which drops into place when shown, jumps while making and
// puffs smoke every two seconds.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

class ToolScrollChest : public CookToolController {
public:
    static constexpr float kSmokeInterval = 2.0f;
    static constexpr const char* kAppearAnimation = "Down";
    static constexpr const char* kActionAnimation = "Jump";

    Ref<SkeletonAnimation> _Obj;
    /// Repeated every kSmokeInterval seconds while making.
    Ref<ParticleEffect> _Smoke;
    bool _SmokeOn = false;
    /// Speed of the making animation.
    float _TimeScale = 1.0f;

    void Activated() override;
    void Deactivated() override;
    // --- overridable operations added here (the enable hook is OnEnable) ---
    virtual void PlayActionAnimation();
    virtual void ClearTrack();

    void DoAppear();
    void DoSmoke();

protected:
    /// Schedules DoAppear for the next frame.
    void OnEnable() override;
};

}  // namespace paw::game
