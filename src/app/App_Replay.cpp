// Recording and replaying: the set-up a recording carries, the save it starts from, and the
// replay mode, which plays a recording's frames headless with their input.
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/replay/RecordingFile.h"
#include "app/replay/StateHash.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "game/core/data/SaveFile.h"

namespace paw::app {

// Makes a window run repeatable. While recording, PrepareSave keeps the text of the save the game
// starts from, and RecordingStart puts it in the header with the seed, clock and other set-up, so
// it must come second. For a replay, PrepareReplay copies that header over the options,
// PrepareSave writes the recorded save into the data folder, and RunReplay feeds the inputs to the
// loop frame by frame. The state hash at the end is compared with the recorded one.
bool App::PrepareReplay(Options& options, std::string& error) {
    auto recording = RecordingFile::Load(options.replayFile, error);
    if (!recording) return false;
    const RecordingHeader& h = recording->header;
    options.seed = h.seed;
    options.clockStart = h.clock;
    options.width = h.width;
    options.height = h.height;
    options.stage = h.stage;
    options.developer = h.developer;
    options.autoplay = h.autoplay;
    options.region = h.region;
    // The game's days end at local midnight: the replay counts them in the recorded zone.
    if (!h.timeZone.empty()) {
        ::setenv("TZ", h.timeZone.c_str(), 1);
        ::tzset();
    }
    // h refers into the recording that is moved from here, so every read of the header has to come
    // before this line.
    options.replay = std::make_shared<const Recording>(std::move(*recording));
    return true;
}

// Has to run before the game loads its save. A replay puts the recorded save in place, while a
// recording reads the present one into startSave_. A replay whose header has no save writes
// nothing.
void App::PrepareSave() {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dataFolder_) / game::SaveFile::kFileName;
    if (options_.mode == RunMode::Replay && options_.replay && options_.replay->header.save) {
        // Binary mode, here and in the read below, keeps the bytes exactly as they were.
        std::ofstream(file, std::ios::binary) << *options_.replay->header.save;
    } else if (!options_.recordFile.empty()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return;  // a fresh game
        std::ostringstream text;
        text << in.rdbuf();
        startSave_ = text.str();
    }
}

namespace {
// The zone local times are counted in: TZ when it is set, else the zone /etc/localtime links to.
std::string LocalTimeZone() {
    // A TZ that is set but empty counts as not set.
    if (const char* tz = std::getenv("TZ"); tz && *tz) return tz;
    std::error_code ec;
    // With an error code the call does not throw when the path is missing or not a link. The
    // target is then empty, so is the result, and PrepareReplay leaves the zone alone.
    const std::string target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    const auto at = target.find("zoneinfo/");
    // In /usr/share/zoneinfo/Europe/Berlin the match is at 11, and skipping its 9 characters
    // leaves Europe/Berlin.
    return at == std::string::npos ? std::string() : target.substr(at + 9);
}
}  // namespace

// The counterpart of PrepareReplay and PrepareSave: a new value that shapes the run must be filled
// in here and applied there. The clock is read at the call, and the region is the one the platform
// reports, not the text of the option.
RecordingHeader App::RecordingStart() const {
    RecordingHeader h;
    h.gameVersion = Platform::AppVersion();
    h.seed = options_.seed;
    h.clock = Clock::UnixNow();
    h.width = options_.width;
    h.height = options_.height;
    h.stage = options_.stage;
    h.developer = options_.developer;
    h.autoplay = options_.autoplay;
    h.region = Platform::Region();
    h.timeZone = LocalTimeZone();
    h.save = startSave_;
    return h;
}

namespace {
// Puts one recorded input back. Pointer, wheel, text and key inputs are queued for the game to
// take up, while a pause is applied at once, so the inputs must be given in their recorded order.
void Replay(const RecordedInput& in, App& app) {
    switch (in.kind) {
        case RecordedInput::Kind::Pointer:
            Input::Queue({in.phase, in.screen, in.pointerId});
            break;
        case RecordedInput::Kind::Wheel:
            Input::QueueWheel(in.screen, in.amount);
            break;
        case RecordedInput::Kind::Text:
            Input::QueueText(in.text);
            break;
        case RecordedInput::Kind::Key:
            Input::QueueKey(in.key);
            break;
        case RecordedInput::Kind::Pause:
            app.SetPaused(in.paused);
            break;
    }
}
}  // namespace

// Plays the frames with their recorded lengths and without waiting, so the result does not depend
// on the speed of this machine. Returns 1 if the final state differs from the recorded one.
int App::RunReplay() {
    if (!bootStop_.empty()) return ExitStopped();
    const auto start = std::chrono::steady_clock::now();
    for (const RecordedFrame& frame : options_.replay->frames) {
        if (Interrupted()) return 128 + Interrupted();
        for (const RecordedInput& in : frame.inputs) Replay(in, *this);
        loop_->RunFrame(frame.seconds);
        ++frames_;
    }
    // Inputs that no frame followed: StepWindow can pump events and then end without a frame. They
    // are applied before the hash is taken.
    for (const RecordedInput& in : options_.replay->last) Replay(in, *this);
    if (!bootStop_.empty()) return ExitStopped();
    const std::string hash = StateHash::Current();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", Summary(wall).c_str());
    std::fflush(stdout);
    Quit();
    const std::string& recorded = options_.replay->hash;
    // A recording that carries no hash is played without a comparison.
    if (!recorded.empty() && recorded != hash) {
        std::fprintf(stderr, "pawmporium: the replay ended in state %s, the recorded run in %s\n", hash.c_str(),
                     recorded.c_str());
        return 1;
    }
    return 0;
}

}  // namespace paw::app
