// The bounded wrapper queues.
#include "game/publisher/DwhQueue.h"

namespace paw::game {

// Keeps wrappers in arrival order under one mutex, dropping the oldest when full. A pass starts
// with StartPass, then calls TakeUntried until it returns nothing; the caller marks failed
// wrappers `Sent` before pushing them back.
bool DwhQueue::Push(DataWrapper wrapper) {
    std::lock_guard lock(mutex_);
    bool dropped = false;
    if (items_.size() >= kCapacity) {
        items_.pop_front();
        dropped = true;
    }
    items_.push_back(std::move(wrapper));
    return dropped;
}

std::optional<DataWrapper> DwhQueue::TakeUntried() {
    std::lock_guard lock(mutex_);
    // Only the front is looked at: in the order A (`Sent`), B (new), B waits for the next pass.
    if (items_.empty() || items_.front().Sent) return std::nullopt;
    DataWrapper first = std::move(items_.front());
    items_.pop_front();
    return first;
}

std::vector<DataWrapper> DwhQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    std::vector<DataWrapper> all(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
    items_.clear();
    return all;
}

void DwhQueue::StartPass() {
    std::lock_guard lock(mutex_);
    for (DataWrapper& w : items_) w.Sent = false;
}

size_t DwhQueue::Size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

std::vector<DataWrapper> DwhQueue::Snapshot() const {
    std::lock_guard lock(mutex_);
    return {items_.begin(), items_.end()};
}

}  // namespace paw::game
