// The application's run modes: headless, balance, screenshot, window and console, and the
// headless summary.
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/App.h"
#include "app/Backends.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/StageStatsJson.h"
#include "app/balance/BalanceReport.h"
#include "app/console/Console.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/StateHash.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::app {

// Runs the game in its different modes and turns the outcome into a process exit code. The Run
// functions drive one shared loop by game seconds, by a count of frames, by real time in a window,
// or through a console. A text in bootStop_ means the start was stopped and makes the run fail,
// and an interrupt mostly ends as 128 plus its number. A window run has three parts that share
// window_, recorder_ and loop_: BeginWindowRun, StepWindow for each frame, then EndWindowRun.
// Summary builds the JSON line from live scene and time counters, so callers take it before
// Quit().
std::string App::Summary(double wallSeconds) const {
    // The ordered variant keeps the keys in the order they are set here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json j;
    j["mode"] = options_.mode == RunMode::Headless     ? "headless"
                : options_.mode == RunMode::Console    ? "console"
                : options_.mode == RunMode::Screenshot ? "screenshot"
                : options_.mode == RunMode::Replay     ? "replay"
                                                       : "window";
    j["frames"] = frames_;
    j["fixedSteps"] = Time::fixedStepCount;
    // Rounded to milliseconds: 12.34567 becomes 12345.67, then 12346, then 12.346.
    j["gameSeconds"] = std::round(Time::time * 1000.0) / 1000.0;
    j["objects"] = scene_->ObjectCount();
    j["behaviours"] = scene_->BehaviourCount();
    j["routines"] = scene_->routines().Count();
    j["tweens"] = scene_->tweens().Count();
    j["seed"] = options_.seed;
    j["unix"] = Clock::UnixNow();
    j["wallSeconds"] = std::round(wallSeconds * 1000.0) / 1000.0;
    // Without a bot the pointer is null, and both "seconds" and "stages" are left out of the line.
    if (Autoplay* bot = autoplay_.Get()) {
        j["seconds"] = std::round(Time::time * 1000.0) / 1000.0;
        j["stages"] = StagesJson(bot->stages());
    }
    if (options_.printHash) j["hash"] = StateHash::Current();
    return j.dump();
}

// Advances the game by the requested game seconds with no window and no pacing, then prints the
// summary as one line on stdout. A stopped or interrupted run returns before the summary, so a
// line on stdout means that the run reached its end.
int App::RunHeadless() {
    if (!bootStop_.empty()) return ExitStopped();
    auto start = std::chrono::steady_clock::now();
    AdvanceSeconds(options_.seconds);
    // An interrupt numbered 2, for example, gives exit code 130.
    if (Interrupted()) return 128 + Interrupted();
    if (!bootStop_.empty()) return ExitStopped();  // the boot went on in frames (a stage that did not load)
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", Summary(wall).c_str());
    // When stdout is a pipe the line would otherwise wait in the buffer while Quit() runs.
    std::fflush(stdout);
    Quit();
    return 0;
}

