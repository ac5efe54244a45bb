// WebRenderer: the engine's Renderer over the page's 2D canvas (WebCanvas.h). Each command is one
// call into the page's script; pictures cross as the ids the script hands out, kept here by name.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace paw {

class WebRenderer final : public Renderer {
public:
    /// Sprites are rasterised at this multiple of their nominal size, as for the desktop; sizes
    /// the engine sees are nominal.
    static constexpr int kRasterScale = 2;

    Vec2 ScreenSize() const override;
    void Begin(Color clear) override;
    void Draw(const SpriteDraw& sprite) override;
    void Draw(const ShapeDraw& shape) override;
    void Draw(const TextDraw& text) override;
    void DrawGeometry(const GeometryDraw& geometry) override;
    void PushClip(const Rect& screen) override;
    void PopClip() override;
    void Present() override {}
    Vec2 MeasureText(const std::string& text, float pixelSize, bool bold = false) override;
    std::optional<Vec2> SpriteSize(const std::string& sprite) override;
    /// The browser takes screenshots of the page; the module has no pixels to write.
    bool SavePng(const std::string& path, std::string& error) override;

    /// The script's id for a sprite name, or −1 when it has no such picture (logged once).
    int SpriteId(const std::string& sprite);
    /// Clips pushed and not yet popped.
    size_t clipDepth() const { return clips_.size(); }

    /// Text sizes as drawn: whole pixels from half a pixel up (0: nothing is drawn), at most 1024.
    static int PixelSize(float pixelSize);

private:
    // Ids by name, failures (−1) included, so a missing picture is looked for and logged once.
    std::unordered_map<std::string, int> ids_;
    // Each entry is the intersection of the clips pushed so far, in whole pixels.
    std::vector<Rect> clips_;
};

}  // namespace paw
