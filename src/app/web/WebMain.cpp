// The game in a browser page: boots the app on the page's canvas, runs a frame per animation
// frame, and answers what the page asks (input, the console, hiding and showing).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/Backends.h"
#include "app/console/Console.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebFileSystem.h"

// A number from the page's address (?stage=7&autoplay=1), or -1 when it has none.
// clang-format off
EM_JS(int, paw_address_number, (const char* name), {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    var number = value === null ? NaN : parseInt(value, 10);
    return number >= 0 && number < 1000 && String(number) === value ? number : -1;
});

// The region of the browser's language ("en-GB" → "GB"), or nothing where it names none.
EM_JS(void, paw_page_region, (char* out3), {
    var region = "";
    try {
        region = new Intl.Locale(navigator.language || "").maximize().region || "";
    } catch (e) {
    }
    if (region.length !== 2 || region.toUpperCase() !== region || region.toLowerCase() === region) region = "";
    stringToUTF8(region, out3, 3);
});
// clang-format on

namespace {

constexpr const char* kSiteDeployFile = "/site/deploy.json";

/// How long the game's own work took in the latest frames (milliseconds), for the page to report.
class FrameWork {
public:
    void Add(double ms) {
        times_[next_++ % times_.size()] = ms;
        count_ = std::min(count_ + 1, times_.size());
    }
    double Median() const {
        if (count_ == 0) return 0.0;
        std::array<double, 240> sorted = times_;
        std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count_));
        return sorted[count_ / 2];
    }

private:
    std::array<double, 240> times_{};
    size_t next_ = 0;
    size_t count_ = 0;
};

FrameWork g_work;
paw::app::App* g_app = nullptr;
paw::app::Console* g_console = nullptr;
double g_lastFrame = 0.0;
bool g_firstFrame = true;

void Frame() {
    const double now = emscripten_get_now();
    const float seconds = static_cast<float>((now - g_lastFrame) / 1000.0);
    g_lastFrame = now;
    const bool running = g_app->StepWindow(seconds);
    g_work.Add(emscripten_get_now() - now);
    if (!running) {
        g_app->EndWindowRun();
        emscripten_cancel_main_loop();
        return;
    }
    if (g_firstFrame) {
        g_firstFrame = false;
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
}

char* Copy(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void paw_pointer(int phase, float x, float y, int id) {
    paw::PointerPhase p = phase == 0   ? paw::PointerPhase::Down
                          : phase == 1 ? paw::PointerPhase::Move
                                       : paw::PointerPhase::Up;
    paw::Input::Queue({p, {x, y}, id});
}

EMSCRIPTEN_KEEPALIVE void paw_wheel(float x, float y, float amount) { paw::Input::QueueWheel({x, y}, amount); }

EMSCRIPTEN_KEEPALIVE double paw_frame_work_ms() { return g_work.Median(); }

EMSCRIPTEN_KEEPALIVE void paw_pause(int paused) {
    if (g_app) g_app->SetPaused(paused != 0);
}

EMSCRIPTEN_KEEPALIVE char* paw_console(const char* line) {
    if (!g_console) return Copy(R"({"ok":false,"error":"the game has not started"})");
    const std::string text = line ? line : "";
    // The page runs the frames: a request that would run some itself is refused.
    const nlohmann::json request = nlohmann::json::parse(text, nullptr, false);
    if (request.is_object() && request.contains("cmd") && request["cmd"].is_string()) {
        const std::string cmd = request["cmd"];
        if (cmd == "advance" || cmd == "drag" || cmd == "quit")
            return Copy(R"({"ok":false,"error":"the page runs the frames: )" + cmd + R"( is not answered here"})");
    }
    return Copy(g_console->Handle(text));
}

}  // extern "C"

int main() {
    static paw::WebFileSystem files;
    paw::FileSystem::Install(&files);
    paw::Platform::SetName("Web");
    paw::app::Options options;
    options.mode = paw::app::RunMode::Window;
    float size[2] = {540.0f, 960.0f};
    paw_canvas_size(size);
    options.width = static_cast<int>(size[0]);
    options.height = static_cast<int>(size[1]);
    options.dataDir = "/data";        // the page mounts it on IndexedDB
    options.contentDir = "/content";  // preloaded with the module
    // The site's deploy.json, which the page copies in before the game starts when it has one.
    if (std::error_code ec; std::filesystem::is_regular_file(kSiteDeployFile, ec)) options.deployFile = kSiteDeployFile;
    // The desktop's --stage and --autoplay, for trying a stage or watching the bot in a browser.
    if (int stage = paw_address_number("stage"); stage >= 1 && stage <= 7) options.stage = stage;
    options.autoplay = paw_address_number("autoplay") == 1;
    // The page has no locale in its environment: the browser's language names the region.
    char region[3] = {};
    paw_page_region(region);
    if (region[0]) options.region = region;
    // Made for the life of the page: the browser ends it, not a return from here.
    g_app = new paw::app::App(options);
    if (!g_app->BeginWindowRun()) return 1;
    g_console = new paw::app::Console(*g_app);
    g_lastFrame = emscripten_get_now();
    emscripten_set_main_loop(Frame, 0, 0);  // every animation frame; main returns, the page runs on
    return 0;
}
