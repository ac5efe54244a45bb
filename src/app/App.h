// App: one running game: the scene, its frame loop, the clock and the renderer of the chosen mode.
// Tests make one, drive it and throw it away.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/FrameLoop.h"

namespace paw {
class Renderer;
class SimulatedClock;
}  // namespace paw

namespace paw::app {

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

    /// The app lifecycle: the game hears OnAppPause(true/false).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    /// Renders the current state offscreen (no frame runs) and writes a PNG.
    bool Screenshot(const std::string& path, std::string& error);

    /// One JSON line summing up the run so far.
    std::string Summary(double wallSeconds) const;
    /// The bot, or null without --autoplay.
    Autoplay* autoplay() const { return autoplay_.Get(); }

private:
    int RunWindow();
    int RunHeadless();
    int RunScreenshot();
    int RunConsole();
    int RunBalance();
    void Quit();
    void BuildCamera();
    void BootGame();

    Options options_;
    std::shared_ptr<SimulatedClock> simClock_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<Renderer> offscreen_;
    uint64_t frames_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    /// The bot, with --autoplay.
    Ref<Autoplay> autoplay_;
    /// The title, shown as the loading screen.
    Ref<SceneObject> title_;
};

}  // namespace paw::app
