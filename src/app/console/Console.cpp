// The console's request loop and dispatcher.
#include "app/console/Console.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "app/App.h"
#include "app/Backends.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

// Turns request lines into calls of registered handlers and writes one answer line for each. The
// constructor fills the command table; Handle then has ConsoleRequest parse a line, finds the
// handler, checks that the game booted and passes on the handler's fields. Run feeds Handle from a
// stream, while RunWithWindow feeds it from a queue filled by a reader thread and draws the scene
// when no request waits. A handler that sets ctx.quit ends either loop once its answer is written.
Console::Console(App& app) : app_(app) {
    log_ = app_.log();
    if (!log_) {
        ownLog_ = std::make_unique<LogCapture>();
        log_ = ownLog_.get();
    }
    AddEngineCommands(commands_);
    AddUiCommands(commands_);
    // This handler and the one for help capture `this`, so the console must stay at the same
    // address while its table is in use.
    commands_.Add("log", "log lines written since the last log command", [this](ConsoleContext&, const json&) {
        return ordered_json{{"lines", log_->TakeNew()}};
    });
    commands_.Add("help", "the commands and what they take", [this](ConsoleContext&, const json&) {
        ordered_json list = ordered_json::object();
        for (auto& [name, help] : commands_.Help()) list[name] = help;
        return ordered_json{{"commands", list}};
    });
    // The order matters: the names in the table at this point become the ones answered without a
    // booted game. A command added below is refused when the boot stopped.
    for (auto& [name, help] : commands_.Help()) withoutGame_.push_back(name);
    AddGameCommands(commands_);
    AddStageCommands(commands_);
    AddAudioCommands(commands_);
    AddTutorialCommands(commands_);
    AddAdsCommands(commands_);
    AddPurchaseCommands(commands_);
    AddAnalyticsCommands(commands_);
    AddPublisherCommands(commands_);
    AddClipboardCommands(commands_);
}

std::string Console::Handle(const std::string& line) {
    return ConsoleRequest::Answer(line, [this](const std::string& name, const json& request) {
        const ConsoleCommands::Handler* handler = commands_.Find(name);
        // Tested before the boot check, so a mistyped name gets the same error whether or not the
        // game booted.
        if (!handler) throw ConsoleError("unknown command '" + name + "' (try {\"cmd\":\"help\"})");
        // Asking a game that never booted for its managers would make them and boot it after all.
        if (!app_.gameBooted() && std::find(withoutGame_.begin(), withoutGame_.end(), name) == withoutGame_.end())
            throw ConsoleError("the game stopped before it booted: " + app_.bootStop());
        ConsoleContext ctx{app_};
        ordered_json fields = (*handler)(ctx, request);
        // Reached only when the handler returns; one that throws leaves the console running.
        if (ctx.quit) quit_ = true;
        return fields;
    });
}

int Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        // getline strips only the newline, so input with CRLF line ends still carries a '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // Flushed per answer, so a program that waits for it before sending its next request is
        // not left hanging.
        out << Handle(line) << '\n' << std::flush;
    }
    return 0;
}

int Console::Run() {
    if (app_.options().consoleWindow) return RunWithWindow();
    return Run(std::cin, std::cout);
}

int Console::RunWithWindow() {
    std::string error;
    auto window = OpenWindow(app_.options().width, app_.options().height, error);
    if (!window) {
        std::cout << ordered_json{{"ok", false}, {"error", "cannot open the window: " + error}}.dump() << std::endl;
        return 1;
    }
    window->onPause = [this](bool p) { app_.SetPaused(p); };
    // stdin is read on its own thread so that the window stays responsive between requests; the
    // requests still run on this thread, one at a time, exactly as without a window.
    // The reader may outlive this function (it blocks on stdin), so what it shares is kept alive by it.
    struct Shared {
        std::mutex mutex;
        std::deque<std::string> lines;
        bool eof = false;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared] {
        std::string line;
        while (std::getline(std::cin, line)) {
            // Locked only after getline returns, so the window's thread never waits on a lock held
            // during a blocking read.
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(line);
        }
        std::lock_guard lock(shared->mutex);
        shared->eof = true;
    }).detach();
    app_.loop().SetRenderer(&window->renderer());
    while (!quit_ && window->PumpEvents()) {
        std::string line;
        bool have = false, done = false;
        {
            std::lock_guard lock(shared->mutex);
            if (!shared->lines.empty()) {
                line = std::move(shared->lines.front());
                shared->lines.pop_front();
                have = true;
            } else {
                // The end of input counts only once the queue is empty, so requests sent just
                // before it are still answered.
                done = shared->eof;
            }
        }
        if (done) break;
        if (have) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(" \t") != std::string::npos) std::cout << Handle(line) << '\n' << std::flush;
            // Skips drawing and sleeping, so a burst of queued requests runs back to back with
            // only the window's events handled in between.
            continue;
        }
        RenderSystem::Render(app_.scene(), window->renderer());
        window->renderer().Present();
        // Keeps the idle loop to at most about 33 passes a second; a request arriving during the
        // sleep waits up to about 30 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // The window and its renderer are destroyed when this function returns, so the loop has to let
    // go of the pointer first.
    app_.loop().SetRenderer(nullptr);
    return 0;
}

}  // namespace paw::app
