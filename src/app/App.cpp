// The application: set-up shared by every mode — data folders, content and boot checks, the
// camera, the boot, frames and screenshots (the run modes are in App_Modes.cpp).
#include "app/App.h"

#include <fmt/format.h>
#include <signal.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/AppServices.h"
#include "app/Backends.h"
#include "app/autoplay/Autoplay.h"
#include "app/console/Console.h"
#include "app/replay/InputRecorder.h"
#include "app/title/TitleScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/CountryLookup.h"
#include "game/core/DeploySettings.h"
#include "game/core/DeveloperMode.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/ManagerTemplates.h"
#include "game/core/data/SaveImport.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/services/HttpCountryLookup.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CameraManager.h"
#include "game/ui/UIManager.h"

namespace paw::app {

namespace {
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int signal) { interrupted = signal; }

// A folder of the run's own under the system's temporary folder; empty (with `error`) when none
// can be made.
std::string MakeScratchFolder(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pawmporium-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = std::strerror(errno);
        return {};
    }
    return pattern;
}
}  // namespace

void App::InstallInterruptHandler() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a console waiting on its input wakes up and ends. One-shot: a second signal
    // ends the process the usual way.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int App::Interrupted() { return interrupted; }

App::ScratchFolder::~ScratchFolder() {
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

App::App(const Options& options) : options_(options) {
    if (options_.mode == RunMode::Console) log_ = std::make_unique<LogCapture>();  // the boot's lines included
    Random::Seed(options_.seed);
    // Only the window plays the player's own save; every other mode keeps to a folder of its own
    // unless it is given one.
    std::string scratchError;
    if (!options_.dataDir.empty()) {
        dataFolder_ = options_.dataDir;
    } else if (options_.mode != RunMode::Window) {
        dataFolder_ = scratch_.path = MakeScratchFolder(scratchError);
    }
    if (!dataFolder_.empty()) Platform::SetDataFolder(dataFolder_);
    if (dataFolder_.empty() && scratchError.empty()) dataFolder_ = Platform::DataFolder();
    if (!options_.contentDir.empty()) Content::SetRoot(options_.contentDir);
    if (!options_.region.empty()) Platform::SetRegion(options_.region);
    Platform::SetPaused(false);
    Screen::width = options_.width;
    Screen::height = options_.height;
    game::DeveloperMode::enabled = options_.developer;

    bool windowed = options_.mode == RunMode::Window || (options_.mode == RunMode::Console && options_.consoleWindow);
    // A recorded run keeps a clock of its own too, advanced by the frames, so that its replay
    // reads the same times.
    if (windowed && options_.mode == RunMode::Window && options_.recordFile.empty()) {
        Clock::Install(nullptr);  // the system clock
    } else {
        double start = options_.clockStart ? static_cast<double>(*options_.clockStart) : SystemClock().NowPrecise();
        simClock_ = std::make_shared<SimulatedClock>(std::floor(start));
        Clock::Install(simClock_);
    }
    Input::Reset();
    InstallNetwork();
    // Sound only where someone can hear it; every other mode plays silently with the same timing.
    if (windowed) {
        std::string note;
        AudioDevice::Install(OpenAudio(note));
        Log::Info(note);
    } else {
        AudioDevice::Install(nullptr);
    }
    RegisterEngineComponents();
    scene_ = std::make_unique<Scene>();
    scene_->MakeCurrent();
    loop_ = std::make_unique<FrameLoop>(*scene_);
    BuildCamera();
    std::string problem = scratchError.empty() ? "" : "No data folder could be made for this run: " + scratchError;
    if (problem.empty()) problem = CheckContent();
    if (problem.empty()) {
        // A folder the save cannot be written to does not stop the game: it plays on with a notice
        // on screen (the game's first save finds out why), and a save already there is left alone.
        if (std::string unwritable = CheckDataFolder(); !unwritable.empty())
            Log::Warning(unwritable + " The game plays on; its progress is saved once the folder can be written.");
        PrepareSave();  // a recording reads the save it starts from even in a folder it cannot write
        BootGame();
    } else {
        Log::Error(problem);
        StopBoot(problem);
    }
}

void App::InstallNetwork() {
    game::DeploySettings::Install(options_.deployFile.empty() ? game::DeploySettings::Load()
                                                              : game::DeploySettings::LoadFile(options_.deployFile));
    HttpClient::Install(MakeHttpClient());
    // Answers are handled between frames on the main thread, like every other service callback.
    HttpClient::SetDelivery([](std::function<void()> handle) { game::AsyncDispatcher::Dispatcher(std::move(handle)); });
    // Without an address the device's region decides, as the offline lookup answers nothing.
    const std::string geolocation = game::DeploySettings::Current().geolocationUrl;
    game::CountryLookup::Install(geolocation.empty() ? nullptr
                                                     : std::make_shared<game::HttpCountryLookup>(geolocation));
}

std::string App::CheckDataFolder() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dataFolder_, ec);
    if (!ec && !fs::is_directory(dataFolder_, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) {
        // Writing is what the save needs; a file made and removed again is the one sure test.
        fs::path probe = fs::path(dataFolder_) / ".write-test";
        if (std::FILE* file = std::fopen(probe.c_str(), "w")) {
            std::fclose(file);
            fs::remove(probe, ec);
        } else {
            ec = std::error_code(errno, std::generic_category());
        }
    }
    if (!ec) return {};
    return fmt::format("The data folder {} cannot be written: {}.", dataFolder_, ec.message());
}

