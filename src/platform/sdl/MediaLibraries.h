// MediaLibraries: shared start-up and shutdown of SDL_image and SDL_ttf for every renderer.
#pragma once

#include <string>

namespace paw {

/// Holds SDL_image (PNG) and SDL_ttf open for as long as it lives. The first holder in the
/// process starts them, the last one shuts them down, so several renderers (tests, a window and
/// an offscreen screenshot) can come and go in any order.
class MediaLibraries {
public:
    /// `ok()` tells whether the libraries are usable; `error()` says why not.
    MediaLibraries();
    ~MediaLibraries();
    MediaLibraries(const MediaLibraries&) = delete;
    MediaLibraries& operator=(const MediaLibraries&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    /// How many holders are alive (for tests of the sharing).
    static int Holders();

private:
    bool ok_ = false;
    std::string error_;
};

}  // namespace paw
