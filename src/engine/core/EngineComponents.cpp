// Registration of the engine's own component types and enumerations for templates.
#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace paw {

namespace {
// Tells the component registry which fields of the engine's components a template may set, under
// which names and with which limits. RegisterEngineComponents does the work once, registering
// enumerations ahead of the components and passing each registration through helper templates for
// the fields that several types share or that need a range check. A checked field has two steps: a
// reader that turns JSON into a value or an error message, and a setter that stores the value in
// the component.
template <typename R>
void AddRendererFields(ComponentRegistration<R>& reg) {
    // The member pointers name the base class Renderer2D, so one helper serves every renderer type
    // passed to it. The sorting layer arrives as a name and goes through SetSortingLayer, where
    // the other fields are written directly.
    reg.Field("enabled", &Renderer2D::enabled)
        .Field("color", &Renderer2D::color)
        .Setter("sortingLayer", [](Renderer2D& r, const std::string& layer) { r.SetSortingLayer(layer); })
        .Field("sortingOrder", &Renderer2D::sortingOrder);
}

/// A number no smaller than `least`.
template <typename C>
void AddAtLeast(ComponentRegistration<C>& reg, const char* name, float C::*member, double least) {
    // The word "template" is required because the type of reg depends on C; without it the "<"
    // would parse as a comparison. The first lambda checks and converts, the second stores.
    reg.template Custom<float>(
        name,
        [least](const nlohmann::json& v, float& out) {
            // The type test comes first, since get<double>() throws on a string, array or object.
            // Writing the comparison as a negated >= also refuses NaN. With a least of 0.001, the
            // value 0 is refused and 0.001 itself is accepted.
            if (!v.is_number() || !(v.get<double>() >= least))
                return fmt::format("expected a number of at least {}, got {}", least, v.dump());
            out = static_cast<float>(v.get<double>());
            // An empty message means success. It is spelled std::string() so that both returns
            // have the same type, which the lambda's deduced return type needs.
            return std::string();
        },
        [member](C& c, float value) { c.*member = value; });
}

/// A constant or a [min, max] pair, neither end below `least`.
template <typename C>
void AddRange(ComponentRegistration<C>& reg, const char* name, FloatRange C::*member, double least) {
    // The reader accepts two spellings of the same field: 2 gives a range built from one number,
    // and [1, 3] gives one built from a minimum and a maximum.
    reg.template Custom<FloatRange>(
        name,
        [least](const nlohmann::json& v, FloatRange& out) {
            // Shared by the single number and both ends of a pair, so the lower limit is the same
            // in each spelling.
            auto ok = [least](const nlohmann::json& n) { return n.is_number() && n.get<double>() >= least; };
            if (ok(v)) {
                out = FloatRange(static_cast<float>(v.get<double>()));
            } else if (v.is_array() && v.size() == 2 && ok(v[0]) && ok(v[1]) &&
                       v[0].get<double>() <= v[1].get<double>()) {
                out = FloatRange(static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>()));
            } else {
                return fmt::format("expected a number or [min, max] with {} <= min <= max, got {}", least, v.dump());
            }
            return std::string();
        },
        [member](C& c, const FloatRange& value) { c.*member = value; });
}

/// A whole number of at least 0.
template <typename C>
void AddCount(ComponentRegistration<C>& reg, const char* name, int C::*member) {
    reg.template Custom<int>(
        name,
        [](const nlohmann::json& v, int& out) {
            // Only JSON integers pass, so 3.0 is refused although its value is whole. The range is
            // tested as long long, before narrowing, so a value too big for int is reported
            // instead of wrapped; the upper limit of 1000000 makes the get<int>() below exact.
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000)
                return "expected a whole number from 0 to 1000000, got " + v.dump();
            out = v.get<int>();
            return std::string();
        },
        [member](C& c, int value) { c.*member = value; });
}

