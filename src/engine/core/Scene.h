// Scene: owns the root objects, the registry of behaviours walked each frame, and the schedulers
// of routines, delayed calls and tweens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PhaseList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sched/DelayedCalls.h"
#include "engine/sched/RoutineScheduler.h"
#include "engine/sched/TweenRunner.h"

namespace paw {

class Behaviour;

class Scene {
public:
    Scene();
    /// Tears everything down with the usual callbacks (OnDisable, OnDestroy).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene that static lookups (SceneObject::Find, singletons) use: the last one made current,
    /// or the most recently created.
    static Scene* Current();
    void MakeCurrent();

    // --- building ---
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    /// Puts a detached tree into the scene under `parent` (null: as a root). Behaviours of the tree
    /// get OnCreate/OnEnable as their objects become active.
    SceneObject* Adopt(std::unique_ptr<SceneObject> tree, SceneObject* parent = nullptr);
    /// Takes effect at the end of the frame (or at the next FlushDestroys).
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    // --- lookups ---
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    /// Counts changes to any scene's tree: objects and components added, removed, reparented or
    /// reordered (not activation). A lookup over the tree may keep its answer while this stays the
    /// same; scenes made later count on from earlier ones, so the count never repeats.
    static uint64_t StructureVersion();
    static void NoteStructureChange();
    /// The first active object with this name, depth first over the roots.
    SceneObject* Find(const std::string& name) const;
    /// A path of names from a root ("UI/Shop/Button"); inactive objects included.
    SceneObject* FindPath(const std::string& path) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (!r->IsDestroying())
                if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) {
            if (r->IsDestroying()) continue;
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // --- frame phases, called by the frame loop ---
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    /// Deferred destroys; repeats until OnDestroy handlers schedule no more.
    void FlushDestroys();
    void BroadcastAppPause(bool paused);
    void BroadcastAppQuit();

    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    TweenRunner& tweens() { return tweens_; }

    size_t BehaviourCount() const { return liveBehaviours_; }
    size_t ObjectCount() const;

    // --- used by SceneObject and Behaviour ---
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    /// Recomputes activeInHierarchy below `object` and runs the enable/disable callbacks.
    void UpdateActivation(SceneObject* object, bool parentActive);
    /// Calls OnCreate/OnEnable of a behaviour that just became live (or OnDisable when leaving).
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void AttachToScene(SceneObject* object);

private:
    friend class SceneObject;
    friend class Behaviour;
    void EnsureStarted(Behaviour* b);
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void CallDestroyHooks(SceneObject* object);
    void ForgetSubtree(SceneObject* object);
    void CompactRegistry();
    /// Puts the behaviour into, or takes it out of, each phase's list to match its state now.
    void RefreshPhases(Behaviour* b);
    /// isActiveAndEnabled, read inline by the walks.
    static bool Walkable(const Behaviour* b);
    /// Walkable for a behaviour of a phase list: one that joined a list had an owner not marked
    /// then, and marking its owner later sets the behaviour's own copy of the flag.
    static bool StillWalkable(const Behaviour* b);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Behaviour*> behaviours_;
    /// Per phase, the registry's live behaviours not on their way out whose type has something to
    /// do in it (learnt from the first call), in registry order: what the walks visit.
    PhaseList fixedStepList_;
    PhaseList frameList_;
    PhaseList lateFrameList_;
    size_t liveBehaviours_ = 0;
    size_t holes_ = 0;
    int walkDepth_ = 0;
    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    TweenRunner tweens_;
    bool tearingDown_ = false;
};

}  // namespace paw
