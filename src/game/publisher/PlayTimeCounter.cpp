// Play time.
#include "game/publisher/PlayTimeCounter.h"

#include "game/publisher/VantorData.h"

namespace paw::game {

// Adds up the running stretches of a session and stores the total at each stop: Start at 100, Stop
// at 160, Continue at 200 and Stop at 230 store 60, then 90. TakePrevious must run before the new
// session's first Stop, which overwrites the key.
void PlayTimeCounter::Stop(VantorData& store, int64_t now) {
    if (startedAt_) {
        if (now > *startedAt_) earlier_ += now - *startedAt_;
        startedAt_.reset();
    }
    store.SetInt(kKey, earlier_);
}

std::optional<int64_t> PlayTimeCounter::TakePrevious(VantorData& store) {
    const int64_t seconds = store.GetInt(kKey, 0);
    if (!store.Has(kKey)) return std::nullopt;
    // Removed before the length check, so a session of 5 seconds or less is dropped for good and 6
    // is returned.
    store.Remove(kKey);
    if (seconds <= 5) return std::nullopt;
    return seconds;
}

}  // namespace paw::game
