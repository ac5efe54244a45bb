// DwhLogCache: log calls made before the SDK has started, held as deferred calls (at most 100,
// the oldest making room) and replayed in order once it has.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace paw::game {

class DwhLogCache {
public:
    static constexpr size_t kCapacity = 100;

    static DwhLogCache& Instance();

    /// Holds a call, writing "DwhLogCache => " with the operation and its arguments to the log.
    void Hold(const std::string& operation, const nlohmann::ordered_json& arguments, std::function<void()> call);
    /// Runs the held calls, oldest first, when the SDK has started; nothing otherwise.
    void Replay();
    size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
    std::mutex replaying_;
};

}  // namespace paw::game
