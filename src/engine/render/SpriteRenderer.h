// SpriteRenderer: draws a sprite picture at its object's transform.
#pragma once

#include <string>

#include "engine/render/Renderer2D.h"

namespace paw {

class SpriteRenderer final : public Renderer2D, public Resizable {
public:
    /// Pixels of a sprite per world unit when no size is given.
    static constexpr float kPixelsPerUnit = 100.0f;

    std::string sprite;  // name under sprites/, without ".png"
    /// World size; zero means the picture's own size at kPixelsPerUnit.
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    Vec2 GetSize() const override { return size; }
    void SetSize(Vec2 s) override { size = s; }

    void Emit(const RenderContext& ctx) const override;
};

}  // namespace paw
