// DwhQueue: a bounded queue of wrappers, safe for concurrent use. When it is full the oldest
// wrapper makes room for the new one and is counted as dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "game/publisher/DataWrapper.h"

namespace paw::game {

class DwhQueue {
public:
    static constexpr size_t kCapacity = 100;

    /// Returns whether an older wrapper was dropped to make room.
    bool Push(DataWrapper wrapper);
    /// The first wrapper, unless the queue is empty or the first was already tried in this pass.
    std::optional<DataWrapper> TakeUntried();
    std::vector<DataWrapper> TakeAll();
    /// Clears the `Sent` marks: a new pass may try every wrapper again.
    void StartPass();
    size_t Size() const;
    std::vector<DataWrapper> Snapshot() const;

private:
    mutable std::mutex mutex_;
    std::deque<DataWrapper> items_;
};

}  // namespace paw::game
