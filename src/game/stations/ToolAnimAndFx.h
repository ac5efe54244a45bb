// ToolAnimAndFx: the general station whose appear, making and idle animations are named in the
// scene data, with a repeated smoke, a sprite swap and a second station driven along with it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

class ToolAnimAndFx : public CookToolController {
public:
    static constexpr float kSmokeInterval = 2.0f;

    /// The station's animated body.
    Ref<SkeletonAnimation> _Obj;
    /// Repeated every kSmokeInterval seconds while making.
    Ref<ParticleEffect> _FX;
    /// Whether the repeated effect goes on.
    bool _FXOn = false;
    /// Speed of the making animation.
    float _TimeScale = 1.0f;
    /// Played once each time the object is enabled; empty: none.
    std::string _AppearAnimName;
    /// Looped while making; empty: the body keeps what it plays.
    std::string _ActivateAnimName;
    /// Looped while idle; empty: the body is frozen in its setup pose.
    std::string _IdleAnimName;
    /// Receives DoAppear, Activated and ClearTrack with this one, but never Deactivated, so its own
    /// repeated effect goes on after this station stops.
    Ref<ToolAnimAndFx> _BonusTool;
    /// Swap the main sprite between _IdleSprite and _ActiveSprite.
    bool _UseSprite = false;
    /// Set: the main sprite is shown when making begins; clear: when it ends. It is never hidden.
    bool _UseShowHide = false;
    Ref<SpriteRenderer> _MainChange;
    /// Sprite names; empty: no swap that way.
    std::string _IdleSprite;
    std::string _ActiveSprite;

    void Activated() override;
    void Deactivated() override;
    // --- overridable operations added here (the enable hook is OnEnable) ---
    virtual void PlayActionAnimation();
    /// Back to the idle animation, or frozen. A skeleton without the idle animation is left as it
    /// is and the failure is logged with the station's object name.
    virtual void ClearTrack();

    void DoAppear();
    void DoSmoke();

protected:
    /// Schedules DoAppear for the next frame.
    void OnEnable() override;

private:
    /// Scene data may chain bonus stations into a loop; a station already forwarding does not
    /// forward again.
    bool forwarding_ = false;
    template <typename F>
    void ForwardToBonus(F&& call);
};

}  // namespace paw::game
