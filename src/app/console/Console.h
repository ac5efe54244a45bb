// Console: the automation console. One JSON object per line in, one per line out:
// {"cmd":"advance","seconds":2} → {"ok":true,...} or {"ok":false,"error":"..."}.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleRequest.h"
#include "engine/core/Log.h"

namespace paw::app {

class App;

class Console {
public:
    explicit Console(App& app);

    static constexpr size_t kMaxNesting = ConsoleRequest::kMaxNesting;

    /// Answers one request line (without its newline). Never throws.
    std::string Handle(const std::string& line);
    static size_t NestingDepth(const std::string& line) { return ConsoleRequest::NestingDepth(line); }
    bool quitRequested() const { return quit_; }

    /// Reads requests until "quit" or the end of input; returns the exit code.
    int Run(std::istream& in, std::ostream& out);
    /// Run on stdin/stdout, with a window when the options ask for one.
    int Run();

    ConsoleCommands& commands() { return commands_; }

private:
    int RunWithWindow();

    App& app_;
    ConsoleCommands commands_;
    /// The commands that need no game (the engine's, the UI's, log and help): the only ones answered when
    /// the boot stopped before the game was made.
    std::vector<std::string> withoutGame_;
    /// The app's capture, which holds the boot's lines; one of its own when the app has none.
    std::unique_ptr<LogCapture> ownLog_;
    LogCapture* log_ = nullptr;
    bool quit_ = false;
};

}  // namespace paw::app