template <typename C>
void AddColliderFields(ComponentRegistration<C>& reg) {
    // Both fields belong to Collider2D, so circles and boxes share them and add only their own
    // dimensions.
    reg.Field("enabled", &Collider2D::enabled).Field("offset", &Collider2D::offset);
}
}  // namespace

void RegisterEngineComponents() {
    // The flag outlives the call, so a second call returns at once and no type is registered
    // twice.
    static bool registered = false;
    if (registered) return;
    registered = true;

    // These strings are the spellings a template uses for the values; renaming one breaks content
    // that already uses it.
    ComponentRegistry::Enum<ShapeKind>(
        {{"Rect", ShapeKind::Rect}, {"Ellipse", ShapeKind::Ellipse}, {"RoundedRect", ShapeKind::RoundedRect}});
    ComponentRegistry::Enum<TextAlign>(
        {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});

    // The registration is kept in a named variable because the helper takes a non-const reference,
    // which cannot bind to a temporary. Types that need no helper chain straight from Register.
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

    ComponentRegistry::Enum<SkeletonMotion>({{"None", SkeletonMotion::None},
                                             {"Bob", SkeletonMotion::Bob},
                                             {"Stir", SkeletonMotion::Stir},
                                             {"Breathe", SkeletonMotion::Breathe},
                                             {"Swing", SkeletonMotion::Swing},
                                             {"Pulse", SkeletonMotion::Pulse},
                                             {"Spin", SkeletonMotion::Spin}});

    // Time scale is not range-checked: a negative one plays as 0, like a paused clock.
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation")
        .Setter("skeleton", [](SkeletonAnimation& a, const SkeletonDataPtr& data) { a.SetData(data); })
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("mirrored", &SkeletonAnimation::mirrored);
    // Adds no fields of its own; what it shows is set on SkeletonAnimation, registered separately
    // above.
    auto skeletonRenderer = ComponentRegistry::Register<SkeletonRenderer>("SkeletonRenderer");
    AddRendererFields(skeletonRenderer);

    ComponentRegistry::Register<FrameAnimator>("FrameAnimator")
        .Field("states", &FrameAnimator::states)
        .Field("defaultState", &FrameAnimator::defaultState)
        .Field("target", &FrameAnimator::target);

    auto particles = ComponentRegistry::Register<ParticleEffect>("ParticleEffect");
    particles.Field("looping", &ParticleEffect::looping).Field("playOnEnable", &ParticleEffect::playOnEnable);
    // The small positive minimum keeps a duration of zero out, whereas a rate of zero is allowed.
    AddAtLeast(particles, "duration", &ParticleEffect::duration, 0.001);
    AddAtLeast(particles, "rate", &ParticleEffect::rate, 0.0);
    AddCount(particles, "burst", &ParticleEffect::burst);
    AddCount(particles, "maxParticles", &ParticleEffect::maxParticles);
    // Both ends must reach 0.001: [0.5, 1.5] is accepted and [0, 1] refused. Speed and size may
    // start at zero.
    AddRange(particles, "lifetime", &ParticleEffect::lifetime, 0.001);
    AddRange(particles, "speed", &ParticleEffect::speed, 0.0);
    AddRange(particles, "size", &ParticleEffect::size, 0.0);
    particles.Field("direction", &ParticleEffect::direction)
        .Field("spread", &ParticleEffect::spread)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("startColor", &ParticleEffect::startColor)
        .Field("startColor2", &ParticleEffect::startColor2)
        .Field("sprite", &ParticleEffect::sprite)
        .Field("shape", &ParticleEffect::shape);
    // These three have a lower limit only; no maximum is checked here.
    AddAtLeast(particles, "radius", &ParticleEffect::radius, 0.0);
    AddAtLeast(particles, "endSize", &ParticleEffect::endSize, 0.0);
    AddAtLeast(particles, "endAlpha", &ParticleEffect::endAlpha, 0.0);
    auto particleRenderer = ComponentRegistry::Register<ParticleRenderer>("ParticleRenderer");
    AddRendererFields(particleRenderer);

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
