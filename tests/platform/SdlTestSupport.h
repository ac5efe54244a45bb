// Helpers of the SDL backend tests: an offscreen renderer per test, pixel reads, a scratch folder.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "platform/sdl/SdlRenderer.h"

namespace paw::test {

using Rgba = PixelImage::Rgba;

// Clamping comes before the cast, so a channel outside 0..1 ends at 0 or 255 instead of wrapping;
// 0.5 gives 127.5, which lround takes up to 128.
inline Rgba ToRgba(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

/// Channels within `tolerance` of each other (blending rounds either way).
inline testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2) {
    // The bytes are compared as ints, so the difference can go below zero; at the default
    // tolerance 126 passes for an expected 128 and 125 does not.
    auto off = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << "," << int(actual.a)
               << ") expected (" << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ","
               << int(expected.a) << ")";
    return testing::AssertionSuccess();
}

/// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "paw-sdl-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in `templ` itself, so the string is read
        // back only after the call. A failure leaves path_ empty, which tells the destructor that
        // there is nothing to remove.
        path_ = mkdtemp(templ.data()) ? templ : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The overload with an error code is used because a throw from a destructor would end the
        // test program.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Writes `folder`/sprites/halves.png: 8×4 pixels, red on the left half, blue on the right, so
/// flips, turns and part pictures show.
inline testing::AssertionResult WriteHalvesPicture(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return testing::AssertionFailure() << SDL_GetError();
    SDL_Rect left{0, 0, 4, 4};
    SDL_Rect right{4, 0, 4, 4};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    // The result is kept so that the surface is freed on both the failing and the passing way out.
    const int saved = IMG_SavePNG(s, (folder / "sprites" / "halves.png").c_str());
    SDL_FreeSurface(s);
    if (saved != 0) return testing::AssertionFailure() << IMG_GetError();
    return testing::AssertionSuccess();
}

/// Ink: the box around every pixel that differs from the background.
struct InkBox {
    // An empty box starts inside out, so the first differing pixel sets all four edges through min
    // and max. The edges are inclusive: ink in columns 5 to 7 gives left 5, right 7 and width 3.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

inline InkBox FindInk(const PixelImage& image, Rgba background) {
    InkBox box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!Near(image.At(x, y), background, 8)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class SdlOffscreen : public testing::Test {
protected:
    static constexpr Color kBackground = Color::Hex(0x102030);

    void SetUp() override { Make(200, 200); }

    // Also serves a test that needs another size: the old renderer is replaced, and the new one is
    // cleared and ready to draw.
    void Make(int w, int h) {
        std::string error;
        renderer = SdlRenderer::Offscreen(w, h, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Begin(kBackground);
    }

    // Reads back the whole picture, so a loop over pixels should take one Frame and index it
    // rather than call Pixel each time.
    PixelImage Frame() {
        PixelImage image;
        std::string error;
        EXPECT_TRUE(renderer->ReadPixels(image, error)) << error;
        return image;
    }
    Rgba Pixel(int x, int y) { return Frame().At(x, y); }

    std::unique_ptr<SdlRenderer> renderer;
};

}  // namespace paw::test
