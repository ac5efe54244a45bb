// The in-memory analytics sink.
#include "game/services/AnalyticsMemorySink.h"

namespace paw::game {

// Keeps at most capacity_ events: with a capacity of 2, a third write drops the first. The early
// return for 0 avoids popping an empty deque.
void AnalyticsMemorySink::Write(const AnalyticsEvent& event, int64_t unixTime) {
    if (capacity_ == 0) return;
    if (events_.size() >= capacity_) events_.pop_front();
    events_.push_back({unixTime, event});
}

std::vector<RecordedAnalyticsEvent> AnalyticsMemorySink::Take() {
    std::vector<RecordedAnalyticsEvent> out(events_.begin(), events_.end());
    events_.clear();
    return out;
}

}  // namespace paw::game
