// Behaviour state, and its routines and delayed calls, which the scene's schedulers run.
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace paw {

// Turns a behaviour's state changes and its requests for routines and delayed calls into calls on
// its scene, which holds the schedulers. The scene is looked up through the owner object each
// time, and without one the requests do nothing or answer false. Scheduled work is filed under
// this behaviour, which is how it can be cancelled or queried for this one alone. On destruction,
// only a behaviour that holds a registry index is unregistered.
Behaviour::~Behaviour() {
    if (Scene* s = scene()) {
        if (registryIndex_ != static_cast<size_t>(-1)) s->Unregister(this);
    }
}

Scene* Behaviour::scene() const { return ownerObject() ? ownerObject()->scene() : nullptr; }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the activity check, so a change made on an inactive object is remembered even
    // though the scene is not told, and the scene's call already sees the new value.
    enabled_ = enabled;
    Scene* s = scene();
    if (!s || !object().activeInHierarchy()) return;
    if (enabled)
        s->EnableBehaviour(this);
    else
        s->DisableBehaviour(this);
}

void Behaviour::SetResting(bool resting) {
    if (resting_ == resting) return;
    resting_ = resting;
    if (Scene* s = scene()) s->RefreshPhases(this);
}

// Depends on live_ rather than enabled_, so unlike CanRunRoutines it does not hold merely because
// the flag and the object's state allow it.
bool Behaviour::isActiveAndEnabled() const { return live_ && !IsDestroying(); }

bool Behaviour::CanRunRoutines() const {
    // From OnCreate on, not only once live: managers start work while they are being created.
    return enabled_ && ownerObject() && ownerObject()->activeInHierarchy() && !IsDestroying();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Scene* s = scene();
    if (!s || !CanRunRoutines()) {
        // The owner is tested before object() is used, because object() dereferences it.
        Log::Error("Routine not started: " + TypeName() + " on '" + (ownerObject() ? object().name() : "") +
                   "' is not active");
        return {};
    }
    return s->routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Scene* s = scene(); s && handle) s->routines().Stop(handle.id());
}

void Behaviour::StopAllRoutines() {
    if (Scene* s = scene()) s->routines().StopAllOf(this);
}

void Behaviour::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
    // The interval of -1 sets a single call apart from InvokeRepeating, which uses the same
    // Schedule. Unlike StartRoutine, neither checks that the behaviour is active.
    if (Scene* s = scene()) s->delayedCalls().Schedule(this, name, delaySeconds, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float delaySeconds, float intervalSeconds,
                                std::function<void()> fn) {
    if (Scene* s = scene()) s->delayedCalls().Schedule(this, name, delaySeconds, intervalSeconds, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (Scene* s = scene()) s->delayedCalls().Cancel(this, name);
}

void Behaviour::CancelInvoke() {
    if (Scene* s = scene()) s->delayedCalls().CancelAll(this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    Scene* s = scene();
    return s && s->delayedCalls().IsScheduled(this, name);
}

bool Behaviour::IsInvoking() const {
    Scene* s = scene();
    return s && s->delayedCalls().AnyScheduled(this);
}

}  // namespace paw
