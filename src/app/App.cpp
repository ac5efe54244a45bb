// The application: set-up shared by every mode, and the window, headless and screenshot runs.
#include "app/App.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/AppServices.h"
#include "app/Backends.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/StageStatsJson.h"
#include "app/balance/BalanceReport.h"
#include "app/console/Console.h"
#include "app/title/TitleScene.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "game/audio/GameAudioManager.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/meta/MerchandiseManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace paw::app {

App::App(const Options& options) : options_(options) {
    Random::Seed(options_.seed);
    if (options_.balanceFreshData) {
        // A balance run starts from a fresh game in a folder of its own.
        std::error_code ec;
        std::filesystem::remove_all(options_.dataDir, ec);
        std::filesystem::create_directories(options_.dataDir, ec);
    }
    if (!options_.dataDir.empty()) Platform::SetDataFolder(options_.dataDir);
    if (!options_.contentDir.empty()) Content::SetRoot(options_.contentDir);
    if (!options_.region.empty()) Platform::SetRegion(options_.region);
    Platform::SetPaused(false);
    Screen::width = options_.width;
    Screen::height = options_.height;

    bool windowed = options_.mode == RunMode::Window || (options_.mode == RunMode::Console && options_.consoleWindow);
    if (windowed && options_.mode == RunMode::Window) {
        Clock::Install(nullptr);  // the system clock
    } else {
        double start = options_.clockStart ? static_cast<double>(*options_.clockStart) : SystemClock().NowPrecise();
        simClock_ = std::make_shared<SimulatedClock>(std::floor(start));
        Clock::Install(simClock_);
    }
    Input::Reset();
    // Sound only where someone can hear it; every other mode plays silently with the same timing.
    if (windowed) {
        std::string note;
        AudioDevice::Install(SdlAudioDevice::Open(note));
        Log::Info(note);
    } else {
        AudioDevice::Install(nullptr);
    }
    RegisterEngineComponents();
    scene_ = std::make_unique<Scene>();
    scene_->MakeCurrent();
    loop_ = std::make_unique<FrameLoop>(*scene_);
    BuildCamera();
    BootGame();
}

void App::BuildCamera() {
    SceneObject* cameraObject = scene_->CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->background = Color::Hex(0x3B2A3F);
    cameraObject->AddComponent<game::CameraManager>();
    // The title is the loading screen: it rides on the camera and shows while a stage loads.
    SceneObject* title = BuildTitleScene(*scene_);
    title->SetParent(cameraObject);
    title_ = title;
}

void App::BootGame() {
    // A process may run several games in a row (tests): every manager starts from scratch.
    game::GameManager::ResetSingleton();
    game::LocalDataManager::ResetSingleton();
    game::GameTimerManager::ResetSingleton();
    game::ObjectPoolManager::ResetSingleton();
    game::GameAudioManager::ResetSingleton();
    game::MerchandiseManager::ResetSingleton();
    game::CosmeticManager::ResetSingleton();
    game::TimeHelper::Reset();
    game::RegisterGameComponents();
    game::StageManager::ResetSingleton();
    game::GameManager::SetDefaultServices(std::make_shared<AppServices>(title_, options_.stage));
    game::GameManager::Instance();
    // The shop's sounds play once the audio manager runs (the first stage starts in the next frame).
    game::GameAudioManager::Instance();
    game::GameTimerManager::Instance();
    if (options_.autoplay) autoplay_ = scene_->CreateObject("Autoplay")->AddComponent<Autoplay>();
}

App::~App() {
    Quit();
    loop_.reset();
    scene_.reset();
    offscreen_.reset();
    Input::Reset();
    Clock::Install(nullptr);
    AudioDevice::Install(nullptr);
}

void App::Quit() {
    if (quit_) return;
    quit_ = true;
    if (scene_) scene_->BroadcastAppQuit();
}

int App::Run() {
    switch (options_.mode) {
        case RunMode::Window: return RunWindow();
        case RunMode::Headless: return RunHeadless();
        case RunMode::Screenshot: return RunScreenshot();
        case RunMode::Console: return RunConsole();
        case RunMode::Balance: return RunBalance();
    }
    return 2;
}

uint64_t App::AdvanceFrames(uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) loop_->RunFrame(FrameLoop::kHeadlessFrame);
    frames_ += count;
    return count;
}

uint64_t App::AdvanceSeconds(double seconds) {
    if (seconds <= 0.0) return 0;
    return AdvanceFrames(static_cast<uint64_t>(std::llround(seconds * FrameLoop::kTargetFrameRate)));
}

void App::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Platform::SetPaused(paused);
    scene_->BroadcastAppPause(paused);
}

bool App::Screenshot(const std::string& path, std::string& error) {
    if (!offscreen_) {
        offscreen_ = MakeOffscreen(options_.width, options_.height, error);
        if (!offscreen_) return false;
    }
    RenderSystem::Render(*scene_, *offscreen_);
    return offscreen_->SavePng(path, error);
}

