// PlayTimeCounter: the seconds played in one session, kept across pauses and stored at each stop
// under "USER_TOTAL_TIME"; the next start sends it as a session record.
#pragma once

#include <cstdint>
#include <optional>

namespace paw::game {

class VantorData;

class PlayTimeCounter {
public:
    static constexpr const char* kKey = "USER_TOTAL_TIME";

    void Start(int64_t now) {
        startedAt_ = now;
        earlier_ = 0;
    }
    /// Stores the session's seconds so far; the clock stops until Continue.
    void Stop(VantorData& store, int64_t now);
    void Continue(int64_t now) {
        if (!startedAt_) startedAt_ = now;
    }
    /// The stored seconds of the previous session, removed from the store; none unless above 5.
    static std::optional<int64_t> TakePrevious(VantorData& store);

private:
    std::optional<int64_t> startedAt_;
    int64_t earlier_ = 0;
};

}  // namespace paw::game
