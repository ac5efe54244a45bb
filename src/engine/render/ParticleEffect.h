// ParticleEffect: emits short-lived sprites or shapes (smoke, bubbles, sparkles, coins) that fly
// under gravity and fade; ParticleRenderer draws them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"

namespace paw {

class ParticleRenderer;

/// A value drawn uniformly from [min, max] for each particle; min == max draws nothing.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a range
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
    constexpr bool operator==(const FloatRange&) const = default;
};

struct Particle {
    Vec2 position;  // world units; particles stay where they were emitted if the object moves
    Vec2 velocity;  // world units per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;  // world units at birth
    Color color;

    constexpr bool operator==(const Particle&) const = default;
};

/// Particles live on scaled time, advanced in OnFrame. Every random value comes from paw::Random,
/// so a seed replays the same particles.
class ParticleEffect final : public Behaviour {
public:
    // --- emission ---
    /// Looping: emits cycle after cycle until stopped. Otherwise one cycle of `duration`.
    bool looping = true;
    float duration = 1.0f;   // seconds of one cycle
    float rate = 10.0f;      // particles per second while emitting
    int burst = 0;           // particles emitted at the start of every cycle
    int maxParticles = 100;  // emission beyond this many live particles is dropped
    bool playOnEnable = true;

    // --- each particle ---
    FloatRange lifetime{1.0f};  // seconds
    FloatRange speed{1.0f};     // world units per second
    FloatRange size{0.1f};      // world units
    float direction = 90.0f;    // degrees counter-clockwise from +x (90: up)
    float spread = 0.0f;        // degrees either side of `direction`
    float radius = 0.0f;        // born anywhere within this distance of the object
    Vec2 gravity{};             // world units per second², e.g. {0, -9.8}
    /// A particle's colour is a random blend of these two.
    Color startColor = Color::White();
    Color startColor2 = Color::White();
    /// Size and alpha at the end of a life, as fractions of those at birth (eased linearly).
    float endSize = 1.0f;
    float endAlpha = 1.0f;
    std::string sprite;  // empty: drawn as `shape`
    ShapeKind shape = ShapeKind::Ellipse;

    /// Starts a cycle (its burst at once) unless already emitting; live particles carry on.
    void Play();
    /// Stops emitting; with `clear` the live particles vanish too, otherwise they live out.
    void Stop(bool clear = false);
    /// Emits `count` particles at once, playing or not.
    void Emit(int count);
    void Clear() { particles_.clear(); }

    /// Between Play and Stop (or the end of a non-looping cycle).
    bool isPlaying() const { return emitting_; }
    /// Emitting or with particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    /// Ages, moves and emits over `seconds`; OnFrame calls this with the frame's scaled time.
    void Simulate(float seconds);

    /// The renderer on this object that draws the particles, added if there is none yet.
    ParticleRenderer& renderer();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double cycleTime_ = 0.0;  // seconds into the current cycle
    double owed_ = 0.0;       // fraction of a particle the rate has accumulated
};

/// Draws the live particles of the first ParticleEffect of its object, tinted by the renderer's
/// colour, in its sorting layer and order.
class ParticleRenderer final : public Renderer2D {
public:
    void Emit(const RenderContext& ctx) const override;
};

}  // namespace paw
