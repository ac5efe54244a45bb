// App: one running game: the scene, its frame loop, the clock and the renderer of the chosen mode.
// Tests make one, drive it and throw it away.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/autoplay/Autoplay.h"
#include "app/replay/Recording.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/FrameLoop.h"

namespace paw {
class LogCapture;
class Renderer;
class SimulatedClock;
}  // namespace paw

namespace paw::app {

class InputRecorder;
class Window;

class App {
public:
    explicit App(const Options& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs the mode of the options; returns the process exit code.
    int Run();

    Scene& scene() { return *scene_; }
    FrameLoop& loop() { return *loop_; }
    const Options& options() const { return options_; }
    /// The simulated clock of headless modes; null in the window.
    SimulatedClock* simulatedClock() const { return simClock_.get(); }

    /// Runs frames of the fixed headless length; returns how many ran.
    uint64_t AdvanceFrames(uint64_t count);
    uint64_t AdvanceSeconds(double seconds);

    /// After the current frame: the game ends as on quit, `saveText` replaces the save of the data
    /// folder (the replaced one kept as data.json.before-import-<unix>) and a new game boots from it.
    void RequestRestart(std::string saveText) { restartSave_ = std::move(saveText); }

    /// The app lifecycle: the game hears OnAppPause(true/false).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    /// Renders the current state offscreen (no frame runs) and writes a PNG.
    bool Screenshot(const std::string& path, std::string& error);

    /// One JSON line summing up the run so far.
    std::string Summary(double wallSeconds) const;
    /// The bot, or null without --autoplay.
    Autoplay* autoplay() const { return autoplay_.Get(); }

    /// Why the boot stopped at the loading screen (the clock is behind the save, content is
    /// missing or broken, the data folder cannot be written); empty while it goes on.
    const std::string& bootStop() const { return bootStop_; }
    /// Whether the game's managers were made (a stop before the boot makes none).
    bool gameBooted() const { return gameBooted_; }
    /// The data folder of this run: --data-dir, the player's own folder in the window, otherwise
    /// a fresh folder of the run's own that is removed with the app.
    const std::string& dataFolder() const { return dataFolder_; }
    /// The log lines written since the app was made (console mode only; null otherwise).
    LogCapture* log() const { return log_.get(); }

    /// After SIGINT or SIGTERM frames stop running, so that a run ends through its usual exit
    /// (and its scratch folder is removed); a second signal ends the process at once.
    static void InstallInterruptHandler();
    /// The signal that interrupted the run, or 0.
    static int Interrupted();

    /// The window's run a frame at a time, for a platform whose own clock calls the frames (a
    /// browser's animation frames): BeginWindowRun opens the window (false, logged, when it
    /// cannot), StepWindow runs one frame of `seconds` (false once the run is over: the window was
    /// closed or the run interrupted) and EndWindowRun ends the run and gives its exit code.
    bool BeginWindowRun();
    bool StepWindow(float seconds);
    int EndWindowRun();

    /// Reads the recording of --replay and sets the options up as the recorded run was; false
    /// with `error` when the file cannot be read or is not a recording.
    static bool PrepareReplay(Options& options, std::string& error);

private:
    int RunWindow();
    int RunHeadless();
    int RunScreenshot();
    int RunConsole();
    int RunBalance();
    int RunReplay();
    /// With --record: the save the run starts from is kept for the recording; with --replay the
    /// recorded one is written to the run's own folder. Before the boot.
    void PrepareSave();
    /// The header of a recording of this run, as it starts.
    RecordingHeader RecordingStart() const;
    void Quit();
    void BuildCamera();
    /// The deployment settings, the HTTP client and the country lookup of this run.
    void InstallNetwork();
    void BootGame();
    /// Does a requested restart (between frames).
    void RestartIfRequested();
    /// What keeps the game from booting at all, checked before it starts; empty when nothing.
    std::string CheckDataFolder() const;
    std::string CheckContent() const;
    void StopBoot(const std::string& message);
    /// The exit of a headless, screenshot, console or balance run whose boot stopped.
    int ExitStopped() const;

    /// Removes the run's own data folder when the app is gone (declared first: it outlives every
    /// other member, the game's last save included).
    struct ScratchFolder {
        std::string path;
        ScratchFolder() = default;
        ScratchFolder(const ScratchFolder&) = delete;
        ScratchFolder& operator=(const ScratchFolder&) = delete;
        ~ScratchFolder();
    };
    ScratchFolder scratch_;
    std::unique_ptr<LogCapture> log_;
    Options options_;
    std::string dataFolder_;
    std::string bootStop_;
    bool gameBooted_ = false;
    std::shared_ptr<SimulatedClock> simClock_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<Renderer> offscreen_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<InputRecorder> recorder_;
    uint64_t frames_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    std::optional<std::string> restartSave_;
    /// With --record: the save file the run started from, if there was one.
    std::optional<std::string> startSave_;
    /// The bot, with --autoplay.
    Ref<Autoplay> autoplay_;
    /// The title, shown as the loading screen.
    Ref<SceneObject> title_;
};

}  // namespace paw::app
