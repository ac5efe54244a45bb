// ResourceCounter: resource movements added up per level, flow, item type, item id and
// currency until they are sent as one record each. Safe for concurrent use.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace paw::game {

class ResourceCounter {
public:
    struct Sum {
        int Level = 0;
        std::string FlowType, ItemType, ItemId, Currency;
        int64_t Amount = 0;
    };

    void Add(int level, const std::string& flowType, const std::string& itemType, const std::string& itemId,
             const std::string& currency, int64_t amount);
    /// Every combination with its sum, in key order; the counter is then empty.
    std::vector<Sum> TakeAll();
    size_t Size() const;

private:
    using Key = std::tuple<int, std::string, std::string, std::string, std::string>;
    mutable std::mutex mutex_;
    std::map<Key, int64_t> sums_;
};

}  // namespace paw::game
