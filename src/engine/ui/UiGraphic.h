// UiGraphic: base of what a canvas draws (images, texts): colour with alpha, a tint that widgets
// such as buttons set without touching the colour, and whether it takes the pointer. The alpha of
// the canvas groups above it is multiplied in when it is drawn.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/sched/TweenTargets.h"
#include "engine/ui/UiCanvasGroup.h"

namespace paw {

class Renderer;

class UiGraphic : public Component, public Fadable {
public:
    bool enabled = true;
    Color color = Color::White();
    /// Multiplied into the colour when drawn; a button's normal / pressed / disabled look.
    Color tint = Color::White();
    /// Whether the pointer hits this graphic: a press on it goes to the UI, never to the world.
    bool raycastTarget = true;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// The colour drawn: colour × tint, its alpha × the canvas groups' above.
    Color DrawColor() const { return Tinted(color); }
    /// `base` × tint, its alpha × the canvas groups' above (a rich text's coloured runs).
    Color Tinted(Color base) const {
        float groups = ownerObject() ? UiCanvasGroup::AlphaOf(*ownerObject()) : 1.0f;
        return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * groups};
    }

    /// Whether a point (screen pixels) inside the graphic's rectangle hits it: everywhere unless
    /// the graphic has holes.
    virtual bool Hits(Vec2 /*screen*/, const Rect& /*rect*/) const { return true; }

    /// Draws into `rect` (screen pixels); `scale` is screen pixels per reference unit.
    virtual void Draw(Renderer& renderer, const Rect& rect, float scale) const = 0;

protected:
    UiGraphic() = default;
};

}  // namespace paw
