// What the app needs of the platform (SDL and libcurl on the desktop, the page in a browser), kept
// to one small surface.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace paw {
class AudioDevice;
class HttpClient;
class Renderer;
}  // namespace paw

namespace paw::app {

/// The device's sound output (a silent one when there is none); `note` says which and why.
std::shared_ptr<AudioDevice> OpenAudio(std::string& note);

/// The client the game's requests go through.
std::shared_ptr<HttpClient> MakeHttpClient();

/// A software renderer drawing into memory; works without any display.
std::unique_ptr<Renderer> MakeOffscreen(int width, int height, std::string& error);

/// The game window with its renderer and event pump.
class Window {
public:
    virtual ~Window() = default;
    virtual Renderer& renderer() = 0;
    /// Handles pending events (pointer input goes to the engine's Input); false once the user
    /// asked to quit.
    virtual bool PumpEvents() = 0;
    /// Called with true when the window loses the foreground, false when it regains it.
    std::function<void(bool)> onPause;
};

std::unique_ptr<Window> OpenWindow(int width, int height, std::string& error);

}  // namespace paw::app