// Lets the bot play in slices of ten game seconds and tries to take a sample after each. The loop
// ends when the wanted stage is complete, the bot has finished, the time limit is reached or an
// interrupt arrives, and in each case the report is written from what was gathered. Returns 1 when
// there is no bot or the report cannot be written.
int App::RunBalance() {
    if (!bootStop_.empty()) return ExitStopped();
    Autoplay* bot = autoplay_.Get();
    if (!bot) return 1;
    auto start = std::chrono::steady_clock::now();
    std::vector<BalanceSample> samples;
    // The callback captures nothing, so it stays valid on the bot after this function's locals are
    // gone.
    bot->onStageEvent = [](const StageStats& s) {
        if (s.completed)
            std::printf("stage %d complete after %.1f min: %d customers, %d purchases, %.0f gold from sales\n",
                        s.stageId, s.seconds / 60.0, s.customersServed, s.upgradesBought, s.goldFromSales);
        else
            std::printf("stage %d begins\n", s.stageId);
        std::fflush(stdout);
    };
    // Hours to game seconds: the default of 12 hours gives 43200.
    const double limit = options_.balanceMaxHours * 3600.0;
    constexpr double kSampleSeconds = 10.0;
    bool done = false;
    // The limit is tested between slices, so a run can pass it by part of a slice: a limit of 0.01
    // hours is 36 s, and the loop stops at about 40 s.
    while (!done && Time::time < limit && !Interrupted()) {
        AdvanceSeconds(kSampleSeconds);
        const auto& stages = bot->stages();
        game::StageController* stage = game::StageManager::Current();
        game::GameManager* gm = game::GameManager::Instance();
        // There may be no stage or manager at this moment, and then the slice gives no sample. The
        // test for empty stages also guards back() below, which is undefined on an empty vector.
        if (stage && gm && stage->StageId() > 0 && !stages.empty()) {
            BalanceSample sample;
            sample.seconds = Time::time;
            // The last record in the list is taken as that of the stage being played.
            sample.stageSeconds = stages.back().seconds;
            sample.stageId = stage->StageId();
            sample.gold = gm->gameData().CurrentStage.Gold;
            sample.totalProductLevel = stage->TotalProductLevel();
            sample.completeLevel = stage->StageConfig().completeLevel;
            samples.push_back(sample);
        }
        // Any completed stage at or beyond the wanted one ends the run: with --last-stage 3, a
        // completed stage 3 or 4 does.
        for (const auto& s : stages)
            if (s.stageId >= options_.balanceLastStage && s.completed) done = true;
        if (bot->finished()) done = true;
    }
    // Reached by the time limit and by an interrupt alike; the report below is still written.
    if (!done) std::printf("stopped after %.1f game hours\n", Time::time / 3600.0);
    std::string error;
    // Reads the bot's stage records, so it comes before Quit().
    bool written = BalanceReport::Write(options_.balanceOut, bot->stages(), samples, Time::time, error);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!written) {
        Log::Error("Balance report: " + error);
        Quit();
        return 1;
    }
    std::printf("report written to %s (%.1f s)\n", options_.balanceOut.c_str(), wall);
    Quit();
    // Tested after the report is written, so that an interrupted run keeps its results and the
    // exit code still tells of the interrupt.
    if (Interrupted()) return 128 + Interrupted();
    if (!bootStop_.empty()) return ExitStopped();  // a stage that did not load stops the run too
    return 0;
}

// Runs the game up to the wanted moment, then attaches the offscreen renderer for one last frame
// and saves that frame as a PNG. The exit code is 0 only if the picture was saved, no interrupt
// came and the start was not stopped.
int App::RunScreenshot() {
    std::string error;
    offscreen_ = MakeOffscreen(options_.width, options_.height, error);
    if (!offscreen_) {
        Log::Error("Screenshot failed: " + error);
        return 1;
    }
    // The last frame is the one drawn; --at 0 still runs one so that the scene has started.
    uint64_t frames = std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(options_.screenshotAt * 70.0)));
    // With --at 2 there are 2 * 70 = 140 frames: 139 run here and the last one is drawn below.
    // With --at 0 the count is 1 and none run here.
    AdvanceFrames(frames - 1);
    bool saved = false;
    loop_->SetRenderer(offscreen_.get());
    // The callback refers to locals of this function, so its frame has to run before the function
    // returns. If nothing is rendered, saved stays false and the run counts as failed.
    loop_->AfterNextRender([&](Renderer& r) { saved = r.SavePng(options_.screenshotPath, error); });
    AdvanceFrames(1);
    // The loop gets a plain pointer to the renderer, so it is detached before the run is wound up.
    loop_->SetRenderer(nullptr);
    Quit();
    if (Interrupted()) return 128 + Interrupted();
    if (!saved) {
        Log::Error("Screenshot failed: " + error);
        return 1;
    }
    Log::Info("Screenshot written: " + options_.screenshotPath);
    // The picture shows the loading screen's message; the run still failed.
    if (!bootStop_.empty()) return ExitStopped();
    return 0;
}