std::string App::CheckContent() const {
    namespace fs = std::filesystem;
    const std::string& root = Content::Root();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return fmt::format("The content folder {} does not exist.", root);
    // The managers' templates and the prefabs they name: without them the game cannot even begin
    // to load its tables, or runs with no pools, stages or sound.
    game::RegisterGameComponents();
    std::string fault = game::ManagerTemplates::CheckBoot();
    if (fault.empty()) return {};
    return fmt::format("The content folder {} is incomplete: {}.", root, fault);
}

void App::StopBoot(const std::string& message) {
    if (bootStop_.empty()) bootStop_ = message;  // the first stop is the cause
    if (SceneObject* title = title_.Get()) {
        title->SetActive(true);
        ShowTitleMessage(*title, message);
    }
}

int App::ExitStopped() const {
    std::fprintf(stderr, "pawmporium: the game stopped at the loading screen: %s\n", bootStop_.c_str());
    return 1;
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
    camera->cover = title;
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
    game::UIManager::ResetSingleton();
    game::TutorialManager::ResetSingleton();
    game::TimeHelper::Reset();
    game::RegisterGameComponents();
    game::StageManager::ResetSingleton();
    game::GameManager::SetDefaultServices(std::make_shared<AppServices>(
        title_, options_.stage, [this](const std::string& message) { StopBoot(message); },
        [this](const std::string& saveText) { RequestRestart(saveText); }));
    gameBooted_ = true;
    // The interface is there before the boot, so it hears the first stage being made.
    scene_->CreateObject("UIManager")->AddComponent<game::UIManager>();
    game::GameManager::Instance();
    // The tutorial resumes the saved step before the first stage starts.
    scene_->CreateObject("TutorialManager")->AddComponent<game::TutorialManager>();
    // The shop's sounds play once the audio manager runs (the first stage starts in the next frame).
    game::GameAudioManager::Instance();
    game::GameTimerManager::Instance();
    if (options_.autoplay) autoplay_ = scene_->CreateObject("Autoplay")->AddComponent<Autoplay>();
}

void App::RestartIfRequested() {
    if (!restartSave_) return;
    const std::string saveText = std::move(*restartSave_);
    restartSave_.reset();
    // The game ends as on quit, so that all it holds is on disk and becomes the import's backup.
    scene_->BroadcastAppQuit();
    Renderer* renderer = loop_->renderer();
    autoplay_ = Ref<Autoplay>();
    title_ = Ref<SceneObject>();
    loop_.reset();
    scene_.reset();
    game::SaveImport::Imported imported = game::SaveImport::Import(dataFolder_, saveText, Clock::UnixNow());
    if (!imported.ok()) Log::Error("The save was not replaced: " + imported.error);
    Input::Reset();
    scene_ = std::make_unique<Scene>();
    scene_->MakeCurrent();
    loop_ = std::make_unique<FrameLoop>(*scene_);
    loop_->SetRenderer(renderer);
    options_.stage.reset();  // the new game goes on from the save as it is, not from a --stage of its own
    BuildCamera();
    BootGame();
    // The player pressed Replace: a save that could not be put in place is said on screen, not
    // only in the log.
    if (game::GameManager* gm = game::GameManager::Existing(); gm && !imported.ok())
        gm->KeepSaveNotice("The pasted save could not be written; your progress is as it was.");
}

App::~App() {
    Quit();
    loop_.reset();
    scene_.reset();
    offscreen_.reset();
    Input::Reset();
    Clock::Install(nullptr);
    AudioDevice::Install(nullptr);
    // The next app of the process (tests) starts from the defaults again.
    game::CountryLookup::Install(nullptr);
    HttpClient::SetDelivery(nullptr);
    HttpClient::Install(nullptr);
    game::DeploySettings::Install(std::nullopt);
}

void App::Quit() {
    if (quit_) return;
    quit_ = true;
    if (scene_) scene_->BroadcastAppQuit();
    // The requests the game sent, on its way out too, finish before the app goes.
    HttpClient::StopWorkers();
}

int App::Run() {
    switch (options_.mode) {
        case RunMode::Window:
            return RunWindow();
        case RunMode::Headless:
            return RunHeadless();
        case RunMode::Screenshot:
            return RunScreenshot();
        case RunMode::Console:
            return RunConsole();
        case RunMode::Balance:
            return RunBalance();
        case RunMode::Replay:
            return RunReplay();
        case RunMode::Collector:
        case RunMode::Export:
        case RunMode::Import:
            break;  // no game: main runs these on their own
    }
    return 2;
}

uint64_t App::AdvanceFrames(uint64_t count) {
    uint64_t ran = 0;
    for (; ran < count && !interrupted; ++ran) {
        loop_->RunFrame(FrameLoop::kHeadlessFrame);
        RestartIfRequested();
    }
    frames_ += ran;
    return ran;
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

}  // namespace paw::app
