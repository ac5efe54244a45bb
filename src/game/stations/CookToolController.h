// CookToolController: the base of every production station, and the small steps the stations share.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"

namespace paw::game {

/// The animated prop at a product point. It decides nothing about production: the staff member
/// working at the point calls Activated when making begins and Deactivated when it ends (through
/// PointRoadController), and the station only changes how it looks. Deactivated also reaches
/// stations that are already idle (every dispatch sends one), so it must then change nothing that
/// can be seen. Every scene reference of a station may be absent; the steps that need it are skipped.
class CookToolController : public Behaviour {
public:
    // --- overridable operations, in slot order ---
    /// Runs once, when the station first becomes active (before its first step or frame).
    virtual void Initialize() {}
    /// Making begins.
    virtual void Activated() {}
    /// Making ends; back to the idle look.
    virtual void Deactivated() {}

protected:
    // Start rather than Create: a station built in code gets its references after it is added.
    void OnStart() final { Initialize(); }

    /// Clears every track, puts the skeleton back into its setup pose and stops its clock.
    static void Freeze(SkeletonAnimation* skeleton);
    /// Loops `name` on track 0. The speed changes only when the animation exists, so a name the
    /// skeleton lacks leaves it exactly as it was. False for a missing skeleton or name.
    static bool Loop(SkeletonAnimation* skeleton, const std::string& name);
    static bool Loop(SkeletonAnimation* skeleton, const std::string& name, float speed);
    /// Plays `name` once on track 0 at `speed`, as Loop does.
    static bool PlayOnce(SkeletonAnimation* skeleton, const std::string& name, float speed);
    /// Activates the object of `part`.
    static void Show(Component* part);
    /// Shows `effect` and plays it.
    static void ShowAndPlay(ParticleEffect* effect);
    /// Stops emitting; live particles fade out on their own.
    static void StopEffect(ParticleEffect* effect);

    /// One beat of a repeated effect: plays `effect` and schedules `again` under `name`
    /// `interval` seconds later. The call already scheduled under that name is cancelled first, so
    /// a second activation never runs two chains. Nothing is scheduled without an effect.
    void PlayAndRepeat(const std::string& name, float interval, ParticleEffect* effect, std::function<void()> again);
};

}  // namespace paw::game