std::string App::Summary(double wallSeconds) const {
    nlohmann::ordered_json j;
    j["mode"] = options_.mode == RunMode::Headless ? "headless" : options_.mode == RunMode::Console ? "console"
                                                                : options_.mode == RunMode::Screenshot ? "screenshot"
                                                                                                        : "window";
    j["frames"] = frames_;
    j["fixedSteps"] = Time::fixedStepCount;
    j["gameSeconds"] = std::round(Time::time * 1000.0) / 1000.0;
    j["objects"] = scene_->ObjectCount();
    j["behaviours"] = scene_->BehaviourCount();
    j["routines"] = scene_->routines().Count();
    j["tweens"] = scene_->tweens().Count();
    j["seed"] = options_.seed;
    j["unix"] = Clock::UnixNow();
    j["wallSeconds"] = std::round(wallSeconds * 1000.0) / 1000.0;
    if (Autoplay* bot = autoplay_.Get()) {
        j["seconds"] = std::round(Time::time * 1000.0) / 1000.0;
        j["stages"] = StagesJson(bot->stages());
    }
    return j.dump();
}

int App::RunHeadless() {
    auto start = std::chrono::steady_clock::now();
    AdvanceSeconds(options_.seconds);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", Summary(wall).c_str());
    std::fflush(stdout);
    Quit();
    return 0;
}

int App::RunBalance() {
    Autoplay* bot = autoplay_.Get();
    if (!bot) return 1;
    auto start = std::chrono::steady_clock::now();
    std::vector<BalanceSample> samples;
    bot->onStageEvent = [](const StageStats& s) {
        if (s.completed)
            std::printf("stage %d complete after %.1f min: %d customers, %d purchases, %.0f gold from sales\n",
                        s.stageId, s.seconds / 60.0, s.customersServed, s.upgradesBought, s.goldFromSales);
        else
            std::printf("stage %d begins\n", s.stageId);
        std::fflush(stdout);
    };
    const double limit = options_.balanceMaxHours * 3600.0;
    constexpr double kSampleSeconds = 10.0;
    bool done = false;
    while (!done && Time::time < limit) {
        AdvanceSeconds(kSampleSeconds);
        const auto& stages = bot->stages();
        game::StageController* stage = game::StageManager::Current();
        game::GameManager* gm = game::GameManager::Instance();
        if (stage && gm && stage->StageId() > 0 && !stages.empty()) {
            BalanceSample sample;
            sample.seconds = Time::time;
            sample.stageSeconds = stages.back().seconds;
            sample.stageId = stage->StageId();
            sample.gold = gm->gameData().CurrentStage.Gold;
            sample.totalProductLevel = stage->TotalProductLevel();
            sample.completeLevel = stage->StageConfig().completeLevel;
            samples.push_back(sample);
        }
        for (const auto& s : stages)
            if (s.stageId >= options_.balanceLastStage && s.completed) done = true;
        if (bot->finished()) done = true;
    }
    if (!done) std::printf("stopped after %.1f game hours\n", Time::time / 3600.0);
    std::string error;
    bool written = BalanceReport::Write(options_.balanceOut, bot->stages(), samples, Time::time, error);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!written) {
        Log::Error("Balance report: " + error);
        Quit();
        return 1;
    }
    std::printf("report written to %s (%.1f s)\n", options_.balanceOut.c_str(), wall);
    Quit();
    return 0;
}

int App::RunScreenshot() {
    std::string error;
    offscreen_ = MakeOffscreen(options_.width, options_.height, error);
    if (!offscreen_) {
        Log::Error("Screenshot failed: " + error);
        return 1;
    }
    // The last frame is the one drawn; --at 0 still runs one so that the scene has started.
    uint64_t frames = std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(options_.screenshotAt * 70.0)));
    AdvanceFrames(frames - 1);
    bool saved = false;
    loop_->SetRenderer(offscreen_.get());
    loop_->AfterNextRender([&](Renderer& r) { saved = r.SavePng(options_.screenshotPath, error); });
    AdvanceFrames(1);
    loop_->SetRenderer(nullptr);
    Quit();
    if (!saved) {
        Log::Error("Screenshot failed: " + error);
        return 1;
    }
    Log::Info("Screenshot written: " + options_.screenshotPath);
    return 0;
}

int App::RunWindow() {
    std::string error;
    auto window = OpenWindow(options_.width, options_.height, error);
    if (!window) {
        Log::Error("Cannot open the window: " + error);
        return 1;
    }
    window->onPause = [this](bool p) { SetPaused(p); };
    loop_->SetRenderer(&window->renderer());
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 70.0));
    auto last = clock::now();
    auto next = last + frame;
    while (window->PumpEvents()) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        loop_->RunFrame(dt);
        ++frames_;
        std::this_thread::sleep_until(next);
        next += frame;
        if (clock::now() > next + frame * 4) next = clock::now() + frame;  // fell behind: don't race to catch up
    }
    loop_->SetRenderer(nullptr);
    Quit();
    return 0;
}

int App::RunConsole() {
    Console console(*this);
    return console.Run();
}

}  // namespace paw::app
