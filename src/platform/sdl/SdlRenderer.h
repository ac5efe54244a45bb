// SdlRenderer: the engine's Renderer over an SDL_Renderer, drawing into a window or, offscreen,
// into a software surface of its own. A window draws filled shapes as triangles through
// SDL_RenderGeometry (batched by SDL); offscreen, they are filled into the surface directly, pixel
// for pixel as SDL's software triangles would.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace paw {

class MediaLibraries;
struct ShapeMesh;
class SpanFill;
class SpriteCache;
class TextCache;

/// The pixels of a frame, 8-bit RGBA, rows top to bottom.
struct PixelImage {
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

class SdlRenderer final : public Renderer {
public:
    /// For a window: accelerated when the system offers it (unless `softwareOnly`), else
    /// software; no vsync (the app paces its frames). Null with `error` set when neither can be
    /// made.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, std::string& error, bool softwareOnly = false);
    /// A software renderer drawing into a surface of width × height; needs no display and no
    /// video subsystem. Null with `error` set on bad sizes or missing libraries.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, std::string& error);
    /// Where the font comes from (DejaVu Sans unless a test says otherwise).
    static std::string DefaultFontFile();

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 ScreenSize() const override;
    void Begin(Color clear) override;
    void Draw(const SpriteDraw& sprite) override;
    void Draw(const ShapeDraw& shape) override;
    void Draw(const TextDraw& text) override;
    void DrawGeometry(const GeometryDraw& geometry) override;
    void PushClip(const Rect& screen) override;
    void PopClip() override;
    void Present() override;
    Vec2 MeasureText(const std::string& text, float pixelSize, bool bold = false) override;
    std::optional<Vec2> SpriteSize(const std::string& sprite) override;
    bool SavePng(const std::string& path, std::string& error) override;

    /// The frame drawn since Begin (before Present for a window). False with `error` set when
    /// the pixels cannot be read.
    bool ReadPixels(PixelImage& out, std::string& error);
    /// Forgets every texture, to be loaded again on next use (the device lost them).
    void DropTextures();

    bool offscreen() const { return surface_ != nullptr; }
    SDL_Renderer* native() const { return renderer_; }
    /// Rendered texts held now (tests of the cache bound).
    size_t cachedTexts() const;

private:
    SdlRenderer(std::unique_ptr<MediaLibraries> libraries, SDL_Renderer* renderer, SDL_Surface* surface);
    void Fill(const ShapeMesh& mesh, Color color);
    void ApplyClip();

    // Declared first so it is released last, after every texture and font is gone.
    std::unique_ptr<MediaLibraries> libraries_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    // Offscreen only: shapes written straight into the surface.
    std::unique_ptr<SpanFill> spans_;
    // Each entry is the intersection of the clips pushed so far, in whole pixels.
    std::vector<Rect> clips_;
    // A window's back buffer is undefined once shown, so saving it then would write garbage.
    bool presented_ = false;
};

}  // namespace paw
