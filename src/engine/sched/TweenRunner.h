// TweenRunner: advances the scene's tweens once per frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/sched/Tween.h"

namespace paw {

class TweenRunner {
public:
    std::shared_ptr<TweenState> Add();
    void Update();
    /// Kills the tweens whose target is `target` (with complete: they jump to their end first).
    int KillTarget(const Object* target, bool complete = false);
    /// Same as KillTarget; owners and targets share one slot.
    int KillOwner(const Object* owner) { return KillTarget(owner, false); }
    void Kill(TweenState& state, bool complete);
    size_t Count() const;
    void Clear();

private:
    void Advance(TweenState& state, float dt);
    void Compact();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace paw
