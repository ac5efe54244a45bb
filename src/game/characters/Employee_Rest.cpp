// Going to rest at a free rest point, and leaving it.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/characters/Employee.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {

// Claims a rest point for a member of staff without work, walks it there and lets it sleep, and
// gives the point up again. The claim is held on both sides: the point names its resting employee
// and the employee names its point, so the two must change together. LeaveRestPoint clears the
// point's side only if it still names this employee, which keeps a later guest's claim intact.
void Employee::LeaveRestPoint() {
    if (PointRoadController* point = _CurrentRestPoint.Get())
        if (point->RestingStaff() == this) point->SetEmployeeRestPoint(nullptr);
    _CurrentRestPoint.Reset();
}

void Employee::GoToRestPoint(const std::vector<Ref<PointRoadController>>& RestPointList,
                             PointRoadController* importance, bool FollowListOrder) {
    // Nor while carrying a unit (a cashier on its way to the customer holds no task).
    if (_CurrentRestPoint || _MainTask || CarriedProduct()) return;
    PointRoadController* chosen = nullptr;
    if (importance && !importance->RestingStaff()) {
        chosen = importance;
    } else {
        std::vector<PointRoadController*> free;
        for (const auto& p : RestPointList)
            if (p && !p->RestingStaff()) free.push_back(p.Get());
        if (free.empty()) return;
        if (!FollowListOrder) {
            Vec2 at = transform().position();
            // Squared lengths sort like true distances (3 and 4 compare as 9 and 16), and equally
            // near points keep their list order.
            std::stable_sort(
                free.begin(), free.end(), [at](const PointRoadController* a, const PointRoadController* b) {
                    return (a->transform().position() - at).SqrLength() < (b->transform().position() - at).SqrLength();
                });
        }
        chosen = free.front();
    }
    SetCharacterState(game::CharacterState::Work, false, 0.0f);
    // Claimed before the walk begins, so anyone else choosing in the meantime finds the point
    // taken.
    chosen->SetEmployeeRestPoint(this);
    _CurrentRestPoint = chosen;
    SetTarget(&chosen->object(), CharacterWalkType::NormalWalk, [this] {
        DoSleep();
        if (SkeletonAnimation* s = Skeleton()) s->mirrored = false;
        CancelInvoke(kCheckTask);
        Invoke(kCheckTask, kRestCheckDelay, [this] { CheckTask(); });
    });
}

}  // namespace paw::game
