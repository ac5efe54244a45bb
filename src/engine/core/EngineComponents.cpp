// Registration of the engine's own component types and enumerations for templates.
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace paw {

namespace {
template <typename R>
void AddRendererFields(ComponentRegistration<R>& reg) {
    reg.Field("enabled", &Renderer2D::enabled)
        .Field("color", &Renderer2D::color)
        .Setter("sortingLayer", [](Renderer2D& r, const std::string& layer) { r.SetSortingLayer(layer); })
        .Field("sortingOrder", &Renderer2D::sortingOrder);
}

template <typename C>
void AddColliderFields(ComponentRegistration<C>& reg) {
    reg.Field("enabled", &Collider2D::enabled).Field("offset", &Collider2D::offset);
}
}  // namespace

void RegisterEngineComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    ComponentRegistry::Enum<ShapeKind>(
        {{"Rect", ShapeKind::Rect}, {"Ellipse", ShapeKind::Ellipse}, {"RoundedRect", ShapeKind::RoundedRect}});
    ComponentRegistry::Enum<TextAlign>(
        {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});

    auto sprite = ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    AddRendererFields(sprite);
    sprite.Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);

    auto shape = ComponentRegistry::Register<ShapeRenderer>("ShapeRenderer");
    AddRendererFields(shape);
    shape.Field("shape", &ShapeRenderer::shape)
        .Field("size", &ShapeRenderer::size)
        .Field("pivot", &ShapeRenderer::pivot)
        .Field("cornerRadius", &ShapeRenderer::cornerRadius);

    auto text = ComponentRegistry::Register<TextRenderer>("TextRenderer");
    AddRendererFields(text);
    text.Field("text", &TextRenderer::text)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("align", &TextRenderer::align)
        .Field("bold", &TextRenderer::bold);

    ComponentRegistry::Register<Camera>("Camera")
        .Field("halfHeight", &Camera::halfHeight)
        .Field("background", &Camera::background);

    auto circle = ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    AddColliderFields(circle);
    circle.Field("radius", &CircleCollider2D::radius);

    auto box = ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    AddColliderFields(box);
    box.Field("size", &BoxCollider2D::size);
}

}  // namespace paw
