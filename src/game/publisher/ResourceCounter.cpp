// Summed resource movements.
#include "game/publisher/ResourceCounter.h"

namespace paw::game {

// Merges movements that share all five key parts into one running sum, so adding 5 and then -3
// under the same key leaves a single record of 2.
void ResourceCounter::Add(int level, const std::string& flowType, const std::string& itemType,
                          const std::string& itemId, const std::string& currency, int64_t amount) {
    std::lock_guard lock(mutex_);
    sums_[Key{level, flowType, itemType, itemId, currency}] += amount;
}

std::vector<ResourceCounter::Sum> ResourceCounter::TakeAll() {
    // One lock covers both the copy and the clear, so a concurrent Add lands in this batch or in
    // the next, never in both or neither.
    std::lock_guard lock(mutex_);
    std::vector<Sum> all;
    all.reserve(sums_.size());
    for (const auto& [key, amount] : sums_)
        all.push_back(
            Sum{std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key), amount});
    sums_.clear();
    return all;
}

size_t ResourceCounter::Size() const {
    std::lock_guard lock(mutex_);
    return sums_.size();
}

}  // namespace paw::game