// Opens the window, then the recording if one is asked for, and connects both to the loop. On
// failure it logs the reason and returns false with no window left open, so the caller must not go
// on to StepWindow or EndWindowRun.
bool App::BeginWindowRun() {
    std::string error;
    window_ = OpenWindow(options_.width, options_.height, error);
    if (!window_) {
        Log::Error("Cannot open the window: " + error);
        return false;
    }
    if (!options_.recordFile.empty() &&
        !(recorder_ = InputRecorder::Create(options_.recordFile, RecordingStart(), error))) {
        Log::Error("Cannot record: " + error);
        window_.reset();
        return false;
    }
    // The recorder pointer is null when nothing is recorded. The recorder hears of a pause before
    // the game does, which places the pause among the inputs of the frame to come.
    window_->onPause = [this, rec = recorder_.get()](bool p) {
        if (rec) rec->OnPause(p);
        SetPaused(p);
    };
    // This renderer belongs to window_, so EndWindowRun has to detach it before the window is
    // destroyed.
    loop_->SetRenderer(&window_->renderer());
    return true;
}

// Runs one frame of the given length. Returns false, without running a frame, on an interrupt or
// once the user has asked to quit.
bool App::StepWindow(float seconds) {
    // An interrupt ends a recorded run through its quit, so that the recording is complete.
    if (Interrupted() || !window_->PumpEvents()) return false;
    // Written after the events are pumped and before the frame runs. RunReplay works in the same
    // order: it queues a frame's inputs, then runs that frame with the same length.
    if (recorder_) recorder_->Frame(seconds);
    loop_->RunFrame(seconds);
    ++frames_;
    // A restart is carried out here, between two frames, and not from within the loop's own frame.
    RestartIfRequested();
    return true;
}

// Ends a run begun by BeginWindowRun: it detaches the renderer, closes the recording with the
// final state hash, quits the game and only then destroys the recorder and the window.
int App::EndWindowRun() {
    loop_->SetRenderer(nullptr);
    if (recorder_ || options_.printHash) {
        // Taken before Quit(), as in RunReplay, so that both hashes describe the game at the same
        // point.
        const std::string hash = StateHash::Current();
        if (recorder_ && !recorder_->Finish(hash))
            Log::Error("The recording " + options_.recordFile + " is incomplete");
        if (options_.printHash) std::printf("{\"hash\":\"%s\"}\n", hash.c_str());
        std::fflush(stdout);
    }
    Quit();
    recorder_.reset();
    window_.reset();
    return bootStop_.empty() ? 0 : 1;
}

// Paces the window run at 70 frames a second, about 14.3 ms each. Each frame is given the real
// time since the one before, not the nominal length.
int App::RunWindow() {
    if (!BeginWindowRun()) return 1;
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 70.0));
    auto last = clock::now();
    auto next = last + frame;
    for (;;) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!StepWindow(dt)) break;
        // Sleeping until a fixed moment, not for a fixed time, keeps the work done in a frame from
        // adding to its length.
        std::this_thread::sleep_until(next);
        next += frame;
        // Say a frame starts at 0 and takes 100 ms: next has moved to 28.6, four frames more make
        // 85.7, and 100 is past that, so next becomes 114.3. After a 50 ms frame next stays at
        // 28.6, and the following frames run without sleep until they are back on time.
        if (clock::now() > next + frame * 4) next = clock::now() + frame;  // fell behind: don't race to catch up
    }
    return EndWindowRun();
}

// An interrupt outranks the console's own code. A stopped start is reported only when the console
// itself returned 0, so that its own failure code is not hidden.
int App::RunConsole() {
    Console console(*this);
    int code = console.Run();
    if (Interrupted()) return 128 + Interrupted();
    if (code == 0 && !bootStop_.empty()) return ExitStopped();
    return code;
}

}  // namespace paw::app
