// The app's window, sound and HTTP client in a browser: the page's canvas, Web Audio and fetch.
#include <emscripten/emscripten.h>

#include "app/Backends.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Platform.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebClipboard.h"
#include "platform/web/WebRenderer.h"

// A web page in a new tab, cut off from this one. The game asks within a tap's frame, while the
// browser still counts the tap as the player's, so no pop-up blocker stops it.
// clang-format off
EM_JS(void, paw_open_page, (const char* url), {
    var address = UTF8ToString(url);
    var scheme = address.slice(0, 8).toLowerCase();
    if (scheme.indexOf("http://") !== 0 && scheme.indexOf("https://") !== 0) return;
    window.open(address, "_blank", "noopener,noreferrer");
});
// clang-format on

namespace paw::app {

std::shared_ptr<AudioDevice> OpenAudio(std::string& note) {
    note = "audio through the page (silent until the first tap)";
    return std::make_shared<WebAudioDevice>();
}

std::shared_ptr<HttpClient> MakeHttpClient() { return std::make_shared<FetchHttpClient>(); }

std::unique_ptr<Renderer> MakeOffscreen(int, int, std::string& error) {
    error = "no offscreen renderer in a browser: the page takes screenshots";
    return nullptr;
}

namespace {
/// The canvas: its input arrives from the page (WebMain queues it), so there is nothing to pump.
class WebWindow final : public Window {
public:
    WebWindow() {
        Clipboard::Install(std::make_shared<WebClipboard>());
        Platform::SetUrlOpener([](const std::string& url) { paw_open_page(url.c_str()); });
    }
    ~WebWindow() override {
        Platform::SetUrlOpener(nullptr);
        Clipboard::Install(nullptr);
    }
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;
    Renderer& renderer() override { return renderer_; }
    bool PumpEvents() override { return true; }  // a page is closed by the browser, not by the game

private:
    WebRenderer renderer_;
};
}  // namespace

std::unique_ptr<Window> OpenWindow(int, int, std::string&) { return std::make_unique<WebWindow>(); }

}  // namespace paw::app
