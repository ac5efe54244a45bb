// StationFixture: stations built in code on a scene run by a frame loop, with stand-in skeletons,
// effects and sprites as children, and a one-line description of how a station looks.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace paw::game::test {

class StationFixture : public ::testing::Test {
public:
    /// How an effect plays: one long cycle (on for the whole test), or a short beat whose every
    /// Play adds one particle that outlives the test, so particles count the plays.
    enum class Fx { Long, Beat };

    StationFixture() {
        RegisterEngineComponents();
        Random::Seed(11);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(FrameLoop::kHeadlessFrame);
    }
    void Seconds(double s) { loop.RunFor(s); }
    /// Frames of one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(Time::fixedDelta);
    }

    /// A station on an object that stays inactive until Start, so its references are set first.
    template <typename T>
    T* NewStation(const std::string& name = "Station") {
        SceneObject* object = scene.CreateObject(name);
        object->SetActive(false);
        return object->template AddComponent<T>();
    }
    /// Enables the station's tree and runs the frame in which it sets itself up.
    void Start(Component* station) {
        Root(station).SetActive(true);
        Frames(1);
    }
    static SceneObject& Root(const Component* part) {
        SceneObject* root = &part->object();
        while (root->parent()) root = root->parent();
        return *root;
    }

    static SkeletonDataPtr Data(const std::vector<std::string>& animations, const std::string& eventIn = "",
                                float eventTime = 0.25f) {
        auto data = std::make_shared<SkeletonData>();
        SkeletonLayer body;
        body.name = "body";
        body.size = {1, 1};
        data->layers = {body};
        for (const std::string& name : animations) {
            SkeletonClip clip;
            clip.name = name;
            clip.duration = 0.5f;
            if (name == eventIn) clip.events.push_back({"action", eventTime});
            data->animations.push_back(clip);
        }
        return data;
    }
    SkeletonAnimation* Skeleton(Component* station, const std::string& name, const std::vector<std::string>& animations,
                                Vec2 scale = {1, 1}) {
        SceneObject* child = Child(station, name);
        child->transform().SetLocalScale(scale);
        auto* skeleton = child->AddComponent<SkeletonAnimation>();
        skeleton->SetData(Data(animations));
        return skeleton;
    }
    ParticleEffect* Effect(Component* station, const std::string& name, Fx kind = Fx::Long, bool playOnEnable = false) {
        auto* fx = Child(station, name)->AddComponent<ParticleEffect>();
        fx->looping = false;
        fx->duration = kind == Fx::Long ? 60.0f : 0.5f;
        fx->rate = 0.0f;
        fx->burst = 1;
        fx->lifetime = 1000.0f;
        fx->playOnEnable = playOnEnable;
        return fx;
    }
    SpriteRenderer* Sprite(Component* station, const std::string& name, const std::string& sprite) {
        auto* r = Child(station, name)->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        return r;
    }
    SceneObject* Child(Component* station, const std::string& name) { return station->object().CreateChild(name); }

    /// "Obj=Cut~x1, Smoke=on, Main=pot off a0": per child of the station's root object, a skeleton's track-0 animation
    /// (~ looping, ! once) and speed, "frozen" (no animation, speed 0) or "still"; an effect "on" while emitting; a
    /// sprite's picture, " off" when its renderer is disabled and its alpha when below 1; then " s<scale>" when not 1
    /// and " hidden" for an inactive object.
    static std::string Look(const Component* station) {
        std::string out;
        for (const auto& child : Root(station).children()) {
            std::string part;
            if (auto* s = child->GetComponent<SkeletonAnimation>()) {
                const std::string& anim = s->CurrentAnimation(0);
                if (anim.empty())
                    part = s->timeScale == 0.0f ? "frozen" : "still";
                else
                    part = fmt::format("{}{}x{:g}", anim, s->IsLooping(0) ? "~" : "!", s->timeScale);
            } else if (auto* fx = child->GetComponent<ParticleEffect>()) {
                part = fx->isPlaying() ? "on" : "off";
            } else if (auto* r = child->GetComponent<SpriteRenderer>()) {
                part = r->sprite + (r->enabled ? "" : " off");
                if (r->color.a < 1.0f) part += fmt::format(" a{:g}", r->color.a);
            }
            Vec2 scale = child->transform().localScale();
            if (scale != Vec2{1, 1}) part += fmt::format(" s{:g}", scale.x);
            if (!child->activeSelf()) part += " hidden";
            out += (out.empty() ? "" : ", ") + child->name() + "=" + part;
        }
        return out;
    }

    Scene scene;
    FrameLoop loop{scene};
};

}  // namespace paw::game::test
