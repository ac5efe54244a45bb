// EnergyScaling: the energy effect of the forge and potion stations, grown while making and shrunk
// afterwards, one fixed step at a time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/sched/Routine.h"

namespace paw::game {

/// Held by ToolBlackSmith, ToolHPPotion and ToolMPPotion as their own fields. The effect is hidden
/// by a zero scale (and, after a shrink, by hiding its object); growing scales it up to the scale
/// it was placed with.
class EnergyScaling {
public:
    static constexpr float kZeroScale = 1e-10f;  // squared length under which the effect counts as gone

    /// The energy effect.
    Ref<SkeletonAnimation> _Energy;
    /// The scale the effect was placed with, taken at set-up.
    Vec2 _EnergyOriginScale{};
    /// Seconds of one grow or shrink.
    float _MaxScaleTime = 0.2f;
    /// Seconds into the grow or shrink under way.
    float _ScaleTimeCount = 0.0f;

protected:
    /// Records the placed scale and scales the effect to zero. False (nothing done) without an effect.
    bool SetUpEnergy();
    /// Shows the effect and grows it to the placed scale, stepped on `owner`'s fixed steps: from
    /// zero, or from the size a shrink under way had reached.
    void GrowEnergy(Behaviour& owner);
    /// Shrinks the effect and hides it; nothing at all when it is already scaled to zero or
    /// already shrinking.
    void ShrinkEnergy(Behaviour& owner);

private:
    enum class Under { Nothing, Grow, Shrink };

    Routine Grow(float startCount);
    Routine Shrink(float startCount);
    void SetScale(float fraction);
    bool Running(Under what) const { return under_ == what && scaling_.Running(); }
    /// A grow and a shrink never run side by side: sharing the count, the one that happened to
    /// finish last would win, leaving the effect grown on an idle station or hidden while making.
    /// The new one takes over at the size reached, so the effect turns round rather than jumping.
    void Replace(Behaviour& owner, Under next, bool turnRound);

    RoutineHandle scaling_;
    Under under_ = Under::Nothing;
};

}  // namespace paw::game
