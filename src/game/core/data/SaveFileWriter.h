// SaveFileWriter: the save's one worker thread. The main thread hands it a copy of the tree; the
// worker serialises it and makes the durable write, one write at a time, in the order given.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/data/GameData.h"
#include "game/core/data/SaveFile.h"

namespace paw::game {

class SaveFileWriter {
public:
    /// What the writes finished since the last TakeFinished did.
    struct Finished {
        bool any = false;
        /// The last one succeeded.
        bool ok = true;
        SaveFile::Trouble trouble = SaveFile::Trouble::None;
        /// The number of the last write that reached the file.
        int64_t saveCount = 0;
        /// The save file's log lines of those writes, for the main thread to log.
        std::vector<std::pair<LogLevel, std::string>> log;
    };

    /// Writes through `file` (loaded already; from now on used by the worker only).
    explicit SaveFileWriter(SaveFile& file);
    /// Finishes the write in hand and the one waiting, then ends the thread.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    /// Queues the tree to be written with the wall time `unixNow`; a queued tree whose write has
    /// not started yet is replaced (it is older).
    void Submit(GameData tree, int64_t unixNow);
    /// Waits until nothing is queued or being written; whether the last write succeeded (true
    /// when nothing was ever written).
    bool Wait();
    /// Whether a write is queued or in hand.
    bool Busy() const;
    /// The outcome of the writes finished since the last call.
    Finished TakeFinished();

private:
    void Run();

    SaveFile& file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::pair<GameData, int64_t>> queued_;
    bool writing_ = false;
    bool stopping_ = false;
    bool lastOk_ = true;
    Finished finished_;
    /// The lines of the write in hand; touched by the worker only, outside mutex_.
    std::vector<std::pair<LogLevel, std::string>> pendingLog_;
    std::thread thread_;
};

}  // namespace paw::game
