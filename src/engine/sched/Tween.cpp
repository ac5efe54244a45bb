// Tween factories and handle operations.
#include "engine/sched/Tween.h"

#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/sched/TweenRunner.h"
#include "engine/sched/TweenTargets.h"

namespace paw {

namespace {
// Builds tween states and hands out handles onto them. Each factory packs its work into closures,
// one reading the start value where needed and one writing the blended value, and Make registers
// them with a scene's runner, which calls them later as time advances. The runner's list owns the
// state while a handle holds only a weak reference, so the chained setters change a live tween and
// do nothing once it has been removed.
TweenRunner* RunnerFor(Object& target) {
    Scene* scene = nullptr;
    if (auto* obj = dynamic_cast<SceneObject*>(&target)) {
        scene = obj->scene();
    } else if (auto* c = dynamic_cast<Component*>(&target); c && c->ownerObject()) {
        scene = c->ownerObject()->scene();
    }
    // Targets that are neither a scene object nor an attached component, or that have no scene
    // yet, use the current scene's runner.
    if (!scene) scene = Scene::Current();
    return scene ? &scene->tweens() : nullptr;
}

// Exact at the end: a + (b - a) * 1 can miss b by a rounding step, and a finished tween must sit
// on its end value.
float Mix(float a, float b, float p) { return p == 1.0f ? b : a + (b - a) * p; }
Vec2 Mix(Vec2 a, Vec2 b, float p) { return p == 1.0f ? b : Vec2::Lerp(a, b, p); }

// Depth first, an object's own components before its children's. Fade pairs alphas with fadables
// by position in this list, so the order must stay the same between calls.
void CollectFadables(SceneObject& object, std::vector<Fadable*>& out) {
    for (auto& c : object.components())
        if (auto* f = ComponentCast<Fadable>(c.get())) out.push_back(f);
    for (auto& ch : object.children()) CollectFadables(*ch, out);
}
}  // namespace

Tween Tween::Make(Object& target, float duration, std::function<void()> capture, std::function<void(float)> apply) {
    TweenRunner* runner = RunnerFor(target);
    // Without a scene the handle is empty: setters are ignored, IsActive is false and id is 0, a
    // value the runner never gives out because it counts from 1.
    if (!runner) return {};
    auto state = runner->Add();
    // The runner tests this reference before it calls the closures, which is why they can hold a
    // bare object pointer.
    state->target = Ref<Object>(&target);
    state->duration = duration;
    state->capture = std::move(capture);
    state->apply = std::move(apply);
    return Tween(state, runner);
}

Tween Tween::Move(SceneObject& object, Vec2 to, float duration) {
    // Shared, because capture writes the start and apply reads it from a separate closure. It is
    // filled when the delay has passed, so a move delayed by 1 second starts from wherever the
    // object is then.
    auto from = std::make_shared<Vec2>();
    SceneObject* o = &object;
    return Make(
        object, duration, [o, from] { *from = o->transform().position(); },
        [o, from, to](float p) { o->transform().SetPosition(Mix(*from, to, p)); });
}

Tween Tween::MoveLocal(SceneObject& object, Vec2 to, float duration) {
    auto from = std::make_shared<Vec2>();
    SceneObject* o = &object;
    return Make(
        object, duration, [o, from] { *from = o->transform().localPosition(); },
        [o, from, to](float p) { o->transform().SetLocalPosition(Mix(*from, to, p)); });
}

Tween Tween::Scale(SceneObject& object, Vec2 to, float duration) {
    auto from = std::make_shared<Vec2>();
    SceneObject* o = &object;
    return Make(
        object, duration, [o, from] { *from = o->transform().localScale(); },
        [o, from, to](float p) { o->transform().SetLocalScale(Mix(*from, to, p)); });
}

// Blends the angle as a plain number, not by the shorter way round: from 350 to 10 it passes 180
// at p = 0.5.
Tween Tween::Rotate(SceneObject& object, float toDegrees, float duration) {
    auto from = std::make_shared<float>();
    SceneObject* o = &object;
    return Make(
        object, duration, [o, from] { *from = o->transform().localRotation(); },
        [o, from, toDegrees](float p) { o->transform().SetLocalRotation(Mix(*from, toDegrees, p)); });
}

Tween Tween::Size(SceneObject& object, Vec2 to, float duration) {
    auto from = std::make_shared<std::vector<Vec2>>();
    SceneObject* o = &object;
    return Make(
        object, duration,
        [o, from] {
            from->clear();
            for (auto* r : o->GetComponents<Resizable>()) from->push_back(r->GetSize());
        },
        [o, from, to](float p) {
            // Start sizes are matched by index, and the double bound leaves alone components
            // beyond the captured count.
            auto targets = o->GetComponents<Resizable>();
            for (size_t i = 0; i < targets.size() && i < from->size(); ++i) targets[i]->SetSize(Mix((*from)[i], to, p));
        });
}

Tween Tween::Fade(SceneObject& object, float toAlpha, float duration) {
    auto from = std::make_shared<std::vector<float>>();
    // The fadables are gathered again every frame (the tree may change under a fade), into one list
    // kept with the tween.
    auto gathered = std::make_shared<std::vector<Fadable*>>();
    SceneObject* o = &object;
    return Make(
        object, duration,
        [o, from] {
            std::vector<Fadable*> list;
            CollectFadables(*o, list);
            from->clear();
            for (auto* f : list) from->push_back(f->GetAlpha());
        },
        [o, from, gathered, toAlpha](float p) {
            // Clearing keeps the vector's capacity, so regathering need not allocate each frame.
            std::vector<Fadable*>& list = *gathered;
            list.clear();
            CollectFadables(*o, list);
            for (size_t i = 0; i < list.size() && i < from->size(); ++i) list[i]->SetAlpha(Mix((*from)[i], toAlpha, p));
        });
}

Tween Tween::Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter) {
    return Make(owner, duration, nullptr,
                [from, to, setter = std::move(setter)](float p) { setter(Mix(from, to, p)); });
}

Tween Tween::Delay(Object& owner, float seconds, std::function<void()> fn) {
    // With neither closure the runner only lets time pass, then completes. Zero seconds still
    // waits for the next frame, and with no scene `fn` is dropped.
    Tween t = Make(owner, seconds, nullptr, nullptr);
    t.SetEase(Ease::Linear).OnComplete(std::move(fn));
    return t;
}

// Matches only tweens made with this very object as target or owner, not those of its components
// or children. Returns how many were still unfinished.
int Tween::KillAll(Object& target, bool complete) {
    TweenRunner* runner = RunnerFor(target);
    return runner ? runner->KillTarget(&target, complete) : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Waited once before the first loop, not before each one.
    if (auto s = state_.lock()) s->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto s = state_.lock()) {
        // Zero would end the tween on its first advance, so it counts as one loop. Negative values
        // never finish by themselves.
        s->loops = loops == 0 ? 1 : loops;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto s = state_.lock()) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    // Replaces an earlier callback rather than adding to it.
    if (auto s = state_.lock()) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto s = state_.lock()) s->onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    // With complete, the end value and the completion callback run inside this call; the local
    // pointer keeps the state alive meanwhile.
    if (auto s = state_.lock(); s && runner_) runner_->Kill(*s, complete);
}

bool Tween::IsActive() const {
    auto s = state_.lock();
    // A finished state can stay in the runner's list until the current pass ends, so a live
    // reference alone is not enough.
    return s && !s->finished;
}

uint64_t Tween::id() const {
    auto s = state_.lock();
    return s ? s->id : 0;
}

}  // namespace paw
