// ShapeRenderer: a filled rectangle, ellipse or rounded rectangle in world units.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"

namespace paw {

class ShapeRenderer final : public Renderer2D, public Resizable {
public:
    ShapeKind shape = ShapeKind::Rect;
    Vec2 size{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
    float cornerRadius = 0.1f;  // world units

    Vec2 GetSize() const override { return size; }
    void SetSize(Vec2 s) override { size = s; }

    void Emit(const RenderContext& ctx) const override;
};

}  // namespace paw
