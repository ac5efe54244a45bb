// AnalyticsFileSink: writes analytics events as JSON lines, one object per event:
// {"t": unix seconds, "event": name, "params": {...}}. When the file passes its size limit it
// becomes the one old file (`analytics.1.jsonl`, replacing the previous one) and a new file
// begins, so the log never holds more than about twice the limit. A write that fails is logged
// once; the game goes on without the lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "game/services/AnalyticsSink.h"

namespace paw::game {

class AnalyticsFileSink final : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldFileName = "analytics.1.jsonl";
    static constexpr uint64_t kDefaultRotateBytes = 2ull * 1024 * 1024;

    explicit AnalyticsFileSink(std::string folder, uint64_t rotateBytes = kDefaultRotateBytes);
    ~AnalyticsFileSink() override;
    AnalyticsFileSink(const AnalyticsFileSink&) = delete;
    AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

    void Write(const AnalyticsEvent& event, int64_t unixTime) override;

    std::string path() const;
    std::string oldPath() const;
    /// Whether a write has failed (it was logged).
    bool failed() const { return failed_; }

private:
    bool Open();
    void Rotate();
    void Fail(const std::string& what);

    std::string folder_;
    uint64_t rotateBytes_;
    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
    bool failed_ = false;
};

}  // namespace paw::game
