// Renderer2D: base of the world's drawable components (sprites, shapes, text): colour, sorting
// layer and order, and an enabled switch.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayers.h"
#include "engine/sched/TweenTargets.h"

namespace paw {

class Camera;
class Renderer;

/// What a renderer needs to turn world units into screen pixels.
struct RenderContext {
    Renderer& renderer;
    const Camera& camera;
    Vec2 screen;          // pixels
    float pixelsPerUnit;  // screen pixels per world unit
    Vec2 WorldToScreen(Vec2 world) const;
};

class Renderer2D : public Component, public Fadable {
public:
    bool enabled = true;
    Color color = Color::White();
    int sortingOrder = 0;

    const std::string& sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(const std::string& layer) { sortingLayer_ = layer; }
    /// Whether it draws on the named layer; with a literal the comparison is made inline.
    bool OnSortingLayer(std::string_view name) const { return std::string_view(sortingLayer_) == name; }
    /// Looked up again each frame, so layers set after the renderer was made still sort right.
    int sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer_); }

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    virtual void Emit(const RenderContext& ctx) const = 0;

private:
    std::string sortingLayer_ = "Default";
};

}  // namespace paw
