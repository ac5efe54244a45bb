// The app's window, offscreen renderer, sound and HTTP client on the desktop: SDL and libcurl.
#include "app/Backends.h"

#include "engine/net/CurlHttpClient.h"
#include "engine/platform/Clipboard.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlWindow.h"

namespace paw::app {

// Binds the app's platform surface to SDL and libcurl: each function builds a desktop class and
// returns it as the engine's or the app's own interface, so that callers see no SDL type.
// SdlAppWindow adds to the SDL window the pause callback and a clipboard that lasts as long as the
// window.
std::shared_ptr<AudioDevice> OpenAudio(std::string& note) { return SdlAudioDevice::Open(note); }

std::shared_ptr<HttpClient> MakeHttpClient() { return std::make_shared<CurlHttpClient>(); }

std::unique_ptr<Renderer> MakeOffscreen(int width, int height, std::string& error) {
    return MakeOffscreenRenderer(width, height, error);
}

namespace {
class SdlAppWindow final : public Window {
public:
    explicit SdlAppWindow(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {
        // The handler holds this, which is why the class cannot be copied. It looks at onPause on
        // each call, because the owner sets that only after construction.
        window_->SetPauseHandler([this](bool paused) {
            if (onPause) onPause(paused);
        });
        // The desktop's clipboard needs SDL's video, which runs while the window is open.
        Clipboard::Install(std::make_shared<SdlClipboard>());
    }
    // The body runs before window_ is destroyed, so the clipboard is taken out while the SDL
    // window still exists.
    ~SdlAppWindow() override { Clipboard::Install(nullptr); }
    SdlAppWindow(const SdlAppWindow&) = delete;
    SdlAppWindow& operator=(const SdlAppWindow&) = delete;
    Renderer& renderer() override { return window_->renderer(); }
    bool PumpEvents() override { return window_->PumpEvents(); }

private:
    std::unique_ptr<SdlWindow> window_;
};
}  // namespace

std::unique_ptr<Window> OpenWindow(int width, int height, std::string& error) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    auto window = SdlWindow::Create(options, error);
    // The reason is left in error for the caller to log.
    if (!window) return nullptr;
    return std::make_unique<SdlAppWindow>(std::move(window));
}

}  // namespace paw::app
