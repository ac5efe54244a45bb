// PhaseList: the behaviours one frame phase calls, in the order they joined the scene's registry,
// kept up to date as they become live, leave, or show that the phase has nothing for them. A walk
// visits only those, and behaviours joining or leaving the list while it runs are seen exactly as
// a walk over the whole registry would see them: an entry ahead of the walk is visited, one behind
// it is not.
#pragma once

#include <cstddef>
#include <vector>

namespace paw {

class Behaviour;

class PhaseList {
public:
    struct Entry {
        size_t index;  // the behaviour's place in the scene's registry
        Behaviour* behaviour;
    };

    PhaseList() = default;
    PhaseList(const PhaseList&) = delete;
    PhaseList& operator=(const PhaseList&) = delete;

    /// Adds the behaviour at this registry index unless it is already there.
    void Insert(Behaviour* behaviour, size_t index);
    /// Removes the behaviour at this registry index, if listed.
    void Remove(size_t index);
    bool Contains(size_t index) const;
    size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }
    /// After the registry was compacted (order kept): every entry takes its behaviour's new index.
    template <typename IndexOf>
    void Renumber(IndexOf indexOf) {
        for (Entry& e : entries_) e.index = indexOf(e.behaviour);
    }

    /// Calls visit(behaviour) for the entries below registry index `end`, in order; visit may
    /// insert and remove entries (its own included), and walks may nest.
    template <typename Visit>
    void Walk(size_t end, Visit&& visit) {
        Cursor cursor;
        CursorScope scope(*this, cursor);
        for (;;) {
            size_t next = cursor.visited;
            if (next >= entries_.size() || entries_[next].index >= end) break;
            cursor.visited = next + 1;
            cursor.last = entries_[next].index;
            visit(entries_[next].behaviour);
        }
    }

private:
    /// A running walk: how many entries lie at or behind it, and the registry index last visited.
    struct Cursor {
        size_t visited = 0;
        size_t last = 0;
    };
    struct CursorScope {
        CursorScope(PhaseList& list, Cursor& cursor) : list_(list) { list_.cursors_.push_back(&cursor); }
        ~CursorScope() { list_.cursors_.pop_back(); }
        CursorScope(const CursorScope&) = delete;
        CursorScope& operator=(const CursorScope&) = delete;
        PhaseList& list_;
    };
    size_t LowerBound(size_t index) const;

    std::vector<Entry> entries_;
    std::vector<Cursor*> cursors_;
};

}  // namespace paw
