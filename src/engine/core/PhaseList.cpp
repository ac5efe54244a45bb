// Phase lists: sorted inserts and removes that keep running walks in step.
#include "engine/core/PhaseList.h"

#include <algorithm>

namespace paw {

size_t PhaseList::LowerBound(size_t index) const {
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), index, [](const Entry& e, size_t i) { return e.index < i; });
    return static_cast<size_t>(it - entries_.begin());
}

bool PhaseList::Contains(size_t index) const {
    size_t at = LowerBound(index);
    return at < entries_.size() && entries_[at].index == index;
}

void PhaseList::Insert(Behaviour* behaviour, size_t index) {
    size_t at = LowerBound(index);
    if (at < entries_.size() && entries_[at].index == index) return;
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{index, behaviour});
    // An entry at or behind a walk's last visit is one it has passed: the walk stays where it was.
    for (Cursor* c : cursors_)
        if (c->visited > 0 && index <= c->last) ++c->visited;
}

void PhaseList::Remove(size_t index) {
    size_t at = LowerBound(index);
    if (at >= entries_.size() || entries_[at].index != index) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (Cursor* c : cursors_)
        if (c->visited > 0 && index <= c->last) --c->visited;
}

}  // namespace paw
