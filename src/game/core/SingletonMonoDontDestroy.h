// SingletonMonoDontDestroy<T>: base of the application-wide managers. The instance is found in
// the scene, or made from the template "Managers/<T>"; once an instance is destroyed (the app is
// quitting) the type answers none for good.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/core/ManagerTemplates.h"

namespace paw::game {

template <typename T>
class SingletonMonoDontDestroy : public Behaviour {
public:
    /// The manager, or null when the app is quitting or no instance can be found or made.
    static T* Instance() {
        // A known manager is published once made, so the common case takes no lock.
        if (T* known = Published().load(std::memory_order_acquire)) return known;
        std::lock_guard lock(Mutex());
        State& s = GetState();
        if (s.applicationIsQuitting) return nullptr;
        // One whose destroy is pending is still the manager until the destroy takes effect;
        // looking again then would make a second one from the template (during a scene's
        // teardown, a whole second boot).
        if (T* known = s.instance.Get()) return known;
        Scene* scene = Scene::Current();
        if (!scene) return nullptr;
        if (T* found = scene->FindObjectOfType<T>()) {
            Know(s, found);
            return found;
        }
        SceneObject* made = ManagerTemplates::Instantiate(*scene, "Managers/" + ClassName());
        if (!made) return nullptr;
        T* component = made->GetComponent<T>();
        if (!component) {
            scene->Destroy(made);
            return nullptr;
        }
        made->SetName("(singleton) " + ClassName());
        Know(s, component);
        return component;
    }

    /// The manager when one is known, without looking for one or making one (cheap enough for
    /// every frame).
    static T* Existing() { return Published().load(std::memory_order_acquire); }
    /// The type's simple name ("GameManager").
    static std::string GetClassName() { return ClassName(); }
    static bool IsQuitting() {
        std::lock_guard lock(Mutex());
        return GetState().applicationIsQuitting;
    }
    /// Forgets the instance and the quitting flag; for tests that build several games in a row.
    static void ResetSingleton() {
        std::lock_guard lock(Mutex());
        GetState() = State{};
        Published().store(nullptr, std::memory_order_release);
    }

protected:
    SingletonMonoDontDestroy() = default;
    /// Makes this the known instance unless one is known already: a manager whose start-up
    /// reaches code that asks for it through Existing() calls this first.
    void KnowInstance() {
        std::lock_guard lock(Mutex());
        State& s = GetState();
        if (!s.applicationIsQuitting && !s.instance.Get()) Know(s, static_cast<T*>(this));
    }
    ~SingletonMonoDontDestroy() override {
        std::lock_guard lock(Mutex());
        GetState().applicationIsQuitting = true;
        Published().store(nullptr, std::memory_order_release);
    }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
    static State& GetState() {
        static State state;
        return state;
    }
    /// Called under the lock.
    static void Know(State& s, T* instance) {
        s.instance = instance;
        Published().store(instance, std::memory_order_release);
    }
    /// The known instance while there is one and the app is not quitting: written under the lock,
    /// read without it. Destroying any T clears it (its destructor runs before its handles read
    /// null), so it never outlives the object it names.
    static std::atomic<T*>& Published() { return published_; }
    static inline std::atomic<T*> published_{nullptr};
    static std::recursive_mutex& Mutex() {
        static std::recursive_mutex m;
        return m;
    }
    static std::string ClassName() { return ShortTypeName(typeid(T)); }
};

}  // namespace paw::game
