// The command line of the pawmporium binary.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace paw::app {

struct Recording;

enum class RunMode { Window, Headless, Screenshot, Console, Balance, Collector, Export, Import, Replay };

struct Options {
    RunMode mode = RunMode::Window;
    double seconds = 0.0;        // --headless --seconds N
    std::string screenshotPath;  // --screenshot FILE
    double screenshotAt = 0.0;   // --at SECONDS
    bool consoleWindow = false;  // --console --window
    int width = 540;             // --size WxH
    int height = 960;
    uint64_t seed = 1;
    std::optional<int64_t> clockStart;  // --clock UNIX (simulated clock start)
    std::string dataDir;                // --data-dir; empty: see App::dataFolder
    std::string contentDir;
    std::string region;
    std::string deployFile;          // --deploy FILE: the deployment settings instead of the content folder's
    std::optional<int> stage;        // --stage N: start on stage N with a fresh stage record
    bool autoplay = false;           // --autoplay: the bot plays
    bool developer = false;          // --developer: the developer panel is offered
    std::string balanceOut;          // balance --out DIR
    int balanceLastStage = 7;        // balance --last-stage N
    double balanceMaxHours = 12.0;   // balance --max-hours H (game time)
    int collectorPort = 0;           // collector --port N (0: any free port)
    std::string collectorOut;        // collector --out DIR
    std::string collectorConfig;     // collector --config FILE
    double collectorFailRate = 0.0;  // collector --fail-rate R
    int collectorDelayMs = 0;        // collector --delay-ms D
    std::string exportOut;           // export --out FILE (empty: standard output)
    std::string importFile;          // import FILE ("-": standard input)
    std::string recordFile;          // --record FILE: the window's input is written there
    std::string replayFile;          // --replay FILE: that recording is played headless
    bool printHash = false;          // --hash: the state hash is printed at the end
    /// With --replay: the recording, read before the app is made (its header sets the run up).
    std::shared_ptr<const Recording> replay;
};

/// Where the simulated clock of `balance` starts without --clock (2023-11-14 22:13:20 UTC).
constexpr int64_t kBalanceClock = 1700000000;

/// Parses argv. Returns the options, or none after printing help or an error (then `exitCode`
/// says how the process should end).
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode);

/// "540x960" → 540, 960. False for anything else (sizes must be 16..8192).
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace paw::app
