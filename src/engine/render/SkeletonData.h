// SkeletonData: what a SkeletonAnimation plays — layers drawn back to front, named animations with
// durations, events and a motion, and skins — and the reader of the form templates write it in.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace paw {

/// How an animation moves the layers over one cycle. Every motion is periodic in the phase
/// (time ÷ duration), so a looping animation joins up and a finished one rests near its setup pose.
enum class SkeletonMotion {
    None,
    Bob,      // up and down twice a cycle (walking steps); amplitude in world units
    Stir,     // a small circle (a spoon in a pot); amplitude in world units
    Breathe,  // grows taller and a little wider, then back (idle, sleep); amplitude as a fraction
    Swing,    // rocks to and fro (hammer, scissors); amplitude in degrees
    Pulse,    // grows evenly, then back (fire, energy); amplitude as a fraction
    Spin,     // turns steadily; amplitude in degrees per cycle (negative: clockwise)
};

/// One drawn part of a skeleton.
struct SkeletonLayer {
    std::string name;
    std::string sprite;  // empty: drawn as `shape`
    ShapeKind shape = ShapeKind::Rect;
    Vec2 offset{};  // from the object's origin, world units
    Vec2 size{};    // world units; zero for a sprite: its own size at 100 pixels per unit
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    /// How far the animation's motion carries this layer: 0 keeps a shadow or a pot still.
    float weight = 1.0f;
    /// A shape layer drawn with a soft outline this wide (world units; 0: none), in
    /// `outlineColor` faded with the layer.
    float outline = 0.0f;
    Color outlineColor = Color::Hex(0x5B3A29);
};

struct SkeletonEvent {
    std::string name;
    float time = 0.0f;  // seconds into the animation, 0..duration
};

struct SkeletonClip {
    std::string name;
    float duration = 1.0f;  // seconds, above 0
    /// Used when SetAnimation is not told whether to loop, and for the data's start animation.
    bool loop = true;
    SkeletonMotion motion = SkeletonMotion::None;
    /// None: the motion's own default (DefaultAmplitude).
    std::optional<float> amplitude;
    std::vector<SkeletonEvent> events;
    /// Layer name → sprite shown while this animation is posed; wins over the skin.
    std::vector<std::pair<std::string, std::string>> sprites;
    /// Layers not drawn while this animation is posed (a back view hides the face).
    std::vector<std::string> hidden;

    float Amplitude() const;
};

/// What a skin changes on one layer.
struct SkeletonSkinPart {
    std::string layer;
    std::optional<std::string> sprite;
    std::optional<Color> color;  // multiplies the layer's own colour
};

struct SkeletonSkin {
    std::string name;
    std::vector<SkeletonSkinPart> parts;

    const SkeletonSkinPart* Part(const std::string& layer) const;
};

struct SkeletonData {
    std::vector<SkeletonLayer> layers;
    std::vector<SkeletonClip> animations;
    /// In the order written; callers may pick one by index (a random skin).
    std::vector<SkeletonSkin> skins;
    /// Worn from the start; empty: none.
    std::string skin;
    /// Started on track 0 with its own loop setting when the data is set; empty: none.
    std::string animation;

    /// Index into `animations`, or -1.
    int AnimationIndex(const std::string& name) const;
    const SkeletonClip* FindAnimation(const std::string& name) const;
    const SkeletonSkin* FindSkin(const std::string& name) const;
    const SkeletonLayer* FindLayer(const std::string& name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// Placement a motion gives a layer of weight 1, about the skeleton's origin.
struct SkeletonMotionPose {
    Vec2 offset{};
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
};

float DefaultAmplitude(SkeletonMotion motion);
/// `phase` is time ÷ duration: 0 at the start of a cycle, 1 at its end.
SkeletonMotionPose SampleMotion(SkeletonMotion motion, float amplitude, float phase);

/// Reads and checks a skeleton written as
/// `{ "layers": [...], "animations": [...], "skins": [...], "skin": "Pig", "animation": "Idle" }`;
/// a fault throws with the JSON pointer of the value at fault. Motion names come from
/// ComponentRegistry::Enum<SkeletonMotion> (RegisterEngineComponents).
SkeletonDataPtr ReadSkeletonData(const nlohmann::json& v, const detail::FieldScope& s);

namespace detail {
/// Lets components take a skeleton (or a list of them) as a plain template field.
template <>
struct FieldCodec<SkeletonDataPtr> {
    using Parsed = SkeletonDataPtr;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) { return ReadSkeletonData(v, s); }
    static SkeletonDataPtr Make(const Parsed& p, const BuildContext&) { return p; }
};
}  // namespace detail

}  // namespace paw
