// Log calls held until the SDK has started.
#include "game/publisher/DwhLogCache.h"

#include "engine/core/Log.h"
#include "game/publisher/VantorMain.h"

namespace paw::game {

// Holds log calls in one process-wide list until Replay finds the SDK started. Hold only stores a
// call, so something has to call Replay later.
DwhLogCache& DwhLogCache::Instance() {
    static DwhLogCache cache;
    return cache;
}

void DwhLogCache::Hold(const std::string& operation, const nlohmann::ordered_json& arguments,
                       std::function<void()> call) {
    Log::Info("DwhLogCache => " + operation + " " + arguments.dump());
    std::lock_guard lock(mutex_);
    // The 101st held call pushes out the first.
    if (calls_.size() >= kCapacity) calls_.pop_front();
    calls_.push_back(std::move(call));
}

void DwhLogCache::Replay() {
    if (!VantorMain::InitComplete()) return;
    std::lock_guard one(replaying_);  // two replays at once would run calls out of order
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard lock(mutex_);
            if (calls_.empty()) return;
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        // Runs without mutex_, so a call may itself use Hold; what it adds goes to the end and
        // runs in this same replay.
        call();
    }
}

size_t DwhLogCache::Size() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

void DwhLogCache::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace paw::game
