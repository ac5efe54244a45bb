// Behaviour: a component with lifecycle hooks, routines and delayed calls.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

namespace paw {

class Scene;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    /// Disabling calls OnDisable and stops the behaviour's routines and delayed calls.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // --- routines ---
    /// Runs the routine at once up to its first wait; it is owned by this behaviour. Refused (with
    /// a log line) unless the object is active and the behaviour enabled (OnCreate may start one).
    RoutineHandle StartRoutine(Routine routine);
    /// Whether routines may run: the object is active and the behaviour enabled.
    bool CanRunRoutines() const;
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // --- delayed calls by name (scaled time) ---
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delaySeconds, float intervalSeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    Scene* scene() const;

protected:
    Behaviour() = default;

    // Lifecycle hooks, in the order they are first called.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The defaults note that the type has nothing to do in that phase, so the scene's walks skip
    // it from then on (an override never reaches them; an override must not call them).
    virtual void OnFixedStep() { noFixedStep_ = true; }
    virtual void OnFrame() { noFrame_ = true; }
    virtual void OnLateFrame() { noLateFrame_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application lost (true) or regained (false) the foreground.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Takes this behaviour out of the scene's fixed-step, frame and late-frame walks while it has
    /// nothing to do in them (true), or puts it back (false). Its own methods wake it when work
    /// arrives; a resting behaviour is still enabled and alive in every other way.
    void SetResting(bool resting);
    bool resting() const { return resting_; }

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;
    friend class DelayedCalls;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool noFixedStep_ = false;
    bool noFrame_ = false;
    bool noLateFrame_ = false;
    bool resting_ = false;
    /// Whether OnEnable ran without a matching OnDisable yet.
    bool live_ = false;
    /// Set with its object's destroying flag (objects are marked once, for good), so that the
    /// frame walks read the behaviour alone.
    bool ownerDestroying_ = false;
    size_t registryIndex_ = static_cast<size_t>(-1);
    int routineCount_ = 0;
    int invokeCount_ = 0;
};

}  // namespace paw
