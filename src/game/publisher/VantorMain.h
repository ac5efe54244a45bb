// VantorMain: the publisher SDK's start, stop and continue. Its parts start in ascending
// priority: the data store (0), the retention counter (10), the play-time counter (20), the
// remote configuration (60, on a thread of its own) and the log pipeline (100); then
// initialisation is complete (`InitComplete`), the due retention and play-time records are sent
// and the log cache replays. At a stop (the app paused or quitting) the play time, the summed
// resources and the waiting records are kept; at a continue the saved records come back.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/publisher/PlayTimeCounter.h"

namespace paw {
class HttpClient;
}

namespace paw::game {

class DWHLog;
class VantorData;

class VantorMain {
public:
    static constexpr const char* kTooEarlyWarning =
        "Vantor SDK initialization incomplete, please check the value of VantorMain.InitComplete before calling!!!";
    static constexpr int kDataPriority = 0;
    static constexpr int kRetentionPriority = 10;
    static constexpr int kPlayTimePriority = 20;
    static constexpr int kConfigPriority = 60;
    static constexpr int kLogPriority = 100;

    struct Options {
        /// The app's data folder; the store lives in its "data/Sdk".
        std::string dataFolder;
        std::string logHost;
        std::string configHost;
        std::string gameId;
        /// Null: the process-wide client.
        HttpClient* http = nullptr;
        /// Off in tests: no background schedule, and the remote configuration is asked on the
        /// calling thread; the test pumps the log itself.
        bool background = true;
        /// How the log waits between two wrappers; null: it sleeps.
        std::function<void(double)> pause;
    };

    explicit VantorMain(Options options);
    /// Stops the schedule and uninstalls the pipeline; nothing is saved (Quit saves).
    ~VantorMain();
    VantorMain(const VantorMain&) = delete;
    VantorMain& operator=(const VantorMain&) = delete;

    /// Starts every part in priority order; the names of the parts in the order they started.
    std::vector<std::string> Init();
    /// The app paused or quits: keeps what the parts keep.
    void Stop();
    /// The app is back.
    void Continue();
    /// Stop, then the schedule ends, the no-wait records get their last try and the store is
    /// written.
    void Quit();

    static bool InitComplete() { return initComplete_; }
    /// The running SDK; null before it starts and after it ends.
    static VantorMain* Current() { return current_; }
    /// The stored "Max_Level" of the running SDK (0 without one).
    static int MaxLevel();

    VantorData& Data() { return *store_; }
    DWHLog& Log() { return *log_; }

private:
    Options options_;
    std::shared_ptr<VantorData> store_;
    std::unique_ptr<DWHLog> log_;
    PlayTimeCounter playTime_;
    bool stopped_ = false;

    static std::atomic<bool> initComplete_;
    static std::atomic<VantorMain*> current_;
};

}  // namespace paw::game
