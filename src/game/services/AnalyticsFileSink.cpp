// The JSON-lines analytics sink.
#include "game/services/AnalyticsFileSink.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace paw::game {

namespace fs = std::filesystem;

// Appends each event as one line to a log file that is opened at the first write and then kept
// open. Write asks Open for the file and calls Rotate when the next line would pass the limit,
// judged by size_, the running length. Trouble in any of them goes to Fail, which logs only the
// first; later writes still try again.
AnalyticsFileSink::AnalyticsFileSink(std::string folder, uint64_t rotateBytes)
    : folder_(std::move(folder)), rotateBytes_(rotateBytes) {}

AnalyticsFileSink::~AnalyticsFileSink() {
    if (file_) std::fclose(file_);
}

std::string AnalyticsFileSink::path() const { return (fs::path(folder_) / kFileName).string(); }

std::string AnalyticsFileSink::oldPath() const { return (fs::path(folder_) / kOldFileName).string(); }

void AnalyticsFileSink::Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    Log::Error(fmt::format("Analytics events are not written to {}: {}", path(), what));
}

bool AnalyticsFileSink::Open() {
    if (file_) return true;
    file_ = std::fopen(path().c_str(), "ab");
    if (!file_) {
        Fail(std::strerror(errno));
        return false;
    }
    std::error_code ec;
    const uintmax_t existing = fs::file_size(path(), ec);
    // A log left by an earlier run is continued, so its length counts towards the limit.
    size_ = ec ? 0 : static_cast<uint64_t>(existing);
    return true;
}

void AnalyticsFileSink::Rotate() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    fs::rename(path(), oldPath(), ec);  // replaces the previous old file
    if (ec) Fail("the full file could not be set aside: " + ec.message());
    size_ = 0;
}

void AnalyticsFileSink::Write(const AnalyticsEvent& event, int64_t unixTime) {
    const nlohmann::ordered_json line = event.ToJson(unixTime);
    // A name that is not UTF-8 is written with replacement characters rather than dropped.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!Open()) return;
    // With a limit of 100, 90 bytes written and a 20-byte line, 110 > 100 rotates first. An empty
    // file takes even an overlong line, as rotating would gain nothing.
    if (size_ > 0 && size_ + text.size() > rotateBytes_) {
        Rotate();
        if (!Open()) return;
    }
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        Fail(std::strerror(errno));
        std::fclose(file_);
        // Cleared so that the next Write opens the file anew instead of using a closed handle.
        file_ = nullptr;
        return;
    }
    size_ += text.size();
}

}  // namespace paw::game
