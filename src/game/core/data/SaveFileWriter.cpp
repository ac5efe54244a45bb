// SaveFileWriter: one worker thread serialises and writes the save, in order.
#include "game/core/data/SaveFileWriter.h"

#include "game/core/data/SaveJson.h"

namespace paw::game {

SaveFileWriter::SaveFileWriter(SaveFile& file) : file_(file) {
    // The save file logs from the worker into the outcome; the main thread writes those lines
    // to the log (whose sinks belong to the main thread).
    file_.SetLogSink([this](LogLevel level, const std::string& line) {
        // Called on the worker while mutex_ is not held (see Run).
        pendingLog_.emplace_back(level, line);
    });
    thread_ = std::thread([this] { Run(); });
}

SaveFileWriter::~SaveFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (auto& [level, line] : finished_.log) Log::Write(level, line);
    file_.SetLogSink([](LogLevel level, const std::string& line) { Log::Write(level, line); });
}

void SaveFileWriter::Submit(GameData tree, int64_t unixNow) {
    {
        std::lock_guard lock(mutex_);
        queued_.emplace(std::move(tree), unixNow);
    }
    wake_.notify_all();
}

bool SaveFileWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !queued_ && !writing_; });
    return lastOk_;
}

bool SaveFileWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return queued_.has_value() || writing_;
}

SaveFileWriter::Finished SaveFileWriter::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, Finished{});
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return queued_ || stopping_; });
        if (!queued_) return;  // stopping, with nothing left to write
        auto [tree, unixNow] = std::move(*queued_);
        queued_.reset();
        writing_ = true;
        lock.unlock();

        bool ok = file_.Write(ToJson(tree), unixNow);
        SaveFile::Trouble trouble = file_.LastTrouble();
        int64_t count = file_.SaveCount();

        lock.lock();
        writing_ = false;
        lastOk_ = ok;
        finished_.any = true;
        finished_.ok = ok;
        finished_.trouble = trouble;
        finished_.saveCount = count;
        for (auto& entry : pendingLog_) finished_.log.push_back(std::move(entry));
        pendingLog_.clear();
        if (!queued_) idle_.notify_all();
    }
}

}  // namespace paw::game
