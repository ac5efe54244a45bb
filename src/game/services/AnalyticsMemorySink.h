// AnalyticsMemorySink: keeps the latest events in memory, for tests and the console's
// `analytics` command. Beyond its capacity the oldest events make room.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "game/services/AnalyticsSink.h"

namespace paw::game {

struct RecordedAnalyticsEvent {
    int64_t unixTime = 0;
    AnalyticsEvent event;
};

class AnalyticsMemorySink final : public AnalyticsSink {
public:
    explicit AnalyticsMemorySink(size_t capacity = 4096) : capacity_(capacity) {}

    void Write(const AnalyticsEvent& event, int64_t unixTime) override;
    /// Every event kept, oldest first.
    std::vector<RecordedAnalyticsEvent> Events() const { return {events_.begin(), events_.end()}; }
    /// The events kept since the previous Take, oldest first; forgets them.
    std::vector<RecordedAnalyticsEvent> Take();

private:
    size_t capacity_;
    std::deque<RecordedAnalyticsEvent> events_;
};

}  // namespace paw::game
