// Particle emission, ageing and motion, and their drawing.
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace paw {

namespace {
/// Bounds one Simulate call however short the cycle and long the step.
constexpr int kMaxCyclesPerStep = 1000;
/// Cycles shorter than this would emit bursts without end.
constexpr double kShortestCycle = 0.001;

// Play opens a cycle and fires its burst; each frame Simulate ages and moves the live particles,
// then walks the elapsed time through the cycles, adding rate times time to owed_ and emitting its
// whole part. The particles sit in one vector that the renderer component on the same object reads
// when it draws. An effect with nothing alive and nothing to emit is put to rest by OnFrame, and
// Play or Emit wakes it.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Bounds given in reverse order are accepted. Equal bounds return without taking a random number,
// so a fixed range does not shift the seeded sequence.
float FloatRange::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

void ParticleEffect::Play() {
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0.0;
    owed_ = 0.0;
    Emit(burst);
    // Emit wakes the effect only when particles exist; with no burst, the rate still needs frames
    // to run.
    SetResting(false);
}

void ParticleEffect::Stop(bool clear) {
    emitting_ = false;
    owed_ = 0.0;
    if (clear) Clear();
}

void ParticleEffect::Emit(int count) {
    // Without an owner the particles are born around the world origin.
    const Vec2 origin = ownerObject() ? transform().position() : Vec2{};
    // Clamping at 0 first keeps a negative maxParticles from becoming a huge unsigned limit.
    for (int i = 0; i < count && particles_.size() < static_cast<size_t>(std::max(maxParticles, 0)); ++i) {
        Particle p;
        p.position = origin;
        if (radius > 0.0f) {
            // sqrt spreads births evenly over the disc rather than crowding the centre.
            float distance = radius * std::sqrt(Random::Value());
            float at = Random::Range(0.0f, 2.0f * kPi);
            p.position += Vec2{std::cos(at), std::sin(at)} * distance;
        }
        // The order of the random draws, and skipping them for a zero spread or radius, is part of
        // what a seed replays; reordering them changes the particles.
        float heading = direction + (spread > 0.0f ? Random::Range(-spread, spread) : 0.0f);
        float radians = heading * kPi / 180.0f;
        p.velocity = Vec2{std::cos(radians), std::sin(radians)} * speed.Pick();
        // The floor keeps the renderer's division of age by lifetime finite.
        p.lifetime = std::max(lifetime.Pick(), 1e-3f);
        p.size = std::max(size.Pick(), 0.0f);
        if (startColor == startColor2) {
            p.color = startColor;
        } else {
            // One random number serves all four channels, so the colour lies on the straight blend
            // between the two.
            float t = Random::Value();
            p.color = {Lerp(startColor.r, startColor2.r, t), Lerp(startColor.g, startColor2.g, t),
                       Lerp(startColor.b, startColor2.b, t), Lerp(startColor.a, startColor2.a, t)};
        }
        particles_.push_back(p);
    }
    if (!particles_.empty()) SetResting(false);
}

void ParticleEffect::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (auto& p : particles_) p.age += seconds;
    // The tolerance retires a particle whose summed age falls a rounding error short of its
    // lifetime.
    std::erase_if(particles_,
                  [](const Particle& p) { return p.age >= p.lifetime - static_cast<float>(Time::kEpsilon); });
    for (auto& p : particles_) {
        // Velocity is updated first and the new value moves the particle. Particles emitted
        // further down are not aged or moved until the next call.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    const double cycle = std::max(static_cast<double>(duration), kShortestCycle);
    double left = seconds;
    for (int cycles = 0; emitting_ && left > 0.0 && cycles < kMaxCyclesPerStep;) {
        // Time is cut at the cycle's end so that bursts land on the boundary: 0.25 s from 0.9 in a
        // 1 s cycle runs as 0.1 and then 0.15.
        double span = std::min(left, cycle - cycleTime_);
        owed_ += std::max(rate, 0.0f) * span;
        cycleTime_ += span;
        left -= span;
        // The slack keeps 10 a second at 1/70 s frames from coming out a frame late.
        int due = static_cast<int>(std::floor(owed_ + 1e-6));
        // The slack can round up, so 0.9999995 owed emits one and would leave a tiny negative
        // debt; the clamp makes it 0.
        owed_ = std::max(0.0, owed_ - due);
        Emit(due);
        if (cycleTime_ >= cycle - Time::kEpsilon) {
            ++cycles;
            if (looping) {
                cycleTime_ = 0.0;
                Emit(burst);
            } else {
                // The cycle ends here, but its live particles age out in later calls, which keeps
                // IsAlive true until then.
                emitting_ = false;
                owed_ = 0.0;
            }
        }
    }
}

ParticleRenderer& ParticleEffect::renderer() {
    // Reuses an existing renderer, so repeated calls do not add a second one.
    if (auto* r = GetComponent<ParticleRenderer>()) return *r;
    return *object().AddComponent<ParticleRenderer>();
}

void ParticleEffect::OnCreate() { renderer(); }

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

// A hidden effect keeps nothing for when it is shown again.
void ParticleEffect::OnDisable() { Stop(true); }

void ParticleEffect::OnFrame() {
    Simulate(Time::delta);
    // Nothing left to age or emit: the frames pass it by until Play or Emit brings work.
    if (!IsAlive()) SetResting(true);
}

void ParticleRenderer::Emit(const RenderContext& ctx) const {
    const ParticleEffect* effect = GetComponent<ParticleEffect>();
    if (!effect || effect->particles().empty()) return;
    // A sprite keeps its picture's proportions; `size` is its width.
    float aspect = 1.0f;
    if (!effect->sprite.empty()) {
        auto native = ctx.renderer.SpriteSize(effect->sprite);
        // A picture that cannot be measured draws nothing; the width check also guards the
        // division below.
        if (!native || native->x <= 0.0f) return;
        aspect = native->y / native->x;
    }
    for (const Particle& p : effect->particles()) {
        float t = Clamp01(p.age / p.lifetime);
        // With size 0.1 and endSize 3, halfway through life the factor is 2, giving 0.2 units or
        // 20 pixels at 100 pixels per unit.
        float width = p.size * Lerp(1.0f, effect->endSize, t) * ctx.pixelsPerUnit;
        Color c{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b,
                p.color.a * color.a * Lerp(1.0f, effect->endAlpha, t)};
        if (width <= 0.0f || c.a <= 0.0f) continue;
        Vec2 position = ctx.WorldToScreen(p.position);
        if (!effect->sprite.empty()) {
            SpriteDraw d;
            d.sprite = effect->sprite;
            d.position = position;
            d.size = {width, width * aspect};
            d.color = c;
            ctx.renderer.Draw(d);
        } else {
            ShapeDraw d;
            d.kind = effect->shape;
            d.position = position;
            d.size = {width, width};
            d.cornerRadius = 0.2f * width;
            d.color = c;
            ctx.renderer.Draw(d);
        }
    }
}

}  // namespace paw
