// Skeleton definitions: lookups, the motions' shapes over a cycle, and reading them from templates.
#include "engine/render/SkeletonData.h"

#include <cmath>
#include <initializer_list>

namespace paw {

// Turns a skeleton written as JSON into checked data, and answers the name lookups and motion
// sampling that playing it needs. ReadSkeletonData reads the layers first and hands the partly
// filled data to the animation and skin readers, which look up the layer names they mention in it.
// A fault throws at the value that caused it, so a caller never receives a half-read skeleton.
// Sampling keeps no state: the same motion, amplitude and phase give the same placement.
float SkeletonClip::Amplitude() const { return amplitude ? *amplitude : DefaultAmplitude(motion); }

// The result points into `parts`, so it holds only while that vector is unchanged. Null means the
// skin leaves this layer as it is.
const SkeletonSkinPart* SkeletonSkin::Part(const std::string& layer) const {
    for (auto& p : parts)
        if (p.layer == layer) return &p;
    return nullptr;
}

// A linear search that returns the first match. ReadClip rejects repeated names, so in data read
// from a template there is at most one.
int SkeletonData::AnimationIndex(const std::string& name) const {
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkeletonClip* SkeletonData::FindAnimation(const std::string& name) const {
    int i = AnimationIndex(name);
    // The sign is tested before the cast, because -1 turned into a size_t would index far past the
    // end.
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& name) const {
    for (auto& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}

const SkeletonLayer* SkeletonData::FindLayer(const std::string& name) const {
    for (auto& l : layers)
        if (l.name == name) return &l;
    return nullptr;
}

// The unit depends on the motion: world units for Bob and Stir, a fraction for Breathe and Pulse,
// degrees for Swing and Spin. Amplitude() comes here only when the clip has no amplitude of its
// own, so a written 0 stays 0.
float DefaultAmplitude(SkeletonMotion motion) {
    switch (motion) {
        case SkeletonMotion::None:
            return 0.0f;
        case SkeletonMotion::Bob:
            return 0.06f;
        case SkeletonMotion::Stir:
            return 0.05f;
        case SkeletonMotion::Breathe:
            return 0.04f;
        case SkeletonMotion::Swing:
            return 12.0f;
        case SkeletonMotion::Pulse:
            return 0.12f;
        case SkeletonMotion::Spin:
            return 360.0f;
    }
    return 0.0f;
}

SkeletonMotionPose SampleMotion(SkeletonMotion motion, float amplitude, float phase) {
    // One whole turn per cycle, in radians: phase 0.25 gives a sine of 1, phase 0.5 a sine of 0.
    const float angle = 2.0f * kPi * phase;
    // 0 at both ends of the cycle and 1 halfway, so that looping joins up without a jump.
    const float swell = 0.5f * (1.0f - std::cos(angle));
    SkeletonMotionPose p;
    switch (motion) {
        case SkeletonMotion::None:
            break;
        case SkeletonMotion::Bob:
            // The absolute value folds the second half of the sine upwards, which makes two hops a
            // cycle. With amplitude 0.06 the layer is 0.06 up at phases 0.25 and 0.75 and back at
            // 0 at phase 0.5.
            p.offset.y = amplitude * std::fabs(std::sin(angle));
            break;
        case SkeletonMotion::Stir:
            // The path starts and ends at the setup position and never dips below it. With
            // amplitude 0.05 it passes (0.05, 0.025) at phase 0.25, (0, 0.05) at 0.5 and (-0.05,
            // 0.025) at 0.75.
            p.offset = {amplitude * std::sin(angle), amplitude * swell};
            break;
        case SkeletonMotion::Breathe:
            // Width grows by half as much as height: amplitude 0.04 gives a scale of 1.02 by 1.04
            // at phase 0.5.
            p.scale = {1.0f + 0.5f * amplitude * swell, 1.0f + amplitude * swell};
            break;
        case SkeletonMotion::Swing:
            p.rotation = amplitude * std::sin(angle);
            break;
        case SkeletonMotion::Pulse:
            p.scale = {1.0f + amplitude * swell, 1.0f + amplitude * swell};
            break;
        case SkeletonMotion::Spin:
            // Linear in the phase, unlike the other motions, so the end of a cycle matches its
            // start only when the amplitude is a whole multiple of 360. With 360, phase 0.25 is 90
            // degrees.
            p.rotation = amplitude * phase;
            break;
    }
    return p;
}

namespace {

using detail::FieldScope;
using nlohmann::json;

// Rejects keys outside `known`, so a misspelt optional key is reported instead of quietly leaving
// its default in place. Callers check that `v` is an object first. A key added to a reader must be
// added to its list here too.
void CheckKeys(const json& v, const FieldScope& s, std::initializer_list<const char*> known) {
    for (auto& [key, value] : v.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (found) continue;
        std::string list;
        for (const char* k : known) {
            if (!list.empty()) list += ", ";
            list += k;
        }
        s[key].Fail("unknown key \"" + key + "\" (known: " + list + ")");
    }
}

// An absent key leaves `out` untouched, so the default from the struct's declaration stands. A key
// that is present is parsed whatever its value, null included.
template <typename T>
void ReadIfPresent(const json& v, const FieldScope& s, const char* key, T& out) {
    if (auto it = v.find(key); it != v.end()) out = detail::FieldCodec<T>::Parse(*it, s[key]);
}

/// A record's "name": present, not empty, and not used by an earlier record of the same list.
std::string ReadName(const json& v, const FieldScope& s, const char* kind, std::vector<std::string>* seen) {
    auto it = v.find("name");
    if (it == v.end()) s.Fail(std::string("a ") + kind + " needs a \"name\"");
    std::string name = detail::FieldCodec<std::string>::Parse(*it, s["name"]);
    if (name.empty()) s["name"].Fail(std::string("a ") + kind + " needs a name that is not empty");
    // `seen` is null for events, which may repeat a name within one animation, such as two "step"
    // events in a walk.
    if (seen) {
        for (auto& other : *seen)
            if (other == name) s["name"].Fail(std::string("a second ") + kind + " named \"" + name + "\"");
        seen->push_back(name);
    }
    return name;
}

// Hands back the same `v` by reference, so the caller's list lives only as long as the JSON
// document.
const json& ListAt(const json& v, const FieldScope& s, const char* what) {
    if (!v.is_array()) s.Expected(what, v);
    return v;
}

SkeletonLayer ReadLayer(const json& v, const FieldScope& s, std::vector<std::string>& seen) {
    if (!v.is_object()) s.Expected("a layer object", v);
    CheckKeys(v, s,
              {"name", "sprite", "shape", "offset", "size", "pivot", "color", "weight", "outline", "outlineColor"});
    SkeletonLayer layer;
    layer.name = ReadName(v, s, "layer", &seen);
    ReadIfPresent(v, s, "sprite", layer.sprite);
    ReadIfPresent(v, s, "shape", layer.shape);
    ReadIfPresent(v, s, "offset", layer.offset);
    ReadIfPresent(v, s, "size", layer.size);
    ReadIfPresent(v, s, "pivot", layer.pivot);
    ReadIfPresent(v, s, "color", layer.color);
    ReadIfPresent(v, s, "weight", layer.weight);
    ReadIfPresent(v, s, "outline", layer.outline);
    ReadIfPresent(v, s, "outlineColor", layer.outlineColor);
    // Indexing a const JSON object requires the key to exist. It does here, since the default of 0
    // passes the test and only a written value can fail it; the size check below relies on the
    // same thing.
    if (layer.outline < 0.0f) s["outline"].Expected("an outline width of 0 or more", v["outline"]);
    if (layer.size.x < 0.0f || layer.size.y < 0.0f) s["size"].Expected("a size of 0 or more", v["size"]);
    return layer;
}

// `data` needs its layers filled in already, because "sprites" and "hidden" are checked against
// them.
SkeletonClip ReadClip(const json& v, const FieldScope& s, const SkeletonData& data, std::vector<std::string>& seen) {
    if (!v.is_object()) s.Expected("an animation object", v);
    CheckKeys(v, s, {"name", "duration", "loop", "motion", "amplitude", "events", "sprites", "hidden"});
    SkeletonClip clip;
    clip.name = ReadName(v, s, "animation", &seen);
    // Duration is the one number a clip must state, although the struct has a default. The range
    // check below can therefore index "duration" freely.
    if (!v.contains("duration")) s.Fail("an animation needs a \"duration\"");
    ReadIfPresent(v, s, "duration", clip.duration);
    if (clip.duration <= 0.0f) s["duration"].Expected("a duration above 0 seconds", v["duration"]);
    ReadIfPresent(v, s, "loop", clip.loop);
    ReadIfPresent(v, s, "motion", clip.motion);
    // The optional is set only when the key is written, which keeps an explicit 0 (no movement)
    // distinct from an absent amplitude (the motion's default).
    if (v.contains("amplitude")) {
        float a = 0.0f;
        ReadIfPresent(v, s, "amplitude", a);
        clip.amplitude = a;
    }
    if (auto it = v.find("events"); it != v.end()) {
        const json& list = ListAt(*it, s["events"], "a list of events");
        for (size_t i = 0; i < list.size(); ++i) {
            FieldScope es = s["events"][i];
            if (!list[i].is_object()) es.Expected(R"({"name": "...", "time": seconds})", list[i]);
            CheckKeys(list[i], es, {"name", "time"});
            SkeletonEvent e;
            e.name = ReadName(list[i], es, "event", nullptr);
            if (!list[i].contains("time")) es.Fail("an event needs a \"time\"");
            ReadIfPresent(list[i], es, "time", e.time);
            // Both ends are allowed: in a 2 second animation, times 0 and 2 pass and 2.1 fails.
            // Events keep the order they were written in; nothing here sorts them.
            if (e.time < 0.0f || e.time > clip.duration)
                es["time"].Fail("time " + list[i]["time"].dump() + " is outside the animation's 0.." +
                                v["duration"].dump() + " seconds");
            clip.events.push_back(std::move(e));
        }
    }
    if (auto it = v.find("sprites"); it != v.end()) {
        if (!it->is_object()) s["sprites"].Expected(R"({"layer": "sprite", ...})", *it);
        for (auto& [layer, sprite] : it->items()) {
            // An unknown layer is a fault rather than an entry that would never match anything.
            if (!data.FindLayer(layer)) s["sprites"][layer].Fail("no layer named \"" + layer + "\"");
            clip.sprites.emplace_back(layer, detail::FieldCodec<std::string>::Parse(sprite, s["sprites"][layer]));
        }
    }
    if (auto it = v.find("hidden"); it != v.end()) {
        const json& list = ListAt(*it, s["hidden"], "a list of layer names");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string layer = detail::FieldCodec<std::string>::Parse(list[i], s["hidden"][i]);
            if (!data.FindLayer(layer)) s["hidden"][i].Fail("no layer named \"" + layer + "\"");
            clip.hidden.push_back(std::move(layer));
        }
    }
    return clip;
}

// "layers" may be left out, which gives a skin that can be chosen but changes nothing.
SkeletonSkin ReadSkin(const json& v, const FieldScope& s, const SkeletonData& data, std::vector<std::string>& seen) {
    if (!v.is_object()) s.Expected("a skin object", v);
    CheckKeys(v, s, {"name", "layers"});
    SkeletonSkin skin;
    skin.name = ReadName(v, s, "skin", &seen);
    if (auto it = v.find("layers"); it != v.end()) {
        FieldScope ls = s["layers"];
        if (!it->is_object()) ls.Expected(R"({"layer": {"sprite": "...", "color": ...}, ...})", *it);
        for (auto& [layer, part] : it->items()) {
            FieldScope ps = ls[layer];
            if (!data.FindLayer(layer)) ps.Fail("no layer named \"" + layer + "\"");
            if (!part.is_object()) ps.Expected(R"({"sprite": "...", "color": ...})", part);
            CheckKeys(part, ps, {"sprite", "color"});
            SkeletonSkinPart p;
            p.layer = layer;
            // Sprite and colour are set separately, so a part may recolour a layer and keep its
            // picture, or the reverse.
            if (part.contains("sprite"))
                p.sprite = detail::FieldCodec<std::string>::Parse(part["sprite"], ps["sprite"]);
            if (part.contains("color")) p.color = detail::FieldCodec<Color>::Parse(part["color"], ps["color"]);
            skin.parts.push_back(std::move(p));
        }
    }
    return skin;
}

}  // namespace

// Each key is optional, so an empty object reads as a skeleton with no layers, animations or
// skins.
SkeletonDataPtr ReadSkeletonData(const json& v, const FieldScope& s) {
    if (!v.is_object()) s.Expected(R"(a skeleton {"layers": [...], "animations": [...], "skins": [...]})", v);
    CheckKeys(v, s, {"layers", "animations", "skins", "skin", "animation"});
    auto data = std::make_shared<SkeletonData>();
    std::vector<std::string> seen;
    // Layers first: animations and skins name them.
    if (auto it = v.find("layers"); it != v.end()) {
        const json& list = ListAt(*it, s["layers"], "a list of layers");
        for (size_t i = 0; i < list.size(); ++i) data->layers.push_back(ReadLayer(list[i], s["layers"][i], seen));
    }
    // Names must be unique only within their own list. Without clearing, an animation could not
    // share its name with a layer.
    seen.clear();
    if (auto it = v.find("animations"); it != v.end()) {
        const json& list = ListAt(*it, s["animations"], "a list of animations");
        for (size_t i = 0; i < list.size(); ++i)
            data->animations.push_back(ReadClip(list[i], s["animations"][i], *data, seen));
    }
    seen.clear();
    if (auto it = v.find("skins"); it != v.end()) {
        const json& list = ListAt(*it, s["skins"], "a list of skins");
        for (size_t i = 0; i < list.size(); ++i) data->skins.push_back(ReadSkin(list[i], s["skins"][i], *data, seen));
    }
    // A layer without a picture or a size draws nothing; that is meant only for a layer an
    // animation or a skin gives a picture to (a "z" shown while sleeping), else it is a mistake.
    for (size_t i = 0; i < data->layers.size(); ++i) {
        const SkeletonLayer& layer = data->layers[i];
        // Both sides must be above 0 to count as a size: 1 by 0 without a sprite still goes on to
        // the search below.
        if (!layer.sprite.empty() || (layer.size.x > 0.0f && layer.size.y > 0.0f)) continue;
        bool pictured = false;
        for (const auto& clip : data->animations)
            for (const auto& [name, sprite] : clip.sprites)
                pictured = pictured || (name == layer.name && !sprite.empty());
        for (const auto& skin : data->skins)
            for (const auto& part : skin.parts)
                pictured = pictured || (part.layer == layer.name && part.sprite && !part.sprite->empty());
        if (pictured) continue;
        // Layers were added one per list entry, so `i` is also the index in the JSON. The fault
        // points at "size" when it was written, otherwise at the layer itself.
        const bool sized = v["layers"][i].contains("size");
        (sized ? s["layers"][i]["size"] : s["layers"][i]).Fail("a layer drawn as a shape needs a size above 0");
    }
    // The starting skin and animation are read last, since their names are checked against the
    // finished lists. An empty name skips the check and means none.
    ReadIfPresent(v, s, "skin", data->skin);
    if (!data->skin.empty() && !data->FindSkin(data->skin)) s["skin"].Fail("no skin named \"" + data->skin + "\"");
    ReadIfPresent(v, s, "animation", data->animation);
    if (!data->animation.empty() && !data->FindAnimation(data->animation))
        s["animation"].Fail("no animation named \"" + data->animation + "\"");
    // The pointer becomes one to const here, so those sharing the skeleton can read it but not
    // change it.
    return data;
}

}  // namespace paw
