// NullRenderer: draws nothing, answers sizes plausibly; for headless runs and tests.
#pragma once

#include <cstddef>

#include "engine/render/Renderer.h"

namespace paw {

// Counts draw commands and clip depth instead of drawing, and answers size queries from fixed
// values and simple formulas, so callers can run without fonts or pictures. Begin zeroes both
// counters, so they describe the current frame and can still be read after Present.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vec2 size = {540, 960}) : size_(size) {}

    Vec2 ScreenSize() const override { return size_; }
    void Begin(Color) override {
        draws_ = 0;
        clipDepth_ = 0;
    }
    void Draw(const SpriteDraw&) override { ++draws_; }
    void Draw(const ShapeDraw&) override { ++draws_; }
    void Draw(const TextDraw&) override { ++draws_; }
    void DrawGeometry(const GeometryDraw&) override { ++draws_; }
    void PushClip(const Rect&) override { ++clipDepth_; }
    void PopClip() override {
        // The depth is unsigned: an unmatched pop at 0 would otherwise wrap to a huge number.
        if (clipDepth_ > 0) --clipDepth_;
    }
    void Present() override {}
    Vec2 MeasureText(const std::string& text, float pixelSize, bool) override {
        // Counts bytes, not characters, and ignores line breaks: four ASCII letters at 20 pixels
        // measure 44 by 24.
        return {static_cast<float>(text.size()) * pixelSize * 0.55f, pixelSize * 1.2f};
    }
    std::optional<Vec2> SpriteSize(const std::string&) override { return Vec2{100, 100}; }
    bool SavePng(const std::string&, std::string& error) override {
        error = "this renderer keeps no pixels";
        return false;
    }

    /// Commands received since the last Begin.
    size_t draws() const { return draws_; }
    /// Clips pushed and not yet popped.
    size_t clipDepth() const { return clipDepth_; }
    void Resize(Vec2 size) { size_ = size; }

private:
    Vec2 size_;
    size_t draws_ = 0;
    size_t clipDepth_ = 0;
};

}  // namespace paw
